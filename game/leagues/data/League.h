#pragma once
// A league as the server sends it.
//   {"id": 8001, "name": "League 8001", "week": 3, "startPreparationTimestamp": 1700000000,
//    "endPreparationTimestamp": 1700086400}
// `week` below 19 is the regular season, 19 to 21 the play-offs, 22 the final, above 22 after it;
// timestamps are Unix seconds on the server clock. Two leagues are equal when their ids are.
// Missing members keep the defaults below; a member of the wrong kind or range fails the decode.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "startup/account/data/SharedRecord.h"

namespace VNT::Leagues {

struct League {
  std::int64_t id = 0;
  std::string name{};
  std::int32_t week = 0;
  std::int64_t startPreparationTimestamp = 0;
  std::int64_t endPreparationTimestamp = 0;

  bool operator==(const League& other) const noexcept { return id == other.id; }
};
using LeaguePtr = std::shared_ptr<League>;

}  // namespace VNT::Leagues

template <>
struct std::hash<VNT::Leagues::League> {
  size_t operator()(const VNT::Leagues::League& league) const noexcept { return std::hash<std::int64_t>()(league.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Leagues::League> {
  static void Read(ObjectReader& object, VNT::Leagues::League& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("week", out.week);
    object.Read("startPreparationTimestamp", out.startPreparationTimestamp);
    object.Read("endPreparationTimestamp", out.endPreparationTimestamp);
  }
};

template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Leagues::League>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Leagues::League> {};
