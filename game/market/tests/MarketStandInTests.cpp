// The stand-in's market through the client's sources: the data set's listings, own listings and
// results of the ready player, the search, listing up to the maximum, buying between two
// franchises, a listing at the data set's buying price sold at once, withdrawing and relisting, on
// the server's clock.
#include <algorithm>

#include "game/market/tests/MarketTestSupport.h"

namespace VNT::Market::Testing {
namespace {

constexpr std::int64_t kNow = 1800000000;

class StandInMarketTest : public MarketTest {
 protected:
  void SetUp() override {
    // Set before the base set-up, so that a request made there already meets this clock.
    server.SetServerTime(kNow);
    MarketTest::SetUp();
  }
  nlohmann::json Cards(const std::shared_ptr<Orvex::Core::ApiClient>& of) {
    return Result(of->GetAsync<nlohmann::ordered_json>("api/v3/user/players"));
  }
  nlohmann::json CardWithId(const std::shared_ptr<Orvex::Core::ApiClient>& of, std::int64_t id) {
    for (const auto& card : Cards(of))
      if (card["id"] == id) return card;
    // A JSON null means the card is not there, and tests compare it with nullptr. Indexing it with
    // "location" gives null again, so a location check on a missing card fails instead of
    // throwing.
    return nullptr;
  }
  std::int64_t Coins(const std::shared_ptr<Orvex::Core::ApiClient>& of) {
    for (const auto& balance : Result(of->GetAsync<nlohmann::ordered_json>("api/v2/user/balances")))
      if (balance["currencyId"] == 1) return balance["amount"].get<std::int64_t>();
    // -1 keeps a missing balance apart from a balance of 0.
    return -1;
  }
  // Finds the first own listing by content card (baseId); the owned copy has its own id in
  // player->id. The result is null when no listing matches.
  MarketPlayerPtr OwnWithCard(std::int64_t baseId) {
    const auto own = Result(players->GetAllByFranchiseAsync());
    for (const auto& listing : *own)
      if (listing->player && listing->player->baseId == baseId) return listing;
    return nullptr;
  }
};

TEST_F(StandInMarketTest, TheReadyPlayerHasActiveAndExpiredListingsAndSoldResultsNetOfTheFee) {
  const auto own = Result(players->GetAllByFranchiseAsync());
  ASSERT_TRUE(own);
  std::vector<std::int64_t> cards;
  int active = 0, expired = 0;
  for (const auto& listing : *own) {
    ASSERT_TRUE(listing->player);
    cards.push_back(listing->player->baseId);
    EXPECT_EQ(listing->player->location, Location::Market);
    (listing->expirationTimestamp > kNow ? active : expired)++;
  }
  EXPECT_EQ(cards, (Ids{3058, 3010, 3020, 3030}));
  EXPECT_EQ(active, 2);
  EXPECT_EQ(expired, 2);

  const auto sold = Result(results->GetAllAsync());
  ASSERT_TRUE(sold && sold->size() == 2u);
  EXPECT_EQ((*sold)[0]->price, 4000);
  EXPECT_EQ((*sold)[0]->netPrice, 3800) << "five per cent kept as the fee";
  EXPECT_EQ((*sold)[1]->netPrice, 2375);
  // The two expired own listings are not counted: 37 + 2 is 39, not 41.
  EXPECT_EQ(Result(statistics->GetAsync())->activePlayerCount, 39) << "the other franchise's 37 and the two own";
}

TEST_F(StandInMarketTest, TheSearchFindsActiveListingsSoonestExpiryFirstUpToTheLimit) {
  Players::PlayerFilter any;
  const auto first = Result(players->GetAllAsync(any, 25));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 25u);
  // The strict comparison lets listings with equal expiry stand in either order.
  EXPECT_TRUE(std::is_sorted(first->begin(), first->end(),
                             [](const auto& a, const auto& b) { return a->expirationTimestamp < b->expirationTimestamp; }));
  EXPECT_TRUE(std::all_of(first->begin(), first->end(), [](const auto& l) { return l->expirationTimestamp > kNow; }));
  EXPECT_LE(first->front()->expirationTimestamp, kNow + 60) << "one listing ends within a minute";
  EXPECT_EQ(Result(players->GetAllAsync(any, 100))->size(), 39u) << "the lapsed listing is never found";

