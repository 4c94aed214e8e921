// The leaderboards' data against the stand-in: pages accumulate in the cache for a minute, renewed
// by each fetch; one franchise's entry is cached apart and a missing one is asked for again; the
// refresh drops both keys of every leaderboard; entries without a score line never pile up.
#include <gtest/gtest.h>

#include "game/progression/leaderboards/tests/LeaderboardTestSupport.h"

namespace VNT::Leaderboards {
namespace {

using Testing::LeaderboardServerTest;

// The same path without "/filter" asks for one franchise's entry, and the tests count the two
// paths apart.
const char* const kFilterPath3 = "api/v1/leaderboards/3/franchiseentries/filter";

// Time runs in one line through this test. Fetches at 0 s, 0 s and 50 s move the end of the held
// list from 60 s to 110 s, so the step at 80 s still finds it and the step at 111 s does not.
TEST_F(LeaderboardServerTest, PagesGrowTheHeldListForAMinuteAfterTheLastFetch) {
  auto first = Page(3, 1);
  ASSERT_EQ(RequestCount(kFilterPath3), 1u);
  EXPECT_EQ(server.RequestsTo(kFilterPath3).at(0).method, "POST");
  EXPECT_EQ(server.RequestsTo(kFilterPath3).at(0).body, R"({"start":1,"limit":20})");
  EXPECT_EQ(Ranks(first), Range(1, 20));
  auto held = cache->Get<LeaderboardEntryList>("LeaderboardEntry/3");
  ASSERT_TRUE(held);
  EXPECT_EQ(held->size(), 20u);

  // Board 3 has 33 entries, so this page brings the last 13, and the answer is the 20 held ones
  // plus those 13.
  auto second = Page(3, 21);
  ASSERT_EQ(RequestCount(kFilterPath3), 2u);
  EXPECT_EQ(server.RequestsTo(kFilterPath3).at(1).body, R"({"start":21,"limit":20})");
  EXPECT_EQ(Ranks(second), Range(1, 33)) << "the held list up to the page, not the page alone";

  // Still inside the first minute. The page from 34 on adds no entry, yet fetching it renews the
  // list's time, which the next step depends on.
  deviceClock.AdvanceSeconds(50);
  auto past = Page(3, 34);
  EXPECT_EQ(RequestCount(kFilterPath3), 3u) << "an empty page is still asked for";
  EXPECT_EQ(Ranks(past), Range(1, 33));

  // Had the empty page not renewed the time, the list would have ended at 60 s and this call would
  // make a fourth request.
  deviceClock.AdvanceSeconds(30);  // 80 s after the first pages, 30 s after the last fetch
  auto again = Page(3, 1);
  EXPECT_EQ(RequestCount(kFilterPath3), 3u) << "start 1 answers the held list without asking";
  EXPECT_EQ(Ranks(again), Range(1, 33));

  // Reading the list at 80 s must not renew it. If it did, the list would live until 140 s and
  // this page would come back as 1 to 33 instead of 21 to 33.
  deviceClock.AdvanceSeconds(31);  // 61 s after the last fetch
  auto fresh = Page(3, 21);
  EXPECT_EQ(RequestCount(kFilterPath3), 4u);
  EXPECT_EQ(Ranks(fresh), Range(21, 33)) << "the held list expired: the fetched page alone";
}

// A page answered with more entries than its limit keeps the limit's worth, in the answer's order:
// the held list grows by what the client asked for, not by what the server sent.
TEST_F(LeaderboardServerTest, APageLongerThanItsLimitIsCutToTheLimit) {
  // Builds fifty valid entries: rank 1 has franchise and user id 41, entry id 901 and score 999,
  // and rank 50 has 90, 950 and 950. Ranks rise with the position, so a cut that kept the wrong
  // end or changed the order would show in the ranks.
  std::string page = "[";
  for (int rank = 1; rank <= 50; ++rank) {
    const std::string id = std::to_string(40 + rank);
    page += (rank > 1 ? "," : "") + std::string(R"({"franchise":{"id":)") + id + R"(,"userId":)" + id + R"(},"user":{"id":)" + id +
            R"(},"entry":{"id":)" + std::to_string(900 + rank) + R"(,"score":)" + std::to_string(1000 - rank) + R"(,"rank":)" +
            std::to_string(rank) + "}}";
  }
  // The last element is a bare string, not an object. It lies past the limit, and the page must
  // still come through with its first entries.
  page += R"(,"not an entry"])";
  server.Script("POST", kFilterPath3, {.body = page});

  EXPECT_EQ(Ranks(Page(3, 1)), Range(1, VNTLeaderboardsConstants::limit));
  // The cache is checked as well as the answer, since cutting the answer alone would leave fifty
  // entries in the list that later pages build on.
  const auto held = cache->Get<LeaderboardEntryList>("LeaderboardEntry/3");
  ASSERT_TRUE(held);
  EXPECT_EQ(held->size(), static_cast<std::size_t>(VNTLeaderboardsConstants::limit));
}

// Eight elements arrive over three pages, but two entries may be held at the end: a repeat is
// dropped whether it is in the held list or earlier in the same page.
TEST_F(LeaderboardServerTest, AFetchedEntryAlreadyHeldOrWithoutAScoreLineIsNotAppended) {
  const std::string a = R"({"franchise":{"id":41,"userId":51,"tierPoints":10},"user":{"id":51},"entry":{"id":901,"score":50,"rank":1}})";
  const std::string b = R"({"franchise":{"id":42,"userId":52},"user":{"id":52},"entry":{"id":902,"score":40,"rank":2}})";
  const std::string noScore = R"({"franchise":{"id":43,"userId":53},"user":{"id":53}})";
  // Each script answers one request, so the three pages get these bodies in turn. The first leaves
  // a, the second adds b but neither copy of a, and the third adds nothing.
  server.Script("POST", kFilterPath3, {.body = "[" + a + "," + noScore + "]", .times = 1});
  server.Script("POST", kFilterPath3, {.body = "[" + a + "," + b + "," + a + "," + noScore + "]", .times = 1});
  server.Script("POST", kFilterPath3, {.body = "[" + noScore + "," + b + "]", .times = 1});

  // The start grows by the limit although the held list is shorter than that. Asking for start 1
  // again would be answered from the cache and leave the next script unused.
  EXPECT_EQ(Ranks(Page(3, 1)), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(Ranks(Page(3, 21)), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Ranks(Page(3, 41)), (std::vector<std::int32_t>{1, 2})) << "every page would add the line-less entry again";
  EXPECT_EQ(cache->Get<LeaderboardEntryList>("LeaderboardEntry/3")->size(), 2u);
  EXPECT_EQ(RequestCount(kFilterPath3), 3u);
}

// The single entry has its own key and lifetime, separate from the board's page list, and "no
// entry" must stay distinct from both a failure and a held value.
TEST_F(LeaderboardServerTest, OneFranchisesEntryIsHeldForAMinuteAndAMissingOneIsAskedAgain) {
  auto getEntry = Get<IGetLeaderboardEntryAction>();
  const std::string path = "api/v1/leaderboards/3/franchiseentries";
  auto own = Run(getEntry->ProcessAsync(GetLeaderboardEntryInput{3, franchiseId}));
  ASSERT_TRUE(own && own->entry && own->franchise && own->user);
  EXPECT_EQ(own->franchise->id, franchiseId);
  EXPECT_EQ(own->user->id, userId);
  EXPECT_EQ(own->entry->rank, 18);
  EXPECT_DOUBLE_EQ(own->entry->score, 15050.6);
  ASSERT_EQ(RequestCount(path), 1u);
  EXPECT_EQ(server.RequestsTo(path).at(0).method, "GET");
  EXPECT_EQ(server.RequestsTo(path).at(0).query, "subjectId=" + std::to_string(franchiseId));
  const std::string key = "LeaderboardEntry/3/Franchise/" + std::to_string(franchiseId);
  // Both sides are shared pointers, so this checks identity: the caller gets the very object the
  // cache holds, and a change to it would be seen by later readers.
  EXPECT_EQ(cache->Get<LeaderboardEntryPtr>(key), own);

  EXPECT_EQ(Run(getEntry->ProcessAsync(GetLeaderboardEntryInput{3, franchiseId})), own);
  EXPECT_EQ(RequestCount(path), 1u) << "held";
  deviceClock.AdvanceSeconds(61);
  (void)Run(getEntry->ProcessAsync(GetLeaderboardEntryInput{3, franchiseId}));
  EXPECT_EQ(RequestCount(path), 2u) << "a minute later the server is asked again";

  // Board 5 does not rank the ready player: 404 is no entry, nothing is held, and asked again.
  const std::string path5 = "api/v1/leaderboards/5/franchiseentries";
  // A second round is needed to show that the null answer of the first was not held. With a cached
  // null, the request count below would stay at 1.
  for (int i = 0; i < 2; ++i) {
    // The task is awaited and inspected rather than run for its value, so that a faulted task
    // cannot pass for a null result.
    auto none = getEntry->ProcessAsync(GetLeaderboardEntryInput{5, franchiseId});
    none = Await(std::move(none));
    ASSERT_FALSE(none.IsFaulted());
    EXPECT_EQ(none.Result(), nullptr);
    EXPECT_FALSE(cache->TryGet<LeaderboardEntryPtr>("LeaderboardEntry/5/Franchise/" + std::to_string(franchiseId)));
  }
  EXPECT_EQ(RequestCount(path5), 2u);
}

TEST_F(LeaderboardServerTest, TheRefreshDropsBothKeysOfEveryLeaderboardAndTheContentIsVersioned) {
  // The ids have gaps, so a refresh that counted from 1 to 3 instead of reading the ids from the
  // list would drop board 2's key and miss board 5's.
  server.Route("GET", "api/v1/content/leaderboards", [](const VNT::Tools::RecordedRequest&) {
    return VNT::Tools::ScriptedAnswer{.body = R"([{"id":1,"name":"Season"},{"id":3,"name":"Rating"},{"id":5,"name":"Other"}])"};
  });
  auto all = Run(Get<IBaseLeaderboardGetAllAction>()->ProcessAsync());
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 3u);
  EXPECT_EQ(all->at(1)->name, "Rating");
  ASSERT_EQ(RequestCount("api/v1/content/leaderboards"), 1u);
  const std::string version = server.RequestsTo("api/v1/content/leaderboards").at(0).query;
  // Searching backwards from position 0 can match at the very start alone, which makes this a
  // prefix test.
  EXPECT_EQ(version.rfind("version=", 0), 0u) << version;
  EXPECT_TRUE(cache->TryGet<BaseLeaderboardList>("BaseLeaderboard"));
  // The contents are the same, so it is the identity of the two lists that differs. A caller may
  // reorder its list without touching the held one.
  EXPECT_NE(Run(Get<IBaseLeaderboardGetAllAction>()->ProcessAsync()), cache->Get<BaseLeaderboardList>("BaseLeaderboard"))
      << "the action hands out a copy of the held list";

  const std::string f = std::to_string(franchiseId);
  // The kept keys are near misses: another franchise on a board that is refreshed, and a board
  // that is not in the list.
  std::vector<std::string> dropped, kept{"LeaderboardEntry/3/Franchise/99", "LeaderboardEntry/2"};
  for (const char* board : {"1", "3", "5"}) {
    dropped.push_back(std::string("LeaderboardEntry/") + board);
    dropped.push_back(std::string("LeaderboardEntry/") + board + "/Franchise/" + f);
  }
  // Plain numbers stand in for the entries, since the refresh has to find what it drops by key
  // alone.
  for (const auto& key : dropped) cache->AddOrUpdate(key, 1, std::chrono::minutes(1));
  for (const auto& key : kept) cache->AddOrUpdate(key, 1, std::chrono::minutes(1));
  EXPECT_TRUE(Run(Get<IRefreshLeaderBoardAction>()->ProcessAsync(franchiseId)));
  for (const auto& key : dropped) EXPECT_FALSE(cache->TryGet<int>(key)) << key;
  for (const auto& key : kept) EXPECT_TRUE(cache->TryGet<int>(key)) << key << ": another franchise's or board's key stays";
  EXPECT_TRUE(cache->TryGet<BaseLeaderboardList>("BaseLeaderboard"));
  EXPECT_EQ(RequestCount("api/v1/content/leaderboards"), 1u) << "the refresh reads the held leaderboards";
}

// Each failure is scripted for one request and must arrive as a faulted task, not as an empty
// result.
TEST_F(LeaderboardServerTest, FailuresPassToTheCallerAndHoldNothing) {
  server.Script("POST", kFilterPath3, {.status = 500, .times = 1});
  // Nothing is held yet, so start 1 has to go to the server and meets the scripted 500.
  auto page = Await(Get<IGetLeaderboardAction>()->ProcessAsync(GetLeaderboardInput{3, 1, 20}));
  EXPECT_TRUE(page.IsFaulted());
  EXPECT_FALSE(cache->TryGet<LeaderboardEntryList>("LeaderboardEntry/3"));

  // The leaderboards have not been read in this test, so the refresh must fetch them before it
  // knows which keys to drop.
  server.Script("GET", "api/v1/content/leaderboards", {.status = 500, .times = 1});
  auto refresh = Await(Get<IRefreshLeaderBoardAction>()->ProcessAsync(franchiseId));
  EXPECT_TRUE(refresh.IsFaulted()) << "a failing read of the leaderboards fails the refresh";

  // The stand-in refuses a filter without its numbers.
  const nlohmann::ordered_json bad = {{"start", "one"}};
  auto refused = Await(client->PostAsync<nlohmann::ordered_json>(kFilterPath3, &bad));
  EXPECT_TRUE(refused.IsFaulted());
}

}  // namespace
}  // namespace VNT::Leaderboards
