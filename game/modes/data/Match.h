#pragma once
// A played or scheduled match as the game modes read it, and the duel form of it. Only what the
// shell reads so far; the modes' issues complete the records in place.
#include <cstdint>
#include <memory>

#include "game/modes/data/MatchMode.h"

namespace VNT::Modes {

struct Match {
  virtual ~Match() = default;
  std::int64_t matchId = 0;  // 0 when there is no match
  MatchMode mode = MatchMode::Unknown;
};
using MatchPtr = std::shared_ptr<Match>;

struct DuelMatch : Match {
  enum class Type : std::int32_t { None = 0, Friendly = 1 };
  enum class Side : std::int32_t { None = 0, Home = 1, Away = 2 };

  Type duelType = Type::None;
  std::int64_t franchiseId = 0;
};
using DuelMatchPtr = std::shared_ptr<DuelMatch>;

}  // namespace VNT::Modes
