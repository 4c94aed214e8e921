#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

// The server's clock when the accounts are made, in seconds. The tests give later times as offsets
// from it, so whole cycles of 3600 are easy to see.
constexpr std::int64_t kCreated = 1'800'000'000;

class Economies : public StandInFixture {
 protected:
  // The clock is set before the accounts are added, because a new account's first cycle starts at
  // the server's time of that moment.
  Economies() {
    server.SetServerTime(kCreated);
    server.AddAccount("ada", "pw");
    server.AddAccount("bob", "pw");
    token = TokenOf("ada");
  }

  std::string TokenOf(const std::string& username) {
    auto reply = client->Post("/api/token",
                              FormBody({{"username", username},
                                        {"password", "pw"},
                                        {"grant_type", "password"},
                                        {"client_id", kClientId},
                                        {"client_secret", kClientSecret}}),
                              "application/x-www-form-urlencoded");
    return nlohmann::json::parse(reply->body)["access_token"];
  }
  // Always acts as ada, whose token the constructor stored. A method that is neither PUT nor POST
  // goes out as a GET without its body.
  httplib::Result Send(const std::string& method, const std::string& path, const std::string& body = "") {
    httplib::Headers headers{{"Authorization", "Bearer " + token}};
    if (method == "PUT") return client->Put(path, headers, body, "application/json");
    if (method == "POST") return client->Post(path, headers, body, "application/json");
    return client->Get(path, headers);
  }
  nlohmann::json State(const std::string& user = "ada") { return nlohmann::json::parse(server.Economy(user)); }
  // A missing balance is recorded as a failure and gives -1, so it cannot be mistaken for a
  // balance of 0.
  std::int64_t AmountOf(std::int64_t currencyId, const std::string& user = "ada") {
    // Kept in a variable so that the loop does not run over part of a destroyed temporary.
    const nlohmann::json state = State(user);
    for (const auto& balance : state["balances"])
      if (balance["currencyId"] == currencyId) return balance["amount"];
    ADD_FAILURE() << "no balance of currency " << currencyId;
    return -1;
  }
  // Turns a currency id into the id of ada's balance of it, which the replenishment routes expect
  // in their path.
  std::int64_t BalanceIdOf(std::int64_t currencyId) {
    const nlohmann::json state = State();
    for (const auto& balance : state["balances"])
      if (balance["currencyId"] == currencyId) return balance["id"];
    return -1;
  }

  std::string token;
};

TEST_F(Economies, NewAccountsStartAtTheSettingsAmountsWithACycleBelowTheCeiling) {
  auto balances = nlohmann::json::parse(Send("GET", "/api/v2/user/balances")->body);
  // With the daily track's currency 22, the event currency 21 and the weekend league's 17 and 18.
  ASSERT_EQ(balances.size(), 5u + 2u + 2u);
  EXPECT_EQ(AmountOf(1), 5000);
  EXPECT_EQ(AmountOf(2), 50);
  EXPECT_EQ(AmountOf(3), 3);
  EXPECT_EQ(AmountOf(4), 3);   // the video currency starts at its ceiling
  EXPECT_EQ(AmountOf(11), 1);  // so does the user name-change token
  EXPECT_EQ(AmountOf(21), 800);  // the event shop's currency
  auto cycles = nlohmann::json::parse(Send("GET", "/api/v2/user/balances/replenishments")->body);
  ASSERT_EQ(cycles.size(), 1u);  // only the ticket starts below its ceiling
  // A cycle names its balance and not its currency, so the ticket's currency 3 has to be looked up
  // first.
  EXPECT_EQ(cycles[0]["balanceId"], BalanceIdOf(3));
  EXPECT_EQ(cycles[0]["cycleStartTimestamp"], kCreated);
  // The route for a single balance must give the same cycle as the list.
  EXPECT_EQ(nlohmann::json::parse(Send("GET", "/api/v2/user/balances/" + std::to_string(BalanceIdOf(3)) + "/replenishment")->body),
            cycles[0]);
  // Coins have a balance but no running cycle, and that is answered with 404.
  EXPECT_EQ(Send("GET", "/api/v2/user/balances/" + std::to_string(BalanceIdOf(1)) + "/replenishment")->status, 404);
  EXPECT_EQ(client->Get("/api/v2/user/balances")->status, 401);
}

