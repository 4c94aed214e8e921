/*
 * Holds two plain server records with what containers and the JSON decoder need to handle them.
 * The data sources ask for LeagueResultList and LeagueRunTimerPtr, so decoding enters through the
 * shared pointer adapters, and the plain adapters name the members to read.
 */
#pragma once
// A franchise's final result in one past league, and the server's schedule of simulation runs of
// a league. Both equal by id.
//   {"id": 1, "franchiseId": 7001, "leagueId": 11, "wins": 12, "losses": 5, "ties": 1,
//    "pointsScored": 410, "pointsAgainst": 300, "rank": 3, "createdTimestamp": 1700000000}
//   {"id": 3, "scheduleId": 4, "leagueId": 12, "nextScheduleTimestamp": 1700090000,
//    "schedulePeriodStartTimestamp": 1700000000, "schedulePeriodEndTimestamp": 1702000000,
//    "schedulePeriodNumberOfRuns": 22}
#include <cstdint>
#include <functional>
#include <memory>

#include "startup/account/data/SharedRecord.h"

namespace VNT::Leagues {

struct LeagueResult {
  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  std::int64_t leagueId = 0;
  // In the sample row 12 wins, 5 losses and 1 tie make 18 matches; the three are separate figures
  // from the server, and nothing here adds them up or checks them.
  std::int32_t wins = 0;
  std::int32_t losses = 0;
  std::int32_t ties = 0;
  std::int32_t pointsScored = 0;
  std::int32_t pointsAgainst = 0;
  std::int32_t rank = 0;
  std::int64_t createdTimestamp = 0;

  bool operator==(const LeagueResult& other) const noexcept { return id == other.id; }
};
using LeagueResultPtr = std::shared_ptr<LeagueResult>;
using LeagueResultList = Account::RecordList<LeagueResult>;

struct LeagueRunTimer {
  std::int32_t id = 0;  // 32-bit, unlike the other ids
  std::int32_t scheduleId = 0;
  std::int64_t leagueId = 0;
  // In the sample the next run is 90000 after the start of a period that lasts 2000000 in all. The
  // three times are read independently, so a decoded timer is no proof that the next run lies
  // within the period.
  std::int64_t nextScheduleTimestamp = 0;
  std::int64_t schedulePeriodStartTimestamp = 0;
  std::int64_t schedulePeriodEndTimestamp = 0;
  std::int32_t schedulePeriodNumberOfRuns = 0;

  bool operator==(const LeagueRunTimer& other) const noexcept { return id == other.id; }
};
using LeagueRunTimerPtr = std::shared_ptr<LeagueRunTimer>;

}  // namespace VNT::Leagues

// Has to use the same member as operator==: two results with id 1 but different ranks are equal,
// so they must also hash alike for unordered containers to work.
template <>
struct std::hash<VNT::Leagues::LeagueResult> {
  size_t operator()(const VNT::Leagues::LeagueResult& r) const noexcept { return std::hash<std::int64_t>()(r.id); }
};
template <>
struct std::hash<VNT::Leagues::LeagueRunTimer> {
  size_t operator()(const VNT::Leagues::LeagueRunTimer& r) const noexcept { return std::hash<std::int32_t>()(r.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Leagues::LeagueResult> {
  // The texts are the names in the server's JSON: a C++ member can be renamed freely, but a
  // changed text no longer finds its value.
  static void Read(ObjectReader& object, VNT::Leagues::LeagueResult& out) {
    object.Read("id", out.id);
    object.Read("franchiseId", out.franchiseId);
    object.Read("leagueId", out.leagueId);
    object.Read("wins", out.wins);
    object.Read("losses", out.losses);
    object.Read("ties", out.ties);
    object.Read("pointsScored", out.pointsScored);
    object.Read("pointsAgainst", out.pointsAgainst);
    object.Read("rank", out.rank);
    object.Read("createdTimestamp", out.createdTimestamp);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Leagues::LeagueResult>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Leagues::LeagueResult> {};

template <>
struct Engine::Json::Adapter<VNT::Leagues::LeagueRunTimer> {
  static void Read(ObjectReader& object, VNT::Leagues::LeagueRunTimer& out) {
    object.Read("id", out.id);
    object.Read("scheduleId", out.scheduleId);
    object.Read("leagueId", out.leagueId);
    object.Read("nextScheduleTimestamp", out.nextScheduleTimestamp);
    object.Read("schedulePeriodStartTimestamp", out.schedulePeriodStartTimestamp);
    object.Read("schedulePeriodEndTimestamp", out.schedulePeriodEndTimestamp);
    object.Read("schedulePeriodNumberOfRuns", out.schedulePeriodNumberOfRuns);
  }
};
// A run timer comes as a single object, not in a list, so LeagueRunTimerDataSource asks for this
// pointer type directly.
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Leagues::LeagueRunTimer>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Leagues::LeagueRunTimer> {};
