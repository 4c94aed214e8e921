/*
 * Shows what the two presenters report and turns taps back into presenter calls. On the milestone
 * track a tap goes from the collection view through onClaim to the view controller, which asks the
 * presenter to claim; fresh data comes back through DidLoadData and replaces the rows. The
 * invited-reward panel has no controller: it binds its own presenter and keeps the loaded rewards,
 * since a later claim is built from them. Presenter tasks are started and not awaited, so a button
 * made busy here is released by a view callback.
 */
#include "game/friends/screens/presentation/IncentivizedFriendInviteViews.h"

#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "framework/ui/styling/StyleBootstrap.h"

namespace Orvex::CollectionView {
// These definitions match the extern template declarations at the end of the header. Units that
// include the header do not instantiate the members themselves, so dropping one of these breaks
// the link.
template class UICollectionView<std::int32_t, VNT::Friends::IncentivizedFriendInviteRewardViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Friends::IncentivizedFriendInviteRewardViewModelPtr>;
template class BaseCollectionView<std::int32_t, VNT::Friends::IncentivizedFriendInviteRewardViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Friends {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using State = Orvex::UI::StyleBootstrap::State;

namespace {
std::shared_ptr<Orvex::Core::Dictionary> OriginContext(std::shared_ptr<Engine::RectTransform> origin) {
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set("origin", Orvex::Core::Value(std::move(origin)));
  return context;
}
}  // namespace

// ---- Bindings -----------------------------------------------------------------------------------

void IncentivizedFriendInviteCurrentCanvasBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component,
                                                        std::shared_ptr<IncentivizedFriendInviteRewardViewModel> model) {
  // The flag is true only for the milestone whose result equals the balance: at balance 3, result
  // 3 passes true while 2 and 4 pass false.
  if (component && model) SetAlpha(*component, model->isCurrent);
}

// The claimable test must stay first, because an unclaimed reward decides the text whatever the
// progress flags say.
std::string IncentivizedFriendInviteRewardLocalizedTextBinding::TextFor(const IncentivizedFriendInviteRewardViewModel& model) const {
  if (model.userRewardViewModel) return _claimLocalizedString.GetLocalizedString();
  if (!model.isUnlocked) {
    // A milestone unlocks once the balance exceeds its result, so the number shown is the first
    // balance that unlocks it: result 4 shows 5. Without a reward model the result counts as 0 and
    // 1 is shown. The 64-bit one keeps the sum from overflowing a narrower result.
    const std::int64_t next = (model.rewardViewModel ? model.rewardViewModel->result : 0) + std::int64_t{1};
    return _defaultLocalizedString.GetLocalizedString({Engine::FormatArg(next)});
  }
  // Claimed is inferred here: the milestone is unlocked and no unclaimed reward was matched to it.
  return _claimedLocalizedString.GetLocalizedString();
}

void IncentivizedFriendInviteRewardLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component,
                                                              std::shared_ptr<IncentivizedFriendInviteRewardViewModel> model) {
  if (component && model) component->SetText(TextFor(*model));
}

// ---- Track --------------------------------------------------------------------------------------

void IncentivizedFriendInviteRewardCollectionViewCell::Configure(IncentivizedFriendInviteRewardViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                                 std::int32_t count, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  // Both lines are set on or off every time, since a dequeued cell may have served another row.
  // With three rows, row 0 loses the left line and row 2 the right; a single row shows neither.
  // This comes before the null check, so a row without a model still gets its lines.
  if (_lineLeft) _lineLeft->SetActive(indexPath.row != 0);
  if (_lineRight) _lineRight->SetActive(indexPath.row != count - 1);
  if (!model) return;
  if (auto* reward = _rewardBindableView.get()) reward->Bind(model->rewardViewModel);
  if (auto* milestone = _incentivizedFriendInviteRewardBindableView.get()) milestone->Bind(model);
  // Same precedence as TextFor, so that style and text agree: claimable wins over unlocked.
  ApplyStyles(model->userRewardViewModel ? State::Highlighted : model->isUnlocked ? State::Inactive : State::Default);
}

std::shared_ptr<IncentivizedFriendInviteRewardCollectionView::Cell> IncentivizedFriendInviteRewardCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  auto cell = Dequeue<IncentivizedFriendInviteRewardCollectionViewCell>(indexPath);
  // The track has one section, key 0. The cell cannot tell by itself that it is the last row, so
  // the row count is passed along.
  const auto* rows = GetValuesInSection(0) ? GetValuesInSection(0).get() : nullptr;
  const auto count = static_cast<std::int32_t>(rows ? rows->size() : 0);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, count, _shouldAnimateAppearingCells());
  return cell;
}

void IncentivizedFriendInviteRewardCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  // Headers and footers can be selected too but carry no milestone.
  if (indexPath.type != UICollectionViewCellType::Cell) return;
  const auto model = GetValue(indexPath);
  if (!model || !model->userRewardViewModel) return;
  std::shared_ptr<Engine::RectTransform> origin;
  // The origin stays null when the cell has no RectTransform; the claim is raised all the same.
  if (auto* transform = Engine::RectTransform::Of(cell.GetGameObject())) origin = transform->SharedAs<Engine::RectTransform>();
  onClaim.Raise(model, origin);
}

// ---- Invite screen ------------------------------------------------------------------------------

