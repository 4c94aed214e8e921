// The season actions against the stand-in (answers scripted for franchise 42): the settings of a
// mode, all seasons in mode order, the claim with what it drops, rereads and hands out unawaited, and
// the season entry ticket's apply handler through the real consumable apply.
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Console.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes::Testing {
namespace {

// Runs the season actions, resolved from the global container, against scripted answers and checks
// the requests sent, the cache entries left and the messages published. SeasonActionTest replaces
// the handing out of items with a version the test completes by hand, and SeasonClaimTest adds
// warmed settings, two successive season answers and seeded match and fixture entries. A test
// scripts its answers first, drives an action to its end through Result, Failure or Await, and
// then reads the server's record, the cache, the assignment or the message log.
const char* const kSettingsPath = "api/v1/configuration/season/settings";

// Hands out nothing: records what it was given and completes when the test says.
class HeldAssignment final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferencesAssignInput>,
                             public Orvex::Content::IUserEntityReferencesAssignAction {
 public:
  std::vector<Orvex::Content::UserEntityReferencesAssignInput> asked;
  // Stays incomplete until a test sets it, so an action that awaited the handing out would never
  // complete and the pump in Await would report it.
  Engine::TaskCompletionSource<bool> done;

 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferencesAssignInput input) override {
    // Recorded before the wait, so a test can read the input while the task is still pending.
    asked.push_back(input);
    return Wait(done.Task());
  }

 private:
  // The coroutine turns the bool task into the void task the action must return; an exception set
  // on `done` is rethrown by co_await and faults that task.
  static Engine::Task<void> Wait(Engine::Task<bool> until) { co_await until; }
};

class SeasonActionTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    // Has to follow the base SetUp, which clears the container and runs the registrators;
    // registered earlier, the held assignment would be wiped.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::IUserEntityReferencesAssignAction>(assignment);
  }
  std::shared_ptr<HeldAssignment> assignment = std::make_shared<HeldAssignment>();
};

TEST_F(SeasonActionTest, TheSettingsOfAModeAreTheFirstOfThatMode) {
  // Mode 4 appears twice, as 21 and then 22, so the lookup must stop at 21; no entry has the mode
  // of League, so that case expects null, written as id 0.
  Answer("GET", kSettingsPath, R"([{"id": 21, "matchMode": 4}, {"id": 20, "matchMode": 2}, {"id": 22, "matchMode": 4}])");
  auto byMode = Get<ISeasonSettingsGetByMatchModeAction>();
  struct Case {
    MatchMode mode;
    std::int64_t id;  // 0: none
  };
  for (const Case& c : {Case{MatchMode::WeekendLeague, 21}, Case{MatchMode::QuickGame, 20}, Case{MatchMode::League, 0}}) {
    const SeasonSettingsPtr settings = Result(byMode->ProcessAsync(c.mode));
    EXPECT_EQ(settings ? settings->id : 0, c.id) << MatchModeName(c.mode);
  }
  EXPECT_EQ(server.RequestsTo(kSettingsPath).size(), 1u) << "cached as \"SeasonSettings\"";
  const auto all = Result(Get<ISeasonSettingsGetAllAction>()->ProcessAsync());
  EXPECT_EQ(Ids(all), (std::vector<std::int64_t>{21, 20, 22}));
  // Emptying the returned list must not reach the cached one, which still has to hold its three
  // entries.
  all->clear();
  EXPECT_EQ(cache->Get<SeasonSettingsList>("SeasonSettings")->size(), 3u) << "the output is a copy";

  // No settings at all (404): none for every mode.
  cache->DeleteAll();
  // With the cached list gone and the old script cleared, the next lookup has to ask the server
  // and meets the 404, which must come out as null and not as a failure.
  server.ClearScripts();
  Answer("GET", kSettingsPath, "", 404);
  EXPECT_EQ(Result(byMode->ProcessAsync(MatchMode::QuickGame)), nullptr);
}

