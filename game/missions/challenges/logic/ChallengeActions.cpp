/*
 * Runs the squad edits and the completion of a challenge. Each edit loads a fresh squad from the
 * data source, changes its slots in memory and stores it through the save action, so whatever is
 * attached to that action also runs. Completion reads what it needs, posts to the server, then
 * applies grants, removals, messages and the mission's new state locally, and clears the squad
 * last. The work sits in free coroutines that take their collaborators by value, so these stay
 * alive in the coroutine frame while it is suspended, independently of the action object.
 */
#include "game/missions/challenges/logic/ChallengeActions.h"

#include <algorithm>

#include "engine/async/WhenAll.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/api/ApiExceptions.h"

namespace VNT::Missions {

namespace {

using Orvex::Content::UserEntityReferenceList;

Engine::Task<ChallengePtr> FindChallenge(std::shared_ptr<IChallengeGetAllAction> getAll, std::int64_t id) {
  ChallengeList challenges = co_await getAll->ProcessAsync();
  co_return Orvex::Content::FindFirstById(challenges, id);
}

// A missing content list gives no squads. Null entries are skipped, so with three entries of which
// one is null the result holds two, and its positions need not match those of the content list.
Engine::Task<ProgressList> AllProgress(std::shared_ptr<IChallengeGetAllAction> challengesAction,
                                       std::shared_ptr<IUserChallengeProgressDataSource> dataSource) {
  ChallengeList challenges = co_await challengesAction->ProcessAsync();
  std::vector<std::int64_t> ids;
  if (challenges)
    for (const auto& challenge : *challenges)
      if (challenge) ids.push_back(challenge->id);
  ProgressList all = co_await dataSource->GetAllAsync(std::move(ids));
  co_return all;
}

Engine::Task<UserChallengeProgressPtr> Update(std::shared_ptr<IUserChallengeProgressDataSource> dataSource,
                                              std::shared_ptr<IUserChallengeProgressSaveAction> save,
                                              UserChallengeProgressUpdateInput input) {
  UserChallengeProgressPtr progress = co_await dataSource->GetAsync(input.challengeId);
  const std::int32_t index = std::get<0>(input.slot);
  const std::int64_t owned = std::get<1>(input.slot);
  // Both conditions are needed to keep one card per slot and one slot per card. With card 9001 in
  // slot 0 and 9002 in slot 1, placing 9002 in slot 0 drops both entries, and the append leaves
  // only 9002 in slot 0.
  std::erase_if(progress->slots, [index, owned](const ChallengeSlot& slot) {
    return std::get<0>(slot) == index || std::get<1>(slot) == owned;
  });
  progress->slots.push_back(input.slot);
  // Saving through the action and not the data source is what lets the save handlers announce the
  // change.
  UserChallengeProgressPtr saved = co_await save->ProcessAsync(progress);
  co_return saved;
}

Engine::Task<UserChallengeProgressPtr> Remove(std::shared_ptr<IUserChallengeProgressDataSource> dataSource,
                                              std::shared_ptr<IUserChallengeProgressSaveAction> save,
                                              UserChallengeProgressRemoveInput input) {
  UserChallengeProgressPtr progress = co_await dataSource->GetAsync(input.challengeId);
  // The reference points into the by-value parameter, which lives in the coroutine frame for the
  // whole call. Ids that are not in the squad are ignored.
  const auto& removed = input.ownedEntityIds;
  std::erase_if(progress->slots, [&removed](const ChallengeSlot& slot) {
    return std::find(removed.begin(), removed.end(), std::get<1>(slot)) != removed.end();
  });
  UserChallengeProgressPtr saved = co_await save->ProcessAsync(progress);
  co_return saved;
}

Engine::Task<UserChallengeProgressPtr> RemoveAll(std::shared_ptr<IUserChallengeProgressDataSource> dataSource,
                                                 std::shared_ptr<IUserChallengeProgressSaveAction> save, std::int64_t challengeId) {
  UserChallengeProgressPtr progress = co_await dataSource->GetAsync(challengeId);
  // The emptied squad is written as an empty text under the same key; the preference is not
  // deleted.
  progress->slots.clear();
  UserChallengeProgressPtr saved = co_await save->ProcessAsync(progress);
  co_return saved;
}

// The order matters: lookups that can fail come before the POST, and local changes come after it.
Engine::Task<UserEntityReferenceList> Complete(UserChallengeCompleteAction::Parts parts, UserChallengeCompleteInput input) {
  auto challengeTask = parts.challenge->ProcessAsync(input.challengeId);
  auto userMissionTask = parts.userMission->ProcessAsync(input.userMissionId);
  // Neither read needs the other's result, so both are requested before waiting. The mission
  // content has to wait, since its id comes from the user mission.
  auto both = co_await Engine::WhenAll(challengeTask, userMissionTask);
  auto& [challenge, userMission] = both;
  // Mended: without the user mission or its content there is nothing to mark afterwards, so the
  // server is not asked to complete (which would consume the cards) in the first place.
  if (!userMission) throw Orvex::Core::NotFoundException();
  MissionPtr mission = co_await parts.mission->ProcessAsync(userMission->baseId);
  if (!mission) throw Orvex::Core::NotFoundException();

  std::vector<std::int64_t> ownedIds;
  ownedIds.reserve(input.entities.size());
  // A null reference is sent as 0, so the list keeps one id per squad entry in the given order.
  for (const auto& reference : input.entities) ownedIds.push_back(reference ? reference->id : 0);
  UserEntityReferenceList answer = co_await parts.dataSource->CompleteAsync(input.challengeId, std::move(ownedIds));
  // Gives later steps and the caller a non-null list even when the answer is null. The list is a
  // copy, but its pointers still refer to the answer's references.
  auto granted = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  if (answer) *granted = *answer;

  // From here on the server's completion stands: a failing step stops the rest, without rollback.
  Orvex::Content::UserEntityReferencesAssignInput grants{granted, input.ownerId};
  co_await parts.assign->ProcessAsync(grants);
  for (const auto& reference : input.entities) {
    // The entity's type selects the remove handler, so an entry without an entity can't be matched
    // to one and is passed over.
    if (!reference || !reference->entity) continue;
    auto handler = parts.removeHandlers->GetAction(reference->entity->typeId);
    if (!handler) continue;
    co_await handler->ProcessAsync(reference->id);
  }

  UserChallengeCompletedMessage completed;
  completed.missionId = input.userMissionId;
  // An id that matches no content challenge does not stop the completion, so receivers can get a
  // null challenge here.
  completed.challenge = challenge;
  completed.references = input.entities;
  parts.messageBus->Publish(completed);

  // This changes the shared user mission object itself. A repeatable mission returns to 0 and
  // unclaimed, ready for another round; otherwise, with a threshold of 5, progress becomes 5 and
  // the claim time is set.
  if (mission->isRepeatable) {
    userMission->progress = 0;
    userMission->claimedTimestamp = 0;
  } else {
    userMission->progress = mission->threshold;
    userMission->claimedTimestamp = Engine::DeviceClock::UtcNow().UnixMicroseconds() / Engine::DateTime::kMicrosecondsPerSecond;
  }
  // Published after the marking, so receivers see the new progress and claim time.
  UserMissionClaimedMessage claimed;
  claimed.mission = userMission;
  claimed.content = mission;
  parts.messageBus->Publish(claimed);

  // Left until last: if an earlier step throws, the stored squad is still there.
  co_await parts.removeAll->ProcessAsync(input.challengeId);
  co_return granted;
}

}  // namespace

Engine::Task<ChallengePtr> ChallengeGetByIdAction::GenerateOutputAsync(std::int64_t id) { return FindChallenge(_getAll, id); }

Engine::Task<ProgressList> UserChallengeProgressGetAllAction::GenerateOutputAsync() { return AllProgress(_challenges, _dataSource); }

Engine::Task<UserChallengeProgressPtr> UserChallengeProgressSaveAction::GenerateOutputAsync(UserChallengeProgressPtr progress) {
  return _dataSource->SaveAsync(std::move(progress));
}

Engine::Task<UserChallengeProgressPtr> UserChallengeProgressUpdateAction::GenerateOutputAsync(UserChallengeProgressUpdateInput input) {
  return Update(_dataSource, _save, input);
}

Engine::Task<UserChallengeProgressPtr> UserChallengeProgressRemoveAction::GenerateOutputAsync(UserChallengeProgressRemoveInput input) {
  return Remove(_dataSource, _save, std::move(input));
}

Engine::Task<UserChallengeProgressPtr> UserChallengeProgressRemoveAllAction::GenerateOutputAsync(std::int64_t challengeId) {
  return RemoveAll(_dataSource, _save, challengeId);
}

Engine::Task<UserEntityReferenceList> UserChallengeCompleteAction::GenerateOutputAsync(UserChallengeCompleteInput input) {
  return Complete(_parts, std::move(input));
}

}  // namespace VNT::Missions
