// The market's actions as the application wires them, against the stand-in: the buy, the create
// with its maximum, the withdrawal (also when a listing is gone), the dismissal of the results, the
// list operations on the device clock, the module's registrations, the preload group and the
// training session of a listed card.
#include <limits>

#include "game/market/bootstrap/MarketModule.h"
#include "game/market/logic/MarketPlayerCollection.h"
#include "game/market/presentation/MarketViewModels.h"
#include "game/market/tests/MarketTestSupport.h"
#include "game/training/data/PlayerTrainingDataSources.h"
#include "startup/modules/GameRegistrations.h"

namespace VNT::Market::Testing {
namespace {

constexpr std::int64_t kFranchise = 42;

// The card as the server answers it. The default franchise 6901 differs from kFranchise on purpose
// of comparison: a test can tell whether a card carries the server's franchise or the one in the
// request.
std::string OwnedJson(std::int64_t id, int location, std::int64_t franchiseId = 6901) {
  return nlohmann::json{{"id", id}, {"franchiseId", franchiseId}, {"baseId", 3001}, {"location", location}}.dump();
}

class MarketActionsTest : public MarketActionTest {};

// The request holds the franchise, the listing 8812, the price 12500 and the currency 2. The
// listing's id goes into the path, while the card that comes back has an id of its own, 901.
TEST_F(MarketActionsTest, ABuyAssignsTheCardChargesTheInputPriceAndAnnouncesIt) {
  LoadBalances();
  CacheCards({Card(1, Location::Roster)});
  const std::int64_t before = CachedAmountOf(2);
  // Stops the test if there is no balance to start from, as the subtraction checked further down
  // would then prove nothing.
  ASSERT_GE(before, 0) << "the data set's player holds currency 2";
  // The server's card says another franchise and another price.
  Answer("PUT", "api/v3/market/players/8812", nlohmann::json::parse(OwnedJson(901, 2)).dump());
  auto bought = Result(Get<IMarketPlayerBuyAction>()->ProcessAsync({kFranchise, 8812, 12500, 2}));

  EXPECT_EQ(MarketCalls(), (Strings{"PUT api/v3/market/players/8812"}));
  ASSERT_TRUE(bought.userPlayer);
  EXPECT_EQ(bought.userPlayer->id, 901);
  EXPECT_EQ(bought.price, 12500);
  // The answer said 6901, so the buy has put the requesting franchise, 42, on the card.
  EXPECT_EQ(bought.userPlayer->franchiseId, kFranchise);
  EXPECT_EQ(IdsOf(CachedCards()), (Ids{1, 901}));
  EXPECT_EQ(CachedAmountOf(2), before - 12500);
  // The log also fixes the order: the balance changes first and the purchase is announced after
  // it.
  EXPECT_EQ(log, (Strings{"balance 2 -12500", "bought [901] 12500"}));
}

// The buy runs in three steps: assign the card, charge the balance, announce. A failure in the
// second keeps the first and prevents the third, so the cache still agrees with the purchase the
// server has accepted.
TEST_F(MarketActionsTest, ABuyTheServerMadeStaysMadeWhenTheChargeFails) {
  LoadBalances();
  CacheCards({});
  Answer("PUT", "api/v3/market/players/8812", OwnedJson(902, 2));
  // Await hands back the finished task itself, which lets the test look at its failure.
  auto task = Await(Get<IMarketPlayerBuyAction>()->ProcessAsync({kFranchise, 8812, 100, 777}));
  EXPECT_FALSE(task.IsCompletedSuccessfully()) << "no balance of currency 777";
  EXPECT_EQ(IdsOf(CachedCards()), (Ids{902})) << "the card was assigned before the charge failed";
  EXPECT_EQ(log, Strings{}) << "nothing announced";
}

// The maximum is 6. Two active and three expired make 5, which leaves room for one more; 3 + 3 and
// 0 + 6 both reach 6 and are refused. Reaching the maximum is enough, and expired listings weigh
// as much as active ones.
TEST_F(MarketActionsTest, CreatingStopsQuietlyAtTheMaximumCountingActiveAndExpiredListings) {
  ServeSettingsWith({{"MaximumMarketPlayerAmount", 6}});
  const std::int64_t now = 1800000000;
  struct Case {
    int active, expired;
    bool sent;
  };
  for (const Case& c : {Case{2, 3, true}, Case{3, 3, false}, Case{0, 6, false}}) {
    SCOPED_TRACE(std::to_string(c.active) + " active, " + std::to_string(c.expired) + " expired");
    std::vector<MarketPlayerPtr> own;
    // The last argument is the expiry in seconds: an hour past now for the active listings, and
    // second 1000, long gone, for the expired ones below.
    for (int i = 0; i < c.active; ++i) own.push_back(Listing(100 + i, Card(500 + i, Location::Market), now + 3600));
    for (int i = 0; i < c.expired; ++i) own.push_back(Listing(200 + i, Card(600 + i, Location::Market), 1000));
    CacheListings(own);
    // The record and the log are emptied for each case, so the call and messages of the first case
    // can't be mistaken for those of a refused one.
    server.ClearRecord();
    log.clear();
    // The answer is prepared for the refused cases too, so a request sent by mistake would be
    // answered and then show up in the recorded calls.
    Answer("POST", "api/v3/market/players", ListingJson(300, 700, 3).dump());
    auto created = Result(Get<IMarketPlayerCreateAction>()->ProcessAsync({700, 2500}));
    if (c.sent) {
      ASSERT_TRUE(created);
      EXPECT_EQ(created->id, 300);
      EXPECT_EQ(MarketCalls(), (Strings{R"(POST api/v3/market/players {"playerId":700,"price":2500})"}));
      // An entry reads card, new location, previous location: card 700 is now at 3 and came from
      // 2. The move is announced before the creation.
      EXPECT_EQ(log, (Strings{"moved [700@3<2]", "created 300"}));
    } else {
      EXPECT_EQ(created, nullptr);
      EXPECT_EQ(MarketCalls(), Strings{});
      EXPECT_EQ(log, Strings{});
    }
    // A refused case leaves its answer unused; it must not carry over into the next one.
    server.ClearScripts();
  }
}

// Nothing is cached here, so the own listings are asked from the server, which answers 404. That
// counts as 0 rather than as a failure, and 0 is below the maximum of 1.
TEST_F(MarketActionsTest, TheValidatorCountsNoListingsAsNone) {
  ServeSettingsWith({{"MaximumMarketPlayerAmount", 1}});
  Answer("GET", "api/v3/market/franchise/players", "", 404);
  Answer("POST", "api/v3/market/players", ListingJson(301, 701, 3).dump());
  EXPECT_TRUE(Result(Get<IMarketPlayerCreateAction>()->ProcessAsync({701, 900}))) << "no own listings: none counted";
}

// A missing maximum blocks the listing instead of meaning no limit. The own listings are cached as
// empty, so their number can't be what causes the refusal.
TEST_F(MarketActionsTest, TheValidatorRefusesWithoutTheSetting) {
  ServeSettingsWith({{"MaximumMarketPlayerAmount", std::nullopt}});
  CacheListings({});
  EXPECT_EQ(Outcome(Get<IMarketPlayerCreateAction>()->ProcessAsync({702, 900})), "ok") << "a refusal, no error";
  EXPECT_EQ(server.RequestsTo("api/v3/market/players").size(), 0u);
  EXPECT_EQ(log, Strings{});
}

TEST_F(MarketActionsTest, AWithdrawalMovesTheCachedListingsBackAndAnnouncesThem) {
  CacheListings({Listing(31, Card(501, Location::Market)), Listing(32, Card(502, Location::Market)), Listing(33, Card(503, Location::Market))});
  CacheCards({Card(501, Location::Market), Card(502, Location::Market), Card(503, Location::Market)});
  Answer("DELETE", "api/v3/market/players", "");
  // Each pair is a listing id and its card id. The request lists 33 before 31 and the query keeps
  // that order, while the result and the messages follow the cache, 31 before 33.
  auto withdrawn = Result(Get<IMarketPlayerDeleteAction>()->ProcessAsync({{33, 503}, {31, 501}}));
  EXPECT_EQ(IdsOf(withdrawn), (Ids{31, 33})) << "in cached order";
  EXPECT_EQ(Calls(), (Strings{"DELETE api/v3/market/players?ids=33&ids=31"}));
  EXPECT_EQ(log, (Strings{"moved [501@2<3,503@2<3]", "deleted [501,503]"})) << "one message each, previous location Market";
  // Only the listing that wasn't named stays cached.
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{32}));

