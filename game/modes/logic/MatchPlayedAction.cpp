/*
 * Turns a finished match viewing into one bus message. The action hands its collaborators and
 * input to a coroutine, which starts three reads, awaits them in turn, gives up if a needed part
 * is missing, and then works out ownership and result before publishing. The session's franchise
 * decides only whether the match is own; the input franchise decides whose score counts.
 */
#include "game/modes/logic/MatchPlayedAction.h"

#include "game/modes/logic/ModesMessages.h"
#include "game/players/logic/UserPlayerActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

namespace {

// Both parameters are taken by value, so the coroutine's frame owns them across every suspension.
Engine::Task<void> AnnouncePlayed(MatchPlayedAction::Collaborators with, MatchPlayedInput input) {
  const std::int64_t franchiseId = std::get<0>(input);
  const std::int64_t matchId = std::get<1>(input);
  const MatchMode matchMode = std::get<2>(input);
  std::vector<MatchMode> modes{matchMode};
  MatchGetFirstRecentInput latestInput(franchiseId, std::move(modes));
  // All three are started before the first is awaited.
  Engine::Task<MatchWithParticipants> latestRead = with.matchGetFirstRecentAction->ProcessAsync(latestInput);
  Engine::Task<MatchPlayList> playsRead = with.matchPlayGetAllAction->ProcessAsync(matchId);
  Engine::Task<Players::UserPlayerList> playersRead = with.userPlayerGetAllInMatchAction->ProcessAsync(matchId);
  MatchWithParticipants latest = co_await latestRead;
  MatchPlayList plays = co_await playsRead;
  Players::UserPlayerList players = co_await playersRead;
  if (!latest.match || !plays || plays->empty() || players.empty()) co_return;

  // Missing records count as id 0. The check on `current` in `own` is needed because without it a
  // session with no franchise would match a side that is also 0.
  const auto& current = with.franchise->current();
  const std::int64_t currentId = current ? current->id : 0;
  const std::int64_t homeId = latest.homeFranchise ? latest.homeFranchise->id : 0;
  const std::int64_t awayId = latest.awayFranchise ? latest.awayFranchise->id : 0;
  const bool own = current && (homeId == currentId || awayId == currentId);
  const bool atHome = homeId == franchiseId;
  // With franchise 7 away in a 21:14 match, score is 14 and opponentScore 21; if the match is own,
  // only didLose is set.
  const std::int32_t score = atHome ? latest.match->homeScore : latest.match->awayScore;
  const std::int32_t opponentScore = atHome ? latest.match->awayScore : latest.match->homeScore;

  MatchPlayedMessage message;
  message.matchId = latest.match->id;
  message.matchIsOwn = own;
  message.didWin = own && score > opponentScore;
  message.didLose = own && score < opponentScore;
  message.didTie = own && score == opponentScore;
  message.isReplay = std::get<3>(input);
  message.matchType = static_cast<std::int32_t>(matchMode);
  // The plays are copied because they sit behind a pointer; the players are a local value and can
  // be moved.
  message.matchPlays = *plays;
  message.players = std::move(players);
  message.franchiseId = franchiseId;
  with.messageBus->Publish(message);
}

}  // namespace

Engine::Task<void> MatchPlayedAction::GenerateOutputAsync(MatchPlayedInput input) { return AnnouncePlayed(_with, std::move(input)); }

}  // namespace VNT::Modes
