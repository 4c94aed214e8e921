#pragma once
// The leaderboards' server records.
//
//   BaseLeaderboard   content: one leaderboard {"id", "name"}; equal by id (content key
//                     "leaderboards")
//   LeaderboardEntry  one franchise on a leaderboard: the franchise (with its tier points), its
//                     owner and the score line {"id", "score", "rank"}
//
// Entries are equal by their score line's id; an entry without a score line equals nothing (not
// even itself), so list merges cannot match it. The JSON members are the field names; missing
// members keep the defaults below, a member of the wrong kind or range fails the decode.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/content/core/ContentList.h"
#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"

namespace VNT::Leaderboards {

struct VNTLeaderboardsConstants {
  static constexpr std::int32_t startFilter = 1;
  static constexpr std::int32_t limit = 20;
  static constexpr std::int64_t seasonLeaderboardIndex = 1;
  static constexpr std::int32_t maxSpriteRankingIndex = 3;
};

struct BaseLeaderboard {
  static constexpr const char* contentKey = "leaderboards";

  std::int64_t id = 0;
  std::string name{};

  bool operator==(const BaseLeaderboard& other) const noexcept { return id == other.id; }
};
using BaseLeaderboardPtr = std::shared_ptr<BaseLeaderboard>;
using BaseLeaderboardList = Orvex::Content::ContentList<BaseLeaderboard>;

struct Entry {
  std::int64_t id = 0;
  double score = 0;
  std::int32_t rank = 0;
};
using EntryPtr = std::shared_ptr<Entry>;

struct LeaderboardEntry {
  Account::FranchisePtr franchise;
  Account::UserPtr user;
  EntryPtr entry;

  bool operator==(const LeaderboardEntry& other) const noexcept {
    return entry && other.entry && entry->id == other.entry->id;
  }
};
using LeaderboardEntryPtr = std::shared_ptr<LeaderboardEntry>;
using LeaderboardEntryList = Orvex::Content::ContentList<LeaderboardEntry>;

}  // namespace VNT::Leaderboards

template <>
struct std::hash<VNT::Leaderboards::BaseLeaderboard> {
  size_t operator()(const VNT::Leaderboards::BaseLeaderboard& b) const noexcept { return std::hash<std::int64_t>()(b.id); }
};
template <>
struct std::hash<VNT::Leaderboards::LeaderboardEntry> {
  size_t operator()(const VNT::Leaderboards::LeaderboardEntry& e) const noexcept {
    return std::hash<std::int64_t>()(e.entry ? e.entry->id : 0);
  }
};

template <>
struct Engine::Json::Adapter<VNT::Leaderboards::BaseLeaderboard> {
  static void Read(ObjectReader& object, VNT::Leaderboards::BaseLeaderboard& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Leaderboards::BaseLeaderboard>>
    : Orvex::Content::SharedRecordAdapter<VNT::Leaderboards::BaseLeaderboard> {};

template <>
struct Engine::Json::Adapter<VNT::Leaderboards::Entry> {
  static void Read(ObjectReader& object, VNT::Leaderboards::Entry& out) {
    object.Read("id", out.id);
    object.Read("score", out.score);
    object.Read("rank", out.rank);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Leaderboards::Entry>>
    : Orvex::Content::SharedRecordAdapter<VNT::Leaderboards::Entry> {};

template <>
struct Engine::Json::Adapter<VNT::Leaderboards::LeaderboardEntry> {
  static void Read(ObjectReader& object, VNT::Leaderboards::LeaderboardEntry& out) {
    object.Read("franchise", out.franchise);
    object.Read("user", out.user);
    object.Read("entry", out.entry);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Leaderboards::LeaderboardEntry>>
    : Orvex::Content::SharedRecordAdapter<VNT::Leaderboards::LeaderboardEntry> {};
