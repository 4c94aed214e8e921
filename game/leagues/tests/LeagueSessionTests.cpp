// The league session against the stand-in: the league actions and the join message, the cache
// handlers of renames and logo changes, the session league with its phases and LeagueMapAction,
// the franchise formats and leaving, the recent matches with participants, the league preload
// group as the load screen runs it, and the league countdowns.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/actions/ScriptableActionBuilders.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/screens/bootstrap/LeaguePresentationRegistrators.h"
#include "game/leagues/bootstrap/LeaguesModule.h"
#include "game/leagues/bootstrap/StandingsRegistrators.h"
#include "game/leagues/data/FranchiseFormatDataSources.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/LeagueCacheHandlers.h"
#include "game/leagues/logic/LeagueJoinActions.h"
#include "game/leagues/logic/LeagueMessages.h"
#include "game/leagues/logic/RecentMatchActions.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/presentation/CountDownTimerPresenter.h"
#include "game/leagues/presentation/LeagueMapAction.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/leagues/tests/LeagueTestSupport.h"
#include "game/modes/bootstrap/ModesRegistrators.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/data/AccountCacheKeys.h"
#include "startup/account/logic/AccountMessages.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/tests/StandInSignIn.h"
#include "startup/modules/GameRegistrations.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Leagues {
namespace {

using Strings = std::vector<std::string>;
using Orvex::Core::DependencyContainer;
using Tools::RecordedRequest;
using Tools::ScriptedAnswer;
using Testing::FranchiseJson;
using Testing::MatchJson;
using Testing::UserJson;

// One object listens for both message types and keeps the received pointers in arrival order.
// Tests can therefore count messages and compare a pointer with the one an action returned, which
// shows that the same object travelled through the bus and not an equal copy.
class JoinLog final : public Orvex::Core::ISubscriber<LeagueJoinedMessage>, public Orvex::Core::ISubscriber<Account::UserUpdatedMessage> {
 public:
  std::vector<LeaguePtr> joined;
  std::vector<Account::UserPtr> updated;
  // An optional hook that runs while the message is being delivered. It lets a test look at the
  // cache at that very moment; a look after the action has finished could not tell which of two
  // effects came first. It stays empty unless a test sets it, so OnMessage checks it before the
  // call.
  std::function<void()> onUpdated;
  void OnMessage(const LeagueJoinedMessage& m) override { joined.push_back(m.league); }
  void OnMessage(const Account::UserUpdatedMessage& m) override {
    updated.push_back(m.user);
    if (onUpdated) onUpdated();
  }
};

// The ready player signed in (its franchise in the generated league 12, week 9), the shared cache,
// the account, modes core, standings and league registrators and the league handler registrator
// run into the global container with the countdown's presenter, the league preload group built,
// the session's franchise set.
class LeagueSessionTest : public ::testing::Test,
                          public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 protected:
  // The fixture is a registrator just so that SetUp can pass itself to RegisterPreloadGroups. It
  // has no handlers of its own to add, since the league handler registrator has already run by
  // then.
  void RegisterHandlers(DependencyContainer&) override {}

  // The order matters. The server must run before the sign-in uses its address, the container must
  // be empty before anything is registered, and the ids are read through the signed-in client.
  // Clearing the record comes last, so a test's Calls() starts without the setup's own requests.
  void SetUp() override {
    server.AddAccount("ready-player", "pw");
    server.Start();
    client = Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), "ready-player", "pw");
    auto& container = DependencyContainer::Instance();
    // The container is one per process, so registrations left by an earlier test would otherwise
    // still be there.
    container.ClearAll();
    // The ready-made instances go in before the registrators run. Actions resolved later share
    // these objects with the fixture, which is why a test can seed or inspect the cache, shift the
    // server clock or swap the franchise and have the actions see it.
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(serverClock);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Account::IUser>(user);
    Account::VNTAccountDependencyRegistrator().Register(container);
    Modes::VNTModesCoreDependencyRegistrator().Register(container);
    VNTModesLeagueStandingsDependencyRegistrator().Register(container);
    VNTModesLeagueDependencyRegistrator().Register(container);
    VNTModesLeaguePresentationDependencyRegistrator().Register(container);
    LeaguesModule module;
    // The module first hands its registrations to this collection; Run then applies them to the
    // container.
    Startup::GameRegistrations registrations;
    module.RegisterDependencies(registrations);
    registrations.Run(container);
    module.RegisterData(container);
    // The mapper is shared, while the presenter is created anew per resolve. The countdown test
    // depends on that: it resolves a presenter for every case and binds a new view to it.
    container.Register<ICountDownTimerViewModelMapper, CountDownTimerViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<ICountDownTimerPresenter, CountDownTimerPresenter>(Orvex::Core::DependencyScope::PerResolve);
    VNTModesLeagueScriptableActionHandlerRegistrator().RegisterHandlers(container);
    module.RegisterPreloadGroups(this);
    // The default bus outlives the fixture, so this subscription needs its counterpart in
    // TearDown. Without it, messages of later tests would still reach this log.
    Orvex::Core::MessageBus::Default()->Subscribe(log);

    auto me = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/user"));
    userId = me["id"].get<std::int64_t>();
    auto own = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(userId) + "/franchises"));
    // Takes either shape of answer: the first element of an array, or the object itself.
    ownFranchiseId = (own.is_array() ? own[0] : own)["id"].get<std::int64_t>();
    SetFranchise(ownFranchiseId);
    server.ClearRecord();
  }
  void TearDown() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(log);
    DependencyContainer::Instance().ClearAll();
  }

  // Puts a new model with nothing but the id into the session variable. The model held before is
  // replaced, not altered, so code that kept the old pointer does not see the change.
  void SetFranchise(std::int64_t id) {
    auto model = std::make_shared<Account::FranchiseViewModel>();
    model->id = id;
    franchise->SetCurrent(model);
  }
  // Resolves from the same container the code under test uses. For a shared registration such as
  // ILeague, the test therefore holds the very instance that the handlers write to.
  template <class T>
  std::shared_ptr<T> Get() {
    return DependencyContainer::Instance().Resolve<T>();
  }
  // Server answers are handed back when the frame loop runs, so a task cannot finish unless the
  // harness is pumped. If the pump gives up, a non-fatal failure is recorded and the unfinished
  // task is returned; callers must still check its state.
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  // For tasks that are expected to succeed. A fault is recorded as a failure and a default value
  // comes back, which is null for the pointer results used here. That is why tests assert non-null
  // before they look inside. For a void task there is just the success check.
  template <class T>
  T Result(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    if constexpr (!std::is_void_v<T>) return done.IsCompletedSuccessfully() ? done.Result() : T{};
  }
  // True for a faulted task alone. A task that did not finish gives false, together with the
  // failure recorded by Await.
  template <class T>
  bool Fails(Engine::Task<T> task) {
    auto done = Await(std::move(task));
    return done.IsFaulted();
  }
  // Renders the recorded requests as "METHOD path" or "METHOD path?query", in recorded order.
  // Token requests are left out, so a token fetched along the way cannot upset the exact
  // comparisons made with this list.
  Strings Calls() const {
    Strings calls;
    for (const auto& request : server.Requests())
      if (request.path != "api/token")
        calls.push_back(request.method + " " + request.path + (request.query.empty() ? "" : "?" + request.query));
    return calls;
  }
  void Serve(const std::string& method, const std::string& path, const nlohmann::json& body, int status = 200) {
    server.Route(method, path, [text = body.dump(), status](const RecordedRequest&) {
      return ScriptedAnswer{.status = status, .body = text};
    });
  }

  // Members are destroyed in reverse order of declaration. As the first one, the harness is still
  // alive while the server, the client and the session objects below go away.
  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Orvex::Core::ServerDateTime> serverClock = std::make_shared<Orvex::Core::ServerDateTime>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<JoinLog> log = std::make_shared<JoinLog>();
  std::int64_t userId = 0;
  std::int64_t ownFranchiseId = 0;
};