void IncentivizedFriendInviteRewardView::DidLoadData(IncentivizedFriendInviteRewardViewModelList viewModels) {
  // Each load builds a new vector, so the one given to the list earlier is never changed
  // underneath it.
  _rows = std::make_shared<std::vector<IncentivizedFriendInviteRewardViewModelPtr>>(std::move(viewModels));
  if (auto* list = _collectionView.get()) list->SetDataSource(_rows);
}

void IncentivizedFriendInviteRewardView::DidFetchFriendToken() {
  if (auto* button = shareInviteButton.get()) button->HideIndicator();
}

void IncentivizedFriendInviteRewardView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  // A failed share link is reported here and not through DidFetchFriendToken, so the indicator has
  // to end here as well.
  if (auto* button = shareInviteButton.get()) button->HideIndicator();
}

void IncentivizedFriendInviteRewardViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void IncentivizedFriendInviteRewardViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  // The token check keeps a repeated AddListeners from subscribing twice, which would claim twice
  // per tap. The handlers capture a raw this, so they must be removed before the controller goes
  // away.
  if (auto* list = view->collectionView(); list && !_claimToken)
    _claimToken = list->onClaim.Add([this](IncentivizedFriendInviteRewardViewModelPtr model, std::shared_ptr<Engine::RectTransform> origin) {
      HandleOnClaim(model, origin);
    });
  if (auto* button = view->shareInviteButton.get(); button && !_shareToken) _shareToken = button->onClick.Add([this] { HandleOnShare(); });
}

void IncentivizedFriendInviteRewardViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (view) {
    if (auto* list = view->collectionView(); list && _claimToken) list->onClaim.Remove(*_claimToken);
    if (auto* button = view->shareInviteButton.get(); button && _shareToken) button->onClick.Remove(*_shareToken);
  }
  // Cleared even when the view is gone; a leftover token would stop the next AddListeners from
  // subscribing.
  _claimToken.reset();
  _shareToken.reset();
}

void IncentivizedFriendInviteRewardViewController::HandleOnClaim(const IncentivizedFriendInviteRewardViewModelPtr& model,
                                                                 const std::shared_ptr<Engine::RectTransform>& origin) {
  if (!_presenter || !model || !model->userRewardViewModel) return;
  // The id sent is that of the player's unclaimed reward, not of the milestone's definition.
  _presenter->ClaimAsync(model->userRewardViewModel->id, OriginContext(origin)).Forget();
}

void IncentivizedFriendInviteRewardViewController::HandleOnShare() {
  // Busy comes before the call: if the task finished at once, its callback would hide the
  // indicator first and the button would then stay busy.
  if (auto* button = view ? view->shareInviteButton.get() : nullptr) button->ShowIndicator();
  if (_presenter) _presenter->CreateShareLinkAsync().Forget();
}

// ---- Invited-reward panel -----------------------------------------------------------------------

void FriendInvitedRewardView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  Orvex::Core::IInjectable::CollectInjectionMethods(methods);
  // Constructor is an ordinary method; listing it here lets the injection started in Awake call it
  // with the presenter.
  methods.Add(&FriendInvitedRewardView::Constructor);
}

void FriendInvitedRewardView::Constructor(std::shared_ptr<IFriendInvitedRewardPresenter> friendInvitedRewardPresenter) {
  _presenter = std::move(friendInvitedRewardPresenter);
  if (!_presenter) return;
  // Binding precedes loading so that the result has a view to reach. The dynamic cast crosses from
  // the engine object to the view interface while sharing ownership.
  _presenter->Bind(std::dynamic_pointer_cast<IFriendInvitedRewardView>(SharedAs<Engine::Object>()));
  _presenter->LoadDataAsync().Forget();
}

void FriendInvitedRewardView::Awake() {
  BaseViewControllerView::Awake();
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  if (auto* button = _claimButton.get(); button && !_claimToken) _claimToken = button->onClick.Add([this] { HandleOnClaim(); });
}

void FriendInvitedRewardView::OnDestroy() {
  // The click handler holds a raw this, so it goes first; the presenter is unbound before the base
  // tears down.
  if (auto* button = _claimButton.get(); button && _claimToken) button->onClick.Remove(*_claimToken);
  _claimToken.reset();
  if (_presenter) _presenter->Unbind();
  BaseViewControllerView::OnDestroy();
}

void FriendInvitedRewardView::DidLoadData(std::vector<Orvex::Content::UserRewardViewModelPtr> models) {
  // Stored before the empty check, so an empty load also drops the earlier rewards. It leaves the
  // canvas group as it was and does not hide the panel.
  _rewardViewModels = std::move(models);
  if (_rewardViewModels.empty()) return;
  if (auto* group = _canvasGroup.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, false);
}

void FriendInvitedRewardView::HandleOnClaim() {
  if (auto* button = _claimButton.get()) button->ShowIndicator();
  if (!_presenter) return;
  std::vector<std::int64_t> ids;
  // Null entries are skipped: rewards 7, null and 9 send 7 and 9.
  for (const auto& reward : _rewardViewModels)
    if (reward) ids.push_back(reward->id);
  std::shared_ptr<Engine::RectTransform> origin;
  if (auto* transform = Engine::RectTransform::Of(GetGameObject())) origin = transform->SharedAs<Engine::RectTransform>();
  _presenter->ClaimAsync(std::move(ids), OriginContext(std::move(origin))).Forget();
}

void FriendInvitedRewardView::DidClaim() {
  // Reached when the reward router has finished with the grants, so the panel stays up until then.
  if (auto* group = _canvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

void FriendInvitedRewardView::DidFailToClaim() {
  if (auto* button = _claimButton.get()) button->HideIndicator();
}

}  // namespace VNT::Friends
