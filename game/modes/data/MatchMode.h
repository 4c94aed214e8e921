#pragma once
// The kinds of match the game plays. Server paths, reward tags and server-setting names carry a mode
// as its number; cache keys and overlay-queue names carry its name (MatchModeName).
#include <cstdint>
#include <string>

namespace VNT::Modes {

enum class MatchMode : std::int32_t { Unknown = 0, League = 1, QuickGame = 2, DuelMatch = 3, WeekendLeague = 4 };

// "QuickGame", …; a number without a member is written as the number.
inline std::string MatchModeName(MatchMode mode) {
  switch (mode) {
    case MatchMode::Unknown: return "Unknown";
    case MatchMode::League: return "League";
    case MatchMode::QuickGame: return "QuickGame";
    case MatchMode::DuelMatch: return "DuelMatch";
    case MatchMode::WeekendLeague: return "WeekendLeague";
  }
  return std::to_string(static_cast<std::int32_t>(mode));
}

inline std::string MatchModeNumber(MatchMode mode) { return std::to_string(static_cast<std::int32_t>(mode)); }

}  // namespace VNT::Modes
