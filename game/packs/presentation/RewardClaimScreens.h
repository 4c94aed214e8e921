#pragma once
// The default and tier-up reward claim screens and the reward overview.
//
// DefaultRewardClaimViewController  a reward claim screen; adds nothing.
// TierUpRewardClaimViewController   before its rewards load it looks up `_identifier` on its
//     stack's navigation bar; when that is the user's item, "TagFilter" = `_tagFilter` joins the
//     context (so only those rewards load) and the fly target moves to the item's tier image;
//     without it every reward loads and the target stays.
// TierUpRewardView                  wakes with the tier and reward groups off and the continue and
//     claim buttons not interactable; DidLoadData(tier) shows the previous tier and plays the appear
//     sequence, whose end plays the change-tier sequence, fades the tier group in (0.2 s, in-out
//     sine) and lets continue be tapped; continue plays the rewards sequence, whose end shows the
//     rewards, hides the tier and lets the claim button be tapped. UpdateTier shows the current tier
//     (the sequences' events call it).
// RewardOverviewViewController      the initial tab from the context's integer "MatchMode" (0 when
//     absent), then the presenter's LoadDataAsync.
// RewardOverviewView                DidLoadData selects tab clamp(initial, 0, groups − 1) with
//     listeners told; a tab shows the group `_tabIndexRewardGroup[tab]` by tier level, highest
//     first, scrolled unanimated to the header of section (levels − current tier level), and
//     configures the tier dropdown from the group's first to its last level; a tier chosen there
//     scrolls, animated, to section (levels − tier).
// The overview's rows are `_cellHeight` high (116), its headers the settings' header height (70);
// a header shows the level of its section's first reward's "TierLevel" tag with that level's
// small tier sprite and the tier title format. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/content/core/TagFilter.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/presentation/navigation/UINavigationBarItemIdentifier.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/content/presentation/Tiers.h"
#include "game/navigation/MainTabBarView.h"
#include "game/navigation/TierDropdown.h"
#include "game/packs/presentation/LeagueRewardClaimViewController.h"
#include "game/progression/presentation/BaseUserRewardClaimView.h"
#include "game/progression/presentation/RewardClaimScreens.h"

namespace VNT::Packs {

// ---- default claim -----------------------------------------------------------------------------------

class DefaultRewardClaimView : public Progression::BaseUserRewardClaimView, public virtual Progression::IDefaultRewardClaimView {};

class DefaultRewardClaimViewController final
    : public BaseRewardClaimViewController<DefaultRewardClaimView, Progression::IDefaultRewardClaimView,
                                           Progression::IDefaultRewardClaimPresenter> {};

// ---- tier-up claim ----------------------------------------------------------------------------------

class TierUpRewardView : public Progression::BaseUserRewardClaimView, public virtual Progression::ITierUpRewardClaimView {
 public:
  void DidLoadData(std::shared_ptr<Orvex::Content::ITier> tier) override;
  void SetTargetRectTransformPosition(const Engine::RectTransform& targetRect);
  void UpdateTier();
  void PlayAppearRewardsAnimation();

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Content::TierBindableView> _bindableView;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroupTier;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroupReward;
  Engine::ComponentRef<Orvex::UI::UIButton> _continueButton;
  Engine::ComponentRef<Engine::RectTransform> _targetRectTransform;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _changeTierAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearRewardsAnimation;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayAppearAnimation();
  Engine::Sequence Play(const std::shared_ptr<Engine::IAnimationSequenceController>& animation, std::function<void()> onComplete);
  void SetClaimInteractable(bool interactable);

  Engine::Sequence _appearSequence;
  Engine::Sequence _changeTierSequence;
  Engine::Sequence _appearRewardsSequence;
  std::shared_ptr<Orvex::Content::ITier> _tier;
  Engine::Event<>::Token _continueToken = 0;
};

class TierUpRewardClaimViewController final
    : public BaseRewardClaimViewController<TierUpRewardView, Progression::ITierUpRewardClaimView, Progression::ITierUpRewardClaimPresenter> {
 public:
  // ---- Editor data -----------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::UINavigationBarItemIdentifier> _identifier;
  std::shared_ptr<Orvex::Content::TagFilter> _tagFilter;

 protected:
  void WillLoadRewards() override;
};

// ---- reward overview --------------------------------------------------------------------------------

class RewardOverviewCollectionViewHeader : public Orvex::CollectionView::BaseCollectionViewCell<std::int32_t> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(std::int32_t tier);
  void Configure(std::int32_t tier, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _titleTextView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _tierIconImageView;
  std::shared_ptr<Orvex::Content::TierDefinitionCollection> _tierCollection;
  // One argument: the tier level.
  Engine::LocalizedString _tierTitleFormat;
};

class RewardOverviewCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<Progression::RewardOverviewRowPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Progression::RewardOverviewRowPtr row, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  Engine::ComponentRef<Orvex::Content::RewardBindableView> _rewardBindableView;
};

class RewardOverviewCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, Progression::RewardOverviewRowPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, Progression::RewardOverviewRowPtr>;
  std::int32_t _cellHeight = 116;

  // The tier level a section's header shows: its first row's first reward's "TierLevel" tag.
  std::int32_t HeaderTierOf(std::int32_t section) const;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

 protected:
  bool SectionHasHeader(std::int32_t) override { return true; }
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
};

class RewardOverviewView : public Orvex::Presentation::BaseViewControllerView,
                           public Orvex::Core::IInjectable,
                           public virtual Progression::IRewardOverviewView {
 public:
  void Constructor(std::shared_ptr<Orvex::Content::ITier> tier) { _tier = std::move(tier); }
  void SetInitialGroupType(std::int32_t groupType) { _initialGroupType = groupType; }
  void DidLoadData(const Progression::RewardOverviewData& models) override;
  void AddListeners() override;
  void RemoveListeners() override;

  // ---- Editor data -----------------------------------------------------------------------------
  Engine::ComponentRef<RewardOverviewCollectionView> _collectionView;
  Engine::ComponentRef<Startup::TabBarView> _tabBarView;
  Engine::ComponentRef<Startup::TierDropdown> _tierDropdown;
  std::vector<std::int32_t> _tabIndexRewardGroup;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&RewardOverviewView::Constructor);
  }
  // Brings the header of `section` to the top of the list.
  virtual void ScrollToSection(std::int32_t section, bool animated);
  void HandleTabSelected(int tab);
  void HandleTierSelected(std::int64_t tier);

  Progression::RewardOverviewData _dataSource;
  std::int32_t _initialGroupType = 0;
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::int32_t _amountOfTiers = 0;

 private:
  Engine::Event<std::int64_t>::Token _tierToken = 0;
};

class RewardOverviewViewController final
    : public Orvex::Presentation::ModalViewController<RewardOverviewView, Progression::IRewardOverviewView, Progression::IRewardOverviewPresenter> {
 public:
  static constexpr const char* kMatchMode = "MatchMode";
  void ViewDidLoad() override;
};

void RegisterRewardClaimScreenViewTypes();

}  // namespace VNT::Packs

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Progression::RewardOverviewRowPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Progression::RewardOverviewRowPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Progression::RewardOverviewRowPtr>;
}  // namespace Orvex::CollectionView
