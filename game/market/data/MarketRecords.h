#pragma once
// The market's three server records, decoded by field name.
//
//   MarketPlayer        one listing: the franchise's own or, in a search, another franchise's
//                       {"id","player","price","acquiredPrice","createdTimestamp","expirationTimestamp"}
//   MarketPlayerResult  a sold listing of the franchise, kept by the server until dismissed
//                       {"id","player","expirationTimestamp","price","acquiredPrice","netPrice","franchiseId"}
//   MarketStatistics    {"activePlayerCount"}: how many players the market lists
//
// `player` may be missing or null (none). Timestamps are Unix seconds.
//
// Equality: a listing is its id and its player (the owned card's equality, id and franchise; two
// listings without a player are equal on their ids, one with and one without are not), so the
// same listing id seen for two franchises' cards is two listings. A result is its id; statistics are
// their count. The hashes are the ids' (the count's).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/json/Adapter.h"
#include "framework/content/core/ContentList.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Market {

struct MarketPlayer {
  std::int64_t id = 0;
  Players::UserPlayerPtr player{};
  std::int32_t price = 0;
  std::int64_t acquiredPrice = 0;
  std::int64_t createdTimestamp = 0;
  std::int64_t expirationTimestamp = 0;  // active while now is before it

  const Players::UserPlayerPtr& userPlayer() const noexcept { return player; }

  bool operator==(const MarketPlayer& other) const noexcept {
    if (this == &other) return true;
    if (id != other.id) return false;
    if (!player || !other.player) return !player && !other.player;
    return *player == *other.player;
  }
};
using MarketPlayerPtr = std::shared_ptr<MarketPlayer>;
// A list as the server and the cache hold it; none when there is no list.
using MarketPlayerList = std::shared_ptr<std::vector<MarketPlayerPtr>>;

struct MarketPlayerResult {
  std::int64_t id = 0;  // the listing's
  Players::UserPlayerPtr player{};
  std::int64_t expirationTimestamp = 0;
  std::int32_t price = 0;  // as listed
  std::int64_t acquiredPrice = 0;
  std::int64_t netPrice = 0;     // what the sale brought, as the server reports it
  std::int32_t franchiseId = 0;  // carried; nothing reads it

  const Players::UserPlayerPtr& userPlayer() const noexcept { return player; }
  bool operator==(const MarketPlayerResult& other) const noexcept { return id == other.id; }
};
using MarketPlayerResultPtr = std::shared_ptr<MarketPlayerResult>;
using MarketPlayerResultList = std::shared_ptr<std::vector<MarketPlayerResultPtr>>;

struct MarketStatistics {
  std::int64_t activePlayerCount = 0;
  bool operator==(const MarketStatistics& other) const noexcept { return activePlayerCount == other.activePlayerCount; }
};
using MarketStatisticsPtr = std::shared_ptr<MarketStatistics>;

}  // namespace VNT::Market

template <>
struct std::hash<VNT::Market::MarketPlayer> {
  std::size_t operator()(const VNT::Market::MarketPlayer& value) const noexcept { return std::hash<std::int64_t>{}(value.id); }
};
template <>
struct std::hash<VNT::Market::MarketPlayerResult> {
  std::size_t operator()(const VNT::Market::MarketPlayerResult& value) const noexcept {
    return std::hash<std::int64_t>{}(value.id);
  }
};
template <>
struct std::hash<VNT::Market::MarketStatistics> {
  std::size_t operator()(const VNT::Market::MarketStatistics& value) const noexcept {
    return std::hash<std::int64_t>{}(value.activePlayerCount);
  }
};

template <>
struct Engine::Json::Adapter<VNT::Market::MarketPlayer> {
  static void Read(ObjectReader& object, VNT::Market::MarketPlayer& out) {
    object.Read("id", out.id);
    object.Read("player", out.player);
    object.Read("price", out.price);
    object.Read("acquiredPrice", out.acquiredPrice);
    object.Read("createdTimestamp", out.createdTimestamp);
    object.Read("expirationTimestamp", out.expirationTimestamp);
  }
};
template <>
struct Engine::Json::Adapter<VNT::Market::MarketPlayerResult> {
  static void Read(ObjectReader& object, VNT::Market::MarketPlayerResult& out) {
    object.Read("id", out.id);
    object.Read("player", out.player);
    object.Read("expirationTimestamp", out.expirationTimestamp);
    object.Read("price", out.price);
    object.Read("acquiredPrice", out.acquiredPrice);
    object.Read("netPrice", out.netPrice);
    object.Read("franchiseId", out.franchiseId);
  }
};
template <>
struct Engine::Json::Adapter<VNT::Market::MarketStatistics> {
  static void Read(ObjectReader& object, VNT::Market::MarketStatistics& out) {
    object.Read("activePlayerCount", out.activePlayerCount);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Market::MarketPlayer>>
    : Orvex::Content::SharedRecordAdapter<VNT::Market::MarketPlayer> {};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Market::MarketPlayerResult>>
    : Orvex::Content::SharedRecordAdapter<VNT::Market::MarketPlayerResult> {};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Market::MarketStatistics>>
    : Orvex::Content::SharedRecordAdapter<VNT::Market::MarketStatistics> {};