  log.clear();
  server.ClearRecord();
  Answer("DELETE", "api/v3/market/players", "");
  // Listing 77 isn't in the cache. The result is then an empty list, not null, and both messages
  // still go out with no cards in them.
  auto unknown = Result(Get<IMarketPlayerDeleteAction>()->ProcessAsync({{77, 777}}));
  ASSERT_TRUE(unknown);
  EXPECT_TRUE(unknown->empty());
  EXPECT_EQ(Calls(), (Strings{"DELETE api/v3/market/players?ids=77"})) << "sent all the same";
  EXPECT_EQ(log, (Strings{"moved []", "deleted []"}));
}

// A 404 on the withdrawal is read as a hint that the listing may have been sold. The own listings
// are fetched again, the cached one missing from them is booked as a sale, and only then does the
// error reach the caller.
TEST_F(MarketActionsTest, AWithdrawalMeetingAListingGoneBooksTheSaleAndStillFails) {
  LoadBalances();
  const std::int64_t coins = CachedAmountOf(1);
  CacheListings({Listing(31, Card(501, Location::Market)), Listing(32, Card(502, Location::Market))});
  (*CachedListings())[0]->price = 1000;
  CacheCards({Card(501, Location::Market), Card(502, Location::Market)});
  Answer("DELETE", "api/v3/market/players", "", 404);
  // The fresh list holds 32 alone, so 31 is the one taken as sold. Its price of 1000 less 5
  // percent, 50, gives the 950 credited below.
  Answer("GET", "api/v3/market/franchise/players", nlohmann::json::array({ListingJson(32, 502, 3)}).dump());

  EXPECT_EQ(Outcome(Get<IMarketPlayerDeleteAction>()->ProcessAsync({{31, 501}})), "not found") << "the same error reaches the caller";
  EXPECT_EQ(log, (Strings{"balance 1 950", "sold [501] 950"})) << "the data set's fee of 5 on currency 1; no move, no deletion";
  EXPECT_EQ(CachedAmountOf(1), coins + 950);
  // The sold card 501 leaves the cached cards; 502, still listed, stays.
  EXPECT_EQ(IdsOf(CachedCards()), (Ids{502}));
}

