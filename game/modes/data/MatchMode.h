#pragma once
// The kinds of match the game plays.
#include <cstdint>

namespace VNT::Modes {

enum class MatchMode : std::int32_t { Unknown = 0, League = 1, QuickGame = 2, DuelMatch = 3, WeekendLeague = 4 };

}  // namespace VNT::Modes
