#pragma once
// An owned player card: one copy of a content card (`baseId`) that a franchise owns, with where it
// sits, its training focus, fitness, injury and how it was acquired.
//
// Equality is (`id`, `franchiseId`): the same id in two franchises is two cards. The cached lists
// of owned cards own these objects and the client changes them in place (locations, fitness), so
// every holder of a reference taken from the cache sees the change.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/json/Adapter.h"
#include "framework/content/core/ContentList.h"

namespace VNT::Players {

struct UserPlayer {
  enum class Location : std::int32_t { Unknown = 0, Roster = 1, Collection = 2, Market = 3, Unassigned = 4 };

  // No equality of its own.
  struct Injury {
    std::int32_t ratingLossPercentage = 0;
    std::int32_t type = 0;
  };

  std::int64_t id = 0;
  std::int64_t franchiseId = 0;
  std::int64_t baseId = 0;  // the content card
  std::int64_t userId = 0;  // as the server gives it; nothing in the client reads it
  std::int32_t focus = 0;   // 0 to 100
  std::int64_t fitnessReplenishedTimestamp = 0;  // server clock: not fully fit while now is below it
  std::optional<Injury> injury{};  // none: not injured
  Location location = Location::Unknown;
  std::int64_t acquiredTimestamp = 0;
  std::int64_t acquiredPrice = 0;  // 0 for a granted card
  std::int64_t behaviourId = 0;    // 0: none

  bool IsInjured() const { return injury.has_value(); }
  bool operator==(const UserPlayer& other) const { return id == other.id && franchiseId == other.franchiseId; }
};
using UserPlayerPtr = std::shared_ptr<UserPlayer>;
using UserPlayerList = std::vector<UserPlayerPtr>;
// A list as the server and the cache hold it: shared, so every reader holds the cached objects; none
// when there is no list.
using SharedUserPlayerList = std::shared_ptr<UserPlayerList>;

}  // namespace VNT::Players

template <>
struct std::hash<VNT::Players::UserPlayer> {
  std::size_t operator()(const VNT::Players::UserPlayer& player) const noexcept {
    const std::size_t a = std::hash<std::int64_t>{}(player.id), b = std::hash<std::int64_t>{}(player.franchiseId);
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
  }
};

template <>
struct Engine::Json::Adapter<VNT::Players::UserPlayer::Injury> {
  static void Read(ObjectReader& object, VNT::Players::UserPlayer::Injury& out) {
    object.Read("ratingLossPercentage", out.ratingLossPercentage);
    object.Read("type", out.type);
  }
};
template <>
struct Engine::Json::Adapter<VNT::Players::UserPlayer> {
  static void Read(ObjectReader& object, VNT::Players::UserPlayer& out) {
    object.Read("id", out.id);
    object.Read("franchiseId", out.franchiseId);
    object.Read("baseId", out.baseId);
    object.Read("userId", out.userId);
    object.Read("focus", out.focus);
    object.Read("fitnessReplenishedTimestamp", out.fitnessReplenishedTimestamp);
    object.Read("injury", out.injury);
    object.Read("location", out.location);
    object.Read("acquiredTimestamp", out.acquiredTimestamp);
    object.Read("acquiredPrice", out.acquiredPrice);
    object.Read("behaviourId", out.behaviourId);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Players::UserPlayer>>
    : Orvex::Content::SharedRecordAdapter<VNT::Players::UserPlayer> {};
