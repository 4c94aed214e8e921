#include "engine/base/Exceptions.h"
#include "engine/async/WhenAll.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/economy/tests/EconomyTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

using json = nlohmann::json;

// A remove handler that logs "remove:<owned id>".
class RecordingRemoveHandler : public Actions::ScriptableActionInputVoid<std::int64_t>, public IEntityRemoveHandler {
 public:
  // The log belongs to the test fixture and is only borrowed here, so it must outlive the handler.
  explicit RecordingRemoveHandler(std::vector<std::string>* log) : log_(log) {}

 protected:
  // Logs before returning a completed task, so the line's place in the log is the moment the sale
  // called the handler.
  Engine::Task<void> GenerateOutputAsync(std::int64_t ownedId) override {
    log_->push_back("remove:" + std::to_string(ownedId));
    return Engine::CompletedTask();
  }

 private:
  std::vector<std::string>* log_;
};

class Sales : public EconomyServerTest {
 protected:
  void SetUp() override {
    EconomyServerTest::SetUp();
    // Listening starts before the balances are loaded, and the tests expect no line from that
    // load: a plain read announces no change.
    ListenToBalances();
    sold = Listen<EntitySoldMessage>("sold", [](const EntitySoldMessage& m) {
      return std::to_string(m.entityId) + ":" + std::to_string(m.ownedEntityId) + ":" + std::to_string(m.typeId) + ":" +
             std::to_string(m.currencyId) + ":" + std::to_string(m.price);
    });
    // Only type 3 gets a handler, which leaves type 16 free to show a sale without one.
    Get<EntityRemoveHandlerTable>()->AddAction(3, std::make_shared<RecordingRemoveHandler>(&log));
    // With the balances cached, a sale has to credit the known amount of 5000 itself. The test
    // that deletes the entry covers the other path, where the credit loads them.
    Await(Get<IBalanceGetAllAction>()->ProcessAsync());
  }
  // Returns the running task without awaiting it, so that a test can start a second sale before
  // the first has been answered.
  Engine::Task<SellResult> Sell(std::int64_t entityId, std::int64_t ownedId, std::int32_t typeId) {
    return Get<IEntitySellAction>()->ProcessAsync({entityId, ownedId, typeId});
  }
  std::shared_ptr<Content::Testing::MessageLine<EntitySoldMessage>> sold;
};

TEST_F(Sales, ASaleCreditsWhatTheServerSaysRemovesTheItemThenAnnounces) {
  auto sale = Await(Sell(3001, 8001, 3));
  ASSERT_TRUE(sale.IsCompletedSuccessfully());
  // Currency and price come from the server's answer, as the request carries neither. 5000 + 350
  // gives the 5350 logged below.
  EXPECT_EQ(sale.Result(), (SellResult{.currencyId = 1, .price = 350}));
  auto requests = server.RequestsTo("api/v2/user/payment/sell");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].body, R"({"ownedEntityId":8001,"entityTypeId":3})");
  EXPECT_EQ(log, (std::vector<std::string>{"changed:1:5350", "remove:8001", "sold:3001:8001:3:1:350"}));

  // A type without a remove handler is credited and announced all the same.
  log.clear();
  ASSERT_TRUE(Await(Sell(41, 8101, 16)).IsCompletedSuccessfully());
  // The second credit builds on the first: 5350 + 40 = 5390. No "remove" line stands between the
  // two.
  EXPECT_EQ(log, (std::vector<std::string>{"changed:1:5390", "sold:41:8101:16:1:40"}));
  EXPECT_EQ(CachedAmountOf(1), ServerAmountOf(1));
}

// A sale before anything loaded the balances: the credit fetches them, and the server's amount
// holds the sale already, so it is taken as it is rather than credited twice.
TEST_F(Sales, ASaleBeforeAnyBalanceLoadTakesTheServersAmount) {
  // Undoes the load made in SetUp. Crediting on top of the freshly fetched 5350 would give 5700.
  cache->Delete("Balance");
  auto sale = Await(Sell(3001, 8001, 3));
  ASSERT_TRUE(sale.IsCompletedSuccessfully());
  EXPECT_EQ(ServerAmountOf(1), 5350);
  EXPECT_EQ(CachedAmountOf(1), 5350);
  EXPECT_EQ(log, (std::vector<std::string>{"changed:1:5350", "remove:8001", "sold:3001:8001:3:1:350"}));
}

TEST_F(Sales, ARefusedSaleCreditsRemovesAndAnnouncesNothing) {
  // Type 3 does have a handler, so a missing "remove" line means that the refusal stopped the sale
  // before that step.
  auto refused = Await(Sell(3001, 9999, 3));
  EXPECT_THROW(Rethrow(refused), Core::ApiValidationException);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(CachedAmountOf(1), 5000);
}

