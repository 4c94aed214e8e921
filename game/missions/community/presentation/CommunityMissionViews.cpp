/*
 * Shows a community mission on its screen and on its tile, and passes claims on to the presenter.
 * Each controller reads the mission's id from its context and starts the load; DidLoadData then
 * binds the view model to the widgets and reveals them. A tap on a claimable cell raises the
 * list's onProductVirtualPurchase, which the screen's controller turns into one purchase at a
 * time. The tile hands its mission's id over under the key "id", the same key the screen's
 * controller reads.
 */
#include "game/missions/community/presentation/CommunityMissionViews.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Value.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace Orvex::CollectionView {
// Explicit instantiations emit the members of these templates for the tier type here. They must
// stand in a namespace that encloses the templates, and each may be defined only once in the
// program.
template class UICollectionView<std::int32_t, VNT::Missions::Community::CommunityMissionProductViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Missions::Community::CommunityMissionProductViewModelPtr>;
template class OrvexCollectionView<std::int32_t, VNT::Missions::Community::CommunityMissionProductViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Missions::Community {

namespace {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;
using Orvex::CollectionView::IndexPath;
using Orvex::UI::StyleBootstrap;

constexpr float kFade = 0.2f;

}  // namespace

// With a list height of 200, an aspect ratio of 0.5 and a scale of 0.8, a highlighted tier gets
// 100 by 200 and another one 80 by 160. A null tier is sized like one that is not highlighted.
Engine::Vector2 CommunityMissionCellSize(float listHeight, const CommunityMissionProductViewModel* tier, float cellAspectRatio,
                                         float notCurrentCellScale) noexcept {
  float height = listHeight;
  if (!tier || !tier->IsHighlighted()) height *= notCurrentCellScale;
  return {height * cellAspectRatio, height};
}

// The first check is the tier's own IsClaimable spelled out with a null test, so a cell drawn as
// claimable differs from one that can be claimed only by the price. When there are several prices,
// the first is used.
std::optional<Orvex::Economy::ProductViewModel::PriceViewModel> ClaimPriceOf(const CommunityMissionProductViewModel* tier) {
  if (!tier || !tier->isCurrentReward || !tier->isClaimable || tier->isClaimed) return std::nullopt;
  // A reward without a price cannot be claimed from the list.
  if (!tier->product || !tier->product->prices || tier->product->prices->empty()) return std::nullopt;
  return tier->product->prices->front();
}

// ---- Cell -------------------------------------------------------------------------------------------

void CommunityMissionCollectionViewCell::Configure(CommunityMissionProductViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                   bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  // Done before the null check, so a reused cell drops the indicator of an earlier claim even when
  // it gets no model.
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled(true);
  if (!model) return;
  if (auto* product = _productBindableView.get()) product->Bind(model->product);
  if (auto* bindable = _communityMissionProductBindableView.get()) bindable->Bind(model);
  ApplyStyles(model->IsClaimable() ? StyleBootstrap::State::Highlighted : StyleBootstrap::State::Default);
}

// Stays on until the cell is configured again, since Configure is what turns it off.
void CommunityMissionCollectionViewCell::EnableActivityIndicator() {
  if (auto* indicator = _activityIndicator.get()) indicator->SetEnabled(true);
}

// ---- List -------------------------------------------------------------------------------------------

Engine::Vector2 CommunityMissionCollectionView::GetSizeForItemAtIndexPath(const IndexPath& indexPath) {
  const auto& tier = GetValue(indexPath);
  const float height = rectTransform().rect().height;
  // The cell's width follows from the list's height, so a change of that height alters both sides
  // of the cell.
  return CommunityMissionCellSize(height, tier.get(), _cellAspectRatio, _notCurrentCellScale);
}

std::shared_ptr<CommunityMissionCollectionView::Cell> CommunityMissionCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<CommunityMissionCollectionViewCell>(indexPath);
  if (!cell) return nullptr;
  cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

void CommunityMissionCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  OrvexCollectionView::DidSelectItem(cell, indexPath);
  // Index paths of other kinds than a cell stand for no tier to claim.
  if (indexPath.type != Orvex::CollectionView::UICollectionViewCellType::Cell) return;
  const auto& tier = GetValue(indexPath);
  const auto price = ClaimPriceOf(tier.get());
  if (!price) return;
  // Turned on before the event is raised, so that a reload after a failed purchase comes later and
  // clears it. In the other order, a failure during the call would leave the indicator running.
  if (auto* claimed = dynamic_cast<CommunityMissionCollectionViewCell*>(&cell)) claimed->EnableActivityIndicator();
  // A price without a currency is reported with currency id 0. The tapped cell's transform goes
  // along as the origin of the purchase.
  onProductVirtualPurchase.Raise(tier->product, price->id, price->currency ? price->currency->id : 0, &cell.rectTransform());
}

