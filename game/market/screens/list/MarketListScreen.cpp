/*
 * Runs the market search: the route's filter goes to the presenter, the results return to the view
 * as one section under Position::Unknown, and a selected player goes on to a purchase request.
 * While the view lives it listens to a timestamp ticker, and each tick binds the visible cells'
 * market part again. The controller subscribes to the list and the filter button in AddListeners
 * and must let go of both in RemoveListeners. The filter grid's search feeds the same path from
 * outside by opening a route that carries its filter.
 */
#include "game/market/screens/list/MarketListScreen.h"

#include <limits>
#include <utility>

#include "engine/base/Exceptions.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::Market {

using Orvex::CollectionView::IndexPath;
using Path = Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Position = Players::Player::Position;
using Location = Players::UserPlayer::Location;

namespace {

// A setting's value, 0 when the content lacks it.
std::int64_t SettingValue(const Orvex::Content::SettingIdentifier& identifier) {
  const auto setting = identifier.GetData();
  return setting ? setting->value : 0;
}

}  // namespace

// ---- Cells --------------------------------------------------------------------------------------

void MarketPlayerCollectionViewListCell::Configure(MarketPlayerViewModelPtr model, Path indexPath, bool shouldAnimate) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimate);
  // Kept because RebindMarketPlayerBindableView receives no model and binds this one again.
  _model = model;
  // The player is read out first; the next statement moves the model away.
  if (auto* view = userPlayerBindableView.get()) view->Bind(model ? model->userPlayer : nullptr);
  if (auto* view = _marketPlayerBindableView.get()) view->Bind(std::move(model));
}

void MarketPlayerCollectionViewListCell::Configure(MarketPlayerViewModelPtr model, MarketPlayerViewModelPtr comparing, Path indexPath,
                                                   bool shouldAnimateAppear) {
  // As in the plain form, the player views are bound before both models are moved. A missing
  // comparison is passed on as null.
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  _model = model;
  if (auto* view = userPlayerBindableView.get())
    view->Bind(model ? model->userPlayer : nullptr, comparing ? comparing->userPlayer : nullptr);
  if (auto* view = _marketPlayerBindableView.get()) view->Bind(std::move(model), std::move(comparing));
}

// Only the market part is bound again; the player card keeps what Configure gave it. A null
// comparison selects the plain binding, so callers may pass one.
void MarketPlayerCollectionViewListCell::RebindMarketPlayerBindableView(MarketPlayerViewModelPtr comparing) {
  auto* view = _marketPlayerBindableView.get();
  if (view == nullptr) return;
  if (comparing) view->Bind(_model, std::move(comparing));
  else view->Bind(_model);
}

void MarketPlayerCollectionViewHeader::Configure(Position position, Path indexPath, bool shouldAnimate) {
  BaseCollectionViewCell::Configure(position, indexPath, shouldAnimate);
  // Without the collection there is no title to look up, and the text views keep their present
  // text.
  if (!_positionCollection) return;
  const auto title = _positionCollection->GetPositionLocalization(position, Players::PlayerLocalizationType::Title);
  // An empty localization still produces an empty text, which clears any title left in the views
  // from an earlier position.
  const std::string text = title.IsEmpty() ? std::string() : title.GetLocalizedString();
  for (Orvex::UI::UITextView* view : _positionTextViews)
    if (view != nullptr) view->SetText(text);
}

// ---- The list -----------------------------------------------------------------------------------

void MarketPlayerCollectionView::Awake() {
  PlayerCardCollectionViewBase::Awake();
  // Read once on waking, so a later change of the setting doesn't reach this list. Without the
  // setting the value is 0.
  _maxSearchResults = SettingValue(_settingIdentifier);
}

bool MarketPlayerCollectionView::SectionHasFooter(std::int32_t section) {
  // A section index outside the current range counts as an empty section instead of being looked
  // up.
  const auto values = section >= 0 && static_cast<std::size_t>(section) < this->_sections.size() ? this->GetValuesInSection(section) : nullptr;
  const auto count = values ? static_cast<std::int64_t>(values->size()) : 0;
  // The footer marks a section that has reached the maximum: with 50, a section of 50 gets one and
  // a section of 49 doesn't. With a maximum of 0 even an empty section has it.
  return count >= _maxSearchResults;
}

