// A buy against a hostile price or a lost answer, at the stand-in: a price no listing can have is
// refused before anything is sent; a buy the server made whose answer never came reads the coins
// and the cards again, so the client shows what the server holds, and buying again buys nothing.
#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/net/HTTPRequest.h"
#include "framework/core/api/UnknownOutcome.h"
#include "game/market/tests/MarketTestSupport.h"
#include "game/players/logic/PlayerGetAllActions.h"

namespace VNT::Market::Testing {
namespace {

class MarketBuyFaultTest : public MarketActionTest {
 protected:
  // The stand-in's kept coins of the ready player.
  std::int64_t ServerCoins() {
    const nlohmann::json state = nlohmann::json::parse(server.Economy(AccountName()));
    for (const auto& balance : state["balances"])
      if (balance["currencyId"] == 1) return balance["amount"].get<std::int64_t>();
    return -1;
  }
  // The cards the server holds for the ready player, read past every cache.
  Ids ServerCards() { return IdsOf(Result(client->GetAsync<Players::SharedUserPlayerList>("api/v3/user/players", true))); }
  // The cheapest active listing of another franchise.
  MarketPlayerPtr CheapestOtherListing() {
    const auto own = Result(Get<IMarketPlayerGetAllByFranchiseAction>()->ProcessAsync());
    const auto found = Result(Get<IMarketPlayerGetAllByFilterAction>()->ProcessAsync({{}, 50}));
    MarketPlayerPtr cheapest;
    if (found)
      for (const auto& listing : *found) {
        const bool isOwn = own && std::any_of(own->begin(), own->end(), [&](const MarketPlayerPtr& l) { return l->id == listing->id; });
        if (!isOwn && (!cheapest || listing->price < cheapest->price)) cheapest = listing;
      }
    server.ClearRecord();
    return cheapest;
  }
  static std::size_t Count(const Players::SharedUserPlayerList& cards, std::int64_t id) {
    return cards ? static_cast<std::size_t>(std::count_if(cards->begin(), cards->end(), [&](const auto& c) { return c && c->id == id; })) : 0;
  }
};

TEST_F(MarketBuyFaultTest, APriceNoListingCanHaveIsRefusedBeforeAnythingIsSent) {
  LoadBalances();
  const auto listing = CheapestOtherListing();
  ASSERT_TRUE(listing);
  const std::int64_t coins = CachedAmountOf(1);
  for (const std::int64_t price : {std::int64_t{-1000}, std::int64_t{-1}, std::int64_t{2147483648},
                                   std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    SCOPED_TRACE(price);
    auto task = Await(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, listing->id, price, 1}));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW((void)task.Result(), Engine::FormatException);
    EXPECT_EQ(CachedAmountOf(1), coins);
  }
  EXPECT_EQ(MarketCalls(), Strings{}) << "nothing bought";
  EXPECT_EQ(ServerCoins(), coins);
  EXPECT_EQ(log, Strings{});
}

TEST_F(MarketBuyFaultTest, ABuyWhoseAnswerIsLostShowsWhatTheServerHoldsAndIsNeverMadeTwice) {
  LoadBalances();
  const auto before = Result(Get<Players::IUserPlayerGetAllAction>()->ProcessAsync());
  const auto listing = CheapestOtherListing();
  ASSERT_TRUE(listing && listing->player);
  const std::int64_t card = listing->player->id;
  const std::int64_t coins = CachedAmountOf(1);
  ASSERT_EQ(ServerCoins(), coins);
  const std::string path = "api/v3/market/players/" + std::to_string(listing->id);
  server.DropAnswers("PUT", path);

  auto lost = Await(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, listing->id, listing->price, 1}));

  ASSERT_TRUE(lost.IsFaulted());
  EXPECT_TRUE(Orvex::Core::IsOutcomeUnknown(lost.Exception())) << "the request went out and no answer came";
  EXPECT_EQ(ServerCoins(), coins - listing->price) << "the stand-in sold before the connection went";
  EXPECT_EQ(CachedAmountOf(1), ServerCoins()) << "the coins shown are the server's";
  EXPECT_EQ(Count(CachedCards(), card), 1u) << "the bought card is shown once";
  EXPECT_EQ(IdsOf(CachedCards()), ServerCards());
  EXPECT_EQ(log, (Strings{"balance 1 " + std::to_string(-listing->price)})) << "the coins' change is announced, no purchase";

  // Buying again finds the listing gone: nothing is charged or added.
  log.clear();
  EXPECT_EQ(Outcome(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, listing->id, listing->price, 1})), "not found");
  EXPECT_EQ(ServerCoins(), coins - listing->price);
  EXPECT_EQ(CachedAmountOf(1), ServerCoins());
  EXPECT_EQ(Count(CachedCards(), card), 1u);
  EXPECT_EQ(server.RequestsTo(path).size(), 2u) << "the lost buy was never sent again by itself";
  EXPECT_EQ(log, Strings{});
  EXPECT_EQ(Count(std::make_shared<Players::UserPlayerList>(before), card), 0u);
}

// An answer later than the client's time-out: the outcome is just as unknown; here the server did
// not sell, and the state read again shows exactly that.
TEST_F(MarketBuyFaultTest, ABuyAnsweredAfterTheTimeOutReadsTheStateAgainAndShowsNothingBought) {
  LoadBalances();
  const auto before = Result(Get<Players::IUserPlayerGetAllAction>()->ProcessAsync());
  server.ClearRecord();
  const std::int64_t coins = CachedAmountOf(1);
  const auto defaults = Engine::HTTPManager::DefaultTimeouts();
  Engine::HTTPManager::SetDefaultTimeouts(defaults.connect, std::chrono::milliseconds(300));
  server.Script("PUT", "api/v3/market/players/8812", ScriptedAnswer{.delay = std::chrono::seconds(30), .times = 1});
  auto late = Await(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, 8812, 100, 1}));
  Engine::HTTPManager::SetDefaultTimeouts(defaults.connect, defaults.processing);

  ASSERT_TRUE(late.IsFaulted());
  EXPECT_TRUE(Orvex::Core::IsOutcomeUnknown(late.Exception()));
  EXPECT_EQ(Calls(), (Strings{"PUT api/v3/market/players/8812", "GET api/v2/user/balances", "GET api/v3/user/players"}));
  EXPECT_EQ(CachedAmountOf(1), coins);
  EXPECT_EQ(IdsOf(CachedCards()), IdsOf(std::make_shared<Players::UserPlayerList>(before)));
  EXPECT_EQ(log, Strings{}) << "nothing changed, nothing announced";
}

TEST_F(MarketBuyFaultTest, ARefusedOrUnreachedBuyReadsNothingAgain) {
  LoadBalances();
  (void)Result(Get<Players::IUserPlayerGetAllAction>()->ProcessAsync());
  server.ClearRecord();
  const std::int64_t coins = CachedAmountOf(1);
  Answer("PUT", "api/v3/market/players/8812", R"({"code":"market-insufficientfunds"})", 400);
  EXPECT_EQ(Outcome(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, 8812, 100, 1})), "refused market-insufficientfunds");
  EXPECT_EQ(Calls(), (Strings{"PUT api/v3/market/players/8812"})) << "a refusal is known: nothing is read again";
  EXPECT_EQ(CachedAmountOf(1), coins);
  EXPECT_EQ(log, Strings{});
}

}  // namespace
}  // namespace VNT::Market::Testing
