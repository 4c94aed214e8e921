#pragma once
// A franchise's row of its league's table, as the server sends it:
//   {"id": 1, "franchiseId": 7001, "leagueId": 12, "conferenceId": 1, "divisionId": 3, "seed": 2,
//    "wins": 6, "ties": 0, "losses": 2, "pointsScored": 180, "pointsAgainst": 120, ...,
//    "winningPercentage": 0.75, "conferenceWinningPercentage": 0.8, "divisionWinningPercentage": 1}
// Every figure is the server's; the client computes none. The overall record lists ties before
// losses, the division and conference records losses before ties. Equal by id.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "startup/account/data/SharedRecord.h"

namespace VNT::Leagues {

struct Standing {
  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  std::int64_t leagueId = 0;
  std::int32_t conferenceId = 0;  // 1 or 2
  std::int32_t divisionId = 0;    // 1 to 4 within the conference
  std::int32_t seed = 0;          // play-off seed within the conference, 1 = first
  std::int32_t wins = 0;
  std::int32_t ties = 0;
  std::int32_t losses = 0;
  std::int32_t pointsScored = 0;
  std::int32_t pointsAgainst = 0;
  std::int32_t divisionWins = 0;
  std::int32_t divisionLosses = 0;
  std::int32_t divisionTies = 0;
  std::int32_t conferenceWins = 0;
  std::int32_t conferenceLosses = 0;
  std::int32_t conferenceTies = 0;
  std::int32_t touchdownsScored = 0;
  std::int32_t touchdownsAgainst = 0;
  double winningPercentage = 0;
  double conferenceWinningPercentage = 0;
  double divisionWinningPercentage = 0;

  bool operator==(const Standing& other) const noexcept { return id == other.id; }
};
using StandingPtr = std::shared_ptr<Standing>;
using StandingList = Account::RecordList<Standing>;

struct StandingCollection {
  // The first standing of the franchise, or none. Null entries are passed over.
  static StandingPtr GetByFranchiseId(const std::vector<StandingPtr>& standings, std::int64_t franchiseId);
  static StandingPtr GetByFranchiseId(const StandingList& standings, std::int64_t franchiseId) {
    return standings ? GetByFranchiseId(*standings, franchiseId) : nullptr;
  }
  // The standings of the franchise's division (same conference and division), in list order, its
  // own among them; none for no list, empty when the franchise has no standing.
  static StandingList GetAllInDivisionByFranchiseId(const StandingList& standings, std::int64_t franchiseId);
};

}  // namespace VNT::Leagues

template <>
struct std::hash<VNT::Leagues::Standing> {
  size_t operator()(const VNT::Leagues::Standing& s) const noexcept { return std::hash<std::int64_t>()(s.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Leagues::Standing> {
  static void Read(ObjectReader& object, VNT::Leagues::Standing& out) {
    object.Read("id", out.id);
    object.Read("franchiseId", out.franchiseId);
    object.Read("leagueId", out.leagueId);
    object.Read("conferenceId", out.conferenceId);
    object.Read("divisionId", out.divisionId);
    object.Read("seed", out.seed);
    object.Read("wins", out.wins);
    object.Read("ties", out.ties);
    object.Read("losses", out.losses);
    object.Read("pointsScored", out.pointsScored);
    object.Read("pointsAgainst", out.pointsAgainst);
    object.Read("divisionWins", out.divisionWins);
    object.Read("divisionLosses", out.divisionLosses);
    object.Read("divisionTies", out.divisionTies);
    object.Read("conferenceWins", out.conferenceWins);
    object.Read("conferenceLosses", out.conferenceLosses);
    object.Read("conferenceTies", out.conferenceTies);
    object.Read("touchdownsScored", out.touchdownsScored);
    object.Read("touchdownsAgainst", out.touchdownsAgainst);
    object.Read("winningPercentage", out.winningPercentage);
    object.Read("conferenceWinningPercentage", out.conferenceWinningPercentage);
    object.Read("divisionWinningPercentage", out.divisionWinningPercentage);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Leagues::Standing>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Leagues::Standing> {};