TEST_F(Economies, ADataSetPlayersListedAmountIsItsCurrencysOnlyBalance) {
  // Qualification points have a start amount of 0; a second balance of the currency would leave
  // the client reading either one.
  server.AddAccount("wl-short", "pw");
  const nlohmann::json state = State("wl-short");
  std::vector<std::int64_t> amounts;
  for (const auto& balance : state["balances"])
    if (balance["currencyId"] == 18) amounts.push_back(balance["amount"]);
  // Comparing with a one-element list checks two things at once: there is a single balance of
  // currency 18, and it holds the listed 40 and not the start amount.
  EXPECT_EQ(amounts, (std::vector<std::int64_t>{40}));
  EXPECT_EQ(AmountOf(18), 0) << "an account of its own starts at the start amount";
}

// A cycle lasts 3600 seconds and adds one ticket. At 3700 seconds one whole cycle has passed, so 3
// becomes 4 and the next cycle counts from 3600, which keeps the 100 seconds already waited. Ten
// cycles later there is room for one ticket below the ceiling of 5.
TEST_F(Economies, AClaimAddsWholeCyclesCappedAtTheCeilingAndOnlyTheCurrentCycleCounts) {
  const std::int64_t first = State()["replenishments"][0]["id"];
  server.SetServerTime(kCreated + 3700);
  auto claimed = Send("PUT", "/api/v2/user/balances/replenishments/" + std::to_string(first) + "/claim");
  ASSERT_TRUE(claimed);
  auto next = nlohmann::json::parse(claimed->body);
  EXPECT_EQ(AmountOf(3), 4);
  // Each claim ends its cycle and the next one has a new id, so sending the old claim again is
  // refused and adds nothing.
  EXPECT_NE(next["id"], first);
  EXPECT_EQ(next["cycleStartTimestamp"], kCreated + 3600);  // the partial cycle goes on
  EXPECT_EQ(Send("PUT", "/api/v2/user/balances/replenishments/" + std::to_string(first) + "/claim")->status, 400);
  EXPECT_EQ(AmountOf(3), 4);

  server.SetServerTime(kCreated + 3600 + 36000);  // ten cycles, one fits
  auto last = Send("PUT", "/api/v2/user/balances/replenishments/" + std::to_string(next["id"].get<std::int64_t>()) + "/claim");
  // A full balance has no next cycle, so the answer is a JSON null.
  EXPECT_EQ(last->body, "null");
  EXPECT_EQ(AmountOf(3), 5);
  EXPECT_TRUE(State()["replenishments"].empty());
}

