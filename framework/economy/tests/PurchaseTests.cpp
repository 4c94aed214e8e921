#include <cstdint>
#include <limits>

#include "engine/base/Exceptions.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/economy/tests/EconomyTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

using json = nlohmann::json;
constexpr std::int64_t kFranchiseId = 4242;

class Products : public EconomyServerTest {
 protected:
  ProductPtr ById(std::int64_t id) { return Await(Get<IProductGetByIdAction>()->ProcessAsync(id)).Result(); }
};

TEST_F(Products, TheListIsReadOnceAndLimitsKeepZeroApartFromNone) {
  auto first = Await(Get<IProductGetAllAction>()->ProcessAsync()).Result();
  auto second = Await(Get<IProductGetAllAction>()->ProcessAsync()).Result();
  EXPECT_EQ(first, second);
  EXPECT_EQ(RequestCount("api/v2/content/products"), 1u);

  EXPECT_FALSE(ById(1101)->limit.has_value());  // no "limit" key
  EXPECT_EQ(ById(1104)->limit, std::optional<std::int32_t>(0));
  EXPECT_EQ(ById(1105)->limit, std::optional<std::int32_t>(3));
  EXPECT_EQ(ById(0), nullptr);
  EXPECT_EQ(ById(987654), nullptr);
  EXPECT_FALSE(ById(1102)->HasMainProduct());  // its own id
  EXPECT_TRUE(ById(1105)->HasMainProduct());
  const auto& bundle = *ById(1101);
  ASSERT_EQ(bundle.prices.size(), 2u);
  EXPECT_EQ(bundle.prices[1], (Product::Price{.id = 702, .currencyId = 2, .amount = 40}));
  ASSERT_EQ(bundle.entities.size(), 2u);
  EXPECT_EQ(bundle.entities[0]->typeId, 15);
  EXPECT_TRUE(ById(2001)->prices.empty());
  EXPECT_EQ(ById(2001)->tags, Content::TagList{Product::iapTag});
  EXPECT_EQ(ById(1102)->startSchedule, "0 0 * * 1");
  // Equality is the id's alone.
  Product other = bundle;
  other.prices.clear();
  EXPECT_EQ(other, bundle);
}

class Purchases : public EconomyServerTest {
 protected:
  void SetUp() override {
    EconomyServerTest::SetUp();
    ListenToBalances();
    Listen<ProductVirtualPurchasedMessage>("purchased", [](const ProductVirtualPurchasedMessage& m) {
      return std::to_string(m.productId) + ":" + std::to_string(m.priceId);
    });
    RecordSteps({15});
    // The balances and products as a data load leaves them.
    Await(Get<IBalanceGetAllAction>()->ProcessAsync());
    Await(Get<IProductGetAllAction>()->ProcessAsync());
    server.ClearRecord();
  }
  Engine::Task<UserEntityReferenceList> Buy(std::int64_t productId, std::int64_t priceId) {
    return Await(Get<IProductVirtualPurchaseAction>()->ProcessAsync({kFranchiseId, productId, priceId}));
  }
};

TEST_F(Purchases, ABuyAsksForThePriceAnnouncesDebitsTheNamedPricesCurrencyThenAssignsTheGrants) {
  auto bought = Buy(1101, 702);

  ASSERT_TRUE(bought.IsCompletedSuccessfully());
  auto requests = server.RequestsTo("api/v2/user/payment/buy");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, R"({"priceId":702})");
  const auto& grants = bought.Result();
  ASSERT_TRUE(grants);
  ASSERT_EQ(grants->size(), 2u);
  EXPECT_EQ(log, (std::vector<std::string>{"purchased:1101:702", "changed:2:10", "step15:" + std::to_string(grants->at(0)->id),
                                           "step15:" + std::to_string(grants->at(1)->id)}));
  auto steps = Get<Content::UserEntityReferenceAssignTable>()->GetAction(15);
  EXPECT_EQ(std::static_pointer_cast<Content::Testing::RecordingStep>(steps)->owners,
            (std::vector<std::int64_t>{kFranchiseId, kFranchiseId}));
  EXPECT_EQ(CachedAmountOf(1), 5000);  // the other price's currency is untouched
  EXPECT_EQ(CachedAmountOf(2), ServerAmountOf(2));
}

