// The recent-match reads, the plays and their scores, the match-played announcement, the average of
// match statistics and the modes core's handler wiring, against the stand-in (answers scripted for
// franchise 42).
#include "engine/base/Console.h"
#include "framework/actions/ScriptableEventListener.h"
#include "game/modes/logic/FixturePlayActions.h"
#include "game/modes/logic/MatchPlayedAction.h"
#include "game/modes/logic/MatchReadActions.h"
#include "game/modes/logic/MatchStatisticsActions.h"
#include "game/modes/tests/ModesTestSupport.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerReadActions.h"

namespace VNT::Modes::Testing {
namespace {

// The scores and mode may be left out. The order is match id, home, away, home score, away score,
// so MatchJson(61, 8, 42, 17, 24) is match 61 with franchise 42 playing away and winning 24 to 17.
std::string MatchJson(int id, int home, int away, int homeScore = 0, int awayScore = 0, int mode = 2) {
  return R"({"id": )" + std::to_string(id) + R"(, "matchMode": )" + std::to_string(mode) + R"(, "homeFranchiseId": )" +
         std::to_string(home) + R"(, "awayFranchiseId": )" + std::to_string(away) + R"(, "homeScore": )" + std::to_string(homeScore) +
         R"(, "awayScore": )" + std::to_string(awayScore) + "}";
}

// Keeps a copy of each message, so a test can check how many were published and what they held
// after the action has finished.
class PlayedLog final : public Orvex::Core::ISubscriber<MatchPlayedMessage> {
 public:
  void OnMessage(const MatchPlayedMessage& m) override { messages.push_back(m); }
  std::vector<MatchPlayedMessage> messages;
};

class MatchReadTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The cached source sits over the fixture's client and the same cache the tests empty, so a
    // DeleteAll in a test also drops the users and players read earlier.
    container.RegisterSingleton<Players::IUserPlayerDataSource>(std::make_shared<Players::UserPlayerCachedDataSource>(
        std::make_shared<Players::UserPlayerDataSource>(client), cache));
    container.Register<Players::IUserPlayerGetAllInMatchAction, Players::UserPlayerGetAllInMatchAction>(
        Orvex::Core::DependencyScope::Singleton);
    // Subscribed in the set-up, so messages published at any point of a test body land in the log.
    Orvex::Core::MessageBus::Default()->Subscribe(played);
  }
  void TearDown() override {
    // The default bus outlives a single test. Without this the log of a finished test would stay
    // subscribed while later tests publish.
    Orvex::Core::MessageBus::Default()->Unsubscribe(played);
    ModesTest::TearDown();
  }
  // Franchise f is owned by user f + 100.
  void AnswerParticipants(std::vector<int> franchises) {
    // The text starts as "[" with length 1, so the size check is false for the first franchise and
    // true from the second on, which puts commas just between entries. {42, 8} gives franchises 42
    // and 8, then users 142 and 108. Both filter answers are scripted together because the
    // participants are read in two steps.
    std::string list = "[";
    for (int f : franchises) list += std::string(list.size() > 1 ? "," : "") + R"({"id": )" + std::to_string(f) + R"(, "userId": )" + std::to_string(f + 100) + "}";
    Answer("GET", "api/v1/franchises/filter", list + "]");
    std::string users = "[";
    for (int f : franchises) users += std::string(users.size() > 1 ? "," : "") + R"({"id": )" + std::to_string(f + 100) + "}";
    Answer("GET", "api/v1/users/filter", users + "]");
  }
  RecentMatches Recent(std::int32_t amount) {
    MatchGetRecentInput input(kFranchise, std::vector<MatchMode>{MatchMode::QuickGame}, amount);
    return Result(Get<IMatchGetRecentAction>()->ProcessAsync(input));
  }
  // Hands back the unfinished task instead of its result, so a test can pass it to Result when it
  // expects a value or to Failure when it expects an error.
  Engine::Task<MatchWithParticipants> FirstRecent() {
    MatchGetFirstRecentInput input(kFranchise, std::vector<MatchMode>{MatchMode::QuickGame});
    return Get<IMatchGetFirstRecentAction>()->ProcessAsync(input);
  }
  // The action is made per resolve; its caller holds it while it runs.
  void Played(std::int64_t franchiseId, std::int64_t matchId, MatchMode mode, bool isReplay) {
    MatchPlayedInput input(franchiseId, matchId, mode, isReplay);
    auto action = Get<IMatchPlayedAction>();
    Result(action->ProcessAsync(input));
  }

