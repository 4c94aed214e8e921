// The playbook's sources, caches and actions against the stand-in: the server paths and bodies,
// what a missing resource does, the preset and line-up cache edits (owned cards moved by a depth
// chart), the messages and their order, the starting limits, the user strength figures, and the
// stand-in's own playbook of the ready player.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "engine/time/DeviceClock.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/playbook/bootstrap/PlaybookModule.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/playbook/data/PlaybookDataSources.h"
#include "game/playbook/logic/LineupActions.h"
#include "game/playbook/logic/LineupMessages.h"
#include "game/playbook/logic/RosterWithLineupActions.h"
#include "game/playbook/presentation/lineup/LineupPosition.h"
#include "game/playbook/presentation/lineup/LineupPositionOrder.h"
#include "game/playbook/presentation/tile/LineupTile.h"
#include "game/playbook/tests/LineupOrderListScene.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/playbook/logic/StartingLimitsActions.h"
#include "game/playbook/logic/TacticsActions.h"
#include "game/playbook/logic/TacticsMessages.h"
#include "game/playbook/logic/UserStrengthHandlers.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/training/bootstrap/VNTPlayerTrainingRegistrators.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "startup/account/tests/AccountTestSupport.h"
#include "startup/modules/GameRegistrations.h"

namespace VNT::Playbook {
namespace {

using L = Players::UserPlayer::Location;
using Strings = std::vector<std::string>;
using Tools::ScriptedAnswer;

// Renders a preset for the log as its id followed by its name, such as "31 after". An empty name
// leaves just "31", and a null pointer gives "none", so an expected line can tell an absent preset
// from an unnamed one.
template <class T>
std::string IdOf(const std::shared_ptr<T>& record) {
  return record ? std::to_string(record->id) + (record->name.empty() ? "" : " " + record->name) : "none";
}

// The playbook's and the owned players' messages, in arrival order.
class Heard final : public Orvex::Core::ISubscriber<OffenseTacticsCreatedMessage>,
                    public Orvex::Core::ISubscriber<OffenseTacticsUpdatedMessage>,
                    public Orvex::Core::ISubscriber<DefenseTacticsUpdatedMessage>,
                    public Orvex::Core::ISubscriber<ActiveTacticsChangedMessage>,
                    public Orvex::Core::ISubscriber<LineupPositionChangedMessage>,
                    public Orvex::Core::ISubscriber<Players::UserPlayerLocationChangedMessage>,
                    public Orvex::Core::ISubscriber<Players::UserPlayerModifiedMessage> {
 public:
  // LogHandler appends to this same vector through gLog, and some tests push their own entries, so
  // one comparison checks the order across messages, handlers and events.
  Strings lines;
  void OnMessage(const OffenseTacticsCreatedMessage& m) override { lines.push_back("created " + IdOf(m.tactics) + " old " + IdOf(m.oldTactics)); }
  void OnMessage(const OffenseTacticsUpdatedMessage& m) override { lines.push_back("updated " + IdOf(m.tactics) + " old " + IdOf(m.oldTactics)); }
  void OnMessage(const DefenseTacticsUpdatedMessage& m) override { lines.push_back("defense updated " + IdOf(m.tactics) + " old " + IdOf(m.oldTactics)); }
  void OnMessage(const ActiveTacticsChangedMessage&) override { lines.push_back("active changed"); }
  // Writes the franchise id, the position's number and how many charts the new and the old line-up
  // hold. "lineup 77 3 new 2 old 1" is position 3 of franchise 77, going from a line-up with one
  // chart to one with two. The charts' contents are not logged.
  void OnMessage(const LineupPositionChangedMessage& m) override {
    lines.push_back("lineup " + std::to_string(m.franchiseId) + " " + std::to_string(static_cast<int>(m.position)) + " new " +
                    (m.newLineup ? std::to_string(m.newLineup->positions.size()) : "none") + " old " +
                    (m.oldLineUp ? std::to_string(m.oldLineUp->positions.size()) : "none"));
  }
  void OnMessage(const Players::UserPlayerLocationChangedMessage&) override { lines.push_back("owned moved"); }
  void OnMessage(const Players::UserPlayerModifiedMessage&) override { lines.push_back("owned modified"); }
};

// A handler attached behind an action, writing into the same log as the messages.
Strings* gLog = nullptr;
template <class TOutput>
class LogHandler final : public Orvex::Actions::IScriptableActionHandler<TOutput> {
 public:
  Engine::Task<void> HandleAsync(TOutput) override {
    // The pointer is null outside a fixture's lifetime, so a handler that runs then writes
    // nothing.
    if (gLog) gLog->push_back("handler");
    return Engine::CompletedTask();
  }
};

// The card belongs to franchise 77, the id used in the scripted paths and cache keys. The id names
// the owned copy and the baseId the player it is a copy of, so two owned cards may share one
// baseId.
Players::UserPlayerPtr Owned(std::int64_t id, L location, std::int64_t baseId = 3001, std::int32_t focus = 0) {
  auto card = std::make_shared<Players::UserPlayer>();
  card->id = id;
  card->franchiseId = 77;
  card->baseId = baseId;
  card->location = location;
  card->focus = focus;
  return card;
}

// Only the first of the four ratings varies; the rest stay at 60. The strength tests expect the
// mean of that first rating, so a calculation that took in the others would give a different
// figure.
Players::PlayerPtr Card(std::int64_t id, std::int32_t rating) {
  auto card = std::make_shared<Players::Player>();
  card->id = id;
  card->ratings = {rating, 60, 60, 60};
  return card;
}

// A null list gives no ids and a null card gives -1, so a bad cache entry shows up as a failed
// comparison instead of a crash in the test.
std::vector<std::int64_t> IdsOf(const Players::SharedUserPlayerList& list) {
  std::vector<std::int64_t> ids;
  if (list)
    for (const auto& card : *list) ids.push_back(card ? card->id : -1);
  return ids;
}

// Scripts a plain body that answers the given number of requests. Scripts for the same method and
// path are used up in the order they were added, which lets a test queue a 404 before a real
// answer.
ScriptedAnswer Body(std::string body, std::size_t times = 1) { return ScriptedAnswer{.body = std::move(body), .times = times}; }

// Runs the playbook's real registrations over the account fixture's server and cache. Tests script
// answers or fill the cache directly, run a source or an action, then look at the requests made,
// the cache entries left and the lines logged.
class PlaybookServerTest : public Account::Testing::AccountFixture {
 protected:
  PlaybookServerTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    VNTPlaybookDependencyRegistrator().Register(container);
    // The training claim the focus handler follows.
    Training::VNTPlayerTrainingDependencyRegistrator().Register(container);
    // The module does not write to the container itself: it collects its registrations here, and
    // Run applies them.
    Startup::GameRegistrations registrations;
    PlaybookModule().RegisterDependencies(registrations);
    registrations.Run(container);
    VNTPlaybookScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // The module wants a registrator to attach its handlers to. This stub adds none of its own, so
    // what gets attached comes from the playbook module.
    struct Registrator final : Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
      void RegisterHandlers(Orvex::Core::DependencyContainer&) override {}
    } game;
    PlaybookModule().RegisterActionHandlers(&game);
    Orvex::Core::MessageBus::Default()->Subscribe(heard);
    // Points the handler log at the subscriber's vector. The vector is later cleared but not
    // replaced, so the pointer stays good until the destructor resets it.
    gLog = &heard->lines;
    SignIn();
  }
  ~PlaybookServerTest() override {
    // The log pointer goes first, because the vector it points to dies with the fixture. The bus
    // outlives the test, so without the unsubscribe this test's subscriber would go on hearing
    // messages raised by later ones.
    gLog = nullptr;
    Orvex::Core::MessageBus::Default()->Unsubscribe(heard.get());
  }

  // Puts a value in the cache without a request, under the key a data source would use. The type
  // matters as much as the key: lists go in as shared pointers to vectors, the form in which the
  // sources and the tests read them back.
  template <class T>
  void Cache(const std::string& key, T value) {
    cache->AddOrUpdate(key, std::move(value), kPlaybookCacheLifetime);
  }
  // Gives the bodies in the order the requests were made, so back() is the latest one. Method and
  // path must match exactly; a query string is kept apart from the path.
  Strings BodiesTo(const std::string& method, const std::string& path) const {
    Strings bodies;
    for (const auto& request : server.Requests())
      if (request.method == method && request.path == path) bodies.push_back(request.body);
    return bodies;
  }
  // Starts a fresh round inside one test by dropping the scripts, the recorded requests, the cache
  // and the log. The sign-in, the session's current franchise and the attached handlers stay as
  // they are.
  void Reset() {
    server.ClearScripts();
    server.ClearRecord();
    cache->DeleteAll();
    heard->lines.clear();
  }
  // Sets the franchise held by the session. The strength handlers work from it, while the
  // playbook's own actions are given the franchise id in their input.
  void SetFranchise(std::int64_t id) {
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->id = id;
    Resolve<Account::IFranchise>()->SetCurrent(franchise);
  }

