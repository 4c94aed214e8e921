// The weekend league screen: its presenter against the stand-in's scripted season of 42 (the
// season, the pending fixtures and the play are the real actions), with a router that holds each
// overlay queue's steps so a test decides when it generates, completes or ends; its view on engine
// components; and a whole match played both ways by the stand-in's second weekend-league account.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetReader.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/match/bootstrap/MatchOverlayAssetTypes.h"
#include "game/match/presentation/MatchOverlayDefinitions.h"
#include "game/modes/data/ModesConstants.h"
#include "game/modes/weekendleague/WeekendLeagueMatchExperienceOverlayDefinition.h"
#include "game/modes/presentation/SeasonDefinitions.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/weekendleague/WeekendLeagueScreen.h"
#include "game/modes/weekendleague/bootstrap/WeekendLeagueRegistrators.h"
#include "game/modes/weekendleague/tests/WeekendLeagueTestSupport.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "startup/ApplicationMessages.h"

namespace VNT::Modes {
namespace {

using Orvex::Presentation::IRouter;
using Testing::Strings;
using LoadingState = UI::UILoadingScreenSingleton::State;

// Turns each view call into a short text in one list, so tests compare content and order together.
// A null season is written as id 0 and a null balance as "none".
class ScreenView final : public IWeekendLeagueView {
 public:
  Strings calls;
  void DidLoadData(const Orvex::Economy::BalanceViewModelPtr& balance, const SeasonViewModelPtr& season, bool ended) override {
    calls.push_back("loaded " + std::to_string(season ? season->id : 0) + " tokens " + (balance ? std::to_string(balance->amount) : "none") +
                    (ended ? " ended" : ""));
  }
  void UpdateSimulateAvailable(bool play, bool left) override {
    calls.push_back(std::string("play ") + (play ? "on" : "off") + ", games left " + (left ? "yes" : "no"));
  }
  void ShowActivityIndicator(bool on) override { calls.push_back(std::string("busy ") + (on ? "on" : "off")); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  long Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
  // The play's own calls (a played match's season update also reloads the screen).
  Strings Play() const {
    Strings out;
    for (const auto& c : calls)
      if (c.rfind("busy", 0) == 0 || c == "failed") out.push_back(c);
    return out;
  }
};

// Holds each overlay queue; runs both its steps at once when told (a queue with nothing to show).
class QueueRouter final : public Testing::RouteLog {
 public:
  // One held overlay queue. The test takes the router's part by calling onGenerated and
  // onQueueCompleted itself and by finishing `done`, whose task the presenter was given.
  struct Queue {
    std::string identifier;
    bool forced = false, animated = false;
    Completion onGenerated, onQueueCompleted;
    Engine::CancellationToken token;
    Engine::TaskCompletionSource<std::int32_t> done;
  };
  std::vector<std::shared_ptr<Queue>> queues;
  Strings removals;
  bool empty = false;

  // Marks just the next queue: GenerateAndProcessOverlaysAsync takes the flag and resets it, so
  // one forced queue doesn't make the following one look forced as well.
  IRouter& Force() override {
    _forced = true;
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool animated, Completion completion) override {
    removals.push_back(std::string(animated ? "animated" : "at once") + (completion ? " with a completion" : ""));
    return *this;
  }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool animated, Completion onGenerated,
                                                             Completion onQueueCompleted, Engine::CancellationToken token) override {
    auto queue = std::make_shared<Queue>();
    queue->identifier = std::string(identifier);
    queue->forced = std::exchange(_forced, false);
    queue->animated = animated;
    queue->onGenerated = std::move(onGenerated);
    queue->onQueueCompleted = std::move(onQueueCompleted);
    queue->token = token;
    // Stored before any step runs, so the queue is on record even when it finishes within this
    // call.
    queues.push_back(queue);
    // Both callbacks run before the caller has its task back, and that task is already finished
    // with 0. The presenter must therefore be ready for its steps before this call returns.
    if (empty) {
      queue->onGenerated();
      queue->onQueueCompleted();
      queue->done.TrySetResult(0);
    }
    return queue->done.Task();
  }

