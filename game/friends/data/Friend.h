#pragma once
// The friends module's three records.
//
//   Friend         {"id": 12, "user": {…}, "franchise": {…}}   a friendship seen from one side: `id` is
//                  the friendship's (the path of its deletion), `user` and `franchise` the other side's.
//   FriendRequest  {"id": 31, "expirationTimestamp": 1700086400, "user": {…}, "franchise": {…}}
//                  `user` is the other party: the receiver of a sent request, the sender of a
//                  received one. Lapsed requests are kept as the server sends them.
//   FriendSuggestion  made on the client by the suggestion providers, never read from the server.
//
// `user` and `franchise` are the account's records; either may be missing or null (none).
//
// Equality: a Friend is the friend's user, not the friendship: two are equal when both have a user
// and the users' ids are equal, or when neither has one (a friend with a user never equals one
// without); the caches merge lists by this, so a cached friend list holds one entry per user. A
// request and a suggestion are their id. The hashes follow the equalities.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Adapter.h"
#include "framework/core/foundation/Value.h"
#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"

namespace VNT::Friends {

struct Friend {
  std::int64_t id = 0;
  Account::UserPtr user{};
  Account::FranchisePtr franchise{};

  bool operator==(const Friend& other) const noexcept {
    if (this == &other) return true;
    if (!user || !other.user) return !user && !other.user;
    return user->id == other.user->id;
  }
};
using FriendPtr = std::shared_ptr<Friend>;
using FriendList = std::shared_ptr<std::vector<FriendPtr>>;

struct FriendRequest {
  std::int64_t id = 0;
  std::int64_t expirationTimestamp = 0;  // Unix seconds
  Account::UserPtr user{};
  Account::FranchisePtr franchise{};

  bool operator==(const FriendRequest& other) const noexcept { return id == other.id; }
};
using FriendRequestPtr = std::shared_ptr<FriendRequest>;
using FriendRequestList = std::shared_ptr<std::vector<FriendRequestPtr>>;

struct FriendSuggestion {
  std::int64_t id = 0;  // the league provider leaves it 0
  Account::UserPtr user{};
  Account::FranchisePtr franchise{};
  // Provider-specific data (the league provider keeps its leaderboard entry under "entry").
  Orvex::Core::Dictionary context{};

  bool operator==(const FriendSuggestion& other) const noexcept { return id == other.id; }
};
using FriendSuggestionPtr = std::shared_ptr<FriendSuggestion>;

}  // namespace VNT::Friends

template <>
struct std::hash<VNT::Friends::Friend> {
  size_t operator()(const VNT::Friends::Friend& value) const noexcept {
    return value.user ? std::hash<std::int64_t>()(value.user->id) : 0;
  }
};

template <>
struct std::hash<VNT::Friends::FriendRequest> {
  size_t operator()(const VNT::Friends::FriendRequest& value) const noexcept { return std::hash<std::int64_t>()(value.id); }
};

template <>
struct std::hash<VNT::Friends::FriendSuggestion> {
  size_t operator()(const VNT::Friends::FriendSuggestion& value) const noexcept { return std::hash<std::int64_t>()(value.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Friends::Friend> {
  static void Read(ObjectReader& object, VNT::Friends::Friend& out) {
    object.Read("id", out.id);
    object.Read("user", out.user);
    object.Read("franchise", out.franchise);
  }
};

template <>
struct Engine::Json::Adapter<VNT::Friends::FriendRequest> {
  static void Read(ObjectReader& object, VNT::Friends::FriendRequest& out) {
    object.Read("id", out.id);
    object.Read("expirationTimestamp", out.expirationTimestamp);
    object.Read("user", out.user);
    object.Read("franchise", out.franchise);
  }
};

template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Friends::Friend>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Friends::Friend> {};

template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Friends::FriendRequest>>
    : VNT::Account::internal::SharedRecordAdapter<VNT::Friends::FriendRequest> {};
