#pragma once
// BaseMatch: who played whom and the final score, the base of every match record the server sends
// (the league match, the duel match, the season-mode match).
//
//   {"id": 5, "matchId": 9001, "homeFranchiseId": 7001, "awayFranchiseId": 7002, "homeScore": 21,
//    "awayScore": 17}
//
// A side id of 0 is a side not known yet (an undecided play-off slot) or a bye (away 0); `matchId`
// is 0 until the server played the match.
//
// Equality, as everywhere the client compares server records by id:
//   Equals(other)        typed form: true for the same instance or the same id (contents and the
//                        run-time type play no part); false for none.
//   EqualsObject(other)  general form: additionally requires the same run-time type, so a league
//                        match and a duel match of one id differ.
//   operator==           the typed form (what the cache's list merges use).
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/json/Adapter.h"

namespace VNT::Modes {

struct BaseMatch {
  virtual ~BaseMatch() = default;

  std::int64_t id = 0;
  std::int64_t matchId = 0;
  std::int64_t homeFranchiseId = 0;
  std::int64_t awayFranchiseId = 0;
  std::int32_t homeScore = 0;
  std::int32_t awayScore = 0;

  bool Equals(const BaseMatch* other) const noexcept { return other && (other == this || other->id == id); }
  bool EqualsObject(const BaseMatch* other) const noexcept {
    if (!other) return false;
    if (other == this) return true;
    return typeid(*other) == typeid(*this) && other->id == id;
  }
  bool operator==(const BaseMatch& other) const noexcept { return Equals(&other); }
};
using BaseMatchPtr = std::shared_ptr<BaseMatch>;

struct BaseMatchCollection {
  // Home ids of all matches in order, then their away ids, each id once at its first place; 0 counts
  // like any other id. Null entries are passed over.
  template <class TMatchPtr>
  static std::vector<std::int64_t> GetDistinctFranchiseIds(const std::vector<TMatchPtr>& matches) {
    std::vector<std::int64_t> ids;
    ids.reserve(matches.size() * 2);
    auto add = [&ids](std::int64_t id) {
      for (std::int64_t seen : ids)
        if (seen == id) return;
      ids.push_back(id);
    };
    for (const auto& match : matches)
      if (match) add(match->homeFranchiseId);
    for (const auto& match : matches)
      if (match) add(match->awayFranchiseId);
    return ids;
  }
};

namespace internal {
// The base members, read by each derived record's adapter before its own.
inline void ReadBaseMatch(Engine::Json::ObjectReader& object, BaseMatch& out) {
  object.Read("id", out.id);
  object.Read("matchId", out.matchId);
  object.Read("homeFranchiseId", out.homeFranchiseId);
  object.Read("awayFranchiseId", out.awayFranchiseId);
  object.Read("homeScore", out.homeScore);
  object.Read("awayScore", out.awayScore);
}
}  // namespace internal

}  // namespace VNT::Modes

template <>
struct std::hash<VNT::Modes::BaseMatch> {
  size_t operator()(const VNT::Modes::BaseMatch& match) const noexcept { return std::hash<std::int64_t>()(match.id); }
};
