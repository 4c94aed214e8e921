// A buy against a hostile price or a lost answer, at the stand-in: a price no listing can have is
// refused before anything is sent; a buy the server made whose answer never came reads the coins
// and the cards again, so the client shows what the server holds, and buying again buys nothing.
// A buy, a listing or a relist answered without its record fails and changes nothing.
#include <limits>

#include "engine/base/Console.h"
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
    // -1 stands for no balance in currency 1, so a missing balance fails a comparison with a real
    // amount and does not pass as zero coins.
    return -1;
  }
  // The cards the server holds for the ready player, read past every cache.
  Ids ServerCards() { return IdsOf(Result(client->GetAsync<Players::SharedUserPlayerList>("api/v3/user/players", true))); }
  // The cheapest active listing of another franchise.
  MarketPlayerPtr CheapestOtherListing() {
    const auto own = Result(Get<IMarketPlayerGetAllByFranchiseAction>()->ProcessAsync());
    // An empty filter with a limit of 50, so the result is the cheapest of at most 50 listings and
    // not necessarily of the whole market.
    const auto found = Result(Get<IMarketPlayerGetAllByFilterAction>()->ProcessAsync({{}, 50}));
    MarketPlayerPtr cheapest;
    if (found)
      for (const auto& listing : *found) {
        // Compared by id, because the two answers decode into separate objects. If the own
        // listings gave no value, nothing counts as own. The strict less-than keeps the first of
        // equal prices: of 500, 300 and 300 the second is returned.
        const bool isOwn = own && std::any_of(own->begin(), own->end(), [&](const MarketPlayerPtr& l) { return l->id == listing->id; });
        if (!isOwn && (!cheapest || listing->price < cheapest->price)) cheapest = listing;
      }
    // Drops the two reads made here, so a caller that counts requests afterwards sees its own
    // alone. The result is null when nothing suitable was found, so callers assert it first.
    server.ClearRecord();
    return cheapest;
  }
  // A null list counts as 0 and null entries are skipped, so an uncached list and a list without
  // the card give the same answer. Check for null separately where the difference matters.
  static std::size_t Count(const Players::SharedUserPlayerList& cards, std::int64_t id) {
    return cards ? static_cast<std::size_t>(std::count_if(cards->begin(), cards->end(), [&](const auto& c) { return c && c->id == id; })) : 0;
  }
};

TEST_F(MarketBuyFaultTest, APriceNoListingCanHaveIsRefusedBeforeAnythingIsSent) {
  LoadBalances();
  const auto listing = CheapestOtherListing();
  ASSERT_TRUE(listing);
  const std::int64_t coins = CachedAmountOf(1);
  // All five lie outside 0 to 2147483647. 2147483648 is one past the largest signed 32-bit value,
  // and the two limits would expose a check that overflows or narrows the price before comparing
  // it.
  for (const std::int64_t price : {std::int64_t{-1000}, std::int64_t{-1}, std::int64_t{2147483648},
                                   std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    SCOPED_TRACE(price);
    auto task = Await(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, listing->id, price, 1}));
    ASSERT_TRUE(task.IsFaulted());
    // Result() rethrows the failure the task holds, which is how its type is checked. The cast
    // only discards the value.
    EXPECT_THROW((void)task.Result(), Engine::FormatException);
    EXPECT_EQ(CachedAmountOf(1), coins);
  }
  // Checked once after the loop: the record is not cleared between prices, so a single request
  // from any of the five would show here.
  EXPECT_EQ(MarketCalls(), Strings{}) << "nothing bought";
  EXPECT_EQ(ServerCoins(), coins);
  EXPECT_EQ(log, Strings{});
}

