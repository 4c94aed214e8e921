/*
 * Drives the tier-up claim as a chain of animations and shows the reward overview as a sectioned
 * list with tabs and a tier dropdown. In the claim, loading a tier plays the appear animation,
 * whose end starts the tier change and enables the continue button; a tap there plays the rewards
 * animation, whose end enables claiming. In the overview, a selected tab picks a reward group,
 * refills the list and scrolls to the current tier, while the dropdown only scrolls. Both scroll
 * paths turn a level into a section through the tier count that HandleTabSelected stores.
 */
#include "game/packs/presentation/RewardClaimScreens.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweening.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/UINavigationBar.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/progression/presentation/UserNavigationBarItemView.h"
#include "startup/OrvexSettings.h"

namespace Orvex::CollectionView {
// Explicit instantiation compiles the members of these templates here for integer keys and
// overview rows; it must stand in a namespace that encloses the templates.
template class UICollectionView<std::int32_t, VNT::Progression::RewardOverviewRowPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Progression::RewardOverviewRowPtr>;
template class BaseCollectionView<std::int32_t, VNT::Progression::RewardOverviewRowPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Packs {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

// ---- tier-up claim ----------------------------------------------------------------------------------

void TierUpRewardView::Awake() {
  BaseUserRewardClaimView::Awake();
  // Both groups and both buttons start disabled; the animation callbacks below enable them step by
  // step, so claimButton stays locked until the rewards have appeared.
  if (auto* group = _canvasGroupTier.get()) CanvasGroups::DisableCanvasGroup(*group, false);
  if (auto* group = _canvasGroupReward.get()) CanvasGroups::DisableCanvasGroup(*group, false);
  if (auto* button = _continueButton.get()) {
    std::weak_ptr<TierUpRewardView> weak = SharedAs<TierUpRewardView>();
    _continueToken = button->onClick.Add([weak] {
      if (auto self = weak.lock()) self->PlayAppearRewardsAnimation();
    });
    button->SetInteractable(false);
  }
  SetClaimInteractable(false);
}

void TierUpRewardView::OnDestroy() {
  if (auto* button = _continueButton.get(); button && _continueToken) button->onClick.Remove(_continueToken);
  _continueToken = 0;
  BaseUserRewardClaimView::OnDestroy();
}

void TierUpRewardView::SetClaimInteractable(bool interactable) {
  if (auto* button = claimButton.get()) button->SetInteractable(interactable);
}

// Common start for the screen's animations: a missing animation falls back to a new sequence, so
// the completion step is attached the same way in both cases. The link ties the sequence to the
// game object.
Engine::Sequence TierUpRewardView::Play(const std::shared_ptr<Engine::IAnimationSequenceController>& animation,
                                        std::function<void()> onComplete) {
  auto sequence = animation ? animation->GenerateSequence() : Engine::Tweening::Sequence();
  if (auto* object = GetGameObject()) sequence.SetLink(*object);
  sequence.OnComplete(std::move(onComplete));
  sequence.Play();
  return sequence;
}

void TierUpRewardView::DidLoadData(std::shared_ptr<Orvex::Content::ITier> tier) {
  _tier = std::move(tier);
  // Binds the tier before the current one, so the change animation has a starting state;
  // UpdateTier is what swaps in the current tier. A null tier binds null.
  if (auto* view = _bindableView.get()) view->Bind(_tier ? _tier->previousTier() : nullptr);
  PlayAppearAnimation();
}

void TierUpRewardView::PlayAppearAnimation() {
  // Locks the button again, as data may load a second time after an earlier run had enabled it.
  if (auto* button = _continueButton.get()) button->SetInteractable(false);
  std::weak_ptr<TierUpRewardView> weak = SharedAs<TierUpRewardView>();
  _appearSequence = Play(_appearAnimation, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->_changeTierSequence = self->Play(self->_changeTierAnimation, {});
    if (auto* group = self->_canvasGroupTier.get()) CanvasGroups::EnableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine);
    if (auto* button = self->_continueButton.get()) button->SetInteractable(true);
  });
}

void TierUpRewardView::UpdateTier() {
  if (auto* view = _bindableView.get()) view->Bind(_tier ? _tier->current() : nullptr);
}

void TierUpRewardView::PlayAppearRewardsAnimation() {
  std::weak_ptr<TierUpRewardView> weak = SharedAs<TierUpRewardView>();
  _appearRewardsSequence = Play(_appearRewardsAnimation, [weak] {
    auto self = weak.lock();
    if (!self) return;
    // The rewards replace the tier group without a fade, and claiming opens in the same step.
    if (auto* group = self->_canvasGroupReward.get()) CanvasGroups::EnableCanvasGroup(*group, false);
    if (auto* group = self->_canvasGroupTier.get()) CanvasGroups::DisableCanvasGroup(*group, false);
    self->SetClaimInteractable(true);
  });
}