 private:
  bool _forced = false;
};

// Writes five message types to one list, since the tests check the order between types, such as
// paused before resumed. The match mode is part of a result's text; the weekend league's is 4.
class Heard final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>,
                    public Orvex::Core::ISubscriber<Startup::ApplicationMainMenuPausedMessage>,
                    public Orvex::Core::ISubscriber<Startup::ApplicationMainMenuResumedMessage>,
                    public Orvex::Core::ISubscriber<MatchShowResultMessage>,
                    public Orvex::Core::ISubscriber<MatchExperienceEnabledMessage> {
 public:
  Strings heard;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage&) override { heard.push_back("toast"); }
  void OnMessage(const Startup::ApplicationMainMenuPausedMessage&) override { heard.push_back("paused"); }
  void OnMessage(const Startup::ApplicationMainMenuResumedMessage&) override { heard.push_back("resumed"); }
  void OnMessage(const MatchShowResultMessage& m) override { heard.push_back("result " + std::to_string(static_cast<int>(m.matchMode))); }
  void OnMessage(const MatchExperienceEnabledMessage& m) override { heard.push_back(std::string("skip ") + (m.isEnabled ? "on" : "off")); }
  long Count(const std::string& what) const { return std::count(heard.begin(), heard.end(), what); }
};

using Testing::ServerCurrencyPurchase;

// Franchise 42 is at home in 915 and away in 916, so both are its own matches and the list order
// decides which is played first.
constexpr const char* kTwoPending =
    R"([{"id": 915, "matchMode": 4, "homeFranchiseId": 42, "awayFranchiseId": 16}, {"id": 916, "matchMode": 4, "homeFranchiseId": 8, "awayFranchiseId": 42}])";

// Puts the real presenter between a recording view, a router with held queues and a message log. A
// play test calls ReadyToPlay, starts the play with SimulateMatchAsync, then steps the held queue
// by hand and reads the logs.
class ScreenTest : public Testing::WeekendLeagueTest {
 protected:
  void SetUp() override {
    WeekendLeagueTest::SetUp();
    auto bus = Orvex::Core::MessageBus::Default();
    bus->Unsubscribe(router);  // this router runs no queue steps; the held one replaces it
    bus->Subscribe(queues);
    bus->Subscribe(heard);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(prefs);
    container.RegisterSingleton<Orvex::Economy::IProductVirtualPurchaseAction>(std::make_shared<ServerCurrencyPurchase>(client));
    // Stored preferences can outlive a test, so the skip key is deleted here and again in
    // TearDown. A leftover value would turn a watched play into a skipped one.
    prefs->DeleteKey(VNTMatchModeConstants::playerPrefKeys::skipMatchExperience);
  }
  void TearDown() override {
    // Null when a test never bound a presenter or dropped it. Several tests unbind and keep the
    // pointer, so Unbind runs twice there and has to tolerate it.
    if (presenter) presenter->Unbind();
    auto bus = Orvex::Core::MessageBus::Default();
    bus->Unsubscribe(queues);
    bus->Unsubscribe(heard);
    // Puts back the router that SetUp took off, so the base TearDown finds the subscriptions as
    // the base SetUp left them.
    bus->Subscribe(router);
    prefs->DeleteKey(VNTMatchModeConstants::playerPrefKeys::skipMatchExperience);
    WeekendLeagueTest::TearDown();
  }
  // Makes a new presenter on each call and drops the previous pointer without unbinding it. A test
  // that binds more than once, directly or through ReadyToPlay, must unbind the earlier one first.
  void Bind() {
    presenter = std::make_shared<WeekendLeaguePresenter>(prefs, Orvex::Core::MessageBus::Default(), franchise, user, Get<ISeasonGetAction>(),
                                                         balances, Get<IFixtureSimulateByCurrencyAction>(), Get<IFixtureGetPendingAction>(),
                                                         Get<ISeasonViewModelMapper>(), serverClock, ticker);
    presenter->Bind(view);
  }
  void Load() { Result(presenter->LoadDataAsync(kTokens)); }
  // The play's server side for 42: the ticket bought, applied to a pending fixture, match 61 read back.
  void ScriptPlay(int buyStatus = 200, const std::string& pending = kTwoPending) {
    // The answers follow one consumable: the buy grants 5001, the consumables list gives its base
    // id 17, and the apply goes to 5001. A buy status other than 200 carries the insufficient
    // funds body, and the play then ends at the buy.
    Script(54000, pending, [&] {
      Answer("POST", "api/v2/user/payment/buy", buyStatus == 200 ? R"([{"id": 5001, "entity": {"id": 17, "typeId": 15}}])" : R"({"code": "payment-insufficientfunds"})",
             buyStatus);
      Answer("GET", "api/v2/user/consumables", R"([{"id": 5001, "baseId": 17, "type": 3, "value": 4}])");
      Answer("PUT", "api/v2/user/consumables/5001/apply", "1");
    });
  }
  void Skip(bool skip) { prefs->SetBool(VNTMatchModeConstants::playerPrefKeys::skipMatchExperience, skip); }
  // The loading screen is a singleton shared by the plays of a test, so its two animation
  // controllers are added on first use and kept. Without the check each ReadyToPlay in a loop
  // would add another pair.
  std::shared_ptr<UI::UILoadingScreenSingleton> LoadingScreen() {
    auto loading = UI::UILoadingScreenSingleton::Instance();
    if (!loading->_appearAnimationController) {
      loading->_appearAnimationController = loading->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
      loading->_disappearAnimationController = loading->GetGameObject()->AddComponent<Engine::AnimationSequenceController>();
    }
    return loading;
  }
  // Loading screen, presenter and queues ready for one play of 42.
  std::shared_ptr<UI::UILoadingScreenSingleton> ReadyToPlay(bool skip, int buyStatus = 200, const std::string& pending = kTwoPending) {
    // The preference and the server's answers are in place before the presenter is bound and
    // loads. The logs and the request record are cleared last, so what a test reads afterwards
    // belongs to the play and not to the load. Queues held from an earlier play are not cleared.
    Skip(skip);
    ScriptPlay(buyStatus, pending);
    auto loading = LoadingScreen();
    Bind();
    Load();
    view->calls.clear();
    heard->heard.clear();
    server.ClearRecord();
    return loading;
  }
  std::string AppliedTo() const {
    // A recorded call reads as method, path and body with spaces between. Searching from position
    // 4 skips "PUT ", so the space found is the one after the path and the rest is the body, such
    // as {"subjectId":915}. The result is empty when nothing was applied.
    for (const auto& call : Calls())
      if (call.rfind("PUT api/v2/user/consumables/5001/apply", 0) == 0) return call.substr(call.find(' ', 4) + 1);
    return "";
  }
  bool PumpUntil(const std::function<bool()>& condition) { return engine.PumpUntil(condition); }

  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  std::shared_ptr<QueueRouter> queues = std::make_shared<QueueRouter>();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  std::shared_ptr<ScreenView> view = std::make_shared<ScreenView>();
  std::shared_ptr<WeekendLeaguePresenter> presenter;
};

// ---- loading and availability ---------------------------------------------------------------------

TEST_F(ScreenTest, AvailabilityFollowsTheLimitTheTokensAndWhetherARefillComesBeforeTheEnd) {
  // Playing needs a token and room under the limit. Games left needs room under the limit, a
  // balance and a refill before the season ends, which is why a held token with a late refill
  // still allows play but shows no games left.
  struct Case {
    const char* name;
    bool limitReached;
    std::optional<std::int64_t> tokens;  // none: no balance of the currency
    std::int64_t refillIn;
    std::int64_t seasonLeft;
    std::string shown;
  };
  const Case cases[] = {
      {"tokens, refill before the end", false, 2, 3600, 7200, "play on, games left yes"},
      {"no tokens, refill before the end", false, 0, 3600, 7200, "play off, games left yes"},
      {"the limit reached", true, 3, 3600, 7200, "play off, games left no"},
      {"tokens, refill after the end", false, 2, 7200, 3600, "play on, games left no"},
      {"no tokens, refill after the end", false, 0, 7200, 3600, "play off, games left no"},
      {"no balance at all", false, std::nullopt, 3600, 7200, "play off, games left no"},
  };
  auto limit = settings->GetByIdentifier("MaxFixturesInSeason_4");
  ASSERT_TRUE(limit);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings object is changed in place before the case's presenter loads. With 4 games
    // played, a limit of 4 is reached and one of 10 leaves six.
    limit->value = c.limitReached ? 4 : 10;  // the season has played 4
    Script(c.seasonLeft);
    // Drops the previous case's balance; the last case depends on there being none at all.
    balances->RetainBalances({});
    // The start of the refill cycle is worked back from the wanted wait. With a cycle of 10800 s
    // and refillIn 3600 it began 7200 s ago, so the next token is due in 3600 s, before a season
    // end that is 7200 s away.
    if (c.tokens) HoldTokens(*c.tokens, 10800, 3, kNow - (10800 - c.refillIn));
    Bind();
    Load();
    const std::string tokens = c.tokens ? std::to_string(*c.tokens) : "none";
    EXPECT_EQ(view->calls, (Strings{"loaded 311 tokens " + tokens, c.shown}));
    presenter->Unbind();
    view->calls.clear();
  }
}

