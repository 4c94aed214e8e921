#pragma once
// A played or scheduled season-mode match as the game modes read it (a BaseMatch with its mode),
// and the duel form of it. Only what the shell reads so far beside the base; the modes' issues
// complete the records in place. The duel form stays a Match (so the duel reads can hand it where
// a match goes) until the friend-duel data replaces it.
#include <cstdint>
#include <memory>

#include "game/modes/data/BaseMatch.h"
#include "game/modes/data/MatchMode.h"

namespace VNT::Modes {

struct Match : BaseMatch {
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
