#pragma once
// The keys the game's modules put entries under in the per-type tables, beside the slots.
#include <cstdint>

namespace VNT::Startup {

// The consumable types that have an apply handler (the consumable-apply table's keys).
enum class ConsumableType : std::int32_t {
  PlayerTrainingTimer = 1,
  FitnessTimer = 2,
  SeasonEntryTicket = 5,
  FixtureTicket = 6,
  FixtureChoosePendingOpponent = 7,
  MissionComplete = 8,
};

}  // namespace VNT::Startup