TEST_F(ScreenTest, AFailedLoadToastsAndFailsAndLeavesThePlayButtonAlone) {
  Script(54000, kTwoPending, [this] { Answer("GET", "api/v1/franchises/42/seasons/4", "", 500); });
  Bind();
  Load();
  // The exact list also shows that no availability was sent, so the button keeps the state it had.
  EXPECT_EQ(view->calls, (Strings{"failed"}));
  EXPECT_EQ(presenter->seasonViewModel(), nullptr);
}

// Script(0) leaves the season no time, so it is over when loaded. Ticks are sent by hand with
// chosen times, which keeps the closing independent of the real clock.
TEST_F(ScreenTest, ASeasonOverAtLoadIsShownEndedAndTheNextTickClosesTheLeaguesScreens) {
  Script(0);
  Bind();
  ASSERT_EQ(ticker->listeners.size(), 1u) << "ticking while bound";
  // The time is far past the season's end, yet without a loaded season there is nothing to compare
  // it with.
  ticker->listeners[0]->Tick(kNow + 100000);
  EXPECT_TRUE(queues->removals.empty()) << "nothing before a season is loaded";
  Load();
  ASSERT_FALSE(view->calls.empty());
  EXPECT_EQ(view->calls[0], "loaded 311 tokens 1 ended");

  presenter->Tick(kNow);
  presenter->Tick(kNow + 1);
  const Strings once{"animated", "animated", "animated", "at once"};
  Strings twice = once;
  // The second tick repeats all four removals: the presenter doesn't remember having closed the
  // screens, so the router may be asked to remove a screen that is already gone.
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(queues->removals, twice) << "calendar, comparison, reward track, then this screen; each tick while bound";
  presenter->Unbind();
  EXPECT_TRUE(ticker->listeners.empty());
  presenter = nullptr;
}

TEST_F(ScreenTest, ARunningSeasonOrOneNeverJoinedRemovesNothing) {
  Bind();
  Load();
  presenter->Tick(kNow + 53999);
  EXPECT_TRUE(queues->removals.empty()) << "still running";
  // A season id of 0 stands for a franchise that never joined. Its time is over as well, so it is
  // the id that keeps the screens open.
  Script(0, kTwoPending, [this] { Answer("GET", "api/v1/franchises/42/seasons/4", R"({"id": 0, "matchMode": 4})"); });
  Load();
  presenter->Tick(kNow + 100000);
  EXPECT_TRUE(queues->removals.empty()) << "not registered";
}

