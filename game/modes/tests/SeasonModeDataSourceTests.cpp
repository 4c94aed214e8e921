// The season modes' cached sources against the stand-in (answers scripted for franchise 42): what
// each operation sends, under which key and for how long its answer is kept, what a write removes,
// the recent list cut to its amount, the statistics merge of cached and fetched records, and
// absent answers asked for again.
#include <functional>

#include "game/modes/data/SeasonModeDataSources.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes::Testing {
namespace {

// Drives the cached data sources of fixtures, matches, plays, seasons, settings and statistics
// against scripted answers and compares requests and cache entries. The usual pattern is to read
// once, clear the server's record and read again, so that an empty record proves the cache
// answered. Lifetimes are tested by moving the device clock, which the cache goes by, and not by
// waiting. The expected keys and request lines are written out in full, so a change to a key, a
// path or the order of query values shows up here.
constexpr std::int64_t kDay = 24 * 3600;
const char* const kFixtures = R"([{"id": 913, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 8}])";
const char* const kSeason = R"({"id": 311, "franchiseId": 42, "wins": 1, "matchMode": 4})";

// The ids run from 1 to the count, so a cut list is easy to state as a prefix: a count of 3 gives
// ids 1, 2 and 3, and 0 gives an empty array.
std::string MatchesJson(int count) {
  std::string json = "[";
  for (int i = 1; i <= count; ++i) json += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) + "}";
  return json + "]";
}

class SeasonModeDataSourceTest : public ModesTest {
 protected:
  // Whether the entry still lives `seconds` from now (the clock is put back afterwards; a lapsed
  // entry is removed by the read).
  bool LivesAfter(const std::function<bool()>& held, std::int64_t seconds) {
    // Must stay in scope during the call to `held`, because the cache judges the entry by the
    // device clock at the moment of the read.
    Engine::ScopedDeviceClock later{Engine::DeviceClock::UtcNow().AddSeconds(seconds)};
    return held();
  }
  template <class T>
  std::function<bool()> Holds(std::string key) {
    // Returns a check to run later, once the case has filled the cache; the key is captured by
    // copy because the parameter is gone by then.
    return [this, key] { return cache->Get<T>(key) != nullptr; };
  }
};