  Players::PlayerFilter card;
  card.baseId = 3001;  // a card the ready player owns
  const auto copies = Result(players->GetAllAsync(card, 25));
  std::vector<std::int32_t> prices;
  for (const auto& l : *copies) prices.push_back(l->price);
  // The order is that of expiry, not of price; the cap of 2500 below then drops the 3100 copy and
  // leaves two.
  EXPECT_EQ(prices, (std::vector<std::int32_t>{3100, 2400, 1900}));
  card.maxPrice = 2500;
  EXPECT_EQ(Result(players->GetAllAsync(card, 25))->size(), 2u);

  Players::PlayerFilter quarterbacks;
  quarterbacks.positions = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1});
  quarterbacks.minPrimaryRating = 85;
  Ids found;
  const auto best = Result(players->GetAllAsync(quarterbacks, 25));
  for (const auto& l : *best) found.push_back(l->player->baseId);
  EXPECT_EQ(found, (Ids{40242, 3054}));

  Players::PlayerFilter own;
  own.baseId = 3010;
  EXPECT_EQ(Result(players->GetAllAsync(own, 25))->size(), 1u) << "the caller's own listings are found too";
}

TEST_F(StandInMarketTest, ListingMovesTheCardToTheMarketUpToTheMaximum) {
  std::vector<std::int64_t> unlisted;
  for (const auto& card : Cards(client))
    if (card["location"] == 1 && unlisted.size() < 5) unlisted.push_back(card["id"].get<std::int64_t>());
  ASSERT_EQ(unlisted.size(), 5u);
  // The account starts with four listings, two of them expired, so these four make eight; the
  // fifth is refused and its card stays where it was.
  for (std::size_t i = 0; i < 4; ++i) {
    auto listing = Result(cachedPlayers->AddToMarketAsync(unlisted[i], 1000 + static_cast<std::int64_t>(i)));
    ASSERT_TRUE(listing && listing->player);
    EXPECT_EQ(listing->player->location, Location::Market);
    EXPECT_EQ(listing->expirationTimestamp, kNow + 3 * kDay);
    EXPECT_EQ(CardWithId(client, unlisted[i])["location"], 3);
  }
  EXPECT_EQ(Outcome(cachedPlayers->AddToMarketAsync(unlisted[4], 1000)), "refused market-maximumplayeramountreached");
  EXPECT_EQ(CardWithId(client, unlisted[4])["location"], 1);
  // The maximum is still reached here, yet the answer names the existing listing, so that refusal
  // takes precedence.
  EXPECT_EQ(Outcome(players->AddToMarketAsync(unlisted[0], 1000)), "refused market-alreadylisted");
}

TEST_F(StandInMarketTest, BuyingMovesTheCardPaysTheSellerLessTheFeeAndLeavesAResult) {
  server.AddAccount("playoff-player", "pw");
  auto buyer = SignedIn("playoff-player", "pw");
  auto buyerSource = std::make_shared<MarketPlayerDataSource>(buyer);
  const auto listing = OwnWithCard(3010);
  ASSERT_TRUE(listing);
  // Of the price of 4,200 the seller gets 3,990, and the remaining 210 is the fee of five per
  // cent.
  const std::int64_t buyerCoins = Coins(buyer), sellerCoins = Coins(client);

  auto bought = Result(buyerSource->BuyFromMarketAsync(listing->id));
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->location, Location::Collection);
  EXPECT_EQ(bought->acquiredPrice, listing->price);
  // The buyer's card is looked up by the id in the answer, the seller's by the id in the listing,
  // so each side is checked with the id it was given.
  EXPECT_NE(CardWithId(buyer, bought->id), nullptr);
  EXPECT_EQ(CardWithId(client, listing->player->id), nullptr) << "the card left the seller";
  EXPECT_EQ(Coins(buyer), buyerCoins - 4200);
  EXPECT_EQ(Coins(client), sellerCoins + 3990);
  const auto sold = Result(results->GetAllAsync());
  // Two results were there before this sale, and the new one comes last.
  ASSERT_EQ(sold->size(), 3u);
  EXPECT_EQ(sold->back()->id, listing->id);
  EXPECT_EQ(sold->back()->netPrice, 3990);

  EXPECT_EQ(Outcome(buyerSource->BuyFromMarketAsync(listing->id)), "not found") << "sold once";
  EXPECT_EQ(Outcome(buyerSource->BuyFromMarketAsync(OwnWithCard(3058)->id)), "refused market-insufficientfunds");
  // Asked through the seller's own client, the same listing is refused for its owner and not for
  // the coins.
  EXPECT_EQ(Outcome(players->BuyFromMarketAsync(OwnWithCard(3058)->id)), "refused market-ownplayer");
  EXPECT_EQ(Outcome(buyerSource->BuyFromMarketAsync(OwnWithCard(3020)->id)), "not found") << "an expired listing is not for sale";
}

