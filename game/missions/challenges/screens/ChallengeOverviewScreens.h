#pragma once
// The challenge overview (one section per grouping, each a column of challenge rows), the group
// screen (the members of one group challenge and the group's claim) and the entry tile.
//
//   Overview DidLoadData  the tab bar cleared; per grouping in the presenter's order, section i of
//                         the bar (made from the repeatable template when the first challenge's
//                         mission content is repeatable, else the base one; an existing one reset,
//                         its tab retitled) with the title of its grouping (None and unknown
//                         values: the event title) and one pooled row per challenge, one tick at
//                         the server's now, active when any challenge is active and available now;
//                         then every section moved to the end in order. A grouping without
//                         challenges gets no section; sections of an earlier, longer load are
//                         emptied and hidden. At the end of the frame the first load sets the
//                         initial tab (the first grouping holding an open challenge, 0 when none)
//                         and rebuilds the bar moving there, hides the spinner and fades the
//                         content in; later loads rebuild it where the player left it.
//   Overview Tick         each section drops its expired rows (last to first); a section left
//                         without active rows hides with its tab, one that has them again shows.
//   States                the spinner 0.2 s after waking, the content hidden; no data / failure:
//                         the failure group with the empty or failed text.
//   Group                 claim live while the group mission is claimable and not claimed, shown
//                         while not claimed, its effect playing while live; updates of other groups
//                         ignored; both claim outcomes end the busy state, claim off, effect stopped.
//   Tile                  empty: the empty text; claimable: the claim text, claimable state;
//                         otherwise the temporary text when one has an end, else the default text.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ObjectPool.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/anim/UIEffect.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "game/missions/challenges/presentation/ChallengeOverviewPresenter.h"
#include "game/missions/challenges/presentation/ChallengeTilePresenter.h"
#include "game/missions/challenges/presentation/ChallengeTrackers.h"
#include "game/missions/challenges/presentation/views/ChallengeGroupCollectionView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/tabbar/SectionTabBarView.h"

namespace VNT::Missions {

// An open challenge for the first tab: active and available at `now`, not locked.
bool IsOpenChallenge(const UserChallengeViewModelPtr& challenge, std::int64_t now);
// The first overview tab: the position of the first grouping holding an open challenge, 0 when
// none, clamped to the groupings present.
std::int32_t ChallengeOverviewInitialTab(const ChallengeGroups& groups, std::int64_t now);

// One row of a section: tapping its open button raises the stored selection with the stored
// challenge (nothing without a selection).
class ChallengeOverviewChallengeView : public Orvex::UI::UIView {
 public:
  using Selection = std::function<void(UserChallengeViewModelPtr)>;

  void Configure(UserChallengeViewModelPtr model, Selection onChallengeSelected);
  void HandleOpen();
  const UserChallengeViewModelPtr& challenge() const noexcept { return _challenge; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UserChallengeBindableView> _challengeBindableView;
  Engine::ComponentRef<VNT::UI::BaseButton> _openChallengeButton;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  UserChallengeViewModelPtr _challenge;
  Selection _onChallengeSelected;
  Engine::ComponentRef<VNT::UI::BaseButton> _subscribed;
  Engine::Event<>::Token _openToken = 0;
};

// One column of the overview, a section of the overview's tab bar. Its rows come from a pool made
// from the row template under the section (taken: active, returned: inactive; 5 made room for,
// at most 10000 kept); `_views` and `_dataSource` run in parallel, in display order.
class ChallengeOverviewSection : public VNT::UI::BaseSectionTabBarView {
 public:
  using RowPool = Engine::ObjectPool<std::shared_ptr<ChallengeOverviewChallengeView>>;

  ChallengeOverviewSection() = default;
  // A copy (a section made from a template) starts with a pool and rows of its own.
  ChallengeOverviewSection(const ChallengeOverviewSection& other)
      : VNT::UI::BaseSectionTabBarView(other), _challengeOverviewChallengeView(other._challengeOverviewChallengeView), _headerText(other._headerText) {}

  void Configure(const Engine::LocalizedString& headerLocalizedString, std::vector<UserChallengeViewModelPtr> challengeViewModels,
                 ChallengeOverviewChallengeView::Selection onChallengeSelected, MissionCollectionViewModelPtr missionCollection);
  // Rows from last to first: an expired one (not active and available at `timestamp`) leaves the
  // data and goes back to the pool.
  void Tick(std::int64_t timestamp);
  void PrepareForReuse() override;
  bool HasActiveChallenges(std::int64_t timestamp) const;

  const std::vector<UserChallengeViewModelPtr>& rows() const noexcept { return _dataSource; }
  const std::vector<std::shared_ptr<ChallengeOverviewChallengeView>>& views() const noexcept { return _views; }
  const MissionCollectionViewModelPtr& missionCollection() const noexcept { return _missionCollection; }
  RowPool& pool();

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<ChallengeOverviewChallengeView> _challengeOverviewChallengeView;
  Engine::ComponentRef<Orvex::UI::UITextView> _headerText;

 protected:
  void OnDestroy() override;

 private:
  void Return(std::size_t index);

  std::shared_ptr<RowPool> _objectPool;  // made on first use
  std::vector<std::shared_ptr<ChallengeOverviewChallengeView>> _views;
  std::vector<UserChallengeViewModelPtr> _dataSource;
  MissionCollectionViewModelPtr _missionCollection;
};

class ChallengeOverViewView : public Orvex::Presentation::BaseViewControllerView,
                              public virtual IChallengeOverViewView,
                              public Orvex::Core::ITimestampTickListener,
                              public Orvex::Core::IInjectable {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker);