// ---- league actions, join message --------------------------------------------------------------

TEST_F(LeagueSessionTest, AJoinPublishesOneMessageWithTheServersLeagueARefusedJoinNone) {
  // No league id is passed, so the league is the server's choice. Its id is taken from the answer
  // and used again for the join by id further down.
  const LeaguePtr joined = Result(Get<ILeagueJoinAction>()->ProcessAsync());
  ASSERT_NE(joined, nullptr);
  ASSERT_EQ(log->joined.size(), 1u);
  EXPECT_EQ(log->joined[0], joined) << "the very league the server answered";
  // The refusal has to reach the caller as a faulted task, and the unchanged count after it shows
  // that the message is published on success and not on the attempt.
  EXPECT_TRUE(Fails(Get<ILeagueJoinByIdAction>()->ProcessAsync(999999)));
  EXPECT_EQ(log->joined.size(), 1u) << "no message for a refused join";
  // Joining a league already joined succeeds and publishes a second time; repeats are not filtered
  // out. The message carries the new answer, not the one from the first join.
  const LeaguePtr again = Result(Get<ILeagueJoinByIdAction>()->ProcessAsync(joined->id));
  ASSERT_EQ(log->joined.size(), 2u);
  EXPECT_EQ(log->joined[1], again);
}

// The times 500, 900, 500, 700 belong to ids 1 to 4. Newest first gives 2 (900), then 4 (700),
// then the two with 500. Those must stay as 1, 3, so the descending sort has to be stable.
TEST_F(LeagueSessionTest, ResultsComeNewestFirstWithEqualTimesInServerOrder) {
  nlohmann::json results = nlohmann::json::array();
  const std::int64_t created[] = {500, 900, 500, 700};
  for (int i = 0; i < 4; ++i) results.push_back({{"id", i + 1}, {"franchiseId", 41}, {"createdTimestamp", created[i]}});
  Serve("GET", "api/v1/franchises/41/leagueresults", results);
  const LeagueResultList ordered = Result(Get<ILeagueResultGetAllAction>()->ProcessAsync(41));
  ASSERT_NE(ordered, nullptr);
  std::vector<std::int64_t> ids;
  for (const auto& r : *ordered) ids.push_back(r->id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 4, 1, 3}));
  // Reads the stored list by its raw key, past the action. Its first id is still 1, so the action
  // has to sort a copy; sorting in place would reorder the list that other readers share.
  const auto cached = cache->Get<LeagueResultList>("LeagueResult/41");
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ((*cached)[0]->id, 1) << "the cached list keeps the server's order";
}

TEST_F(LeagueSessionTest, UsersOfALeagueWithoutAFranchiseListFailBeforeAnyUserRequest) {
  Serve("GET", "api/v1/leagues/77/franchises", nullptr, 404);
  // Await and not Result, because the fault is expected here and its exception type is checked
  // next. The exact call list at the end also shows that the 404 was not asked for a second time.
  auto run = Await(Get<IUserGetAllInLeagueAction>()->ProcessAsync(77));
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(run.Exception()), Engine::InvalidOperationException);
  EXPECT_EQ(Calls(), (Strings{"GET api/v1/leagues/77/franchises"}));
}

// ---- cache handlers ---------------------------------------------------------------------------------

Account::FranchisePtr MakeFranchise(std::int64_t id, std::int64_t owner, const std::string& name) {
  auto f = std::make_shared<Account::Franchise>();
  f->id = id;
  f->userId = owner;
  f->name = name;
  return f;
}
// The id is enough: the handlers use the cached league to get from a franchise to the league
// number in the list's key.
LeaguePtr MakeLeague(std::int64_t id) {
  auto league = std::make_shared<League>();
  league->id = id;
  return league;
}

