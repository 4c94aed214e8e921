#pragma once
// The season modes' constants: which modes run in seasons (every all-modes operation walks them in
// this order), the start offset of a season after its schedule's occurrence, and the stored
// preference and overlay-queue names of the match replay.
#include <array>
#include <cstdint>
#include <string>

#include "game/modes/data/MatchMode.h"

namespace VNT::Modes {

struct VNTModesConstants {
  static constexpr std::array<MatchMode, 2> seasonBasedMatchModes{MatchMode::QuickGame, MatchMode::WeekendLeague};
  static constexpr std::int64_t startOffset = 1;  // seconds after the start schedule's previous occurrence
};

struct VNTMatchModeConstants {
  struct playerPrefKeys {
    // Stored boolean (default false): skip the match replay.
    static constexpr const char* skipMatchExperience = "toggle_skipmatchexperience";
    // The overlay queue run instead of the replay queue when replays are skipped: "WeekendLeague_Skip".
    static std::string GetOverlaySkipIdentifier(MatchMode mode) {
      std::string name = MatchModeName(mode);
      name += "_Skip";
      return name;
    }
  };
};

}  // namespace VNT::Modes