// ---- Screen -----------------------------------------------------------------------------------------

void CommunityMissionView::Awake() {
  BaseViewControllerView::Awake();
  // The loader covers the time until DidLoadData reveals the content.
  ToggleContent(false);
}

// Loader and content take turns: the loader switches without a fade time, while the content fades
// both ways. The footer fades in with the content but goes at once when hidden.
void CommunityMissionView::ToggleContent(bool isVisible) {
  if (isVisible) {
    if (auto* loader = _loaderCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*loader, false);
    if (auto* content = _contentCanvasGroup.get()) CanvasGroups::EnableCanvasGroup(*content, true, kFade, Engine::Ease::InOutSine);
    if (auto* footer = _footerCanvasGroup.get()) CanvasGroups::EnableCanvasGroup(*footer, true, kFade, Engine::Ease::InOutSine);
    if (auto* indicator = _activityIndicator.get()) indicator->SetEnabled(true);
  } else {
    if (auto* footer = _footerCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*footer, false);
    if (auto* content = _contentCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*content, true, kFade, Engine::Ease::InOutSine);
    if (auto* loader = _loaderCanvasGroup.get()) CanvasGroups::EnableCanvasGroup(*loader, false);
    if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled(false);
  }
}

void CommunityMissionView::DidLoadData(CommunityMissionViewModelPtr viewModel) {
  if (!viewModel) return;
  // Only a mission with a claimed tier binds this view; otherwise its binding is left untouched.
  if (const auto claimed = viewModel->GetClaimed())
    if (auto* product = _claimedProductBindableView.get()) product->Bind(claimed->product);
  // The list gets its own copy of the vector, but the tiers in it are shared with the view model.
  if (auto* list = _communityMissionCollectionView.get())
    list->SetDataSource(std::make_shared<std::vector<CommunityMissionProductViewModelPtr>>(viewModel->products));
  if (auto* bindable = _communityMissionBindableView.get()) bindable->Bind(viewModel);
  // Comes last so that the fade reveals widgets that are already bound.
  ToggleContent(true);
}

void CommunityMissionView::DidFailToBuyProduct() {
  // Every cell is configured again, which also hides the claiming cell's indicator.
  if (auto* list = _communityMissionCollectionView.get())
    list->ReloadData(false, IndexPath{.section = 0, .row = 0, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell});
}

void CommunityMissionView::DidLoadNoData() {
  if (auto* list = _communityMissionCollectionView.get()) list->ShowEmptyState(true);
}

void CommunityMissionView::DidFailToLoadData() {
  if (auto* list = _communityMissionCollectionView.get()) list->ShowEmptyState(true);
}

void CommunityMissionViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  const auto& parameters = context();
  // Without parameters the id is -1 and the presenter is still asked to load, unlike in the tile's
  // controller, which stops there.
  const std::int64_t id = parameters ? Orvex::Core::Extensions::GetLongValue(*parameters, "id", -1) : -1;
  if (const auto& screenPresenter = presenter()) screenPresenter->LoadDataAsync(id).Forget();
}

