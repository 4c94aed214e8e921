/*
 * Builds the records the challenge screens work on and answers questions about them.
 * ChallengeViewModelMapper turns a challenge's rules into view models and arranges them in
 * sections; ChallengeViewModelCollectionMapHandler fills a collection with the results.
 * UserChallengeViewModelMapper then joins a mission, the challenge named by its progress key and
 * the stored squad into one record, and hangs group members under their group. The record's own
 * queries walk that tree of members, which therefore must not contain a cycle.
 */
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"

#include "game/missions/challenges/presentation/ChallengeAutoSolveMetadata.h"
#include "game/missions/challenges/logic/EntityPropertyLocalizationResolvers.h"
#include "game/missions/challenges/presentation/ChallengeLocalizedRulesDefinition.h"
#include "game/missions/challenges/presentation/ChallengeTrackers.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/async/MainThread.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Missions {

void ChallengeDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  metadata = Orvex::Content::ReadMetadata(fields, "metadata");
}

EntityList UserChallengeViewModel::GetSelectedUserEntityReferences() const {
  EntityList references;
  references.reserve(progress.size());
  // Gives one reference for each progress entry, in the same order. An entry without a card still
  // yields one with an empty entity and behaviour, so the count equals progress.size() and readers
  // find both pointers set. The slot index is not carried over.
  for (const auto& [index, entry] : progress) {
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    reference->entity = std::make_shared<Orvex::Content::EntityReference>();
    reference->behaviour = std::make_shared<Orvex::Content::Behaviour>();
    if (entry) {
      reference->id = entry->id;
      if (entry->entity) {
        reference->entity->id = entry->entity->id;
        reference->entity->name = entry->entity->name;
        reference->entity->typeId = entry->entity->typeId;
      }
    }
    references.push_back(std::move(reference));
  }
  return references;
}

bool UserChallengeViewModel::IsLocked() const {
  if (!mission || !mission->lockedByMissions) return false;
  // One unclaimed locking mission is enough to lock. Null entries are skipped, so a list that is
  // empty or holds only nulls locks nothing.
  for (const auto& locking : *mission->lockedByMissions)
    if (locking && !locking->isClaimed()) return true;
  return false;
}

bool UserChallengeViewModel::IsLockedByCondition(MissionLockedConditionDefinitionPtr& condition) const {
  // Cleared before the first test, so the caller never keeps a condition from an earlier call when
  // the answer is false.
  condition = nullptr;
  if (!mission || !mission->content || !mission->content->definition) return false;
  std::shared_ptr<MissionLockedConditionMetadata> metadata;
  if (!mission->content->definition->metadata.TryGetMetaData(metadata)) return false;
  condition = metadata->FirstLocked();
  return condition != nullptr;
}

bool UserChallengeViewModel::ContainsMission(std::int64_t missionId) const {
  if (mission && mission->id == missionId) return true;
  // Descends through members of members, so a group answers for its whole tree; null members are
  // passed over.
  return std::any_of(challenges.begin(), challenges.end(),
                     [&](const UserChallengeViewModelPtr& member) { return member && member->ContainsMission(missionId); });
}

bool UserChallengeViewModel::ContainsChallenge(std::int64_t challengeId) const {
  if (challenge && challenge->id == challengeId) return true;
  return std::any_of(challenges.begin(), challenges.end(),
                     [&](const UserChallengeViewModelPtr& member) { return member && member->ContainsChallenge(challengeId); });
}

// Depth first, with the record's own mission last: a group G with members A and B gives A, B, G. A
// mission reached twice keeps its first place.
std::vector<UserMissionViewModelPtr> UserChallengeViewModel::GetTrackedMissions() const {
  std::vector<UserMissionViewModelPtr> tracked;
  auto addOnce = [&](const UserMissionViewModelPtr& candidate) {
    for (const auto& present : tracked)
      if (Equal(present, candidate)) return;
    tracked.push_back(candidate);
  };
  for (const auto& member : challenges) {
    if (!member) continue;
    for (const auto& missionOfMember : member->GetTrackedMissions()) addOnce(missionOfMember);
  }
  // Added without a null test, so a record that has no mission can put a null into the list;
  // callers have to allow for it.
  addOnce(mission);
  return tracked;
}

std::vector<UserChallengeViewModelPtr> UserChallengeViewModel::GetTrackedChallenges() const {
  std::vector<UserChallengeViewModelPtr> tracked;
  auto addOnce = [&](const UserChallengeViewModelPtr& candidate) {
    for (const auto& present : tracked)
      if (present == candidate || (present && candidate && *present == *candidate)) return;
    tracked.push_back(candidate);
  };
  for (const auto& member : challenges) {
    if (!member) continue;
    for (const auto& challengeOfMember : member->GetTrackedChallenges()) addOnce(challengeOfMember);
  }
  // This record as its owners hold it; one made apart from a shared pointer is listed without owning.
  auto self = std::const_pointer_cast<UserChallengeViewModel>(weak_from_this().lock());
  // The aliasing constructor with an empty owner gives a pointer that is usable only while this
  // record lives, so such a list must not outlast it.
  if (!self) self = UserChallengeViewModelPtr(std::shared_ptr<void>(), const_cast<UserChallengeViewModel*>(this));
  addOnce(self);
  return tracked;
}

