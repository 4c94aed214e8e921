#pragma once
// The missions tile: the mission most worth looking at, a title with a count, and one of three
// states, each set at once (no fades between the groups):
//
//   claim       some missions are claimable: their count, the first of them shown
//   default     none claimable, some running (neither claimable nor claimed): their count, the
//               first that is not a group mission shown (else the first)
//   no missions the all-completed text when missions were given (all claimed), else the
//               none-available text; the status view hidden; the shown mission stays
//
// Every DidLoadData fades the content in (0.2 s). The tap opens the tile's deep link with
// {"mission": the shown mission}. The texts are editor data. Main thread.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "game/missions/presentation/IMissionOverviewTilePresenter.h"
#include "game/missions/presentation/MissionBindableViews.h"

namespace VNT::Missions {

class MissionOverviewTileView : public Orvex::Presentation::TileViewControllerView, public IMissionOverviewTileView {
 public:
  enum class State : std::int32_t { NoMissions = 0, Claim = 1, Default = 2 };

  void DidLoadData(const std::vector<UserMissionViewModelPtr>& missions) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkParameters() override;

  const UserMissionViewModelPtr& currentMission() const noexcept { return _currentMission; }
  State state() const noexcept { return _state; }

  // ---- Editor data ----
  Engine::ComponentRef<Engine::CanvasGroup> _noMissionsCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _claimCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _defaultCanvasGroup;
  Engine::ComponentRef<Orvex::Presentation::TileStatusTextView> _tileStatusView;
  Engine::ComponentRef<Orvex::UI::UITextView> _titleDescriptionTextView;
  Engine::ComponentRef<UserMissionBindableView> _defaultBindableView;
  Engine::ComponentRef<UserMissionBindableView> _claimBindableView;
  Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> _noMissionsDescriptionLocalizeStringEvent;
  Engine::LocalizedString _defaultTitleLocalizedString;
  Engine::LocalizedString _claimTitleLocalizedString;
  Engine::LocalizedString _noMissionsAvailableLocalizedString;
  Engine::LocalizedString _allMissionsCompletedLocalizedString;

 private:
  void SetClaimState(const std::vector<UserMissionViewModelPtr>& missions);
  void SetDefaultState(const std::vector<UserMissionViewModelPtr>& missions);
  void SetNoMissionsState(std::size_t count);
  void ShowGroups(bool noMissions, bool claim, bool running);
  void SetTitle(const Engine::LocalizedString& title, std::size_t count);

  UserMissionViewModelPtr _currentMission;
  State _state = State::NoMissions;
};

class MissionOverviewTileViewController
    : public Orvex::Presentation::TileViewController<MissionOverviewTileView, IMissionOverviewTileView, IMissionOverviewTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<MissionOverviewTileView, IMissionOverviewTileView, IMissionOverviewTilePresenter>;

 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Missions
