/*
 * Carries one card's league totals from a JSON object into a plain value type. The adapter's Read
 * fills the fields one by one from keys spelled exactly like them, and equality and the hash then
 * look at the id alone. Code elsewhere shares a record through PlayerStatisticsPtr.
 */
#pragma once
// An owned card's season statistics in one league: totals over the league's matches so far. Equal
// when the ids are equal.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/json/Adapter.h"

namespace VNT::Players {

struct PlayerStatistics {
  std::int64_t id = 0;
  std::int64_t playerId = 0;  // the owned card
  std::int32_t matchesPlayed = 0;
  // Raw counts, no rates: a reader that divides, say completePasses by passes, must allow for 0,
  // the value each field holds until Read sets it.
  std::int32_t passes = 0;
  std::int32_t completePasses = 0;
  std::int32_t passingYards = 0;
  std::int32_t runs = 0;
  std::int32_t runningYards = 0;
  std::int32_t yardsAfterCatch = 0;
  std::int32_t yardsReceived = 0;
  std::int32_t fumbles = 0;
  std::int32_t passingSacks = 0;
  std::int32_t touchDowns = 0;
  std::int32_t passingInterceptions = 0;
  std::int32_t tackles = 0;
  std::int32_t interceptions = 0;
  std::int32_t sacks = 0;
  std::int32_t sacksAllowed = 0;
  std::int32_t blocks = 0;
  std::int32_t fieldGoalScored = 0;
  std::int32_t fieldGoals = 0;
  std::int32_t fieldGoalYards = 0;
  std::int32_t punts = 0;
  std::int32_t puntingYards = 0;
  std::int32_t twentyYardsZonePunts = 0;

  // Two readings of one record are equal even when the totals moved: id 9 with 3 matches equals id
  // 9 with 4, so this cannot detect a change.
  bool operator==(const PlayerStatistics& other) const { return id == other.id; }
};
using PlayerStatisticsPtr = std::shared_ptr<PlayerStatistics>;

}  // namespace VNT::Players

// Must use no field that equality ignores, or equal records could land in different buckets. It
// serves containers of records; one keyed by PlayerStatisticsPtr hashes the pointer instead.
template <>
struct std::hash<VNT::Players::PlayerStatistics> {
  std::size_t operator()(const VNT::Players::PlayerStatistics& s) const noexcept { return std::hash<std::int64_t>{}(s.id); }
};

template <>
struct Engine::Json::Adapter<VNT::Players::PlayerStatistics> {
  // A new counter needs a line here as well as a field, or it stays at 0.
  static void Read(ObjectReader& object, VNT::Players::PlayerStatistics& out) {
    object.Read("id", out.id);
    object.Read("playerId", out.playerId);
    object.Read("matchesPlayed", out.matchesPlayed);
    object.Read("passes", out.passes);
    object.Read("completePasses", out.completePasses);
    object.Read("passingYards", out.passingYards);
    object.Read("runs", out.runs);
    object.Read("runningYards", out.runningYards);
    object.Read("yardsAfterCatch", out.yardsAfterCatch);
    object.Read("yardsReceived", out.yardsReceived);
    object.Read("fumbles", out.fumbles);
    object.Read("passingSacks", out.passingSacks);
    object.Read("touchDowns", out.touchDowns);
    object.Read("passingInterceptions", out.passingInterceptions);
    object.Read("tackles", out.tackles);
    object.Read("interceptions", out.interceptions);
    object.Read("sacks", out.sacks);
    object.Read("sacksAllowed", out.sacksAllowed);
    object.Read("blocks", out.blocks);
    object.Read("fieldGoalScored", out.fieldGoalScored);
    object.Read("fieldGoals", out.fieldGoals);
    object.Read("fieldGoalYards", out.fieldGoalYards);
    object.Read("punts", out.punts);
    object.Read("puntingYards", out.puntingYards);
    object.Read("twentyYardsZonePunts", out.twentyYardsZonePunts);
  }
};
