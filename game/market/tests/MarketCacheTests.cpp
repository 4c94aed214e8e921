// The market's cached sources on the test clock against the stand-in: how long each entry serves,
// and how creating, withdrawing and relisting listings edit the own listings and the owned cards.
#include <functional>

#include "game/market/tests/MarketTestSupport.h"

namespace VNT::Market::Testing {
namespace {

std::size_t Count(const Tools::StandInServer& server, const char* path) { return server.RequestsTo(path).size(); }

TEST_F(MarketTest, EachReadServesItsKeyForItsLifetime) {
  // The keys are spelled out as text because the cases below look into the cache under these
  // names; renaming one in the source alone fails here first.
  EXPECT_EQ(MarketPlayerCachedDataSource::GetCacheKey(), "MarketPlayer");
  EXPECT_EQ(MarketPlayerResultCachedDataSource::GetCacheKey(), "MarketPlayerResult");
  EXPECT_EQ(MarketStatisticsCachedDataSource::GetCacheKeyForMarketCount(), "MarketStatistics");
  struct Case {
    const char* path;
    std::function<bool()> read;    // whether a value came
    std::function<bool()> cached;  // whether its key holds a value
    std::int64_t lifetime;         // seconds
  };
  const Case cases[] = {
      {"api/v1/market/statistics", [&] { return Result(cachedStatistics->GetAsync()) != nullptr; },
       [&] { return cache->Get<MarketStatisticsPtr>("MarketStatistics") != nullptr; }, 60},
      {"api/v2/market/franchise/players/results", [&] { return Result(cachedResults->GetAllAsync()) != nullptr; },
       [&] { return cache->Get<MarketPlayerResultList>("MarketPlayerResult") != nullptr; }, 300},
      {"api/v3/market/franchise/players", [&] { return Result(cachedPlayers->GetAllByFranchiseAsync()) != nullptr; },
       [&] { return CachedListings() != nullptr; }, 365 * kDay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    server.ClearRecord();
    EXPECT_TRUE(c.read());
    EXPECT_TRUE(c.cached());
    // For the statistics this is second 59 of 60, so the second read is still served from the
    // cache.
    clock.AdvanceSeconds(c.lifetime - 1);
    EXPECT_TRUE(c.read());
    EXPECT_EQ(Count(server, c.path), 1u) << "one request within the lifetime";
    // Now 61 seconds have passed since the entry was stored. The read at 59 must not have renewed
    // it, or it would still be valid and the count would stay at one.
    clock.AdvanceSeconds(2);
    EXPECT_TRUE(c.read());
    EXPECT_EQ(Count(server, c.path), 2u) << "a second once it ran out";
  }
}

TEST_F(MarketTest, NoValueIsReturnedAndNotStoredSoTheNextReadAsksAgain) {
  for (const char* path : {"api/v3/market/franchise/players", "api/v2/market/franchise/players/results", "api/v1/market/statistics"})
    server.Script("GET", path, ScriptedAnswer{.status = 404, .times = 1});
  EXPECT_EQ(Result(cachedPlayers->GetAllByFranchiseAsync()), nullptr);
  EXPECT_EQ(Result(cachedResults->GetAllAsync()), nullptr);
  EXPECT_EQ(Result(cachedStatistics->GetAsync()), nullptr);
  EXPECT_NE(Result(cachedPlayers->GetAllByFranchiseAsync()), nullptr);
  EXPECT_NE(Result(cachedResults->GetAllAsync()), nullptr);
  EXPECT_NE(Result(cachedStatistics->GetAsync()), nullptr);
  EXPECT_EQ(Count(server, "api/v1/market/statistics"), 2u);
}

TEST_F(MarketTest, ACreatedListingReplacesItsCardAmongTheOwnedAndJoinsTheOwnListings) {
  auto before = Card(640, Location::Collection), other = Card(641);
  CacheCards({other, before});
  CacheListings({Listing(31, Card(501, Location::Market))});
  // The 3 is the card's location and decodes to Location::Market, while the cached card 640 is
  // still in the collection.
  Answer("POST", "api/v3/market/players", ListingJson(77, 640, 3).dump());

  auto listing = Result(cachedPlayers->AddToMarketAsync(640, 12500));
  ASSERT_TRUE(listing && listing->player);
  const auto cards = CachedCards();
  ASSERT_EQ(cards->size(), 2u);
  // Compares pointers: the owned cards and the new listing share one card object, so a later
  // change of its location is seen through both.
  EXPECT_EQ((*cards)[1], listing->player) << "the server's card took the cached one's place";
  EXPECT_EQ((*cards)[1]->location, Location::Market);
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{31, 77}));
  EXPECT_EQ(CachedListings()->back(), listing);