// The handler finds its list in two steps: "League/Franchise/41" yields league 12, and that yields
// the key "League/12/Franchise". If the first entry is missing it stops and stores nothing. If the
// list lacks the franchise, it is added at the end, so 40, 42 becomes 40, 42, 41.
TEST_F(LeagueSessionTest, ARenameRewritesTheFranchiseInItsCachedLeagueList) {
  // Holds the device clock still so that cache expiry can be tested by moving time. The clock is
  // not set back between cases: each finished one moves it on by 364 + 2 days, and the next stores
  // its entries relative to that later time.
  Engine::ScopedDeviceClock clock(Engine::DeviceClock::UtcNow());
  struct Case {
    const char* name;
    bool leagueCached;
    std::vector<std::int64_t> listed;  // the cached franchise list's ids (owner = id + 1)
    std::vector<std::int64_t> after;   // none: no list stored
    bool noList;
  };
  const Case cases[] = {
      {"listed: replaced in place", true, {40, 41, 42}, {40, 41, 42}, false},
      {"not listed: appended", true, {40, 42}, {40, 42, 41}, false},
      {"no cached league: nothing", false, {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    // One hour is deliberately far shorter than the jump of 364 days below. A rewrite that kept
    // the old expiry would be gone by then and the check would fail.
    if (c.leagueCached) cache->AddOrUpdate("League/Franchise/41", MakeLeague(12), std::chrono::hours(1));
    if (!c.listed.empty()) {
      auto list = std::make_shared<std::vector<Account::FranchisePtr>>();
      // Owner is id + 1, so the cached franchise 41 and the renamed one, built with owner 42,
      // differ in nothing but the name.
      for (auto id : c.listed) list->push_back(MakeFranchise(id, id + 1, "old"));
      cache->AddOrUpdate("League/12/Franchise", list, std::chrono::hours(1));
    }
    auto renamed = MakeFranchise(41, 42, "New Name");
    Result(UpdateFranchiseInLeagueHandler(cache).HandleAsync(renamed));
    const auto list = cache->Get<Account::FranchiseList>("League/12/Franchise");
    if (c.noList) {
      EXPECT_EQ(list, nullptr);
      continue;
    }
    ASSERT_NE(list, nullptr);
    std::vector<std::int64_t> ids;
    for (const auto& f : *list) ids.push_back(f->id);
    EXPECT_EQ(ids, c.after);
    // Compares pointers: the list must hold the object that was handed in, not the old franchise
    // with its name changed.
    EXPECT_EQ(*std::find_if(list->begin(), list->end(), [](const auto& f) { return f->id == 41; }), renamed);
    // Stored anew for 365 days from now: alive past the old hour, gone after a year.
    clock.Set(Engine::DeviceClock::UtcNow().AddSeconds(364 * 86400));
    EXPECT_NE(cache->Get<Account::FranchiseList>("League/12/Franchise"), nullptr);
    clock.Set(Engine::DeviceClock::UtcNow().AddSeconds(2 * 86400));
    EXPECT_EQ(cache->Get<Account::FranchiseList>("League/12/Franchise"), nullptr);
  }
  // Mended: a run that answered no franchise hands the handler none; nothing happens.
  EXPECT_TRUE(Await(UpdateFranchiseInLeagueHandler(cache).HandleAsync(nullptr)).IsCompletedSuccessfully());
  EXPECT_TRUE(Await(UpdateUserInLeagueHandler(cache).HandleAsync(nullptr)).IsCompletedSuccessfully());
}

TEST_F(LeagueSessionTest, TheFranchiseRenameActionRewritesTheLeaguesListThroughItsHandler) {
  // This read and the next fill the two cache entries the rename handler depends on, the
  // franchise's league and that league's franchise list. Without the first of them the handler
  // would do nothing and the test would prove nothing.
  ASSERT_NE(Result(Get<ILeagueGetByFranchiseAction>()->ProcessAsync(ownFranchiseId)), nullptr);
  const auto before = Result(Get<IFranchiseGetAllInLeagueAction>()->ProcessAsync(12));
  ASSERT_TRUE(before && before->size() == 32u);
  // The first value is the user's id, although it is the franchise that gets renamed.
  Account::FranchiseChangeNameInput input{userId, "Renamed Club"};
  const auto renamed = Result(Get<Account::IFranchiseChangeNameAction>()->ProcessAsync(input));
  ASSERT_NE(renamed, nullptr);
  const auto list = cache->Get<Account::FranchiseList>("League/12/Franchise");
  ASSERT_EQ(list->size(), 32u);
  EXPECT_EQ((*list)[0], renamed) << "the own franchise, first in the league, in place";
  EXPECT_EQ((*list)[0]->name, "Renamed Club");
  // The stand-in's league list shows the rename too, for the next session.
  cache->DeleteAll();
  // With the cache emptied, this name has to come from a new server answer and cannot be left over
  // from the handler's rewrite.
  const auto fresh = Result(Get<IFranchiseGetAllInLeagueAction>()->ProcessAsync(12));
  EXPECT_EQ((*fresh)[0]->name, "Renamed Club");
}

TEST_F(LeagueSessionTest, ALogoChangeRewritesTheUserThenPublishesUserUpdated) {
  // The session's reads the handler relies on: the user's franchises, its league, the league's users.
  ASSERT_NE(Result(Get<Account::IFranchiseGetByUserAction>()->ProcessAsync(userId)), nullptr);
  ASSERT_NE(Result(Get<ILeagueGetByFranchiseAction>()->ProcessAsync(ownFranchiseId)), nullptr);
  const auto users = Result(Get<IUserGetAllInLeagueAction>()->ProcessAsync(12));
  ASSERT_TRUE(users && users->size() == 32u);
  bool rewrittenFirst = false;
  // Runs inside the delivery of the message. If the message were published before the rewrite, the
  // list would not yet contain logo 3077 at this point and the flag would stay false. Subscribers
  // that reread the list on this message rely on that order.
  log->onUpdated = [&] {
    const auto list = cache->Get<Account::UserList>("League/12/User");
    rewrittenFirst = list && std::any_of(list->begin(), list->end(), [](const auto& u) { return u && u->logoId == 3077; });
  };
  Account::UserLogoChangeInput input{userId, 3077};
  const auto changed = Result(Get<Account::IUserLogoChangeAction>()->ProcessAsync(input));
  ASSERT_NE(changed, nullptr);
  ASSERT_EQ(log->updated.size(), 1u);
  EXPECT_EQ(log->updated[0], changed);
  EXPECT_TRUE(rewrittenFirst) << "the list is rewritten before the message";
  const auto list = cache->Get<Account::UserList>("League/12/User");
  EXPECT_EQ(list->size(), 32u) << "replaced, not appended";

  // A user whose franchise list is not cached: nothing.
  cache->Delete(Account::AccountCacheKeys::UserFranchises(userId));
  // Carries the id of the signed-in user, who is in the cached list. A handler that matched on the
  // user id alone would replace that entry; since the way to the league starts at the user's
  // cached franchises, it must stop before that.
  auto stranger = std::make_shared<Account::User>();
  stranger->id = userId;
  stranger->logoId = 1;
  Result(UpdateUserInLeagueHandler(cache).HandleAsync(stranger));
  // Compares pointers, so the handler has not stored a new list. The next check covers the other
  // possibility, a change made inside the list that is already stored.
  EXPECT_EQ(cache->Get<Account::UserList>("League/12/User"), list);
  EXPECT_TRUE(std::none_of(list->begin(), list->end(), [&](const auto& u) { return u == stranger; }));
}

// ---- session league -------------------------------------------------------------------------------

TEST_F(LeagueSessionTest, ThePhaseFollowsTheFranchiseCountThenTheWeek) {
  // The count is tested first: with fewer than 32 franchises the phase is PreSeason whatever the
  // week, so 31 franchises in week 10 are still PreSeason. With 32, weeks 1 and 18 are
  // RegularSeason, 19 to 21 PlayOffs, 22 WorldChampionship and 24 PostSeason. The total of 22
  // weeks does not depend on either value.
  struct Case {
    std::int32_t franchises, week;
    LeagueState state;
  };
  const Case cases[] = {{0, 20, LeagueState::PreSeason},
                        {31, 10, LeagueState::PreSeason},
                        {32, 1, LeagueState::RegularSeason},
                        {32, 18, LeagueState::RegularSeason},
                        {32, 19, LeagueState::PlayOffs},
                        {32, 20, LeagueState::PlayOffs},
                        {32, 21, LeagueState::PlayOffs},
                        {32, 22, LeagueState::WorldChampionship},
                        {32, 24, LeagueState::PostSeason}};
  for (const auto& c : cases) {
    LeagueViewModel model;
    model.franchiseCount = c.franchises;
    model.week = c.week;
    EXPECT_EQ(LeagueViewModelExtensions::GetState(model), c.state) << c.franchises << " franchises, week " << c.week;
    EXPECT_EQ(LeagueViewModelExtensions::GetTotalWeeks(model), 22);
  }
  Engine::ScopedDeviceClock clock(Engine::DeviceClock::UtcNow());
  const std::int64_t now = Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000;
  // The timestamps are built from the device clock, and the remaining seconds must be the same for
  // each server offset. With the offset at 5000 the start is still 7200 seconds away, so these two
  // methods do not count by the server's time.
  for (const std::int64_t offset : {0, 5000, -90000}) {
    serverClock->UpdateServerTimeOffset(offset);
    LeagueViewModel model;
    model.startPreparationTimestamp = now + 7200;
    model.firstMatchTimeStamp = now - 3600;
    EXPECT_EQ(model.GetSecondsUntilLeagueStart(), 7200) << "offset " << offset;
    // A moment in the past gives a negative number and is not cut off at zero: an hour ago is
    // -3600. Callers have to expect that.
    EXPECT_EQ(model.GetSecondsUntilFirstLeagueMatch(), -3600) << "offset " << offset;
  }
}

TEST_F(LeagueSessionTest, TheMappersCopyTheirFields) {
  // Nearly every field gets a value of its own, so two fields swapped in the mapper would show,
  // such as 4 points scored against 6 points against.
  auto result = std::make_shared<LeagueResult>();
  *result = LeagueResult{.id = 5, .franchiseId = 41, .leagueId = 12, .wins = 1, .losses = 2, .ties = 3, .pointsScored = 4,
                         .pointsAgainst = 6, .rank = 7, .createdTimestamp = 8};
  const auto mapped = LeagueResultViewModelMapper().MapSingle(result);
  EXPECT_EQ(std::vector<std::int64_t>({mapped->id, mapped->wins, mapped->losses, mapped->ties, mapped->pointsScored,
                                       mapped->pointsAgainst, mapped->rank, mapped->createdTimestamp}),
            (std::vector<std::int64_t>{5, 1, 2, 3, 4, 6, 7, 8}));
  EXPECT_TRUE(LeagueResultViewModelMapper().MapMany({}).empty());
  auto league = std::make_shared<League>(League{.id = 12, .name = "x", .week = 9, .startPreparationTimestamp = 100,
                                                .endPreparationTimestamp = 200});
  const auto model = LeagueViewModelMapper().MapSingle(league);
  // The last two stay 0 because the mapper does not fill them from the league. The franchise count
  // is written later, by LeagueMapAction.
  EXPECT_EQ(std::vector<std::int64_t>({model->id, model->week, model->startPreparationTimestamp, model->endPreparationTimestamp,
                                       model->franchiseCount, model->firstMatchTimeStamp}),
            (std::vector<std::int64_t>{12, 9, 100, 200, 0, 0}));
  auto format = std::make_shared<FranchiseFormat>(FranchiseFormat{.id = 7, .leagueId = 12, .franchiseId = 41, .conferenceId = 2,
                                                                  .divisionId = 3, .hasLeft = true, .isEliminated = true});
  const auto formatModel = FranchiseFormatViewModelMapper().MapSingle(format);
  EXPECT_EQ(formatModel->id, 7) << "the format's id, not the franchise's";
  EXPECT_TRUE(formatModel->conferenceId == 2 && formatModel->divisionId == 3 && formatModel->hasLeft && formatModel->isEliminated);
  // The values are given by position, so this line depends on the order in which LeagueRunTimer
  // declares its fields. A new field in the middle would shift those after it.
  auto timer = std::make_shared<LeagueRunTimer>(LeagueRunTimer{1, 2, 3, 4, 5, 6, 7});
  const auto timerModel = LeagueRunTimerViewModelMapper().MapSingle(timer);
  EXPECT_EQ(std::vector<std::int64_t>({timerModel->id, timerModel->scheduleId, timerModel->leagueId, timerModel->nextScheduleTimestamp,
                                       timerModel->schedulePeriodStartTimestamp, timerModel->schedulePeriodEndTimestamp,
                                       timerModel->schedulePeriodNumberOfRuns}),
            (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));
}

// The new league is announced before its count is known, and the count then reaches the current
// model without a second notice. A subscriber that asks for the phase while being told sees 0
// franchises, which GetState turns into PreSeason, although the same call gives RegularSeason once
// the action is done.
TEST_F(LeagueSessionTest, LeagueMapActionNotifiesOnceWithNoCountThenWritesTheCount) {
  auto league = Get<ILeague>();
  std::vector<std::int32_t> countsWhenTold;
  league->onUpdated().Add([&] { countsWhenTold.push_back(league->current()->franchiseCount); });
  // Builds the handler directly, with its constructor arguments taken from the container, so the
  // action runs alone and not as part of the preload group.
  auto handler = Orvex::Actions::Constructor::Invoke<LeagueMapAction>(DependencyContainer::Instance());
  Result(handler->HandleAsync());
  EXPECT_EQ(countsWhenTold, (std::vector<std::int32_t>{0}));
  ASSERT_NE(league->current(), nullptr);
  EXPECT_EQ(league->current()->id, 12);
  EXPECT_EQ(league->current()->franchiseCount, 32);
  EXPECT_EQ(LeagueViewModelExtensions::GetState(*league->current()), LeagueState::RegularSeason);

  // A franchise in no league: ILeague stays as it was, no one is told.
  const auto kept = league->current();
  // The handler built above is run again, so it has to read the session's franchise on each run
  // and not keep the one it was created with. Finding no league completes normally and leaves even
  // the pointer held by ILeague unchanged.
  SetFranchise(123456);
  Result(handler->HandleAsync());
  EXPECT_EQ(league->current(), kept);
  EXPECT_EQ(countsWhenTold.size(), 1u);
}

// ---- franchise formats ------------------------------------------------------------------------------

FranchiseFormatPtr Format(std::int64_t id, std::int64_t franchiseId) {
  return std::make_shared<FranchiseFormat>(FranchiseFormat{.id = id, .leagueId = 12, .franchiseId = franchiseId});
}

TEST_F(LeagueSessionTest, LeavingSendsABarePutDropsTheAnsweredFormatAndTheFranchisesLeague) {
  // The keys are checked as plain text since the rest of the test writes and reads the cache by
  // these literals.
  EXPECT_EQ(FranchiseFormatCachedDataSource::GetCacheKeyByLeague(12), "League/12/FranchiseFormat");
  EXPECT_EQ(FranchiseFormatCachedDataSource::GetCacheKeyForLeagueByFranchise(41), "League/Franchise/41");
  Engine::ScopedDeviceClock clock(Engine::DeviceClock::UtcNow());
  struct Case {
    const char* name;
    bool cached;
    int status;
    nlohmann::json answer;
    std::vector<std::int64_t> left;  // the cached list's ids afterwards
    bool leagueDropped;
  };
  // Any answer with status 200 drops the franchise's league from the cache, even one without a
  // format; a refusal leaves both entries alone. The format list is touched just when the answer
  // names a format, and a list that is not cached is not created.
  const Case cases[] = {
      {"answered (8, 41)", true, 200, {{"id", 8}, {"leagueId", 12}, {"franchiseId", 41}, {"hasLeft", true}}, {7, 9}, true},
      {"nothing cached", false, 200, {{"id", 8}, {"leagueId", 12}, {"franchiseId", 41}}, {}, true},
      {"answered without a format", true, 200, nullptr, {7, 8, 9}, true},
      {"refused", true, 500, {{"code", "api-generic"}}, {7, 8, 9}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    server.ClearRecord();
    if (c.cached) {
      // Formats 7 and 8 both belong to franchise 41. With the answer (8, 41) the list must end as
      // 7, 9, which shows that the answered format's id decides; removal by franchise would have
      // left 9 alone.
      auto list = std::make_shared<std::vector<FranchiseFormatPtr>>(std::vector{Format(7, 41), Format(8, 41), Format(9, 50)});
      cache->AddOrUpdate("League/12/FranchiseFormat", list, std::chrono::hours(240));
    }
    cache->AddOrUpdate("League/Franchise/41", MakeLeague(12), std::chrono::hours(240));
    Serve("PUT", "api/v1/leagues/leave", c.answer, c.status);
    // League 12 and franchise 41 tell the action which cache entries to deal with. They are not
    // part of the request, as the checks on its body and query show.
    const LeagueFranchiseInput input{12, 41};
    auto run = Await(Get<IFranchiseFormatDeleteAction>()->ProcessAsync(input));
    EXPECT_EQ(run.IsFaulted(), c.status != 200);
    const auto requests = server.RequestsTo("api/v1/leagues/leave");
    // The number of requests is left open upwards, and the first one is examined.
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_FALSE(requests[0].Header("Content-Type").has_value());
    EXPECT_TRUE(requests[0].query.empty()) << "neither id is sent";

    const auto list = cache->Get<FranchiseFormatList>("League/12/FranchiseFormat");
    if (!c.cached) {
      EXPECT_EQ(list, nullptr) << "nothing stored";
    } else {
      ASSERT_NE(list, nullptr);
      std::vector<std::int64_t> ids;
      for (const auto& f : *list) ids.push_back(f->id);
      EXPECT_EQ(ids, c.left);
    }
    // Compares two truths: the entry is gone exactly when the case says the league is dropped.
    EXPECT_EQ(cache->Get<LeaguePtr>("League/Franchise/41") == nullptr, c.leagueDropped);
  }
  // The list kept its expiry (240 h from its write), not a new year.
  clock.Set(Engine::DeviceClock::UtcNow().AddSeconds(241 * 3600));
  EXPECT_EQ(cache->Get<FranchiseFormatList>("League/12/FranchiseFormat"), nullptr);
}

TEST_F(LeagueSessionTest, LeavingTheStandInsLeagueMarksTheFormatLeftAndTheNextLeagueReadAsksTheServer) {
  const auto formats = Result(Get<IFranchiseFormatGetAllInLeagueAction>()->ProcessAsync(12));
  ASSERT_TRUE(formats && formats->size() == 32u);
  const LeagueFranchiseInput input{12, ownFranchiseId};
  const auto own = Result(Get<IFranchiseFormatGetAllInLeagueByFranchiseAction>()->ProcessAsync(input));
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(own->hasLeft);
  // Puts the franchise's league into the cache before leaving. Unless the leave action drops it,
  // the league read further down would be answered from here and would return league 12 without
  // any request.
  ASSERT_NE(Result(Get<ILeagueGetByFranchiseAction>()->ProcessAsync(ownFranchiseId)), nullptr);
  server.ClearRecord();

  const auto left = Result(Get<IFranchiseFormatDeleteAction>()->ProcessAsync(input));
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->hasLeft);
  EXPECT_EQ(cache->Get<FranchiseFormatList>("League/12/FranchiseFormat")->size(), 31u);
  // Result expects success, so being in no league is a null answer and not an error.
  EXPECT_EQ(Result(Get<ILeagueGetByFranchiseAction>()->ProcessAsync(ownFranchiseId)), nullptr);
  // The exact list shows one bare PUT and then one league read. Nothing is fetched again to bring
  // the format list from 32 down to 31; that comes from the cached list.
  EXPECT_EQ(Calls(), (Strings{"PUT api/v1/leagues/leave", "GET api/v1/franchises/" + std::to_string(ownFranchiseId) + "/league"}));
  // A franchise that is not in the league yields null, again without a fault.
  const LeagueFranchiseInput elsewhere{12, 123456};
  EXPECT_EQ(Result(Get<IFranchiseFormatGetAllInLeagueByFranchiseAction>()->ProcessAsync(elsewhere)), nullptr);
}

// ---- recent matches with participants -------------------------------------------------------------

TEST_F(LeagueSessionTest, RecentLeagueRowsArePlayedWeeksNewestFirstWithTheInputFranchisesStatistics) {
  // Week 3 against 50, week 6 against 51 (not in the league's list), a bye in week 7, week 8
  // against 50 again, week 9 not played yet.
  Serve("GET", "api/v1/leagues/77/scheduledmatches",
        nlohmann::json::array({MatchJson(1, 3, 1, 41, 50, 21, 7, 9003), MatchJson(2, 6, 2, 51, 41, 14, 10, 9006),
                               MatchJson(3, 7, 1, 41, 0), MatchJson(4, 8, 3, 50, 41, 3, 24, 9008), MatchJson(5, 9, 1, 41, 52),
                               MatchJson(6, 8, 1, 60, 61, 1, 2, 9100)}));
  // Franchise 51 played in week 6 but is left out of this list, while its user route below does
  // answer. The empty owner expected for that side thus comes from the missing franchise and not
  // from a failed user request.
  Serve("GET", "api/v1/leagues/77/franchises", nlohmann::json::array({FranchiseJson(41, 141), FranchiseJson(50, 150)}));
  Serve("GET", "api/v1/leagues/77/standings",
        nlohmann::json::array({Testing::StandingJson(41, 1, 1, 2), Testing::StandingJson(50, 1, 1, 5)}));
  for (auto [franchiseId, owner] : {std::pair{41, 141}, std::pair{50, 150}, std::pair{51, 151}})
    Serve("GET", "api/v1/franchises/" + std::to_string(franchiseId) + "/user", UserJson(owner));
  nlohmann::json statistics = nlohmann::json::array();
  // Two records per match, the other side's first. Code that took the first record with a fitting
  // match id would pick the wrong franchise. For 9003 the records are 90031 for franchise 50 and
  // 90032 for franchise 41.
  for (auto [matchId, other] : {std::pair{9003, 50}, std::pair{9006, 51}, std::pair{9008, 50}}) {
    statistics.push_back({{"id", matchId * 10 + 1}, {"matchId", matchId}, {"franchiseId", other}});
    statistics.push_back({{"id", matchId * 10 + 2}, {"matchId", matchId}, {"franchiseId", 41}});
  }
  Serve("GET", "api/v1/matches/filter/statistics", statistics);

  // For franchise 41 seen from week 9, the list leaves weeks 8, 6 and 3. Week 7 drops out because
  // its opponent is 0, week 9 because it has no score, and the second week 8 match because it is
  // between 60 and 61.
  const MatchGetRecentLeagueInput input{77, 41, 9, 3};
  const auto rows = Result(Get<IMatchGetRecentLeagueWithParticipantsAction>()->ProcessAsync(input));
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 3u);
  std::vector<std::int32_t> weeks;
  for (const auto& row : *rows) weeks.push_back(std::get<0>(row)->week);
  EXPECT_EQ(weeks, (std::vector<std::int32_t>{8, 6, 3}));
  // In a row, element 0 is the match, 1 to 3 are the home side's franchise, owner and standing, 4
  // to 6 the same for the away side, and 7 the statistics. Home and away are kept as played, so
  // the input franchise can be on either side.
  for (const auto& row : *rows) {
    const auto& stats = std::get<7>(row);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->matchId, std::get<0>(row)->matchId);
    EXPECT_EQ(stats->franchiseId, 41) << "the input franchise's record of the match's two";
  }
  const auto& week8 = (*rows)[0];
  // In week 8 franchise 50 was at home, so the opponent is in elements 1 to 3 and the owner 141 of
  // the input franchise in element 5.
  EXPECT_EQ(std::get<1>(week8)->id, 50);
  EXPECT_EQ(std::get<2>(week8)->id, 150);
  EXPECT_EQ(std::get<3>(week8)->seed, 5);
  EXPECT_EQ(std::get<5>(week8)->id, 141);
  const auto& week6 = (*rows)[1];
  // A side that cannot be found does not remove the row. Its three elements are null while the
  // match, the other side and the statistics are there, so readers must check each side.
  EXPECT_EQ(std::get<1>(week6), nullptr) << "51 is not in the league's list";
  EXPECT_EQ(std::get<2>(week6), nullptr);
  EXPECT_EQ(std::get<3>(week6), nullptr);
  EXPECT_EQ(std::get<4>(week6)->id, 41);

  // Franchise 50 is in two of the rows and 41 in all three, yet each owner is asked for once.
  EXPECT_EQ(server.RequestsTo("api/v1/franchises/50/user").size(), 1u) << "one user request per distinct franchise";
  EXPECT_EQ(server.RequestsTo("api/v1/franchises/41/user").size(), 1u);
  EXPECT_EQ(server.RequestsTo("api/v1/franchises/51/user").size(), 1u);
  const auto statisticsReads = server.RequestsTo("api/v1/matches/filter/statistics");
  ASSERT_EQ(statisticsReads.size(), 1u) << "one statistics request";
  // These are the played matches' ids. The scheduled entries have ids of their own, 1, 2 and 4,
  // which would not find any statistics.
  for (const char* id : {"9003", "9006", "9008"}) EXPECT_NE(statisticsReads[0].query.find(id), std::string::npos) << id;

  // Nothing lies before week 1, so the result is an empty list and not null.
  const MatchGetRecentLeagueInput firstWeek{77, 41, 1, 3};
  EXPECT_TRUE(Result(Get<IMatchGetRecentLeagueWithParticipantsAction>()->ProcessAsync(firstWeek))->empty());
}

