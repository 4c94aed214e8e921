#pragma once
// What the game modes announce: played matches, the chosen fixture, a result to show, and the
// changes of a franchise's season (claimed, ended, joined, updated). Each message is made, filled
// and published once per event.
//
// SeasonEndedMessage and SeasonJoinedMessage compare as values: the same fields, the season by id
// and the settings by instance (two separately decoded settings differ). The others compare by
// instance only.
#include <cstdint>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "game/modes/data/MatchMode.h"
#include "game/modes/data/MatchPlay.h"
#include "game/modes/data/SeasonRecords.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Modes {

// A match was watched to its end or its replay skipped. `matchId` and the result flags tell the
// franchise's newest match of the mode; the plays and players are those of the match shown.
struct MatchPlayedMessage : Orvex::Core::IMessage {
  std::int64_t matchId = 0;
  bool matchIsOwn = false;
  bool didWin = false;
  bool didLose = false;
  bool didTie = false;
  bool isReplay = false;
  std::int32_t matchType = 0;
  std::vector<MatchPlayPtr> matchPlays;
  Players::UserPlayerList players;
  std::int64_t franchiseId = 0;
};

// The player switched the watching of match replays on or off.
struct MatchExperienceEnabledMessage : Orvex::Core::IMessage {
  bool isEnabled = false;
};

// The fixture just chosen.
struct FixtureUpdatedMessage : Orvex::Core::IMessage {
  FixturePtr fixture;
};

// A played match's result is to be shown in that mode.
struct MatchShowResultMessage : Orvex::Core::IMessage {
  MatchMode matchMode = MatchMode::Unknown;
};

// A season's rewards were claimed; `newSeason` is the claim's output season (the one claimed).
struct SeasonClaimedMessage : Orvex::Core::IMessage {
  SeasonPtr newSeason;
  SeasonSettingsPtr settings;
};

struct SeasonEndedMessage : Orvex::Core::IMessage {
  MatchMode matchMode = MatchMode::Unknown;
  bool operator==(const SeasonEndedMessage& other) const noexcept { return matchMode == other.matchMode; }
};

// An entry ticket joined the franchise to the season of its mode.
struct SeasonJoinedMessage : Orvex::Core::IMessage {
  SeasonPtr season;
  SeasonSettingsPtr settings;
  bool operator==(const SeasonJoinedMessage& other) const noexcept {
    const bool sameSeason = season ? season->EqualsObject(other.season.get()) : !other.season;
    return sameSeason && settings == other.settings;
  }
};

// A played fixture changed the season.
struct SeasonUpdatedMessage : Orvex::Core::IMessage {
  SeasonPtr season;
  SeasonSettingsPtr settings;
};

}  // namespace VNT::Modes