// Counts reloads by the exact text of a load with one token: 1 after the first load, 2 after the
// league's season update and 3 after the refill.
TEST_F(ScreenTest, ATokenRefillAndAWeekendLeagueSeasonUpdateReload) {
  Bind();
  SeasonUpdatedMessage update;
  update.season = std::make_shared<Season>();
  update.season->matchMode = MatchMode::WeekendLeague;
  Orvex::Core::MessageBus::Default()->Publish(update);
  ASSERT_TRUE(PumpUntil([] { return true; }));
  EXPECT_TRUE(view->calls.empty()) << "ignored before the first load";

  Load();
  const auto loads = [this] { return view->Count("loaded 311 tokens 1"); };
  ASSERT_EQ(loads(), 1);
  Orvex::Core::MessageBus::Default()->Publish(update);
  ASSERT_TRUE(PumpUntil([&] { return loads() == 2; }));
  SeasonUpdatedMessage other = update;
  // The copied message shares its season pointer with `update`, so it needs a season of its own;
  // setting the mode through the shared one would change `update` too.
  other.season = std::make_shared<Season>();
  other.season->matchMode = MatchMode::QuickGame;
  // Goes out before the refill, so a reload caused by it would push the count past 3 by the last
  // check.
  Orvex::Core::MessageBus::Default()->Publish(other);
  balances->AddOrUpdateBalanceReplenishment(701, 70, kNow);  // the tokens' next cycle
  ASSERT_TRUE(PumpUntil([&] { return loads() == 3; }));
  ASSERT_TRUE(PumpUntil([] { return true; }));
  EXPECT_EQ(loads(), 3) << "the quick game's update reloads nothing";

  presenter->Unbind();
  balances->AddOrUpdateBalanceReplenishment(702, 70, kNow);
  EXPECT_EQ(loads(), 3) << "no longer listening";
  presenter = nullptr;
}

// ---- playing --------------------------------------------------------------------------------------

TEST_F(ScreenTest, AWatchedMatchPlaysTheFirstPendingFixtureBehindTheLoadingScreen) {
  // In a watched play the result goes out once the loading screen is up. The generated queue then
  // pauses the main menu and lets the loading screen go, and the completed queue resumes the menu.
  // A skipped play sends its result between paused and resumed instead.
  auto loading = ReadyToPlay(false);
  Result(presenter->SimulateMatchAsync(1109, 711));
  EXPECT_EQ(loading->state(), LoadingState::Visible);
  EXPECT_EQ(loading->styleIdentifier(), "weekendleague");
  EXPECT_EQ(AppliedTo(), R"({"subjectId":915})") << "the first of the two pending fixtures";
  const auto buys = server.RequestsTo("api/v2/user/payment/buy");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_NE(buys[0].body.find("711"), std::string::npos);
  ASSERT_EQ(queues->queues.size(), 1u);
  const auto queue = queues->queues[0];
  EXPECT_EQ(queue->identifier, "WeekendLeague");
  EXPECT_FALSE(queue->forced);
  EXPECT_FALSE(queue->animated);
  EXPECT_TRUE(queue->token.CanBeCanceled()) << "the presenter's token";
  EXPECT_TRUE(PumpUntil([&] { return heard->Count("result 4") == 1; })) << "once the loading screen has appeared";
  EXPECT_EQ(heard->Count("paused"), 0);
  EXPECT_EQ(view->Count("busy on"), 0) << "no busy button when watching";

  queue->onGenerated();
  EXPECT_EQ(heard->Count("paused"), 1);
  EXPECT_TRUE(PumpUntil([&] { return loading->state() == LoadingState::Hidden; }));
  queue->onQueueCompleted();
  // The end of the queue's task, coming after both steps, adds no message of its own: no second
  // result and no second resumed.
  queue->done.TrySetResult(2);
  EXPECT_EQ(heard->heard, (Strings{"result 4", "paused", "resumed"})) << "the result only once";
  EXPECT_EQ(view->Count("failed"), 0);
}

TEST_F(ScreenTest, ASkippedMatchKeepsTheButtonBusyAndShowsTheResultWhenItsQueueCompletes) {
  // When skipping, the busy button takes the loading screen's place: on at the start, off once the
  // overlays are generated. Play() leaves out the texts of a reload that the match's season update
  // may cause in between.
  auto loading = ReadyToPlay(true);
  Result(presenter->SimulateMatchAsync(1109, 711));
  EXPECT_NE(loading->state(), LoadingState::Visible) << "no loading screen when skipping";
  ASSERT_EQ(queues->queues.size(), 1u);
  const auto queue = queues->queues[0];
  EXPECT_EQ(queue->identifier, "WeekendLeague_Skip");
  EXPECT_TRUE(queue->animated);
  EXPECT_FALSE(queue->forced);
  ASSERT_FALSE(view->Play().empty());
  EXPECT_EQ(view->Play().front(), "busy on");
  EXPECT_EQ(view->Count("busy off"), 0);

  // The toggle turned off mid-play: this play stays skipped, the next one is watched.
  presenter->SetSkipMatchExperience(false);
  queue->onGenerated();
  EXPECT_EQ(view->Count("busy off"), 1);
  queue->onQueueCompleted();
  queue->done.TrySetResult(1);
  // The result still comes with the completed queue, as in a skipped play, although the toggle was
  // off by then. The choice was fixed when the play began.
  EXPECT_EQ(heard->heard, (Strings{"skip off", "paused", "result 4", "resumed"}));
}