TEST_F(MarketBuyFaultTest, ABuyWhoseAnswerIsLostShowsWhatTheServerHoldsAndIsNeverMadeTwice) {
  LoadBalances();
  // Fills the card cache and keeps the cards from before the buy. The last check uses them to
  // prove that the bought card was not already owned, so the count of one comes from this buy.
  const auto before = Result(Get<Players::IUserPlayerGetAllAction>()->ProcessAsync());
  const auto listing = CheapestOtherListing();
  ASSERT_TRUE(listing && listing->player);
  const std::int64_t card = listing->player->id;
  const std::int64_t coins = CachedAmountOf(1);
  // Client and server must agree before the buy, or their agreement afterwards would prove
  // nothing.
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
  // With a price of 300 the one entry is "balance 1 -300". The new card is not in the log because
  // this test does not listen for UserPlayerCreatedMessage; the last test in this file does.
  EXPECT_EQ(log, (Strings{"balance 1 " + std::to_string(-listing->price)})) << "the coins' change is announced, no purchase";

  // Buying again finds the listing gone: nothing is charged or added.
  log.clear();
  EXPECT_EQ(Outcome(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, listing->id, listing->price, 1})), "not found");
  EXPECT_EQ(ServerCoins(), coins - listing->price);
  EXPECT_EQ(CachedAmountOf(1), ServerCoins());
  EXPECT_EQ(Count(CachedCards(), card), 1u);
  // One request from the lost buy and one from the deliberate second buy. The record has not been
  // cleared since CheapestOtherListing, so a hidden retry would make it three.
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
  // The time-outs are static and shared by later requests. They are put back right after the wait
  // and before the first ASSERT, because a failing ASSERT leaves the test at once and would leave
  // 300 ms in force for other tests.
  const auto defaults = Engine::HTTPManager::DefaultTimeouts();
  Engine::HTTPManager::SetDefaultTimeouts(defaults.connect, std::chrono::milliseconds(300));
  // The 30 second delay is a hundred times the 300 ms limit, so the time-out wins even on a slow
  // machine.
  server.Script("PUT", "api/v3/market/players/8812", ScriptedAnswer{.delay = std::chrono::seconds(30), .times = 1});
  auto late = Await(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, 8812, 100, 1}));
  Engine::HTTPManager::SetDefaultTimeouts(defaults.connect, defaults.processing);

  ASSERT_TRUE(late.IsFaulted());
  EXPECT_TRUE(Orvex::Core::IsOutcomeUnknown(late.Exception()));
  // Pins the recovery order: the buy goes out once, then the balances are read, then the owned
  // cards.
  EXPECT_EQ(Calls(), (Strings{"PUT api/v3/market/players/8812", "GET api/v2/user/balances", "GET api/v3/user/players"}));
  EXPECT_EQ(CachedAmountOf(1), coins);
  EXPECT_EQ(IdsOf(CachedCards()), IdsOf(std::make_shared<Players::UserPlayerList>(before)));
  EXPECT_EQ(log, Strings{}) << "nothing changed, nothing announced";
}

TEST_F(MarketBuyFaultTest, ARefusedOrUnreachedBuyReadsNothingAgain) {
  LoadBalances();
  (void)Result(Get<Players::IUserPlayerGetAllAction>()->ProcessAsync());
  // Removes the loading reads of balances and cards, which are the same requests a recovery would
  // make and would hide the difference.
  server.ClearRecord();
  const std::int64_t coins = CachedAmountOf(1);
  // The code in the body becomes the text after "refused" in the outcome. A 400 is a decision by
  // the server, so the cached state still holds and needs no recovery.
  Answer("PUT", "api/v3/market/players/8812", R"({"code":"market-insufficientfunds"})", 400);
  EXPECT_EQ(Outcome(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, 8812, 100, 1})), "refused market-insufficientfunds");
  EXPECT_EQ(Calls(), (Strings{"PUT api/v3/market/players/8812"})) << "a refusal is known: nothing is read again";
  EXPECT_EQ(CachedAmountOf(1), coins);
  EXPECT_EQ(log, Strings{});
}

