#pragma once
// The players module's fixed numbers.
#include <cstdint>

namespace VNT::Players {

struct VNTPlayersConstants {
  static constexpr std::int32_t minRating = 55;
  static constexpr std::int32_t maxRating = 99;
  static constexpr std::int32_t rosterPlayerCount = 53;  // a full roster
};

}  // namespace VNT::Players
