/*
 * Sends location changes and substitutions of owned cards through the data source and shapes its
 * answers for the callers. The set-location path indexes the request by card id, sends it, then
 * looks up each returned card in that index. The substitution passes on the two cards it gets
 * back, with no check of its own on the ids.
 */
#include "game/players/logic/UserPlayerMoveActions.h"

#include <unordered_map>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Players {

namespace {

using Orvex::Core::Log;
using Orvex::Core::LogChannel;

Engine::Task<UserPlayerSetLocationOutput> SetLocation(std::shared_ptr<IUserPlayerDataSource> dataSource,
                                                      UserPlayerSetLocationInput input) {
  // Serves twice: emplace reports false for a key already present, so ids 7, 9, 7 throw at the
  // third pair, and after the await the map gives the location asked for each id.
  std::unordered_map<std::int64_t, UserPlayer::Location> requested;
  for (const auto& [id, location] : input.players)
    if (!requested.emplace(id, location).second)
      throw Engine::ArgumentException("An item with the same key has already been added. Key: " + std::to_string(id));
  SharedUserPlayerList answer = co_await dataSource->SetLocationAsync(input.franchiseId, input.players);
  // Null means no answer; an answer with no cards gives an empty list instead.
  if (!answer) co_return nullptr;
  auto moved = std::make_shared<UserPlayerLocationList>();
  moved->reserve(answer->size());
  for (const auto& card : *answer) {
    // Null entries are skipped, so the output can be shorter than the answer.
    if (!card) continue;
    auto found = requested.find(card->id);
    if (found != requested.end()) {
      moved->emplace_back(card, found->second);
      continue;
    }
    Log::Warning(LogChannel::Data, "The server moved player " + std::to_string(card->id) +
                                       ", which was not asked for; it is announced at its current location.");
    moved->emplace_back(card, card->location);
  }
  co_return moved;
}

Engine::Task<UserPlayerSubstituteOutput> Substitute(std::shared_ptr<IUserPlayerDataSource> dataSource,
                                                    UserPlayerSubstituteInput input) {
  SubstituteResult result = co_await dataSource->SubstituteAsync(input.franchiseId, input.playerAId, input.playerBId);
  co_return UserPlayerSubstituteOutput{std::get<0>(result), std::get<1>(result)};
}

}  // namespace

Engine::Task<UserPlayerSetLocationOutput> UserPlayerSetLocationAction::GenerateOutputAsync(UserPlayerSetLocationInput input) {
  return SetLocation(_dataSource, std::move(input));
}

Engine::Task<UserPlayerSubstituteOutput> UserPlayerSubstituteAction::GenerateOutputAsync(UserPlayerSubstituteInput input) {
  return Substitute(_dataSource, std::move(input));
}

}  // namespace VNT::Players