void TierUpRewardView::SetTargetRectTransformPosition(const Engine::RectTransform& targetRect) {
  if (auto* target = _targetRectTransform.get()) target->SetPosition(targetRect.position());
}

void TierUpRewardClaimViewController::WillLoadRewards() {
  auto stack = navigationController.lock();
  auto bar = stack ? stack->navigationBar() : nullptr;
  // Each lookup depends on the one before, so a missing stack, bar or identifier ends as a null
  // item, and dynamic_pointer_cast turns null or another item type into null.
  auto item = bar && _identifier ? bar->GetItemByIdentifier(*_identifier) : nullptr;
  auto userItem = std::dynamic_pointer_cast<Progression::UserNavigationBarItemView>(item);
  if (!userItem) return;  // every reward loads, the target stays where it was placed
  // The tag filter travels in the context, so a controller opened without one needs it created
  // before the Set below.
  if (!context()) SetContext(std::make_shared<Orvex::Core::Dictionary>());
  context()->Set(kTagFilter, Orvex::Core::Value(_tagFilter));
  if (view && userItem->tierImageRectTransform) view->SetTargetRectTransformPosition(*userItem->tierImageRectTransform);
}

// ---- reward overview --------------------------------------------------------------------------------

namespace {

std::int32_t TierLevelTagOf(const Orvex::Content::RewardViewModelPtr& reward) {
  return reward ? Progression::RewardOverviewPresenter::TierLevelOf(reward->tags) : 0;
}

}  // namespace

void RewardOverviewCollectionViewHeader::Configure(std::int32_t tier) {
  if (auto* title = _titleTextView.get()) title->SetText(_tierTitleFormat.GetLocalizedString({tier}));
  if (auto* icon = _tierIconImageView.get()) {
    auto definition = _tierCollection ? _tierCollection->GetByLevelOrDefault(tier) : nullptr;
    // Sets null when no definition is found, so a reused header doesn't keep the icon of its
    // former tier.
    icon->SetSprite(definition ? definition->smallTierSprite : nullptr);
  }
}

void RewardOverviewCollectionViewHeader::Configure(std::int32_t tier, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(tier, indexPath, shouldAnimateAppear);
  Configure(tier);
}

void RewardOverviewCollectionViewCell::Configure(Progression::RewardOverviewRowPtr row, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(row, indexPath, shouldAnimateAppear);
  auto* view = _rewardBindableView.get();
  if (!view) return;
  // A row shows only its first reward; an empty row binds null instead of skipping, so a reused
  // cell isn't left bound to its former reward.
  view->Bind(row && !row->rewards.empty() ? row->rewards.front().first : nullptr);
}

// Reads the tier from the tags of the section's first reward, not from the section's key; a
// section out of range, without rows or without a reward yields 0.
std::int32_t RewardOverviewCollectionView::HeaderTierOf(std::int32_t section) const {
  if (section < 0 || static_cast<std::size_t>(section) >= _sections.size() || !_dataSource) return 0;
  const auto* rows = _dataSource->Find(_sections[static_cast<std::size_t>(section)]);
  if (!rows || !*rows || (*rows)->empty()) return 0;
  const auto& first = (*rows)->front();
  return first && !first->rewards.empty() ? TierLevelTagOf(first->rewards.front().first) : 0;
}

std::shared_ptr<RewardOverviewCollectionView::Cell> RewardOverviewCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  if (indexPath.type == UICollectionViewCellType::Header) {
    auto header = Dequeue<RewardOverviewCollectionViewHeader>(indexPath);
    if (header) header->Configure(HeaderTierOf(indexPath.section), indexPath, _shouldAnimateAppearingCells());
    return header;
  }
  auto cell = Dequeue<RewardOverviewCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 RewardOverviewCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  const auto* content = contentTransform.get();
  const float width = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  // Types other than Cell get the header height, and the width is 0 unless both layout and content
  // exist.
  if (indexPath.type == UICollectionViewCellType::Cell) return {width, static_cast<float>(_cellHeight)};
  return {width, Startup::OrvexSettings::defaultHeaderHeight};
}

void RewardOverviewView::AddListeners() {
  BaseViewControllerView::AddListeners();
  std::weak_ptr<RewardOverviewView> weak = SharedAs<RewardOverviewView>();
  if (auto* tabs = _tabBarView.get()) tabs->onTabSelected = [weak](int tab) {
    if (auto self = weak.lock()) self->HandleTabSelected(tab);
  };
  if (auto* dropdown = _tierDropdown.get()) _tierToken = dropdown->onValueChanged.Add([weak](std::int64_t tier) {
    if (auto self = weak.lock()) self->HandleTierSelected(tier);
  });
}

