#pragma once
// The club a user owns, as the server sends it:
//   {"id": 7, "userId": 42, "name": "Harbor Hawks", "tierPoints": 310, "highestTierPoints": 450}
// Two franchises are equal when both their ids and their owners' ids are (a list merge keeps a
// franchise of the same id under another owner beside the first); the hash is the id alone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "startup/account/data/SharedRecord.h"

namespace VNT::Account {

struct Franchise {
  std::int64_t id = 0;
  std::int64_t userId = 0;
  std::string name{};
  std::int32_t tierPoints = 0;
  std::int32_t highestTierPoints = 0;

  bool operator==(const Franchise& other) const noexcept { return id == other.id && userId == other.userId; }
};

using FranchisePtr = std::shared_ptr<Franchise>;
using FranchiseList = RecordList<Franchise>;

}  // namespace VNT::Account

template <>
struct std::hash<VNT::Account::Franchise> {
  size_t operator()(const VNT::Account::Franchise& franchise) const noexcept {
    return std::hash<std::int64_t>()(franchise.id);
  }
};

template <>
struct Engine::Json::Adapter<VNT::Account::Franchise> {
  static void Read(ObjectReader& object, VNT::Account::Franchise& out) {
    object.Read("id", out.id);
    object.Read("userId", out.userId);
    object.Read("name", out.name);
    object.Read("tierPoints", out.tierPoints);
    object.Read("highestTierPoints", out.highestTierPoints);
  }
};

template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Account::Franchise>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Account::Franchise> {};
