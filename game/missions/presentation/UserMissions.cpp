/*
 * Keeps the player's missions in one shared list and tells listeners about each change after the
 * list has been edited, so a listener that reads the list sees the new state. Single changes find
 * their entry by id, and a tick removes ended missions before it reports started ones. The content
 * read at the bottom feeds the same list through the public interface, so its results reach
 * listeners like any other change.
 */
#include "game/missions/presentation/UserMissions.h"

#include <algorithm>

#include "game/missions/presentation/MissionViewModelCollections.h"

namespace VNT::Missions {

namespace {
// A null on either side never matches. Placeholders all carry id 0 and therefore count as the same
// mission.
bool SameId(const UserMissionViewModelPtr& entry, const UserMissionViewModelPtr& viewModel) {
  return entry && viewModel && entry->id == viewModel->id;
}
}  // namespace

UserMissions::UserMissions() : _missions(std::make_shared<std::vector<UserMissionViewModelPtr>>()) {
  // The variable and _missions share one vector from here on, which is how in-place edits show up
  // in current().
  _variable.SetCurrent(_missions);
}

template <class Call>
void UserMissions::NotifyListeners(Call&& call) {
  // The count is read before each step: a listener may add or remove listeners while it is called.
  for (std::size_t i = 0; i < _missionListeners.size(); ++i) {
    // The copied pointer keeps the listener alive during its call, even if it removes itself or
    // the vector reallocates.
    const std::shared_ptr<IUserMissionListener> listener = _missionListeners[i];
    if (listener) call(*listener);
  }
}

void UserMissions::AddMissionListener(std::shared_ptr<IUserMissionListener> listener) {
  _missionListeners.push_back(std::move(listener));
}

void UserMissions::RemoveMissionListener(const std::shared_ptr<IUserMissionListener>& listener) {
  const auto found = std::find(_missionListeners.begin(), _missionListeners.end(), listener);
  if (found != _missionListeners.end()) _missionListeners.erase(found);
}

void UserMissions::AddMission(UserMissionViewModelPtr viewModel) {
  if (!viewModel) return;
  const bool known = std::any_of(_missions->begin(), _missions->end(),
                                 [&](const UserMissionViewModelPtr& entry) { return SameId(entry, viewModel); });
  if (known) return;
  _missions->push_back(viewModel);
  NotifyListeners([&](IUserMissionListener& listener) { listener.OnMissionAdded(viewModel); });
}

// Null view models stay out of the list, yet listeners receive the array as it was passed, nulls
// included.
void UserMissions::AddMissionCollection(std::int64_t collectionId, std::vector<UserMissionViewModelPtr> viewModels) {
  for (const auto& viewModel : viewModels)
    if (viewModel) _missions->push_back(viewModel);
  NotifyListeners([&](IUserMissionListener& listener) { listener.OnMissionCollectionAdded(collectionId, viewModels); });
}

// The entry keeps its position, but the object behind it changes: whoever holds the old pointer
// keeps the old view model.
bool UserMissions::Replace(const UserMissionViewModelPtr& viewModel) {
  if (!viewModel) return false;
  const auto found = std::find_if(_missions->begin(), _missions->end(),
                                  [&](const UserMissionViewModelPtr& entry) { return SameId(entry, viewModel); });
  if (found == _missions->end()) return false;
  *found = viewModel;
  return true;
}

void UserMissions::UpdateMission(UserMissionViewModelPtr viewModel) {
  if (!Replace(viewModel)) return;
  NotifyListeners([&](IUserMissionListener& listener) { listener.OnMissionUpdated(viewModel); });
}

void UserMissions::CompleteMission(UserMissionViewModelPtr viewModel) {
  if (!Replace(viewModel)) return;
  NotifyListeners([&](IUserMissionListener& listener) { listener.OnMissionComplete(viewModel); });
}

void UserMissions::ClaimMission(UserMissionViewModelPtr viewModel) {
  if (!Replace(viewModel)) return;
  NotifyListeners([&](IUserMissionListener& listener) { listener.OnMissionClaimed(viewModel); });
}

// Ended entries are collected first because ExpireMission erases from the list, which would
// invalidate a running loop. The start pass reads the list afterwards: at tick 200 an entry with
// start and end both 200 is expired and not reported as started. An end of 0 never expires.
void UserMissions::Tick(std::int64_t timestamp) {
  std::vector<UserMissionViewModelPtr> ended;
  for (const auto& entry : *_missions)
    if (entry && entry->endTimestamp >= 1 && entry->endTimestamp <= timestamp) ended.push_back(entry);
  ExpireMission(ended);
  std::vector<UserMissionViewModelPtr> started;
  for (const auto& entry : *_missions)
    if (entry && entry->startTimestamp >= 1 && entry->startTimestamp == timestamp) started.push_back(entry);
  StartMission(started);
}

void UserMissions::ExpireMission(const std::vector<UserMissionViewModelPtr>& viewModels) {
  for (const auto& viewModel : viewModels) {
    // Searched anew for each entry, since every erase shifts the positions behind it.
    const auto found = std::find_if(_missions->begin(), _missions->end(),
                                    [&](const UserMissionViewModelPtr& entry) { return SameId(entry, viewModel); });
    if (found != _missions->end()) _missions->erase(found);
  }
  NotifyListeners([&](IUserMissionListener& listener) { listener.OnMissionExpired(viewModels); });
}

// Leaves the list untouched; a start is only an announcement.
void UserMissions::StartMission(const std::vector<UserMissionViewModelPtr>& viewModels) {
  NotifyListeners([&](IUserMissionListener& listener) { listener.OnMissionStarted(viewModels); });
}

namespace {
// Everything by value: the run does not depend on the handler outliving its wait.
Engine::Task<void> MapUserMissions(std::shared_ptr<IUserMissions> userMissions,
                                   std::shared_ptr<IUserMissionGetAllWithContentAction> getAllAction,
                                   std::shared_ptr<IUserMissionViewModelMapper> mapper) {
  UserMissionPairList pairs = co_await getAllAction->ProcessAsync();
  if (!pairs) co_return;
  for (const auto& pair : *pairs) {
    // Mapped one by one, so entries without content or definition are kept here, unlike in the
    // mapper's MapMany.
    auto viewModel = mapper->MapSingle(pair.first);
    if (!viewModel) continue;
    // Read again for each pair, because the previous round may have appended an entry and the
    // duplicate test must see it.
    const auto& list = userMissions->current();
    const bool known = list && std::any_of(list->begin(), list->end(),
                                           [&](const UserMissionViewModelPtr& entry) { return SameId(entry, viewModel); });
    // A restart's read replaces what the client counted before it.
    if (known) userMissions->UpdateMission(std::move(viewModel));
    else userMissions->AddMission(std::move(viewModel));
  }
}
}  // namespace

// Not a coroutine itself: it copies the three pointers into the one above, whose frame then owns
// them across the wait.
Engine::Task<void> UserMissionMapAction::HandleAsync() { return MapUserMissions(_userMissions, _getAllAction, _mapper); }

}  // namespace VNT::Missions