void RewardOverviewView::RemoveListeners() {
  BaseViewControllerView::RemoveListeners();
  // onTabSelected is a single slot, so it is cleared, whereas the dropdown's event can have other
  // listeners and loses only this token.
  if (auto* tabs = _tabBarView.get()) tabs->onTabSelected = nullptr;
  if (auto* dropdown = _tierDropdown.get(); dropdown && _tierToken) dropdown->onValueChanged.Remove(_tierToken);
  _tierToken = 0;
}

void RewardOverviewView::DidLoadData(const Progression::RewardOverviewData& models) {
  _dataSource = models;
  const auto groups = static_cast<std::int32_t>(_dataSource.size());
  // Keeps the initial tab within the loaded groups: with 3 groups a stored 5 becomes 2. The inner
  // max holds the upper bound at 0 when nothing was loaded, since std::clamp needs low <= high.
  const std::int32_t tab = std::clamp(_initialGroupType, 0, std::max(groups - 1, 0));
  if (auto* tabs = _tabBarView.get()) tabs->SetSelectedTab(tab, true);
}

void RewardOverviewView::HandleTabSelected(int tab) {
  if (tab < 0 || static_cast<std::size_t>(tab) >= _tabIndexRewardGroup.size()) return;
  // The tab index is translated to a group key first; a tab whose group wasn't loaded leaves the
  // list, the count and the dropdown as they are.
  const auto found = _dataSource.find(_tabIndexRewardGroup[static_cast<std::size_t>(tab)]);
  if (found == _dataSource.end()) return;
  const auto& group = found->second;
  _amountOfTiers = static_cast<std::int32_t>(group.size());
  auto data = std::make_shared<RewardOverviewCollectionView::DataSource>();
  for (const auto& [level, rows] : group) data->Add(level, std::make_shared<RewardOverviewCollectionView::ItemList>(rows));
  if (auto* list = _collectionView.get()) list->SetDataSource(data);
  const auto& current = _tier ? _tier->current() : nullptr;
  // Higher levels give smaller sections: with 5 tiers, level 5 gives 0 and level 2 gives 3.
  // Without a current tier the level counts as 0, giving 5, which ScrollToSection clamps to 4, the
  // last section.
  ScrollToSection(_amountOfTiers - (current ? current->level : 0), false);
  if (auto* dropdown = _tierDropdown.get(); dropdown && !group.empty()) dropdown->Configure(group.begin()->first, group.rbegin()->first);
}

void RewardOverviewView::HandleTierSelected(std::int64_t tier) { ScrollToSection(_amountOfTiers - static_cast<std::int32_t>(tier), true); }

void RewardOverviewView::ScrollToSection(std::int32_t section, bool animated) {
  auto* list = _collectionView.get();
  // The zero check also protects the clamp, whose upper bound would be -1 without tiers.
  if (!list || _amountOfTiers == 0) return;
  // A tier outside the group's levels scrolls to the nearest end.
  list->ScrollToSection(std::clamp(section, 0, _amountOfTiers - 1), Orvex::CollectionView::UICollectionViewScrollPosition::Top, animated);
}

void RewardOverviewViewController::ViewDidLoad() {
  ModalViewController::ViewDidLoad();
  // The group has to be set before the load, because DidLoadData reads it to choose the first tab;
  // a context without kMatchMode gives 0.
  if (view) view->SetInitialGroupType(Orvex::Core::ValueOr<std::int32_t>(context(), kMatchMode, 0));
  if (_presenter) _presenter->LoadDataAsync();
}

void RegisterRewardClaimScreenViewTypes() {
  namespace ViewTypeRegistry = Orvex::Presentation::ViewTypeRegistry;
  ViewTypeRegistry::Register<DefaultRewardClaimView, Progression::IDefaultRewardClaimView, Progression::IRewardClaimView>();
  ViewTypeRegistry::Register<DefaultRewardClaimViewController>();
  ViewTypeRegistry::Register<TierUpRewardView, Progression::ITierUpRewardClaimView, Progression::IRewardClaimView>();
  ViewTypeRegistry::Register<TierUpRewardClaimViewController>();
  ViewTypeRegistry::Register<RewardOverviewView, Progression::IRewardOverviewView>();
  ViewTypeRegistry::Register<RewardOverviewViewController>();
  ViewTypeRegistry::Register<Leagues::LeagueRewardClaimView, Leagues::ILeagueRewardClaimView, Progression::IRewardClaimView>();
  ViewTypeRegistry::Register<LeagueRewardClaimViewController>();
}

}  // namespace VNT::Packs
