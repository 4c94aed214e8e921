#pragma once
// A player's account as the server sends it:
//   {"id": 42, "name": "Ada", "createdTimestamp": 1700000000, "lastLoginTimestamp": 1700086400,
//    "collectionPoints": 120, "logoId": 3001}
// Timestamps are Unix seconds on the server clock. Two users are equal when their ids are (a list
// merge replaces the older record); the other fields take no part. Missing members keep the
// defaults below; a member of the wrong kind or range fails the decode.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "startup/account/data/SharedRecord.h"

namespace VNT::Account {

struct User {
  std::int64_t id = 0;
  std::string name{};
  std::int64_t createdTimestamp = 0;
  std::int64_t lastLoginTimestamp = 0;
  std::int64_t collectionPoints = 0;
  std::int64_t logoId = 0;

  bool operator==(const User& other) const noexcept { return id == other.id; }
};

using UserPtr = std::shared_ptr<User>;
using UserList = RecordList<User>;

}  // namespace VNT::Account

template <>
struct std::hash<VNT::Account::User> {
  size_t operator()(const VNT::Account::User& user) const noexcept { return std::hash<std::int64_t>()(user.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Account::User> {
  static void Read(ObjectReader& object, VNT::Account::User& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("createdTimestamp", out.createdTimestamp);
    object.Read("lastLoginTimestamp", out.lastLoginTimestamp);
    object.Read("collectionPoints", out.collectionPoints);
    object.Read("logoId", out.logoId);
  }
};

template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Account::User>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Account::User> {};