  // Made anew with each fixture object, so a test starts with an empty log. Tests that run several
  // cases clear it themselves.
  std::shared_ptr<PlayedLog> played = std::make_shared<PlayedLog>();
};

TEST_F(MatchReadTest, RecentMatchesAskTheirFranchisesThenTheUsersOfTheAnsweredOnes) {
  // Franchise 42 is home in match 3 and away in matches 2 and 1, so this list covers an id that
  // repeats across both sides.
  Answer("GET", "api/v1/matches/recent", "[" + MatchJson(3, 42, 8) + "," + MatchJson(2, 15, 42) + "," + MatchJson(1, 8, 42) + "]");
  // 42 and 8 owned by one user: the user asked twice, in the franchises' answered order.
  Answer("GET", "api/v1/franchises/filter", R"([{"id": 8, "userId": 500}, {"id": 42, "userId": 500}, {"id": 15, "userId": 115}])");
  Answer("GET", "api/v1/users/filter", R"([{"id": 500}, {"id": 115}])");
  const RecentMatches recent = Recent(5);
  EXPECT_EQ(Ids(&recent.matches), (std::vector<std::int64_t>{3, 2, 1}));
  // The franchises keep the order of the server's answer, 8, 42, 15, and not the order in which
  // they were asked for, 42, 15, 8.
  EXPECT_EQ(Ids(&recent.franchises), (std::vector<std::int64_t>{8, 42, 15}));
  EXPECT_EQ(Ids(&recent.users), (std::vector<std::int64_t>{500, 115}));
  Strings calls = Calls();
  // An assertion that ends the test, because the next checks index the second and third call.
  ASSERT_EQ(calls.size(), 3u);
  // Home ids come first, 42, 15, 8, then the away ids 8, 42, 42, which have all been seen already.
  // That leaves 42, 15, 8, each sent once.
  EXPECT_EQ(calls[1], "GET api/v1/franchises/filter?ids=42&ids=15&ids=8");
  // The action asks for 500, 500, 115; the user source sends each id once.
  EXPECT_EQ(calls[2], "GET api/v1/users/filter?ids=500&ids=115");

  // No match asks nothing more.
  cache->DeleteAll();
  // The scripts go so that the old list of three matches cannot answer again, and the record goes
  // so that the count below covers just the next read.
  server.ClearScripts();
  server.ClearRecord();
  Answer("GET", "api/v1/matches/recent", "[]");
  const RecentMatches none = Recent(5);
  EXPECT_TRUE(none.matches.empty() && none.users.empty() && none.franchises.empty());
  // The single call is the recent-match request itself. With no matches there are no ids, and
  // neither filter request may be sent with an empty list.
  EXPECT_EQ(Calls().size(), 1u);
  // An empty list is a normal outcome here: the action succeeds with every member null, in
  // contrast to a match whose home user is missing, which fails.
  const MatchWithParticipants first = Result(FirstRecent());
  EXPECT_FALSE(first.match || first.homeUser || first.homeFranchise || first.awayUser || first.awayFranchise);
}

TEST_F(MatchReadTest, TheFirstRecentAsksForOneAndFailsWithoutItsHomeUser) {
  cache->AddOrUpdate("Franchise/42/Match/QuickGame",
                     std::make_shared<std::vector<MatchPtr>>(), SeasonModeCacheLifetimes::kRecentMatches);
  cache->DeleteAll();
  Answer("GET", "api/v1/matches/recent", "[" + MatchJson(61, 42, 8) + "," + MatchJson(60, 8, 42) + "]");
  AnswerParticipants({42, 8});
  const MatchWithParticipants first = Result(FirstRecent());
  ASSERT_TRUE(first.match && first.homeFranchise && first.awayFranchise && first.homeUser && first.awayUser);
  // The answer holds two matches although one was asked for, and the first of them is taken. Its
  // home side is 42, so the home user is 142 and the away user 108.
  EXPECT_EQ(first.match->id, 61);
  EXPECT_EQ(first.homeFranchise->id, 42);
  EXPECT_EQ(first.awayFranchise->id, 8);
  EXPECT_EQ(first.homeUser->id, 142);
  EXPECT_EQ(first.awayUser->id, 108);
  // The "&" after the number is part of the check: without it amount=10 or amount=15 would match
  // as well.
  EXPECT_NE(Calls().front().find("amount=1&"), std::string::npos) << Calls().front();

  // User 142 was read in the first half. Were it still cached, the home user could be found and
  // the failure below would not show.
  cache->DeleteAll();
  server.ClearScripts();
  Answer("GET", "api/v1/matches/recent", "[" + MatchJson(61, 42, 8) + "]");
  Answer("GET", "api/v1/franchises/filter", R"([{"id": 42, "userId": 142}, {"id": 8, "userId": 108}])");
  // Leaves out user 142, the owner of home franchise 42, while the away owner 108 is present, so
  // the error has to name the home side.
  Answer("GET", "api/v1/users/filter", R"([{"id": 108}])");
  EXPECT_NE(Failure(FirstRecent()).find("home user"), std::string::npos);
}