  void DidLoadData(const ChallengeGroups& viewModels, const std::vector<MissionCollectionViewModelPtr>& collectionViewModels) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void Tick(std::int64_t timestamp) override;

  // The remembered sections: entry i is the tab bar's section i.
  const std::vector<Engine::ComponentRef<ChallengeOverviewSection>>& sections() const noexcept { return _allSections; }
  bool hasAppeared() const noexcept { return _hasAppeared; }
  bool isIndicatorShown() const noexcept { return _indicatorShown; }
  const Engine::LocalizedString& statusText() const noexcept { return _statusText; }
  const Engine::LocalizedString& TitleFor(ChallengeGroupingIndex grouping) const;

  Engine::Event<UserChallengeViewModelPtr> onChallengeSelected;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<VNT::UI::SectionTabBarView> _sectionTabBarView;
  Engine::ComponentRef<ChallengeOverviewSection> _challengeRepeatableOverviewSectionTemplate;
  Engine::ComponentRef<ChallengeOverviewSection> _challengeBaseOverviewSectionTemplate;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _failedLoadDataCanvasgroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _statusTextView;
  Engine::LocalizedString _emptyStateLocalizedString;
  Engine::LocalizedString _failedToLoadDataLocalizedString;
  Engine::LocalizedString _eventGroupIndexLocalization;
  Engine::LocalizedString _dailyGroupIndexLocalization;
  Engine::LocalizedString _weeklyGroupIndexLocalization;
  Engine::LocalizedString _repeatableGroupIndexLocalization;
  Engine::LocalizedString _careerGroupIndexLocalization;
  Engine::LocalizedString _tierGroupIndexLocalization;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override { methods.Add(&ChallengeOverViewView::Constructor); }

 private:
  void ShowStatus(const Engine::LocalizedString& text);

  void RaiseSelected(UserChallengeViewModelPtr challenge);

  std::vector<Engine::ComponentRef<ChallengeOverviewSection>> _allSections;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  bool _hasAppeared = false;
  bool _pendingEndOfFrame = false;
  std::int32_t _pendingInitialTab = 0;
  float _indicatorDelay = -1.0f;
  bool _indicatorShown = false;
  Engine::LocalizedString _statusText;
};

class ChallengeOverViewController
    : public Orvex::Presentation::ViewController<ChallengeOverViewView, IChallengeOverViewView, IChallengeOverviewPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Engine::Event<UserChallengeViewModelPtr>::Token _selectToken = 0;
};

class ChallengeGroupView : public Orvex::Presentation::BaseViewControllerView, public virtual IChallengeGroupView {
 public:
  void DidLoadData(UserChallengeViewModelPtr model) override;
  void DidUpdateChallenge(UserChallengeViewModelPtr model) override;
  void DidClaimGroupChallenge() override;
  void DidFailToClaimGroupChallenge() override;
  void WillClaim();

  const UserChallengeViewModelPtr& model() const noexcept { return _model; }
  bool isClaimBusy() const noexcept { return _claimBusy; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UserChallengeBindableView> _challengeBindableView;
  Engine::ComponentRef<ChallengeGroupCollectionView> collectionView;
  Engine::ComponentRef<VNT::UI::BaseButton> claimButton;
  Engine::ComponentRef<Engine::UIEffectTweener> _claimButtonEffectTweener;

 protected:
  void Awake() override;

 private:
  void Show(UserChallengeViewModelPtr model);
  void ApplyClaimRule();
  void EndClaim();
  UserChallengeViewModelPtr _model;
  bool _claimBusy = false;
};

class ChallengeGroupViewController
    : public Orvex::Presentation::ViewController<ChallengeGroupView, IChallengeGroupView, IChallengeGroupPresenter> {
 public:
  UserChallengeViewModelPtr model() const;
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void HandleClaim();

 private:
  std::shared_ptr<VNT::UI::BaseButton> _claim;
  Engine::Event<>::Token _claimToken = 0;
  std::shared_ptr<ChallengeGroupCollectionView> _list;
  Engine::Event<UserChallengeViewModelPtr>::Token _selectToken = 0;
};

class ChallengeTileView : public Orvex::Presentation::TileViewControllerView, public virtual IChallengeTileView {
 public:
  enum class TileState : std::int32_t { Default, Claimable };

  void DidLoadData(bool hasTemporaryChallenges, bool isClaimable, bool isEmpty) override;
  void DidLoadPlayers(const std::vector<Orvex::Content::EntityReferenceViewModelPtr>& players) override;
  void SetTileToDefaultState() override;
  void SetTileToClaimableState() override;

  TileState state() const noexcept { return _state; }
  const Engine::LocalizedString& title() const noexcept { return _title; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _titleDescriptionTextView;
  Engine::LocalizedString _defaultTitleLocalizedString;
  Engine::LocalizedString _temporaryTitleLocalizedString;
  Engine::LocalizedString _claimTitleLocalizedString;
  Engine::LocalizedString _emptyTitleLocalizedString;
  Engine::ComponentRef<Orvex::Content::EntityReferencesBindableView> _entityReferencesBindableView;

 private:
  void ShowTitle(const Engine::LocalizedString& text);
  TileState _state = TileState::Default;
  Engine::LocalizedString _title;
};

class ChallengeTileViewController
    : public Orvex::Presentation::TileViewController<ChallengeTileView, IChallengeTileView, IChallengeTilePresenter> {
 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Missions