// The answers that carry no record: the client's plain decoding made a new empty one of the first two.
struct RecordlessAnswer {
  const char* name;
  int status;
  const char* body;
};
// Used by the buy test and by the listing and relist test. The first is valid JSON without an
// object, the second is no JSON at all, and a 204 has no body by definition, so a decoder meets
// each in a different way.
constexpr RecordlessAnswer kRecordlessAnswers[] = {
    {"JSON null", 200, "null"}, {"empty 200", 200, ""}, {"204", 204, ""}};

std::string FailureText(const std::exception_ptr& failure) {
  return Engine::DescribeException(failure);
}

TEST_F(MarketBuyFaultTest, ABuyAnsweredWithoutItsPlayerFailsAndChangesNothing) {
  LoadBalances();
  const auto before = Result(Get<Players::IUserPlayerGetAllAction>()->ProcessAsync());
  // Turns each newly announced card into a log line, so an empty card handed to the client would
  // break the empty-log check below.
  Listen<Players::UserPlayerCreatedMessage>([](const auto& m) { return "card " + CardIds({m.userPlayer}); });
  const std::int64_t coins = CachedAmountOf(1);
  for (const auto& c : kRecordlessAnswers) {
    SCOPED_TRACE(c.name);
    server.ClearRecord();
    log.clear();
    Answer("PUT", "api/v3/market/players/8812", c.body, c.status);

    auto task = Await(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, 8812, 100, 1}));

    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW((void)task.Result(), Engine::FormatException);
    // A refused price raises the same exception type, so the text is what shows that the request
    // was sent and its answer rejected.
    EXPECT_NE(FailureText(task.Exception()).find("8812 was answered without the bought player"), std::string::npos)
        << FailureText(task.Exception());
    // If this failure were classed as an unknown outcome, the buy would read balances and cards
    // again, which the next check rules out.
    EXPECT_FALSE(Orvex::Core::IsOutcomeUnknown(task.Exception())) << "the server answered";
    EXPECT_EQ(Calls(), (Strings{"PUT api/v3/market/players/8812"})) << "an answer is known: nothing is read again";
    EXPECT_EQ(CachedAmountOf(1), coins) << "nothing charged";
    EXPECT_EQ(IdsOf(CachedCards()), IdsOf(std::make_shared<Players::UserPlayerList>(before)))
        << "no empty card assigned";
    EXPECT_EQ(log, Strings{}) << "no purchase, balance change or card announced";
  }
}

TEST_F(MarketBuyFaultTest, AListingOrARelistAnsweredWithoutItsRecordsFailsAndChangesNothing) {
  ServeSettingsWith({});
  const Players::UserPlayerList cards = {Card(700), Card(501, Location::Market)};
  // Listing 31 holds the same object as owned card 501, while card 700 is the one the create
  // action tries to list.
  const std::vector<MarketPlayerPtr> own = {Listing(31, cards[1], 1000)};
  struct Write {
    const char* name;
    const char* method;
    const char* path;
    std::function<std::exception_ptr()> run;  // the failure, none on success
    const char* says;
  };
  // Generic because the two actions return tasks of different result types. It reduces both to the
  // exception, or null on success, so one loop can check them.
  auto failureOf = [&](auto task) -> std::exception_ptr {
    auto done = Await(std::move(task));
    return done.IsFaulted() ? done.Exception() : nullptr;
  };
  const Write writes[] = {
      {"listing", "POST", "api/v3/market/players",
       [&] {
         return failureOf(Get<IMarketPlayerCreateAction>()->ProcessAsync({700, 2500}));
       },
       "owned card 700 was answered without the new listing"},
      {"relist", "PUT", "api/v3/market/players/relist",
       [&] { return failureOf(Get<IMarketPlayerRelistAllAction>()->ProcessAsync({31})); },
       "1 market listings was answered without the relisted listings"},
  };
  for (const auto& w : writes)
    for (const auto& c : kRecordlessAnswers) {
      SCOPED_TRACE(std::string(w.name) + ", " + c.name);
      // Both entries are set anew in each of the six runs, two writes by three answers, so damage
      // from one run cannot carry into the next.
      CacheCards(cards);
      CacheListings(own);
      log.clear();
      Answer(w.method, w.path, c.body, c.status);

      const std::exception_ptr failure = w.run();

      // Null here would mean that the action ended without an error, which a caller could not tell
      // from a normal end.
      ASSERT_TRUE(failure) << "not taken for the quiet refusal at the maximum";
      EXPECT_THROW(std::rethrow_exception(failure), Engine::FormatException);
      EXPECT_NE(FailureText(failure).find(w.says), std::string::npos) << FailureText(failure);
      EXPECT_EQ(server.RequestsTo(w.path).size(), 1u);
      EXPECT_EQ(IdsOf(CachedListings()), (Ids{31})) << "no empty listing cached, the relisted one kept";
      EXPECT_EQ(IdsOf(CachedCards()), (Ids{700, 501}));
      // The cache holds the same card objects as this list, so an early change to the card's
      // location would show here even though the ids stay the same.
      EXPECT_EQ(cards[0]->location, Location::Collection);
      EXPECT_EQ(log, Strings{}) << "nothing announced";
      server.ClearRecord();
    }
}