TEST_F(Purchases, AnEmptyGrantArrayStillAnnouncesAndDebits) {
  server.Script("POST", "api/v2/user/payment/buy", {.body = "[]", .times = 1});
  auto bought = Buy(1101, 701);
  ASSERT_TRUE(bought.IsCompletedSuccessfully());
  EXPECT_TRUE(bought.Result()->empty());
  EXPECT_EQ(log, (std::vector<std::string>{"purchased:1101:701", "changed:1:4500"}));
}

TEST_F(Purchases, AnUnknownProductOrPriceFailsBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    std::int64_t productId, priceId;
  };
  const Case cases[] = {{"unknown product", 555, 701}, {"price of another product", 1101, 703}, {"unknown price", 1101, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(Rethrow(Buy(c.productId, c.priceId)), Engine::InvalidOperationException);
  }
  EXPECT_EQ(RequestCount("api/v2/user/payment/buy"), 0u);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ServerAmountOf(2), 50);
}

// A price amount whose debit has no 64-bit value (the lowest amount negated) is refused before the
// server is asked, like an unknown price: sent first, it would charge a purchase the client could
// not mirror.
TEST_F(Purchases, APriceWhoseDebitPassesTheSixtyFourBitLimitFailsBeforeAnythingIsSent) {
  ProductPtr product = Await(Get<IProductGetByIdAction>()->ProcessAsync(1101)).Result();
  ASSERT_TRUE(product);
  product->prices[1].amount = std::numeric_limits<std::int64_t>::min();

  EXPECT_THROW(Rethrow(Buy(1101, 702)), Engine::FormatException);

  EXPECT_EQ(RequestCount("api/v2/user/payment/buy"), 0u);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(CachedAmountOf(2), 50);
  EXPECT_EQ(ServerAmountOf(2), 50);
}

// A buy before anything loaded the balances: the debit fetches them, and the server's amount holds
// the purchase already, so the client takes it as it is (it used to debit it again: -30 where the
// server held 10).
TEST_F(Purchases, ABuyBeforeAnyBalanceLoadTakesTheServersAmount) {
  cache->Delete("Balance");

  auto bought = Buy(1101, 702);

  ASSERT_TRUE(bought.IsCompletedSuccessfully());
  EXPECT_EQ(ServerAmountOf(2), 10);
  EXPECT_EQ(CachedAmountOf(2), 10);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[1], "changed:2:10");
}

TEST_F(Purchases, ARefusedBuyPublishesDebitsAndAssignsNothing) {
  auto first = Buy(1101, 702);  // 50 → 10 gems
  log.clear();
  auto refused = Buy(1101, 702);  // short: the stand-in refuses
  EXPECT_THROW(Rethrow(refused), Core::ApiValidationException);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(CachedAmountOf(2), 10);
}

// Money never lost or doubled: a buy the server performed whose answer never arrived.
TEST_F(Purchases, ABuyWhoseAnswerIsLostFailsWithNothingChangedAndTheNextLoadShowsTheServersState) {
  auto ownedBefore = Await(Get<Content::IUserConsumableGetAllAction>()->ProcessAsync()).Result();
  server.DropAnswers("POST", "api/v2/user/payment/buy");

  auto lost = Buy(1101, 702);

  EXPECT_TRUE(lost.IsFaulted());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(CachedAmountOf(2), 50);
  EXPECT_EQ(ServerAmountOf(2), 10);  // the server did charge
  EXPECT_EQ(Get<Content::IUserConsumableGetAllAction>()->ProcessAsync().Result()->size(), ownedBefore->size());

  // A restart empties the cache; the data load then shows exactly the server's balances and grants.
  cache->DeleteAll();
  auto balances = Await(Get<IBalanceGetAllAction>()->ProcessAsync()).Result();
  auto owned = Await(Get<Content::IUserConsumableGetAllAction>()->ProcessAsync()).Result();
  const json state = Economy();
  ASSERT_EQ(balances->size(), state["balances"].size());
  for (std::size_t i = 0; i < balances->size(); ++i) {
    EXPECT_EQ(balances->at(i)->id, state["balances"][i]["id"]);
    EXPECT_EQ(balances->at(i)->amount, state["balances"][i]["amount"]);
  }
  EXPECT_EQ(Content::Testing::IdsOf(owned), IdsIn("consumables"));
  EXPECT_EQ(owned->size(), ownedBefore->size() + 2);
}

}  // namespace
}  // namespace Orvex::Economy::Testing
