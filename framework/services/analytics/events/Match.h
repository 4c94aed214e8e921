#pragma once
// The "match" event of the analytics service: one played match. Unrelated to the game's own match
// model.
//
// Setters, Fill and Serialize behave as PharloEvent.h describes. The fields, in their order (checked:
// Fill warns when it is unset; max: Fill warns above that many UTF-16 code units):
//   `Duration`                   "duration"                     64-bit integer (seconds), checked
//   `GameMode`                   "game_mode"                    required text, checked, max 50
//   `GameTier`                   "game_tier"                    required text, checked, max 50
//   `GameType`                   "game_type"                    required text, checked, max 50
//   `MatchId`                    "match_id"                     optional text, max 256
//   `OpponentId`                 "opponent_id"                  optional text, max 256
//   `OpponentIsBot`              "opponent_is_bot"              required text, checked, max 50
#include <cstdint>
#include <optional>
#include <string>

#include "framework/services/analytics/PharloEvent.h"

namespace Orvex::Analytics::PharloEvents {

class Match : public PharloEvent {
 public:
  Match();

  std::int64_t Duration() const { return Get<std::int64_t>(kDuration); }
  void Duration(std::int64_t value) { SetValue(kDuration, value); }
  bool IsDurationSet() const { return IsSet(kDuration); }

  const std::string& GameMode() const { return Get<std::string>(kGameMode); }
  void GameMode(std::optional<std::string> value) { SetText(kGameMode, std::move(value)); }
  bool IsGameModeSet() const { return IsSet(kGameMode); }

  const std::string& GameTier() const { return Get<std::string>(kGameTier); }
  void GameTier(std::optional<std::string> value) { SetText(kGameTier, std::move(value)); }
  bool IsGameTierSet() const { return IsSet(kGameTier); }

  const std::string& GameType() const { return Get<std::string>(kGameType); }
  void GameType(std::optional<std::string> value) { SetText(kGameType, std::move(value)); }
  bool IsGameTypeSet() const { return IsSet(kGameType); }

  const std::string& MatchId() const { return Get<std::string>(kMatchId); }
  void MatchId(std::optional<std::string> value) { SetText(kMatchId, std::move(value)); }
  bool IsMatchIdSet() const { return IsSet(kMatchId); }

  const std::string& OpponentId() const { return Get<std::string>(kOpponentId); }
  void OpponentId(std::optional<std::string> value) { SetText(kOpponentId, std::move(value)); }
  bool IsOpponentIdSet() const { return IsSet(kOpponentId); }

  const std::string& OpponentIsBot() const { return Get<std::string>(kOpponentIsBot); }
  void OpponentIsBot(std::optional<std::string> value) { SetText(kOpponentIsBot, std::move(value)); }
  bool IsOpponentIsBotSet() const { return IsSet(kOpponentIsBot); }

 private:
  enum Field : std::size_t { kDuration, kGameMode, kGameTier, kGameType, kMatchId, kOpponentId, kOpponentIsBot };
};

}  // namespace Orvex::Analytics::PharloEvents