std::shared_ptr<MarketPlayerCollectionView::Cell> MarketPlayerCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  // The footer has its own cell class here; other types are left to the base class.
  if (indexPath.type == UICollectionViewCellType::Footer) return this->template Dequeue<MarketPlayerCollectionViewFooter>(indexPath);
  return PlayerCardCollectionViewBase::GetCellForIndexPath(indexPath);
}

Engine::Vector2 MarketPlayerCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  // The width stays 0 until both the content transform and the layout exist.
  float width = 0;
  if (Engine::RectTransform* content = this->contentTransform.get(); content && this->layout())
    width = this->layout()->GetDesiredInsetSize(*content);
  // Headers and footers share one height; only real cells use the cell height.
  const float height = indexPath.type == UICollectionViewCellType::Cell ? Startup::OrvexSettings::defaultCellHeight
                                                                        : Startup::OrvexSettings::defaultHeaderHeight;
  return {width, height};
}

Location MarketPlayerCollectionView::GetLocation(const MarketPlayerViewModelPtr& data) {
  return data && data->userPlayer ? data->userPlayer->location : Location::Unknown;
}
// A gap anywhere in the chain from listing to player to content gives Unknown instead of a null
// access.
Position MarketPlayerCollectionView::GetKey(const MarketPlayerViewModelPtr& data) {
  return data && data->userPlayer && data->userPlayer->content ? data->userPlayer->content->position : Position::Unknown;
}
MarketPlayerCollectionView::Predicate MarketPlayerCollectionView::GetById(const MarketPlayerViewModelPtr& data) {
  // Without a player the search is for id -1. Items that lack a player don't match even then,
  // since the predicate asks for one before comparing ids.
  return GetById(data && data->userPlayer ? data->userPlayer->id : -1);
}
MarketPlayerCollectionView::Predicate MarketPlayerCollectionView::GetById(std::int64_t id) {
  // The id is captured by value, so the predicate stays usable after the listing it came from is
  // gone.
  return [id](const MarketPlayerViewModelPtr& item) { return item && item->userPlayer && item->userPlayer->id == id; };
}
bool MarketPlayerCollectionView::IsDisabled(const MarketPlayerViewModelPtr& data) {
  return data && data->userPlayer && FindExclusion(data->userPlayer->id) != nullptr;
}
Engine::LocalizedString MarketPlayerCollectionView::GetDisabledReason(const MarketPlayerViewModelPtr& data) {
  // Uses the same lookup as IsDisabled, so the two agree: an enabled player gets an empty string,
  // a disabled one a copy of its exclusion's reason.
  const Engine::LocalizedString* reason = data && data->userPlayer ? FindExclusion(data->userPlayer->id) : nullptr;
  return reason != nullptr ? *reason : Engine::LocalizedString();
}

// The time isn't used here; binding the models again is what refreshes the cells.
void MarketPlayerCollectionView::UpdateTimestamp(std::int64_t) {
  const ItemListPtr* section = this->_dataSource ? this->_dataSource->Find(Position::Unknown) : nullptr;
  // Nothing is bound without rows, nor during a reload, when the visible paths and the data may
  // not belong together.
  if (section == nullptr || !*section || (*section)->empty() || this->_isReloadingData) return;
  // The paths are held in a local vector, so the loop doesn't walk the list's own storage while it
  // dequeues cells.
  const std::vector<IndexPath> visible = this->visibleIndexPaths();
  for (const IndexPath& path : visible) {
    // Headers and footers have no market part to bind.
    if (path.type != UICollectionViewCellType::Cell) continue;
    auto cell = this->template Dequeue<MarketPlayerCollectionViewListCell>(path);
    if (!cell) continue;
    if (this->_hasComparingBindable) cell->RebindMarketPlayerBindableView(this->_comparingBindable);
    else cell->RebindMarketPlayerBindableView();
  }
}

// ---- The view -----------------------------------------------------------------------------------

void MarketListView::Awake() {
  BaseViewControllerView::Awake();
  // Kept in a field so that OnDestroy removes the listener from the same ticker it was added to.
  _timestampTicker = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::ITimestampTicker>();
  if (_timestampTicker) _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu, AsListener());
}

void MarketListView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  if (_timestampTicker) _timestampTicker->RemoveListener(AsListener());
}