bool UserChallengeViewModel::operator==(const UserChallengeViewModel& other) const noexcept {
  // The challenge is compared by content, but the members and the squad entries are shared
  // pointers and compare by address. Two mappings of the same filled squad are therefore unequal,
  // as each makes its own entries.
  auto sameChallenge = challenge == other.challenge || (challenge && other.challenge && *challenge == *other.challenge);
  return Equal(mission, other.mission) && sameChallenge && challenges == other.challenges && progress == other.progress &&
         hasProgress == other.hasProgress;
}

// A null challenge gives a null view model, and MapMany keeps it in place, so its output matches
// the input index by index.
ChallengeViewModelPtr ChallengeViewModelMapper::MapSingle(const ChallengePtr& challenge) {
  if (!challenge) return nullptr;
  auto viewModel = std::make_shared<ChallengeViewModel>();
  viewModel->id = challenge->id;
  viewModel->entityCount = challenge->entityCount;
  // A missing rule list and an empty one end up alike, as an empty list in the view model, so
  // later code needs no null test for it.
  if (challenge->groupRules) {
    for (const auto& group : *challenge->groupRules) {
      auto groupViewModel = std::make_shared<ChallengeViewModel::GroupRuleViewModel>();
      groupViewModel->id = group.id;
      groupViewModel->entityCount = group.entityCount;
      groupViewModel->equivalentOperator = group.equivalentOperator;
      if (group.rules) {
        for (const auto& rule : *group.rules) {
          auto ruleViewModel = std::make_shared<ChallengeViewModel::RuleViewModel>();
          ruleViewModel->id = rule.id;
          // The rule's view model stands apart from its group, so it takes the group's id along.
          ruleViewModel->groupId = group.id;
          ruleViewModel->propertyId = rule.propertyId;
          ruleViewModel->equivalentOperator = rule.equivalentOperator;
          ruleViewModel->value = rule.value;
          groupViewModel->rules->push_back(std::move(ruleViewModel));
        }
      }
      viewModel->groupRules->push_back(std::move(groupViewModel));
    }
  }
  if (challenge->arithmeticRules) {
    for (const auto& rule : *challenge->arithmeticRules) {
      auto ruleViewModel = std::make_shared<ChallengeViewModel::ArithmeticRuleViewModel>();
      ruleViewModel->id = rule.id;
      ruleViewModel->propertyId = rule.propertyId;
      ruleViewModel->arithmeticOperator = rule.arithmeticOperator;
      ruleViewModel->equivalentOperator = rule.equivalentOperator;
      ruleViewModel->value = rule.value;
      viewModel->arithmeticRules->push_back(std::move(ruleViewModel));
    }
  }
  if (_definitions) viewModel->definition = _definitions->GetByIdOrFallback(challenge->id);

  // Section 0 holds the challenge itself, 1 the arithmetic rules, 2 the groups with exactly one
  // rule, and each larger group gets a section of its own from 3 on. The first three are created
  // even when they stay empty, which is what makes the size a free key further down.
  auto& sections = *viewModel->allRules;
  // Not owning: the view model holding itself would never be freed.
  sections[0].push_back(std::shared_ptr<IChallengeRule>(std::shared_ptr<void>(), viewModel.get()));
  auto& arithmetic = sections[1];
  for (const auto& rule : *viewModel->arithmeticRules) arithmetic.push_back(rule);
  auto& single = sections[2];
  for (const auto& group : *viewModel->groupRules)
    if (group->rules->size() == 1) single.push_back(group);
  // The group is repeated once per rule, so the section has as many rows as the group has rules.
  // Groups with 1, 2 and 3 rules give section 2 one row, section 3 two rows and section 4 three
  // rows. A group without rules appears in no section.
  for (const auto& group : *viewModel->groupRules) {
    if (group->rules->size() <= 1) continue;
    auto section = static_cast<std::int32_t>(sections.size());
    sections[section].assign(group->rules->size(), group);
  }
  return viewModel;
}

std::vector<ChallengeViewModelPtr> ChallengeViewModelMapper::MapMany(const std::vector<ChallengePtr>& challenges) {
  std::vector<ChallengeViewModelPtr> viewModels;
  viewModels.reserve(challenges.size());
  for (const auto& challenge : challenges) viewModels.push_back(MapSingle(challenge));
  return viewModels;
}