  // The result is a shared pointer to the vector, so a test that keeps it can tell whether the
  // cached list itself was edited or swapped for another.
  static TacticsList<OffenseTactics> OffenseList(std::vector<OffenseTacticsPtr> presets) {
    return std::make_shared<std::vector<OffenseTacticsPtr>>(std::move(presets));
  }
  static TacticsList<DefenseTactics> DefenseList(std::vector<DefenseTacticsPtr> presets) {
    return std::make_shared<std::vector<DefenseTacticsPtr>>(std::move(presets));
  }
  // Leaving formations out gives an absent value, not an empty list. The starting limits must cope
  // with such a preset, and the tests use both kinds.
  static OffenseTacticsPtr OffensePreset(std::int64_t id, std::string name, std::optional<std::vector<std::int32_t>> formations = {}) {
    auto preset = std::make_shared<OffenseTactics>();
    preset->id = id;
    preset->franchiseId = 77;
    preset->name = std::move(name);
    preset->formations = std::move(formations);
    return preset;
  }
  static DefenseTacticsPtr DefensePreset(std::int64_t id, std::optional<std::vector<std::int32_t>> formations = {}) {
    auto preset = std::make_shared<DefenseTactics>();
    preset->id = id;
    preset->franchiseId = 77;
    preset->formations = std::move(formations);
    return preset;
  }
  // The second and third arguments are preset ids for offense and defense. Nothing here checks
  // that such presets exist, and some tests use an id with no preset on purpose.
  static ActiveTacticsPtr Pair(std::int64_t id, std::int64_t offense, std::int64_t defense) {
    auto pair = std::make_shared<ActiveTactics>();
    pair->id = id;
    pair->franchiseId = 77;
    pair->offenseTacticsId = offense;
    pair->defenseTacticsId = defense;
    return pair;
  }