TEST_F(MarketActionsTest, AWithdrawalMeetingAListingGoneWithoutCurrencyOneOnlyFails) {
  CacheListings({Listing(31, Card(501, Location::Market))});
  Answer("DELETE", "api/v3/market/players", "", 404);
  // Only currency 2 is offered. Without currency 1 the sale can't be booked, so the handling stops
  // before it asks for the own listings, and the cache stays as it was.
  Answer("GET", "api/v2/content/currencies", R"([{"id":2,"name":"Gems"}])");
  EXPECT_EQ(Outcome(Get<IMarketPlayerDeleteAction>()->ProcessAsync({{31, 501}})), "not found");
  EXPECT_EQ(log, Strings{});
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{31})) << "no detection ran";
  EXPECT_EQ(server.RequestsTo("api/v3/market/franchise/players").size(), 0u);
}

// The read has to come before the delete, because the cards to announce are known only from the
// results. The caller gets the result ids 1 and 2, while the message carries the card ids 701 and
// 702.
TEST_F(MarketActionsTest, DismissingReadsDeletesAndAnnouncesTheResultsCards) {
  Answer("GET", "api/v2/market/franchise/players/results",
         R"([{"id":1,"player":{"id":701,"franchiseId":42}},{"id":2,"player":{"id":702,"franchiseId":42}}])");
  Answer("DELETE", "api/v2/market/franchise/players/results", "");
  auto dismissed = Result(Get<IMarketPlayerResultDismissAllAction>()->ProcessAsync());
  EXPECT_EQ(IdsOf(dismissed), (Ids{1, 2}));
  EXPECT_EQ(Calls(), (Strings{"GET api/v2/market/franchise/players/results", "DELETE api/v2/market/franchise/players/results"}));
  EXPECT_EQ(log, (Strings{"deleted [701,702]"}));

  log.clear();
  server.ClearRecord();
  // No results is no shortcut: the delete is still sent and the message goes out empty.
  Answer("GET", "api/v2/market/franchise/players/results", "[]");
  Answer("DELETE", "api/v2/market/franchise/players/results", "");
  EXPECT_EQ(IdsOf(Result(Get<IMarketPlayerResultDismissAllAction>()->ProcessAsync())), Ids{});
  EXPECT_EQ(Calls(), (Strings{"GET api/v2/market/franchise/players/results", "DELETE api/v2/market/franchise/players/results"}));
  EXPECT_EQ(log, (Strings{"deleted []"}));
}

