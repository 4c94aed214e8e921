#pragma once
// The record of friend duels between two franchises: the results of `franchiseId` against
// `opponentFranchiseId` in duels of one type (`duelType` is the type's number).
//
//   {"id": 501, "franchiseId": 42, "opponentFranchiseId": 8, "duelType": 1, "wins": 2, "ties": 0,
//    "losses": 1}
//
// Two records are equal when their ids and types are; the hash is the id's.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/json/Adapter.h"
#include "startup/account/data/SharedRecord.h"

namespace VNT::Modes {

struct DuelMatchStatistics {
  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  std::int64_t opponentFranchiseId = 0;
  std::int32_t duelType = 0;
  std::int32_t wins = 0;
  std::int32_t ties = 0;
  std::int32_t losses = 0;

  bool operator==(const DuelMatchStatistics& other) const noexcept { return id == other.id && duelType == other.duelType; }
};
using DuelMatchStatisticsPtr = std::shared_ptr<DuelMatchStatistics>;
using DuelMatchStatisticsList = std::shared_ptr<std::vector<DuelMatchStatisticsPtr>>;

}  // namespace VNT::Modes

template <>
struct std::hash<VNT::Modes::DuelMatchStatistics> {
  size_t operator()(const VNT::Modes::DuelMatchStatistics& record) const noexcept { return std::hash<std::int64_t>()(record.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Modes::DuelMatchStatistics> {
  static void Read(ObjectReader& object, VNT::Modes::DuelMatchStatistics& out) {
    object.Read("id", out.id);
    object.Read("franchiseId", out.franchiseId);
    object.Read("opponentFranchiseId", out.opponentFranchiseId);
    object.Read("duelType", out.duelType);
    object.Read("wins", out.wins);
    object.Read("ties", out.ties);
    object.Read("losses", out.losses);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Modes::DuelMatchStatistics>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Modes::DuelMatchStatistics> {};
