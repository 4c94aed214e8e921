// The training module's wiring: the two consumable apply handlers on cached records, what the
// registrators put into the container and in which order, the deletes of a player's session when the
// player leaves the squad, and, at the stand-in with the ready player, a quick sale and a timer item
// applied through the apply-handler factory.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/base/Exceptions.h"
#include "framework/actions/ScriptableEventListener.h"
#include "game/content/VNTEntityType.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/shop/ConsumableApplyPlayerMessage.h"
#include "game/training/bootstrap/TrainingModule.h"
#include "game/training/logic/FitnessTimerUserConsumableApplyHandler.h"
#include "game/training/logic/PlayerTrainingMessages.h"
#include "game/training/logic/PlayerTrainingTimerUserConsumableApplyHandler.h"
#include "game/training/tests/TrainingTestSupport.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Training::Testing {
namespace {

using Orvex::Content::Testing::Rethrow;
using Orvex::Content::UserConsumable;
using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;
using Players::UserPlayer;
using Strings = std::vector<std::string>;
// The clock stands 50,000 s before kEnd, so the 1,800 s cut used below still leaves a timer ending
// in the future.
constexpr std::int64_t N = 1'700'000'000;
constexpr std::int64_t kEnd = 1'700'050'000;

// A delete message can carry a null session when there was nothing to delete; the word "none"
// keeps that case visible in the log instead of dereferencing null.
std::string IdOrNone(const PlayerTrainingSessionPtr& session) { return session ? std::to_string(session->id) : std::string("none"); }

// Satisfies the registrator parameter of the TrainingModule calls while adding nothing, so the
// handlers in the container are just those a fixture registers itself.
class NoHandlers final : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
  void RegisterHandlers(DependencyContainer&) override {}
};