TEST_F(LeagueSessionTest, TheStandInsLeagueGivesEachRecentRowBothSidesAndTheOwnStatistics) {
  const MatchGetRecentLeagueInput input{12, ownFranchiseId, 9, 3};
  const auto rows = Result(Get<IMatchGetRecentLeagueWithParticipantsAction>()->ProcessAsync(input));
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 3u);
  // Starts at the input week, so the strict comparison in the loop checks two things at once: no
  // row is from week 9 or later, and the weeks fall from row to row without a repeat.
  std::int32_t previousWeek = 9;
  for (const auto& row : *rows) {
    const auto& match = std::get<0>(row);
    EXPECT_LT(match->week, previousWeek);
    previousWeek = match->week;
    for (const auto& side : {std::get<1>(row), std::get<4>(row)}) ASSERT_NE(side, nullptr);
    for (const auto& owner : {std::get<2>(row), std::get<5>(row)}) ASSERT_NE(owner, nullptr);
    for (const auto& standing : {std::get<3>(row), std::get<6>(row)}) ASSERT_NE(standing, nullptr);
    ASSERT_NE(std::get<7>(row), nullptr);
    EXPECT_EQ(std::get<7>(row)->matchId, match->matchId);
    EXPECT_EQ(std::get<7>(row)->franchiseId, ownFranchiseId);
    // Ties the statistics to the right side by content as well as by id: their points must equal
    // the own score, which is the home or the away score depending on where the franchise played.
    const bool home = match->homeFranchiseId == ownFranchiseId;
    EXPECT_EQ(std::get<7>(row)->points, home ? match->homeScore : match->awayScore);
  }
}

