#pragma once
// The challenge overview (one section per grouping, each a column of challenge rows), the group
// screen (the members of one group challenge and the group's claim) and the entry tile.
//
//   Overview DidLoadData  per grouping in the presenter's order: the title of its grouping (None
//                         and unknown values: the event title), the repeatable template when the
//                         first challenge's mission content is repeatable, the section's rows, one
//                         tick at the server's now, active when any challenge is active and
//                         available now. A grouping without challenges gets no section. At the end
//                         of the frame the first load picks its tab (the first grouping holding an
//                         open challenge, 0 when none), hides the spinner and fades the content in;
//                         later loads keep the tab where the player left it.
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
#include <memory>
#include <vector>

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
#include "game/missions/challenges/presentation/ChallengeOverviewPresenter.h"
#include "game/missions/challenges/presentation/ChallengeTilePresenter.h"
#include "game/missions/challenges/presentation/ChallengeTrackers.h"
#include "game/missions/challenges/presentation/views/ChallengeGroupCollectionView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Missions {

// An open challenge for the first tab: active and available at `now`, not locked.
bool IsOpenChallenge(const UserChallengeViewModelPtr& challenge, std::int64_t now);
// The first overview tab: the position of the first grouping holding an open challenge, 0 when
// none, clamped to the groupings present.
std::int32_t ChallengeOverviewInitialTab(const ChallengeGroups& groups, std::int64_t now);

// One column of the overview.
class ChallengeOverviewSection {
 public:
  void Configure(Engine::LocalizedString headerLocalizedString, std::vector<UserChallengeViewModelPtr> challengeViewModels,
                 bool usesRepeatableTemplate);
  void Tick(std::int64_t timestamp);
  void PrepareForReuse();
  bool HasActiveChallenges(std::int64_t timestamp) const;

  const std::vector<UserChallengeViewModelPtr>& rows() const noexcept { return _dataSource; }
  const Engine::LocalizedString& header() const noexcept { return _headerText; }
  bool usesRepeatableTemplate() const noexcept { return _usesRepeatableTemplate; }
  bool isActive = false;
  bool isTabShown = true;
  ChallengeGroupingIndex grouping = ChallengeGroupingIndex::None;

 private:
  Engine::LocalizedString _headerText;
  std::vector<UserChallengeViewModelPtr> _dataSource;
  bool _usesRepeatableTemplate = false;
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

  const std::vector<ChallengeOverviewSection>& sections() const noexcept { return _allSections; }
  std::int32_t selectedTab() const noexcept { return _selectedTab; }
  void SelectTab(std::int32_t tab) { _selectedTab = tab; }
  bool hasAppeared() const noexcept { return _hasAppeared; }
  bool isIndicatorShown() const noexcept { return _indicatorShown; }
  const Engine::LocalizedString& statusText() const noexcept { return _statusText; }
  const Engine::LocalizedString& TitleFor(ChallengeGroupingIndex grouping) const;

  Engine::Event<UserChallengeViewModelPtr> onChallengeSelected;

  // ---- Editor data ----------------------------------------------------------------------------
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

  std::vector<ChallengeOverviewSection> _allSections;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  bool _hasAppeared = false;
  bool _pendingEndOfFrame = false;
  std::int32_t _pendingInitialTab = 0;
  std::int32_t _selectedTab = 0;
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