  // Made before the constructor body runs, which needs it for the subscription and for the log
  // pointer. It is shared because the bus is handed the subscriber as a shared pointer.
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

// ---- reads and caches ----------------------------------------------------------------------------

TEST_F(PlaybookServerTest, ReadsAskTheirPathsGiveNoneFor404AndThenServeTheCachedInstance) {
  struct Case {
    const char* name;
    const char* path;
    const char* body;
    const char* query;
    // The cache key the source is expected to use. It is checked after the 404, where an entry
    // stored for a missing resource would stop the next read from asking again.
    std::string key;
    // The value read, as a pointer to compare instances (null: none).
    std::function<Engine::Task<const void*>(PlaybookServerTest&)> read;
  };
  // Turns tasks of different value types into one that yields a bare address, so one table can
  // hold every read. The shared pointer is gone by the time the address is compared, but the cache
  // still holds the object, so equal addresses mean the same instance.
  auto pointer = [](auto task) -> Engine::Task<const void*> {
    auto value = co_await task;
    co_return static_cast<const void*>(value.get());
  };
  // Each row pairs a read with its path, a minimal body, the expected query and the cache key.
  // Only the formations carry a query, the content version, which is why the loop scripts the
  // version request as well.
  const Case cases[] = {
      {"active pair", "api/v1/franchises/77/activetactics", R"({"id":5,"franchiseId":77,"offenseTacticsId":31,"defenseTacticsId":44})", "",
       "Franchise/77/ActiveTactics", [&](PlaybookServerTest& t) { return pointer(t.Resolve<IActiveTacticsDataSource>()->GetAsync(77)); }},
      {"offense presets", "api/v1/franchises/77/offensetactics", R"([{"id":31,"franchiseId":77}])", "", "Franchise/77/OffenseTactics",
       [&](PlaybookServerTest& t) { return pointer(t.Resolve<IOffenseTacticsDataSource>()->GetAllByFranchiseAsync(77)); }},
      {"defense presets", "api/v1/franchises/77/defensetactics", R"([{"id":44,"franchiseId":77}])", "", "Franchise/77/DefenseTactics",
       [&](PlaybookServerTest& t) { return pointer(t.Resolve<IDefenseTacticsDataSource>()->GetAllByFranchiseAsync(77)); }},
      {"a match's offense", "api/v1/matches/310/offensetactics", R"([{"id":31,"franchiseId":77}])", "", "BaseMatch/310/OffenseTactics",
       [&](PlaybookServerTest& t) { return pointer(t.Resolve<IOffenseTacticsDataSource>()->GetAllByMatchAsync(310)); }},
      {"a match's defense", "api/v1/matches/310/defensetactics", R"([{"id":44,"franchiseId":77}])", "", "BaseMatch/310/DefenseTactics",
       [&](PlaybookServerTest& t) { return pointer(t.Resolve<IDefenseTacticsDataSource>()->GetAllByMatchAsync(310)); }},
      {"formations", "api/v1/formations", R"({"id":1,"offensiveFormations":[],"defensiveFormations":[]})", "version=23", "Formations",
       [&](PlaybookServerTest& t) { return pointer(t.Resolve<IFormationsDataSource>()->GetAllAsync()); }},
      {"line-up", "api/v1/franchises/77/lineup", R"({"franchiseId":77,"positions":[]})", "", "Franchise/77/Lineup",
       [&](PlaybookServerTest& t) { return pointer(t.Resolve<ILineupDataSource>()->GetAsync(77)); }},
      {"a match's line-ups", "api/v1/matches/310/lineups", R"([{"franchiseId":77},{"franchiseId":90}])", "", "BaseMatch/310/Lineup",
       [&](PlaybookServerTest& t) { return pointer(t.Resolve<ILineupDataSource>()->GetAllInMatchAsync(310)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous row's cache and records must go, or the request count at the end of the round
    // would include them.
    Reset();
    server.Script("GET", "api/v1/version", Body(R"({"id":"23"})", 3));
    // The two scripts for one path answer in turn: the first read meets the 404 and the second
    // gets the body. With three reads and a working cache, exactly two requests reach the path.
    server.Script("GET", c.path, ScriptedAnswer{.status = 404, .times = 1});
    server.Script("GET", c.path, Body(c.body));
    EXPECT_EQ(Run(c.read(*this)), nullptr) << "a 404 is none";
    EXPECT_FALSE(cache->TryGet<Orvex::Core::Value>(c.key)) << "nothing cached for a missing resource";
    const void* first = Run(c.read(*this));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Run(c.read(*this)), first) << "the very instance of the first read";
    const auto asked = server.RequestsTo(c.path);
    ASSERT_EQ(asked.size(), 2u) << "the third read came from the cache";
    EXPECT_EQ(asked.back().query, c.query);
  }
}

TEST_F(PlaybookServerTest, TheFormationContentLivesTwelveHoursAndIsAskedForAgainWithTheVersion) {
  // Fixes the device clock so the cache's age is exact. The content is read at 08:00, stays good
  // until 20:00, and the test moves the clock to just before and just after that moment.
  Engine::ScopedDeviceClock clock(Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2026, 3, 4, 8));
  server.Script("GET", "api/v1/version", Body(R"({"id":"23"})"));
  // Two identical answers are queued, so the second download has equal content and only the
  // instance can show that it was asked for again.
  server.Script("GET", "api/v1/formations", Body(R"({"id":1,"offensiveFormations":[{"id":1}]})", 2));
  auto formations = Resolve<IFormationsGetAction>();
  const auto first = Run(formations->ProcessAsync());
  ASSERT_TRUE(first);
  // That is 43,140 seconds, 60 short of the 43,200 in twelve hours. The next step adds 120 and
  // lands 60 seconds past the limit.
  clock.AdvanceSeconds(11 * 3600 + 59 * 60);
  EXPECT_EQ(Run(formations->ProcessAsync()), first);
  EXPECT_EQ(server.RequestsTo("api/v1/formations").size(), 1u) << "still alive at 11 h 59 min";
  clock.AdvanceSeconds(2 * 60);
  // The first instance is still held by this test, so its address cannot be reused for the new one
  // and the inequality is reliable.
  EXPECT_NE(Run(formations->ProcessAsync()), first);
  const auto asked = server.RequestsTo("api/v1/formations");
  ASSERT_EQ(asked.size(), 2u) << "asked again at 12 h 01 min";
  EXPECT_EQ(asked.back().query, "version=23");
  EXPECT_EQ(server.RequestsTo("api/v1/version").size(), 1u) << "the content version stays cached";
  // Compares pointers to the list, not its contents: the action for one side hands out the list
  // inside the cached content and makes no copy.
  EXPECT_EQ(Run(Resolve<IFormationGetAllOffenseAction>()->ProcessAsync()), Run(formations->ProcessAsync())->offensiveFormations)
      << "the side's list is the cached one";
}

// ---- writes -------------------------------------------------------------------------------------

TEST_F(PlaybookServerTest, TheActivePairIsWrittenWithItsTwoIdsAndReplacesOnlyACachedPair) {
  // The answer is queued twice because the same update runs once without a cached pair and once
  // with one.
  server.Script("PUT", "api/v1/franchises/77/activetactics/5", Body(R"({"id":5,"franchiseId":77,"offenseTacticsId":31,"defenseTacticsId":44})", 2));
  auto source = Resolve<IActiveTacticsDataSource>();
  EXPECT_TRUE(Run(source->UpdateAsync(5, 77, 31, 44)));
  EXPECT_FALSE(cache->TryGet<ActiveTacticsPtr>("Franchise/77/ActiveTactics")) << "no pair was cached, none is stored";
  // The pair's own id travels in the path and the body holds just the two preset ids. The
  // comparison is on text, so the order of the fields counts too.
  EXPECT_EQ(BodiesTo("PUT", "api/v1/franchises/77/activetactics/5"), Strings{R"({"offenseTacticsId":31,"defenseTacticsId":44})"});
  // The cached pair has other preset ids, 30 and 40, so finding the answer in the cache afterwards
  // proves that the entry was replaced.
  Cache("Franchise/77/ActiveTactics", Pair(5, 30, 40));
  const auto answer = Run(source->UpdateAsync(5, 77, 31, 44));
  EXPECT_EQ(cache->Get<ActiveTacticsPtr>("Franchise/77/ActiveTactics"), answer);
}

TEST_F(PlaybookServerTest, CreatedPresetsJoinTheCachedListAndUpdatesOnlyReplaceTheirEqual) {
  auto source = Resolve<IOffenseTacticsDataSource>();
  server.Script("POST", "api/v1/franchises/77/offensetactics", Body(R"({"id":31,"franchiseId":77,"name":"New"})", 3));
  // A new preset is sent with id 0 and the server's answer brings the real one. It is the answer,
  // not this object, that ends up in the cached list.
  auto preset = OffensePreset(0, "New", std::vector<std::int32_t>{1, 2});
  const auto created = Run(source->CreateAsync(77, preset));
  EXPECT_EQ(BodiesTo("POST", "api/v1/franchises/77/offensetactics"), Strings{ToJson(*preset).dump()}) << "the whole preset";
  auto list = cache->Get<TacticsList<OffenseTactics>>("Franchise/77/OffenseTactics");
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (std::vector<OffenseTacticsPtr>{created})) << "no list cached: the new preset alone";

  Reset();
  // The two creations are answered in this order: id 32, then id 30. Starting from 30 and 31, the
  // first appends to give 30, 31, 32. The second finds its id already listed and takes the first
  // place, so the size stays at 3.
  server.Script("POST", "api/v1/franchises/77/offensetactics", Body(R"({"id":32,"franchiseId":77})"));
  server.Script("POST", "api/v1/franchises/77/offensetactics", Body(R"({"id":30,"franchiseId":77,"name":"replaced"})"));
  auto earlier = OffensePreset(30, "before");
  Cache("Franchise/77/OffenseTactics", OffenseList({earlier, OffensePreset(31, "")}));
  Run(source->CreateAsync(77, preset));
  const auto replaced = Run(source->CreateAsync(77, preset));
  list = cache->Get<TacticsList<OffenseTactics>>("Franchise/77/OffenseTactics");
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ(list->at(0), replaced) << "an equal preset is replaced in its place";
  EXPECT_EQ(list->at(2)->id, 32) << "another is appended";

  Reset();
  server.Script("PUT", "api/v1/franchises/77/offensetactics/31", Body(R"({"id":31,"franchiseId":77,"name":"after"})", 2));
  auto update = OffensePreset(31, "after");
  Run(source->UpdateAsync(77, update));
  EXPECT_FALSE(cache->TryGet<TacticsList<OffenseTactics>>("Franchise/77/OffenseTactics")) << "no list cached: nothing changes";
  EXPECT_EQ(BodiesTo("PUT", "api/v1/franchises/77/offensetactics/31"), Strings{ToJson(*update).dump()});
  auto old = OffensePreset(31, "before");
  // The test keeps the very vector that goes into the cache. Checking it after the update shows
  // that the cached list is edited in place, so whoever already holds that list sees the new
  // preset.
  auto other = OffenseList({OffensePreset(30, "other"), old});
  Cache("Franchise/77/OffenseTactics", other);
  const auto updated = Run(source->UpdateAsync(77, update));
  EXPECT_EQ(other->size(), 2u) << "nothing appended";
  EXPECT_EQ(other->at(1), updated);
  // The update puts a new object in the list's slot and leaves the old object's fields alone. The
  // update message relies on this, since it reports the old preset beside the new one.
  EXPECT_EQ(old->name, "before") << "the old instance keeps its values";
}

TEST_F(PlaybookServerTest, APositionUpdateMovesTheCachedOwnedCardsByTheNewDepthCharts) {
  // One card for each case: on the roster and still listed, on the roster and no longer listed, in
  // the collection and now listed, on the market though listed, and in the collection without
  // being listed.
  auto listed = Owned(501, L::Roster), dropped = Owned(507, L::Roster), joining = Owned(640, L::Collection), market = Owned(650, L::Market),
       kept = Owned(660, L::Collection);
  auto all = std::make_shared<Players::UserPlayerList>(Players::UserPlayerList{listed, dropped, joining, market, kept});
  Cache("UserPlayer", all);
  // The franchise list holds its own copies of 501 and 507, apart from the cards in the full list.
  // It has to be rebuilt after the update, as moving the cards of the full list does not change
  // these.
  Cache("Franchise/77/UserPlayer", std::make_shared<Players::UserPlayerList>(Players::UserPlayerList{Owned(501, L::Roster), Owned(507, L::Roster)}));
  auto oldLineup = std::make_shared<Lineup>(Lineup{77, {LineupPosition{Position::WR, {501, 507}}}});
  Cache("Franchise/77/Lineup", oldLineup);
  // The answer differs from the request on purpose: it names 501 and 640, which the request does
  // not, and a second chart with 650. The moves follow all the charts of the answer, so 640 joins
  // the roster and 507, in none of them, goes to the collection.
  server.Script("PUT", "api/v1/franchises/77/lineup/position",
                Body(R"({"franchiseId":77,"positions":[{"position":1,"playerIds":[650]},{"position":3,"playerIds":[512,505,509,501,640]}]})"));

  // The ids 512, 505 and 509 have no cached card. They show up in the line-up, but no card is made
  // for them in either list.
  LineupUpdatePositionInput input{77, Position::WR, {512, 505, 509}};
  const auto answer = Run(Resolve<ILineupUpdatePositionAction>()->ProcessAsync(input));
  ASSERT_TRUE(answer);
  EXPECT_EQ(BodiesTo("PUT", "api/v1/franchises/77/lineup/position"), Strings{R"({"position":3,"playerIds":[512,505,509]})"});
  EXPECT_EQ(cache->Get<LineupPtr>("Franchise/77/Lineup"), answer);
  EXPECT_EQ(listed->location, L::Roster);
  EXPECT_EQ(dropped->location, L::Collection);
  EXPECT_EQ(joining->location, L::Roster);
  EXPECT_EQ(market->location, L::Market) << "a card on the market stays there, listed or not";
  EXPECT_EQ(kept->location, L::Collection);
  const auto cachedAll = cache->Get<Players::SharedUserPlayerList>("UserPlayer");
  ASSERT_EQ(IdsOf(cachedAll), (std::vector<std::int64_t>{501, 507, 640, 650, 660}));
  for (std::size_t i = 0; i < all->size(); ++i) EXPECT_EQ(cachedAll->at(i), all->at(i)) << "the same objects";
  // Rebuilt from the full list: 507 has left, 640 has come in, and the market card 650 is left out
  // although a chart names it.
  EXPECT_EQ(IdsOf(cache->Get<Players::SharedUserPlayerList>("Franchise/77/UserPlayer")), (std::vector<std::int64_t>{501, 640}));
  // The answer has two charts and the replaced line-up had one. A location message for the moved
  // cards would appear as another line here.
  EXPECT_EQ(heard->lines, Strings{"lineup 77 3 new 2 old 1"}) << "no owned-player message";

  // Without an answer nothing changes and nothing is announced.
  Reset();
  Cache("UserPlayer", all);
  Cache("Franchise/77/Lineup", oldLineup);
  // A 204 without a body gives a null line-up, which must leave the cache alone. The locations
  // checked below are the ones the first update set, since the same card objects are cached again.
  server.Script("PUT", "api/v1/franchises/77/lineup/position", ScriptedAnswer{.status = 204, .contentType = "", .times = 1});
  EXPECT_FALSE(Run(Resolve<ILineupUpdatePositionAction>()->ProcessAsync(input)));
  EXPECT_EQ(cache->Get<LineupPtr>("Franchise/77/Lineup"), oldLineup);
  EXPECT_EQ(dropped->location, L::Collection);
  EXPECT_EQ(joining->location, L::Roster);
  EXPECT_TRUE(heard->lines.empty());
}

TEST_F(PlaybookServerTest, APositionUpdateWithoutTheOwnedCardsCachedKeepsTheLineupAndDropsTheFranchisesCards) {
  // Captures the console so that the warning expected at the end can be counted.
  Engine::ConsoleCapture console;
  Cache("Franchise/77/Lineup", std::make_shared<Lineup>(Lineup{77, {}}));
  // Only the franchise's list is cached, not the full list that the moves are worked out from.
  // This list can then no longer be brought up to date, so it is dropped and a later read has to
  // fetch it.
  Cache("Franchise/77/UserPlayer", std::make_shared<Players::UserPlayerList>(Players::UserPlayerList{Owned(501, L::Roster)}));
  server.Script("PUT", "api/v1/franchises/77/lineup/position", Body(R"({"franchiseId":77,"positions":[{"position":3,"playerIds":[512]}]})"));
  const auto answer = Run(Resolve<ILineupDataSource>()->UpdatePositionAsync(77, Position::WR, {512}));
  ASSERT_TRUE(answer);
  EXPECT_EQ(cache->Get<LineupPtr>("Franchise/77/Lineup"), answer) << "the server's line-up is kept";
  EXPECT_FALSE(cache->TryGet<Players::SharedUserPlayerList>("Franchise/77/UserPlayer")) << "the stale franchise list is gone";
  EXPECT_FALSE(cache->TryGet<Players::SharedUserPlayerList>("UserPlayer"));
  ASSERT_EQ(console.Texts(Engine::LogType::Warning).size(), 1u);
}

TEST_F(PlaybookServerTest, APositionUpdateWithoutAFranchiseListStoresTheRosterCards) {
  // After the update 502 is in no chart and goes to the collection, while 640 moves to the roster.
  // The franchise list is then built from nothing as 501 and 640, in the order of the full list.
  auto all = std::make_shared<Players::UserPlayerList>(Players::UserPlayerList{Owned(501, L::Roster), Owned(502, L::Roster), Owned(640, L::Collection)});
  Cache("UserPlayer", all);
  server.Script("PUT", "api/v1/franchises/77/lineup/position", Body(R"({"franchiseId":77,"positions":[{"position":3,"playerIds":[501,640]}]})"));
  Run(Resolve<ILineupDataSource>()->UpdatePositionAsync(77, Position::WR, {501, 640}));
  EXPECT_EQ(IdsOf(cache->Get<Players::SharedUserPlayerList>("Franchise/77/UserPlayer")), (std::vector<std::int64_t>{501, 640}));
}

// ---- actions and messages -------------------------------------------------------------------------

TEST_F(PlaybookServerTest, ActivatingAPresetSendsTheOtherSideUnchangedThenAnnouncesTheChange) {
  // The pair is read before it is written, because the request must carry both ids. Only the
  // defense changes here, from 40 to 44, and the offense's 31 is sent back as it was.
  server.Script("GET", "api/v1/franchises/77/activetactics", Body(R"({"id":5,"franchiseId":77,"offenseTacticsId":31,"defenseTacticsId":40})"));
  server.Script("PUT", "api/v1/franchises/77/activetactics/5", Body(R"({"id":5,"franchiseId":77,"offenseTacticsId":31,"defenseTacticsId":44})"));
  const auto pair = Run(Resolve<IDefenseTacticsUpdateActiveAction>()->ProcessAsync(DefenseTacticsUpdateActiveInput{77, 44}));
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->defenseTacticsId, 44);
  EXPECT_EQ(BodiesTo("PUT", "api/v1/franchises/77/activetactics/5"), Strings{R"({"offenseTacticsId":31,"defenseTacticsId":44})"});
  EXPECT_EQ(heard->lines, Strings{"active changed"});