TEST_F(LeagueSessionTest, ModeRowsTakeTheStatisticsByTheModeMatchesOwnIds) {
  const Modes::MatchGetRecentInput input{ownFranchiseId, {Modes::MatchMode::QuickGame, Modes::MatchMode::WeekendLeague}, 10};
  const auto rows = Result(Get<IMatchGetRecentWithParticipantsAction>()->ProcessAsync(input));
  ASSERT_NE(rows, nullptr);
  // Stops here on an empty list, because the loop below would otherwise pass without checking a
  // single row.
  ASSERT_FALSE(rows->empty()) << "the ready player's played matches";
  for (const auto& row : *rows) {
    const auto& match = std::get<0>(row);
    // These rows are laid out differently from the league ones: the statistics are element 5, not
    // 7. They are matched on match->id, whereas league rows use the scheduled match's matchId.
    const auto& stats = std::get<5>(row);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->matchId, match->id);
    EXPECT_EQ(stats->franchiseId, ownFranchiseId);
    const auto& home = std::get<1>(row);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->id, match->homeFranchiseId);
    ASSERT_NE(std::get<2>(row), nullptr);
    EXPECT_EQ(std::get<2>(row)->id, home->userId);
  }
}

// ---- preload group and the load screen's league step ----------------------------------------------

