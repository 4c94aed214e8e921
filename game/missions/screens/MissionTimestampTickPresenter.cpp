/*
 * Picks and orders the player's missions for a screen, then keeps that pick current from the
 * session list's notifications. A load stores the asked types and ids as well as the result, and
 * later notifications are tested against those same filters, so the latest load decides what is
 * followed. Each handler changes the tracked list before it calls its hook, so a subclass that
 * redraws there reads the new state.
 */
#include "game/missions/screens/MissionTimestampTickPresenter.h"

#include <algorithm>
#include <exception>

#include "engine/base/Exceptions.h"

namespace VNT::Missions {
namespace {

bool SameId(const UserMissionViewModelPtr& a, const UserMissionViewModelPtr& b) { return a && b && a->id == b->id; }

template <class T>
bool Contains(const std::vector<T>& values, T value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

bool TypeAsked(const std::vector<VNTMissionCollectionType>& types, std::int32_t collectionGroupId) {
  return std::any_of(types.begin(), types.end(),
                     [&](VNTMissionCollectionType type) { return static_cast<std::int32_t>(type) == collectionGroupId; });
}

}  // namespace

// The ratio is not capped: progress 30 towards 20 gives 1.5 and sorts ahead of a mission that is
// exactly full at 1.
float MissionProgressRatio(std::int64_t progress, std::int32_t threshold) noexcept {
  if (threshold <= 0) return 1.0f;
  return static_cast<float>(progress) / static_cast<float>(threshold);
}

// Works in three passes: filter, order by group mission id, then split into groups and sort each
// one. For example, a group mission with id 7 and group mission id 0 gets key 7, as do its members
// whose group mission id is 7, so they land together; the group takes its place from the group
// mission, which the first sort put at 0.
std::vector<UserMissionViewModelPtr> SelectMissions(const std::vector<UserMissionViewModelPtr>& missions,
                                                    const MissionCollectionTypes& collectionTypes,
                                                    const MissionCollectionIds& collectionIds,
                                                    const Orvex::Core::IServerDateTime& serverDateTime) {
  if (!collectionTypes) throw Engine::ArgumentNullException("collectionTypes");
  std::vector<UserMissionViewModelPtr> kept;
  kept.reserve(missions.size());
  for (const auto& mission : missions) {
    if (!mission || !mission->content || !mission->content->collection) continue;
    const auto& content = *mission->content;
    if (!TypeAsked(*collectionTypes, content.collection->collectionGroupId)) continue;
    if (!content.definition || !content.collection->definition) continue;
    // No id list lets any collection through, while a list that is present but empty rejects them
    // all.
    if (collectionIds && !Contains(*collectionIds, content.collection->id)) continue;
    if (!mission->IsActiveAndAvailable(serverDateTime.GetCurrentTimestamp())) continue;
    kept.push_back(mission);
  }
  // This sort must be stable and run before the grouping: it fixes the order in which keys are
  // first seen, and ties keep their session-list order.
  std::stable_sort(kept.begin(), kept.end(), [](const UserMissionViewModelPtr& a, const UserMissionViewModelPtr& b) {
    return a->content->groupMissionId < b->content->groupMissionId;
  });

  // Groups in the order their key first occurs; a handful per screen, so a linear search.
  std::vector<std::int64_t> keys;
  std::vector<std::vector<UserMissionViewModelPtr>> groups;
  for (const auto& mission : kept) {
    // Missions that are not group missions and share a group mission id form one group, even when
    // no group mission was kept for it.
    const std::int64_t key = mission->content->isGroup ? mission->content->id : mission->content->groupMissionId;
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) {
      keys.push_back(key);
      groups.push_back({mission});
    } else {
      // Keys and groups grow together, so a key's position is also its group's position.
      groups[static_cast<std::size_t>(found - keys.begin())].push_back(mission);
    }
  }

