/*
 * Defines the records sent over the message bus for the replay's start, completion and skipping.
 * All three identify the match by id, mode and replay flag, and the skip message adds how far the
 * game had come.
 */
#pragma once
// What the match replay announces: a replay started, completed or was skipped.
#include <cstdint>

#include "framework/core/bus/IMessageBus.h"
#include "game/modes/data/MatchMode.h"

namespace VNT::Match {

struct MatchExperienceStartedMessage : Orvex::Core::IMessage {
  std::int64_t id = 0;
  Modes::MatchMode mode = Modes::MatchMode::Unknown;
  bool isReplay = false;
};

struct MatchExperienceCompletedMessage : Orvex::Core::IMessage {
  std::int64_t id = 0;
  Modes::MatchMode mode = Modes::MatchMode::Unknown;
  bool isReplay = false;
};

struct MatchExperienceSkippedMessage : Orvex::Core::IMessage {
  std::int64_t id = 0;
  Modes::MatchMode mode = Modes::MatchMode::Unknown;
  bool isReplay = false;
  // A sender that leaves these unset announces quarter 0 at 0-0.
  std::int32_t quarter = 0;
  std::int64_t awayScore = 0;
  std::int64_t homeScore = 0;
};

}  // namespace VNT::Match
