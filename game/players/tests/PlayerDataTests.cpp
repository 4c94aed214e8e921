// The card sources, caches and actions against the stand-in: the server paths and bodies, what a
// missing resource does, the cache edits of a substitution and a location change, granted cards,
// removal and the quick sell with the order of their messages, the league statistics, and the ready
// player's cards as the data set gives them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "engine/time/DeviceClock.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/economy/logic/SellActions.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "startup/modules/GameRegistrations.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerStatisticsGetAction.h"
#include "game/players/logic/UserPlayerMoveActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "startup/account/tests/AccountTestSupport.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/actions/ScriptableActionBuilders.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {
namespace {

using L = UserPlayer::Location;
using Strings = std::vector<std::string>;
using Tools::ScriptedAnswer;

// A null card becomes "none", which lets a message without cards be compared as text like the
// others.
std::string Name(const UserPlayerPtr& card) { return card ? std::to_string(card->id) : "none"; }

// The owned-player messages and the sale's, in arrival order.
class Heard final : public Orvex::Core::ISubscriber<UserPlayerCreatedMessage>,
                    public Orvex::Core::ISubscriber<UserPlayerRemovedMessage>,
                    public Orvex::Core::ISubscriber<UserPlayerLocationChangedMessage>,
                    public Orvex::Core::ISubscriber<UserPlayerSubstitutedMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Economy::EntitySoldMessage> {
 public:
  // One list takes the lines of all five message types, so a test can check the order between
  // different types, such as a removal before a sale.
  Strings lines;
  void OnMessage(const UserPlayerCreatedMessage& m) override { lines.push_back("created " + Name(m.userPlayer)); }
  void OnMessage(const UserPlayerRemovedMessage& m) override { lines.push_back("removed " + Name(m.userPlayer)); }
  void OnMessage(const UserPlayerLocationChangedMessage& m) override {
    std::string line = "moved";
    // The number is the location's enum value, so "moved 640:1 501:2" reads as 640 to Roster and
    // 501 to Collection.
    for (const auto& [card, location] : m.players) line += " " + Name(card) + ":" + std::to_string(static_cast<int>(location));
    lines.push_back(line);
  }
  void OnMessage(const UserPlayerSubstitutedMessage& m) override {
    lines.push_back("substituted " + Name(m.userPlayerA) + "/" + Name(m.userPlayerB));
  }
  void OnMessage(const Orvex::Economy::EntitySoldMessage& m) override { lines.push_back("sold " + std::to_string(m.ownedEntityId)); }
};

// The balance side of a sale is the economy's; here only what it was asked to credit.
class RecordedCredits final : public Orvex::Actions::ScriptableActionInputOutput<Orvex::Economy::BalanceAssignInput,
                                                                                 Orvex::Economy::BalanceAssignResult>,
                              public Orvex::Economy::IBalanceAssignAction {
 public:
  Strings credits;

 protected:
  // Returns an already completed task with an empty result. The sale can go on past the credit
  // step, and the test sees "currency:amount", for example "1:350".
  Engine::Task<Orvex::Economy::BalanceAssignResult> GenerateOutputAsync(Orvex::Economy::BalanceAssignInput input) override {
    credits.push_back(std::to_string(input.currencyId) + ":" + std::to_string(input.amount));
    return Engine::Task<Orvex::Economy::BalanceAssignResult>::FromResult(Orvex::Economy::BalanceAssignResult{});
  }
};

// Makes a new card each time. The defaults suit most tests here: base 3001 is the content some of
// them cache, and 77 is the franchise used in the paths and keys.
UserPlayerPtr Owned(std::int64_t id, L location, std::int64_t baseId = 3001, std::int64_t franchiseId = 77) {
  auto card = std::make_shared<UserPlayer>();
  card->id = id;
  card->franchiseId = franchiseId;
  card->baseId = baseId;
  card->location = location;
  return card;
}

// The list takes the pointers, not copies of the cards. Two lists built from the same pointers
// share their cards, and a location changed through one shows in the other.
SharedUserPlayerList ListOf(std::vector<UserPlayerPtr> cards) { return std::make_shared<UserPlayerList>(std::move(cards)); }

// A null list gives no ids and a null card gives -1, so a failed comparison prints what was there
// instead of crashing.
std::vector<std::int64_t> IdsOf(const SharedUserPlayerList& list) {
  std::vector<std::int64_t> ids;
  if (list)
    for (const auto& card : *list) ids.push_back(card ? card->id : -1);
  return ids;
}

// Serves a single request unless told otherwise, so a test can tell a cached read from one that
// went back to the server.
ScriptedAnswer Body(std::string body, std::size_t times = 1) { return ScriptedAnswer{.body = std::move(body), .times = times}; }

// Registers the real card sources and actions, replaces the balance credit with a recorder, and
// signs in. The server, client and cache come from the account fixture.
class PlayersServerTest : public Account::Testing::AccountFixture {
 protected:
  PlayersServerTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    VNTPlayersDependencyRegistrator().Register(container);
    VNTPlayersPresentationDependencyRegistrator().Register(container);
    container.RegisterSingleton<Orvex::Economy::IPaymentDataSource>(std::make_shared<Orvex::Economy::PaymentDataSource>(client));
    // The recorder takes the place of the action that would credit a balance, so the sell action
    // under test runs for real up to that point.
    container.RegisterSingleton<Orvex::Economy::IBalanceAssignAction>(credits);
    container.Register<Orvex::Economy::EntityRemoveHandlerTable, Orvex::Actions::ActionFactory<Orvex::Economy::IEntityRemoveHandler>>(
        Orvex::Core::DependencyScope::Singleton);
    container.Register<Orvex::Economy::IEntitySellAction, Orvex::Economy::EntitySellAction>(Orvex::Core::DependencyScope::Singleton);
    VNTPlayersScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // The statistics source and action, as the game-level registrators place them.
    PlayersModule().RegisterData(container);
    Startup::GameRegistrations registrations;
    PlayersModule().RegisterDependencies(registrations);
    registrations.Run(container);
    // The sell action finds its remove step in this table by entity type. The handler is filed
    // under 3, the same type the sell request sends, and can be resolved here because the
    // registrations above have run.
    Resolve<Orvex::Economy::EntityRemoveHandlerTable>()->AddAction(3, Resolve<IUserPlayerRemoveHandler>());
    Orvex::Core::MessageBus::Default()->Subscribe(heard);
    SignIn();
  }
  // The default bus is shared by the whole process, so the subscriber is taken off it before the
  // fixture goes.
  ~PlayersServerTest() override { Orvex::Core::MessageBus::Default()->Unsubscribe(heard.get()); }

