// The trackers' reads against the stand-in: what they ask, how long the answers are kept, the
// history's per-year keys, and that failures keep nothing while an empty array is kept.
#include <gtest/gtest.h>

#include "game/progression/season-reset/logic/SeasonResetTrackerActions.h"
#include "game/progression/season-reset/tests/SeasonResetTestSupport.h"

namespace VNT::SeasonReset {
namespace {

// Used both to script answers and to count requests, so the two name the same path.
constexpr const char* kTrackersPath = "api/v1/user/seasontrackers";

class SeasonResetTrackerData : public Testing::SeasonResetServerTest {};

TEST_F(SeasonResetTrackerData, TrackersAreKeptFiveSecondsUnderTheirKey) {
  server.SetSeasonTrackers("coach", R"([{"key": "TierPoints", "progress": 900}, {"key": "RosterOVR", "progress": 70.37}])");
  auto action = Get<ISeasonResetTrackerGetAction>();
  SeasonResetTrackerList first = Run(action->ProcessAsync());
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 2u);
  EXPECT_EQ((*first)[0]->key, "TierPoints");
  EXPECT_DOUBLE_EQ((*first)[1]->progress, 70.37);
  // Both sides are shared pointers, so this asks for the very list that was returned, not an equal
  // copy.
  EXPECT_EQ(cache->Get<SeasonResetTrackerList>("SeasonResetTracker"), first);

  // Each advance is added to the ones before it, while the request count is a running total that
  // includes the first load.
  struct Step {
    std::int64_t advanceSeconds;
    std::size_t requestsAfter;
  };
  // 4 s after the first load the cached answer serves; 6 s after it (2 s more) the entry is gone.
  for (const Step& step : {Step{4, 1}, Step{2, 2}, Step{4, 2}}) {
    // The last step is 10 s after the first load but only 4 s after the reload, so the count stays
    // at 2: the five seconds start again with each fetch.
    deviceClock.AdvanceSeconds(step.advanceSeconds);
    (void)Run(Get<ISeasonResetTrackerGetAction>()->ProcessAsync());
    EXPECT_EQ(RequestCount(kTrackersPath), step.requestsAfter) << "after " << step.advanceSeconds << " s more";
  }
  // Stops the test here when nothing was recorded, as the next line reads the first request.
  ASSERT_FALSE(server.RequestsTo(kTrackersPath).empty());
  EXPECT_TRUE(server.RequestsTo(kTrackersPath)[0].query.empty()) << "no query parameters";
}

TEST_F(SeasonResetTrackerData, HistoryIsKeptPerYearAndAskedWithItsLeadingSlash) {
  server.SetSeasonTrackerHistory("coach", 2022, R"([{"key": "Wins", "progress": 12, "userId": 7, "seasonYear": 2022}])");
  auto action = Get<ISeasonResetHistoryTrackerGetAction>();
  SeasonResetHistoryTrackerList y2022 = Run(action->ProcessAsync(2022));
  ASSERT_TRUE(y2022);
  ASSERT_EQ(y2022->size(), 1u);
  const SeasonResetHistoryTracker& wins = *(*y2022)[0];
  EXPECT_EQ(wins.key, "Wins");
  EXPECT_DOUBLE_EQ(wins.progress, 12);
  EXPECT_EQ(wins.userId, 7);
  EXPECT_EQ(wins.seasonYear, 2022);
  // The year is part of the cache key, so loading 2023 below cannot replace the list of 2022.
  EXPECT_EQ(cache->Get<SeasonResetHistoryTrackerList>("SeasonResetHistoryTracker_2022"), y2022);

  SeasonResetHistoryTrackerList y2023 = Run(action->ProcessAsync(2023));
  ASSERT_TRUE(y2023);
  EXPECT_TRUE(y2023->empty());
  EXPECT_EQ(cache->Get<SeasonResetHistoryTrackerList>("SeasonResetHistoryTracker_2023"), y2023) << "an empty year is kept too";

  // Thirty days, far past the five seconds of the current trackers, and the list of 2022 still
  // serves.
  deviceClock.AdvanceSeconds(30 * 24 * 3600);
  EXPECT_EQ(Run(action->ProcessAsync(2022)), y2022) << "asked again: the kept list, no request";
  const auto record = server.Requests();
  std::vector<std::string> paths;
  // The filter drops requests to other paths, so the comparison below covers just the order and
  // number of tracker calls.
  for (const auto& request : record)
    if (request.path.find("seasontrackers") != std::string::npos) paths.push_back(request.path);
  // The stand-in records paths without their leading slash.
  EXPECT_EQ(paths, (std::vector<std::string>{"api/v1/user/seasontrackers/history/2022", "api/v1/user/seasontrackers/history/2023"}));
}

TEST_F(SeasonResetTrackerData, AFailureKeepsNothingAndAnEmptyArrayIsKept) {
  server.Script("GET", kTrackersPath, {.status = 500, .body = R"({"code": "boom"})"});
  // Await hands back the finished outcome instead of its value, so that Rethrow can raise the
  // failure inside EXPECT_THROW.
  auto failed = Await(Get<ISeasonResetTrackerGetAction>()->ProcessAsync());
  EXPECT_THROW(Orvex::Content::Testing::Rethrow(failed), std::exception);
  EXPECT_FALSE(cache->TryGet<SeasonResetTrackerList>("SeasonResetTracker").has_value());

  server.ClearScripts();
  // This answer arrives with no error status, so the failure comes from decoding and must leave
  // the cache as empty as the 500 did.
  server.Script("GET", kTrackersPath, {.body = "[{\"key\": 5}]"});
  auto undecodable = Await(Get<ISeasonResetTrackerGetAction>()->ProcessAsync());
  EXPECT_THROW(Orvex::Content::Testing::Rethrow(undecodable), std::exception) << "a key that is no text fails the decode";
  EXPECT_FALSE(cache->TryGet<SeasonResetTrackerList>("SeasonResetTracker").has_value());

  server.ClearScripts();
  SeasonResetTrackerList none = Run(Get<ISeasonResetTrackerGetAction>()->ProcessAsync());
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_EQ(Run(Get<ISeasonResetTrackerGetAction>()->ProcessAsync()), none);
  // Four calls were made: the 500, the undecodable body, the empty array and a last one served
  // from the cache. Clearing the scripts does not clear the request record.
  EXPECT_EQ(RequestCount(kTrackersPath), 3u) << "two failures asked again; [] was kept";
}

}  // namespace
}  // namespace VNT::SeasonReset