TEST_F(MarketActionsTest, ActiveAndExpiredFollowTheDeviceClockWhateverTheServerSays) {
  const std::int64_t v = Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1000000;
  // The server is put 86400 seconds, one day, ahead. Judged by its clock, the listing ending at v
  // + 1 would already have expired and the active list would be empty.
  server.SetServerTime(v + 86400);
  Result(client->GetAsync<nlohmann::ordered_json>("api/v1/market/statistics"));  // the server clock moves a day on
  // The expiries sit around the limit: v itself counts as expired, v + 1 as active and v - 5 as
  // expired. The null entry is skipped by both lists.
  std::vector<MarketPlayerPtr> listings = {Listing(1, Card(11), v), Listing(2, Card(12), v + 1), nullptr, Listing(3, Card(13), v - 5)};
  EXPECT_EQ(IdsOf(std::make_shared<std::vector<MarketPlayerPtr>>(MarketPlayerCollection::GetActive(listings))), (Ids{2}));
  EXPECT_EQ(IdsOf(std::make_shared<std::vector<MarketPlayerPtr>>(MarketPlayerCollection::GetExpired(listings))), (Ids{1, 3}));

  // The card is taken before the call, so seeing the new location through this pointer shows that
  // the card itself was changed, not a copy. The null entry in the list must not stop the cards
  // after it.
  const auto card = listings[0]->player;
  auto& same = MarketPlayerCollection::SetLocation(listings, Location::Roster);
  EXPECT_EQ(&same, &listings);
  EXPECT_EQ(card->location, Location::Roster) << "in place";
  EXPECT_EQ(listings[3]->player->location, Location::Roster);

  EXPECT_EQ(std::vector<std::int64_t>(VNTMarketConstants::TileDisplayedPlayerIds.begin(), VNTMarketConstants::TileDisplayedPlayerIds.end()),
            (Ids{40242, 40660, 40000, 44922}));
}

