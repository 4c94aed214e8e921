#pragma once
// A match the server has played in a season mode, as the game modes read it (a BaseMatch with its
// mode), and the friend duel (a Match of mode DuelMatch with its duel type).
//
//   {"id": 77, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 8, "homeScore": 21,
//    "awayScore": 17}
//
// Equality is BaseMatch's: by id, the general form also by run-time type.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/modes/data/BaseMatch.h"
#include "game/modes/data/MatchMode.h"
#include "startup/account/data/SharedRecord.h"

namespace VNT::Modes {

struct Match : BaseMatch {
  MatchMode matchMode = MatchMode::Unknown;
};
using MatchPtr = std::shared_ptr<Match>;
using MatchList = std::shared_ptr<std::vector<MatchPtr>>;

// ---- friend duels ----
// A friendly match against a friend's franchise. It is a Match (mode DuelMatch, not read from the
// answer) so that the match reads' entries can carry it; `franchiseId` is sent by the server and
// never read by the client. Equality is BaseMatch's (by id).
//
//   {"id": 77, "matchId": 9077, "homeFranchiseId": 42, "awayFranchiseId": 8, "homeScore": 14,
//    "awayScore": 10, "duelType": 1, "franchiseId": 42}
struct DuelMatch : Match {
  enum class Type : std::int32_t { None = 0, Friendly = 1 };
  enum class Side : std::int32_t { None = 0, Home = 1, Away = 2 };

  DuelMatch() { matchMode = MatchMode::DuelMatch; }

  Type duelType = Type::None;
  std::int64_t franchiseId = 0;
};
using DuelMatchPtr = std::shared_ptr<DuelMatch>;
using DuelMatchList = std::shared_ptr<std::vector<DuelMatchPtr>>;
// ---- end friend duels ----

}  // namespace VNT::Modes

template <>
struct Engine::Json::Adapter<VNT::Modes::Match> {
  static void Read(ObjectReader& object, VNT::Modes::Match& out) {
    VNT::Modes::internal::ReadBaseMatch(object, out);
    object.Read("matchMode", out.matchMode);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Modes::Match>> : VNT::Account::internal::SharedRecordAdapter<VNT::Modes::Match> {};

// ---- friend duels ----
template <>
struct Engine::Json::Adapter<VNT::Modes::DuelMatch> {
  static void Read(ObjectReader& object, VNT::Modes::DuelMatch& out) {
    VNT::Modes::internal::ReadBaseMatch(object, out);
    object.Read("duelType", out.duelType);
    object.Read("franchiseId", out.franchiseId);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Modes::DuelMatch>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Modes::DuelMatch> {};
// ---- end friend duels ----
