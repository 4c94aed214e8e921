// The sold-listing detection: what counts as sold, what leaves the caches, what is credited and
// announced; the amounts; a server without an answer and sums beyond 32 bits; and a listing sold at
// the stand-in by another account, found, credited and announced.
#include <limits>

#include "engine/base/Exceptions.h"
#include "game/market/tests/MarketTestSupport.h"

namespace VNT::Market::Testing {
namespace {

// Runs the sold-listing action on a cache and a server answer that the tests set up, then checks
// its output, the caches, the balance and the log. A cached listing whose id is missing from the
// server's fresh list counts as sold: its price joins the sum, and its card leaves the card cache
// if it is there. Listings, cards and balances therefore have to be cached before Detect runs, and
// the old balance read before it too.
class MarketSoldTest : public MarketActionTest {
 protected:
  MarketPlayerPtr Priced(std::int64_t id, std::int64_t cardId, std::int32_t price) {
    auto listing = Listing(id, Card(cardId, Location::Market));
    listing->price = price;
    return listing;
  }
  // The server's own listings for the next run: these ids.
  void ServerLists(const Ids& ids) {
    nlohmann::json answer = nlohmann::json::array();
    // Card ids follow the listing ids, so listing 12 comes back with card 512, as the tests cache
    // it.
    for (std::int64_t id : ids) answer.push_back(ListingJson(id, 500 + id, 3));
    Answer("GET", "api/v3/market/franchise/players", answer.dump());
  }
  MarketPlayerSoldOutput Detect(std::int64_t currencyId, std::int64_t fee) {
    return Result(Get<IMarketPlayerSoldAction>()->ProcessAsync({currencyId, fee}));
  }
};

TEST_F(MarketSoldTest, ListingsTheServerNoLongerHasAreSoldOnceTheirCardsLeaveAndTheirPricesAreCredited) {
  LoadBalances();
  const std::int64_t coins = CachedAmountOf(1);
  // Against the server's 12 and 14, listings 11 and 13 are missing and so sold: 400 + 650 = 1050,
  // of which 92 per cent is 966.
  CacheListings({Priced(11, 511, 400), Priced(12, 512, 900), Priced(13, 513, 650), Priced(14, 514, 1200)});
  CacheCards({Card(514), Card(511), Card(900)});  // 513 is not among them
  // An empty list is still a non-null entry, so the later check on this key shows that the entry
  // itself was dropped.
  cache->AddOrUpdate("MarketPlayerResult", std::make_shared<std::vector<MarketPlayerResultPtr>>(), std::chrono::minutes(5));
  ServerLists({12, 14});

  auto sold = Detect(1, 8);
  EXPECT_EQ(CardIds(sold.players), "[511]") << "13's card is credited, not reported";
  EXPECT_EQ(sold.amount, 966) << "(400 + 650) less 8 per cent";
  EXPECT_EQ(CachedAmountOf(1), coins + 966);
  EXPECT_EQ(IdsOf(CachedCards()), (Ids{514, 900}));
  EXPECT_EQ(IdsOf(CachedListings()), (Ids{12, 14})) << "the fresh list";
  EXPECT_FALSE(cache->Get<MarketPlayerResultList>("MarketPlayerResult"));
  EXPECT_EQ(log, (Strings{"balance 1 966", "sold [511] 966"}));

  log.clear();
  // The first run left 12 and 14 as the cached listings, so the same answer now shows no
  // difference.
  ServerLists({12, 14});
  auto again = Detect(1, 8);
  EXPECT_TRUE(again.players.empty());
  EXPECT_EQ(again.amount, 0) << "each sale is found once";
  EXPECT_EQ(log, (Strings{"balance 1 0", "sold [] 0"})) << "0 is assigned too";
}

TEST_F(MarketSoldTest, TheCreditIsThePriceLessTheFeeInSinglePrecisionHalvesToEven) {
  struct Case {
    std::int64_t fee, sum;
    std::int32_t credit;
  };
  // Exact halves tell the rounding rules apart: 25 less 10 per cent is 22.5 and gives 22, where
  // rounding up would give 23; 35 gives 31.5 and then 32, where cutting off would give 31.
  for (const Case& c : {Case{8, 2500, 2300}, Case{10, 25, 22}, Case{10, 35, 32}, Case{15, 10, 8}, Case{5, 30, 28}, Case{7, 3333, 3100},
                        Case{100, 999, 0}, Case{10, 3500, 3150}, Case{10, 5, 4}, Case{10, 15, 14}, Case{10, 1005, 904}, Case{5, 3, 3},
                        Case{5, 70, 66}, Case{0, 777, 777}})
    EXPECT_EQ(MarketPlayerSoldAction::Amount(c.fee, c.sum), c.credit) << "fee " << c.fee << ", sum " << c.sum;
}

TEST_F(MarketSoldTest, NothingCachedSellsNothingAndStillAssignsZero) {
  LoadBalances();
  CacheCards({Card(511)});
  auto sold = Detect(1, 5);
  EXPECT_TRUE(sold.players.empty());
  EXPECT_EQ(sold.amount, 0);
  EXPECT_EQ(IdsOf(CachedCards()), (Ids{511}));
  EXPECT_EQ(server.RequestsTo("api/v3/market/franchise/players").size(), 1u) << "the own listings read afresh";
  EXPECT_EQ(log, (Strings{"balance 1 0", "sold [] 0"}));
}

// A 404, a JSON null and an empty 200 all say nothing of the listings: none of them is a sale
// (the null and the empty body used to read as an empty list, selling every cached listing).
TEST_F(MarketSoldTest, AServerWithoutAnAnswerSellsNothingAndKeepsWhatWasKnown) {
  const struct {
    int status;
    const char* body;
  } cases[] = {{404, ""}, {200, "null"}, {200, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " \"" + c.body + "\"");
    log.clear();
    LoadBalances();
    const std::int64_t coins = CachedAmountOf(1);
    CacheListings({Priced(11, 511, 400), Priced(12, 512, 900)});
    CacheCards({Card(511), Card(512)});
    // Read as an empty list, any of these answers would sell both listings and credit 1235, which
    // is 1300 less 5 per cent.
    Answer("GET", "api/v3/market/franchise/players", c.body, c.status);
    auto sold = Detect(1, 5);
    EXPECT_TRUE(sold.players.empty());
    EXPECT_EQ(sold.amount, 0);
    EXPECT_EQ(CachedAmountOf(1), coins);
    EXPECT_EQ(IdsOf(CachedCards()), (Ids{511, 512}));
    EXPECT_EQ(IdsOf(CachedListings()), (Ids{11, 12})) << "a later run can still find the sales";
    EXPECT_EQ(log, (Strings{"balance 1 0", "sold [] 0"}));
  }
}

TEST_F(MarketSoldTest, PricesBeyondThirtyTwoBitsFailBeforeAnyCardLeavesOrAnythingIsCredited) {
  LoadBalances();
  const std::int64_t coins = CachedAmountOf(1);
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The sum of the sold prices is what overflows: 2147483647 + 2 passes the 32-bit limit, although
  // 95 per cent of it, about 2040109467, would fit. Listing 13 is still at the server and adds
  // nothing.
  CacheListings({Priced(11, 511, kMax), Priced(12, 512, 2), Priced(13, 513, 5)});
  CacheCards({Card(511), Card(512), Card(513)});
  ServerLists({13});
  auto run = Await(Get<IMarketPlayerSoldAction>()->ProcessAsync({1, 5}));
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_THROW((void)run.Result(), Engine::OverflowException);
  EXPECT_EQ(IdsOf(CachedCards()), (Ids{511, 512, 513}));
  EXPECT_EQ(CachedAmountOf(1), coins);
  // Not even a zero balance change is announced, unlike a run that finds no sales.
  EXPECT_EQ(log, Strings{});
}

// A fee outside 0..100 per cent or a negative sold price would take money or credit more than was
// sold: refused as a bad answer with the balance and the cards as they were.
TEST_F(MarketSoldTest, AFeeOrAPriceNoSaleCanHaveIsRefusedWithNothingChanged) {
  struct Case {
    std::int64_t fee;
    std::int32_t price;
  };
  // Unchecked, a fee of -100 would credit 800 for a price of 400, and 101 would credit -4; with
  // the smallest 64-bit fee, 100 - fee itself overflows. The last case has a valid fee, so its
  // refusal comes from the price.
  for (const Case& c : {Case{-100, 400}, Case{101, 400}, Case{std::numeric_limits<std::int64_t>::min(), 400}, Case{10, -400}}) {
    SCOPED_TRACE("fee " + std::to_string(c.fee) + ", price " + std::to_string(c.price));
    cache->DeleteAll();
    log.clear();
    LoadBalances();
    const std::int64_t coins = CachedAmountOf(1);
    CacheListings({Priced(11, 511, c.price), Priced(12, 512, 900)});
    CacheCards({Card(511), Card(512)});
    ServerLists({12});
    auto run = Await(Get<IMarketPlayerSoldAction>()->ProcessAsync({1, c.fee}));
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW((void)run.Result(), Engine::FormatException);
    EXPECT_EQ(IdsOf(CachedCards()), (Ids{511, 512}));
    EXPECT_EQ(CachedAmountOf(1), coins);
    EXPECT_EQ(log, Strings{});
  }
}

TEST_F(MarketSoldTest, ASoldListingWithoutItsCardIsCreditedAndMatchesNoCard) {
  LoadBalances();
  auto bare = Listing(11, nullptr);
  bare->price = 100;
  CacheListings({bare, Priced(12, 512, 200)});
  // Card 0 would catch a missing card being read as id 0: it must stay while 512 leaves.
  CacheCards({Card(0), Card(512)});
  // An empty array is a real answer, unlike a null or an empty body, so both listings are sold.
  ServerLists({});
  auto sold = Detect(1, 0);
  EXPECT_EQ(CardIds(sold.players), "[512]");
  EXPECT_EQ(sold.amount, 300);
  EXPECT_EQ(IdsOf(CachedCards()), (Ids{0}));
}

TEST_F(MarketSoldTest, AListingBoughtAtTheStandInByAnotherAccountIsFoundCreditedAndAnnounced) {
  LoadBalances();
  const std::int64_t coins = CachedAmountOf(1);
  auto own = Result(Get<IMarketPlayerGetAllByFranchiseAction>()->ProcessAsync());
  ASSERT_TRUE(own);
  CacheCards({});
  MarketPlayerPtr listing;
  for (const auto& l : *own)
    if (l->player && l->player->baseId == 3010) listing = l;
  ASSERT_TRUE(listing);
  auto cards = std::make_shared<Players::UserPlayerList>();
  for (const auto& l : *own) cards->push_back(l->player);
  // The listed cards go into the card cache, because a sold card is reported only if it is found
  // there.
  cache->AddOrUpdate(Players::UserPlayerCachedDataSource::GetCacheKey(), cards, std::chrono::hours(1));

  // The purchase goes straight to the server, so the client's cache still holds the listing; that
  // difference is what the next run finds.
  EXPECT_EQ(server.BuyMarketListing(listing->id), 200) << "bought by the data set's second account";
  EXPECT_EQ(server.BuyMarketListing(listing->id), 404) << "sold once";
  EXPECT_EQ(server.BuyMarketListing((*own)[0]->id, "ready-player"), 400) << "not one's own";

  auto sold = Detect(1, 5);
  EXPECT_EQ(CardIds(sold.players), "[" + std::to_string(listing->player->id) + "]");
  EXPECT_EQ(sold.amount, 3990) << "4,200 less the fee";
  EXPECT_EQ(CachedAmountOf(1), coins + 3990);
  EXPECT_EQ(IdsOf(CachedListings()).size(), 3u);
  EXPECT_EQ(log, (Strings{"balance 1 3990", "sold " + CardIds(sold.players) + " 3990"}));
}

}  // namespace
}  // namespace VNT::Market::Testing