// The owned cards are read again whether or not the balances could be, and a failed read is said.
TEST_F(MarketBuyFaultTest, ALostBuyReadsTheCardsAgainEvenWhenTheBalancesCannotBeRead) {
  struct Case {
    const char* name;
    const char* failing;  // the read answered 500
    const char* warning;
    bool cardAnnounced;
  };
  const Case cases[] = {
      {"balances", "api/v2/user/balances",
       "The balances could not be read again after a market buy of unknown outcome.", true},
      {"cards", "api/v3/user/players", "The owned cards could not be read again after a market buy of unknown outcome.",
       false},
  };
  // Registered once, outside the loop; a second registration would log the same card twice in the
  // second round and break the count of one.
  Listen<Players::UserPlayerCreatedMessage>([](const auto& m) { return "card " + CardIds({m.userPlayer}); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each round without entries, so both loading reads fetch what the server holds after
    // the previous round's buy.
    cache->DeleteAll();
    LoadBalances();
    (void)Result(Get<Players::IUserPlayerGetAllAction>()->ProcessAsync());
    const auto listing = CheapestOtherListing();
    ASSERT_TRUE(listing && listing->player);
    const std::string path = "api/v3/market/players/" + std::to_string(listing->id);
    server.DropAnswers("PUT", path);
    // Set only after the loading reads: it answers a single request, and scripted earlier it would
    // be spent on them and not on the read that follows the lost buy.
    server.Script("GET", c.failing, ScriptedAnswer{.status = 500, .body = R"({"error":"boom"})", .times = 1});
    log.clear();

    // Created just before the buy, so warnings from the set-up are not counted.
    Engine::ConsoleCapture console;
    auto lost = Await(Get<IMarketPlayerBuyAction>()->ProcessAsync({42, listing->id, listing->price, 1}));

    ASSERT_TRUE(lost.IsFaulted());
    EXPECT_TRUE(Orvex::Core::IsOutcomeUnknown(lost.Exception()));
    const auto warnings = console.Texts(Engine::LogType::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [&](const std::string& w) { return w.find(c.warning) != std::string::npos; }),
              1)
        << testing::PrintToString(warnings);
    const std::string announced = "card [" + std::to_string(listing->player->id) + "]";
    // Counts one line and does not compare the whole log, because a balance change may be logged
    // beside it. When the card read fails, the client never learns of the new card and so cannot
    // announce it.
    EXPECT_EQ(std::count(log.begin(), log.end(), announced), c.cardAnnounced ? 1 : 0) << testing::PrintToString(log);
    if (c.cardAnnounced) {
      EXPECT_EQ(Count(CachedCards(), listing->player->id), 1u);
    } else {
      // The old list would lack the bought card, so it must not stay cached after the failed read.
      EXPECT_EQ(CachedCards(), nullptr) << "left uncached, so the next read asks the server";
    }
    server.ClearScripts();
  }
}

}  // namespace
}  // namespace VNT::Market::Testing