// Money never doubled: two sales of one item at once.
TEST_F(Sales, TwoSalesOfOneItemAtOnceCreditOnce) {
  auto first = Sell(3001, 8001, 3);
  auto second = Sell(3001, 8001, 3);
  // Both sales are started before the loop is pumped, so they overlap. Awaiting them one after the
  // other would test a plain repeat instead.
  ASSERT_TRUE(engine.PumpUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));

  // Comparing the two flags demands exactly one success without saying which sale wins, as the
  // order of the answers is not fixed.
  EXPECT_NE(first.IsCompletedSuccessfully(), second.IsCompletedSuccessfully());  // one refused
  EXPECT_EQ(sold->received.size(), 1u);
  EXPECT_EQ(CachedAmountOf(1), 5350);
  EXPECT_EQ(ServerAmountOf(1), 5350);
  EXPECT_EQ(std::count(log.begin(), log.end(), "remove:8001"), 1);
}

class StorePayments : public EconomyServerTest {};

TEST_F(StorePayments, APaymentIdIsOneEscapedSegmentCachedUnderItsOwnTextAndUnknownOnesAreAskedAgain) {
  server.SetEconomy("coach", json{{"storePayments",
                                   {{{"id", 5}, {"paymentId", "a/b c"}, {"platformId", 3}, {"productId", 1101}, {"createdTimestamp", 9}}}}}
                                 .dump());
  // The slash becomes %2F and the space %20. Unescaped, the slash would split the id into two path
  // segments and the request would miss its route.
  const std::string path = "api/v1.5/user/payment/a%2Fb%20c/platform/3";
  auto product = Await(Get<IProductGetByStorePaymentIdAction>()->ProcessAsync({"a/b c", StorePayment::Platform::Web})).Result();
  ASSERT_TRUE(product);
  EXPECT_EQ(product->id, 1101);
  ASSERT_EQ(RequestCount(path), 1u);
  // The cache key uses the raw id followed by the platform number, not the escaped form sent in
  // the path.
  auto cached = cache->Get<StorePaymentPtr>("StorePayment/a/b c/3");
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->platformId, StorePayment::Platform::Web);
  // The configured payment names no user; the id in the result is the account's.
  EXPECT_EQ(cached->userId, server.AccountId("coach"));
  Await(Get<IStorePaymentGetByIdAction>()->ProcessAsync({"a/b c", StorePayment::Platform::Web}));
  // A different action asks for the same payment and is served from the entry the product lookup
  // left, so the count stays at 1.
  EXPECT_EQ(RequestCount(path), 1u);

  // An unknown payment is a successful null, not a failure, and is not cached: two rounds make two
  // requests. A payment that appears later can therefore be found.
  for (int i = 0; i < 2; ++i) {
    auto missing = Await(Get<IProductGetByStorePaymentIdAction>()->ProcessAsync({"nope", StorePayment::Platform::Web}));
    ASSERT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_EQ(missing.Result(), nullptr);
  }
  EXPECT_EQ(RequestCount("api/v1.5/user/payment/nope/platform/3"), 2u);
}

TEST_F(StorePayments, WebPaymentsAreOfferedInTheListedCountriesOnly) {
  auto allowed = [&](const std::string& country, StorePayment::Platform platform) {
    return Await(Get<IStorePaymentAllowedByCountryAction>()->ProcessAsync({country, platform})).Result();
  };
  // Entries are split at commas, trimmed and compared without regard to case, so this text lists
  // GB, NL and SE. The empty part between two commas is no entry, which is why the empty country
  // below is refused.
  remoteConfig->variables["AllowedExternalPurchaseCountries"] = std::string("GB,  nl ,,Se");
  struct Case {
    const char* country;
    bool expected;
  };
  // "G" checks that whole codes are compared, as it is only the beginning of a listed one.
  for (const Case& c : {Case{"gb", true}, Case{"NL", true}, Case{"se", true}, Case{"US", false}, Case{"", false},
                        Case{"G", false}}) {
    SCOPED_TRACE(c.country);
    EXPECT_EQ(allowed(c.country, StorePayment::Platform::Web), c.expected);
  }
  // Nothing but separators leaves an empty list, which allows nobody. The absent variable and the
  // one of another type below end the same way.
  remoteConfig->variables["AllowedExternalPurchaseCountries"] = std::string(" , ,");
  EXPECT_FALSE(allowed("GB", StorePayment::Platform::Web));
  remoteConfig->variables.clear();
  EXPECT_FALSE(allowed("GB", StorePayment::Platform::Web));
  remoteConfig->variables["AllowedExternalPurchaseCountries"] = std::int32_t{5};  // not a text
  EXPECT_FALSE(allowed("GB", StorePayment::Platform::Web));

  // The list applies to web payments only. Other platforms are allowed without looking at the
  // variable, which the unchanged read count shows.
  const int reads = remoteConfig->reads;
  EXPECT_TRUE(allowed("US", StorePayment::Platform::GooglePlay));
  EXPECT_TRUE(allowed("US", StorePayment::Platform::None));
  EXPECT_EQ(remoteConfig->reads, reads);
}

}  // namespace
}  // namespace Orvex::Economy::Testing