TEST_F(SeasonModeDataSourceTest, EachOperationSendsItsRequestAndKeepsItsAnswerUnderItsKey) {
  // The request paths carry the mode as its number, 2 for QuickGame and 4 for WeekendLeague, while
  // the cache keys spell out its name.
  Answer("GET", "api/v2/franchises/42/fixtures/2/pending", kFixtures);
  Answer("POST", "api/v2/franchises/42/fixtures/4/choose", R"({"id": 913, "matchMode": 4})");
  Answer("GET", "api/v1/matches/recent", MatchesJson(3));
  Answer("GET", "api/v1/franchises/42/seasons/4", kSeason);
  Answer("GET", "api/v1/matches/77/plays", R"([{"id": 1, "matchId": 77, "eventType": 3}])");
  Answer("GET", "api/v1/matches/77", R"({"id": 77, "matchMode": 2})");
  Answer("GET", "api/v1/configuration/season/settings", R"([{"id": 20, "matchMode": 2}])");

  auto fixtures = Get<IFixtureDataSource>();
  auto matches = Get<IMatchDataSource>();
  auto plays = Get<IMatchPlayDataSource>();
  auto seasons = Get<ISeasonDataSource>();
  auto settings = Get<ISeasonSettingsDataSource>();
  (void)Result(settings->GetAllAsync());  // the content version is read once, before the table
  // Drops the settings read from the record, so each case starts with no calls and can be compared
  // with exactly one.
  server.ClearRecord();
  const std::int64_t year = 365 * kDay;

  // An empty `held` marks an operation that must go to the server each time; its lifetime is then
  // ignored.
  struct Case {
    const char* what;
    std::function<void()> run;
    std::string call;   // the one request sent
    std::function<bool()> held;  // none: nothing cached
    std::int64_t lifetime;
  };
  // The two recent cases ask for the same modes in swapped order. The order goes into both the
  // query and the key, so they are separate entries and each sends its own request.
  const Case cases[] = {
      {"pending of mode 2", [&] { EXPECT_EQ(Ids(Result(fixtures->GetPendingAsync(42, MatchMode::QuickGame))), std::vector<std::int64_t>{913}); },
       "GET api/v2/franchises/42/fixtures/2/pending", Holds<FixtureList>("Franchise/42/Fixture/QuickGame/Pending"), year},
      {"choosing 913 in mode 4", [&] { EXPECT_EQ(Result(fixtures->ChooseFixtureAsync(42, MatchMode::WeekendLeague, 913))->id, 913); },
       R"(POST api/v2/franchises/42/fixtures/4/choose {"FixtureId":913})", nullptr, 0},
      {"recent league and quick game", [&] { EXPECT_EQ(Result(matches->GetRecentAsync(42, {MatchMode::League, MatchMode::QuickGame}, 5))->size(), 3u); },
       "GET api/v1/matches/recent?franchiseId=42&amount=5&matchModes=1&matchModes=2", Holds<MatchList>("Franchise/42/Match/League_QuickGame"), 300},
      {"recent in the other order", [&] { (void)Result(matches->GetRecentAsync(42, {MatchMode::QuickGame, MatchMode::League}, 5)); },
       "GET api/v1/matches/recent?franchiseId=42&amount=5&matchModes=2&matchModes=1", Holds<MatchList>("Franchise/42/Match/QuickGame_League"), 300},
      {"season of mode 4", [&] { EXPECT_EQ(Result(seasons->GetAsync(42, MatchMode::WeekendLeague))->id, 311); },
       "GET api/v1/franchises/42/seasons/4", Holds<SeasonPtr>("Season/WeekendLeague"), year},
      {"plays of 77", [&] { EXPECT_EQ(Result(plays->GetAllAsync(77))->size(), 1u); }, "GET api/v1/matches/77/plays", Holds<MatchPlayList>("Match/77/MatchPlay"), year},
      {"match by id", [&] { EXPECT_EQ(Result(matches->GetByIdAsync(77))->matchMode, MatchMode::QuickGame); }, "GET api/v1/matches/77", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run();
    EXPECT_EQ(Calls(), Strings{c.call});
    server.ClearRecord();
    // The same call again tells the two kinds apart: a cached operation sends nothing, an uncached
    // one sends its request once more.
    c.run();
    if (!c.held) {
      EXPECT_EQ(Calls().size(), 1u) << "asked again";
    } else {
      EXPECT_TRUE(Calls().empty()) << "served from the cache";
      // The check inside the lifetime has to come first, since the later one removes the lapsed
      // entry. For the recent lists this means alive at 299 seconds and gone at 301.
      EXPECT_TRUE(LivesAfter(c.held, c.lifetime - 1));
      EXPECT_FALSE(LivesAfter(c.held, c.lifetime + 1));
    }
    server.ClearRecord();
  }
  EXPECT_NE(cache->Get<SeasonSettingsList>("SeasonSettings"), nullptr);
  EXPECT_EQ(cache->Get<FixtureList>("Franchise/42/Fixture/WeekendLeague/Pending"), nullptr) << "the choice stored nothing";
}

TEST_F(SeasonModeDataSourceTest, TheSeasonKeyHoldsNoFranchiseAndAClaimDropsItUnlessRefused) {
  auto seasons = Get<ISeasonDataSource>();
  // Scripted for franchise 42 only; the read for 43 is answered from the entry 42 left, because
  // the key is just Season/QuickGame.
  Answer("GET", "api/v1/franchises/42/seasons/2", R"({"id": 311, "franchiseId": 42, "matchMode": 2})");
  EXPECT_EQ(Result(seasons->GetAsync(42, MatchMode::QuickGame))->id, 311);
  EXPECT_EQ(Result(seasons->GetAsync(43, MatchMode::QuickGame))->franchiseId, 42) << "one season per mode, whoever asks";
  EXPECT_EQ(Calls().size(), 1u);

  // The refusal is scripted for one request, so the claim further down reaches the successful
  // answer. The entry may be dropped only once the server has accepted the claim.
  AnswerOnce("PUT", "api/v1.6/franchises/42/seasons/311/claim", R"({"code": "season-notended"})", 400);
  (void)Failure(seasons->ClaimAsync(311, 42, MatchMode::QuickGame));
  EXPECT_NE(cache->Get<SeasonPtr>("Season/QuickGame"), nullptr) << "kept when refused";

  Answer("PUT", "api/v1.6/franchises/42/seasons/311/claim", R"([{"id": 640, "entity": {"id": 15, "typeId": 15}}])");
  server.ClearRecord();
  EXPECT_EQ(Ids(Result(seasons->ClaimAsync(311, 42, MatchMode::QuickGame))), std::vector<std::int64_t>{640});
  EXPECT_EQ(Calls(), Strings{"PUT api/v1.6/franchises/42/seasons/311/claim"}) << "no body, no mode";
  // After a successful claim the cached season is out of date, so the next read has to go to the
  // server.
  EXPECT_EQ(cache->Get<SeasonPtr>("Season/QuickGame"), nullptr);
}

TEST_F(SeasonModeDataSourceTest, AnAbsentAnswerIsAskedForAgainAndTheRecentListIsCutToItsAmount) {
  auto fixtures = Get<IFixtureDataSource>();
  for (int read = 0; read < 2; ++read) EXPECT_EQ(Result(fixtures->GetPendingAsync(42, MatchMode::QuickGame)), nullptr);
  EXPECT_EQ(server.RequestsTo("api/v2/franchises/42/fixtures/2/pending").size(), 2u) << "404 twice: asked twice";

  auto matches = Get<IMatchDataSource>();
  Answer("GET", "api/v1/matches/recent", MatchesJson(12));
  // Fills the entry with all twelve matches; the reads below are cut from it.
  EXPECT_EQ(Result(matches->GetRecentAsync(42, {MatchMode::QuickGame}, 12))->size(), 12u);
  server.ClearRecord();
  struct Cut {
    std::int32_t amount;
    std::vector<std::int64_t> ids;
  };
  // The key names the franchise and the modes but not the amount, so one entry serves them all.
  // Amount 4 gives ids 1 to 4, 0 and -3 give an empty list that is not null, and 40 gives the
  // twelve there are.
  for (const Cut& cut : {Cut{4, {1, 2, 3, 4}}, Cut{1, {1}}, Cut{0, {}}, Cut{-3, {}}, Cut{40, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}}) {
    SCOPED_TRACE(cut.amount);
    const MatchList list = Result(matches->GetRecentAsync(42, {MatchMode::QuickGame}, cut.amount));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Ids(list), cut.ids);
  }
  // None of the five reads reached the server, not even the one for 40 that the entry could not
  // fill.
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(cache->Get<MatchList>("Franchise/42/Match/QuickGame")->size(), 12u) << "the entry keeps its twelve";

  // A list read with amount 30 serves an amount of 1 within five minutes; after that the server is
  // asked with 1.
  cache->DeleteAll();
  Answer("GET", "api/v1/matches/recent", MatchesJson(1));
  clock.AdvanceSeconds(301);
  EXPECT_EQ(Result(matches->GetRecentAsync(42, {MatchMode::QuickGame}, 1))->size(), 1u);
  EXPECT_EQ(Calls(), Strings{"GET api/v1/matches/recent?franchiseId=42&amount=1&matchModes=2"});
}