TEST_F(ScreenTest, ATogglePublishesAtOnceAndThePreferenceIsReadAgainAtEachPlay) {
  Bind();
  presenter->SetSkipMatchExperience(true);
  presenter->SetSkipMatchExperience(false);
  EXPECT_EQ(heard->heard, (Strings{"skip on", "skip off"}));
  EXPECT_FALSE(presenter->skipMatchExperience());
  // Unbound before ReadyToPlay binds its own presenter; otherwise this one would stay bound with
  // no pointer left to release it.
  presenter->Unbind();

  ReadyToPlay(true);  // written elsewhere (the toggle writes it itself)
  Result(presenter->SimulateMatchAsync(1109, 711));
  EXPECT_TRUE(presenter->skipMatchExperience());
  ASSERT_EQ(queues->queues.size(), 1u);
  EXPECT_EQ(queues->queues[0]->identifier, "WeekendLeague_Skip");
}

// The messages come in the same order as with a held skip queue, although here both steps run
// inside the router's call, before the presenter has the queue's task.
TEST_F(ScreenTest, AQueueWithNothingToShowRunsBothStepsAtOnce) {
  ReadyToPlay(true);
  queues->empty = true;
  Result(presenter->SimulateMatchAsync(1109, 711));
  EXPECT_EQ(view->Play(), (Strings{"busy on", "busy off"}));
  EXPECT_EQ(heard->heard, (Strings{"paused", "result 4", "resumed"}));
}

// The buy is refused after a fixture was found, so no queue is asked for. In the next test the
// play stops before the buy, and there is neither a toast nor a resumed message.
TEST_F(ScreenTest, ARefusedPlayToastsResumesEndsLoadingAndFails) {
  for (const bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skipping" : "watching");
    auto loading = ReadyToPlay(skip, 400);
    Result(presenter->SimulateMatchAsync(1109, 711));
    EXPECT_TRUE(queues->queues.empty());
    EXPECT_EQ(heard->Count("toast"), 1);
    EXPECT_EQ(heard->Count("resumed"), 1) << "resumed though never paused";
    EXPECT_EQ(heard->Count("paused"), 0);
    EXPECT_EQ(view->calls.back(), "failed");
    if (skip) {
      // The button stops being busy before the failure is reported, so no later busy call
      // overrides what the view does on failure.
      EXPECT_EQ(view->Play(), (Strings{"busy on", "busy off", "failed"}));
    } else {
      EXPECT_TRUE(PumpUntil([&] { return loading->state() == LoadingState::Hidden; }));
    }
    presenter->Unbind();
  }
}

// Four runs, two causes by two modes, each stopping before a ticket is bought. Whichever sign of
// loading was shown, the busy button or the loading screen, is taken back.
TEST_F(ScreenTest, NoPendingFixtureOrAFailingPendingReadEndsLoadingWithoutAToast) {
  struct Case {
    const char* name;
    std::string pending;
    int status;
  };
  const Case cases[] = {{"no pending fixture", "[]", 200}, {"the read fails", "", 500}};
  for (const Case& c : cases) {
    for (const bool skip : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (skip ? ", skipping" : ", watching"));
      auto loading = ReadyToPlay(skip, 200, c.pending);
      if (c.status != 200) {
        // ReadyToPlay needs a season that loads, so the failing read is scripted after it. The
        // cache is emptied too, or a pending list kept from before could answer in place of the
        // 500.
        Script(54000, "", [&] { Answer("GET", "api/v2/franchises/42/fixtures/4/pending", c.pending, c.status); });
        cache->DeleteAll();
      }
      Result(presenter->SimulateMatchAsync(1109, 711));
      EXPECT_TRUE(server.RequestsTo("api/v2/user/payment/buy").empty()) << "nothing bought";
      EXPECT_EQ(heard->Count("toast"), 0);
      EXPECT_EQ(heard->Count("resumed"), 0);
      EXPECT_EQ(view->calls.back(), "failed");
      if (skip) {
        EXPECT_EQ(view->Count("busy off"), 1);
      } else {
        EXPECT_TRUE(PumpUntil([&] { return loading->state() == LoadingState::Hidden; }));
      }
      presenter->Unbind();
    }
  }
}

// The loading screen of a watched play normally goes when onGenerated runs. Here that step never
// comes, so closing the screen and cancelling its queue must end the loading, or it would stay up
// with nothing left to hide it.
TEST_F(ScreenTest, UnbindingBeforeTheOverlaysWereGeneratedEndsTheLoading) {
  for (const bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skipping" : "watching");
    // ReadyToPlay keeps earlier queues, and the check below expects one per run.
    queues->queues.clear();
    auto loading = ReadyToPlay(skip);
    Result(presenter->SimulateMatchAsync(1109, 711));
    ASSERT_EQ(queues->queues.size(), 1u);
    const auto queue = queues->queues[0];
    if (!skip) {
      // Waits until the loading screen is up and the result is out, so the unbinding falls between
      // that point and the generated overlays.
      ASSERT_TRUE(PumpUntil([&] { return loading->state() == LoadingState::Visible && heard->Count("result 4") == 1; }));
    }
    presenter->Unbind();  // the screen closes while the overlays are being made
    EXPECT_TRUE(queue->token.IsCancellationRequested());
    // The held queue doesn't watch its token, so the test ends the task as cancelled by hand.
    queue->done.TrySetCanceled();
    if (!skip) {
      EXPECT_TRUE(PumpUntil([&] { return loading->state() == LoadingState::Hidden; }));
    }
    EXPECT_EQ(heard->Count("paused"), 0);
  }
}