TEST_F(MatchReadTest, PlaysPassThroughAndTheirScoresAreTheTouchdownsAndFieldGoals) {
  Answer("GET", "api/v1/matches/61/plays", "", 404);
  // A 404 for the plays comes back as a null list and not as a failure, so callers have to allow
  // for null.
  EXPECT_EQ(Result(Get<IMatchPlayGetAllAction>()->ProcessAsync(std::int64_t{61})), nullptr);

  std::vector<MatchPlayPtr> plays;
  // The ids follow the position, 1 to 6. Event 3 is the touchdown and 8 the field goal, so plays
  // 1, 3 and 6 are scores and the events 4, 17 and 5 are to be left out.
  for (int event : {8, 4, 3, 17, 5, 3}) {
    auto play = std::make_shared<MatchPlay>();
    play->id = static_cast<std::int64_t>(plays.size()) + 1;
    play->eventType = static_cast<MatchPlay::EventType>(event);
    plays.push_back(play);
  }
  // Nothing is filtered at this call. The result is evaluated while it is walked and sees the
  // plays as they are then, so a change between the call and the loop alters what comes out.
  auto scores = MatchPlayCollection::GetAllScores(plays);
  plays.front()->eventType = MatchPlay::EventType::Tackle;  // walked only now
  std::vector<std::int64_t> ids;
  for (const MatchPlayPtr& play : scores) ids.push_back(play->id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 6})) << "the first play is no longer a field goal when walked";
  plays.front()->eventType = MatchPlay::EventType::FieldGoalScored;
  std::vector<int> events;
  for (const MatchPlayPtr& play : MatchPlayCollection::GetAllScores(plays)) events.push_back(static_cast<int>(play->eventType));
  // With the first play a field goal again, a fresh call yields it too. The scores keep the order
  // of the plays and are not grouped by kind.
  EXPECT_EQ(events, (std::vector<int>{8, 3, 3}));
}