// The plays request names no length: more plays than any match holds is a bad answer, refused before
// a play is decoded, and nothing is kept.
TEST_F(SeasonModeDataSourceTest, MorePlaysThanAMatchCanHoldAreRefused) {
  // Builds a valid answer of any length, so that only the number of plays can be the reason for a
  // refusal.
  auto playsOf = [](std::size_t count) {
    std::string json = "[";
    for (std::size_t i = 1; i <= count; ++i) json += (i > 1 ? ",{\"id\":" : "{\"id\":") + std::to_string(i) + R"(,"matchId":77})";
    return json + "]";
  };
  // Taken from the source itself, so the test follows when the limit is changed.
  constexpr std::size_t kCeiling = MatchPlayDataSource::kMaximumMatchPlays;
  auto plays = Get<IMatchPlayDataSource>();
  Answer("GET", "api/v1/matches/77/plays", playsOf(kCeiling + 1));
  // Await is used because Result would report the expected failure as an error.
  EXPECT_TRUE(Await(plays->GetAllAsync(77)).IsFaulted());
  EXPECT_EQ(cache->Get<MatchPlayList>("Match/77/MatchPlay"), nullptr);

  // Removes the answer that was too long, so the second read can only meet the new one.
  server.ClearScripts();
  Answer("GET", "api/v1/matches/77/plays", playsOf(kCeiling));
  const MatchPlayList kept = Result(plays->GetAllAsync(77));
  ASSERT_NE(kept, nullptr);
  // Exactly the ceiling is still accepted; one more is not.
  EXPECT_EQ(kept->size(), kCeiling);
}