// Two resolves give two objects, so a screen opened again doesn't get a presenter that is still
// bound to an earlier view.
TEST_F(ScreenTest, TheRegistratorMakesANewScreenPresenterForEachResolve) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  VNTModesWeekendLeaguePresentationDependencyRegistrator().Register(container);
  auto first = Get<IWeekendLeaguePresenter>();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, Get<IWeekendLeaguePresenter>());
  EXPECT_TRUE(std::dynamic_pointer_cast<WeekendLeaguePresenter>(first));
}

// ---- the view ---------------------------------------------------------------------------------------

class ScreenViewTest : public ::testing::Test {
 protected:
  // The bus is registered before a view is made, so a view that looks it up in the container finds
  // it.
  ScreenViewTest() {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
  }
  ~ScreenViewTest() override {
    // The objects go first and the container after, so a component that looks something up while
    // being destroyed still finds it.
    Engine::Destroy(root.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }
  template <class T>
  std::shared_ptr<T> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
    // The RectTransform is added before the component, so T has it from the start. Objects hang on
    // the root unless a parent is given, and destroying the root takes them along.
    auto object = Engine::GameObject::Create(name, parent ? parent : root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<T>();
  }

  // Declared before `root`, so the engine exists when the first object is created and is destroyed
  // after the fixture's pointer to it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
};

// The table comes down to three rules: the button follows `play`, the opponents text follows
// `left`, and the ending text shows when both are false. With a token but no games left neither
// text shows.
TEST_F(ScreenViewTest, TheTextsAndThePlayButtonFollowTheAvailability) {
  auto holder = Engine::GameObject::Create("Screen", root.get());
  // Inactive until its fields are set, because the view hides its texts on waking and needs them
  // by then.
  holder->SetActive(false);
  Engine::RectTransform::GetOrAdd(*holder);
  auto view = holder->AddComponent<WeekendLeagueView>();
  auto opponents = Ui<Engine::CanvasGroup>("Opponents");
  auto ending = Ui<Engine::CanvasGroup>("Ending");
  auto button = Ui<Shop::ProductButton>("Play");
  // One style entry for each color value from 0 to 7, so a lookup by color finds an entry when the
  // button changes state.
  for (int color = 0; color <= 7; ++color) button->_styles.push_back({static_cast<UI::BaseButton::ButtonColor>(color), nullptr});
  auto availability = Ui<WeekendLeagueMatchAvailabilityView>("Availability");
  auto availabilityText = Ui<Orvex::UI::UITextView>("AvailabilityText");
  auto season = Ui<SeasonBindableView>("Season");
  availability->_opponentAmountReplenishmentTextView = availabilityText.get();
  view->_playOpponentAmountTextViewCanvasGroup = opponents.get();
  view->_playSeasonIsEndingTextViewCanvasGroup = ending.get();
  view->simulateFixtureButton = button.get();
  view->_matchAvailabilityView = availability.get();
  view->_seasonBindableView = season.get();
  // Both start visible; otherwise the 0 after waking could be a value they had all along.
  opponents->SetAlpha(1.0f);
  ending->SetAlpha(1.0f);
  holder->SetActive(true);
  EXPECT_EQ(opponents->alpha(), 0.0f) << "hidden at once on waking";
  EXPECT_EQ(ending->alpha(), 0.0f);

  struct Case {
    bool play, left;
    float opponents, ending;
  };
  for (const Case& c : {Case{true, true, 1, 0}, Case{false, true, 1, 0}, Case{false, false, 0, 1}, Case{true, false, 0, 0}}) {
    view->UpdateSimulateAvailable(c.play, c.left);
    EXPECT_EQ(button->interactable(), c.play) << c.play << c.left;
    EXPECT_EQ(opponents->alpha(), c.opponents) << c.play << c.left;
    EXPECT_EQ(ending->alpha(), c.ending) << c.play << c.left;
  }

  auto model = std::make_shared<SeasonViewModel>();
  model->settingViewModel = std::make_shared<SeasonSettingViewModel>();
  model->settingViewModel->maxFixtures = 10;
  auto balance = std::make_shared<Orvex::Economy::BalanceViewModel>(70, std::make_shared<Orvex::Economy::CurrencyViewModel>());
  balance->amount = 2;
  availabilityText->SetText("untouched");
  // The season is bound even when it has ended; what is left out is the availability text. The
  // marker text shows whether anything was written there.
  view->DidLoadData(balance, model, true);
  EXPECT_EQ(availabilityText->text(), "untouched") << "an ended season configures no availability";
  EXPECT_EQ(season->model, model);
  view->DidLoadData(balance, model, false);
  EXPECT_NE(availabilityText->text(), "untouched");
}

// Answers loads and plays with finished tasks, so the controller test can check its calls without
// running a frame.
class RecordingPresenter final : public IWeekendLeaguePresenter {
 public:
  Strings calls;
  void Bind(std::shared_ptr<IWeekendLeagueView>) override { calls.push_back("bind"); }
  void Unbind() override { calls.push_back("unbind"); }
  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override {
    calls.push_back("load " + std::to_string(currencyId));
    return Engine::CompletedTask();
  }
  Engine::Task<void> SimulateMatchAsync(std::int64_t product, std::int64_t price) override {
    calls.push_back("play " + std::to_string(product) + " " + std::to_string(price));
    return Engine::CompletedTask();
  }
  void SetSkipMatchExperience(bool on) override { calls.push_back(std::string("skip ") + (on ? "on" : "off")); }
};

TEST_F(ScreenViewTest, TheControllerLoadsItsCurrencyAndHandsThePlayButtonAndToggleToThePresenter) {
  auto presenter = std::make_shared<RecordingPresenter>();
  // In place before the screen wakes, so the controller gets this presenter from the container.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IWeekendLeaguePresenter>(presenter);
  auto object = Engine::GameObject::Create("Screen", root.get());
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<WeekendLeagueView>();
  // The button and the toggle hang on the root and not on the screen's object. They outlive its
  // destruction and can be raised once more to show that the handlers are gone.
  auto button = Ui<Shop::ProductButton>("Play");
  auto toggle = Ui<UI::VNTPlayerPrefToggleView>("Skip");
  view->simulateFixtureButton = button.get();
  view->skipMatchExperiencePlayerPrefToggleView = toggle.get();
  auto screen = object->AddComponent<WeekendLeagueViewController>();
  screen->view = view;
  screen->_currencyIdentifier.identifier = 17;
  object->SetActive(true);
  // Called by hand, since no router presents the screen here. The load with the configured
  // currency id 17 comes after the bind.
  screen->ViewDidLoad();
  button->onCurrencyClick.Raise(1109, 711);
  toggle->onDidUpdatePlayerPref.Raise(true);
  EXPECT_EQ(presenter->calls, (Strings{"bind", "load 17", "play 1109 711", "skip on"}));
  // Destroys at once and not at the end of a frame, so the unbinding can be checked in the next
  // line.
  Engine::DestroyImmediate(object.get());
  EXPECT_EQ(presenter->calls.back(), "unbind");
  presenter->calls.clear();
  button->onCurrencyClick.Raise(1109, 711);
  toggle->onDidUpdatePlayerPref.Raise(false);
  EXPECT_EQ(presenter->calls, Strings{}) << "detached when destroyed";
}

// The screen's two queues exist: the watched match's replay, which hands over to its own report (a
// report of the queue's would show it a second time), and the skipped one's report, each followed by
// the weekend league's season progression overlay.
TEST(WeekendLeagueQueues, TheConfigurationHoldsTheWatchAndSkipQueues) {
  // Path and types come before the first load: the collection and the definitions in it can be
  // created once the registry knows their types.
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::OverlayCollection>();
  VNT::Match::RegisterMatchOverlayAssetTypes();
  RegisterWeekendLeagueAssetTypes();
  RegisterModesPresentationAssetTypes();
  // The cast gives null for an asset of another type, and the ASSERT below stops the test before a
  // null collection is dereferenced.
  auto load = [](const std::string& identifier) {
    return std::dynamic_pointer_cast<Orvex::Presentation::OverlayCollection>(
        Orvex::Core::ConfigAssetRegistry::Load("OverlayCollection." + identifier));
  };
  auto watch = load(MatchModeName(MatchMode::WeekendLeague));
  auto skip = load(VNTMatchModeConstants::playerPrefKeys::GetOverlaySkipIdentifier(MatchMode::WeekendLeague));
  ASSERT_TRUE(watch && skip);
  // These are the identifiers the presenter hands to the router in the play tests above. If an
  // asset were renamed alone, its kind of play would no longer find its overlays.
  EXPECT_EQ(watch->identifier, "WeekendLeague");
  EXPECT_EQ(skip->identifier, "WeekendLeague_Skip");
  ASSERT_EQ(watch->GetAll().size(), 2u);
  EXPECT_TRUE(std::dynamic_pointer_cast<WeekendLeagueMatchExperienceOverlayDefinition>(watch->GetAll()[0]));
  ASSERT_EQ(skip->GetAll().size(), 2u);
  auto report = std::dynamic_pointer_cast<VNT::Match::MatchReportOverlayDefinition>(skip->GetAll()[0]);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->_matchMode, MatchMode::WeekendLeague);
  for (const auto& queue : {watch, skip}) {
    // back() ties the progression overlay to the end of each queue, after the replay or the report
    // at index 0.
    auto progression = std::dynamic_pointer_cast<SeasonProgressionOverlayDefinition>(queue->GetAll().back());
    ASSERT_TRUE(progression) << queue->identifier;
    EXPECT_EQ(progression->_matchMode, MatchMode::WeekendLeague);
  }
}