TEST_F(Economies, ABuyDebitsGrantsAndCreditsCurrencyGrantsAndIsRefusedWhenShort) {
  auto bought = Send("POST", "/api/v2/user/payment/buy", R"({"priceId":702})");
  ASSERT_TRUE(bought);
  auto grants = nlohmann::json::parse(bought->body);
  ASSERT_EQ(grants.size(), 2u);
  EXPECT_EQ(grants[0]["entity"]["typeId"], 15);
  // The grants are separate owned units and each has its own id.
  EXPECT_NE(grants[0]["id"], grants[1]["id"]);
  // The price is 40 gems: 50 less 40 leaves 10, which is too little for the second try below.
  EXPECT_EQ(AmountOf(2), 10);
  EXPECT_EQ(nlohmann::json::parse(server.Inventory("ada"))["consumables"].size(), 5u + 2);

  // The three refusals are a price the account cannot pay, an unknown price and a body without
  // one. The whole state is compared afterwards, so a partial debit would show.
  auto before = State();
  EXPECT_EQ(Send("POST", "/api/v2/user/payment/buy", R"({"priceId":702})")->status, 400);
  EXPECT_EQ(Send("POST", "/api/v2/user/payment/buy", R"({"priceId":9999})")->status, 400);
  EXPECT_EQ(Send("POST", "/api/v2/user/payment/buy", "{}")->status, 400);
  EXPECT_EQ(State(), before);

  // Five tickets on three: the ceiling is reached, so the cycle ends.
  ASSERT_EQ(Send("POST", "/api/v2/user/payment/buy", R"({"priceId":704})")->status, 200);
  // The five tickets cost 200 coins.
  EXPECT_EQ(AmountOf(1), 4800);
  // A bought amount is not cut at the ceiling of 5 as a claimed cycle is: 3 and 5 make 8.
  EXPECT_EQ(AmountOf(3), 8);
  EXPECT_TRUE(State()["replenishments"].empty());
  EXPECT_EQ(AmountOf(2, "bob"), 50);
}

TEST_F(Economies, ASaleCreditsTheItemsPriceOnce) {
  auto sold = Send("POST", "/api/v2/user/payment/sell", R"({"ownedEntityId":8001,"entityTypeId":3})");
  ASSERT_TRUE(sold);
  // Both sides are parsed, so the order of the keys and the spacing do not matter.
  EXPECT_EQ(nlohmann::json::parse(sold->body), nlohmann::json::parse(R"({"currencyId":1,"price":350})"));
  EXPECT_EQ(AmountOf(1), 5350);
  // The item left the account with the first sale, so the same request is now refused and the
  // coins stay at 5350.
  EXPECT_EQ(Send("POST", "/api/v2/user/payment/sell", R"({"ownedEntityId":8001,"entityTypeId":3})")->status, 400);
  EXPECT_EQ(Send("POST", "/api/v2/user/payment/sell", R"({"ownedEntityId":8002,"entityTypeId":16})")->status, 400);
  EXPECT_EQ(AmountOf(1), 5350);
  // One item was sold; the refused requests took none.
  EXPECT_EQ(State()["owned"].size(), 2u);
}

// The gold bars grant a coin stack of gems: the server credits its size, once per purchase token.
TEST_F(Economies, AStorePurchaseCreditsItsCoinStacksOncePerToken) {
  const std::int64_t gems = AmountOf(2);
  // The token identifies the purchase and the product says what it grants. The same text is sent
  // twice below to repeat one purchase exactly.
  const std::string handful = R"({"productId":250,"transactionToken":"token-1"})";
  auto first = Send("POST", "/api/v2/user/payment/playstore/process", handful);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 200);
  auto grants = nlohmann::json::parse(first->body);
  ASSERT_EQ(grants.size(), 1u);
  EXPECT_EQ(grants[0]["entity"]["typeId"], 2);
  EXPECT_EQ(grants[0]["entity"]["id"], 9);
  EXPECT_EQ(AmountOf(2), gems + 100);

  auto again = Send("POST", "/api/v2/user/payment/playstore/process", handful);
  ASSERT_TRUE(again);
  // A repeated token gets the first answer again instead of an error, so a client that lost the
  // answer still learns its grants while the amount stays put.
  EXPECT_EQ(nlohmann::json::parse(again->body), grants);
  EXPECT_EQ(AmountOf(2), gems + 100);
  ASSERT_EQ(Send("POST", "/api/v2/user/payment/playstore/process", R"({"productId":251,"transactionToken":"token-2"})")->status,
            200);
  // The second product adds 550 to the 100 of the first.
  EXPECT_EQ(AmountOf(2), gems + 650);
  EXPECT_EQ(AmountOf(1), 5000);
}