TEST_F(LeagueSessionTest, ThePreloadGroupCachesTheLeagueThenSetsTheSessionLeague) {
  auto league = Get<ILeague>();
  Strings keysWhenTold;
  const char* keys[] = {"League/12/Franchise", "League/12/User", "League/12/FranchiseFormat", "League/12/LeagueMatch",
                        "League/12/Standing", "League/12/LeagueRunTimer"};
  // Notes which keys have an entry at the moment the session league is announced. A group that set
  // the league too early would leave some of them out.
  league->onUpdated().Add([&] {
    for (const char* key : keys)
      if (cache->TryGet<Orvex::Core::Value>(key)) keysWhenTold.push_back(key);
  });
  // The load screen's step: the franchise's league, then the group with its id.
  const LeaguePtr found = Result(Get<ILeagueGetByFranchiseAction>()->ProcessAsync(ownFranchiseId));
  ASSERT_NE(found, nullptr);
  server.ClearRecord();
  // The task is kept and not awaited, because awaiting would pump the frame loop. The wait below
  // watches the server's side alone, so five requests can arrive only if no member needs another's
  // answer before it starts.
  auto run = Get<ILeaguePreloadGroup>()->ProcessAsync(found->id);
  // The five members are in flight together: their first requests arrive while no answer has been
  // handed back (answers come in only when the frame loop runs).
  ASSERT_TRUE(server.WaitForRequests(5, std::chrono::seconds(10)));
  Strings first = Calls();
  // The order in which parallel requests arrive is not fixed, so both sides are compared sorted.
  // The league's users are missing here because their requests need the franchise list first.
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (Strings{"GET api/v1/leagues/12/format", "GET api/v1/leagues/12/franchises", "GET api/v1/leagues/12/run",
                            "GET api/v1/leagues/12/scheduledmatches", "GET api/v1/leagues/12/standings"}));
  Result(std::move(run));
  // Six is the number of keys looked for. A lower number would mean that a member was still
  // loading, a higher one that the league was announced more than once.
  EXPECT_EQ(keysWhenTold.size(), 6u) << "LeagueMapAction runs after every member";
  ASSERT_NE(league->current(), nullptr);
  EXPECT_EQ(league->current()->franchiseCount, 32);

  // Afterwards every league read is a cache hit.
  server.ClearRecord();
  Result(Get<ILeagueMatchGetAllAction>()->ProcessAsync(12));
  Result(Get<IStandingGetAllAction>()->ProcessAsync(12));
  Result(Get<IFranchiseFormatGetAllInLeagueAction>()->ProcessAsync(12));
  Result(Get<ILeagueRunTimerGetAction>()->ProcessAsync(12));
  Result(Get<IFranchiseGetAllInLeagueAction>()->ProcessAsync(12));
  Result(Get<IUserGetAllInLeagueAction>()->ProcessAsync(12));
  // Reading one user by franchise is covered too, although the group loaded the users as the
  // league's list.
  Result(Get<Account::IUserGetByFranchiseAction>()->ProcessAsync(ownFranchiseId));
  EXPECT_EQ(Calls(), Strings{});
}

