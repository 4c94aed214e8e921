/*
 * Shows the state of the player's missions on their bar item. Awake blanks the item, binds it to
 * the presenter and starts one load, whose answer comes back through the three load callbacks;
 * each of them ends the spinner. DidLoadData settles style, count and current mission, and
 * SetMissionAmount switches between number and checkmark. GetDeeplinkData later hands out the
 * mission picked last, so a press on the item depends on the latest load that found one.
 */
#include "shell/navigation/MissionNavigationBarItemView.h"

#include <algorithm>
#include <string>

#include "shell/navigation/EventShopSchedule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Shell {

using Missions::UserMissionViewModelPtr;
namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;

namespace {

// Dereferences the mission, so empty pointers must be dropped first, as DidLoadData does.
bool IsActiveMission(const UserMissionViewModelPtr& mission) { return !mission->isClaimable() && !mission->isClaimed(); }

// A mission without content or collection belongs to no collection.
std::optional<std::int64_t> CollectionOf(const UserMissionViewModelPtr& mission) {
  if (!mission->content || !mission->content->collection) return std::nullopt;
  return mission->content->collection->id;
}

}  // namespace

// An ordinary method called through the injection list, not a C++ constructor, so both fields are
// null until it has run.
void MissionNavigationBarItemView::Constructor(std::shared_ptr<Missions::IMissionOverviewTilePresenter> presenter,
                                               std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection) {
  _presenter = std::move(presenter);
  _remoteConfigCollection = std::move(remoteConfigCollection);
}

void MissionNavigationBarItemView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  Orvex::UI::BaseView::CollectInjectionMethods(methods);
  methods.Add(&MissionNavigationBarItemView::Constructor);
}

void MissionNavigationBarItemView::Awake() {
  Orvex::UI::BaseView::Awake();
  // When the application is not playing only the base wakes: no group changes and no load starts.
  if (!Engine::Application::isPlaying()) return;
  if (auto* indicator = _activityIndicator.get()) indicator->SetEnabledWithDelay(0.2f);
  if (auto* content = _contentCanvasGroup.get()) CanvasGroups::SetCanvasGroupEnabled(*content, false, false);
  if (auto* checkmark = _checkmarkCanvasGroup.get()) CanvasGroups::SetCanvasGroupEnabled(*checkmark, false, false);
  SetAmountTextVisible(false);
  if (!_presenter) return;
  // The pointer shares ownership of the whole component but points at its tile interface, which as
  // a second base can sit at another address.
  _presenter->Bind(std::shared_ptr<Missions::IMissionOverviewTileView>(
      shared_from_this(), static_cast<Missions::IMissionOverviewTileView*>(this)));
  // Bound first, so that a load answering at once already finds its view. The task is not awaited;
  // the callbacks carry the result.
  _presenter->LoadDataAsync().Forget();
}

void MissionNavigationBarItemView::OnDestroy() {
  Orvex::UI::BaseView::OnDestroy();
  if (_presenter) _presenter->Unbind();
}

std::shared_ptr<Orvex::Core::Dictionary> MissionNavigationBarItemView::GetDeeplinkData() const {
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  // The key is set even without a mission, holding an empty value.
  data->Set("mission", _currentMission ? Orvex::Core::Value(_currentMission) : Orvex::Core::Value());
  return data;
}

void MissionNavigationBarItemView::DidLoadData(const std::vector<UserMissionViewModelPtr>& missions) {
  std::vector<UserMissionViewModelPtr> claimable;
  std::vector<UserMissionViewModelPtr> active;
  for (const auto& mission : missions) {
    if (!mission) continue;
    // A claimed mission that is not claimable lands in neither list and is not counted.
    if (mission->isClaimable()) claimable.push_back(mission);
    else if (IsActiveMission(mission)) active.push_back(mission);
  }
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled();
  const std::string excludedText =
      _remoteConfigCollection ? _remoteConfigCollection->GetValue<std::string>(EventShopSchedule::kExcludedCollectionsVariable)
                              : std::string();
  const std::vector<std::int64_t> excluded = EventShopSchedule::ParseExcludedCollections(excludedText);

  // Claimable missions win outright: with 2 claimable and 5 active the item shows 2, and the
  // excluded list has no say.
  if (!claimable.empty()) {
    SetMissionAmount(static_cast<std::int32_t>(claimable.size()));
    _currentMission = claimable.front();
    SetStyle(State::Highlighted);
    return;
  }

  // With 3 and 8 excluded, active missions from 3 and 5 select the item because of 5. Missions
  // from 3 and 8 alone, or without a collection, leave it Default.
  const bool outsideExcluded = std::any_of(active.begin(), active.end(), [&](const UserMissionViewModelPtr& mission) {
    const auto collection = CollectionOf(mission);
    return collection && std::find(excluded.begin(), excluded.end(), *collection) == excluded.end();
  });
  SetStyle(outsideExcluded ? State::Selected : State::Default);

  if (active.empty()) {
    SetMissionAmount(0);
    return;
  }
  SetMissionAmount(static_cast<std::int32_t>(active.size()));
  std::vector<UserMissionViewModelPtr> ordered = active;
  std::stable_sort(ordered.begin(), ordered.end(), [](const UserMissionViewModelPtr& a, const UserMissionViewModelPtr& b) {
    // An empty optional never equals 3, so missions without a collection sort with the rest:
    // collections 5, 3, none, 3 become 3, 3, 5, none.
    return CollectionOf(a) == kPreferredCollectionId && CollectionOf(b) != kPreferredCollectionId;
  });
  const auto single = std::find_if(ordered.begin(), ordered.end(), [](const UserMissionViewModelPtr& mission) {
    return mission->content && !mission->content->isGroup;
  });
  // The fallback takes the unsorted list, so when no mission is a single one the preferred
  // collection plays no part.
  _currentMission = single != ordered.end() ? *single : active.front();
}

// Awake switched the content off, so it must come back on here or the item would stay blank.
void MissionNavigationBarItemView::DidLoadNoData() {
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled();
  if (auto* content = _contentCanvasGroup.get()) CanvasGroups::SetCanvasGroupEnabled(*content, true, true);
}

void MissionNavigationBarItemView::DidFailToLoadData() { DidLoadNoData(); }

void MissionNavigationBarItemView::SetMissionAmount(std::int32_t amount) {
  if (auto* content = _contentCanvasGroup.get()) CanvasGroups::SetCanvasGroupEnabled(*content, true, true);
  auto* checkmark = _checkmarkCanvasGroup.get();
  // Off first in either case, so that a number following a zero does not stand beside an old
  // checkmark.
  if (checkmark) CanvasGroups::SetCanvasGroupEnabled(*checkmark, false, true);
  if (amount == 0) {
    if (checkmark) CanvasGroups::SetCanvasGroupEnabled(*checkmark, true, true);
    SetAmountTextVisible(false);
    return;
  }
  SetAmountTextVisible(true);
  if (auto* text = _missionAmountTextView.get()) text->SetText(std::to_string(amount));
}

void MissionNavigationBarItemView::SetStyle(State state) {
  // The remembered style starts as Default without having been applied, so a first call with
  // Default leaves the look as it is.
  if (state == _currentStyle) return;
  _currentStyle = state;
  if (auto* bootstrap = _styleBootstrap.get()) bootstrap->ApplyStyles(state);
}

void MissionNavigationBarItemView::SetAmountTextVisible(bool visible) {
  if (auto* text = _missionAmountTextView.get())
    if (auto* object = text->GetGameObject()) object->SetActive(visible);
}

}  // namespace VNT::Shell