// An opened pack's coin stack is its currency's amount at the server, as the client shows it; the
// pack's other grants credit nothing, and a pack opened again (gone) credits nothing more.
TEST_F(Economies, AnOpenedPacksCoinStackIsCredited) {
  // SetInventory replaces the whole inventory, so the test extends the current one. In each new
  // entry id is the owned pack, used in the path, and baseId picks its contents.
  auto inventory = nlohmann::json::parse(server.Inventory("ada"));
  inventory["packs"].push_back({{"id", 9700}, {"baseId", 700}, {"type", 1}});
  inventory["packs"].push_back({{"id", 9701}, {"baseId", 77}, {"type", 1}});
  server.SetInventory("ada", inventory.dump());
  const std::int64_t coins = AmountOf(1), gems = AmountOf(2);

  auto opened = Send("PUT", "/api/v2/user/packs/9700/open");
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->status, 200);
  // Four grants came out, yet the coins rise by the size of the one coin stack alone.
  EXPECT_EQ(nlohmann::json::parse(opened->body).size(), 4u);
  EXPECT_EQ(AmountOf(1), coins + 25000);  // coin stack 5, "CoinStackLarge"
  // The opened pack has left the inventory, so a repeat finds nothing to open and cannot credit
  // twice.
  EXPECT_EQ(Send("PUT", "/api/v2/user/packs/9700/open")->status, 404);
  ASSERT_EQ(Send("PUT", "/api/v2/user/packs/9701/open")->status, 200);  // cards, a ticket and a logo
  EXPECT_EQ(AmountOf(1), coins + 25000);
  EXPECT_EQ(AmountOf(2), gems);
  EXPECT_EQ(AmountOf(1, "bob"), 5000);
}

// A claimed reward's coin stacks are credited like an opened pack's: each waiting reward once, an id
// sent twice or claimed again credits nothing more, and a refused claim credits nothing.
TEST_F(Economies, AClaimedRewardsCoinStacksAreCreditedOnce) {
  // As with the packs, id is the waiting entry that a claim names, while rewardId says what it
  // holds.
  auto inventory = nlohmann::json::parse(server.Inventory("ada"));
  inventory["rewards"].push_back({{"id", 9800}, {"rewardId", 13}});  // coin stack 5, 25000 coins
  inventory["rewards"].push_back({{"id", 9801}, {"rewardId", 14}});  // coin stack 6, 100 gems
  server.SetInventory("ada", inventory.dump());
  const std::int64_t coins = AmountOf(1), gems = AmountOf(2);

  // The list names 9800 twice on purpose: two grants must come back, not three, and its coins
  // count once.
  auto claimed = Send("POST", "/api/v2/user/rewards/claim", "[9800, 9801, 9800]");
  ASSERT_TRUE(claimed);
  ASSERT_EQ(claimed->status, 200);
  EXPECT_EQ(nlohmann::json::parse(claimed->body).size(), 2u);
  EXPECT_EQ(AmountOf(1), coins + 25000);
  EXPECT_EQ(AmountOf(2), gems + 100);
  EXPECT_EQ(Send("POST", "/api/v2/user/rewards/claim", "[9800]")->status, 404);
  EXPECT_EQ(AmountOf(1), coins + 25000);
  EXPECT_EQ(AmountOf(2), gems + 100);
  EXPECT_EQ(AmountOf(1, "bob"), 5000);
}