  // No second read is scripted: the pair now comes from the cache. Had the cache kept the first
  // pair, this body would carry defense 40 instead of 44.
  server.Script("PUT", "api/v1/franchises/77/activetactics/5", Body(R"({"id":5,"franchiseId":77,"offenseTacticsId":33,"defenseTacticsId":44})"));
  Run(Resolve<IOffenseTacticsUpdateActiveAction>()->ProcessAsync(OffenseTacticsUpdateActiveInput{77, 33}));
  EXPECT_EQ(BodiesTo("PUT", "api/v1/franchises/77/activetactics/5").back(), R"({"offenseTacticsId":33,"defenseTacticsId":44})")
      << "the cached pair was replaced by the first answer";

  // Without a pair nothing is sent and nothing announced.
  Reset();
  // Without a pair there is neither an id for the path nor an other side to send back, so the
  // action fails before any write.
  server.Script("GET", "api/v1/franchises/77/activetactics", ScriptedAnswer{.status = 404});
  EXPECT_NE(FailureOf(Resolve<IOffenseTacticsUpdateActiveAction>()->ProcessAsync(OffenseTacticsUpdateActiveInput{77, 33})), "");
  EXPECT_TRUE(BodiesTo("PUT", "api/v1/franchises/77/activetactics/5").empty());
  EXPECT_TRUE(heard->lines.empty());
}

TEST_F(PlaybookServerTest, AnUpdateAnnouncesTheCachedPresetAsOldBeforeAnyHandlerAndACreationNone) {
  // Attaches a logging handler behind the update action. It writes to the same vector as the
  // message subscriber, so the two-line results below prove that the message goes out before the
  // handler runs.
  Orvex::Actions::AddHandlers<IOffenseTacticsUpdateAction, OffenseTacticsUpdateAction, TacticsInput<OffenseTactics>, OffenseTacticsPtr>(nullptr)
      .AddHandler<LogHandler<OffenseTacticsPtr>>();
  auto update = Resolve<IOffenseTacticsUpdateAction>();
  // To name the old preset the action looks through the franchise's list, which has to be fetched
  // when it is not cached. An empty list means there is no old preset.
  server.Script("GET", "api/v1/franchises/77/offensetactics", Body("[]"));
  server.Script("PUT", "api/v1/franchises/77/offensetactics/31", Body(R"({"id":31,"franchiseId":77,"name":"after"})", 2));
  Run(update->ProcessAsync(TacticsInput<OffenseTactics>{77, OffensePreset(31, "after")}));
  EXPECT_EQ(heard->lines, (Strings{"updated 31 after old none", "handler"})) << "an uncached preset has no old one";

  Reset();
  // The old preset has to be found before the write, since the update replaces its place in this
  // list. The expected line therefore shows the name "before" next to the new "after".
  Cache("Franchise/77/OffenseTactics", OffenseList({OffensePreset(31, "before")}));
  server.Script("PUT", "api/v1/franchises/77/offensetactics/31", Body(R"({"id":31,"franchiseId":77,"name":"after"})"));
  Run(update->ProcessAsync(TacticsInput<OffenseTactics>{77, OffensePreset(31, "after")}));
  EXPECT_EQ(heard->lines, (Strings{"updated 31 after old 31 before", "handler"}));

  // Published whatever the answer.
  Reset();
  server.Script("GET", "api/v1/franchises/77/defensetactics", Body("[]"));
  // The empty answer gives a null preset and the message is still sent, so a subscriber has to
  // expect null for the new preset as well as for the old one.
  server.Script("PUT", "api/v1/franchises/77/defensetactics/44", ScriptedAnswer{.status = 204, .contentType = "", .times = 1});
  Run(Resolve<IDefenseTacticsUpdateAction>()->ProcessAsync(TacticsInput<DefenseTactics>{77, DefensePreset(44)}));
  EXPECT_EQ(heard->lines, Strings{"defense updated none old none"});

  Reset();
  server.Script("POST", "api/v1/franchises/77/offensetactics", Body(R"({"id":35,"franchiseId":77,"name":"made"})"));
  Run(Resolve<IOffenseTacticsCreateAction>()->ProcessAsync(TacticsInput<OffenseTactics>{77, OffensePreset(0, "made")}));
  EXPECT_EQ(heard->lines, Strings{"created 35 made old none"});
}

