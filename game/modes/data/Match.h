#pragma once
// A match the server has played in a season mode, as the game modes read it (a BaseMatch with its
// mode), and the duel form of it (a Match until the friend-duel data replaces it).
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

struct DuelMatch : Match {
  enum class Type : std::int32_t { None = 0, Friendly = 1 };
  enum class Side : std::int32_t { None = 0, Home = 1, Away = 2 };

  Type duelType = Type::None;
  std::int64_t franchiseId = 0;
};
using DuelMatchPtr = std::shared_ptr<DuelMatch>;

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
