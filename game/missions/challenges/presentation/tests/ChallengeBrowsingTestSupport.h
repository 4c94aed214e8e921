/*
 * Supplies the browsing presenters with inputs built in memory. ChallengeOf turns a flat row into
 * linked mission and challenge records, CollectionOf makes the collection a row can point at, and
 * Records returns the finished list whatever it is passed. The fake load actions answer with tasks
 * that are already complete, so a load needs no server and a test can check its result straight
 * afterwards. Setting fail on the mission action turns the same load into a failure.
 */
#pragma once
// What the overview, group and tile tests share: challenge records built by the test and handed to
// the presenters by the last step of the base's load (the mapping into records; the reads before it
// answer nothing), the mission collections with their grouping, and "PTC.Order" as the remote
// configuration answers it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "game/missions/challenges/presentation/BaseChallengePresenter.h"
#include "game/missions/screens/MissionBindings.h"

namespace VNT::Missions::Testing {

class NoUserMissions final : public IUserMissionGetAllByCollectionTypeAction {
 public:
  // Read on each ProcessAsync call, so a test can switch it between two loads of the same
  // presenter.
  bool fail = false;
  Engine::Task<bool> ValidateAsync(std::vector<std::int32_t>) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserMissionList> ProcessAsync(std::vector<std::int32_t>) override {
    // The error travels inside the returned task instead of being thrown at the call, as a refused
    // request would arrive.
    if (fail) return Engine::Task<UserMissionList>::FromException(Engine::InvalidOperationException("missions refused"));
    // A null list still counts as a successful load here, because Records ignores the missions it
    // is given.
    return Engine::Task<UserMissionList>::FromResult(nullptr);
  }
};

class NoSquads final : public IUserChallengeProgressGetAllAction {
 public:
  Engine::Task<ProgressList> ProcessAsync() override { return Engine::Task<ProgressList>::FromResult(ProgressList{}); }
};

// Answers the records the test set.
class Records final : public IUserChallengeViewModelMapper {
 public:
  // MapMany copies this vector but not the records behind the pointers, so tests can compare
  // identities and can swap the list before the next load.
  std::vector<UserChallengeViewModelPtr> records;
  UserChallengeViewModelPtr MapSingle(const UserMissionViewModelPtr&, const std::vector<UserChallengeProgressPtr>&) override { return nullptr; }
  std::vector<UserChallengeViewModelPtr> MapMany(const std::vector<UserMissionViewModelPtr>&, const std::vector<UserChallengeProgressPtr>&) override {
    return records;
  }
};

class OrderConfig final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::map<std::string, std::string> texts;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // The result points into the map, so it stays valid until that entry is erased. An absent name,
  // or a request for a type other than string, gives null.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    auto it = texts.find(name);
    return it != texts.end() && type == Engine::TypeOf<std::string>() ? &it->second : nullptr;
  }
};

// A mission collection of that id, type and grouping (none: no grouping metadata).
inline MissionCollectionViewModelPtr CollectionOf(std::int64_t id, std::int32_t type, const ChallengeGroupingIndex* grouping) {
  auto collection = std::make_shared<MissionCollectionViewModel>();
  collection->id = id;
  // The overview tests use type 2 for challenge collections and type 1 for a collection that is
  // not one.
  collection->collectionGroupId = type;
  collection->definition = std::make_shared<MissionCollectionDefinition>();
  collection->definition->id = id;
  // Without the metadata entry the overview files the collection's challenges under its None
  // section.
  if (grouping) {
    auto metadata = std::make_shared<MissionChallengeGroupByIndexMetadata>();
    metadata->challengeGroupingIndex = *grouping;
    collection->definition->metadata.AddMetadata(metadata);
  }
  return collection;
}

// Tests fill this with designated initializers, which must follow the declaration order, so a
// field moved here breaks their rows. The defaults describe an open, unlocked challenge with no
// progress.
struct ChallengeRow {
  std::int64_t mission = 0;  // the user mission id; its content id is 1000 more
  MissionCollectionViewModelPtr collection{};
  bool claimed = false;
  bool repeatable = false;
  bool isGroup = false;
  // Holds the content id of the group, not its user mission id: members of the group with mission
  // 2 carry 1002.
  std::int64_t groupMissionId = 0;
  // With the default of 1, a row becomes complete by setting progress to 1.
  std::int32_t threshold = 1;
  std::int64_t progress = 0;
  std::int64_t start = 0;
  std::int64_t end = 0;
  bool locked = false;  // by an unclaimed mission
  std::vector<std::pair<std::int64_t, std::int32_t>> rewards{};  // (entity id, type)
};

// Builds from the inside out: content with its rewards, then the user mission around it, then the
// challenge. The ids derive from row.mission, so mission 1 has content 1001 and challenge 2001.
inline UserChallengeViewModelPtr ChallengeOf(const ChallengeRow& row) {
  auto content = std::make_shared<MissionViewModel>();
  content->id = row.mission + 1000;
  content->collection = row.collection;
  content->isRepeatable = row.repeatable;
  content->isGroup = row.isGroup;
  content->groupMissionId = row.groupMissionId;
  content->threshold = row.threshold;
  content->definition = std::make_shared<MissionDefinition>();
  for (const auto& [id, type] : row.rewards) {
    auto entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
    entity->id = id;
    entity->typeId = type;
    content->entities->push_back(entity);
  }
  auto mission = std::make_shared<UserMissionViewModel>();
  mission->id = row.mission;
  mission->baseId = content->id;
  mission->content = content;
  mission->progress = row.progress;
  // Any value above 0 would mark the mission as claimed for these tests; 0 means it is unclaimed.
  mission->claimedTimestamp = row.claimed ? 4'000 : 0;
  mission->startTimestamp = row.start;
  mission->endTimestamp = row.end;
  if (row.locked) {
    auto locking = std::make_shared<UserMissionViewModel>();
    // The lock gets an id of its own, 501 for mission 1, and no claim time, so it still holds.
    locking->id = row.mission + 500;
    mission->lockedByMissions->push_back(locking);
  }
  auto challenge = std::make_shared<UserChallengeViewModel>();
  challenge->mission = mission;
  // A group has no challenge record of its own, so code that handles both kinds must expect a null
  // challenge.
  if (!row.isGroup) {
    challenge->challenge = std::make_shared<ChallengeViewModel>();
    challenge->challenge->id = row.mission + 2000;
  }
  return challenge;
}

// Keeps the order of the list, which lets a test check sorting with one string. An empty list
// gives an empty string, seen as "Event[]" in the overview tests.
inline std::string MissionIds(const std::vector<UserChallengeViewModelPtr>& challenges) {
  std::string ids;
  for (const auto& challenge : challenges) ids += (ids.empty() ? "" : ",") + std::to_string(challenge->mission->id);
  return ids;
}

}  // namespace VNT::Missions::Testing