// ---- the stand-in's second weekend-league account -------------------------------------------------

// Signed in as the data set's second weekend-league account, nothing scripted.
class SecondAccountScreenTest : public ScreenTest {
 protected:
  // Set in the constructor because the test framework runs SetUp after it, and the account has to
  // be chosen before the fixture signs in.
  SecondAccountScreenTest() { accountName = "weekend-regular"; }
};

TEST_F(SecondAccountScreenTest, ItsMatchesPlayBothWaysOnTheStandInAndItsClaimAfterTheEndGrantsItsRank) {
  server.ClearScripts();
  cache->DeleteAll();
  const auto& second = client;
  auto own = Result(second->GetAsync<nlohmann::ordered_json>("api/v1/user"));
  auto franchises = Result(second->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(own["id"].get<std::int64_t>()) + "/franchises"));
  // The answer may be a list or a single franchise; from a list the first one is taken.
  const std::int64_t id = franchises.is_array() ? franchises[0]["id"].get<std::int64_t>() : franchises["id"].get<std::int64_t>();
  SetFranchise(id);
  auto me = std::make_shared<Account::UserViewModel>();
  me->id = own["id"].get<std::int64_t>();
  user->SetCurrent(me);
  // Whole seconds from the device clock, in place of the kNow of the scripted tests, because this
  // season isn't scripted around kNow.
  const std::int64_t now = Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000;
  SetServerNow(now);
  // Two league tokens on both sides (the data set's currencies have none).
  server.SetEconomy("weekend-regular", R"({"balances": [{"id": 9170, "currencyId": 17, "amount": 2, "highestAmount": 2}]})");
  // The cycle of 10800 s began 3600 s ago, so the next token is due in 7200 s. The client's
  // balance decides whether a play is offered and the server's pays for it, so both must hold two.
  HoldTokens(2, 10800, 3, now - 3600);
  const std::string seasonPath = "api/v1/franchises/" + std::to_string(id) + "/seasons/4";
  const std::string pendingPath = "api/v2/franchises/" + std::to_string(id) + "/fixtures/4/pending";
  auto pending = Result(second->GetAsync<nlohmann::ordered_json>(pendingPath));
  ASSERT_EQ(pending.size(), 2u) << "the second account's running season has two pending fixtures";
  // Kept to check after the first play that this fixture, and not the other one, has left the
  // pending list.
  const std::int64_t first = pending[0]["id"].get<std::int64_t>();

  auto loading = LoadingScreen();
  Bind();
  Load();
  ASSERT_EQ(view->calls, (Strings{"loaded 421 tokens 2", "play on, games left yes"}));
  // Reads the season from the server on each call, so the count shows that a match was played
  // there and not just presented by the client.
  auto played = [&] {
    auto season = Result(second->GetAsync<nlohmann::ordered_json>(seasonPath));
    return season["wins"].get<int>() + season["losses"].get<int>() + season["draws"].get<int>();
  };
  ASSERT_EQ(played(), 5);

  // Watched: the first pending fixture is played on the server behind the loading screen.
  Result(presenter->SimulateMatchAsync(1109, 711));
  ASSERT_EQ(queues->queues.size(), 1u) << ::testing::PrintToString(Calls());
  EXPECT_EQ(queues->queues[0]->identifier, "WeekendLeague");
  EXPECT_EQ(played(), 6);
  auto after = Result(second->GetAsync<nlohmann::ordered_json>(pendingPath));
  EXPECT_TRUE(std::none_of(after.begin(), after.end(), [&](const auto& f) { return f["id"].template get<std::int64_t>() == first; }));
  queues->queues[0]->onGenerated();
  queues->queues[0]->onQueueCompleted();
  queues->queues[0]->done.TrySetResult(2);
  EXPECT_TRUE(PumpUntil([&] { return loading->state() == LoadingState::Hidden; }));

  // Skipped: the second token buys the second match. (The application's purchase hands its grants
  // to the owned consumables; this one only asks the server, so the owned list is read anew.)
  cache->DeleteAll();
  Skip(true);
  Result(presenter->SimulateMatchAsync(1109, 711));
  // The first play's queue stays on record, so the second play's is at index 1.
  ASSERT_EQ(queues->queues.size(), 2u);
  EXPECT_EQ(queues->queues[1]->identifier, "WeekendLeague_Skip");
  EXPECT_EQ(played(), 7);
  queues->queues[1]->onGenerated();
  queues->queues[1]->onQueueCompleted();
  // One result and one resumed message for each play, although the watched play sends its result
  // before its overlays and the skipped one when its queue completes.
  EXPECT_EQ(heard->Count("result 4"), 2);
  EXPECT_EQ(heard->Count("resumed"), 2);
  const auto economy = nlohmann::json::parse(server.Economy("weekend-regular"));
  EXPECT_EQ(economy["balances"][0]["amount"], 0) << "one token a match";

  // After the end the claim grants the reached rank's rewards: 12 points and more reach step 10
  // of tier 5, a ticket pack.
  auto season = Result(second->GetAsync<nlohmann::ordered_json>(seasonPath));
  // One minute past the season's end, so that the claim meets a finished season.
  server.SetServerTime(season["endTimestamp"].get<std::int64_t>() + 60);
  // Claims straight through the client and not through a presenter, so what is checked is the
  // server's own grant.
  auto grants = Result(second->PutAsync<nlohmann::ordered_json>("api/v1.6/franchises/" + std::to_string(id) + "/seasons/421/claim"));
  ASSERT_TRUE(grants.is_array()) << grants.dump();
  ASSERT_EQ(grants.size(), 1u) << grants.dump();
  EXPECT_EQ(grants[0]["entity"]["id"], 79);
}

}  // namespace
}  // namespace VNT::Modes
