/*
 * Holds the totals of one side of a match and reads them from the server's JSON. The record has
 * two keys with different uses: its own id decides equality and hash, while matchId is what the
 * cached statistics source stores and looks records up by. The totals are taken as sent; nothing
 * here adds them up or checks them against each other.
 */
#pragma once
// One side of one played match as the server totals it:
//   {"id": 1, "matchId": 9001, "franchiseId": 7001, "points": 21, "yards": 340, "passingYards": 220,
//    "runningYards": 120, "pointsAgainst": 17, "yardsAgainst": 300, "passingYardsAgainst": 180,
//    "runningYardsAgainst": 120}
// Equal by id.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/json/Adapter.h"
#include "startup/account/data/SharedRecord.h"

namespace VNT::Modes {

struct MatchStatistics {
  std::int64_t id = 0;
  // The zero default matters: the cached source uses a default record as its placeholder for a
  // match it has not cached.
  std::int64_t matchId = 0;
  std::int64_t franchiseId = 0;
  std::int32_t points = 0;
  std::int32_t yards = 0;
  std::int32_t passingYards = 0;
  std::int32_t runningYards = 0;
  std::int32_t pointsAgainst = 0;
  std::int32_t yardsAgainst = 0;
  std::int32_t passingYardsAgainst = 0;
  std::int32_t runningYardsAgainst = 0;

  // Compares the record id, not the match: two records of match 9001 with ids 1 and 2 are unequal.
  // Null is unequal.
  bool Equals(const MatchStatistics* other) const noexcept { return other && (other == this || other->id == id); }
  bool EqualsObject(const MatchStatistics* other) const noexcept { return Equals(other); }
  bool operator==(const MatchStatistics& other) const noexcept { return Equals(&other); }
};
using MatchStatisticsPtr = std::shared_ptr<MatchStatistics>;

}  // namespace VNT::Modes

template <>
struct std::hash<VNT::Modes::MatchStatistics> {
  // Follows Equals, so records that compare equal share a hash.
  size_t operator()(const VNT::Modes::MatchStatistics& s) const noexcept { return std::hash<std::int64_t>()(s.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Modes::MatchStatistics> {
  static void Read(ObjectReader& object, VNT::Modes::MatchStatistics& out) {
    object.Read("id", out.id);
    object.Read("matchId", out.matchId);
    object.Read("franchiseId", out.franchiseId);
    object.Read("points", out.points);
    object.Read("yards", out.yards);
    object.Read("passingYards", out.passingYards);
    object.Read("runningYards", out.runningYards);
    object.Read("pointsAgainst", out.pointsAgainst);
    object.Read("yardsAgainst", out.yardsAgainst);
    object.Read("passingYardsAgainst", out.passingYardsAgainst);
    object.Read("runningYardsAgainst", out.runningYardsAgainst);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Modes::MatchStatistics>> : VNT::Account::internal::SharedRecordAdapter<VNT::Modes::MatchStatistics> {};
