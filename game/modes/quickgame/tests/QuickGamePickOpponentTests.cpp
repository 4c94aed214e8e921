// The quick game's opponent choice: the choose action and its handler against the stand-in
// (answers scripted for franchise 42), the presenter's load, choice and comparison, and the screen
// and entry views on engine components.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableEventListener.h"
#include "game/modes/data/SeasonModeCachedDataSources.h"
#include "game/modes/data/SeasonModeDataSources.h"
#include "game/modes/quickgame/QuickGamePickOpponent.h"
#include "game/modes/quickgame/bootstrap/QuickGameRegistrators.h"
#include "game/modes/quickgame/tests/QuickGameTestSupport.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes {
namespace {

using Testing::Strings;

// Turns each callback into a short text in one list, so a single comparison checks which calls
// came, in what order and that no others did.
class RecordingPickView final : public IQuickGamePickOpponentView {
 public:
  Strings calls;
  std::vector<PickOpponentEntry> shown;
  void DidLoadData(const std::vector<PickOpponentEntry>& opponents) override {
    // Kept for the test that cannot know the ids beforehand and has to take one from what was
    // shown.
    shown = opponents;
    // Writes the franchise before its owner although the pair holds the owner first: franchise 15
    // with user 115 becomes "15/115". A missing side is written as 0.
    std::string line = "loaded";
    for (const auto& [user, franchise] : opponents)
      line += " " + std::to_string(franchise ? franchise->id : 0) + "/" + std::to_string(user ? user->id : 0);
    calls.push_back(line);
  }
  void DidFailToChooseOpponent() override { calls.push_back("failed to choose"); }
  void SetLoading(bool isLoading) override { calls.push_back(isLoading ? "busy" : "idle"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed to load"); }
};

// Fixture 9xx against each listed opponent, 42 at home; each opponent franchise f owned by user f + 100.
std::string PendingJson(const std::vector<std::pair<int, int>>& fixtures) {
  // The comma goes before every entry but the first, so an empty list gives "[]", which is still
  // valid JSON. The mode 2 is the same QuickGame number that appears in the request paths.
  std::string json = "[";
  for (std::size_t i = 0; i < fixtures.size(); ++i)
    json += std::string(i ? "," : "") + R"({"id": )" + std::to_string(fixtures[i].first) +
            R"(, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": )" + std::to_string(fixtures[i].second) + "}";
  return json + "]";
}

class PickOpponentTest : public Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Account::IUser>(std::make_shared<Account::UserSessionVariable>());
    container.Register<Account::IFranchiseViewModelMapper, Account::FranchiseViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Account::IUserViewModelMapper, Account::UserViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    VNTModesQuickGameDependencyRegistrator().Register(container);
    VNTModesQuickGameScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // The presenters and the handler publish on the default bus, so the recording bus has to
    // listen there to see routes and fixture messages.
    Orvex::Core::MessageBus::Default()->Subscribe(bus);
    Rescript();
  }
  // Scripts go first come first served: a test that changes one starts over with the opponents.
  void Rescript() {
    server.ClearScripts();
    // The cache has to go with the scripts; otherwise a pending list kept by an earlier case could
    // answer in place of the new script.
    cache->DeleteAll();
    // Franchise 15 answers with userId 115 and its user route with user 115, likewise for 16 and
    // 17. An opponent outside these three has no scripted owner, so a new one must be added here.
    for (int id : {15, 16, 17}) {
      const std::string path = "api/v1/franchises/" + std::to_string(id);
      Answer("GET", path, R"({"id": )" + std::to_string(id) + R"(, "userId": )" + std::to_string(id + 100) + "}");
      Answer("GET", path + "/user", R"({"id": )" + std::to_string(id + 100) + "}");
    }
  }
  void TearDown() override {
    // Some tests use the action alone and never bind, so the presenter may be null.
    if (presenter) presenter->Unbind();
    // The default bus is shared by the whole process; left subscribed, this recorder would go on
    // hearing the messages of later tests.
    Orvex::Core::MessageBus::Default()->Unsubscribe(bus);
    ModesTest::TearDown();
  }
  void Pending(const std::vector<std::pair<int, int>>& fixtures) {
    Answer("GET", "api/v2/franchises/42/fixtures/2/pending", PendingJson(fixtures));
  }
  // Binding alone makes no call on the view, which is why tests that expect opponents call
  // LoadDataAsync themselves and the others can compare the recorded calls from the first one on.
  void Bind() {
    presenter = std::make_shared<QuickGamePickOpponentPresenter>(Orvex::Core::MessageBus::Default(), franchise,
                                                                 Get<IFixtureGetPendingOpponentAction>(),
                                                                 Get<IQuickGameFixtureChoosePendingAction>(),
                                                                 Get<Account::IUserViewModelMapper>(), Get<Account::IFranchiseViewModelMapper>());
    presenter->Bind(view);
  }
  // Whether the cached pending list of the key lives `seconds` from now.
  bool LivesAfter(const std::string& key, std::int64_t seconds) {
    // The shifted clock holds until the end of this function, so the cache judges the entry's age
    // as of that later moment; null then means it has expired.
    Engine::ScopedDeviceClock later{Engine::DeviceClock::UtcNow().AddSeconds(seconds)};
    return cache->Get<FixtureList>(key) != nullptr;
  }

  std::shared_ptr<Testing::RoutingBus> bus = std::make_shared<Testing::RoutingBus>();
  std::shared_ptr<RecordingPickView> view = std::make_shared<RecordingPickView>();
  std::shared_ptr<QuickGamePickOpponentPresenter> presenter;
};