TEST_F(PlaybookServerTest, ThePositionChangeIsAnnouncedBeforeTheStrengthHandlersRun) {
  // The strength handlers that follow the position update need a current franchise. Without one
  // they do nothing and the last two lines would be missing.
  SetFranchise(77);
  Cache("Player", std::make_shared<std::vector<Players::PlayerPtr>>(std::vector<Players::PlayerPtr>{Card(3001, 80)}));
  // The single roster card has player 3001, rated 80, and focus 40, so both means are easy to read
  // in the log: strength 80 and focus 40.
  Cache("UserPlayer", std::make_shared<Players::UserPlayerList>(Players::UserPlayerList{Owned(501, L::Roster, 3001, 40)}));
  Cache("Franchise/77/UserPlayer", std::make_shared<Players::UserPlayerList>(Players::UserPlayerList{Owned(501, L::Roster, 3001, 40)}));
  auto strength = Resolve<Account::IUserStrength>();
  // Each change of the strength value is written to the message log. The callback captures locals
  // by reference, so it is removed again before the test ends.
  auto token = strength->onUpdated().Add([&] {
    heard->lines.push_back("strength " + std::to_string(static_cast<int>(strength->current()->strength)) + " focus " +
                           std::to_string(static_cast<int>(strength->current()->focus)));
  });
  server.Script("PUT", "api/v1/franchises/77/lineup/position", Body(R"({"franchiseId":77,"positions":[{"position":3,"playerIds":[501]}]})"));
  Run(Resolve<ILineupUpdatePositionAction>()->ProcessAsync(LineupUpdatePositionInput{77, Position::WR, {501}}));
  strength->onUpdated().Remove(token);
  // Only the first line and the last two are pinned down, so further updates in between would not
  // break the test.
  ASSERT_GE(heard->lines.size(), 3u);
  EXPECT_EQ(heard->lines.front(), "lineup 77 3 new 1 old none");
  // Focus still reads 0 in this line because the strength handler writes its figure before the
  // focus handler has run.
  EXPECT_EQ(heard->lines[heard->lines.size() - 2], "strength 80 focus 0") << "strength first";
  EXPECT_EQ(heard->lines.back(), "strength 80 focus 40") << "then focus";
}

TEST_F(PlaybookServerTest, BothActivePresetsNeedFourFormationsWhateverTheMode) {
  struct Case {
    std::size_t offense, defense;
    bool ready;
  };
  // The numbers are how many formations the active offense and defense presets have. Four is a
  // minimum for each side, so 4 and 5 pass, while 0 and 9 fail although the sum is well above
  // eight.
  const Case cases[] = {{4, 3, false}, {4, 5, true}, {3, 4, false}, {4, 4, true}, {0, 9, false}};
  auto action = Resolve<IActiveTacticsHasRequiredFormationAction>();
  for (const auto& c : cases)
    for (auto mode : {Modes::MatchMode::League, Modes::MatchMode::QuickGame}) {
      Reset();
      Cache("Franchise/77/ActiveTactics", Pair(5, 31, 44));
      // The active preset, 31, is second in the list and the first has no formations, so taking
      // the first preset instead of matching the id would fail. The parentheses make a vector of
      // that many copies of formation 1; repeated formations count.
      Cache("Franchise/77/OffenseTactics", OffenseList({OffensePreset(30, ""), OffensePreset(31, "", std::vector<std::int32_t>(c.offense, 1))}));
      Cache("Franchise/77/DefenseTactics", DefenseList({DefensePreset(44, std::vector<std::int32_t>(c.defense, 101))}));
      EXPECT_EQ(Run(action->ProcessAsync(ActiveTacticsHasRequiredFormationInput{77, mode})), c.ready)
          << c.offense << ", " << c.defense << " in mode " << static_cast<int>(mode);
    }
  EXPECT_TRUE(server.Requests().empty()) << "everything came from the cache";

  // The lists of the last round are still cached and hold offense presets 30 and 31. An active id
  // of 39 matches neither, and the action fails instead of returning a pair with an empty side.
  Cache("Franchise/77/ActiveTactics", Pair(5, 39, 44));
  EXPECT_NE(FailureOf(Resolve<IActiveTacticsGetAction>()->ProcessAsync(77)), "") << "no preset with the active id";
}

TEST_F(PlaybookServerTest, MatchLineupsComeAsANewArrayEachCallWhilePresetListsAreTheCachedOnes) {
  auto lineups = std::make_shared<std::vector<LineupPtr>>(std::vector<LineupPtr>{std::make_shared<Lineup>()});
  Cache("BaseMatch/310/Lineup", lineups);
  auto action = Resolve<ILineupGetAllInMatchAction>();
  // Two calls over one cached array must return different arrays, so a caller may reorder or trim
  // its own without touching the cache. The line-ups inside are still shared, because comparing
  // the arrays compares their pointers.
  const auto a = Run(action->ProcessAsync(310)), b = Run(action->ProcessAsync(310));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_NE(a, lineups);
  EXPECT_EQ(*a, *lineups) << "the same line-ups";
  server.Script("GET", "api/v1/matches/311/lineups", ScriptedAnswer{.status = 404});
  EXPECT_FALSE(Run(action->ProcessAsync(311))) << "none stays none";

  // Preset lists are handed out without a copy, unlike the line-ups above: what a caller does to
  // this list happens to the cached one.
  const auto presets = OffenseList({OffensePreset(31, "")});
  Cache("Franchise/77/OffenseTactics", presets);
  EXPECT_EQ(Run(Resolve<IOffenseTacticsGetAllByFranchiseAction>()->ProcessAsync(77)), presets);
}

// ---- starting limits ----------------------------------------------------------------------------

class StartingLimitsTest : public PlaybookServerTest {
 protected:
  // Caches a small set of formations and the active pair, so each test only adds the presets it is
  // about. Every formation here has eleven players, and they differ at few positions, which makes
  // it clear which one a limit came from.
  StartingLimitsTest() {
    using P = Position;
    auto content = std::make_shared<Formations>();
    content->offensiveFormations->push_back(Formation1({}));
    content->offensiveFormations->push_back(Make(2, {{P::QB, 1}, {P::RB, 2}, {P::WR, 2}, {P::TE, 1}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}}));
    content->offensiveFormations->push_back(Make(3, {{P::QB, 1}, {P::RB, 1}, {P::WR, 2}, {P::TE, 2}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}}));
    content->defensiveFormations->push_back(Make(101, {{P::DT, 2}, {P::DE, 2}, {P::LB, 3}, {P::CB, 2}, {P::S, 2}}));
    content->defensiveFormations->push_back(Make(102, {{P::DT, 1}, {P::DE, 2}, {P::LB, 4}, {P::CB, 2}, {P::S, 2}}));
    // Keeps a handle on the cached content, so a test can swap a formation in the cache by editing
    // through it.
    formations = content;
    Cache("Formations", content);
    Cache("Franchise/77/ActiveTactics", Pair(5, 31, 44));
  }
  static FormationPtr Make(std::int32_t id, PositionCounts positions) {
    auto formation = std::make_shared<Formation>();
    formation->id = id;
    formation->positions = std::move(positions);
    return formation;
  }
  static FormationPtr Formation1(PositionCounts extra) {
    using P = Position;
    // The base has three receivers, more than the other two offensive formations. Extra positions
    // are added by emplace, which leaves a position that is already counted as it is.
    PositionCounts positions{{P::QB, 1}, {P::RB, 1}, {P::WR, 3}, {P::TE, 1}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}};
    for (const auto& [position, count] : extra) positions.emplace(position, count);
    return Make(1, positions);
  }
  FormationsPtr formations;
};

TEST_F(StartingLimitsTest, TheActivePairGathersOffenseDefenseAndOneKickerAndPunter) {
  using P = Position;
  // A limit is the largest count among the preset's formations, not the sum. Formations 3 and 1
  // have 2 and 3 receivers, giving 3, and 2 and 1 tight ends, giving 2. The repeated 1 changes
  // nothing and the unknown id 9 is skipped.
  Cache("Franchise/77/OffenseTactics", OffenseList({OffensePreset(31, "", std::vector<std::int32_t>{3, 1, 1, 9})}));
  // Again the larger count wins at each position: 102 and 101 have 1 and 2 DT, giving 2, and 4 and
  // 3 LB, giving 4. The order in which the preset lists them does not matter.
  Cache("Franchise/77/DefenseTactics", DefenseList({DefensePreset(44, std::vector<std::int32_t>{102, 101})}));
  const StartingLimits limits = Run(Resolve<IStartingLimitsGetByActiveFormationsAction>()->ProcessAsync(77));
  EXPECT_EQ(limits, (StartingLimits{{P::QB, 1}, {P::RB, 1}, {P::WR, 3}, {P::TE, 2}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}, {P::DT, 2}, {P::DE, 2},
                                    {P::LB, 4}, {P::CB, 2}, {P::S, 2}, {P::K, 1}, {P::P, 1}}));

  // With no formation left to count, the offense's positions still appear, each at 0, so at()
  // finds them and does not throw. The kicker and the punter do not come from a formation and stay
  // at 1.
  Cache("Franchise/77/OffenseTactics", OffenseList({OffensePreset(31, "", std::vector<std::int32_t>{9})}));
  const StartingLimits none = Run(Resolve<IStartingLimitsGetByActiveFormationsAction>()->ProcessAsync(77));
  EXPECT_EQ(none.at(P::WR), 0) << "no known formation: the first one's positions at 0";
  EXPECT_EQ(none.at(P::QB), 0);
  EXPECT_EQ(none.at(P::K), 1);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(StartingLimitsTest, AKickerInAFormationOrAPresetListedTwiceFailsTheLimits) {
  Cache("Franchise/77/DefenseTactics", DefenseList({DefensePreset(44, std::vector<std::int32_t>{101})}));
  (*formations->offensiveFormations)[0] = Formation1({{Position::K, 1}});
  // Formation 1 now has a kicker of its own. The limits add one kicker to what the formations
  // give, and a position that is already there makes the action fail instead of being raised or
  // overwritten.
  Cache("Franchise/77/OffenseTactics", OffenseList({OffensePreset(31, "", std::vector<std::int32_t>{1})}));
  EXPECT_NE(FailureOf(Resolve<IStartingLimitsGetByActiveFormationsAction>()->ProcessAsync(77)), "");
  // The limits of a side are keyed by preset id, so a second preset with id 31 cannot have an
  // entry of its own. The action fails and does not drop one of the two silently.
  Cache("Franchise/77/OffenseTactics", OffenseList({OffensePreset(31, "", std::vector<std::int32_t>{2}), OffensePreset(31, "")}));
  EXPECT_NE(FailureOf(Resolve<IStartingLimitsGetAllOffenseAction>()->ProcessAsync(77)), "");
  Cache("Franchise/77/ActiveTactics", Pair(5, 39, 44));
  EXPECT_NE(FailureOf(Resolve<IStartingLimitsGetByActiveFormationsAction>()->ProcessAsync(77)), "") << "no preset with the active id";
}