// A payment is found by its id and platform together: the same id on platform 2 is unknown.
TEST_F(Economies, StorePaymentsAreFoundByTheirUnescapedIdAndPlatform) {
  auto known = Send("GET", "/api/v1.5/user/payment/web-0001/platform/3");
  ASSERT_TRUE(known);
  auto payment = nlohmann::json::parse(known->body);
  EXPECT_EQ(payment["productId"], 2001);
  // The payment carries the id of the account that asks.
  EXPECT_EQ(payment["userId"], server.AccountId("ada"));
  EXPECT_EQ(Send("GET", "/api/v1.5/user/payment/web-0001/platform/2")->status, 404);
  EXPECT_EQ(Send("GET", "/api/v1.5/user/payment/nope/platform/3")->status, 404);

  auto state = State();
  // An id with a slash and a space, which must be escaped in a path. The doubled braces make an
  // array that holds one object.
  state["storePayments"] = nlohmann::json::array({{{"id", 9}, {"paymentId", "a/b c"}, {"platformId", 3}, {"productId", 1101}}});
  server.SetEconomy("ada", state.dump());
  // %2F must not split the path: the escaped id counts as one segment and is compared as "a/b c".
  EXPECT_EQ(nlohmann::json::parse(Send("GET", "/api/v1.5/user/payment/a%2Fb%20c/platform/3")->body)["productId"], 1101);
  EXPECT_THROW(server.SetEconomy("nobody", "{}"), Engine::ArgumentException);
}

TEST_F(Economies, ADroppedAnswerStillTakesEffect) {
  // The request is still carried out and just its answer is lost. Each buy costs 500 coins, so
  // 4500 shows that the first one counted and 4000 that a retry buys again.
  server.DropAnswers("POST", "api/v2/user/payment/buy");
  auto lost = Send("POST", "/api/v2/user/payment/buy", R"({"priceId":701})");
  EXPECT_FALSE(lost);  // the connection closed without an answer
  EXPECT_EQ(AmountOf(1), 4500);
  EXPECT_EQ(Send("POST", "/api/v2/user/payment/buy", R"({"priceId":701})")->status, 200);  // only the next one
  EXPECT_EQ(AmountOf(1), 4000);
}

// A restarted stand-in with a state folder answers the balances its last run left, not new ones.
TEST(EconomyState, AServerGivenAStateFolderKeepsEachAccountsEconomy) {
  const auto folder = std::filesystem::temp_directory_path() / ("standin-economy-state-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left, so the first server starts
  // from new balances.
  std::filesystem::remove_all(folder);
  // Takes the client as an argument because this test has no fixture and each server listens on
  // its own port.
  auto tokenOf = [](httplib::Client& client) {
    auto reply = client.Post("/api/token",
                             FormBody({{"username", "ada"},
                                       {"password", "pw"},
                                       {"grant_type", "password"},
                                       {"client_id", kClientId},
                                       {"client_secret", kClientSecret}}),
                             "application/x-www-form-urlencoded");
    return nlohmann::json::parse(reply->body)["access_token"].get<std::string>();
  };
  // Declared outside the block because the token from the first server is used again at the
  // second.
  std::string token;
  {
    // The block destroys the first server before the second one opens the same folder.
    StandInServer first({.clientId = kClientId, .clientSecret = kClientSecret, .stateDirectory = folder.string()});
    first.Start();
    first.AddAccount("ada", "pw");
    httplib::Client client("127.0.0.1", first.Port());
    token = tokenOf(client);
    auto bought = client.Post("/api/v2/user/payment/buy", httplib::Headers{{"Authorization", "Bearer " + token}},
                              R"({"priceId":702})", "application/json");
    ASSERT_EQ(bought->status, 200);
  }
  // No account is added and nobody signs in here, so the request below succeeds only if the
  // account and its token were kept along with the balances.
  StandInServer second({.clientId = kClientId, .clientSecret = kClientSecret, .stateDirectory = folder.string()});
  second.Start();
  httplib::Client client("127.0.0.1", second.Port());
  auto balances = client.Get("/api/v2/user/balances", httplib::Headers{{"Authorization", "Bearer " + token}});
  ASSERT_EQ(balances->status, 200);
  // -1 marks a missing balance, which then fails the check below instead of passing for an amount.
  std::int64_t gems = -1;
  for (const auto& balance : nlohmann::json::parse(balances->body))
    if (balance["currencyId"] == 2) gems = balance["amount"];
  EXPECT_EQ(gems, 10);  // 50 less the price of 40
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace VNT::Tools::Testing