UserChallengeViewModelPtr UserChallengeViewModelMapper::MapSingle(const UserMissionViewModelPtr& mission,
                                                                  const std::vector<UserChallengeProgressPtr>& challengeProgresses) {
  ChallengeViewModelPtr challenge;
  // Group missions name no challenge of their own, so their record carries only the mission and,
  // after MapMany, the members.
  if (mission && mission->content && !mission->content->isGroup) {
    auto challengeId = ChallengeIdFromProgressKey(mission->content->progressKey);
    if (challengeId) {
      if (_challenges) challenge = _challenges->GetByIdentifier(*challengeId);
    } else {
      // Mended: a key without a trailing number named no challenge but threw, losing every challenge of the load.
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Logic,
                                "Challenge mission " + std::to_string(mission->content->id) + " has the progress key '" +
                                    mission->content->progressKey + "', which names no challenge.");
    }
  }
  auto record = std::make_shared<UserChallengeViewModel>();
  record->challenge = challenge;
  record->mission = mission;
  // From here on a challenge is needed, since the stored squad is found by its id. The returns
  // before the loop leave the squad empty, and the first progress with a matching id wins.
  if (!challenge) return record;
  auto found = std::find_if(challengeProgresses.begin(), challengeProgresses.end(),
                            [&](const UserChallengeProgressPtr& progress) { return progress && progress->challengeId == challenge->id; });
  if (found == challengeProgresses.end()) return record;
  record->hasProgress = !(*found)->slots.empty();
  // The names bind by position: slot index, owned id, content id, type id. The owned id goes on
  // the outer reference and the content id on the entity inside; swapping them would still compile
  // if their types agree.
  for (const auto& [slotIndex, ownedId, contentId, typeId] : (*found)->slots) {
    auto entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
    entity->id = contentId;
    entity->typeId = typeId;
    auto owned = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
    owned->id = ownedId;
    owned->entity = std::move(entity);
    record->progress.emplace_back(slotIndex, std::move(owned));
  }
  return record;
}

std::vector<UserChallengeViewModelPtr> UserChallengeViewModelMapper::MapMany(
    const std::vector<UserMissionViewModelPtr>& missions, const std::vector<UserChallengeProgressPtr>& challengeProgresses) {
  std::vector<UserChallengeViewModelPtr> records;
  records.reserve(missions.size());
  for (const auto& mission : missions) records.push_back(MapSingle(mission, challengeProgresses));
  // A second pass, because a member may come before its group in the input. Missions 11, 10 and
  // 12, where 11 and 12 name group 10, give three records, and record 10 then holds 11 and 12.
  // Members also stay in the flat result, so a caller that wants only top-level entries has to
  // filter by groupMissionId.
  for (const auto& record : records) {
    if (!record->mission || !record->mission->content) continue;
    auto groupId = record->mission->content->groupMissionId;
    if (groupId == 0) continue;
    auto parent = std::find_if(records.begin(), records.end(), [&](const UserChallengeViewModelPtr& candidate) {
      return candidate->mission && candidate->mission->content && candidate->mission->content->id == groupId;
    });
    // A member whose group is not among the given missions is kept in the flat list only.
    if (parent != records.end()) (*parent)->challenges.push_back(record);
  }
  return records;
}

Engine::Task<void> ChallengeViewModelCollectionMapHandler::HandleAsync() {
  // Held by value: the run does not depend on the handler outliving its waits.
  auto collection = _collection;
  auto mapper = _mapper;
  auto getAllAction = _getAllAction;
  // Emptied before the first wait, so a failed read leaves the collection empty instead of holding
  // old entries. Until the task ends, readers may find it empty or partly filled.
  collection->Clear();
  ChallengeList challenges = co_await getAllAction->ProcessAsync();
  co_await Engine::SwitchToWorker();
  // The mapping runs on the worker, and an exception is carried over to the main thread before it
  // is thrown again. The switch cannot sit inside the catch block, as C++ forbids co_await in a
  // handler. Entries added before the failure stay in the collection.
  std::exception_ptr failure;
  try {
    if (challenges)
      for (const auto& challenge : *challenges)
        if (challenge) collection->Add(challenge->id, mapper->MapSingle(challenge));
  } catch (...) {
    failure = std::current_exception();
  }
  co_await Engine::SwitchToMain();
  if (failure) std::rethrow_exception(failure);
}

void RegisterChallengePresentationAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  // The tests let this function run again without registering either definition type twice;
  // RegisterChallengeTrackerAssetTypes makes the same test for its own type.
  if (!ConfigAssetRegistry::IsRegistered("ChallengeDefinition")) ConfigAssetRegistry::RegisterType<ChallengeDefinition>();
  if (!ConfigAssetRegistry::IsRegistered("ChallengeDefinitionCollection"))
    ConfigAssetRegistry::RegisterType<ChallengeDefinitionCollection>();
  RegisterChallengeLocalizedRulesAssetType();
  // The rule lines' property and value texts, loaded with the rules on the splash.
  RegisterEntityPropertyResolverAssetTypes();
  RegisterChallengeTrackerAssetTypes();
  // The auto-fill marker of a challenge definition ({"type": "ChallengeAutoSolveMetadata"}).
  Orvex::Content::RegisterMetadataType("ChallengeAutoSolveMetadata",
                                       [](const Engine::AssetReader&) { return std::make_shared<ChallengeAutoSolveMetadata>(); });
}

}  // namespace VNT::Missions
