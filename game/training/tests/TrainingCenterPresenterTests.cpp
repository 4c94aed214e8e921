// The training centre presenter through a recording view: the load, the tick reloads, starting,
// boosting, reducing by video and claiming a training, the player selection and the deleted
// sessions. Sessions, timers and owned players are read through the real actions from the shared
// cache; starts and claims go to the stand-in. The two speed-ups are scripted here: each buys a
// product and applies a consumable, which the purchase tests cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/training/playerselect/bootstrap/VNTPlayerTrainingPresentationDependencyRegistrator.h"
#include "game/training/logic/PlayerTrainingTimerUserConsumableApplyHandler.h"
#include "game/training/presentation/PlayerTrainingCenterPresenter.h"
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"
#include "game/training/tests/TrainingTestSupport.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Training::Testing {
namespace {

using Orvex::Content::Testing::Rethrow;
using Orvex::Core::DependencyContainer;
using State = PlayerTrainingCenterSlotViewModel::State;
using Strings = std::vector<std::string>;

// Turns each callback into one line of text, so a test can compare the whole sequence of view
// calls, their order and their arguments with a single list such as {"reload 3", "reduce 3 ..."}.
// A call that should not happen shows up as an extra entry.
class RecordingCenterView final : public IPlayerTrainingCenterView {
 public:
  void DidLoadNoData() override { calls.push_back("noData"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  // All slots of one call go into one entry: {2, 3} would read "reload 2 3", while two calls read
  // "reload 2" and "reload 3". The tick test relies on this to tell two separate reloads from a
  // joint one.
  void ReloadSlots(const std::vector<std::int32_t>& slots) override {
    std::string text = "reload";
    for (auto slot : slots) text += " " + std::to_string(slot);
    calls.push_back(text);
  }
  // Keeps the presenter's list itself, not a copy, so a model the presenter later replaces in that
  // list can be seen through shown. The floats are cut to whole numbers: strength 77 and focus 3
  // with three slots give "loaded 3 77/3".
  void DidLoadData(const std::shared_ptr<PlayerTrainingCenterSlotList>& models, float strength, float focus) override {
    shown = models;
    calls.push_back("loaded " + std::to_string(models->size()) + " " + std::to_string(static_cast<int>(strength)) + "/" +
                    std::to_string(static_cast<int>(focus)));
  }
  void DidUpdateUserStrength(float strength, float focus) override {
    calls.push_back("strength " + std::to_string(static_cast<int>(strength)) + "/" + std::to_string(static_cast<int>(focus)));
  }
  void DidReduceTrainingSession(std::int32_t slot, std::int64_t end, std::int64_t seconds) override {
    calls.push_back("reduce " + std::to_string(slot) + " " + std::to_string(end) + " " + std::to_string(seconds));
  }
  // A null result is written as -1, which keeps a missing result apart from a real gain of 0.
  void DidStartClaim(std::int32_t slot, const PlayerTrainingResultViewModelPtr& result) override {
    calls.push_back("claim " + std::to_string(slot) + " +" + std::to_string(result ? result->focusGain : -1));
  }
  Strings calls;
  std::shared_ptr<PlayerTrainingCenterSlotList> shown;
};

// A speed-up whose answer the test sets; it records what it was asked.
template <class TInput, class TInterface>
class ScriptedSpeedUp final : public Orvex::Actions::ScriptableActionInputOutput<TInput, std::int64_t>, public TInterface {
 public:
  // Called anew for each request, so a test can swap it between two calls, or return a task it
  // completes later. Left alone, it answers at once with 0 seconds.
  std::function<Engine::Task<std::int64_t>()> answer = [] { return Engine::Task<std::int64_t>::FromResult(std::int64_t{0}); };
  std::vector<TInput> inputs;

 protected:
  // The input is recorded before the answer is made, so a request that ends in an exception is
  // counted too. The boost test expects three inputs although the third one is refused.
  Engine::Task<std::int64_t> GenerateOutputAsync(TInput input) override {
    inputs.push_back(input);
    return answer();
  }
};

// Hands out the same shared list on each call. A test can therefore add or clear types after the
// presenter has been built, and the next call sees the change.
class TrainingTypes final : public Orvex::Actions::ScriptableActionOutput<Orvex::Content::BasePlayerTrainingList>,
                            public Orvex::Content::IBasePlayerTrainingGetAllAction {
 public:
  Orvex::Content::BasePlayerTrainingList types = std::make_shared<std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>>();

 protected:
  Engine::Task<Orvex::Content::BasePlayerTrainingList> GenerateOutputAsync() override {
    return Engine::Task<Orvex::Content::BasePlayerTrainingList>::FromResult(types);
  }
};

// Holds the session variables, ticker, view and scripted actions that the presenter is built with,
// so a test can change them afterwards and watch how the presenter reacts. The usual order is to
// fill the caches, then BindAndLoad, then act.
class TrainingCenterTest : public TrainingServerTest {
 protected:
  // The order matters: the base fixture and the registrators come first because the actions
  // resolved below are taken from what they set up, and the presenter comes last because its
  // constructor takes all of it.
  void SetUp() override {
    TrainingServerTest::SetUp();
    auto& container = DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(
        std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    auto current = std::make_shared<Account::FranchiseViewModel>();
    // The same id goes into the timers made by TimerFor, so those timers belong to the current
    // franchise.
    current->id = kFranchise;
    franchise->SetCurrent(current);
    auto settings = Get<Orvex::Content::ISettingViewModelCollection>();
    auto amount = std::make_shared<Orvex::Content::SettingViewModel>();
    amount->name = "TrainingCentreSlotAmount";
    // Three slots are available, so with sessions in slots 1 and 2 the load still lists slot 3, as
    // an open one.
    amount->value = 3;
    settings->Add(amount->name, amount);
    slotAmount.identifier = "TrainingCentreSlotAmount";
    // The offset is set to zero before N is read, and N is then fixed for the whole test. Test
    // timestamps are written relative to it: N - 5 has already passed, while N + 600 lies far
    // enough ahead that it cannot pass while a test runs.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    N = Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp();

    auto strengthNow = std::make_shared<Account::UserStrengthViewModel>();
    strengthNow->strength = 77;
    strengthNow->focus = 3;
    strength->SetCurrent(strengthNow);

    // No training is added to this collection, so the fallback is what the session mapper has to
    // work with, whichever training a session names.
    trainings->SetFallback(std::make_shared<PlayerTrainingViewModel>());
    auto three = std::make_shared<Orvex::Content::BasePlayerTraining>();
    three->id = 3;
    types->types->push_back(three);
    auto look = std::make_shared<PlayerTrainingResultVisualDefinition>();
    visuals->GetAll().push_back(look);

    // One player mapper is shared by the session mapper, the slot mapper and the presenter. Its
    // player and behaviour collections are empty, so the tests here check values that come from
    // the cached cards and the server's answers.
    auto userPlayers = std::make_shared<Players::UserPlayerViewModelMapper>(franchise, std::make_shared<Players::PlayerViewModelCollection>(),
                                                                           std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    auto sessionMapper = std::make_shared<PlayerTrainingSessionViewModelMapper>(userPlayers, trainings, std::make_shared<TimerViewModelMapper>());
    // The session, timer, player, start and claim actions are resolved from the container, while
    // boost, reduce and types are the scripted objects of this fixture. TrainingCentreRoadTest
    // drops this instance and resolves its own.
    presenter = std::make_shared<PlayerTrainingCenterPresenter>(
        Get<Orvex::Core::IMessageBus>(), ticker, Orvex::Core::ServerDateTime::Instance(), franchise, Get<Players::IUserPlayerGetAllAction>(),
        Get<IPlayerTrainingSessionGetAllAction>(), Get<ITimerGetByTypeAction>(), types, Get<IPlayerTrainingSessionStartAction>(), boost,
        reduce, Get<IPlayerTrainingSessionClaimAction>(), std::make_shared<PlayerTrainingCenterSlotViewModelMapper>(sessionMapper, userPlayers),
        userPlayers, std::make_shared<PlayerTrainingResultViewModelMapper>(visuals), strength);
  }
  // Unbinding comes before the base teardown, while the objects the presenter subscribed to still
  // exist. The null check is needed because the derived SetUp resets the presenter and can stop at
  // an assertion before it has a new one; gtest still runs TearDown then. Some tests have already
  // unbound, so a second Unbind must do no harm.
  void TearDown() override {
    if (presenter) presenter->Unbind();
    presenter.reset();
    TrainingServerTest::TearDown();
  }

  // An hour outlasts any test, so the entry does not expire midway. Calling this again replaces
  // the owned players, which the load test uses to make a missing player owned.
  void CachePlayers(std::vector<Players::UserPlayerPtr> cards) {
    cache->AddOrUpdate(Players::UserPlayerCachedDataSource::GetCacheKey(), std::make_shared<Players::UserPlayerList>(std::move(cards)),
                       std::chrono::hours(1));
  }
  // The fourth field links the timer to its session: TimerFor(1, 11, end) is timer 1 of session
  // 11. The start lies 100 seconds back, so the training has already begun and its state depends
  // on the end alone.
  TimerPtr TimerFor(std::int64_t id, std::int64_t sessionId, std::int64_t end) {
    return std::make_shared<Timer>(Timer{id, kFranchise, Timer::Type::Training, sessionId, N - 100, end});
  }
  // Slots 1 and 2 running (players 501, 502), slot 3 open, of 3 available.
  void CacheTwoRunning(std::int64_t end1, std::int64_t end2) {
    // Arguments are session id, player id and slot: session 11 trains player 501 in slot 1. Player
    // 503 is owned but has no session, which leaves that player free for the start tests.
    CacheSessions({Session(11, 501, 1), Session(12, 502, 2)});
    CacheTimers({TimerFor(1, 11, end1), TimerFor(2, 12, end2)});
    CachePlayers({Card(501, 40), Card(502, 71), Card(503, 30)});
  }
  // Binds first because the load reports its outcome through the view. The recorded calls are then
  // cleared, so a test sees what its own steps cause and not the "loaded" entry.
  void BindAndLoad() {
    presenter->Bind(view);
    Await(presenter->LoadDataAsync(slotAmount));
    view->calls.clear();
  }
  // A reload replaces a slot's model, so look the slot up again after one instead of keeping the
  // old pointer. Returns null for a slot the presenter does not list.
  PlayerTrainingCenterSlotViewModelPtr SlotAt(std::int32_t slot) {
    for (const auto& model : presenter->models())
      if (model->slot == slot) return model;
    return nullptr;
  }
  // A slot without a model gives -1, which matches none of the states the tests compare with, so
  // the expectation fails instead of the test dereferencing null.
  State StateOf(std::int32_t slot) {
    auto model = SlotAt(slot);
    return model ? model->state : static_cast<State>(-1);
  }

  std::int64_t N = 0;
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserStrengthSessionVariable> strength = std::make_shared<Account::UserStrengthSessionVariable>();
  Orvex::Content::SettingIdentifier slotAmount;
  // Shows whether the presenter is listening and in which mode. The tests pass time by calling
  // Tick on the presenter with a timestamp of their choice, so nothing waits for a real second.
  std::shared_ptr<Orvex::Economy::Testing::RecordingTicker> ticker = std::make_shared<Orvex::Economy::Testing::RecordingTicker>();
  std::shared_ptr<PlayerTrainingViewModelCollection> trainings = std::make_shared<PlayerTrainingViewModelCollection>();
  std::shared_ptr<TrainingTypes> types = std::make_shared<TrainingTypes>();
  std::shared_ptr<PlayerTrainingResultVisualDefinitionCollection> visuals = std::make_shared<PlayerTrainingResultVisualDefinitionCollection>();
  std::shared_ptr<ScriptedSpeedUp<PlayerTrainingSessionBoostInput, IPlayerTrainingSessionBoostAction>> boost =
      std::make_shared<ScriptedSpeedUp<PlayerTrainingSessionBoostInput, IPlayerTrainingSessionBoostAction>>();
  std::shared_ptr<ScriptedSpeedUp<PlayerTrainingSessionReduceInput, IPlayerTrainingSessionReduceAction>> reduce =
      std::make_shared<ScriptedSpeedUp<PlayerTrainingSessionReduceInput, IPlayerTrainingSessionReduceAction>>();
  std::shared_ptr<RecordingCenterView> view = std::make_shared<RecordingCenterView>();
  std::shared_ptr<PlayerTrainingCenterPresenter> presenter;
};

// ---- Load and ticks ------------------------------------------------------------------------------

TEST_F(TrainingCenterTest, TheLoadReportsTheSlotsWithTheUserStrengthAndNothingBefore) {
  // Slot 2 ends before slot 1 on purpose: the next reload must come from the earliest end, not
  // from the lowest slot number.
  CacheTwoRunning(N + 900, N + 600);
  presenter->Bind(view);
  EXPECT_TRUE(view->calls.empty()) << "nothing before the data";
  // The ticker subscription is made by Bind, before any data is there, so a tick that comes before
  // the load has to be harmless.
  ASSERT_EQ(ticker->listeners.size(), 1u);
  EXPECT_EQ(ticker->listeners.front().first, Orvex::Core::TimestampTickerUpdateMode::Always);
  Await(presenter->LoadDataAsync(slotAmount));
  EXPECT_EQ(view->calls, (Strings{"loaded 3 77/3"}));
  EXPECT_EQ(StateOf(1), State::Progress);
  EXPECT_EQ(StateOf(3), State::Available);
  // The pair is the slot and its end. Of N + 900 and N + 600 the smaller wins, giving {2, N +
  // 600}; the open slot 3 has no timer and takes no part.
  EXPECT_EQ(presenter->nextSlotReload(), (std::pair<std::int32_t, std::int64_t>{2, N + 600}));

  // Changing the focus alone still reports both numbers, with the strength unchanged at 77.
  strength->UpdateFocus(4);
  EXPECT_EQ(view->calls.back(), "strength 77/4");
  presenter->Unbind();
  EXPECT_TRUE(ticker->listeners.empty());
  // A second change after Unbind checks that the subscription is gone: had it stayed, the last
  // entry would read "strength 77/5".
  strength->UpdateFocus(5);
  EXPECT_EQ(view->calls.back(), "strength 77/4") << "unbound: no view call";
}

TEST_F(TrainingCenterTest, ASessionWhosePlayerIsNotOwnedFailsTheLoadAndAMissingSettingCountsNoSlots) {
  CacheSessions({Session(11, 501, 1)});
  CacheTimers({TimerFor(1, 11, N + 900)});
  // Session 11 belongs to player 501, but 502 is the one owned. The load fails as a whole and does
  // not leave the slot out or show it without a player.
  CachePlayers({Card(502, 40)});
  presenter->Bind(view);
  Await(presenter->LoadDataAsync(slotAmount));
  EXPECT_EQ(view->calls, (Strings{"failed"}));

  // With 501 owned the same bound presenter loads again, so an earlier failure must not block a
  // later load.
  CachePlayers({Card(501, 40)});
  view->calls.clear();
  Orvex::Content::SettingIdentifier unknown;
  unknown.identifier = "NoSuchSetting";
  // An unknown setting adds no open slots, yet session 11 still occupies slot 1. Hence one model
  // is listed where the usual setting would give three.
  Await(presenter->LoadDataAsync(unknown));
  EXPECT_EQ(view->calls, (Strings{"loaded 1 77/3"})) << "only the occupied slot";
}

TEST_F(TrainingCenterTest, ATickReloadsTheFirstEndingSlotOnceForEachPair) {
  // The ends lie well ahead of the clock, so all three slots load as running. The ticks below
  // simply pass timestamps around E.
  const std::int64_t E = N + 1000;
  CacheSessions({Session(11, 501, 1), Session(12, 502, 2), Session(13, 503, 3)});
  // Slots 2 and 3 share the end E + 30 and slot 1 ends at E + 90, so the first pair due is {2, E +
  // 30} and the next {3, E + 30}. Comparing the end alone would miss slot 3.
  CacheTimers({TimerFor(1, 11, E + 90), TimerFor(2, 12, E + 30), TimerFor(3, 13, E + 30)});
  CachePlayers({Card(501, 40), Card(502, 71), Card(503, 30)});
  BindAndLoad();
  // Gives slot 3 a state the mapping would not produce, so that its later return to Progress
  // proves the model was rebuilt. Had it stayed in Progress, the check could not tell.
  SlotAt(3)->SetState(State::Reducing);
  // The server's slot 2 has run out by its end: its reload shows it claimable.
  CachedTimers()->at(1)->endTimestamp = N - 1;

  // Checks the boundary: one second before the end nothing happens, and at the end itself the
  // reload is due. The presenter still uses the end it loaded, E + 30, although the cached timer
  // has just been changed.
  presenter->Tick(E + 29);
  EXPECT_TRUE(view->calls.empty());
  presenter->Tick(E + 30);
  // Tick starts the reload and returns without a task to await, so the engine is pumped until the
  // view has been called.
  ASSERT_TRUE(engine.PumpUntil([&] { return !view->calls.empty(); }));
  EXPECT_EQ(view->calls, (Strings{"reload 2"}));
  EXPECT_EQ(StateOf(2), State::Claimable);
  EXPECT_EQ(presenter->nextSlotReload(), (std::pair<std::int32_t, std::int64_t>{3, E + 30})) << "slot 3 ends in the same second";
  presenter->Tick(E + 31);
  ASSERT_TRUE(engine.PumpUntil([&] { return view->calls.size() == 2; }));
  EXPECT_EQ(view->calls.back(), "reload 3");
  // The real clock is still near N and slot 3's cached end is still E + 30, so the mapping finds
  // it running even though the tick said E + 31.
  EXPECT_EQ(StateOf(3), State::Progress) << "reloaded from the mapping";
  // Slot 3's end stays E + 30 after its reload, so it looks due on each further tick. The
  // presenter must remember the pair it has handled, or it would reload the slot every second.
  // Slot 1 is not due before E + 90.
  presenter->Tick(E + 32);
  presenter->Tick(E + 33);
  EXPECT_EQ(view->calls.size(), 2u) << "slot 3's pair reloads once";

  // Both calls come from the view, which already shows the new values, so they change the model in
  // place and do not report back. The second argument is the new end itself, not a number of
  // seconds to take off.
  presenter->ReduceTrainingSessionTimestamp(1, E + 200);
  presenter->ApplyFocusGain(1, 41, 5);
  EXPECT_EQ(view->calls.size(), 2u) << "no view call for either";
  EXPECT_EQ(SlotAt(1)->trainingSession->timer->endTimestamp, E + 200);
  EXPECT_EQ(SlotAt(1)->trainingSession->userPlayer->focus, 41);
  EXPECT_EQ(SlotAt(1)->trainingSession->userPlayer->fitnessReplenishedTimestamp, 5);
}

// ---- Start ---------------------------------------------------------------------------------------

TEST_F(TrainingCenterTest, AStartedTrainingIsAnnouncedAndRunsEvenWhenItsTimerAlreadyEnded) {
  CacheTwoRunning(N + 900, N + 600);
  BindAndLoad();
  // The text is training id, timer id and player id, with 0 for a part that is missing, so
  // "started:31/9/503" also proves that all three were set.
  Listen<PlayerTrainingStartedMessage>("started", [](const PlayerTrainingStartedMessage& m) {
    return std::to_string(m.training ? m.training->id : 0) + "/" + std::to_string(m.timer ? m.timer->id : 0) + "/" +
           std::to_string(m.userPlayer ? m.userPlayer->id : 0);
  });
  // The returned timer ended five seconds ago, so mapping alone would make the slot claimable. The
  // presenter must set Progress after a start regardless of that.
  Answer("POST", kStartPath, {{"playerTraining", SessionJson(31, 503, 3)}, {"timer", TimerJson(9, 31, N - 5)}});
  auto player = std::make_shared<Players::UserPlayerViewModel>();
  player->id = 503;
  // The second argument is the training and the third the slot. The task is kept and not awaited
  // at once, because Starting is set before the answer arrives and would be gone after the wait.
  auto started = presenter->StartTrainingSessionAsync(player, 3, 3);
  EXPECT_EQ(StateOf(3), State::Starting);
  Await(started);
  EXPECT_EQ(log, (Strings{"started:31/9/503"}));
  EXPECT_EQ(StateOf(3), State::Progress) << "whatever the mapping gave";
  ASSERT_TRUE(SlotAt(3)->trainingSession);
  EXPECT_EQ(SlotAt(3)->trainingSession->id, 31);
  const auto body = nlohmann::json::parse(BodyOf(kStartPath));
  EXPECT_EQ(body.dump().find("503") != std::string::npos, true) << body.dump();
}

TEST_F(TrainingCenterTest, AnEmptyOrFailedStartOrAStartedPlayerNotOwnedLeavesTheSlotOpen) {
  struct Case {
    const char* what;
    nlohmann::json answer;
    int status;
  };
  // The third case gets a successful answer, but its session belongs to player 999 while
  // CacheTwoRunning owns 501 to 503, so the session cannot be mapped. It must end like a refused
  // start: slot open and no session left on it.
  for (const Case& c : {Case{"empty", nlohmann::json::object(), 200}, Case{"failed", nlohmann::json::object(), 500},
                        Case{"player not owned", {{"playerTraining", SessionJson(32, 999, 3)}, {"timer", TimerJson(9, 32, N + 900)}}, 200}}) {
    // Each pass fills the caches and loads again, so slot 3 starts out open and one case cannot
    // affect the next. This also binds the same presenter repeatedly without unbinding it.
    CacheTwoRunning(N + 900, N + 600);
    BindAndLoad();
    Answer("POST", kStartPath, c.answer, c.status);
    auto player = std::make_shared<Players::UserPlayerViewModel>();
    player->id = 999;
    Await(presenter->StartTrainingSessionAsync(player, 3, 3));
    EXPECT_EQ(StateOf(3), State::Available) << c.what;
    EXPECT_FALSE(SlotAt(3)->trainingSession) << c.what;
  }
}

// ---- Boost and video reduction -----------------------------------------------------------------------

TEST_F(TrainingCenterTest, ASpeedUpReducesUntilTheViewsAnimationOrEndsClaimableOrFallsBackToProgress) {
  CacheTwoRunning(N + 900, N + 600);
  BindAndLoad();
  auto session = SlotAt(1)->trainingSession;
  // Holds the boost open until the test completes it, which makes the Reducing state during the
  // request visible.
  auto pending = std::make_shared<Engine::TaskCompletionSource<std::int64_t>>();
  boost->answer = [pending] { return pending->Task(); };
  auto boosted = presenter->InstantTrainingSessionAsync(session, 1, nullptr, 4);
  EXPECT_EQ(StateOf(1), State::Reducing);
  pending->TrySetResult(std::int64_t{300});
  Await(boosted);
  // The view gets the end shown before the boost and the seconds to take off: from N + 900 by 300,
  // so its animation runs down to N + 600. The presenter leaves the shown end alone until the view
  // reports back.
  EXPECT_EQ(view->calls.back(), "reduce 1 " + std::to_string(N + 900) + " 300");
  EXPECT_EQ(StateOf(1), State::Reducing) << "until the animation ends";

  // Plays the part of the view when its animation ends, here with an end that has already passed.
  // The next boost then finds nothing left to animate and goes straight to Claimable.
  presenter->ReduceTrainingSessionTimestamp(1, N - 1);
  boost->answer = [] { return Engine::Task<std::int64_t>::FromResult(std::int64_t{600}); };
  Await(presenter->InstantTrainingSessionAsync(session, 1, nullptr, 4));
  EXPECT_EQ(StateOf(1), State::Claimable) << "the shown end has passed";

  // A refused boost must not leave the slot in Reducing, where nothing would bring it back: no
  // animation starts, so no reload follows.
  boost->answer = [] { return Engine::Task<std::int64_t>::FromException(Engine::InvalidOperationException("refused")); };
  Await(presenter->InstantTrainingSessionAsync(SlotAt(2)->trainingSession, 2, nullptr, 4));
  EXPECT_EQ(StateOf(2), State::Progress);
  ASSERT_EQ(boost->inputs.size(), 3u);
  // The id sent is that of the session, 11, not the slot or the player. The price id is passed on
  // even though no product was given.
  EXPECT_EQ(boost->inputs[0].playerTrainingId, 11);
  EXPECT_EQ(boost->inputs[0].priceId, 4);
}

TEST_F(TrainingCenterTest, AVideoReductionPassesThePlacementOfThePricesCurrencyAndAnUnknownPriceFails) {
  CacheTwoRunning(N + 900, N + 600);
  BindAndLoad();
  auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
  product->id = 70;
  product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
  // Two prices with different placements, and the test asks for the second. Taking the first price
  // of the product would send "coins" and fail.
  for (auto [priceId, placement] : {std::pair<std::int64_t, const char*>{5, "coins"}, {6, "TrainingVideo"}}) {
    Orvex::Economy::ProductViewModel::PriceViewModel price;
    price.id = priceId;
    price.currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    price.currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    price.currency->definition->placement = placement;
    product->prices->push_back(price);
  }
  reduce->answer = [] { return Engine::Task<std::int64_t>::FromResult(std::int64_t{60}); };
  Await(presenter->ReduceTrainingSessionAsync(SlotAt(1)->trainingSession, 1, product, 6));
  ASSERT_EQ(reduce->inputs.size(), 1u);
  EXPECT_EQ(reduce->inputs[0].placement, "TrainingVideo");
  EXPECT_EQ(reduce->inputs[0].productId, 70);
  EXPECT_EQ(StateOf(1), State::Reducing);

  // The placement is looked up before the action runs. Price 99 is not in the product, so the
  // action is not called, the input count stays at 1 and slot 2 returns to Progress.
  Await(presenter->ReduceTrainingSessionAsync(SlotAt(2)->trainingSession, 2, product, 99));
  EXPECT_EQ(reduce->inputs.size(), 1u) << "nothing asked for a price the product lacks";
  EXPECT_EQ(StateOf(2), State::Progress);
}

// ---- Claim ---------------------------------------------------------------------------------------

TEST_F(TrainingCenterTest, AClaimShowsTheFirstResultAndTheFinishedClaimReloadsTheSlotOpen) {
  CacheTwoRunning(N + 900, N - 5);
  BindAndLoad();
  ASSERT_EQ(StateOf(2), State::Claimable);
  // A successful answer with an empty list is its own case: there is nothing to show, so the view
  // gets no claim call and the slot can be claimed again.
  Answer("PUT", kClaimPath, nlohmann::json::array());
  Await(presenter->ClaimTrainingSessionAsync(SlotAt(2)->trainingSession, 2));
  EXPECT_EQ(StateOf(2), State::Claimable) << "no results";
  for (const auto& call : view->calls) EXPECT_EQ(call.rfind("claim", 0), std::string::npos);
  const auto sent = nlohmann::json::parse(server.RequestsTo(kClaimPath).front().body);
  EXPECT_NE(sent.dump().find("12"), std::string::npos) << sent.dump();

  // Two results with gains of 12 and 7. The view is given the first one, so the entry reads "claim
  // 2 +12".
  Answer("PUT", kClaimPath, nlohmann::json::array({ResultJson(502, 83, 12, 1), ResultJson(502, 90, 7, 2)}));
  view->calls.clear();
  auto claiming = presenter->ClaimTrainingSessionAsync(SlotAt(2)->trainingSession, 2);
  EXPECT_EQ(StateOf(2), State::Claiming);
  Await(claiming);
  EXPECT_EQ(StateOf(2), State::Result);
  EXPECT_EQ(view->calls.back(), "claim 2 +12") << "only the first result";
  ASSERT_TRUE(SlotAt(2)->trainingResult);

  CacheSessions({Session(11, 501, 1)});  // the claim's session is gone from the caches by then
  // This is the view's signal that it has shown the result. The reload finds no session for slot
  // 2, but the setting still allows three slots, so the slot comes back as open and does not
  // vanish.
  Await(presenter->DidFinishClaimAsync(2));
  EXPECT_EQ(StateOf(2), State::Available);
  // The view reloads the slot from the list it was given: the replaced model must be in it.
  ASSERT_TRUE(view->shown);
  const auto shownSlot = std::find_if(view->shown->begin(), view->shown->end(), [](const auto& model) { return model && model->slot == 2; });
  ASSERT_NE(shownSlot, view->shown->end());
  // Compares the pointers, not the contents: the list held by the view must contain the very model
  // the presenter now uses. An equal model placed elsewhere would not be enough.
  EXPECT_EQ(*shownSlot, SlotAt(2));
  EXPECT_EQ((*shownSlot)->state, State::Available) << "the view would redraw the finished result";

  Answer("PUT", kClaimPath, nlohmann::json::object(), 500);
  // Slot 1 still has about 900 seconds to run, so Claimable here comes from the failure handling
  // itself and not from mapping the timer again.
  Await(presenter->ClaimTrainingSessionAsync(SlotAt(1)->trainingSession, 1));
  EXPECT_EQ(StateOf(1), State::Claimable) << "a failed claim";
}

TEST_F(TrainingCenterTest, AClaimWithoutTrainingTypesStillShowsItsResult) {
  CacheTwoRunning(N + 900, N - 5);
  BindAndLoad();
  // Cleared after the load, so the claim itself meets the empty list. A result whose training type
  // cannot be found must still be shown.
  types->types->clear();
  Answer("PUT", kClaimPath, nlohmann::json::array({ResultJson(502, 83, 12, 1)}));
  Await(presenter->ClaimTrainingSessionAsync(SlotAt(2)->trainingSession, 2));
  EXPECT_EQ(StateOf(2), State::Result);
}

// ---- Player select and deletes -------------------------------------------------------------------

// Runs each routing request's builder as the router does and keeps the view type and parameters.
class RecordingRouter final : public Orvex::Presentation::IRouter,
                              public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  // A routing request carries a function that calls the router, so running it here is what fills
  // routed. A message without a builder is skipped.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  // The one routing call that records anything, so routed.size() counts opened view types alone.
  // The completion is not run.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    routed.push_back({type, std::move(parameters)});
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  // Returns a finished task, so a caller that awaits the overlays would go on at once instead of
  // hanging.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
  std::vector<std::pair<Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>>> routed;
};

TEST_F(TrainingCenterTest, DeletedSessionsReloadTheirPlayersSlotAndNoneDoesNothing) {
  CacheTwoRunning(N + 900, N + 600);
  BindAndLoad();
  // A message without a session must be ignored, so the handler has to check for null before it
  // reads the player.
  PlayerTrainingDeletedMessage none;
  Get<Orvex::Core::IMessageBus>()->Publish(none);
  PlayerTrainingDeletedMessage other;
  // This session names slot 1, which is in use, but its player 777 is in no slot. Nothing may
  // reload, because the slot is found by the player and not by the slot number in the message.
  other.trainingSession = Session(40, 777, 1);
  Get<Orvex::Core::IMessageBus>()->Publish(other);
  EXPECT_TRUE(view->calls.empty());

  // The cache is changed before the message is sent because the reload reads from it. With session
  // 12 still cached, slot 2 would come back as running.
  CacheSessions({Session(11, 501, 1)});
  PlayerTrainingDeletedMessage second;
  second.trainingSession = Session(12, 502, 2);
  Get<Orvex::Core::IMessageBus>()->Publish(second);
  ASSERT_TRUE(engine.PumpUntil([&] { return !view->calls.empty(); }));
  EXPECT_EQ(view->calls, (Strings{"reload 2"}));
  EXPECT_EQ(StateOf(2), State::Available);
}

TEST_F(TrainingCenterTest, PlayerSelectionExcludesEveryPlayerInTrainingAndItsCompletionStartsTheSession) {
  // Listed with slot 2 first, so the expected exclusion {502, 501} shows that the list follows the
  // order of the sessions and is not sorted by slot or player id.
  CacheSessions({Session(12, 502, 2), Session(11, 501, 1)});
  CacheTimers({TimerFor(1, 11, N + 900), TimerFor(2, 12, N + 600)});
  CachePlayers({Card(501, 40), Card(502, 71), Card(503, 30)});
  BindAndLoad();
  auto router = std::make_shared<RecordingRouter>();
  Get<Orvex::Core::IMessageBus>()->Subscribe(router);
  Await(presenter->OpenPlayerSelectAsync(3));
  ASSERT_EQ(router->routed.size(), 1u);
  EXPECT_EQ(router->routed.front().first, Engine::TypeOf<IPlayerTrainingPlayerSelectView>());
  auto context = router->routed.front().second;
  ASSERT_TRUE(context);
  EXPECT_EQ(context->At("slot").As<std::int32_t>(), 3);
  EXPECT_EQ(*context->At("excludedPlayers").As<std::shared_ptr<std::vector<std::int64_t>>>(), (std::vector<std::int64_t>{502, 501}));
  // The completion arrives as a shared pointer to a callable, so both the pointer and the callable
  // inside it are checked before it is run below.
  auto completion = context->At("completion").As<std::shared_ptr<PlayerTrainingSelectionCompletion>>();
  ASSERT_TRUE(completion && *completion);

  // The completion may run while no view is bound. The start must still change the slots, and the
  // presenter must not call the view it was unbound from.
  presenter->Unbind();
  view->calls.clear();
  Answer("POST", kStartPath, {{"playerTraining", SessionJson(31, 503, 3)}, {"timer", TimerJson(9, 31, N + 900)}});
  auto player = std::make_shared<Players::UserPlayerViewModel>();
  player->id = 503;
  (*completion)(player, 3);
  EXPECT_EQ(StateOf(3), State::Starting) << "started, not awaited";
  ASSERT_TRUE(engine.PumpUntil([&] { return StateOf(3) == State::Progress; }));
  EXPECT_TRUE(view->calls.empty()) << "unbound: the slots change, the view hears nothing";
  Get<Orvex::Core::IMessageBus>()->Unsubscribe(router.get());
}

// ---- The road at the stand-in, through the registered presenter ----------------------------------

// The data set's ready player: a 4-hour training in slot 1 with 3 hours left, a finished 1-hour one
// in slot 2, three slots ("PlayerTrainingSlotAmount"). The presenter and its mappers come from the
// training presentation's registrator; the speed-ups buy at the stand-in, the timer consumable's
// handler lowers the cached timer as at start-up, and the rewarded video is watched at once.
class TrainingCentreRoadTest : public TrainingCenterTest {
 protected:
  // Builds on the base fixture, then replaces its hand-made presenter with the one from the
  // registrator. The shared ticker, strength, types and visuals are registered as they are, so the
  // fixture's members still control the new presenter.
  void SetUp() override {
    TrainingCenterTest::SetUp();
    presenter.reset();
    auto& container = DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    container.RegisterSingleton<Account::IUserStrength>(strength);
    container.RegisterSingleton<Orvex::Content::IBasePlayerTrainingGetAllAction>(types);
    container.RegisterSingleton<IPlayerTrainingDefinitionCollection>(std::make_shared<PlayerTrainingDefinitionCollection>());
    container.RegisterSingleton<IPlayerTrainingResultVisualDefinitionCollection>(visuals);
    container.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    container.RegisterSingleton<Orvex::Economy::IProductVideoPurchaseAction>(video);
    VNTPlayerTrainingPresentationDependencyRegistrator().Register(container);
    // The registrator brings its own training collection, so the fallback set on the base
    // fixture's collection does not reach it and has to be set again.
    Get<IPlayerTrainingViewModelCollection>()->SetFallback(std::make_shared<PlayerTrainingViewModel>());
    // Must be in the table before the first speed-up. The reload after a boost reads the cached
    // timer, and this handler is what lowers it; otherwise the shown end would stay at the old
    // value.
    Get<Orvex::Content::UserConsumableApplyHandlerTable>()->AddAction(1, Get<IPlayerTrainingTimerUserConsumableApplyHandler>());

    server.AddAccount("ready-player", "pw");
    ASSERT_TRUE(Await(client->AuthenticateAsync("ready-player", "pw")).Result().has_value());
    const auto me = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/user")).Result();
    const auto franchises =
        Await(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(me["id"].get<std::int64_t>()) + "/franchises"))
            .Result();
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = franchises.at(0)["id"].get<std::int64_t>();
    // Replaces the made-up franchise of the base fixture with the account's first one on the
    // server. Later requests build their paths from this id.
    franchise->SetCurrent(current);
    auto amount = std::make_shared<Orvex::Content::SettingViewModel>();
    amount->name = "PlayerTrainingSlotAmount";
    amount->value = 3;
    Get<Orvex::Content::ISettingViewModelCollection>()->Add(amount->name, amount);
    // The load uses whichever setting the identifier names. The base fixture's setting stays in
    // the collection but is no longer asked for.
    slotAmount.identifier = "PlayerTrainingSlotAmount";
    // Drops what was cached before the account was signed in, so the reads that follow go to the
    // server. It has to come before the balances and products are loaded, or it would throw those
    // away too.
    cache->DeleteAll();
    Rethrow(Await(Get<Orvex::Economy::IBalanceGetAllAction>()->ProcessAsync()));
    Rethrow(Await(Get<Orvex::Economy::IProductGetAllAction>()->ProcessAsync()));
    // Forgets the requests made during set-up, so the count of claims at the end of the road test
    // covers that test alone.
    server.ClearRecord();
    presenter = std::dynamic_pointer_cast<PlayerTrainingCenterPresenter>(Get<IPlayerTrainingCenterPresenter>());
    ASSERT_TRUE(presenter);
  }

  // A speed-up product with its one price in that currency (video prices name their placement).
  static Orvex::Economy::ProductViewModelPtr Product(std::int64_t productId, std::int64_t priceId, std::int64_t currencyId,
                                                     const std::string& placement) {
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    product->id = productId;
    product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
    Orvex::Economy::ProductViewModel::PriceViewModel price;
    price.id = priceId;
    price.currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    price.currency->id = currencyId;
    price.currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    price.currency->definition->placement = placement;
    product->prices->push_back(price);
    return product;
  }
  // The end of the timer `timerId` as the server has it now, past the caches.
  std::int64_t ServerEnd(std::int64_t timerId) {
    // Asks through the client directly, so a cached timer cannot answer. Comparing this with
    // ShownEnd tells whether the server and the screen agree; -1 means the server has no such
    // timer.
    auto timers =
        Await(client->GetAsync<nlohmann::ordered_json>("api/v1/franchises/" + std::to_string(franchise->current()->id) + "/timers")).Result();
    for (const auto& timer : timers)
      if (timer["id"] == timerId) return timer["endTimestamp"];
    return -1;
  }
  std::int64_t GemsAtTheServer() {
    const auto state = nlohmann::json::parse(server.Economy("ready-player"));
    for (const auto& balance : state["balances"])
      if (balance["currencyId"] == 2) return balance["amount"];
    return -1;
  }
  // The slot must have a running or finished session; an open slot has none, and this would
  // dereference null.
  std::int64_t ShownEnd(std::int32_t slot) { return SlotAt(slot)->trainingSession->timer->endTimestamp; }

  std::shared_ptr<StandInVideoPurchase> video = std::make_shared<StandInVideoPurchase>();
};

TEST_F(TrainingCentreRoadTest, PresentersAreMadePerScreenAndTheMappersAndTrainingTypesLiveForTheRun) {
  // Compares addresses: two resolutions must give two objects. Both pointers are alive during the
  // comparison, so the second object cannot reuse the first one's address.
  EXPECT_NE(Get<IPlayerTrainingCenterPresenter>(), Get<IPlayerTrainingCenterPresenter>());
  EXPECT_NE(Get<IPlayerTrainingCenterExplanationPresenter>(), Get<IPlayerTrainingCenterExplanationPresenter>());
  // The select mapper's calculator is a configuration asset in the game.
  DependencyContainer::Instance().RegisterSingleton<IPlayerTrainingEfficiencyCalculator>(std::make_shared<PlayerTrainingEfficiencyCalculator>());
  EXPECT_NE(Get<IPlayerTrainingTrainingSelectPresenter>(), Get<IPlayerTrainingTrainingSelectPresenter>());
  EXPECT_EQ(Get<IPlayerTrainingViewModelCollection>(), Get<IPlayerTrainingViewModelCollection>());
  EXPECT_EQ(Get<IPlayerTrainingCenterSlotViewModelMapper>(), Get<IPlayerTrainingCenterSlotViewModelMapper>());
  EXPECT_EQ(Get<IPlayerTrainingSessionViewModelMapper>(), Get<IPlayerTrainingSessionViewModelMapper>());
  EXPECT_EQ(Get<IPlayerTrainingResultViewModelMapper>(), Get<IPlayerTrainingResultViewModelMapper>());
  EXPECT_EQ(Get<IPlayerTrainingViewModelMapper>(), Get<IPlayerTrainingViewModelMapper>());
  EXPECT_EQ(Get<ITimerViewModelMapper>(), Get<ITimerViewModelMapper>());
}

TEST_F(TrainingCentreRoadTest, ATrainingIsClaimedStartedBoostedReducedByVideoAndClaimedAtTheStandIn) {
  Listen<PlayerTrainingStartedMessage>("started", [](const PlayerTrainingStartedMessage& m) {
    return std::to_string(m.userPlayer ? m.userPlayer->id : 0);
  });
  presenter->Bind(view);
  Await(presenter->LoadDataAsync(slotAmount));
  ASSERT_EQ(view->calls, (Strings{"loaded 3 77/3"}));
  // Compared as one list, so a failure prints all three states together.
  EXPECT_EQ((std::vector<State>{StateOf(1), StateOf(2), StateOf(3)}), (std::vector<State>{State::Progress, State::Claimable, State::Available}));

  // The finished training: its result shown, then the slot open once the view has shown it.
  Await(presenter->ClaimTrainingSessionAsync(SlotAt(2)->trainingSession, 2));
  EXPECT_EQ(StateOf(2), State::Result);
  ASSERT_TRUE(SlotAt(2)->trainingResult);
  // The gain is decided by the server, so the expected text is built from the result on the slot
  // and not from a fixed number.
  EXPECT_EQ(view->calls.back(), "claim 2 +" + std::to_string(SlotAt(2)->trainingResult->focusGain));
  Await(presenter->DidFinishClaimAsync(2));
  EXPECT_EQ(StateOf(2), State::Available);

  // A one-hour training for a card that is not training yet.
  auto owned = Await(Get<Players::IUserPlayerGetAllAction>()->ProcessAsync()).Result();
  ASSERT_TRUE(owned.size() > 2);
  auto card = std::make_shared<Players::UserPlayerViewModel>();
  card->id = owned.at(2)->id;
  Await(presenter->StartTrainingSessionAsync(card, 1, 3));
  ASSERT_EQ(StateOf(3), State::Progress);
  EXPECT_EQ(log, (Strings{"started:" + std::to_string(card->id)}));
  // The timer id and its first end are kept because the slot's model is replaced by reloads. Later
  // ends are checked against this one value: end, end - 1800, end - 3600.
  const auto timerId = SlotAt(3)->trainingSession->timer->id;
  const std::int64_t end = ShownEnd(3);
  ASSERT_EQ(ServerEnd(timerId), end);

  // Currency boost by 1,800 s: the view animates from the shown end, then reloads the slot.
  const auto gems = GemsAtTheServer();
  view->calls.clear();
  Await(presenter->InstantTrainingSessionAsync(SlotAt(3)->trainingSession, 3, Product(9100, 9101, 2, ""), 9101));
  // The reload comes before the reduction. The reduction still starts from the old end, although
  // the server's timer already stands at end - 1800.
  EXPECT_EQ(view->calls, (Strings{"reload 3", "reduce 3 " + std::to_string(end) + " 1800"}));
  EXPECT_EQ(StateOf(3), State::Reducing);
  EXPECT_EQ(ServerEnd(timerId), end - 1800);
  EXPECT_EQ(GemsAtTheServer(), gems - 5);
  // Does what the view does after its animation: sets the shown end, then asks for the reload that
  // takes the slot out of Reducing.
  presenter->ReduceTrainingSessionTimestamp(3, end - 1800);
  Await(presenter->ReloadSlotAsync(3));
  EXPECT_EQ(StateOf(3), State::Progress);
  EXPECT_EQ(ShownEnd(3), end - 1800) << "read back from the cached timer the consumable lowered";

  // Video reduction by the last 1,800 s: the shown end still lies ahead, so the slot keeps
  // reducing; the reload after the animation finds it claimable.
  view->calls.clear();
  Await(presenter->ReduceTrainingSessionAsync(SlotAt(3)->trainingSession, 3, Product(9106, 9107, 4, "rewarded_coins"), 9107));
  ASSERT_EQ(video->asked.size(), 1u);
  EXPECT_EQ(video->asked[0].placement, "rewarded_coins");
  EXPECT_EQ((std::vector<std::int64_t>{video->asked[0].ownerId, video->asked[0].productId, video->asked[0].priceId}),
            (std::vector<std::int64_t>{franchise->current()->id, 9106, 9107}));
  EXPECT_EQ(view->calls, (Strings{"reload 3", "reduce 3 " + std::to_string(end - 1800) + " 1800"}));
  EXPECT_EQ(StateOf(3), State::Reducing);
  // Two steps of 1,800 seconds add up to the full hour of this training, so the server's end is
  // now back at the moment it started.
  EXPECT_EQ(ServerEnd(timerId), end - 3600);
  presenter->ReduceTrainingSessionTimestamp(3, end - 3600);
  Await(presenter->ReloadSlotAsync(3));
  // Before the reduction the shown end was about 1,800 seconds ahead, which kept the slot in
  // Reducing. The reload reads end - 3600, which has passed, so the slot becomes claimable without
  // waiting an hour.
  EXPECT_EQ(StateOf(3), State::Claimable);

  // The server takes the claim now that the timer has run out.
  Await(presenter->ClaimTrainingSessionAsync(SlotAt(3)->trainingSession, 3));
  ASSERT_EQ(StateOf(3), State::Result);
  Await(presenter->DidFinishClaimAsync(3));
  EXPECT_EQ(StateOf(3), State::Available);
  EXPECT_EQ(StateOf(1), State::Progress) << "the other training runs on";
  // One claim for slot 2 and one for slot 3. A further request would mean that a claim was sent
  // twice.
  EXPECT_EQ(server.RequestsTo("api/v1/franchises/" + std::to_string(franchise->current()->id) + "/playertrainings/claim").size(), 2u);
}

}  // namespace
}  // namespace VNT::Training::Testing
