/*
 * Compares the stored squad with the collection cards by owned id and has the remove action drop
 * the ids that no longer match a card.
 */
#include "game/missions/challenges/presentation/UserChallengeProgressRefreshAction.h"

#include "engine/async/WhenAll.h"
#include "game/players/data/PlayerCollection.h"

namespace VNT::Missions {

namespace {

// A free coroutine that takes its actions by value: the frame shares their ownership, so the waits
// do not depend on the action object that started it.
Engine::Task<UserChallengeProgressPtr> Refresh(std::shared_ptr<Players::IUserPlayerGetAllByLocationAction> playersGet,
                                               std::shared_ptr<IUserChallengeProgressGetAction> progressGet,
                                               std::shared_ptr<IUserChallengeProgressRemoveAction> remove, std::int64_t challengeId) {
  auto progressTask = progressGet->ProcessAsync(challengeId);
  auto playersTask = playersGet->ProcessAsync(Players::UserPlayer::Location::Collection);
  auto [progress, players] = co_await Engine::WhenAll(progressTask, playersTask);
  std::vector<std::int64_t> missing;
  // Element 1 of a slot is the owned id. With slots holding 11 and 12 and only 11 in the
  // collection, missing becomes {12}.
  for (const auto& slot : progress->slots)
    if (!Players::PlayerCollection::GetById(players, std::get<1>(slot))) missing.push_back(std::get<1>(slot));
  if (missing.empty()) co_return progress;
  UserChallengeProgressRemoveInput input{challengeId, std::move(missing)};
  UserChallengeProgressPtr kept = co_await remove->ProcessAsync(std::move(input));
  co_return kept;
}

}  // namespace

Engine::Task<UserChallengeProgressPtr> UserChallengeProgressRefreshAction::GenerateOutputAsync(std::int64_t challengeId) {
  return Refresh(_userPlayerGetAllByLocationAction, _challengeProgressGetAction, _challengeRemoveProgressAction, challengeId);
}

}  // namespace VNT::Missions