  // The seeded entries would have ended after an hour, so finding them after 364 days proves that
  // creating the listing stored both with a new lifetime.
  clock.AdvanceSeconds(364 * kDay);
  EXPECT_NE(CachedCards(), nullptr) << "both entries live 365 days again";
  EXPECT_NE(CachedListings(), nullptr);
  // 366 days in all, one past the lifetime.
  clock.AdvanceSeconds(2 * kDay);
  EXPECT_EQ(CachedCards(), nullptr);
}

TEST_F(MarketTest, ACreatedListingStartsTheOwnListingsWhenNoneAreCachedAndNoAnswerChangesNothing) {
  CacheCards({Card(640)});
  Answer("POST", "api/v3/market/players", ListingJson(77, 640, 3).dump());
  Result(cachedPlayers->AddToMarketAsync(640, 12500));
  // A created listing may start the entry by itself. Relisting must not, as a later test shows.
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{77}));

  cache->DeleteAll();
  auto card = Card(640);
  CacheCards({card});
  CacheListings({Listing(31, Card(501, Location::Market))});
  Answer("POST", "api/v3/market/players", "", 204);
  // An answer without content gives null and no exception, so callers of the source have to check
  // the result.
  EXPECT_EQ(Result(cachedPlayers->AddToMarketAsync(640, 12500)), nullptr);
  // Still the very same object, not an equal copy put in its place.
  EXPECT_EQ(CachedCards()->front(), card);
  EXPECT_EQ(card->location, Location::Collection);
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{31}));

  // A listing without its card adds nothing to the owned cards.
  Answer("POST", "api/v3/market/players", R"({"id": 78, "player": null})");
  // The listing is kept although its player is null, so code that walks the cached listings must
  // allow for one without a card.
  Result(cachedPlayers->AddToMarketAsync(640, 12500));
  EXPECT_EQ(IdsOf(CachedCards()), (Ids{640}));
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{31, 78}));
}

// Seeds three owned cards and three listings for them in the order 31, 7, 40, so taking out 31 and
// 40 leaves the middle one and shows that the rest keeps its place. GoogleTest builds a new
// fixture for each test, so the objects held here start afresh every time.
class WithdrawTest : public MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    CacheCards({owned501, owned640, owned700});
    CacheListings({listing31, listing7, listing40});
  }
  // Looks at the locations as well as the ids, because a withdrawal edits the card objects in
  // place and could change them while the list still looks right.
  void ExpectUntouched() {
    EXPECT_EQ(IdsOf(CachedListings()), (Ids{31, 7, 40}));
    for (const auto& card : {owned501, owned640, listing31->player, listing40->player}) EXPECT_EQ(card->location, Location::Market);
  }
  Players::UserPlayerPtr owned501 = Card(501, Location::Market), owned640 = Card(640, Location::Market), owned700 = Card(700, Location::Market);
  // The listings hold their own copies of the cards, as decoded from the server.
  MarketPlayerPtr listing31 = Listing(31, Card(501, Location::Market)), listing7 = Listing(7, Card(700, Location::Market)),
                  listing40 = Listing(40, Card(640, Location::Market));
};

TEST_F(WithdrawTest, AConfirmedWithdrawalMovesBothCardsToTheCollectionAndDropsTheListingsKeepingTheExpiries) {
  Answer("DELETE", "api/v3/market/players", "");
  // Each pair is a listing id and its card id. Only the listing ids are sent; the card ids serve
  // to find the owned cards, which are separate objects from those in the listings.
  EXPECT_TRUE(Result(cachedPlayers->RemoveFromMarketAsync({{31, 501}, {40, 640}})));
  EXPECT_EQ(Calls(), Strings{"DELETE api/v3/market/players?ids=31&ids=40"});
  EXPECT_EQ(owned501->location, Location::Collection);
  EXPECT_EQ(owned640->location, Location::Collection);
  EXPECT_EQ(owned700->location, Location::Market);
  EXPECT_EQ(listing31->player->location, Location::Collection) << "a holder of the listing sees its card moved";
  EXPECT_EQ(listing40->player->location, Location::Collection);
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{7}));
  // Withdrawn cards stay in the owned list and only their location changes; only the listings are
  // removed.
  EXPECT_EQ(IdsOf(CachedCards()), (Ids{501, 640, 700}));

  // One second past the hour the seeded entries had. If the edit had stored them with a new 365
  // day lifetime, both would still be here.
  clock.AdvanceSeconds(3601);
  EXPECT_EQ(CachedListings(), nullptr) << "the edit kept the hour the entries had";
  EXPECT_EQ(CachedCards(), nullptr);
}

TEST_F(WithdrawTest, AnUnconfirmedOrRefusedWithdrawalChangesNoEntry) {
  Answer("DELETE", "api/v3/market/players", "", 204);
  // A 204 comes back as false without an exception, while the 404 below raises. Neither may touch
  // the entries, so the edit has to wait for the confirmation.
  EXPECT_FALSE(Result(cachedPlayers->RemoveFromMarketAsync({{31, 501}, {40, 640}})));
  ExpectUntouched();
  Answer("DELETE", "api/v3/market/players", "", 404);
  EXPECT_EQ(Outcome(cachedPlayers->RemoveFromMarketAsync({{31, 501}, {40, 640}})), "not found");
  ExpectUntouched();
}