void CommunityMissionViewController::AddListeners() {
  ViewController::AddListeners();
  auto* list = view ? view->_communityMissionCollectionView.get() : nullptr;
  // The flag keeps a second call from subscribing twice, which would overwrite the token and leave
  // the first handler impossible to remove.
  if (!list || _listening) return;
  _listening = true;
  // The handler holds the controller weakly, so the list's event does not keep it alive.
  std::weak_ptr<CommunityMissionViewController> weak = SharedAs<CommunityMissionViewController>();
  _purchaseToken = list->onProductVirtualPurchase.Add(
      [weak](Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId, std::int64_t currencyId, Engine::RectTransform* origin) {
        auto self = weak.lock();
        // Taps during a running purchase are dropped, not queued.
        if (!self || !self->presenter() || !product || self->_purchasing) return;
        auto parameters = std::make_shared<Orvex::Core::Dictionary>();
        // The parameters get a shared handle instead of the event's raw pointer, because the
        // purchase can outlast the event call.
        if (origin) parameters->Set("origin", Orvex::Core::Value(origin->SharedAs<Engine::RectTransform>()));
        // Set before the purchase starts: one that finishes at once clears the flag inside the
        // next call, and setting it afterwards would block all later claims.
        self->_purchasing = true;
        PurchaseOnceAsync(weak, self->presenter()->PurchaseProductAsync(product->id, priceId, currencyId, parameters)).Forget();
      });
}

// Waits for the purchase while holding only a weak reference, so the controller may go away in the
// meantime. The failure is stored first, so the flag is cleared on success and failure alike, and
// then thrown on to the task.
Engine::Task<void> CommunityMissionViewController::PurchaseOnceAsync(std::weak_ptr<CommunityMissionViewController> weak,
                                                                     Engine::Task<void> purchase) {
  std::exception_ptr failure;
  try {
    co_await purchase;
  } catch (...) {
    failure = std::current_exception();
  }
  if (auto self = weak.lock()) self->_purchasing = false;
  if (failure) std::rethrow_exception(failure);
}

// Undoes AddListeners in reverse order, with the base class last. _purchasing is left alone, so a
// purchase still running keeps blocking claims after listeners are added again.
void CommunityMissionViewController::RemoveListeners() {
  if (_listening && view)
    if (auto* list = view->_communityMissionCollectionView.get()) list->onProductVirtualPurchase.Remove(_purchaseToken);
  _listening = false;
  ViewController::RemoveListeners();
}

// ---- Tile -------------------------------------------------------------------------------------------

void CommunityMissionTileView::Awake() {
  TileViewControllerView::Awake();
  if (auto* indicator = _activityIndicator.get()) indicator->SetEnabled(false);
  if (auto* status = _statusCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*status, false);
  if (auto* timer = _timerCanvasGroup.get()) CanvasGroups::DisableCanvasGroup(*timer, false);
}

void CommunityMissionTileView::DidLoadData(CommunityMissionViewModelPtr viewModel) {
  // Kept because GetDeeplinkParameters needs the mission's id later; until then it hands out -1.
  _viewModel = viewModel;
  if (auto* bindable = _bindableView.get()) bindable->Bind(viewModel);
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled(false);
  if (auto* status = _statusCanvasGroup.get()) CanvasGroups::EnableCanvasGroup(*status, true);
}

// Only Claimable stands out; the remaining states share the default style.
void CommunityMissionTileView::SetStyleByState(State state) {
  if (auto* bootstrap = _styleBootstrap.get())
    bootstrap->ApplyStyles(state == State::Claimable ? StyleBootstrap::State::Highlighted : StyleBootstrap::State::Default);
}

void CommunityMissionTileView::SetReward(Orvex::Economy::ProductViewModelPtr viewModel) {
  if (auto* product = _productBindableView.get()) product->Bind(std::move(viewModel));
}

void CommunityMissionTileView::SetActive(bool isActive) {
  // The whole slot of the tile, not only its content.
  auto* object = GetGameObject();
  auto* parent = object ? object->Parent() : nullptr;
  // A tile without a parent is left as it is.
  if (parent) parent->SetActive(isActive);
}

std::shared_ptr<Orvex::Core::Dictionary> CommunityMissionTileView::GetDeeplinkParameters() {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Add("id", Orvex::Core::Value(_viewModel ? _viewModel->id : std::int64_t{-1}));
  return parameters;
}

void CommunityMissionTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  const auto& parameters = context();
  const std::int64_t id = parameters ? Orvex::Core::Extensions::GetLongValue(*parameters, "id", -1) : -1;
  // A tile without a mission hides its slot and starts no load.
  if (id == -1) {
    if (view) view->SetActive(false);
    return;
  }
  if (const auto& tilePresenter = presenter()) tilePresenter->LoadDataAsync(id).Forget();
}

}  // namespace VNT::Missions::Community