TEST_F(StartingLimitsTest, EveryPresetOfASideGetsItsEntryEvenWithoutFormations) {
  using P = Position;
  // Preset 31 plays formations 2 and 3: the first gives 2 RB and 1 TE, the second 1 RB and 2 TE,
  // so the limits are 2 and 2. Preset 32 has no formations at all and still gets an entry.
  Cache("Franchise/77/OffenseTactics", OffenseList({OffensePreset(31, "", std::vector<std::int32_t>{2, 3}), OffensePreset(32, "")}));
  Cache("Franchise/77/DefenseTactics", DefenseList({DefensePreset(44, std::vector<std::int32_t>{101})}));
  const auto offense = Run(Resolve<IStartingLimitsGetAllOffenseAction>()->ProcessAsync(77));
  ASSERT_EQ(offense.size(), 2u);
  // The limits of one side hold that side's positions alone. The kicker and the punter are added
  // only when the active pair is put together.
  EXPECT_EQ(offense.at(31), (StartingLimits{{P::QB, 1}, {P::RB, 2}, {P::WR, 2}, {P::TE, 2}, {P::C, 1}, {P::OT, 2}, {P::OG, 2}}));
  EXPECT_EQ(offense.at(32), (StartingLimits{{P::QB, 0}, {P::RB, 0}, {P::WR, 0}, {P::TE, 0}, {P::C, 0}, {P::OT, 0}, {P::OG, 0}}));
  const auto defense = Run(Resolve<IStartingLimitsGetAllDefenseAction>()->ProcessAsync(77));
  EXPECT_EQ(defense.at(44), (StartingLimits{{P::DT, 2}, {P::DE, 2}, {P::LB, 3}, {P::CB, 2}, {P::S, 2}}));
}

// ---- user strength ------------------------------------------------------------------------------

class UserStrengthTest : public PlaybookServerTest {
 protected:
  UserStrengthTest() { SetFranchise(77); }
  // Fills the three cache entries the strength figures are worked out from. The first list copies
  // the pointers and the second takes the vector over, so the order matters, and both lists share
  // the same card objects.
  void Roster(std::vector<Players::UserPlayerPtr> players, std::vector<Players::PlayerPtr> cards) {
    Cache("Player", std::make_shared<std::vector<Players::PlayerPtr>>(std::move(cards)));
    Cache("UserPlayer", std::make_shared<Players::UserPlayerList>(players));
    Cache("Franchise/77/UserPlayer", std::make_shared<Players::UserPlayerList>(std::move(players)));
  }
  // Builds the handler from the container and runs its calculation directly, without an action in
  // front of it. The figure is then read from the session value, which the run creates if there
  // was none.
  float Strength() {
    Run(Orvex::Actions::Constructor::Invoke<UserStrengthUpdateStrengthActionHandler>(Orvex::Core::DependencyContainer::Instance())
            ->UpdateUserStrengthAsync());
    return Resolve<Account::IUserStrength>()->current()->strength;
  }
  float Focus() {
    Run(Orvex::Actions::Constructor::Invoke<UserStrengthUpdateFocusActionHandler>(Orvex::Core::DependencyContainer::Instance())
            ->UpdateUserStrengthFocusAsync());
    return Resolve<Account::IUserStrength>()->current()->focus;
  }
};

TEST_F(UserStrengthTest, StrengthIsTheMeanRatingAndFocusTheMeanFocusOfTheRoster) {
  // The four roster cards are players 11, 12, 13 and 11, so player 11 counts twice: 286 / 4 is
  // 71.5. Their focus is 90 + 75 + 40 + 62 = 267, and a quarter of that is 66.75. The collection
  // and market cards would raise both.
  Roster({Owned(1, L::Roster, 11, 90), Owned(2, L::Roster, 12, 75), Owned(3, L::Roster, 13, 40), Owned(4, L::Roster, 11, 62),
          Owned(5, L::Collection, 14, 100), Owned(6, L::Market, 14, 100)},
         {Card(11, 70), Card(12, 71), Card(13, 75), Card(14, 99)});
  EXPECT_EQ(Strength(), static_cast<float>((70 + 71 + 75 + 70) / 4.0)) << "the collection's 99 does not count";
  EXPECT_EQ(Focus(), 66.75f);

  Roster({Owned(1, L::Roster, 11, 70), Owned(2, L::Roster, 12, 71), Owned(3, L::Roster, 13, 75), Owned(5, L::Collection, 14)},
         {Card(11, 70), Card(12, 71), Card(13, 75), Card(14, 99)});
  EXPECT_EQ(Strength(), 72.0f);

  // 100 / 3 has no exact float, so the expected value is the nearest one and the comparison is
  // exact. It would notice a mean that was rounded to a whole number on the way.
  Roster({Owned(1, L::Roster, 11, 100), Owned(2, L::Roster, 11, 0), Owned(3, L::Roster, 11, 0)}, {Card(11, 70)});
  EXPECT_EQ(Focus(), 33.333332f);
  // 250 / 3 in the same way. This calls the averaging function itself, which takes a plain pointer
  // and answers 0 for null.
  Players::UserPlayerList three{Owned(1, L::Roster, 11, 100), Owned(2, L::Roster, 11, 100), Owned(3, L::Roster, 11, 50)};
  EXPECT_EQ(GetAverageFocus(&three), 83.333336f);
  EXPECT_EQ(GetAverageFocus(nullptr), 0.0f);
}

TEST_F(UserStrengthTest, NoRosterWritesZeroAndNoFranchiseDoesNothing) {
  // The only card is in the collection, so the roster is empty and a plain mean would divide zero
  // by zero.
  Roster({Owned(5, L::Collection, 14, 100)}, {Card(14, 99)});
  EXPECT_EQ(Strength(), 0.0f) << "not NaN";
  EXPECT_EQ(Focus(), 0.0f);

  auto strength = Resolve<Account::IUserStrength>();
  // Both the value and the franchise have to be cleared: the runs above created the value, and the
  // last checks need to see that it is not made again.
  strength->Reset();
  Resolve<Account::IFranchise>()->SetCurrent(nullptr);
  // Goes through HandleAsync, the entry that an action calls, and not the update method the
  // helpers use.
  Run(Orvex::Actions::Constructor::Invoke<UserStrengthUpdateStrengthActionHandler>(Orvex::Core::DependencyContainer::Instance())->HandleAsync());
  Run(Orvex::Actions::Constructor::Invoke<UserStrengthUpdateFocusActionHandler>(Orvex::Core::DependencyContainer::Instance())->HandleAsync());
  EXPECT_FALSE(strength->current());
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(UserStrengthTest, TheFirstRunMakesTheValueASubstitutionRunsStrengthThenFocusAndAClaimFocusOnly) {
  // One card on each side of the swap, with ratings 70 and 90 and focus 80 and 20, so every figure
  // below shows which of the two was on the roster at that moment.
  Roster({Owned(1, L::Roster, 11, 80), Owned(2, L::Collection, 12, 20)}, {Card(11, 70), Card(12, 90)});
  auto strength = Resolve<Account::IUserStrength>();
  ASSERT_FALSE(strength->current());
  Strings raised;
  // Records the pair of figures at each update as strength/focus. An update that writes one of
  // them shows the other at its last value.
  auto token = strength->onUpdated().Add([&] {
    raised.push_back(std::to_string(static_cast<int>(strength->current()->strength)) + "/" +
                     std::to_string(static_cast<int>(strength->current()->focus)));
  });
  EXPECT_EQ(Strength(), 70.0f);
  ASSERT_TRUE(strength->current()) << "made by the first run";
  const auto made = strength->current();
  // Drops what the first run raised, so the next comparison sees the substitution alone.
  raised.clear();

  server.Script("POST", "api/v2/franchises/77/players/substitute", Body("{}"));
  // Card 2 takes the place of card 1 on the roster. Strength becomes 90 while focus is still 0, as
  // no focus run has happened yet, and the focus run then makes it 20. The reverse order would
  // raise "70/20" first.
  Run(Resolve<Players::IUserPlayerSubstituteAction>()->ProcessAsync(Players::UserPlayerSubstituteInput{77, 1, 2}));
  EXPECT_EQ(raised, (Strings{"90/0", "90/20"})) << "strength first, then focus, over the swapped roster";
  EXPECT_EQ(strength->current(), made) << "a later run reuses the value";

  raised.clear();
  server.Script("PUT", "api/v1/franchises/77/playertrainings/claim", Body("[]"));
  // The scripted answer lists no sessions, so the roster's focus stays at 20. The test is about
  // the number of updates: a strength run would raise a second, equal line.
  Run(Resolve<Training::IPlayerTrainingSessionClaimAction>()->ProcessAsync(Training::PlayerTrainingSessionClaimInput{77, {{71, 40}}}));
  EXPECT_EQ(raised, Strings{"90/20"}) << "a claimed session recomputes focus alone";
  strength->onUpdated().Remove(token);
}

// ---- the stand-in's playbook --------------------------------------------------------------------

class StandInPlaybookTest : public PlaybookServerTest {
 protected:
  std::int64_t SignInAs(const std::string& name) {
    server.AddAccount(name, "pw");
    EXPECT_TRUE(Await(client->AuthenticateAsync(name, "pw")).IsCompletedSuccessfully());
    const auto user = Run(client->GetAsync<nlohmann::ordered_json>("api/v1/user"));
    const auto franchises =
        Run(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(user["id"].get<std::int64_t>()) + "/franchises"));
    server.ClearRecord();
    cache->DeleteAll();
    return franchises.at(0)["id"].get<std::int64_t>();
  }
};

