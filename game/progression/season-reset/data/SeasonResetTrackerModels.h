#pragma once
// The season-reset trackers as the server sends them: the current season's objectives with the
// player's value, and a past season's final values (one set per season year). Plain records filled
// by the JSON reader; members read by name, missing ones keep the defaults below, a member of the
// wrong kind fails the decode.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/ContentList.h"

namespace VNT::SeasonReset {

// The keys and the currency the season-reset screens share.
struct VNTSeasonResetTrackerConstants {
  static constexpr std::int64_t currencyId = 21;
  static constexpr const char* rosterOverallTracker = "RosterOVR";
  static constexpr const char* tierPointsTracker = "TierPoints";
};

struct SeasonResetTracker {
  std::string key;
  double progress = 0;
};
using SeasonResetTrackerPtr = std::shared_ptr<SeasonResetTracker>;
using SeasonResetTrackerList = Orvex::Content::ContentList<SeasonResetTracker>;

struct SeasonResetHistoryTracker {
  std::string key;
  double progress = 0;
  std::int64_t userId = 0;
  std::int32_t seasonYear = 0;
};
using SeasonResetHistoryTrackerPtr = std::shared_ptr<SeasonResetHistoryTracker>;
using SeasonResetHistoryTrackerList = Orvex::Content::ContentList<SeasonResetHistoryTracker>;

}  // namespace VNT::SeasonReset

template <>
struct Engine::Json::Adapter<VNT::SeasonReset::SeasonResetTracker> {
  static void Read(ObjectReader& object, VNT::SeasonReset::SeasonResetTracker& out) {
    object.Read("key", out.key);
    object.Read("progress", out.progress);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::SeasonReset::SeasonResetTracker>>
    : Orvex::Content::SharedRecordAdapter<VNT::SeasonReset::SeasonResetTracker> {};

template <>
struct Engine::Json::Adapter<VNT::SeasonReset::SeasonResetHistoryTracker> {
  static void Read(ObjectReader& object, VNT::SeasonReset::SeasonResetHistoryTracker& out) {
    object.Read("key", out.key);
    object.Read("progress", out.progress);
    object.Read("userId", out.userId);
    object.Read("seasonYear", out.seasonYear);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::SeasonReset::SeasonResetHistoryTracker>>
    : Orvex::Content::SharedRecordAdapter<VNT::SeasonReset::SeasonResetHistoryTracker> {};