TEST_F(SeasonModeDataSourceTest, StatisticsMergeCachedRecordsWithOneRequestForTheMissingIds) {
  auto statistics = Get<IMatchStatisticsDataSource>();
  const std::string path = "/api/v1/matches/filter/statistics";  // as the source writes it
  // Match 7 has two records, one for each franchise, and match 6 has one.
  AnswerOnce("GET", path,
             R"([{"id": 1, "matchId": 7, "franchiseId": 42, "points": 21}, {"id": 2, "matchId": 6}, {"id": 3, "matchId": 7, "franchiseId": 8, "points": 17}])");
  const MatchStatisticsList first = Result(statistics->GetMatchStatisticsAsync({6, 7}));
  EXPECT_EQ(Ids(first), (std::vector<std::int64_t>{1, 2, 3})) << "the server's order, both records of 7";
  EXPECT_EQ(Calls(), Strings{"GET api/v1/matches/filter/statistics?matchIds=6&matchIds=7"});
  // Records 1 and 3 share the key of match 7, and the one stored last replaces the other.
  EXPECT_EQ(cache->Get<MatchStatisticsPtr>("MatchStatistics/7")->id, 3) << "the later record of 7 stays";

  server.ClearRecord();
  // The first read returned both records of match 7, but the cache holds one per match, so this
  // read gives just record 3.
  EXPECT_EQ(Ids(Result(statistics->GetMatchStatisticsAsync({7}))), std::vector<std::int64_t>{3});
  EXPECT_TRUE(Calls().empty());

  // 2 cached: one request for 1 and 3; the cached record first, then the fetched in the server's order.
  cache->AddOrUpdate("MatchStatistics/2", Orvex::Core::DecodeJsonAs<MatchStatisticsPtr>(R"({"id": 20, "matchId": 2})"), std::chrono::hours(1));
  // The answer is out of order and holds a record of match 5, which was not requested.
  AnswerOnce("GET", path, R"([{"id": 30, "matchId": 3}, {"id": 10, "matchId": 1}, {"id": 99, "matchId": 5}])");
  // Callers cannot match results to ids by position: asking for 1, 2, 3 gives the cached 20 first,
  // then 30 and 10 as the server sent them, and 99 is left out.
  EXPECT_EQ(Ids(Result(statistics->GetMatchStatisticsAsync({1, 2, 3}))), (std::vector<std::int64_t>{20, 30, 10})) << "5 was not asked for";
  EXPECT_EQ(Calls(), Strings{"GET api/v1/matches/filter/statistics?matchIds=1&matchIds=3"});

  // A failing request answers nothing and keeps what was cached.
  server.ClearRecord();
  // Match 2 is cached but 4 is not, so a request is needed, and its 500 fails the whole call
  // instead of returning the part that is known.
  AnswerOnce("GET", path, "", 500);
  (void)Failure(statistics->GetMatchStatisticsAsync({2, 4}));
  EXPECT_NE(cache->Get<MatchStatisticsPtr>("MatchStatistics/2"), nullptr);
  EXPECT_EQ(cache->Get<MatchStatisticsPtr>("MatchStatistics/4"), nullptr);
}

}  // namespace
}  // namespace VNT::Modes::Testing