TEST_F(SeasonActionTest, AllSeasonsAreTwoPairsQuickGameFirst) {
  // Only mode 4 has settings, so the first pair holds a season without settings and the second
  // holds settings with a season whose id 0 makes it empty.
  Answer("GET", kSettingsPath, R"([{"id": 21, "matchMode": 4}])");
  Answer("GET", "api/v1/franchises/42/seasons/2", R"({"id": 311, "matchMode": 2})");
  Answer("GET", "api/v1/franchises/42/seasons/4", R"({"id": 0, "matchMode": 4})");
  const std::int64_t franchiseId = kFranchise;
  const auto all = Result(Get<ISeasonGetAllAction>()->ProcessAsync(franchiseId));
  // The pairs are told apart by position alone: index 0 is the quick game, index 1 the weekend
  // league.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].settings, nullptr) << "no quick-game settings: not an error";
  EXPECT_EQ(all[0].season->id, 311);
  EXPECT_EQ(all[1].settings->id, 21);
  EXPECT_TRUE(all[1].season->IsEmpty());
}

class SeasonClaimTest : public SeasonActionTest {
 protected:
  void SetUp() override {
    SeasonActionTest::SetUp();
    // At 20000 season 311 (7200 to 10800) is over and season 312 (19000 to 90000) is running, so
    // there is one season to claim and one to move on to.
    SetServerNow(20000);
    // The settings are read and cached here, which keeps a settings request out of the calls a
    // claim is checked for.
    Answer("GET", kSettingsPath, R"([{"id": 20, "matchMode": 2}])");
    (void)Result(Get<ISeasonSettingsDataSource>()->GetAllAsync());
    // Serves the claim's first read only. The read after the claim falls through to the next
    // script and gets 312, as if the server had moved on.
    AnswerOnce("GET", "api/v1/franchises/42/seasons/2",
               R"({"id": 311, "wins": 4, "draws": 2, "losses": 5, "points": 14, "startTimestamp": 7200, "endTimestamp": 10800, "matchMode": 2})");
    Answer("GET", "api/v1/franchises/42/seasons/2", R"({"id": 312, "startTimestamp": 19000, "endTimestamp": 90000, "matchMode": 2})");
    Answer("GET", "api/v2/franchises/42/fixtures/2/pending", R"([{"id": 960}, {"id": 961}])");
    const auto hour = std::chrono::hours(1);
    // One entry for each outcome: the single mode's match list is to be dropped, the combined list
    // kept, and the empty pending list replaced by the reread one.
    cache->AddOrUpdate("Franchise/42/Match/QuickGame", std::make_shared<std::vector<MatchPtr>>(), hour);
    cache->AddOrUpdate("Franchise/42/Match/QuickGame_WeekendLeague", std::make_shared<std::vector<MatchPtr>>(), hour);
    cache->AddOrUpdate("Franchise/42/Fixture/QuickGame/Pending", std::make_shared<std::vector<FixturePtr>>(), hour);
    server.ClearRecord();
  }
  // Only starts the claim and returns its task, so a test can act before pumping it and choose
  // between Result, Failure and Await.
  Engine::Task<SeasonClaimOutput> Claim() {
    SeasonClaimInput input(5501, kFranchise, MatchMode::QuickGame);
    return Get<ISeasonClaimAction>()->ProcessAsync(input);
  }
};