// The training registrators over the economy fixture, with the owned players read through their
// cached source, the current franchise 42 and the server clock at N.
class TrainingWiringTest : public TrainingServerTest {
 protected:
  // The base set-up runs first because everything here adds to the shared container it prepares.
  // IFranchise has to be registered before SetFranchise, which resolves it from that container.
  void SetUp() override {
    TrainingServerTest::SetUp();
    auto& container = DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(
        std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    SetFranchise(kFranchise);
    server.SetServerTime(N);
  }
  // Swaps in a new view model with only its id set. It can be called again later, as the
  // ready-player fixture does once it knows the account's own franchise.
  void SetFranchise(std::int64_t id) {
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->id = id;
    Get<Account::IFranchise>()->SetCurrent(franchise);
  }
  // The list holds the same pointers the caller passed, so a test that keeps a card pointer can
  // see a handler's in-place change through it. The entry goes under the cached source's own key,
  // which is where the handlers' player lookup finds it.
  void CachePlayers(std::vector<Players::UserPlayerPtr> cards) {
    cache->AddOrUpdate(Players::UserPlayerCachedDataSource::GetCacheKey(), std::make_shared<Players::UserPlayerList>(std::move(cards)),
                       std::chrono::hours(1));
  }
  // The last two arguments matter to the handlers: value is seconds for a timer unit and points
  // for a fitness unit.
  static Orvex::Content::UserConsumablePtr Unit(std::int64_t id, std::int32_t type, std::int32_t value) {
    return std::make_shared<UserConsumable>(UserConsumable{id, 660, type, value});
  }
  // Calls the handler directly, without the factory that would pick one. The meaning of subject
  // depends on the handler: a timer id for the training timer handler, an owned player's id for
  // the fitness handler.
  template <class THandler>
  Engine::Task<void> Apply(std::int64_t unitId, std::int32_t type, std::int32_t value, std::int64_t subject) {
    return Get<THandler>()->ProcessAsync({kFranchise, Unit(unitId, type, value), subject, 1});
  }
  // Turns each message into a "label:text" entry in the one shared log, so a single comparison
  // checks the content of the messages and also their order across types. After the @ stands the
  // timestamp carried by the message, the timer's end or the card's fitness time.
  void ListenToHandlers() {
    Listen<Orvex::Content::UserConsumableDeletedMessage>("consumed",
                                                         [](const auto& m) { return std::to_string(m.consumable->id); });
    Listen<PlayerTrainingReducedMessage>("reduced", [](const PlayerTrainingReducedMessage& m) {
      return std::to_string(m.playerTrainingId) + "@" + std::to_string(m.timer->endTimestamp);
    });
    Listen<Players::UserPlayerModifiedMessage>("modified", [](const Players::UserPlayerModifiedMessage& m) {
      return std::to_string(m.userPlayer->id) + "@" + std::to_string(m.userPlayer->fitnessReplenishedTimestamp);
    });
    Listen<Shop::ConsumableApplyPlayerMessage>("applied", [](const Shop::ConsumableApplyPlayerMessage& m) {
      return std::to_string(m.userConsumable->id) + ">" + std::to_string(m.userPlayer->id);
    });
  }
  // Kept apart from ListenToHandlers so that the delete tests log nothing but deletions and can
  // wait for an exact log size.
  void ListenToDeletes() {
    Listen<PlayerTrainingDeletedMessage>("deleted", [](const PlayerTrainingDeletedMessage& m) { return IdOrNone(m.trainingSession); });
  }
  // The settings the stand-in serves from now on.
  void ServeSettings(const nlohmann::json& settings) { Answer("GET", "api/v1/configuration/settings", settings); }
  // The id is the same for each setting, so the name is what tells one setting from another.
  static nlohmann::json SettingJson(const std::string& name, std::int64_t value) {
    return {{"id", 7}, {"name", name}, {"value", value}};
  }
};

// ---- The timer reduction ---------------------------------------------------------------------------

using TimerReductionTest = TrainingWiringTest;

TEST_F(TimerReductionTest, TheCachedTimerMovesByTheSignedValueThenUnitTimerAndPlayerAreAnnounced) {
  ListenToHandlers();
  // The value is subtracted from the end: 1,700,050,000 - 1,800 = 1,700,048,200, while a value of
  // -600 lengthens the timer to 1,700,050,600.
  struct Case {
    std::int32_t value;
    std::int64_t end;
  };
  // Timer 801 times session 71 of player 501; the reduced message names the timer, not the session.
  for (const Case& c : {Case{1800, 1'700'048'200}, Case{-600, 1'700'050'600}}) {
    // The handler changes the cached record in place, so each round refills the caches. Without
    // that the second case would start from the already shortened end.
    log.clear();
    CacheSessions({Session(70, 500), Session(71, 501)});
    CacheTimers({MakeTimer(800, 70, Timer::Type::Training, kEnd), MakeTimer(801, 71, Timer::Type::Training, kEnd)});
    CachePlayers({Card(500, 10), Card(501, 20)});
    // Taken before the call so that the pointer comparison below can tell a changed record from a
    // replaced one. Other holders of this pointer see the new end only if the record itself is
    // changed.
    auto timer = CachedTimers()->at(1);
    Rethrow(Await(Apply<IPlayerTrainingTimerUserConsumableApplyHandler>(31, 1, c.value, 801)));
    EXPECT_EQ(CachedTimers()->at(1), timer) << "the cached record itself";
    EXPECT_EQ(timer->endTimestamp, c.end) << c.value;
    // The first timer belongs to another session and must keep its end; this catches a handler
    // that changes the first entry instead of the matching one.
    EXPECT_EQ(CachedTimers()->at(0)->endTimestamp, kEnd);
    // The player is reached from timer 801 through session 71 to card 501. The 0 after the last @
    // is the card's fitness time, which a timer reduction leaves alone.
    EXPECT_EQ(log, (Strings{"consumed:31", "reduced:801@" + std::to_string(c.end), "modified:501@0"})) << c.value;
  }
  EXPECT_TRUE(server.Requests().empty()) << "nothing is sent";
}

// The lookup needs both a matching id and the Training type. It comes before the unit is announced
// as consumed, so a wrong subject costs the player nothing.
TEST_F(TimerReductionTest, ASubjectThatIsNoCachedTrainingTimerFailsBeforeAnythingChanges) {
  ListenToHandlers();
  CacheSessions({Session(71, 501)});
  CacheTimers({MakeTimer(801, 71, Timer::Type::Training, kEnd), MakeTimer(802, 71, Timer::Type::Unknown, kEnd)});
  CachePlayers({Card(501, 20)});
  for (std::int64_t subject : {802, 71, 999}) {  // another kind of timer, the session's id, no timer
    // The exception is held in the awaited result and surfaces only in Rethrow, so Await itself
    // can stay outside the expectation.
    auto failed = Await(Apply<IPlayerTrainingTimerUserConsumableApplyHandler>(31, 1, 1800, subject));
    EXPECT_THROW(Rethrow(failed), Engine::InvalidOperationException) << subject;
  }
  EXPECT_EQ(CachedTimers()->at(0)->endTimestamp, kEnd);
  EXPECT_EQ(CachedTimers()->at(1)->endTimestamp, kEnd);
  EXPECT_TRUE(log.empty());
}

TEST_F(TimerReductionTest, NoTimersEndItQuietlyAndNoSessionsLeaveOutOnlyThePlayer) {
  ListenToHandlers();
  // Nothing is cached yet, so both sources have to ask the server, and the 404 answers leave them
  // without a list. The handler then returns normally, unlike the case of a list that lacks the
  // timer, which throws.
  Answer("GET", kTimersPath, nullptr, 404);
  Answer("GET", kSessionsPath, nullptr, 404);
  Rethrow(Await(Apply<IPlayerTrainingTimerUserConsumableApplyHandler>(31, 1, 1800, 801)));
  EXPECT_TRUE(log.empty()) << "no timer list";

  // Now the timer is found but the session request still gets a 404. Card 501 is cached on
  // purpose: without the session nothing links timer 801 to it, so the reduction goes through and
  // only the "modified" message is missing.
  CacheTimers({MakeTimer(801, 71, Timer::Type::Training, kEnd)});
  CachePlayers({Card(501, 20)});
  Rethrow(Await(Apply<IPlayerTrainingTimerUserConsumableApplyHandler>(31, 1, 1800, 801)));
  EXPECT_EQ(log, (Strings{"consumed:31", "reduced:801@1700048200"})) << "no session names the player";
}

// ---- The fitness replenishment ---------------------------------------------------------------------

using FitnessReplenishmentTest = TrainingWiringTest;

TEST_F(FitnessReplenishmentTest, PointsTimesTheDurationMoveTheCachedCardThenItAndTheUnitAreAnnounced) {
  ListenToHandlers();
  ServeSettings(nlohmann::json::array({SettingJson("FitnessReplenishmentDuration", 600)}));
  auto card = Card(501, 20);
  // Far enough ahead that the result stays in the future: 25 x 600 = 15,000 s are taken off, and N
  // + 20,000 becomes N + 5,000.
  card->fitnessReplenishedTimestamp = N + 20'000;
  CachePlayers({Card(500, 10), card});
  Rethrow(Await(Apply<IFitnessTimerUserConsumableApplyHandler>(32, 2, 25, 501)));
  EXPECT_EQ(card->fitnessReplenishedTimestamp, N + 5'000) << "25 points x 600 s";
  // The card is announced after its change, then the unit together with the player. No "consumed"
  // entry appears, so this handler does not announce the unit's removal the way the timer handler
  // does.
  EXPECT_EQ(log, (Strings{"modified:501@" + std::to_string(N + 5'000), "applied:32>501"}));

  // An unknown player ends the call without an exception and without messages, where the timer
  // handler throws for an unknown timer. Card 501 must also keep the time from the first call.
  log.clear();
  Rethrow(Await(Apply<IFitnessTimerUserConsumableApplyHandler>(33, 2, 25, 999)));
  EXPECT_TRUE(log.empty()) << "a card that is not owned";
  EXPECT_EQ(card->fitnessReplenishedTimestamp, N + 5'000);
}

TEST_F(FitnessReplenishmentTest, WithoutTheDurationSettingItFailsAndChangesNothing) {
  ListenToHandlers();
  // The settings request succeeds and returns a list, so the failure comes from the missing name
  // and not from a failed call.
  ServeSettings(nlohmann::json::array({SettingJson("PlayerTrainingSlotAmount", 3)}));
  auto card = Card(501, 20);
  card->fitnessReplenishedTimestamp = N + 20'000;
  CachePlayers({card});
  auto failed = Await(Apply<IFitnessTimerUserConsumableApplyHandler>(32, 2, 25, 501));
  EXPECT_THROW(Rethrow(failed), Engine::InvalidOperationException);
  // The duration is needed before the card is touched, so a missing setting leaves both the card
  // and the log as they were.
  EXPECT_EQ(card->fitnessReplenishedTimestamp, N + 20'000);
  EXPECT_TRUE(log.empty());
}

// ---- Registration ----------------------------------------------------------------------------------

using Registration = std::pair<Engine::TypeId, std::function<void(DependencyContainer&)>>;
// Pairs the interface's type id, used to ask whether it is registered, with a function that
// occupies that interface. The function captures nothing and takes the container as an argument,
// so one entry serves any container.
template <class I, class T>
Registration Entry() {
  return {Engine::TypeOf<I>(), [](DependencyContainer& c) { c.Register<I, T>(DependencyScope::Singleton); }};
}

// Each registration of the dependency registrator, in order: one taken already stops the registrator
// there, so those before it are in and those after it are not.
TEST_F(TrainingWiringTest, TheActionsAndHandlersAreRegisteredInTheirOrder) {
  // This list mirrors the registrator's sequence; adding or moving a registration there means
  // changing it here too.
  const std::vector<Registration> order = {
      Entry<IPlayerTrainingSessionBoostAction, PlayerTrainingSessionBoostAction>(),
      Entry<IPlayerTrainingSessionClaimAction, PlayerTrainingSessionClaimAction>(),
      Entry<IPlayerTrainingSessionDeleteAction, PlayerTrainingSessionDeleteAction>(),
      Entry<IPlayerTrainingSessionGetAllAction, PlayerTrainingSessionGetAllAction>(),
      Entry<ITimerGetAllAction, TimerGetAllAction>(),
      Entry<ITimerGetByTypeAction, TimerGetByTypeAction>(),
      Entry<IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction, PlayerTrainingSessionPurchaseItemAndApplyToTimerAction>(),
      Entry<IPlayerTrainingSessionReduceAction, PlayerTrainingSessionReduceAction>(),
      Entry<IPlayerTrainingSessionStartAction, PlayerTrainingSessionStartAction>(),
      Entry<IPlayerTrainingTimerUserConsumableApplyHandler, PlayerTrainingTimerUserConsumableApplyHandler>(),
      Entry<IFitnessTimerUserConsumableApplyHandler, FitnessTimerUserConsumableApplyHandler>()};
  for (std::size_t taken = 0; taken < order.size(); ++taken) {
    // A fresh container per round, because leftovers from an earlier round would stop the
    // registrator at the wrong place.
    DependencyContainer container;
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    order[taken].second(container);
    // With taken = 2 the delete action is occupied beforehand: the registrator adds boost and
    // claim, throws at delete, and never reaches the rest. Indexes 0 to 2 are then registered, the
    // last of them by the test itself, hence i <= taken. The messages count from 1.
    EXPECT_ANY_THROW(VNTPlayerTrainingDependencyRegistrator().Register(container)) << taken + 1;
    for (std::size_t i = 0; i < order.size(); ++i)
      EXPECT_EQ(container.IsRegistered(order[i].first), i <= taken) << "with #" << taken + 1 << " taken, #" << i + 1;
  }
}

TEST_F(TrainingWiringTest, TheSourcesAreCachedOnesAndTheActionsSingletons) {
  // The container hands out interfaces, so a cast to the concrete class shows which implementation
  // was registered.
  EXPECT_NE(std::dynamic_pointer_cast<PlayerTrainingSessionCachedDataSource>(Get<IPlayerTrainingSessionDataSource>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TimerCachedDataSource>(Get<ITimerDataSource>()), nullptr);
  EXPECT_EQ(Get<IPlayerTrainingSessionStartAction>(), Get<IPlayerTrainingSessionStartAction>());
  EXPECT_NE(std::dynamic_pointer_cast<PlayerTrainingTimerUserConsumableApplyHandler>(Get<IPlayerTrainingTimerUserConsumableApplyHandler>()),
            nullptr);
}

// ---- Leaving the squad -----------------------------------------------------------------------------

class LeavingTheSquadTest : public TrainingWiringTest {
 protected:
  // The ids run in parallel: player 50x has session 7x, timed by timer 80x. The wiring must be
  // complete before a test publishes, since the deletes are started by the listeners registered
  // here.
  void SetUp() override {
    TrainingWiringTest::SetUp();
    VNTPlayerTrainingScriptableActionHandlerRegistrator().RegisterHandlers(DependencyContainer::Instance());
    TrainingModule().RegisterListeners(&handlers);
    ListenToDeletes();
    CacheSessions({Session(71, 501), Session(72, 502), Session(73, 503), Session(74, 504), Session(75, 505)});
    CacheTimers({MakeTimer(801, 71), MakeTimer(802, 72), MakeTimer(803, 73), MakeTimer(804, 74), MakeTimer(805, 75)});
  }
  static Players::UserPlayerPtr At(std::int64_t id, UserPlayer::Location location) {
    auto card = Card(id, 0);
    card->location = location;
    return card;
  }
  static void Publish(const auto& message) { Orvex::Core::MessageBus::Default()->Publish(message); }
  NoHandlers handlers;
};

TEST_F(LeavingTheSquadTest, OnlyPlayersMovedToTheMarketLoseTheirSessions) {
  // Each pair holds the card, already at its new location, and the location it came from. Only the
  // new one decides: 503 left the market and keeps its session, while 501 and 502 arrived there
  // from different places and lose theirs.
  Players::UserPlayerLocationChangedMessage moved;
  moved.players = {{At(501, UserPlayer::Location::Market), UserPlayer::Location::Roster},
                   {At(502, UserPlayer::Location::Market), UserPlayer::Location::Collection},
                   {At(503, UserPlayer::Location::Roster), UserPlayer::Location::Market},
                   {At(504, UserPlayer::Location::Collection), UserPlayer::Location::Roster}};
  Publish(moved);
  // The deletes finish asynchronously after Publish has returned, so the engine is pumped until
  // both have been logged.
  ASSERT_TRUE(engine.PumpUntil([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (Strings{"deleted:71", "deleted:72"}));
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{73, 74, 75}));
  // Each timer goes together with its session; a timer left behind would refer to a session that
  // no longer exists.
  EXPECT_EQ(Ids(CachedTimers()), (std::vector<std::int64_t>{803, 804, 805}));
}

// The first delete takes session 73 out of the cache. The second finds no session for player 503
// but still completes and publishes its message with a null session, so two entries arrive.
TEST_F(LeavingTheSquadTest, ARemovedPlayerLosesItsSessionAndASecondDeleteAnnouncesNone) {
  Players::UserPlayerRemovedMessage removed;
  removed.userPlayer = Card(503, 0);
  Publish(removed);
  Publish(removed);
  ASSERT_TRUE(engine.PumpUntil([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (Strings{"deleted:73", "deleted:none"}));
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{71, 72, 74, 75}));
}

TEST_F(LeavingTheSquadTest, ACompletedChallengeDeletesThePlayersItReferencesInOrder) {
  // The id sits on the outer reference and the type on the nested entity; the listener needs both
  // to tell a player from another item with the same number.
  auto reference = [](std::int64_t id, Orvex::Content::VNTEntityType type) {
    auto r = std::make_shared<Orvex::Content::UserEntityReference>();
    r->id = id;
    r->entity = std::make_shared<Orvex::Content::EntityReference>();
    r->entity->typeId = static_cast<std::int32_t>(type);
    return r;
  };
  Missions::UserChallengeCompletedMessage completed;
  // 501 is also the id of a player in training, so ignoring the type would delete session 71.
  // Player 599 has no session and yields "none".
  completed.references = {reference(501, Orvex::Content::VNTEntityType::Collectible),
                          reference(502, Orvex::Content::VNTEntityType::Player),
                          reference(599, Orvex::Content::VNTEntityType::Player)};
  Publish(completed);
  ASSERT_TRUE(engine.PumpUntil([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (Strings{"deleted:72", "deleted:none"})) << "the collectible's id is no player's";
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{71, 73, 74, 75}));
}

// ---- At the stand-in, with the ready player --------------------------------------------------------

// The ready player owns two training sessions (its first two roster cards) and the timer item 660
// (1,800 s); the players' and the training's handlers are wired as at start-up.
class ReadyPlayerTrainingTest : public TrainingWiringTest {
 protected:
  void SetUp() override {
    TrainingWiringTest::SetUp();
    auto& container = DependencyContainer::Instance();
    // The sale test needs the players' handlers as well as the training ones, because it starts
    // from a player action and expects a training delete to follow.
    Players::VNTPlayersScriptableActionHandlerRegistrator().RegisterHandlers(container);
    VNTPlayerTrainingScriptableActionHandlerRegistrator().RegisterHandlers(container);
    TrainingModule module;
    module.RegisterActionHandlers(&handlers);
    module.RegisterListeners(&handlers);
    module.AddTableEntries();

    server.AddAccount("ready-player", "pw");
    ASSERT_TRUE(Await(client->AuthenticateAsync("ready-player", "pw")).Result().has_value());
    // The ids are read from the server instead of being assumed: first the user, then that user's
    // first franchise, which replaces kFranchise as the current one.
    const auto me = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/user")).Result();
    const auto franchises =
        Await(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(me["id"].get<std::int64_t>()) + "/franchises"))
            .Result();
    franchise = franchises.at(0)["id"].get<std::int64_t>();
    SetFranchise(franchise);
    // Starts the tests with an empty cache and an empty request record, so nothing from signing in
    // carries over.
    cache->DeleteAll();
    server.ClearRecord();
  }
  // Reads through the cached source, so it reaches the server only while the cache holds no list.
  // Call cache->DeleteAll() first when the server's own state is what matters. The same holds for
  // ServerTimers.
  SharedPlayerTrainingSessionList ServerSessions() {
    return Await(Get<IPlayerTrainingSessionDataSource>()->GetAllAsync(franchise)).Result();
  }
  SharedTimerList ServerTimers() { return Await(Get<ITimerDataSource>()->GetAllAsync(franchise)).Result(); }
  NoHandlers handlers;
  std::int64_t franchise = 0;
};

TEST_F(ReadyPlayerTrainingTest, AQuickSoldPlayerInTrainingLosesItsSessionHereAndAtTheServer) {
  ListenToDeletes();
  auto sessions = ServerSessions();
  ASSERT_TRUE(sessions && sessions->size() == 2);
  const auto sold = sessions->front();
  auto answer = Await(Get<Players::IQuickSellPlayerAction>()->ProcessAsync({sold->playerId, nullptr}));
  Rethrow(answer);
  ASSERT_TRUE(answer.Result().userPlayer);
  ASSERT_FALSE(log.empty());
  // More than one delete runs for a sold player. The first finds the session, and the later ones
  // find it gone and report none, so the test fixes the first entry and a minimum count, not an
  // exact number.
  EXPECT_EQ(log.front(), "deleted:" + std::to_string(sold->id)) << "first with the session";
  for (std::size_t i = 1; i < log.size(); ++i) EXPECT_EQ(log[i], "deleted:none") << "then with none";
  EXPECT_GE(log.size(), 2u);
  // The list read before the sale is still indexed at 1 here, so the test relies on the delete
  // leaving that earlier list intact.
  EXPECT_EQ(Ids(CachedSessions()), (std::vector<std::int64_t>{sessions->at(1)->id}));

  // Forces the next reads to come from the server; otherwise they would only repeat the cached
  // state checked above.
  cache->DeleteAll();
  EXPECT_EQ(Ids(ServerSessions()), (std::vector<std::int64_t>{sessions->at(1)->id})) << "the server forgot it too";
  for (const auto& timer : *ServerTimers()) EXPECT_NE(timer->foreignId, sold->id);
}

TEST_F(ReadyPlayerTrainingTest, ATimerItemAppliedThroughTheFactoryShortensTheCachedAndTheServersTimer) {
  ListenToHandlers();
  auto timers = ServerTimers();
  ASSERT_TRUE(timers && !timers->empty());
  const auto timer = timers->front();
  // Saved as a number because timer is the cached record itself, whose end the handler is about to
  // change.
  const std::int64_t end = timer->endTimestamp;
  auto owned = Await(Get<Orvex::Content::IUserConsumableGetAllAction>()->ProcessAsync()).Result();
  Orvex::Content::UserConsumablePtr item;
  for (const auto& unit : *owned)
    if (unit->baseId == 660) item = unit;
  ASSERT_TRUE(item) << "the ready player's timer item";
  // These two values are what the rest depends on: the type leads the factory to the timer
  // handler, and the value gives the expected end - 1800.
  ASSERT_EQ(item->type, 1);
  ASSERT_EQ(item->value, 1800);

  Rethrow(Await(Get<Orvex::Content::IUserConsumableApplyByIdAction>()->ProcessAsync({franchise, item->id, timer->id})));
  EXPECT_EQ(timer->endTimestamp, end - 1800) << "the cached timer";
  // The application's own removal of the unit, the handler's extra one, the shorter timer, the player.
  const std::string unit = "consumed:" + std::to_string(item->id);
  // Stops here on any other count, since the lines below index the fourth entry and build a range
  // from the first three.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(Strings(log.begin(), log.begin() + 3), (Strings{unit, unit, "reduced:" + std::to_string(timer->id) + "@" + std::to_string(end - 1800)}));
  // Follows the timer's foreignId to its session and on to the player. It stays 0 if no session
  // matches, and the prefix check below then fails.
  std::int64_t trained = 0;
  for (const auto& session : *CachedSessions())
    if (session->id == timer->foreignId) trained = session->playerId;
  // rfind with position 0 tests for a prefix only. The rest of the entry is the card's fitness
  // time, which comes from the server's data and is not fixed here.
  EXPECT_EQ(log[3].rfind("modified:" + std::to_string(trained) + "@", 0), 0u) << log[3];

  // The cached timer was already shortened locally, so only a fresh read shows that the server
  // applied the same 1,800 s, and applied them once.
  cache->DeleteAll();
  EXPECT_EQ(ServerTimers()->front()->endTimestamp, end - 1800) << "the server's";
}

}  // namespace
}  // namespace VNT::Training::Testing