TEST_F(WithdrawTest, RelistedListingsReplaceTheOldOnesAfterTheOthers) {
  Answer("PUT", "api/v3/market/players/relist", nlohmann::json::array({ListingJson(55, 501, 3), ListingJson(56, 640, 3)}).dump());
  auto relisted = Result(cachedPlayers->RelistOnMarketAsync({31, 40}));
  EXPECT_EQ(IdsOf(relisted), (Ids{55, 56}));
  // From 31, 7, 40 the relisted 31 and 40 are removed, which leaves 7, and the new listings 55 and
  // 56 are added at the end in the order of the answer.
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{7, 55, 56}));
  EXPECT_EQ(CachedListings()->at(1), relisted->at(0)) << "the answer's listings are the cached ones";

  // The same ids back: still replaced, after the others.
  Answer("PUT", "api/v3/market/players/relist", nlohmann::json::array({ListingJson(7, 700, 3)}).dump());
  Result(cachedPlayers->RelistOnMarketAsync({7}));
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{55, 56, 7}));

  Answer("PUT", "api/v3/market/players/relist", "", 404);
  EXPECT_EQ(Outcome(cachedPlayers->RelistOnMarketAsync({55})), "not found");
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{55, 56, 7}));
}

TEST_F(MarketTest, WithdrawingOrRelistingWithNothingCachedEditsNothingAndTheNextReadAsksTheServer) {
  Answer("DELETE", "api/v3/market/players", "");
  EXPECT_TRUE(Result(cachedPlayers->RemoveFromMarketAsync({{31, 501}})));
  Answer("PUT", "api/v3/market/players/relist", nlohmann::json::array({ListingJson(55, 501, 3)}).dump());
  // The caller still receives listing 55; only the cache entry is left out.
  EXPECT_EQ(IdsOf(Result(cachedPlayers->RelistOnMarketAsync({31}))), (Ids{55}));
  EXPECT_EQ(CachedListings(), nullptr) << "no entry of the relisted listing alone, which would hide the others";
  EXPECT_EQ(CachedCards(), nullptr);

  server.ClearRecord();
  const auto own = Result(cachedPlayers->GetAllByFranchiseAsync());
  EXPECT_EQ(Calls(), Strings{"GET api/v3/market/franchise/players"});
  // The full list from the server is now stored, so the entry was free for the read to fill.
  EXPECT_EQ(IdsOf(own), IdsOf(CachedListings()));
}

TEST_F(MarketTest, DismissingResultsDropsThemFirstEvenWhenTheServerFails) {
  Result(cachedResults->GetAllAsync());
  ASSERT_NE(cache->Get<MarketPlayerResultList>("MarketPlayerResult"), nullptr);
  Answer("DELETE", "api/v2/market/franchise/players/results", "", 500);
  EXPECT_EQ(Outcome(cachedResults->DeleteAllAsync()), "refused api-generic");
  // The entry is gone although the server refused, so a failed dismissal costs one more read and
  // never shows results the user has dismissed from the cache.
  EXPECT_EQ(cache->Get<MarketPlayerResultList>("MarketPlayerResult"), nullptr);

  // Fills the entry again; without this the check after the successful dismissal would pass on a
  // cache that was already empty.
  Result(cachedResults->GetAllAsync());
  server.ClearRecord();
  EXPECT_TRUE(Result(cachedResults->DeleteAllAsync()));
  EXPECT_EQ(cache->Get<MarketPlayerResultList>("MarketPlayerResult"), nullptr);
  // An empty list, not null: the read went to the server and found nothing left.
  EXPECT_TRUE(Result(cachedResults->GetAllAsync())->empty()) << "the stand-in dismissed them too";
}

// Listing 90 and the bought card 9001 go to the caller only. Code that uses this source directly
// has to bring the owned cards up to date itself after a buy.
TEST_F(MarketTest, SearchAndBuyTouchNoCache) {
  auto card = Card(640);
  CacheCards({card});
  CacheListings({Listing(31, Card(501, Location::Market))});
  Answer("POST", "api/v3/market/players/filter", nlohmann::json::array({ListingJson(90, 9001, 3)}).dump());
  Answer("PUT", "api/v3/market/players/90", R"({"id": 9001, "franchiseId": 42, "location": 2})");
  EXPECT_EQ(IdsOf(Result(cachedPlayers->GetAllAsync({}, 25))), (Ids{90}));
  EXPECT_EQ(Result(cachedPlayers->BuyFromMarketAsync(90))->id, 9001);
  EXPECT_EQ(IdsOf(CachedCards()), (Ids{640}));
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{31}));
  EXPECT_EQ(Calls(), (Strings{"POST api/v3/market/players/filter {\"limit\":25}", "PUT api/v3/market/players/90"}));
}

}  // namespace
}  // namespace VNT::Market::Testing