TEST_F(MatchReadTest, AMatchPlayedMessageTellsTheNewestMatchWithTheShownMatchsPlaysAndPlayers) {
  // The newest match and the shown match are separate fields because they may differ: the result
  // is taken from the first, the plays and players from the second.
  struct Case {
    const char* name;
    std::string newest;  // the newest quick-game match of 42
    std::int64_t shown;  // the input match
    bool replay;
    MatchMode mode;
    bool win, lose, tie;
  };
  // Franchise 42 is away in the first two cases and home in the third, so the result has to be
  // worked out from the right side: 17-24 is a win for the away side, and 7-14 a loss for the home
  // side.
  const Case cases[] = {
      {"away win 17-24", MatchJson(61, 8, 42, 17, 24), 61, false, MatchMode::QuickGame, true, false, false},
      {"tie 10-10", MatchJson(61, 8, 42, 10, 10), 61, false, MatchMode::QuickGame, false, false, true},
      {"replay of an older match", MatchJson(61, 42, 8, 7, 14, 4), 55, true, MatchMode::WeekendLeague, false, true, false},
  };
  // Each match has its own play and player ids, so the ids in the message show which match was
  // read. These answers stay in place for all the cases, while the recent match is scripted once
  // per case.
  Answer("GET", "api/v1/matches/61/plays", R"([{"id": 611, "eventType": 3}])");
  Answer("GET", "api/v1/matches/55/plays", R"([{"id": 551, "eventType": 8}, {"id": 552, "eventType": 12}])");
  Answer("GET", "api/v3/matches/61/players", R"([{"id": 9001, "franchiseId": 42}])");
  Answer("GET", "api/v3/matches/55/players", R"([{"id": 9002, "franchiseId": 42}, {"id": 9003, "franchiseId": 42}])");
  AnswerParticipants({42, 8});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a later case could be given the previous case's newest match from the cache,
    // and the scores would not be its own.
    cache->DeleteAll();
    played->messages.clear();
    AnswerOnce("GET", "api/v1/matches/recent", "[" + c.newest + "]");
    Played(kFranchise, c.shown, c.mode, c.replay);
    ASSERT_EQ(played->messages.size(), 1u);
    const MatchPlayedMessage& m = played->messages[0];
    // Stays 61 in the replay case too, although the match shown there is 55.
    EXPECT_EQ(m.matchId, 61);
    EXPECT_TRUE(m.matchIsOwn);
    EXPECT_EQ(std::tuple(m.didWin, m.didLose, m.didTie), std::tuple(c.win, c.lose, c.tie));
    EXPECT_EQ(m.isReplay, c.replay);
    // The type is the number of the mode passed in by the caller.
    EXPECT_EQ(m.matchType, static_cast<std::int32_t>(c.mode));
    EXPECT_EQ(m.franchiseId, kFranchise);
    std::vector<std::int64_t> playIds, playerIds;
    for (const auto& p : m.matchPlays) playIds.push_back(p->id);
    for (const auto& p : m.players) playerIds.push_back(p->id);
    // For the replay of match 55 the plays are 551 and 552 and the players 9002 and 9003, even
    // though the message carries match id 61.
    const std::vector<std::int64_t> wantPlays = c.shown == 61 ? std::vector<std::int64_t>{611} : std::vector<std::int64_t>{551, 552};
    const std::vector<std::int64_t> wantPlayers = c.shown == 61 ? std::vector<std::int64_t>{9001} : std::vector<std::int64_t>{9002, 9003};
    EXPECT_EQ(playIds, wantPlays);
    EXPECT_EQ(playerIds, wantPlayers);
  }

  // Not own: every result flag false.
  SetFranchise(77);
  cache->DeleteAll();
  played->messages.clear();
  AnswerOnce("GET", "api/v1/matches/recent", "[" + MatchJson(61, 42, 8, 21, 14) + "]");
  Played(kFranchise, 61, MatchMode::QuickGame, true);
  ASSERT_EQ(played->messages.size(), 1u);
  // Franchise 42 won this match 21 to 14, yet with 77 as the current franchise the message reports
  // no win. It is still published, so subscribers must look at matchIsOwn before reading three
  // false flags as a result.
  EXPECT_FALSE(played->messages[0].matchIsOwn || played->messages[0].didWin || played->messages[0].didLose || played->messages[0].didTie);

  // Empty plays or no players publish nothing.
  SetFranchise(kFranchise);
  for (const char* emptied : {"api/v1/matches/61/plays", "api/v3/matches/61/players"}) {
    SCOPED_TRACE(emptied);
    cache->DeleteAll();
    played->messages.clear();
    AnswerOnce("GET", "api/v1/matches/recent", "[" + MatchJson(61, 42, 8, 21, 14) + "]");
    AnswerOnce("GET", emptied, "[]");
    // Removes the lasting answers of the cases above, which held filled plays and players for
    // match 61. The participants have to be scripted again after it.
    server.ClearScripts();
    AnswerOnce("GET", "api/v1/matches/recent", "[" + MatchJson(61, 42, 8, 21, 14) + "]");
    AnswerParticipants({42, 8});
    // One list is emptied per round while the other keeps one entry, so each empty list is shown
    // to be enough by itself to hold the message back.
    const bool playsEmpty = std::string(emptied).find("plays") != std::string::npos;
    Answer("GET", "api/v1/matches/61/plays", playsEmpty ? "[]" : R"([{"id": 611, "eventType": 3}])");
    Answer("GET", "api/v3/matches/61/players", playsEmpty ? R"([{"id": 9001, "franchiseId": 42}])" : "[]");
    Played(kFranchise, 61, MatchMode::QuickGame, false);
    EXPECT_TRUE(played->messages.empty());
  }
}

// The id and match id are fixed and not zero, which lets the average test see that they are not
// carried over into the result.
MatchStatisticsPtr Record(std::int64_t franchise, std::int32_t points, std::int32_t passing = 0, std::int32_t running = 0,
                          std::int32_t pointsAgainst = 0, std::int32_t passingAgainst = 0, std::int32_t runningAgainst = 0) {
  auto s = std::make_shared<MatchStatistics>();
  s->id = 1;
  s->matchId = 61;
  s->franchiseId = franchise;
  s->points = points;
  s->passingYards = passing;
  s->runningYards = running;
  s->pointsAgainst = pointsAgainst;
  s->passingYardsAgainst = passingAgainst;
  s->runningYardsAgainst = runningAgainst;
  return s;
}

