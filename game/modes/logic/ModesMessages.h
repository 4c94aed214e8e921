#pragma once
// What the game modes announce about played matches.
#include <cstdint>

#include "framework/core/bus/IMessageBus.h"

namespace VNT::Modes {

// A match was played on the server (or a replay of one was shown).
struct MatchPlayedMessage : Orvex::Core::IMessage {
  std::int64_t matchId = 0;
  std::int32_t matchType = 0;
  bool matchIsOwn = false;
  bool isReplay = false;
};

// The player switched the watching of match replays on or off.
struct MatchExperienceEnabledMessage : Orvex::Core::IMessage {
  bool isEnabled = false;
};

}  // namespace VNT::Modes