TEST_F(PickOpponentTest, ChoosingAnOpponentKeepsOnlyItsFixtureAnnouncesItAndClosesTheScreen) {
  Pending({{913, 15}, {914, 16}});
  Answer("POST", "api/v2/franchises/42/fixtures/2/choose", R"({"id": 913, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 15})");
  Bind();
  // Clears the requests recorded so far, so the count that follows covers the choice alone.
  server.ClearRecord();
  Result(presenter->ChooseOpponentAsync(15));

  EXPECT_EQ(server.RequestsTo("api/v2/franchises/42/fixtures/2/choose").size(), 1u);
  const auto posted = server.RequestsTo("api/v2/franchises/42/fixtures/2/choose");
  // Stops the test here if nothing was posted, as front() on an empty vector is undefined
  // behaviour.
  ASSERT_FALSE(posted.empty());
  // The caller passed franchise 15, yet fixture 913 is posted: the presenter looks the fixture up
  // from the opponent in the pending list.
  EXPECT_EQ(posted.front().body, R"({"FixtureId":913})");
  EXPECT_EQ(bus->heard, Strings{"fixture updated 913"});
  EXPECT_EQ(view->calls, (Strings{"busy", "idle"}));
  EXPECT_EQ(bus->router.routes, Strings{"remove animated"});

  // The quick game screen's read now finds that one fixture without asking the server.
  server.ClearRecord();
  EXPECT_EQ(Testing::Ids(Result(Get<IFixtureDataSource>()->GetPendingAsync(42, MatchMode::QuickGame))), std::vector<std::int64_t>{913});
  EXPECT_TRUE(server.RequestsTo("api/v2/franchises/42/fixtures/2/pending").empty());

  const std::string key = "Franchise/42/Fixture/QuickGame/Pending";
  EXPECT_EQ(Testing::Ids(cache->Get<FixtureList>(key)), std::vector<std::int64_t>{913});
  // 365 × 24 × 3600 is 31,536,000 seconds. Checking one second before and one second after pins
  // the lifetime of the kept list to a year from both sides.
  const std::int64_t year = 365 * 24 * 3600;
  EXPECT_TRUE(LivesAfter(key, year - 1));
  EXPECT_FALSE(LivesAfter(key, year + 1));
}

TEST_F(PickOpponentTest, TheChosenFixtureIsKeptUnderItsHomeFranchise) {
  // The player plays away here: the list written is the home side's.
  Answer("POST", "api/v2/franchises/42/fixtures/2/choose", R"({"id": 914, "matchMode": 2, "homeFranchiseId": 16, "awayFranchiseId": 42})");
  const FixtureChoosePendingInput input(42, MatchMode::QuickGame, 914);
  EXPECT_EQ(Result(Get<IQuickGameFixtureChoosePendingAction>()->ProcessAsync(input))->id, 914);
  // The key is taken from the answered fixture's home side, 16, and not from the franchise 42 in
  // the input, whose own list stays absent.
  EXPECT_EQ(Testing::Ids(cache->Get<FixtureList>("Franchise/16/Fixture/QuickGame/Pending")), std::vector<std::int64_t>{914});
  EXPECT_EQ(cache->Get<FixtureList>("Franchise/42/Fixture/QuickGame/Pending"), nullptr);
}

