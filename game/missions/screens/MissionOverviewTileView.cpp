/*
 * Splits the presenter's missions into claimable and running ones and lets the first non-empty
 * group, in that order, decide what the tile shows. The claim and default states record the
 * mission they bind, and GetDeeplinkParameters passes that mission on for the tap. The incoming
 * order matters, as the tile picks from the front of a group.
 */
#include "game/missions/screens/MissionOverviewTileView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/text/FormatArg.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Missions {

void MissionOverviewTileView::DidLoadData(const std::vector<UserMissionViewModelPtr>& missions) {
  FadeInContent(true);
  std::vector<UserMissionViewModelPtr> claimable;
  std::vector<UserMissionViewModelPtr> running;
  for (const auto& mission : missions) {
    if (!mission) continue;
    if (mission->isClaimable()) {
      claimable.push_back(mission);
    } else if (!mission->isClaimed()) {
      running.push_back(mission);
    }
  }
  // Claimed missions are in neither group: 2 claimable, 3 running and 4 claimed give the claim
  // state with a count of 2, and 4 claimed alone give the no-missions state with a count of 4.
  if (!claimable.empty()) {
    SetClaimState(claimable);
  } else if (!running.empty()) {
    SetDefaultState(running);
  } else {
    SetNoMissionsState(missions.size());
  }
}

void MissionOverviewTileView::DidLoadNoData() {
  TileViewControllerView::DidLoadNoData();
  SetNoMissionsState(0);
}

std::shared_ptr<Orvex::Core::Dictionary> MissionOverviewTileView::GetDeeplinkParameters() {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  // The key is set even without a shown mission; the mission screen then finds an empty value and
  // falls back to the route's "id".
  parameters->Set("mission", _currentMission ? Orvex::Core::Value(_currentMission) : Orvex::Core::Value());
  return parameters;
}

void MissionOverviewTileView::ShowGroups(bool noMissions, bool claim, bool running) {
  using Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled;
  // Each reference is checked on its own, so one left unset in the editor data does not stop the
  // others from switching.
  if (auto* group = _noMissionsCanvasGroup.get()) SetCanvasGroupEnabled(*group, noMissions, false);
  if (auto* group = _claimCanvasGroup.get()) SetCanvasGroupEnabled(*group, claim, false);
  if (auto* group = _defaultCanvasGroup.get()) SetCanvasGroupEnabled(*group, running, false);
  if (auto* status = _tileStatusView.get())
    if (auto* object = status->GetGameObject()) object->SetActive(!noMissions);
}

void MissionOverviewTileView::SetTitle(const Engine::LocalizedString& title, std::size_t count) {
  auto* text = _titleDescriptionTextView.get();
  if (!text || !Engine::Application::isPlaying() || title.IsEmpty()) return;
  text->SetText(title.GetLocalizedString({Engine::FormatArg(static_cast<std::int64_t>(count))}));
}

void MissionOverviewTileView::SetClaimState(const std::vector<UserMissionViewModelPtr>& missions) {
  _state = State::Claim;
  ShowGroups(false, true, false);
  SetTitle(_claimTitleLocalizedString, missions.size());
  _currentMission = missions.front();
  if (auto* bindable = _claimBindableView.get()) bindable->Bind(_currentMission);
  SetTileToClaimableState();
}

void MissionOverviewTileView::SetDefaultState(const std::vector<UserMissionViewModelPtr>& missions) {
  _state = State::Default;
  ShowGroups(false, false, true);
  SetTitle(_defaultTitleLocalizedString, missions.size());
  // The front mission stays as the fallback when the loop finds only group missions or entries
  // without content.
  _currentMission = missions.front();
  for (const auto& mission : missions) {
    if (mission->content && !mission->content->isGroup) {
      _currentMission = mission;
      break;
    }
  }
  if (auto* bindable = _defaultBindableView.get()) bindable->Bind(_currentMission);
  SetTileToDefaultState();
}

void MissionOverviewTileView::SetNoMissionsState(std::size_t count) {
  _state = State::NoMissions;
  ShowGroups(true, false, false);
  if (auto* description = _noMissionsDescriptionLocalizeStringEvent.get())
    description->SetStringReference(count != 0 ? _allMissionsCompletedLocalizedString : _noMissionsAvailableLocalizedString);
  SetTileToDefaultState();
}

void MissionOverviewTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Nobody waits for the task: the result reaches the tile through the view's DidLoad and DidFail
  // calls.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Missions