TEST_F(LeagueSessionTest, OneFailingMemberFailsTheGroupAndLeavesTheSessionLeagueUnset) {
  Serve("GET", "api/v1/leagues/12/standings", {{"code", "api-generic"}}, 500);
  // One refused member is enough to fault the whole group. The session league is set in the step
  // after the members, so it is not reached and current() stays null, as it was after SetUp.
  EXPECT_TRUE(Fails(Get<ILeaguePreloadGroup>()->ProcessAsync(12)));
  EXPECT_EQ(Get<ILeague>()->current(), nullptr);
}

// ---- league countdown ---------------------------------------------------------------------------

class CountdownLog final : public ICountDownTimerView {
 public:
  // The outcomes in the order they were reported. Comparing the whole list shows that one load
  // gave exactly one outcome.
  Strings calls;
  CountDownTimerViewModelPtr model;
  void DidLoadData(CountDownTimerViewModelPtr loaded) override {
    model = loaded;
    calls.push_back("loaded");
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

TEST_F(LeagueSessionTest, EachCountdownEndsAtTheRunThatPlaysItsMoment) {
  constexpr std::int64_t kDay = 86400;
  const std::int64_t next = 1'900'000'000;
  const std::int64_t other = ownFranchiseId + 1;
  // Builds a match of the own franchise for a given week, at home or away, with the id 500 + week.
  // Both sides are needed since the next match must be found on either.
  auto own = [&](std::int32_t week, bool home) {
    return MatchJson(500 + week, week, 0, home ? ownFranchiseId : other, home ? other : ownFranchiseId);
  };
  struct Case {
    const char* name;
    CountDownTimerType type;
    std::int64_t preparationEnd;
    nlohmann::json matches;  // from week 9 on
    std::int64_t end;
  };
  // The end is the next run or one day (86400 seconds) later. Preparation ending 10 seconds before
  // the run lets that run play the first match; ending exactly at the run does not, so the
  // following one counts. For NextMatch, a match in week 9 gives the next run and any later one
  // gives next + one day, whether in week 10 or 12. With week 3 alone, nothing is left and the
  // next run is shown.
  const Case cases[] = {
      {"the next simulation", CountDownTimerType::NextSimulation, 0, nlohmann::json::array(), next},
      {"the first match, the run after preparation", CountDownTimerType::FirstMatchSimulation, next - 10, nlohmann::json::array(), next},
      {"the first match, the run at the end of preparation", CountDownTimerType::FirstMatchSimulation, next, nlohmann::json::array(),
       next + kDay},
      {"the next match this week, away", CountDownTimerType::NextMatch, 0,
       nlohmann::json::array({own(8, true), own(9, false), own(10, true)}), next},
      {"a bye this week", CountDownTimerType::NextMatch, 0,
       nlohmann::json::array({MatchJson(700, 9, 0, other, other + 1), own(10, true)}), next + kDay},
      {"the next match three weeks on", CountDownTimerType::NextMatch, 0, nlohmann::json::array({own(12, false)}), next + kDay},
      {"no match left", CountDownTimerType::NextMatch, 0, nlohmann::json::array({own(3, true)}), next},
  };
  auto league = Get<ILeague>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The run timer and the matches are cached under the same league in every case. Without this,
    // a case would be shown its predecessor's matches and the new routes would not be asked.
    cache->DeleteAll();
    // The presenter takes the league's id, week and end of preparation from the session league, so
    // a hand-made model is enough and no league has to be loaded.
    auto held = std::make_shared<LeagueViewModel>();
    held->id = 12;
    held->week = 9;
    held->endPreparationTimestamp = c.preparationEnd;
    league->SetCurrent(held);
    Serve("GET", "api/v1/leagues/12/run", {{"id", 77}, {"leagueId", 12}, {"nextScheduleTimestamp", next}});
    Serve("GET", "api/v1/leagues/12/scheduledmatches", c.matches);
    auto view = std::make_shared<CountdownLog>();
    auto presenter = Get<ICountDownTimerPresenter>();
    // The view has to be bound before the load, since the outcome is reported to it and not
    // returned by the task.
    presenter->Bind(view);
    const std::int64_t before = Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000;
    Result(presenter->LoadDataAsync(c.type));
    ASSERT_EQ(view->calls, Strings{"loaded"});
    EXPECT_EQ(view->model->id, 77);
    EXPECT_EQ(view->model->endTimestamp, c.end);
    EXPECT_GE(view->model->startTimestamp, before) << "the device's clock at the load";
    // The start is a real clock reading taken during the load, hence a range: not before the call,
    // and at most five seconds after it.
    EXPECT_LE(view->model->startTimestamp, before + 5);
  }
}

TEST_F(LeagueSessionTest, ACountdownWithoutARunTimerOrAFailedReadOrAnUnknownTypeShowsNoTime) {
  auto held = std::make_shared<LeagueViewModel>();
  held->id = 12;
  held->week = 9;
  Get<ILeague>()->SetCurrent(held);
  auto view = std::make_shared<CountdownLog>();
  auto presenter = Get<ICountDownTimerPresenter>();
  presenter->Bind(view);

  // An unknown type is treated as a caller's mistake. The task faults, no request is sent, and the
  // view is told nothing, as its list at the end holds the outcomes of the two later loads alone.
  auto unsupported = Await(presenter->LoadDataAsync(CountDownTimerType::QuickMatchSeasonEnd));
  ASSERT_TRUE(unsupported.IsFaulted());
  try {
    // The exception is thrown again to reach its parameter name, which a check of the type alone
    // could not see.
    std::rethrow_exception(unsupported.Exception());
  } catch (const Engine::ArgumentOutOfRangeException& error) {
    EXPECT_EQ(error.ParamName(), "countDownTimerType");
  } catch (...) {
    ADD_FAILURE() << "another error";
  }
  EXPECT_TRUE(Calls().empty());

  // A league without a run timer: an empty 204.
  server.Route("GET", "api/v1/leagues/12/run", [](const RecordedRequest&) { return ScriptedAnswer{.status = 204, .contentType = ""}; });
  // Result expects success: a missing run timer is an ordinary outcome that goes to the view as
  // "no data" and does not fault the task.
  Result(presenter->LoadDataAsync(CountDownTimerType::NextSimulation));
  // Empties the cache so that the next load has to ask the server again and meets the error now
  // scripted for it.
  cache->DeleteAll();
  Serve("GET", "api/v1/leagues/12/run", nullptr, 500);
  // A failed read does not fault the task either. The presenter turns it into "failed" for the
  // view, so a caller that watches just the task will not notice it.
  Result(presenter->LoadDataAsync(CountDownTimerType::NextMatch));
  EXPECT_EQ(view->calls, (Strings{"no data", "failed"}));
}

}  // namespace
}  // namespace VNT::Leagues
