/*
 * Turns mission records into the view models that screens bind, answers lookups over them, and
 * gives user mission view models their equality, hash and time window. Data flows in one
 * direction: collections are mapped first, missions then look up their collection, and user
 * missions look up their mission, so each stage needs the one before it to be filled. A lookup
 * that finds nothing leaves a null link instead of stopping the mapping. Mapped objects are shared
 * by pointer, so a user mission and the mission collection refer to the same content.
 */
#include "game/missions/presentation/MissionViewModelCollections.h"

#include <algorithm>

namespace VNT::Missions {

// Both bounds are exclusive. With start 100 and end 200, 100 and 200 are outside while 101 and 199
// are inside. With start 0 and end 200 the last line decides, so any positive time below 200 is
// inside.
bool UserMissionViewModel::IsActiveAndAvailable(std::int64_t now) const noexcept {
  if (startTimestamp == 0 && endTimestamp == 0) return true;
  if (startTimestamp > 0 && endTimestamp == 0) return startTimestamp < now;
  return startTimestamp < now && now < endTimestamp;
}

// Members not set here keep their defaults, so the lock list is empty but not null and id stays 0.
UserMissionViewModelPtr UserMissionViewModel::CreateEmpty(std::int64_t baseId, MissionViewModelPtr content) {
  auto placeholder = std::make_shared<UserMissionViewModel>();
  placeholder->baseId = baseId;
  placeholder->content = std::move(content);
  return placeholder;
}

// The lock lists are compared as pointers, so the comparison never walks into the locking
// missions; two missions that lock each other would otherwise recurse without end. A new member
// that counts for equality must be weighed for the hash below as well.
bool UserMissionViewModel::operator==(const UserMissionViewModel& other) const noexcept {
  return id == other.id && baseId == other.baseId && startTimestamp == other.startTimestamp &&
         endTimestamp == other.endTimestamp && claimedTimestamp == other.claimedTimestamp && Equal(content, other.content) &&
         progress == other.progress && lockedByMissions == other.lockedByMissions;
}

// The pointer test comes first and also covers two nulls; the dereference is reached only when
// both sides are set.
bool Equal(const MissionViewModelPtr& a, const MissionViewModelPtr& b) noexcept { return a == b || (a && b && *a == *b); }
bool Equal(const MissionCollectionViewModelPtr& a, const MissionCollectionViewModelPtr& b) noexcept {
  return a == b || (a && b && *a == *b);
}
bool Equal(const UserMissionViewModelPtr& a, const UserMissionViewModelPtr& b) noexcept { return a == b || (a && b && *a == *b); }

// Returns the held view models themselves, not copies, and an empty vector when no collection has
// the type.
std::vector<MissionCollectionViewModelPtr> MissionCollectionViewModelCollection::GetByType(std::int32_t collectionGroupId) const {
  std::vector<MissionCollectionViewModelPtr> found;
  for (const auto& collection : _items)
    if (collection && collection->collectionGroupId == collectionGroupId) found.push_back(collection);
  return found;
}

// An empty name gets no special treatment: it matches the first mission whose progressKey is
// empty.
MissionViewModelPtr MissionViewModelCollection::GetByTrackerName(const std::string& trackerName) const {
  const auto found = std::find_if(_items.begin(), _items.end(),
                                  [&](const MissionViewModelPtr& mission) { return mission && mission->progressKey == trackerName; });
  return found == _items.end() ? nullptr : *found;
}

MissionCollectionViewModelPtr MissionCollectionViewModelMapper::MapSingle(const MissionCollectionPtr& collection) {
  if (!collection) return nullptr;
  auto viewModel = std::make_shared<MissionCollectionViewModel>();
  viewModel->id = collection->id;
  viewModel->name = collection->name;
  viewModel->collectionGroupId = collection->collectionGroupId;
  viewModel->tags = collection->tags;
  viewModel->definition = _definitions ? _definitions->GetByIdOrFallback(collection->id) : nullptr;
  return viewModel;
}

// A null record gives a null entry, so result i always belongs to input i. The user mission mapper
// differs: it drops entries.
std::vector<MissionCollectionViewModelPtr> MissionCollectionViewModelMapper::MapMany(const std::vector<MissionCollectionPtr>& collections) {
  std::vector<MissionCollectionViewModelPtr> mapped;
  mapped.reserve(collections.size());
  for (const auto& collection : collections) mapped.push_back(MapSingle(collection));
  return mapped;
}

MissionViewModelPtr MissionViewModelMapper::MapSingle(const MissionPtr& mission) {
  if (!mission) return nullptr;
  auto viewModel = std::make_shared<MissionViewModel>();
  viewModel->id = mission->id;
  // The link is resolved once, here. A collection added later does not reach a mission that is
  // already mapped.
  viewModel->collection = _collections ? _collections->GetByIdentifier(mission->collectionId) : nullptr;
  auto entities = _entityMapper ? _entityMapper->MapMany(mission->rewards) : nullptr;
  // Assigned only when set, so the empty list the view model was built with survives and readers
  // can iterate without a null check.
  if (entities) viewModel->entities = std::move(entities);
  viewModel->definition = _definitions ? _definitions->GetByIdOrFallback(mission->id) : nullptr;
  viewModel->groupMissionId = mission->groupMissionId;
  viewModel->isGroup = mission->isGroup;
  viewModel->threshold = mission->threshold;
  viewModel->isRepeatable = mission->isRepeatable;
  viewModel->progressKey = mission->progressKey;
  viewModel->tags = mission->tags;
  return viewModel;
}

std::vector<MissionViewModelPtr> MissionViewModelMapper::MapMany(const std::vector<MissionPtr>& missions) {
  std::vector<MissionViewModelPtr> mapped;
  mapped.reserve(missions.size());
  for (const auto& mission : missions) mapped.push_back(MapSingle(mission));
  return mapped;
}

// Leaves the lock list empty, since locks can only be resolved against other user missions;
// MapMany does that. For the progress, a threshold of 10 and a stored 7 show 10 once claimed and 7
// before.
UserMissionViewModelPtr UserMissionViewModelMapper::MapSingle(const UserMissionPtr& userMission) {
  if (!userMission) return nullptr;
  auto viewModel = std::make_shared<UserMissionViewModel>();
  viewModel->id = userMission->id;
  viewModel->baseId = userMission->baseId;
  viewModel->startTimestamp = userMission->startTimestamp;
  viewModel->endTimestamp = userMission->endTimestamp;
  viewModel->claimedTimestamp = userMission->claimedTimestamp;
  viewModel->content = _missions ? _missions->GetByIdentifier(userMission->baseId) : nullptr;
  // A claimed mission shows exactly full; one whose mission is not in the content keeps what was
  // stored, as there is no threshold to show.
  viewModel->progress = userMission->claimedTimestamp != 0 && viewModel->content ? viewModel->content->threshold : userMission->progress;
  return viewModel;
}

// Works in two passes because a lock may name a mission that comes later in the input; the whole
// kept list must exist before any lock is resolved.
std::vector<UserMissionViewModelPtr> UserMissionViewModelMapper::MapMany(const std::vector<UserMissionPtr>& userMissions) {
  std::vector<UserMissionViewModelPtr> kept;
  for (const auto& userMission : userMissions) {
    auto viewModel = MapSingle(userMission);
    // This filter is what lets the second pass dereference content and definition without checking
    // them.
    if (viewModel && viewModel->content && viewModel->content->definition) kept.push_back(std::move(viewModel));
  }
  for (const auto& viewModel : kept) {
    const auto locked = viewModel->content->definition->metadata.GetMetadata<MissionLockedMetadata>();
    if (!locked) continue;
    // Walking the candidates instead of the named identifiers puts the locks in kept order and
    // adds each candidate once, even if it is named twice. If content ids 5, 7 and 9 are kept and
    // 9 names 7, 5 and 8, its list becomes 5, 7; the 8 matches no kept mission and adds nothing.
    for (const auto& candidate : kept) {
      // Identifiers hold content ids, so they are compared with the content's id and not with the
      // user mission's own id.
      const bool named = std::any_of(locked->lockedByMissions.begin(), locked->lockedByMissions.end(),
                                     [&](const MissionIdentifier& identifier) { return identifier.identifier == candidate->content->id; });
      if (named) viewModel->lockedByMissions->push_back(candidate);
    }
  }
  return kept;
}

namespace {
// Passed by address to the base handler below, as is its mission counterpart.
std::int64_t CollectionIdOf(const MissionCollection& collection) { return collection.id; }
std::int64_t MissionIdOf(const Mission& mission) { return mission.id; }
}  // namespace

MissionCollectionViewModelCollectionMapHandler::MissionCollectionViewModelCollectionMapHandler(
    std::shared_ptr<IMissionCollectionViewModelCollection> collection, std::shared_ptr<IMissionCollectionGetAllAction> getAllAction,
    std::shared_ptr<IMissionCollectionViewModelMapper> mapper)
    : ViewModelCollectionMapHandler(std::move(collection), std::move(getAllAction), std::move(mapper), &CollectionIdOf) {}

MissionViewModelCollectionMapHandler::MissionViewModelCollectionMapHandler(std::shared_ptr<IMissionViewModelCollection> collection,
                                                                           std::shared_ptr<IMissionGetAllAction> getAllAction,
                                                                           std::shared_ptr<IMissionViewModelMapper> mapper)
    : ViewModelCollectionMapHandler(std::move(collection), std::move(getAllAction), std::move(mapper), &MissionIdOf) {}

}  // namespace VNT::Missions

// Covers the same members as operator==, with content by id and the lock list by pointer, so equal
// view models hash alike. Filling a lock list keeps the hash, but changing progress or a timestamp
// alters it, so a view model must not be edited that way while it is a key in an unordered
// container.
size_t std::hash<VNT::Missions::UserMissionViewModel>::operator()(const VNT::Missions::UserMissionViewModel& m) const noexcept {
  size_t seed = 0;
  // Mixes in the running seed, so the order of the calls below is part of the result.
  auto combine = [&seed](size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
  combine(std::hash<std::int64_t>()(m.id));
  combine(std::hash<std::int64_t>()(m.baseId));
  combine(std::hash<std::int64_t>()(m.startTimestamp));
  combine(std::hash<std::int64_t>()(m.endTimestamp));
  combine(std::hash<std::int64_t>()(m.claimedTimestamp));
  // Missing content hashes like content with id 0; that is only a collision, as operator== still
  // tells them apart.
  combine(std::hash<std::int64_t>()(m.content ? m.content->id : 0));
  combine(std::hash<std::int64_t>()(m.progress));
  combine(std::hash<const void*>()(m.lockedByMissions.get()));
  return seed;
}
