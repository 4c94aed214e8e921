#pragma once
// A franchise's place in its league: its play-off format entry (least form) and its standing.
#include <cstdint>
#include <memory>

#include "game/leagues/data/Standing.h"

namespace VNT::Leagues {

struct FranchiseFormat {
  std::int64_t leagueId = 0;
  std::int64_t franchiseId = 0;
  bool isEliminated = false;
};
using FranchiseFormatPtr = std::shared_ptr<FranchiseFormat>;

}  // namespace VNT::Leagues