  std::vector<UserMissionViewModelPtr> ordered;
  ordered.reserve(kept.size());
  for (auto& group : groups) {
    // Each rule decides only when the one before it ties: an unclaimed mission at 1 of 4 comes
    // before a claimed one at 4 of 4, and among unclaimed ones 3 of 4 (0.75) comes before 1 of 2
    // (0.5).
    std::stable_sort(group.begin(), group.end(), [](const UserMissionViewModelPtr& a, const UserMissionViewModelPtr& b) {
      if (a->content->isGroup != b->content->isGroup) return a->content->isGroup;
      if (a->isClaimed() != b->isClaimed()) return !a->isClaimed();
      return MissionProgressRatio(a->progress, a->content->threshold) > MissionProgressRatio(b->progress, b->content->threshold);
    });
    ordered.insert(ordered.end(), group.begin(), group.end());
  }
  return ordered;
}

MissionTrackingPresenterBase::MissionTrackingPresenterBase(
    std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
    std::shared_ptr<IUserMissionViewModelMapper> mapper,
    std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionViewModelCollection)
    : _missionCollectionViewModelCollection(std::move(missionCollectionViewModelCollection)),
      _mapper(std::move(mapper)),
      _userMissions(std::move(userMissions)),
      _serverDateTime(std::move(serverDateTime)) {}

Engine::Task<std::vector<UserMissionViewModelPtr>> MissionTrackingPresenterBase::LoadAllMissionsAsync(MissionCollectionTypes collectionTypes,
                                                                                                     MissionCollectionIds collectionIds) {
  using Result = Engine::Task<std::vector<UserMissionViewModelPtr>>;
  try {
    // The filters are replaced before the selection runs, so they hold even if it throws; the
    // tracked list is assigned only on success and otherwise stays as it was.
    _trackedCollectionIds = std::move(collectionIds);
    _trackedCollectionTypes = std::move(collectionTypes);
    static const std::vector<UserMissionViewModelPtr> kNone;
    // Without a current session list the selection runs over an empty one, so the load yields no
    // missions rather than an error.
    const auto& current = _userMissions && _userMissions->current() ? *_userMissions->current() : kNone;
    if (!_serverDateTime) throw Engine::ArgumentNullException("serverDateTime");
    _trackedMissions = SelectMissions(current, _trackedCollectionTypes, _trackedCollectionIds, *_serverDateTime);
    return Result::FromResult(_trackedMissions);
  } catch (...) {
    return Result::FromException(std::current_exception());
  }
}

bool MissionTrackingPresenterBase::IsTracked(std::int64_t collectionId) const {
  if (_trackedCollectionIds && !Contains(*_trackedCollectionIds, collectionId)) return false;
  if (!_trackedCollectionTypes) return true;
  // Only the id is known here, so the type comes from the collection's view model; a collection
  // not found there counts as untracked once types are asked.
  const auto collection = _missionCollectionViewModelCollection ? _missionCollectionViewModelCollection->GetByIdentifier(collectionId) : nullptr;
  return collection && TypeAsked(*_trackedCollectionTypes, collection->collectionGroupId);
}

namespace {
// Missing content or collection reads as id 0, which then goes through the filters like any other
// id.
std::int64_t CollectionOf(const UserMissionViewModelPtr& viewModel) {
  return viewModel && viewModel->content && viewModel->content->collection ? viewModel->content->collection->id : 0;
}
}  // namespace

void MissionTrackingPresenterBase::OnMissionAdded(const UserMissionViewModelPtr& mission) {
  if (!mission || !IsTracked(CollectionOf(mission))) return;
  // The load's checks for definitions and activity are not applied here, and the sorted order
  // returns only with the next load.
  _trackedMissions.push_back(mission);
  OnMissionsAdded(std::vector<UserMissionViewModelPtr>{mission});
}

void MissionTrackingPresenterBase::OnMissionCollectionAdded(std::int64_t collectionId, const std::vector<UserMissionViewModelPtr>& missions) {
  // The given collection id decides for the whole batch; the missions' own collections are not
  // looked at.
  if (!IsTracked(collectionId)) return;
  _trackedMissions.insert(_trackedMissions.end(), missions.begin(), missions.end());
  OnMissionCollectionAddedHook(collectionId, missions);
}

void MissionTrackingPresenterBase::OnMissionUpdated(const UserMissionViewModelPtr& mission) { UpdateTrackedMission(mission); }
void MissionTrackingPresenterBase::OnMissionComplete(const UserMissionViewModelPtr& mission) { UpdateTrackedMission(mission); }
void MissionTrackingPresenterBase::OnMissionClaimed(const UserMissionViewModelPtr& mission) { UpdateTrackedMission(mission); }

void MissionTrackingPresenterBase::OnMissionStarted(const std::vector<UserMissionViewModelPtr>& missions) {
  // The update hook runs for each tracked mission first, then the started hook once with the full
  // list, untracked missions included.
  for (const auto& mission : missions) UpdateTrackedMission(mission);
  OnMissionsStarted(missions);
}

void MissionTrackingPresenterBase::OnMissionExpired(const std::vector<UserMissionViewModelPtr>& missions) {
  for (const auto& mission : missions) {
    if (!mission) continue;
    std::erase_if(_trackedMissions, [&](const UserMissionViewModelPtr& entry) { return SameId(entry, mission); });
  }
  OnMissionsEnded(missions);
}

// Matches by id because an update may bring a new view model object. The entry keeps its position
// even if its new progress would rank it higher: a mission second at 1 of 4 that moves to 3 of 4
// stays second until the next load.
void MissionTrackingPresenterBase::UpdateTrackedMission(const UserMissionViewModelPtr& viewModel) {
  if (!viewModel) return;
  const auto found = std::find_if(_trackedMissions.begin(), _trackedMissions.end(),
                                  [&](const UserMissionViewModelPtr& entry) { return SameId(entry, viewModel); });
  if (found == _trackedMissions.end() || !IsTracked(CollectionOf(viewModel))) return;
  *found = viewModel;
  // The lock lists are refreshed before the hook, so a redraw in it finds the new view model there
  // too.
  UpdateLockedByMissions(viewModel);
  OnMissionUpdatedHook(viewModel);
}

// Walks the whole session list, not just the tracked missions, and writes into its view models,
// since an untracked mission may also be locked by this one.
void MissionTrackingPresenterBase::UpdateLockedByMissions(const UserMissionViewModelPtr& viewModel) {
  if (!_userMissions || !_userMissions->current()) return;
  for (const auto& mission : *_userMissions->current()) {
    if (!mission || !mission->lockedByMissions) continue;
    auto& locks = *mission->lockedByMissions;
    const auto found = std::find_if(locks.begin(), locks.end(), [&](const UserMissionViewModelPtr& lock) { return SameId(lock, viewModel); });
    if (found != locks.end()) *found = viewModel;
  }
}

}  // namespace VNT::Missions