// Asking twice for the same interface and comparing the pointers shows a singleton; a registration
// that built a new object each time would give two different ones.
TEST_F(MarketActionsTest, TheSourcesAndTheTenActionsAreSingletonsAndTheSourcesCached) {
  // The cast succeeds only if the cached class stands behind the interface, so callers get caching
  // without naming it.
  EXPECT_NE(std::dynamic_pointer_cast<MarketPlayerCachedDataSource>(Get<IMarketPlayerDataSource>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MarketPlayerResultCachedDataSource>(Get<IMarketPlayerResultDataSource>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<MarketStatisticsCachedDataSource>(Get<IMarketStatisticsDataSource>()), nullptr);
  EXPECT_EQ(Get<IMarketPlayerDataSource>(), Get<IMarketPlayerDataSource>());
  EXPECT_EQ(Get<IMarketPlayerResultDataSource>(), Get<IMarketPlayerResultDataSource>());
  EXPECT_EQ(Get<IMarketStatisticsDataSource>(), Get<IMarketStatisticsDataSource>());
  EXPECT_EQ(Get<IMarketPlayerCreateAction>(), Get<IMarketPlayerCreateAction>());
  EXPECT_EQ(Get<IMarketPlayerDeleteAction>(), Get<IMarketPlayerDeleteAction>());
  EXPECT_EQ(Get<IMarketPlayerBuyAction>(), Get<IMarketPlayerBuyAction>());
  EXPECT_EQ(Get<IMarketPlayerGetAllByFilterAction>(), Get<IMarketPlayerGetAllByFilterAction>());
  EXPECT_EQ(Get<IMarketPlayerGetAllByFranchiseAction>(), Get<IMarketPlayerGetAllByFranchiseAction>());
  EXPECT_EQ(Get<IMarketPlayerRelistAllAction>(), Get<IMarketPlayerRelistAllAction>());
  EXPECT_EQ(Get<IMarketPlayerCountGetAction>(), Get<IMarketPlayerCountGetAction>());
  EXPECT_EQ(Get<IMarketPlayerResultDismissAllAction>(), Get<IMarketPlayerResultDismissAllAction>());
  EXPECT_EQ(Get<IMarketPlayerResultGetAllAction>(), Get<IMarketPlayerResultGetAllAction>());
  EXPECT_EQ(Get<IMarketPlayerSoldAction>(), Get<IMarketPlayerSoldAction>());
  // The listing mappers need the squad's mapper, which this fixture leaves out: registered is enough.
  EXPECT_TRUE(Orvex::Core::DependencyContainer::Instance().IsRegistered(Engine::TypeOf<IMarketPlayerViewModelMapper>()));
  EXPECT_TRUE(Orvex::Core::DependencyContainer::Instance().IsRegistered(Engine::TypeOf<IMarketStatusViewModelMapper>()));
  EXPECT_EQ(Get<IMarketStatisticsViewModelMapper>(), Get<IMarketStatisticsViewModelMapper>());

  // The handler table: one validator on create, two publishers on create and delete, one on buy,
  // relist and sold; none on the reads; the dismissal publishes its own.
  auto create = std::dynamic_pointer_cast<MarketPlayerCreateAction>(Get<IMarketPlayerCreateAction>());
  EXPECT_EQ(create->validators.size(), 1u);
  EXPECT_EQ(create->handlers.size(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<MarketPlayerDeleteAction>(Get<IMarketPlayerDeleteAction>())->handlers.size(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<MarketPlayerBuyAction>(Get<IMarketPlayerBuyAction>())->handlers.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<MarketPlayerRelistAllAction>(Get<IMarketPlayerRelistAllAction>())->handlers.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<MarketPlayerSoldAction>(Get<IMarketPlayerSoldAction>())->handlers.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<MarketPlayerCountGetAction>(Get<IMarketPlayerCountGetAction>())->handlers.empty());
  EXPECT_TRUE(std::dynamic_pointer_cast<MarketPlayerResultDismissAllAction>(Get<IMarketPlayerResultDismissAllAction>())->handlers.empty());

  // The message gives the number of relisted listings, 2, where the result gives their ids.
  Answer("PUT", "api/v3/market/players/relist", nlohmann::json::array({ListingJson(41, 501, 3), ListingJson(42, 502, 3)}).dump());
  EXPECT_EQ(IdsOf(Result(Get<IMarketPlayerRelistAllAction>()->ProcessAsync({7, 8}))), (Ids{41, 42}));
  EXPECT_EQ(log, (Strings{"relisted 2"}));
}

TEST_F(MarketActionsTest, ThePreloadGroupReadsTheOwnListingsTheCountAndTheResultsTogether) {
  MarketModule module;
  Startup::GameRegistrations registrations;
  module.RegisterDependencies(registrations);
  // Run applies the collected registrations to the container. It comes before the preload groups
  // are registered and before the group is asked for.
  registrations.Run(Orvex::Core::DependencyContainer::Instance());
  VNTMarketScriptableActionHandlerRegistrator wiring;
  module.RegisterPreloadGroups(&wiring);

  auto group = Get<IMarketPreloadGroup>();
  EXPECT_EQ(group, Get<IMarketPreloadGroup>());
  auto run = group->ProcessAsync();
  // All three asked before any answer is back.
  EXPECT_FALSE(run.IsCompleted());
  Await(std::move(run));
  Strings paths = Calls();
  // The three requests go out together and their order isn't part of the rule, so the paths are
  // sorted before comparing.
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (Strings{"GET api/v1/market/statistics", "GET api/v2/market/franchise/players/results",
                            "GET api/v3/market/franchise/players"}));
  // This test caches nothing itself, so the four listings, the statistics and the results can only
  // have come from the group's reads.
  EXPECT_EQ(IdsOf(CachedListings()).size(), 4u);
  EXPECT_TRUE(cache->Get<MarketStatisticsPtr>("MarketStatistics"));
  EXPECT_TRUE(cache->Get<MarketPlayerResultList>("MarketPlayerResult"));
}

// Creating a listing also touches the training cache: the session of the listed card is removed
// and those of other cards are kept.
TEST_F(MarketActionsTest, ListingACardInTrainingDeletesItsSessionOnly) {
  // No setting is overridden. As create refuses without a maximum, the success asserted below
  // relies on the one in the served data.
  ServeSettingsWith({});
  CacheListings({});
  auto sessions = std::make_shared<Training::PlayerTrainingSessionList>();
  // The first two values are the session id and the card id. Session 61 belongs to card 700, which
  // gets listed, and session 62 to card 701, so only 62 may remain.
  sessions->push_back(std::make_shared<Training::PlayerTrainingSession>(Training::PlayerTrainingSession{61, 700, kFranchise, 3, 1}));
  sessions->push_back(std::make_shared<Training::PlayerTrainingSession>(Training::PlayerTrainingSession{62, 701, kFranchise, 3, 2}));
  // Stored under the data source's own key, so the create works on this list; an hour is ample for
  // it to outlast the test.
  cache->AddOrUpdate(Training::PlayerTrainingSessionCachedDataSource::GetCacheKey(), sessions, std::chrono::hours(1));
  Answer("POST", "api/v3/market/players", ListingJson(300, 700, 3).dump());
  ASSERT_TRUE(Result(Get<IMarketPlayerCreateAction>()->ProcessAsync({700, 2500})));
  auto left = cache->Get<Training::SharedPlayerTrainingSessionList>(Training::PlayerTrainingSessionCachedDataSource::GetCacheKey());
  EXPECT_EQ(IdsOf(left), (Ids{62}));
}

}  // namespace
}  // namespace VNT::Market::Testing
