#pragma once
// A match of a league's schedule as the server sends it: a BaseMatch with its place in the season.
//   {"id": 501, "matchId": 0, "homeFranchiseId": 7001, "awayFranchiseId": 0, "homeScore": 0,
//    "awayScore": 0, "index": 3, "leagueId": 12, "week": 9, "isHomeRival": false,
//    "isAwayRival": false, "rivalType": 1}
// A side of 0 has no franchise yet (a bye, or a play-off slot not decided); `matchId` is 0 until
// the match was played. Equal by id, as every BaseMatch.
//
// The cache hands every reader the same match objects: the match interactor writes projected
// play-off sides into them, and later readers see those sides.
#include <cstdint>
#include <memory>

#include "game/modes/data/BaseMatch.h"
#include "game/modes/data/MatchConstants.h"
#include "startup/account/data/SharedRecord.h"

namespace VNT::Leagues {

struct LeagueMatch : Modes::BaseMatch {
  std::int32_t index = 0;
  std::int64_t leagueId = 0;
  std::int32_t week = 0;
  bool isHomeRival = false;
  bool isAwayRival = false;
  Modes::LeagueMatchRivalType rivalType = Modes::LeagueMatchRivalType::None;
};
using LeagueMatchPtr = std::shared_ptr<LeagueMatch>;
using LeagueMatchList = Account::RecordList<LeagueMatch>;

}  // namespace VNT::Leagues

template <>
struct Engine::Json::Adapter<VNT::Leagues::LeagueMatch> {
  static void Read(ObjectReader& object, VNT::Leagues::LeagueMatch& out) {
    VNT::Modes::internal::ReadBaseMatch(object, out);
    object.Read("index", out.index);
    object.Read("leagueId", out.leagueId);
    object.Read("week", out.week);
    object.Read("isHomeRival", out.isHomeRival);
    object.Read("isAwayRival", out.isAwayRival);
    object.Read("rivalType", out.rivalType);
  }
};

template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Leagues::LeagueMatch>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Leagues::LeagueMatch> {};