TEST_F(SeasonClaimTest, AClaimAnswersTheClaimedSeasonAndLeavesTheNextOneCached) {
  Answer("PUT", "api/v1.6/franchises/42/seasons/311/claim", R"([{"id": 650, "entity": {"id": 5, "typeId": 2}}])");
  const SeasonClaimOutput claimed = Result(Claim());
  // The order matters: the season is read first because its id 311 goes into the claim's path, and
  // the season and the pending fixtures are reread only after the claim went through.
  EXPECT_EQ(Calls(), (Strings{"GET api/v1/franchises/42/seasons/2", "PUT api/v1.6/franchises/42/seasons/311/claim",
                              "GET api/v1/franchises/42/seasons/2", "GET api/v2/franchises/42/fixtures/2/pending"}));
  ASSERT_NE(claimed.claimed.season, nullptr);
  // The output must keep the season read before the claim; the reread one would show 312.
  EXPECT_EQ(claimed.claimed.season->id, 311);
  // 4 wins, 2 draws and 5 losses make 11.
  EXPECT_EQ(claimed.claimed.season->MatchesPlayed(), 11);
  EXPECT_EQ(claimed.claimed.season->points, 14);
  EXPECT_EQ(claimed.claimed.settings->id, 20);
  EXPECT_EQ(Ids(claimed.grants), std::vector<std::int64_t>{650});

  EXPECT_EQ(cache->Get<SeasonPtr>("Season/QuickGame")->id, 312) << "the next season is cached";
  // The seeded list was empty, so these two ids can only come from the reread.
  EXPECT_EQ(Ids(cache->Get<FixtureList>("Franchise/42/Fixture/QuickGame/Pending")), (std::vector<std::int64_t>{960, 961}));
  EXPECT_EQ(cache->Get<MatchList>("Franchise/42/Match/QuickGame"), nullptr);
  EXPECT_NE(cache->Get<MatchList>("Franchise/42/Match/QuickGame_WeekendLeague"), nullptr) << "only the single mode's entry";

  // The grants went to their owners and the claim did not wait for it.
  ASSERT_EQ(assignment->asked.size(), 1u);
  EXPECT_EQ(assignment->asked[0].ownerId, kFranchise);
  EXPECT_EQ(Ids(assignment->asked[0].references), std::vector<std::int64_t>{650});
  // Ends the handing out that stayed pending through all the checks above, so it is not left
  // waiting when the fixture goes.
  assignment->done.TrySetResult(true);
}