// The data set's "boughtAtPrice" (2,222): the buyer takes such a listing at once, the answer still
// being the listing as made, and pays the seller less the fee; a listing at another price stays.
TEST_F(StandInMarketTest, AListingAtTheDataSetsBuyingPriceIsSoldAtOnceAndOneAtAnotherPriceStays) {
  std::vector<std::int64_t> unlisted;
  for (const auto& card : Cards(client))
    if (card["location"] == 1 && unlisted.size() < 2) unlisted.push_back(card["id"].get<std::int64_t>());
  ASSERT_EQ(unlisted.size(), 2u);
  const std::int64_t sellerCoins = Coins(client);

  // 95 per cent of 2,222 is 2,110.9, which is paid as 2,111.
  auto sold = Result(cachedPlayers->AddToMarketAsync(unlisted[0], 2222));
  ASSERT_TRUE(sold && sold->player);
  EXPECT_EQ(sold->price, 2222);
  EXPECT_EQ(sold->player->id, unlisted[0]);
  // One coin more is enough to keep the listing; had it been sold too, the seller's gain below
  // would be larger than 2,111.
  auto kept = Result(cachedPlayers->AddToMarketAsync(unlisted[1], 2223));
  ASSERT_TRUE(kept);

  EXPECT_EQ(Coins(client), sellerCoins + 2111) << "2,222 less the 5 % fee, once";
  EXPECT_EQ(CardWithId(client, unlisted[0]), nullptr) << "the card left the seller";
  EXPECT_EQ(CardWithId(client, unlisted[1])["location"], 3);
  std::vector<std::int64_t> own;
  const auto listings = Result(players->GetAllByFranchiseAsync());
  ASSERT_TRUE(listings);
  for (const auto& listing : *listings) own.push_back(listing->id);
  EXPECT_EQ(std::count(own.begin(), own.end(), sold->id), 0);
  EXPECT_EQ(std::count(own.begin(), own.end(), kept->id), 1);
  const auto finished = Result(results->GetAllAsync());
  ASSERT_TRUE(finished && !finished->empty());
  EXPECT_EQ(finished->back()->id, sold->id);
  EXPECT_EQ(finished->back()->netPrice, 2111);
}

TEST_F(StandInMarketTest, WithdrawingAndRelistingAnswer404ForAListingGone) {
  CacheCards({});
  const auto expired = OwnWithCard(3020), other = OwnWithCard(3030);
  ASSERT_TRUE(expired && other);
  // Fills the listing cache, so that the comparison near the end tests how withdrawing and
  // relisting changed it, not a first load.
  Result(cachedPlayers->GetAllByFranchiseAsync());

  // Each entry pairs the listing id with the id of its card; relisting takes listing ids alone.
  EXPECT_TRUE(Result(cachedPlayers->RemoveFromMarketAsync({{expired->id, expired->player->id}})));
  // The withdrawn card goes to location 2, neither the market's 3 nor the 1 that the listable
  // cards above had.
  EXPECT_EQ(CardWithId(client, expired->player->id)["location"], 2);
  EXPECT_EQ(Outcome(cachedPlayers->RemoveFromMarketAsync({{expired->id, expired->player->id}})), "not found");
  EXPECT_EQ(Outcome(cachedPlayers->RelistOnMarketAsync({expired->id})), "not found");

  const auto relisted = Result(cachedPlayers->RelistOnMarketAsync({other->id}));
  ASSERT_TRUE(relisted && relisted->size() == 1u);
  // Relisting makes a new listing with its own id and a fresh three-day term for the same card,
  // which is why the old id is not found afterwards.
  EXPECT_NE(relisted->front()->id, other->id);
  EXPECT_EQ(relisted->front()->expirationTimestamp, kNow + 3 * kDay);
  EXPECT_EQ(relisted->front()->player->id, other->player->id);
  EXPECT_EQ(IdsOf(CachedListings()), IdsOf(Result(players->GetAllByFranchiseAsync())) ) << "the cache follows the server";
  EXPECT_EQ(Outcome(players->RelistOnMarketAsync({other->id})), "not found");
}

}  // namespace
}  // namespace VNT::Market::Testing