TEST(MatchStatisticsAverage, OrientsEachRecordAndRoundsTheFloatMeanHalfToEven) {
  using List = std::vector<MatchStatisticsPtr>;
  struct Case {
    const char* name;
    List records;
    std::int32_t points, passing, running, pointsAgainst;
  };
  // Means are rounded to the nearest whole number and exact halves to the even one: 47 / 3 = 15.67
  // gives 16, 605 / 2 = 302.5 gives 302, and -5 / 2 = -2.5 gives -2. An opponent's record is
  // turned round first, so passing is (200 + 120) / 2 = 160 and running (90 + 70) / 2 = 80. A null
  // record counts neither in the sum nor in the divisor: null and 7 average 7, not 3.5.
  const Case cases[] = {
      {"own points", {Record(42, 10), Record(42, 17), Record(42, 20)}, 16, 0, 0, 0},
      // The opponent's record of the match: its "against" is the franchise's own.
      {"own and opponent", {Record(42, 0, 200, 90), Record(8, 0, 0, 0, 0, 120, 70)}, 0, 160, 80, 0},
      {"301 and 304", {Record(42, 301), Record(42, 304)}, 302, 0, 0, 0},
      {"-3 and -2", {Record(42, -3), Record(42, -2)}, -2, 0, 0, 0},
      {"an opponent's 14 to 28", {Record(8, 14, 0, 0, 28)}, 28, 0, 0, 14},
      {"absent and own 7", {nullptr, Record(42, 7)}, 7, 0, 0, 0},
      {"only absent", {nullptr}, 0, 0, 0, 0},
      {"none", {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MatchStatisticsPtr average = MatchStatisticsCollection::GetAverage(std::make_shared<List>(c.records), 42);
    // A record is returned even when nothing is left to average. The last two cases have a divisor
    // of zero and must give zeros, not null.
    ASSERT_TRUE(average);
    EXPECT_EQ(std::tuple(average->points, average->passingYards, average->runningYards, average->pointsAgainst),
              std::tuple(c.points, c.passing, c.running, c.pointsAgainst));
    // An average belongs to no single match or franchise, so these stay 0 although the records
    // carry 1, 61 and their franchise.
    EXPECT_EQ(std::tuple(average->id, average->matchId, average->franchiseId), std::tuple(0, 0, 0));
  }
  EXPECT_EQ(MatchStatisticsCollection::GetAverage(MatchStatisticsList{}, 42)->points, 0) << "an absent sequence";
  // 7 / 3 rounds down.
  EXPECT_EQ(MatchStatisticsCollection::GetAverage(std::make_shared<List>(List{Record(42, 2), Record(42, 2), Record(42, 3)}), 42)->points, 2);
}

TEST_F(MatchReadTest, StatisticsAreReadByMatchId) {
  Answer("GET", "api/v1/matches/filter/statistics",
         R"([{"id": 611, "matchId": 61, "franchiseId": 42, "points": 21}, {"id": 612, "matchId": 61, "franchiseId": 8, "points": 14}])");
  std::vector<std::int64_t> ids{61};
  // The input is a list of match ids, while the ids compared are those of the records. Match 61
  // yields one record for each side.
  EXPECT_EQ(Ids(Result(Get<IMatchStatisticsGetAction>()->ProcessAsync(ids))), (std::vector<std::int64_t>{611, 612}));
}

TEST_F(MatchReadTest, TheWiringGivesAMatchPlayedActionPerResolveAndRoutesTypesFiveToSeven) {
  // Both pointers are alive during the comparison, so different addresses do mean two objects and
  // not one freed and made again.
  EXPECT_NE(Get<IMatchPlayedAction>(), Get<IMatchPlayedAction>());
  for (auto same : {Get<IFixtureGetPendingAction>() == Get<IFixtureGetPendingAction>(),
                    Get<IMatchGetRecentAction>() == Get<IMatchGetRecentAction>(),
                    Get<IFixtureSimulateByVideoAction>() == Get<IFixtureSimulateByVideoAction>(),
                    Get<IMatchStatisticsGetAction>() == Get<IMatchStatisticsGetAction>()})
    EXPECT_TRUE(same);
  auto table = Get<Orvex::Content::UserConsumableApplyHandlerTable>();
  // The cast gives null for a handler of another type as well as for a missing one, so each check
  // covers both the presence and the concrete type.
  EXPECT_TRUE(std::dynamic_pointer_cast<SeasonEntryTicketUserConsumableApplyHandler>(table->GetAction(5)));
  EXPECT_TRUE(std::dynamic_pointer_cast<FixtureTicketUserConsumableApplyHandler>(table->GetAction(6)));
  EXPECT_TRUE(std::dynamic_pointer_cast<FixtureChoosePendingOpponentUserConsumableApplyHandler>(table->GetAction(7)));
}

// Hands out nothing.
class NoAssignment final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferencesAssignInput>,
                           public Orvex::Content::IUserEntityReferencesAssignAction {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferencesAssignInput) override { return Engine::CompletedTask(); }
};

class SeasonClaims final : public Orvex::Core::ISubscriber<SeasonClaimedMessage> {
 public:
  // A message without a season is noted as -1, so it shows up as a wrong id in the comparison and
  // does not crash the test.
  void OnMessage(const SeasonClaimedMessage& m) override { seasons.push_back(m.newSeason ? m.newSeason->id : -1); }
  std::vector<std::int64_t> seasons;
};

TEST_F(MatchReadTest, TheHandlersDropAJoinedSeasonAndAnnounceAClaim) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
  container.RegisterSingleton<Orvex::Content::IUserEntityReferencesAssignAction>(std::make_shared<NoAssignment>());
  VNTModesCoreScriptableActionHandlerRegistrator().RegisterHandlers(container);

  // Two modes are cached so that the test can tell dropping the joined mode's season from emptying
  // the whole cache.
  for (MatchMode mode : {MatchMode::QuickGame, MatchMode::WeekendLeague})
    cache->AddOrUpdate(SeasonCachedDataSource::GetCacheKey(mode), std::make_shared<Season>(), std::chrono::hours(1));
  SeasonJoinedMessage joined;
  joined.settings = std::make_shared<SeasonSettings>();
  joined.settings->matchMode = MatchMode::QuickGame;
  Orvex::Core::MessageBus::Default()->Publish(joined);
  // Checked straight after Publish, so the handler must have finished by the time Publish returns.
  // The key is spelled out, which also pins the format that GetCacheKey produces.
  EXPECT_FALSE(cache->TryGet<SeasonPtr>("Season/QuickGame").has_value());
  EXPECT_TRUE(cache->TryGet<SeasonPtr>("Season/WeekendLeague").has_value());
  {
    // The block limits the capture to this one publish, so the count of one warning is not
    // disturbed by the rest of the test.
    Engine::ConsoleCapture console;
    Orvex::Core::MessageBus::Default()->Publish(SeasonJoinedMessage{});
    const auto warnings = console.Texts(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "a joined message without settings is logged";
    EXPECT_NE(warnings[0].find("[Logic]"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("SeasonJoinedMessage without its settings"), std::string::npos) << warnings[0];
    // Without settings there is no mode to build a key from, so the cached season of the other
    // mode has to survive.
    EXPECT_TRUE(cache->TryGet<SeasonPtr>("Season/WeekendLeague").has_value());
  }

  auto claims = std::make_shared<SeasonClaims>();
  Orvex::Core::MessageBus::Default()->Subscribe(claims);
  auto settings = std::make_shared<SeasonSettings>();
  settings->id = 20;
  settings->matchMode = MatchMode::QuickGame;
  cache->AddOrUpdate("SeasonSettings", std::make_shared<std::vector<SeasonSettingsPtr>>(1, settings), std::chrono::hours(1));
  Answer("GET", "api/v1/franchises/42/seasons/2", R"({"id": 311, "startTimestamp": 100, "endTimestamp": 200, "matchMode": 2})");
  // The one-time refusal is used up by the first claim, and the lasting answer below then serves
  // the second. The same input is thus first refused with 400 and then accepted.
  AnswerOnce("PUT", "api/v1.6/franchises/42/seasons/311/claim", R"({"code": "season-notended"})", 400);
  Answer("PUT", "api/v1.6/franchises/42/seasons/311/claim", "[]");
  SeasonClaimInput claim(311, kFranchise, MatchMode::QuickGame);
  (void)Failure(Get<ISeasonClaimAction>()->ProcessAsync(claim));
  EXPECT_TRUE(claims->seasons.empty()) << "a refused claim announces nothing";
  (void)Result(Get<ISeasonClaimAction>()->ProcessAsync(claim));
  // Two attempts leave one entry, so the message is published once and after the claim has
  // succeeded.
  EXPECT_EQ(claims->seasons, std::vector<std::int64_t>{311});
  Orvex::Core::MessageBus::Default()->Unsubscribe(claims);
}

}  // namespace
}  // namespace VNT::Modes::Testing