  // Puts a list where the cached sources look for it, so a test starts from known cards without a
  // request. The key has to match the source's own exactly.
  void Cache(const std::string& key, SharedUserPlayerList list) { cache->AddOrUpdate(key, std::move(list), kPlayersCacheLifetime); }
  SharedUserPlayerList Cached(const std::string& key) { return cache->Get<SharedUserPlayerList>(key); }
  // Takes the key from the source itself, so the seeded content stays findable if that key
  // changes.
  void CacheContent(std::vector<PlayerPtr> cards) {
    cache->AddOrUpdate(PlayerCachedDataSource::GetCacheKey(), std::make_shared<std::vector<PlayerPtr>>(std::move(cards)),
                       kPlayersCacheLifetime);
  }
  static PlayerPtr Content(std::int64_t id) {
    auto card = std::make_shared<Player>();
    card->id = id;
    card->ratings = {70, 60, 60, 60};
    return card;
  }
  // The request bodies of `method` to the path, however many slashes it came with.
  Strings BodiesTo(const std::string& method, const std::string& path) const {
    // Compares the method and the whole path; the query is a separate field and plays no part. An
    // empty result therefore means that no such request was sent.
    Strings bodies;
    for (const auto& request : server.Requests()) {
      // A view is enough for dropping the slashes, because the request it points into outlives the
      // loop body.
      std::string_view seen = request.path;
      while (!seen.empty() && seen.front() == '/') seen.remove_prefix(1);
      if (request.method == method && seen == path) bodies.push_back(request.body);
    }
    return bodies;
  }
  // Clears scripts, recorded requests, cache and heard lines, so that one case in a loop cannot
  // feed the next. The sign-in and the recorded credits stay.
  void Reset() {
    server.ClearScripts();
    server.ClearRecord();
    cache->DeleteAll();
    heard->lines.clear();
  }

  // Both are created before the constructor body runs, which is needed because the body registers
  // one and subscribes the other.
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  std::shared_ptr<RecordedCredits> credits = std::make_shared<RecordedCredits>();
};