std::shared_ptr<Orvex::Core::ITimestampTickListener> MarketListView::AsListener() {
  // The aliasing constructor shares ownership with the view but points at its listener base. Each
  // call yields the same address and owner, so the pointer given to RemoveListener equals the one
  // given to AddListener.
  return std::shared_ptr<Orvex::Core::ITimestampTickListener>(shared_from_this(), static_cast<Orvex::Core::ITimestampTickListener*>(this));
}

void MarketListView::DidLoadData(std::vector<MarketPlayerViewModelPtr> list) {
  auto* view = collectionView();
  if (view == nullptr) return;
  auto data = std::make_shared<MarketPlayerCollectionView::DataSource>();
  // The results aren't split by position here, whatever GetKey would say for each of them.
  data->Add(Position::Unknown, std::make_shared<MarketPlayerCollectionView::ItemList>(std::move(list)));
  view->SetDataSource(std::move(data));
}

void MarketListView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* view = collectionView()) view->ShowEmptyState();
}

void MarketListView::Tick(std::int64_t timestamp) {
  if (auto* view = collectionView()) view->UpdateTimestamp(timestamp);
}

// ---- The controller -----------------------------------------------------------------------------

Players::PlayerFilterViewModelPtr MarketListViewController::RouteFilter() const {
  Orvex::Core::Value routed;
  if (const auto& route = context(); route && route->TryGetValue(UI::PlayerFilterKeys::kFilter, routed)) {
    try {
      // A null filter falls through to the default one, as does a value of another type, so
      // callers needn't check for null.
      if (auto filter = routed.As<Players::PlayerFilterViewModelPtr>()) return filter;
    } catch (const Engine::InvalidCastException&) {
    }
  }
  return std::make_shared<Players::PlayerFilterViewModel>();
}

void MarketListViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // The button gets its filter even when there is no presenter to search with.
  if (view)
    if (auto* button = view->filterButton()) button->SetFilter(RouteFilter());
  if (!presenter()) return;
  const std::int64_t limit = SettingValue(_settingIdentifier);
  // The limit is handed over before the load starts, so the first search already has it.
  presenter()->SetLimit(static_cast<std::int32_t>(limit));
  presenter()->LoadDataAsync(RouteFilter()).Forget();
}

void MarketListViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<MarketListViewController> weak = SharedAs<MarketListViewController>();
  if (auto* list = view->collectionView()) {
    // The shared pointers taken here and for the button keep both objects reachable for
    // RemoveListeners, independent of the view.
    _list = list->SharedAs<MarketPlayerCollectionView>();
    _selectedToken = _list->onPlayerSelected.Add([weak](MarketPlayerViewModelPtr model) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnPlayerSelected(std::move(model));
    });
  }
  if (auto* button = view->filterButton()) {
    _button = button->SharedAs<UI::PlayerFilterDeeplinkButton>();
    _filterToken = _button->onFilterApplied.Add([weak](Players::PlayerFilterViewModelPtr filter) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnOpenFilter(std::move(filter));
    });
  }
}

void MarketListViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  // Handlers come off before the pointers are reset. Either pointer may be null if its object was
  // missing in AddListeners.
  if (_list) _list->onPlayerSelected.Remove(_selectedToken);
  if (_button) _button->onFilterApplied.Remove(_filterToken);
  _list.reset();
  _button.reset();
  _selectedToken = 0;
  _filterToken = 0;
}

void MarketListViewController::HandleOnPlayerSelected(MarketPlayerViewModelPtr model) {
  // The currency goes along as its configured identifier; its content isn't looked up here.
  if (presenter()) presenter()->BuyPlayerAsync(std::move(model), _currency.identifier).Forget();
}

// The filter screen edited the route's own filter object: search with that.
void MarketListViewController::HandleOnOpenFilter(Players::PlayerFilterViewModelPtr) {
  if (presenter()) presenter()->LoadDataAsync(RouteFilter()).Forget();
}

// ---- The filter grid's market form --------------------------------------------------------------

void PlayerFilterGridMarketViewController::HandleOnSearchButtonClicked() {
  Complete();
  // The navigation controller is held weakly. If it is gone, the search ends after Complete
  // without opening anything.
  auto stack = navigationController.lock();
  if (!stack) return;
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  // The key and the stored type must match what RouteFilter asks for; otherwise the list would
  // quietly search with a default filter.
  data->Set(UI::PlayerFilterKeys::kFilter, Orvex::Core::Value(_filter));
  stack->Open(_marketListDeeplinkDefinition, std::move(data), true, {}, false);
}

}  // namespace VNT::Market