TEST_F(StandInPlaybookTest, TheReadyPlayerHasItsPresetsPairAndTheLineupOfItsRoster) {
  const std::int64_t franchise = SignInAs("ready-player");
  // This action gives the pair as two preset ids. The one further down looks up the presets behind
  // them in the franchise's lists.
  const auto pair = Run(Resolve<IActiveTacticsIdsGetAction>()->ProcessAsync(franchise));
  const auto offense = Run(Resolve<IOffenseTacticsGetAllByFranchiseAction>()->ProcessAsync(franchise));
  const auto defense = Run(Resolve<IDefenseTacticsGetAllByFranchiseAction>()->ProcessAsync(franchise));
  ASSERT_TRUE(pair && offense && defense);
  ASSERT_EQ(offense->size(), 2u);
  EXPECT_EQ(offense->at(1)->FormationCount(), 3u) << "one preset plays three formations";
  EXPECT_EQ(defense->size(), 1u);
  const auto active = Run(Resolve<IActiveTacticsGetAction>()->ProcessAsync(franchise));
  // Compares pointers: the active preset is the object from the cached list, so a change to it is
  // seen in both places.
  EXPECT_EQ(active.activeOffensiveTactics, offense->at(0));
  EXPECT_TRUE(Run(Resolve<IActiveTacticsHasRequiredFormationAction>()->ProcessAsync({franchise, Modes::MatchMode::League})));

  // The formations are asked for with the content version, so this script must be in place before
  // the first request for them.
  server.Script("GET", "api/v1/version", Body(R"({"id":"23"})"));
  const auto content = Run(Resolve<IFormationsGetAction>()->ProcessAsync());
  ASSERT_TRUE(content);
  EXPECT_EQ(content->offensiveFormations->size(), 6u);
  EXPECT_EQ(content->defensiveFormations->size(), 6u);
  for (const auto& side : {content->offensiveFormations, content->defensiveFormations})
    for (const auto& formation : *side) {
      // Each formation must field eleven players. The starting limits are built from these counts,
      // so a slip in the content would carry over to every screen that shows them.
      int players = 0;
      for (const auto& [position, count] : formation->positions) players += count;
      EXPECT_EQ(players, 11) << formation->name;
    }
  const auto limits = Run(Resolve<IStartingLimitsGetByActiveFormationsAction>()->ProcessAsync(franchise));
  EXPECT_EQ(limits.at(Position::WR), 5);

  const auto lineup = Run(Resolve<ILineupGetAction>()->ProcessAsync(franchise));
  ASSERT_TRUE(lineup);
  std::size_t listed = 0;
  // Adds up all the charts. The roster has 53 cards, as the roster test further down counts, and
  // one of them is in no chart, which leaves 52.
  for (const auto& chart : lineup->positions) listed += chart.playerIds.size();
  EXPECT_EQ(listed, 52u) << "every roster card but the one its start leaves out of the TE chart";
  EXPECT_EQ(lineup->positions.front().position, Position::QB);
}

TEST_F(StandInPlaybookTest, APositionPutMovesTheServersCardsAsTheClientDoes) {
  const std::int64_t franchise = SignInAs("ready-player");
  // Loads the owned cards into the cache first. Without them a position update keeps the line-up
  // but has no cards to move, and the look-up below would find no list.
  Run(Resolve<Players::IUserPlayerGetAllAction>()->ProcessAsync());
  const auto lineup = Run(Resolve<ILineupGetAction>()->ProcessAsync(franchise));
  ASSERT_TRUE(lineup);
  const auto wr = std::find_if(lineup->positions.begin(), lineup->positions.end(), [](const auto& c) { return c.position == Position::WR; });
  ASSERT_NE(wr, lineup->positions.end());
  // Takes the chart without its first card. The ids are copied out of the line-up that was read,
  // which this test keeps alive while the update replaces the cached one.
  std::vector<std::int64_t> shorter(wr->playerIds.begin() + 1, wr->playerIds.end());
  const std::int64_t benched = wr->playerIds.front();
  const auto answer = Run(Resolve<ILineupUpdatePositionAction>()->ProcessAsync(LineupUpdatePositionInput{franchise, Position::WR, shorter}));
  ASSERT_TRUE(answer);
  const auto mine = cache->Get<Players::SharedUserPlayerList>("UserPlayer");
  const auto card = std::find_if(mine->begin(), mine->end(), [&](const auto& c) { return c->id == benched; });
  ASSERT_NE(card, mine->end());
  EXPECT_EQ((*card)->location, L::Collection);
  // Asks the server directly, past the playbook's sources, so the answer shows the server's own
  // state and not the cards the client has just moved.
  const auto onServer = Run(client->GetAsync<nlohmann::ordered_json>("api/v3/user/players"));
  for (const auto& c : onServer)
    if (c["id"] == benched) {
      EXPECT_EQ(c["location"], 2) << "the server moved it too";
    }

  server.ClearRecord();
  // Here the rule is the server's: the request is sent and refused, and the refusal reaches the
  // caller as a failure and not as an empty line-up.
  EXPECT_NE(FailureOf(Resolve<ILineupDataSource>()->UpdatePositionAsync(franchise, Position::WR, {424242})), "") << "not an owned card";
}

TEST_F(StandInPlaybookTest, PresetsAreCreatedUpdatedAndActivatedOnTheStandIn) {
  const std::int64_t franchise = SignInAs("playoff-player");
  const auto offense = Run(Resolve<IOffenseTacticsGetAllByFranchiseAction>()->ProcessAsync(franchise));
  ASSERT_TRUE(offense);
  ASSERT_EQ(offense->size(), 1u) << "a franchise without presets of its own gets the default one";
  // A copy of the default preset, with its id. The creation must not keep that id, or the answer
  // would replace the default in the cached list where it should be added.
  auto made = std::make_shared<OffenseTactics>(*offense->at(0));
  made->name = "Second";
  made->formations = std::vector<std::int32_t>{5, 6};
  const auto created = Run(Resolve<IOffenseTacticsCreateAction>()->ProcessAsync({franchise, made}));
  ASSERT_TRUE(created);
  EXPECT_NE(created->id, offense->at(0)->id);
  EXPECT_EQ(created->name, "Second");
  // This list was fetched before the creation and is the cached vector itself, so the new preset
  // appears in it without another read.
  EXPECT_EQ(offense->size(), 2u) << "merged into the cached list";
  // Works on a copy because the created preset is the object in the cache. Changing it there would
  // show the new name before the server had accepted it.
  auto renamed = std::make_shared<OffenseTactics>(*created);
  renamed->name = "Renamed";
  const auto updated = Run(Resolve<IOffenseTacticsUpdateAction>()->ProcessAsync({franchise, renamed}));
  ASSERT_TRUE(updated);
  EXPECT_EQ(updated->name, "Renamed");
  const auto pair = Run(Resolve<IOffenseTacticsUpdateActiveAction>()->ProcessAsync({franchise, created->id}));
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->offenseTacticsId, created->id);
  // The id belongs to no preset of this franchise, and the change must end in a failure, not in a
  // pair that points at nothing.
  EXPECT_NE(FailureOf(Resolve<IOffenseTacticsUpdateActiveAction>()->ProcessAsync({franchise, 999999})), "") << "not a preset of its own";
  const auto lineup = Run(Resolve<ILineupGetAction>()->ProcessAsync(franchise));
  EXPECT_TRUE(lineup && !lineup->positions.empty());
}