TEST_F(PickOpponentTest, TheLoadShowsTwoOrMoreOpponentsInOrderAndClosesOtherwise) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> pending;
    Strings calls;
    Strings routes;
  };
  // The rows sit on both sides of the limit: one opponent leaves nothing to choose and closes the
  // screen, two are shown. The last row lists 17 first, which would expose any sorting by id.
  const Case cases[] = {
      {"one opponent", {{913, 15}}, {"no data"}, {"remove animated"}},
      {"none", {}, {"no data"}, {"remove animated"}},
      {"two", {{913, 15}, {914, 16}}, {"loaded 15/115 16/116"}, {}},
      {"three, in the server's order", {{915, 17}, {913, 15}, {914, 16}}, {"loaded 17/117 15/115 16/116"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts with fresh scripts and an empty cache, since the script of the row before
    // would be served first.
    Rescript();
    Pending(c.pending);
    view->calls.clear();
    bus->router.routes.clear();
    Bind();
    Result(presenter->LoadDataAsync());
    EXPECT_EQ(view->calls, c.calls);
    EXPECT_EQ(bus->router.routes, c.routes);
    // Bind makes a new presenter in each round, so the old one is released here; TearDown only
    // sees the last.
    presenter->Unbind();
  }
}

TEST_F(PickOpponentTest, AChoiceThatCannotGoAheadReloadsOrReturnsToIdle) {
  // The tapped opponent is no longer pending: the list is read anew and nothing is chosen.
  Pending({{913, 15}, {914, 16}});
  Bind();
  server.ClearRecord();
  // No pending fixture has franchise 99, so the lookup finds nothing to post and the presenter
  // falls back to a reload.
  Result(presenter->ChooseOpponentAsync(99));
  EXPECT_TRUE(server.RequestsTo("api/v2/franchises/42/fixtures/2/choose").empty());
  // No "idle" follows: the loaded list itself ends the busy state.
  EXPECT_EQ(view->calls, (Strings{"busy", "loaded 15/115 16/116"}));

  // No opponents left: the choice fails and the screen stays.
  view->calls.clear();
  Rescript();
  Answer("GET", "api/v2/franchises/42/fixtures/2/pending", "[]");
  Result(presenter->ChooseOpponentAsync(15));
  EXPECT_EQ(view->calls, (Strings{"busy", "failed to choose"}));

  // The direct read fails: back to idle (the error is logged).
  view->calls.clear();
  Rescript();
  // The status 500 makes the read itself fail, unlike the empty list before it, yet the view is
  // told the same in both cases.
  Answer("GET", "api/v2/franchises/42/fixtures/2/pending", "", 500);
  Result(presenter->ChooseOpponentAsync(15));
  EXPECT_EQ(view->calls, (Strings{"busy", "failed to choose"}));

  // The server refuses the choice.
  view->calls.clear();
  Rescript();
  Pending({{913, 15}, {914, 16}});
  Answer("POST", "api/v2/franchises/42/fixtures/2/choose", "", 404);
  // Bound anew after the scripts changed, so the refusal is met by a fresh presenter whose own
  // pending read finds fixture 913 for franchise 15.
  Bind();
  Result(presenter->ChooseOpponentAsync(15));
  EXPECT_EQ(view->calls, (Strings{"busy", "failed to choose"}));
  // The bus records were not cleared between the parts, so these two checks cover all four: none
  // of them closed the screen or announced a fixture.
  EXPECT_TRUE(bus->router.routes.empty());
  EXPECT_TRUE(bus->heard.empty());
}

TEST_F(PickOpponentTest, AChoiceAnsweredWithoutItsFixtureFailsAndKeepsOrAnnouncesNothing) {
  // The request succeeds in both rounds but brings no fixture, once as JSON null and once as an
  // empty body, so the success status alone must not count as a choice.
  for (const char* body : {"null", ""}) {
    SCOPED_TRACE(std::string("answer \"") + body + "\"");
    view->calls.clear();
    bus->heard.clear();
    bus->router.routes.clear();
    Rescript();
    Pending({{913, 15}, {914, 16}});
    Answer("POST", "api/v2/franchises/42/fixtures/2/choose", body);
    Bind();
    Result(presenter->ChooseOpponentAsync(15));
    EXPECT_EQ(view->calls, (Strings{"busy", "failed to choose"}));
    EXPECT_TRUE(bus->heard.empty()) << "no fixture announced";
    EXPECT_TRUE(bus->router.routes.empty()) << "the screen stays";
    // A default fixture has home franchise 0, so one kept by mistake would be filed under this
    // key.
    EXPECT_EQ(cache->Get<FixtureList>("Franchise/0/Fixture/QuickGame/Pending"), nullptr) << "no empty fixture kept";
    // The list of two was cached by the pending read that precedes the choice; only a valid answer
    // may replace it with the chosen fixture.
    EXPECT_EQ(Testing::Ids(cache->Get<FixtureList>("Franchise/42/Fixture/QuickGame/Pending")), (std::vector<std::int64_t>{913, 914}))
        << "the pending list read stays as it was";
  }
}

TEST_F(PickOpponentTest, CompareOpensTheHeadToHeadWithTheOpponentFirst) {
  Bind();
  // Nothing pending is scripted here: the comparison needs only the tapped id and the player's own
  // franchise, 42.
  presenter->OpenCompare(15);
  EXPECT_EQ(bus->router.routes, Strings{"route IFranchiseLeagueCompareView franchiseId=15 otherFranchiseId=42 matchType=2"});
}

TEST_F(PickOpponentTest, TheRegistratorsMakeOneChooseActionAndAnnounceOnlyAChosenFixture) {
  // Two resolves give the same pointer, which holds only while the action is registered as a
  // singleton.
  EXPECT_EQ(Get<IQuickGameFixtureChoosePendingAction>(), Get<IQuickGameFixtureChoosePendingAction>());
  Answer("POST", "api/v2/franchises/42/fixtures/2/choose", "", 500);
  const FixtureChoosePendingInput input(42, MatchMode::QuickGame, 913);
  (void)Failure(Get<IQuickGameFixtureChoosePendingAction>()->ProcessAsync(input));
  EXPECT_TRUE(bus->heard.empty()) << "a failed choice announces nothing";
}

// The stand-in's own routes, nothing scripted: the ready player's two opponents, one chosen.
TEST_F(PickOpponentTest, OnTheStandInAChoiceLeavesTheQuickGameScreenOneFixture) {
  // Drops the answers scripted in SetUp, so the test server's own data is used from here on.
  server.ClearScripts();
  const std::int64_t own = OwnFranchiseId();
  // Replaces franchise 42 with the signed-in player's own before the presenter is bound, so that
  // its requests name a franchise the server knows.
  SetFranchise(own);
  Bind();
  Result(presenter->LoadDataAsync());
  // Has to stop the test on failure, because the next line reads the first entry.
  ASSERT_EQ(view->shown.size(), 2u) << "two pending: the screen forces the choice";
  const std::int64_t first = view->shown.front().second->id;
  Result(presenter->ChooseOpponentAsync(first));
  EXPECT_EQ(bus->router.routes, Strings{"remove animated"});
  ASSERT_EQ(bus->heard.size(), 1u);

  // Read anew from the server: only the chosen fixture is still pending.
  cache->DeleteAll();
  // With the cache emptied this read must reach the server, so it proves that the choice changed
  // the server's list and not just the local copy.
  const FixtureList pending = Result(Get<IFixtureDataSource>()->GetPendingAsync(own, MatchMode::QuickGame));
  ASSERT_TRUE(pending);
  ASSERT_EQ(pending->size(), 1u);
  EXPECT_EQ("fixture updated " + std::to_string(pending->front()->id), bus->heard.front());
  // The player may be at home or away in the fixture, so the chosen opponent is accepted on either
  // side.
  EXPECT_TRUE(pending->front()->homeFranchiseId == first || pending->front()->awayFranchiseId == first);
}

TEST_F(PickOpponentTest, TheStandInsSecondAccountHasThreePendingOpponents) {
  server.ClearScripts();
  server.AddAccount("playoff-player", "pw");
  // Signing in replaces the test's client, so the requests that follow are made as this second
  // account.
  client = SignedIn("playoff-player", "pw");
  auto user = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/user"));
  auto own = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(user["id"].get<std::int64_t>()) + "/franchises"));
  // Accepts a list of franchises or a single object and takes the first of a list, so the test
  // does not depend on which form the route answers with.
  const std::int64_t id = own.is_array() ? own[0]["id"].get<std::int64_t>() : own["id"].get<std::int64_t>();
  // Built directly on the new client instead of taken from the container, so the read is certain
  // to go out as the second account.
  auto source = std::make_shared<FixtureDataSource>(client);
  const FixtureList pending = Result(source->GetPendingAsync(id, MatchMode::QuickGame));
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->size(), 3u);
}

}  // namespace
}  // namespace VNT::Modes