TEST_F(PlayersServerTest, ReadsAskTheirPathsAndOnlyTheUsersOwnCardsFailWhenTheServerHasNone) {
  struct Case {
    const char* name;
    const char* path;
    const char* query;
    std::string key;
    // Takes the fixture as an argument, so the table can hold reads of different sources and
    // methods behind one signature, each reduced to a count.
    std::function<Engine::Task<std::size_t>(PlayersServerTest&)> read;
    bool notFoundFails;
  };
  // The task is taken by value and so lives in the coroutine's frame until it completes. The
  // lambda captures nothing, which keeps the coroutine independent of the lambda object. A null
  // list counts as zero.
  auto sizeOf = [](auto task) -> Engine::Task<std::size_t> {
    auto list = co_await task;
    co_return list ? list->size() : std::size_t{0};
  };
  // Each row names the path, the query and the cache key one read must use. The last flag marks
  // the single read for which a 404 is an error rather than an empty list.
  const Case cases[] = {
      {"content cards", "api/v2/content/players", "version=23", PlayerCachedDataSource::GetCacheKey(),
       [&](PlayersServerTest& t) { return sizeOf(t.Resolve<IPlayerDataSource>()->GetAllAsync()); }, false},
      {"the user's cards", "api/v3/user/players", "", UserPlayerCachedDataSource::GetCacheKey(),
       [&](PlayersServerTest& t) { return sizeOf(t.Resolve<IUserPlayerDataSource>()->GetAllAsync()); }, true},
      {"a franchise's cards", "api/v3/franchises/77/players", "", "Franchise/77/UserPlayer",
       [&](PlayersServerTest& t) { return sizeOf(t.Resolve<IUserPlayerDataSource>()->GetAllAsync(77)); }, false},
      {"a match's cards", "api/v3/matches/310/players", "", "BaseMatch/310/UserPlayer",
       [&](PlayersServerTest& t) { return sizeOf(t.Resolve<IUserPlayerDataSource>()->GetAllInMatchAsync(310)); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Scripted three times to cover three reads. The number comes back as version=23 in the
    // content request; the other three paths are expected to have no query.
    server.Script("GET", "api/v1/version", Body(R"({"id":"23"})", 3));
    // The two answers are used in order: the first request gets the 404, the next one the two
    // cards.
    server.Script("GET", c.path, ScriptedAnswer{.status = 404, .times = 1});
    server.Script("GET", c.path, Body(R"([{"id":501,"franchiseId":77,"location":1},{"id":502,"franchiseId":77,"location":2}])"));

    auto missing = Await(c.read(*this));
    if (c.notFoundFails) {
      ASSERT_TRUE(missing.IsFaulted());
      EXPECT_THROW(missing.Result(), Orvex::Core::NotFoundException);
    } else {
      ASSERT_TRUE(missing.IsCompletedSuccessfully());
      EXPECT_EQ(missing.Result(), 0u);
    }
    // An empty result must not be stored either, or the next read would find it and never ask the
    // server again.
    EXPECT_FALSE(cache->TryGet<Orvex::Core::Value>(c.key)) << "nothing cached for a missing resource";

    // Three reads and two requests: the first met the 404, this one fetches and stores the two
    // cards, and the next is served from the cache.
    EXPECT_EQ(Run(c.read(*this)), 2u) << "asked again";
    EXPECT_EQ(Run(c.read(*this)), 2u);
    const auto asked = server.RequestsTo(c.path);
    ASSERT_EQ(asked.size(), 2u) << "the third read came from the cache";
    EXPECT_EQ(asked.back().query, c.query);
    EXPECT_TRUE(cache->TryGet<Orvex::Core::Value>(c.key));
  }
}

TEST_F(PlayersServerTest, ASubstitutionSwapsTheCachedCardsInPlaceAndRewritesTheFranchiseRoster) {
  const auto all = ListOf({Owned(501, L::Roster), Owned(502, L::Collection), Owned(503, L::Roster), Owned(504, L::Collection)});
  Cache("UserPlayer", all);
  // Holds the same card objects as the full list, 501 and 503. The swap has to change which cards
  // are listed here as well as their locations.
  Cache("Franchise/77/UserPlayer", ListOf({(*all)[0], (*all)[2]}));
  // A line-up cached for the franchise goes stale when its roster changes, so the substitution has
  // to drop this entry too.
  cache->AddOrUpdate("Franchise/77/Lineup", std::string("line-up"), kPlayersCacheLifetime);
  server.Script("POST", "api/v2/franchises/77/players/substitute", Body("{}"));

  auto substitute = Resolve<IUserPlayerSubstituteAction>();
  auto [a, b] = Run(substitute->ProcessAsync({77, 501, 502}));
  EXPECT_EQ(BodiesTo("POST", "api/v2/franchises/77/players/substitute"), Strings{R"({"PlayerAId":501,"PlayerBId":502})"});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->location, L::Collection);
  EXPECT_EQ(b->location, L::Roster);
  EXPECT_EQ((*all)[0]->location, L::Collection) << "a holder of the old list sees the swap";
  EXPECT_EQ(IdsOf(Cached("UserPlayer")), (std::vector<std::int64_t>{501, 502, 503, 504}));
  // The cards are edited in place but the list around them is replaced. Holders of the old list
  // see new locations, while a comparison of the pointers shows that something changed.
  EXPECT_NE(Cached("UserPlayer"), all) << "a new list";
  // The roster is gathered again from the full list: 501 has left and 502 has joined. 502 comes
  // first because it stands before 503 there, not because it took 501's slot.
  EXPECT_EQ(IdsOf(Cached("Franchise/77/UserPlayer")), (std::vector<std::int64_t>{502, 503})) << "the roster, in list order";
  EXPECT_FALSE(cache->TryGet<std::string>("Franchise/77/Lineup"));
  EXPECT_EQ(heard->lines, Strings{"substituted 501/502"});

  // No answer: nothing changes, and the message still goes out.
  heard->lines.clear();
  // The first substitution dropped this entry, so it is put back; otherwise its survival below
  // could not be tested.
  cache->AddOrUpdate("Franchise/77/Lineup", std::string("line-up"), kPlayersCacheLifetime);
  // Kept to compare pointers: without an answer the cached list must be the very same object, not
  // an equal copy.
  const auto before = Cached("UserPlayer");
  server.Script("POST", "api/v2/franchises/77/players/substitute", ScriptedAnswer{.status = 204, .contentType = "", .times = 1});
  auto [noA, noB] = Run(substitute->ProcessAsync({77, 501, 502}));
  EXPECT_EQ(noA, nullptr);
  EXPECT_EQ(noB, nullptr);
  EXPECT_EQ(Cached("UserPlayer"), before);
  EXPECT_EQ((*all)[0]->location, L::Collection);
  EXPECT_TRUE(cache->TryGet<std::string>("Franchise/77/Lineup"));
  EXPECT_EQ(heard->lines, Strings{"substituted none/none"});

  // Accepted by the server with a card the client does not have: every stale list is dropped.
  heard->lines.clear();
  // The server has already made the swap when the client finds that it lacks 999. It cannot repeat
  // the change locally, so the action fails and the three entries are dropped to be read again.
  server.Script("POST", "api/v2/franchises/77/players/substitute", Body("{}"));
  EXPECT_NE(FailureOf(substitute->ProcessAsync({77, 501, 999})), "");
  for (const char* key : {"UserPlayer", "Franchise/77/UserPlayer", "Franchise/77/Lineup"})
    EXPECT_FALSE(cache->TryGet<Orvex::Core::Value>(key)) << key;
  // Unlike the missing answer above, this failure sends no message.
  EXPECT_TRUE(heard->lines.empty());
}

TEST_F(PlayersServerTest, ALocationChangeUpdatesBothListsInPlaceNeverAddsAndPairsTheRequestedLocations) {
  const auto all = ListOf({Owned(501, L::Roster), Owned(640, L::Collection), Owned(700, L::Roster)});
  Cache("UserPlayer", all);
  // Shares 501 and 700 with the full list. 640 is left out on purpose, because it will move to the
  // roster and must still not appear here.
  Cache("Franchise/77/UserPlayer", ListOf({(*all)[0], (*all)[2]}));
  const auto franchise = Cached("Franchise/77/UserPlayer");
  auto action = Resolve<IUserPlayerSetLocationAction>();

  // A card named twice is refused before anything is sent.
  EXPECT_NE(FailureOf(action->ProcessAsync({77, {{501, L::Collection}, {501, L::Roster}}})), "");
  EXPECT_TRUE(BodiesTo("PUT", "api/v3/user/players/location").empty());

  // The server answers in its own order, and with a card it moved unasked (888).
  server.Script("PUT", "api/v3/user/players/location",
                Body(R"([{"id":640,"franchiseId":77,"location":1},{"id":501,"franchiseId":77,"location":2},
                         {"id":888,"franchiseId":77,"location":3}])"));
  // Captures the log from here on, so that the warning expected below can be found.
  Engine::ConsoleCapture console;
  auto moved = Run(action->ProcessAsync({77, {{501, L::Collection}, {640, L::Roster}}}));
  // The body keeps the order of the request, 501 then 640. The result and the message follow the
  // order of the server's answer, 640 then 501.
  EXPECT_EQ(BodiesTo("PUT", "api/v3/user/players/location"),
            Strings{R"([{"playerId":501,"location":2},{"playerId":640,"location":1}])"});
  ASSERT_TRUE(moved);
  ASSERT_EQ(moved->size(), 3u);
  EXPECT_EQ(Name((*moved)[0].first), "640");
  // Each card is paired with the location asked for it. 888 was not asked for, so it is paired
  // with the location in its own answer, 3, which is Market.
  EXPECT_EQ((*moved)[0].second, L::Roster);
  EXPECT_EQ((*moved)[1].second, L::Collection);
  EXPECT_EQ((*moved)[2].second, L::Market) << "unasked: its current location";
  EXPECT_EQ(heard->lines, Strings{"moved 640:1 501:2 888:3"});
  EXPECT_FALSE(console.Texts(Engine::LogType::Warning).empty());

  // Same list object as before, unlike a substitution, which stores a new list.
  EXPECT_EQ(Cached("UserPlayer"), all) << "updated in place";
  EXPECT_EQ(IdsOf(all), (std::vector<std::int64_t>{501, 640, 700})) << "888 is not added";
  EXPECT_EQ((*all)[0]->location, L::Collection);
  EXPECT_EQ((*all)[1]->location, L::Roster);
  EXPECT_EQ(Cached("Franchise/77/UserPlayer"), franchise);
  // 501 stays in the franchise list although it is now in the collection, and 640 is not added
  // although it is now on the roster. A location change updates the cards listed there but does
  // not regather them.
  EXPECT_EQ(IdsOf(franchise), (std::vector<std::int64_t>{501, 700})) << "the franchise list gains no card";
  EXPECT_EQ((*franchise)[0]->location, L::Collection);

  // No answer: none, and nothing announced.
  heard->lines.clear();
  // A 204 gives a null result. The lists keep their state, so 700 is still on the roster.
  server.Script("PUT", "api/v3/user/players/location", ScriptedAnswer{.status = 204, .contentType = "", .times = 1});
  EXPECT_FALSE(Run(action->ProcessAsync({77, {{700, L::Collection}}})));
  EXPECT_TRUE(heard->lines.empty());
  EXPECT_EQ((*all)[2]->location, L::Roster);
}

TEST_F(PlayersServerTest, AGrantedPlayerBecomesAnUnassignedCardAtTheEndOfTheOwnedList) {
  // The grant refers to content 120, which has to be found before a card is made. Seeding it here
  // keeps the whole test off the network.
  CacheContent({Content(120)});
  Cache("UserPlayer", ListOf({Owned(1, L::Roster)}));
  auto grant = std::make_shared<Orvex::Content::UserEntityReference>();
  grant->id = 7001;
  grant->entity = std::make_shared<Orvex::Content::EntityReference>();
  grant->entity->id = 120;
  grant->entity->typeId = 3;
  grant->behaviour = std::make_shared<Orvex::Content::Behaviour>();
  grant->behaviour->id = 4;
  auto assign = Resolve<IPlayerAssignFromUserEntityReferenceAction>();
  {
    const auto device = Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2023, 11, 14, 0, 0, 0);
    Engine::ScopedDeviceClock clock(device);
    // The device clock stands at 1'699'920'000 seconds, so the offset is 80'000 and server time is
    // 1'700'000'000. The two differ on purpose: the acquired timestamp below shows which one was
    // used.
    Resolve<Orvex::Core::IServerDateTime>()->UpdateServerTimeOffset(1'700'000'000 - device.UnixMicroseconds() / 1'000'000);
    ASSERT_TRUE(Await(assign->ProcessAsync({grant, 77})).IsCompletedSuccessfully());
  }
  auto list = Cached("UserPlayer");
  EXPECT_EQ(IdsOf(list), (std::vector<std::int64_t>{1, 7001}));
  const auto& card = *list->back();
  // The grant's entity id becomes the base id, and the grant's own id, 7001, becomes the card id.
  // The franchise comes from the action's input.
  EXPECT_EQ(card.baseId, 120);
  EXPECT_EQ(card.franchiseId, 77);
  EXPECT_EQ(card.focus, 100);
  EXPECT_EQ(card.location, L::Unassigned);
  EXPECT_EQ(card.behaviourId, 4);
  EXPECT_EQ(card.acquiredPrice, 0);
  EXPECT_EQ(card.acquiredTimestamp, 1'700'000'000);
  EXPECT_FALSE(card.IsInjured());
  EXPECT_EQ(heard->lines, Strings{"created 7001"});
  // Granting is a purely local step: it changes the cached list and sends the message without
  // asking the server.
  EXPECT_TRUE(server.Requests().empty());

  // Unknown content: an error, nothing added, nothing announced.
  heard->lines.clear();
  // 121 is not in the cached content, so the action fails before it touches the owned list.
  grant->entity->id = 121;
  EXPECT_NE(FailureOf(assign->ProcessAsync({grant, 77})), "");
  EXPECT_EQ(IdsOf(Cached("UserPlayer")), (std::vector<std::int64_t>{1, 7001}));
  EXPECT_TRUE(heard->lines.empty());

  // Assigned again: listed twice. Without a cached list: nothing stored, still announced.
  grant->entity->id = 120;
  // There is no check for a card already listed, so calling twice with the same grant gives 7001
  // twice.
  ASSERT_TRUE(Await(assign->ProcessAsync({grant, 77})).IsCompletedSuccessfully());
  EXPECT_EQ(IdsOf(Cached("UserPlayer")), (std::vector<std::int64_t>{1, 7001, 7001}));
  cache->Delete("UserPlayer");
  // With no list to add to, none is started: a list holding just this card would pass for
  // everything the user owns. The message still goes out.
  ASSERT_TRUE(Await(assign->ProcessAsync({grant, 78})).IsCompletedSuccessfully());
  EXPECT_FALSE(cache->TryGet<Orvex::Core::Value>("UserPlayer"));
  // Two lines for the three calls since the clear: the failed one announced nothing.
  EXPECT_EQ(heard->lines, (Strings{"created 7001", "created 7001"}));
}

TEST_F(PlayersServerTest, AQuickSellRemovesTheCardAndAnnouncesItBeforeAndAfterTheSale) {
  CacheContent({Content(3001)});
  // 502 has base 4040, which is not in the cached content, so it is owned but cannot be sold.
  Cache("UserPlayer", ListOf({Owned(501, L::Roster), Owned(502, L::Collection, 4040)}));
  server.Script("POST", "api/v2/user/payment/sell", Body(R"({"currencyId":1,"price":350})"));
  auto sell = Resolve<IQuickSellPlayerAction>();

  // Not the user's card, or one without content: refused before anything is sold.
  EXPECT_NE(FailureOf(sell->ProcessAsync({999, nullptr})), "");
  EXPECT_NE(FailureOf(sell->ProcessAsync({502, nullptr})), "");
  // Both checks run before the request. Once the server has sold a card, a local failure could no
  // longer undo it.
  EXPECT_TRUE(BodiesTo("POST", "api/v2/user/payment/sell").empty());

  auto sold = Run(sell->ProcessAsync({501, std::make_shared<Orvex::Core::Dictionary>()}));
  EXPECT_EQ(BodiesTo("POST", "api/v2/user/payment/sell"), Strings{R"({"ownedEntityId":501,"entityTypeId":3})"});
  EXPECT_EQ(Name(sold.userPlayer), "501");
  ASSERT_TRUE(sold.entity);
  // The reference's id is the currencyId of the server's answer, 1. It describes what was
  // received, not the card that was sold.
  EXPECT_EQ(*sold.entity, (Orvex::Content::EntityReference{1, "", 8, nullptr}));
  EXPECT_EQ(credits->credits, Strings{"1:350"});
  EXPECT_EQ(IdsOf(Cached("UserPlayer")), (std::vector<std::int64_t>{502}));
  // The first removal comes from the sale's own remove step and the second from the quick sell
  // after the sale is done. A subscriber has to cope with hearing of the same card twice.
  EXPECT_EQ(heard->lines, (Strings{"removed 501", "sold 501", "removed 501"}));

  // The sale's remove step alone: an id not listed, or no list, changes and announces nothing.
  heard->lines.clear();
  auto remove = Resolve<IUserPlayerRemoveHandler>();
  // 501 was taken out by the sale, so this finds the list but no card; the next call finds no
  // list. Both complete normally.
  ASSERT_TRUE(Await(remove->ProcessAsync(501)).IsCompletedSuccessfully());
  cache->Delete("UserPlayer");
  ASSERT_TRUE(Await(remove->ProcessAsync(502)).IsCompletedSuccessfully());
  // The remove action returns the card it was given even when there is no list to take it from,
  // and it does not create one.
  EXPECT_EQ(Run(Resolve<IRemovePlayerAction>()->ProcessAsync(Owned(502, L::Roster)))->id, 502);
  EXPECT_FALSE(cache->TryGet<Orvex::Core::Value>("UserPlayer"));
  EXPECT_TRUE(heard->lines.empty());
}

TEST_F(PlayersServerTest, OwnedCardsPairWithTheirContentAndAMissingOnePairsWithNone) {
  CacheContent({Content(3001), Content(3002)});
  // Bases 3001 and 3002 have content and 4040 has none, so the middle pair shows that a gap keeps
  // its place and does not shift the pairs after it.
  Cache("UserPlayer", ListOf({Owned(501, L::Roster, 3001), Owned(502, L::Collection, 4040), Owned(503, L::Collection, 3002)}));
  auto pairs = Run(Resolve<IUserPlayerGetAllWithContentAction>()->ProcessAsync());
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(std::get<1>(pairs[0])->id, 3001);
  EXPECT_EQ(std::get<1>(pairs[1]), nullptr);
  EXPECT_EQ(std::get<1>(pairs[2])->id, 3002);
  EXPECT_EQ(Run(Resolve<IUserPlayerGetAllByLocationAction>()->ProcessAsync(L::Collection)).size(), 2u);
  EXPECT_EQ(Run(Resolve<IPlayerGetAction>()->ProcessAsync(3002))->id, 3002);
  // An unknown content id gives null rather than an error, so callers have to check the result.
  EXPECT_EQ(Run(Resolve<IPlayerGetAction>()->ProcessAsync(5)), nullptr);
  EXPECT_TRUE(server.Requests().empty()) << "all from the cache";
}

TEST_F(PlayersServerTest, LeagueStatisticsAreCachedPerLeagueAndCardAndAMissingOneIsAskedForAgain) {
  server.Script("GET", "api/v1/leagues/12/players/305/statistics",
                Body(R"({"id":9,"playerId":305,"matchesPlayed":4,"passes":31,"twentyYardsZonePunts":2})"));
  // This 404 serves more than one request, since the second read of league 13 has to meet it as
  // well.
  server.Script("GET", "api/v1/leagues/13/players/305/statistics", ScriptedAnswer{.status = 404});
  auto action = Resolve<IPlayerStatisticsGetAction>();
  auto first = Run(action->ProcessAsync({12, 305}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->passes, 31);
  EXPECT_EQ(first->twentyYardsZonePunts, 2);
  // The cached object is the one returned, not a copy. The key holds both the league and the card,
  // so the same card has separate statistics in each league.
  EXPECT_EQ(cache->Get<PlayerStatisticsPtr>("League/12/UserPlayer/305/PlayerStatistics"), first);
  EXPECT_EQ(Run(action->ProcessAsync({12, 305})), first) << "read again: cached";
  EXPECT_EQ(server.RequestsTo("api/v1/leagues/12/players/305/statistics").size(), 1u);

  // A missing resource is a null result, not a failure. It is not stored, so statistics that
  // appear later are found on the next read; here that makes two requests for two reads.
  EXPECT_EQ(Run(action->ProcessAsync({13, 305})), nullptr);
  EXPECT_FALSE(cache->TryGet<Orvex::Core::Value>("League/13/UserPlayer/305/PlayerStatistics"));
  EXPECT_EQ(Run(action->ProcessAsync({13, 305})), nullptr);
  EXPECT_EQ(server.RequestsTo("api/v1/leagues/13/players/305/statistics").size(), 2u) << "asked again";
}

// The data set: the ready player's roster of 53 in its shape, its other cards, statistics, and the
// stand-in's substitution, location and sale routes changing the account's cards.
class ReadyPlayerTest : public PlayersServerTest {
 protected:
  ReadyPlayerTest() {
    server.AddAccount("ready-player", "pw");
    // Signs the same client in again as the account with the full data set. It uses EXPECT because
    // gtest's ASSERT macros return from the function, which a constructor does not allow.
    EXPECT_TRUE(Await(client->AuthenticateAsync("ready-player", "pw")).IsCompletedSuccessfully());
    // Drops the sign-in requests, so a test's record starts with its own calls.
    server.ClearRecord();
  }
};

TEST_F(ReadyPlayerTest, TheReadyPlayerOwnsAFullRosterOfEveryPositionAndCardsElsewhere) {
  auto pairs = Run(Resolve<IUserPlayerGetAllWithContentAction>()->ProcessAsync());
  std::map<std::string, int> roster;
  std::map<L, int> elsewhere;
  for (const auto& [card, content] : pairs) {
    // Stops at the first gap, because the next line reads through both pointers.
    ASSERT_TRUE(card && content) << "every card has its content";
    if (card->location == L::Roster) ++roster[std::string(ToString(content->position))];
    else ++elsewhere[card->location];
  }
  // Compares the whole map, so a missing, extra or miscounted position fails. The counts add up to
  // 53, the number the franchise read returns below.
  EXPECT_EQ(roster, (std::map<std::string, int>{{"QB", 3}, {"RB", 4}, {"WR", 6}, {"TE", 3}, {"C", 2}, {"OT", 4}, {"OG", 4},
                                                {"DT", 5}, {"DE", 3}, {"LB", 6}, {"CB", 5}, {"S", 4}, {"K", 2}, {"P", 2}}));
  // Looking up a location with no cards inserts a zero, so an absent one fails here like an empty
  // one.
  EXPECT_GT(elsewhere[L::Collection], 0);
  EXPECT_GT(elsewhere[L::Unassigned], 0);
  EXPECT_GT(elsewhere[L::Market], 0);

  const auto content = Run(Resolve<IPlayerGetAllAction>()->ProcessAsync());
  bool goldRare = false, inactive = false, editions = false;
  for (const auto& card : content) {
    goldRare |= card->quality == Orvex::Content::Quality::GoldRare;
    inactive |= !card->isActive;
    // Two different content cards with the same mainId count as editions of one player. Every pair
    // is compared, with the card itself left out.
    for (const auto& other : content) editions |= other != card && other->mainId == card->mainId;
  }
  EXPECT_TRUE(goldRare && inactive && editions);

  const std::int64_t franchiseId = std::get<0>(pairs[0])->franchiseId;
  EXPECT_EQ(Run(Resolve<IUserPlayerGetAllByFranchiseAction>()->ProcessAsync(franchiseId)).size(), 53u);
  // The first card has statistics in league 8001 and the second has none, so the data set covers
  // both outcomes.
  EXPECT_TRUE(Run(Resolve<IPlayerStatisticsGetAction>()->ProcessAsync({8001, std::get<0>(pairs[0])->id})));
  EXPECT_FALSE(Run(Resolve<IPlayerStatisticsGetAction>()->ProcessAsync({8001, std::get<0>(pairs[1])->id})));
}

TEST_F(ReadyPlayerTest, TheLoadFillsTheCardCollectionAndTheUserLineupFromTheStandIn) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  auto franchise = Resolve<Account::IFranchise>();
  // An empty collection is registered before the presentation classes that are set up and resolved
  // after it.
  container.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(
      std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
  PlayersModule().RegisterPresentation(container);
  const auto pairs = Run(Resolve<IUserPlayerGetAllWithContentAction>()->ProcessAsync());
  auto current = std::make_shared<Account::FranchiseViewModel>();
  // The franchise is taken from the cards themselves, so the line-up is mapped for the franchise
  // that owns them.
  current->id = std::get<0>(pairs[0])->franchiseId;
  franchise->SetCurrent(current);

  // In the content group's order: the cards first, the line-up mapped against them.
  Await(Orvex::Actions::Constructor::Invoke<PlayerViewModelCollectionMapAction>(container)->HandleAsync()).Result();
  // Result() throws if the handler failed, so a broken step stops the test here and not at a later
  // count.
  Await(Resolve<UserLineupMapHandler>()->HandleAsync()).Result();
  const auto content = Run(Resolve<IPlayerGetAllAction>()->ProcessAsync());
  EXPECT_EQ(Resolve<IPlayerViewModelCollection>()->ViewModels().size(), content.size());
  // The concrete class is needed to read the players. If another class were registered for the
  // interface, the cast would give null and the next line would stop the test.
  const auto lineup = std::dynamic_pointer_cast<UserLineup>(Resolve<IUserLineup>());
  ASSERT_TRUE(lineup);
  // The account owns more cards than this; those outside the roster are left out of the line-up.
  ASSERT_EQ(lineup->players().size(), 53u);
  bool owned = false;
  for (const auto& player : lineup->players()) {
    ASSERT_TRUE(player->content) << player->id;
    // isOwn and isOwned are different flags: the first must hold for all 53 players, the second
    // for at least one.
    EXPECT_TRUE(player->isOwn);
    EXPECT_EQ(player->location, L::Roster);
    owned |= player->isOwned;
  }
  EXPECT_TRUE(owned) << "one roster card has a copy in the collection";
}

TEST_F(ReadyPlayerTest, TheStandInSwapsMovesAndSellsTheAccountsCards) {
  auto owned = Run(Resolve<IUserPlayerGetAllAction>()->ProcessAsync());
  ASSERT_GT(owned.size(), 53u);
  // The roster's 53 cards fill indices 0 to 52, so 53 is the first card outside it. The assertion
  // on its location below guards that assumption about the order.
  const auto rosterCard = owned[0], collectionCard = owned[53];
  const std::int64_t franchiseId = rosterCard->franchiseId;
  ASSERT_EQ(collectionCard->location, L::Collection);

  auto [a, b] = Run(Resolve<IUserPlayerSubstituteAction>()->ProcessAsync({franchiseId, rosterCard->id, collectionCard->id}));
  ASSERT_TRUE(a && b);
  // This pointer was read before the swap, so it shows that the cached card itself was edited.
  EXPECT_EQ(rosterCard->location, L::Collection);
  server.ClearRecord();
  // With the cache empty the next read has to go to the server, which separates what the server
  // stored from what the client changed locally.
  cache->DeleteAll();
  auto fresh = Run(Resolve<IUserPlayerGetAllAction>()->ProcessAsync());
  EXPECT_EQ(fresh[0]->location, L::Collection) << "the server swapped them too";
  EXPECT_EQ(fresh[53]->location, L::Roster);
  server.Script("GET", "api/v1/version", Body(R"({"id":"1"})"));
  EXPECT_NE(FailureOf(Resolve<IUserPlayerSubstituteAction>()->ProcessAsync({franchiseId, rosterCard->id, 42})), "")
      << "a card the account does not own is refused";

  // The swap left fresh[0] in the collection, so this moves it back to the roster.
  auto moved = Run(Resolve<IUserPlayerSetLocationAction>()->ProcessAsync({franchiseId, {{fresh[0]->id, L::Roster}}}));
  ASSERT_TRUE(moved && moved->size() == 1u);
  EXPECT_EQ((*moved)[0].first->location, L::Roster);
  // The same pointer is in the list and in the result: the card object was replaced by the
  // server's, while its place at the front stayed.
  EXPECT_EQ(Cached("UserPlayer")->front(), (*moved)[0].first) << "the server's card took the cached one's place";

  auto sold = Run(Resolve<IQuickSellPlayerAction>()->ProcessAsync({fresh[1]->id, nullptr}));
  EXPECT_EQ(sold.entity->typeId, 8);
  cache->DeleteAll();
  // Reads from the server again, so the count shows that the sale removed the card there as well
  // as from the cached list.
  EXPECT_EQ(Run(Resolve<IUserPlayerGetAllAction>()->ProcessAsync()).size(), owned.size() - 1) << "the sold card is gone";
}

TEST_F(PlayersServerTest, ANewFranchiseGetsTheRosterShape) {
  // The ordered form keeps the keys in the order written. The user is posted before the franchise
  // that will belong to it.
  nlohmann::ordered_json user = {{"name", "Ada"}}, franchise = {{"name", "Ada FC"}, {"logoId", 3001}};
  Await(client->PostAsync<nlohmann::ordered_json>("api/v1/user", &user));
  Await(client->PostAsync<nlohmann::ordered_json>("api/v1/user/franchise", &franchise));
  auto owned = Run(Resolve<IUserPlayerGetAllAction>()->ProcessAsync());
  EXPECT_EQ(owned.size(), 53u);
  // Both counts are 53, so a new franchise starts with roster cards and nothing in another
  // location.
  EXPECT_EQ(PlayerCollection::GetByLocation(owned, L::Roster).size(), 53u);
}

}  // namespace
}  // namespace VNT::Players