TEST_F(StandInPlaybookTest, TheReadyPlayersRosterByPositionAndItsLineupTile) {
  const std::int64_t franchise = SignInAs("ready-player");
  server.Script("GET", "api/v1/version", Body(R"({"id":"23"})", 3));
  const auto roster = Run(Resolve<IRosterWithLineupGetAction>()->ProcessAsync(franchise));
  // Eleven of the positions would come from offense and defense formations in any case; the entry
  // count also takes in the kicker and the punter.
  ASSERT_EQ(roster.size(), 14u) << "the roster covers every position";
  std::size_t players = 0;
  for (const auto& [position, entry] : roster) {
    players += entry.players.size();
    // Cards from the collection or the market must not slip into an entry, even where they play
    // the same position.
    for (const auto& [owned, card] : entry.players) EXPECT_EQ(owned->location, L::Roster);
  }
  EXPECT_EQ(players, 53u);
  const auto& te = roster.at(Position::TE).players;
  ASSERT_EQ(te.size(), 3u);
  // The card that its depth chart leaves out is still shown, ahead of the two charted ones, so no
  // roster card is lost when chart and roster disagree.
  EXPECT_EQ(std::get<1>(te.front())->id, 3016) << "missing from its chart: first";
  EXPECT_EQ(roster.at(Position::WR).starterLimit, 5);
  EXPECT_EQ(roster.at(Position::K).starterLimit, 1);

  // The tile over the same account: the collection out-rates the roster at QB and CB, and the
  // collection's CB is injured.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(
      std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
  Players::PlayerViewModelCollectionMapAction cards(Resolve<Players::IPlayerViewModelCollection>(), Resolve<Players::IPlayerGetAllAction>(),
                                                   Resolve<Players::IPlayerViewModelMapper>());
  // The tile's cards take their player data from this collection, which is filled by the map
  // action. It has to run before the presenter loads.
  Run(cards.HandleAsync());
  // A view that keeps the results the test looks at and ignores the rest.
  struct View final : ILineupTileView {
    std::shared_ptr<Orvex::UI::UITaskNotificationIdentifier> rosterUpgradeTaskNotificationIdentifier() const override { return nullptr; }
    void DidLoadData(std::shared_ptr<Account::UserStrengthViewModel>, std::vector<Players::UserPlayerViewModelPtr> list) override {
      shown = list.size();
    }
    void SetBestPlayerForPlatoon(Players::Platoon, Players::UserPlayerViewModelPtr) override {}
    void SetInjuryStatusEnabled(bool isEnabled) override { injured = isEnabled; }
    void SetRosterUpgradesAvailable(std::int32_t count) override { upgrades = count; }
    void DidLoadNoData() override {}
    void DidFailToLoadData() override { failed = true; }
    std::size_t shown = 0;
    bool injured = false, failed = false;
    // Starts at -1, so a count of 0 reported by the presenter can be told from no report at all.
    std::int32_t upgrades = -1;
  };
  auto view = std::make_shared<View>();
  auto presenter = std::make_shared<LineupTilePresenter>(Orvex::Core::MessageBus::Default(), Resolve<Players::IUserPlayerGetAllWithContentAction>(),
                                                         Resolve<Players::IUserPlayerViewModelMapper>(), Resolve<Account::IUserStrength>());
  // The view has to be bound before loading, since the presenter delivers its results through it.
  presenter->Bind(view);
  Run(presenter->LoadDataAsync());
  EXPECT_FALSE(view->failed);
  EXPECT_EQ(view->shown, 53u);
  // One upgrade each for QB and CB, the two positions where the collection has the better card.
  EXPECT_EQ(view->upgrades, 2);
  EXPECT_TRUE(view->injured);
  presenter->Unbind();
}

TEST_F(StandInPlaybookTest, TheReadyPlayersWideReceiversInThePositionScreenAndTheOrderEditor) {
  // The presenters get a franchise variable made here, so the test decides which franchise they
  // see without changing the one held in the container.
  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  auto current = std::make_shared<Account::FranchiseViewModel>();
  current->id = SignInAs("ready-player");
  franchise->SetCurrent(current);
  server.Script("GET", "api/v1/version", Body(R"({"id":"23"})", 3));
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(
      std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
  Players::PlayerViewModelCollectionMapAction cards(Resolve<Players::IPlayerViewModelCollection>(), Resolve<Players::IPlayerGetAllAction>(),
                                                   Resolve<Players::IPlayerViewModelMapper>());
  Run(cards.HandleAsync());

  // The collection's copy of roster card 3011 is no substitute on the position screen.
  struct PositionView final : ILineupPositionView {
    void SetPlayer(Players::UserPlayerViewModelPtr) override {}
    void DidLoadRoster(std::vector<Players::UserPlayerViewModelPtr> list, StartingLimits) override { roster = list; }
    void DidLoadSubstitutes(std::vector<Players::UserPlayerViewModelPtr> list) override { substitutes = list; }
    void DidLoadNoData() override {}
    void DidFailToLoadData() override { failed = true; }
    // Keeps both lists as delivered: the test counts the first and searches the second for a copy
    // of a roster card.
    std::vector<Players::UserPlayerViewModelPtr> roster, substitutes;
    bool failed = false;
  };
  auto positionView = std::make_shared<PositionView>();
  auto position = std::make_shared<LineupPositionPresenter>(
      Orvex::Core::MessageBus::Default(), Resolve<Players::IPlayerViewModelCollection>(), Resolve<Players::IUserPlayerGetAllWithContentAction>(),
      Resolve<ILineupGetAction>(), Resolve<Players::IUserPlayerViewModelMapper>(), Resolve<IStartingLimitsGetByActiveFormationsAction>(),
      franchise);
  position->Bind(positionView);
  // The first screen takes the position directly, while the order editor below gets it through a
  // filter.
  Run(position->LoadDataAsync(Position::WR));
  EXPECT_FALSE(positionView->failed);
  EXPECT_EQ(positionView->roster.size(), 6u);
  // The comparison is by baseId, since the collection's copy has an owned id of its own and looks
  // like a different card by that.
  for (const auto& player : positionView->substitutes) EXPECT_NE(player->baseId, 3011) << "a copy of a roster card";
  position->Unbind();

  // The order editor lists the copy, but it cannot take the roster row of its own person.
  struct OrderView final : ILineupPositionOrderView {
    void DidLoadData(LineupPositionOrderData models) override { data = std::move(models); }
    void DidLoadNoData() override {}
    void DidFailToLoadData() override { failed = true; }
    LineupPositionOrderData data;
    bool failed = false;
  };
  auto orderView = std::make_shared<OrderView>();
  auto order = std::make_shared<LineupPositionOrderPresenter>(Resolve<Players::IUserPlayerViewModelMapper>(), Orvex::Core::MessageBus::Default(),
                                                              Resolve<Players::IUserPlayerGetAllWithContentAction>(), Resolve<ILineupGetAction>(),
                                                              Resolve<IStartingLimitsGetByActiveFormationsAction>(), franchise);
  order->Bind(orderView);
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  // The parentheses make a vector with one element, the receivers' number, so the editor loads
  // that position alone.
  filter->positions = std::make_shared<std::vector<std::int32_t>>(1, static_cast<std::int32_t>(Position::WR));
  Run(order->LoadDataAsync(-1, nullptr, filter));
  // The rows may reach the view after the load has returned, so the engine is pumped until there
  // is data or a failure. Waiting for the data alone would hide a failure behind a timeout.
  ASSERT_TRUE(engine.PumpUntil([&] { return !orderView->data.empty() || orderView->failed; }));
  ASSERT_FALSE(orderView->failed);
  Testing::LineupOrderListScene scene(engine);
  auto& list = *scene.list;
  list.SetDataSource(orderView->data);
  // The list has to finish building its cells before one can be asked for below.
  ASSERT_TRUE(scene.Settle());
  EXPECT_EQ(list.RowsOf(L::Roster).size(), 6u);
  const auto& collection = list.RowsOf(L::Collection);
  const auto copy = std::find_if(collection.begin(), collection.end(), [](const auto& row) { return std::get<0>(row)->baseId == 3011; });
  ASSERT_NE(copy, collection.end());
  // The place of the copy among the collection rows. The rule and the cell are both asked with
  // this index, so they speak of the same card.
  const auto row = static_cast<std::int32_t>(copy - collection.begin());
  // Substituting here would put the same player in the line-up twice or swap it for itself, so the
  // row is shown but refused.
  EXPECT_FALSE(list.CanSubstitute(static_cast<std::size_t>(row)));
  EXPECT_FALSE(scene.CollectionCell(row)._substituteButton->interactable()) << "the button follows the rule";
  order->Unbind();
}

}  // namespace
}  // namespace VNT::Playbook
