#pragma once
// A franchise's place in its league: its play-off format entry and its standing. Least form.
#include <cstdint>
#include <memory>

namespace VNT::Leagues {

struct FranchiseFormat {
  std::int64_t leagueId = 0;
  std::int64_t franchiseId = 0;
  bool isEliminated = false;
};
using FranchiseFormatPtr = std::shared_ptr<FranchiseFormat>;

struct Standing {
  std::int64_t leagueId = 0;
  std::int64_t franchiseId = 0;
  std::int32_t seed = 0;  // 1 = first seed
};
using StandingPtr = std::shared_ptr<Standing>;

}  // namespace VNT::Leagues