TEST_F(SeasonClaimTest, AFailedHandingOutIsLoggedAndTheClaimStillSucceeds) {
  // No grants are needed here: the expected log line shows that an empty list is handed out as
  // well.
  Answer("PUT", "api/v1.6/franchises/42/seasons/311/claim", "[]");
  // Must exist before the claim starts, or an early error line could be missed.
  Engine::ConsoleCapture console;
  const auto claim = Claim();
  // The source stores the exception, so the outcome is the same whether or not the claim has
  // already reached the handing out.
  assignment->done.TrySetException(std::make_exception_ptr(std::runtime_error("no owner for type 2")));
  EXPECT_TRUE(Await(claim).IsCompletedSuccessfully());
  bool logged = false;
  for (const auto& line : console.Texts(Engine::LogType::Error))
    logged = logged || line.find("handing out the granted items failed: no owner for type 2") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(SeasonClaimTest, NoSeasonOrARefusedClaimLeavesTheCachesAlone) {
  struct Case {
    const char* what;
    const char* season;  // the first season answer
    int claimStatus;
    std::size_t claims;  // PUTs sent
  };
  // The first two cases must fail before any claim is sent, so their status 200 is never used; in
  // the third the claim is sent once and the 400 must surface as the failure.
  const Case cases[] = {
      {"no season (404)", nullptr, 200, 0},
      {"the empty season", R"({"id": 0, "matchMode": 2})", 200, 0},
      {"refused", R"({"id": 311, "matchMode": 2})", 400, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Also removes the scripts of SetUp, whose season 311 would otherwise answer the cases that
    // need no season.
    server.ClearScripts();
    // A season cached by one case would answer the next claim without a request.
    cache->Delete("Season/QuickGame");
    server.ClearRecord();
    if (c.season) Answer("GET", "api/v1/franchises/42/seasons/2", c.season);
    Answer("PUT", "api/v1.6/franchises/42/seasons/311/claim", R"({"code": "season-notended"})", c.claimStatus);
    const std::string failure = Failure(Claim());
    if (c.claims == 0) {
      EXPECT_EQ(failure, "There is no season of QuickGame to claim.");
    }
    EXPECT_EQ(server.RequestsTo("api/v1.6/franchises/42/seasons/311/claim").size(), c.claims);
    // These entries were seeded once in SetUp and are not added again in the loop, so they must
    // survive all three failures.
    EXPECT_NE(cache->Get<MatchList>("Franchise/42/Match/QuickGame"), nullptr);
    EXPECT_NE(cache->Get<FixtureList>("Franchise/42/Fixture/QuickGame/Pending"), nullptr);
    EXPECT_TRUE(assignment->asked.empty());
  }
}

TEST_F(SeasonActionTest, AnEntryTicketReloadsAndAnnouncesTheSeasonOfItsMode) {
  Answer("GET", kSettingsPath, R"([{"id": 21, "matchMode": 4}])");
  // The first read caches an empty season. The ticket has to get past that entry, and the second
  // script then delivers 401.
  AnswerOnce("GET", "api/v1/franchises/42/seasons/4", R"({"id": 0, "matchMode": 4})");
  Answer("GET", "api/v1/franchises/42/seasons/4", R"({"id": 401, "matchMode": 4})");
  SeasonGetInput before(kFranchise, MatchMode::WeekendLeague);
  EXPECT_TRUE(Result(Get<ISeasonGetAction>()->ProcessAsync(before)).season->IsEmpty());
  // The consumable's value 4 is the number of WeekendLeague, which is how the handler knows the
  // mode to reload.
  server.SetInventory("ready-player", R"({"consumables": [{"id": 650, "baseId": 16, "type": 5, "value": 4}], "nextId": 700})");
  server.ClearRecord();

  Orvex::Content::UserConsumableApplyByIdInput apply;
  apply.ownerId = kFranchise;
  apply.userConsumableId = 650;
  apply.subjectId = kFranchise;
  (void)Result(Get<Orvex::Content::IUserConsumableApplyByIdAction>()->ProcessAsync(apply));
  // The season request after the apply proves the reload, since the cached empty season would have
  // answered an ordinary read. The settings are cached by now and cause no call.
  EXPECT_EQ(Calls(), (Strings{"GET api/v2/user/consumables", R"(PUT api/v2/user/consumables/650/apply {"subjectId":42})",
                              "GET api/v1/franchises/42/seasons/4"}));
  EXPECT_EQ(cache->Get<SeasonPtr>("Season/WeekendLeague")->id, 401);
  EXPECT_EQ(messages->lines, Strings{"joined:season 401/settings 21"});
}

TEST_F(SeasonActionTest, TheOpponentReplacementDropsThePendingListOfItsModeOnly) {
  const auto hour = std::chrono::hours(1);
  // The second key differs from the first in the mode only and the third in the franchise only, so
  // a removal that ignores either part is caught.
  for (const char* key : {"Franchise/42/Fixture/QuickGame/Pending", "Franchise/42/Fixture/WeekendLeague/Pending", "Franchise/43/Fixture/QuickGame/Pending"})
    cache->AddOrUpdate(key, std::make_shared<std::vector<FixturePtr>>(), hour);
  Orvex::Content::UserConsumableApplyHandlerInput input;
  input.ownerId = kFranchise;
  input.consumable = std::make_shared<Orvex::Content::UserConsumable>();
  // Type 7 picks the handler from the table and value 2 names the mode, QuickGame.
  input.consumable->type = 7;
  input.consumable->value = 2;
  auto handler = Get<Orvex::Content::UserConsumableApplyHandlerTable>()->GetAction(7);
  ASSERT_NE(handler, nullptr);
  // Nothing pumps the engine here, so the handler has to finish within the call itself.
  EXPECT_TRUE(handler->ProcessAsync(input).IsCompletedSuccessfully()) << "at once";
  EXPECT_EQ(cache->Get<FixtureList>("Franchise/42/Fixture/QuickGame/Pending"), nullptr);
  EXPECT_NE(cache->Get<FixtureList>("Franchise/42/Fixture/WeekendLeague/Pending"), nullptr);
  EXPECT_NE(cache->Get<FixtureList>("Franchise/43/Fixture/QuickGame/Pending"), nullptr);
  // The handler removes the entry without rereading it; the list is fetched again when someone
  // next asks for it.
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace VNT::Modes::Testing
