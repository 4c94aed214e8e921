#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/IOException.h"
#include "engine/json/JsonException.h"
#include "engine/platform/FakeStore.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/logic/StoreExceptions.h"
#include "framework/economy/logic/StoreProvider.h"
#include "framework/economy/tests/EconomyTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

using json = nlohmann::json;
using Engine::InitializationFailureReason;
using Engine::PurchaseFailureReason;
using Engine::PurchaseProcessingResult;
// Handed to the provider at initialisation; the grants of a purchase must later be assigned under
// this owner.
constexpr std::int64_t kUserId = 9001;
constexpr const char* kProcess = "api/v2/user/payment/playstore/process";
// The Play store's receipt for token "tok-9", order "GPA.3".
constexpr const char* kReceipt =
    R"({"Payload":"{\"json\":\"{\\\"purchaseToken\\\":\\\"tok-9\\\",\\\"orderId\\\":\\\"GPA.3\\\"}\",\"signature\":\"c2ln\"}"})";
// What remains of kReceipt after unwrapping both layers, first "Payload" and then its "json" text.
// The purchase message must carry exactly this text.
constexpr const char* kPurchaseData = R"({"purchaseToken":"tok-9","orderId":"GPA.3"})";

class StorePurchases : public EconomyServerTest {
 protected:
  void SetUp() override {
    EconomyServerTest::SetUp();
    auto& container = Core::DependencyContainer::Instance();
    container.Register<Core::IPlayerPrefWrapper, Core::PlayerPrefWrapper>(Core::DependencyScope::PerResolve);
    container.Register<IProductInAppPurchaseAction, ProductInAppPurchaseAction>(Core::DependencyScope::Singleton);
    container.Register<IStoreProvider, StoreProvider>(Core::DependencyScope::Singleton);
    // The store knows products by their id written as text. Currency and price matter beyond
    // display, because the validation request repeats them.
    store->Offer("101", {"€4.99", "EUR", 4.99});
    store->Offer("102", {"€1.99", "EUR", 1.99});
    store->Offer("103", {"€9.99", "EUR", 9.99});
    store->Offer("2001", {"€0.99", "EUR", 0.99});
    Engine::StorePurchasing().Install(store);
    // Only type 15 is recorded, so a purchase that also grants another type still shows a single
    // "step15" line.
    RecordSteps({15});
    purchased = Listen<ProductIAPPurchasedMessage>("iap", [](const ProductIAPPurchasedMessage& m) { return std::to_string(m.productId); });
  }
  void TearDown() override {
    // The installed store is shared by the whole process, so it is taken out before the rest is
    // torn down; otherwise the next test would find it.
    Engine::StorePurchasing().Install(nullptr);
    EconomyServerTest::TearDown();
  }

  // A client run of its own over the same store and stored preferences (a restart).
  std::shared_ptr<StoreProvider> NewRun() {
    // Built by hand because the container would return its singleton. The new provider remembers
    // nothing from the earlier one and knows about past purchases only through the stored
    // preferences.
    return std::make_shared<StoreProvider>(Get<IProductInAppPurchaseAction>(), Get<IProductGetAllAction>(),
                                           std::make_shared<Core::PlayerPrefWrapper>());
  }
  // Initialises `provider` and lets the store answer; the store then hands over what it holds.
  void Initialize(const std::shared_ptr<IStoreProvider>& provider) {
    // Counted beforehand because one store serves several runs: waiting for more than the old
    // count finds this provider's call and not an earlier one.
    const int before = store->Initializations();
    auto initialized = provider->InitializeIfNeededAsync(kUserId);
    ASSERT_TRUE(engine.PumpUntil([&] { return store->Initializations() > before; }));
    // The store has to answer before the task is awaited, since the provider completes it only on
    // that answer. A failed assertion in this helper leaves the helper, not the calling test.
    ASSERT_TRUE(store->FinishInitialization());
    ASSERT_TRUE(Await(initialized).Result());
  }
  std::shared_ptr<IStoreProvider> Provider() { return Get<IStoreProvider>(); }
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const auto& line : log)
      if (line.starts_with("step")) steps.push_back(line);
    return steps;
  }
  std::int64_t ServerGems() { return ServerAmountOf(2); }
  void WaitForValidations(std::size_t count) { ASSERT_TRUE(server.WaitForRequests(count, std::chrono::seconds(5))); }
  // The condition is never true, so the loop runs for the full 150 ms. Tests call this before
  // claiming that something did not happen, giving late work the time to show itself.
  void Settle() { engine.PumpUntil([] { return false; }, std::chrono::milliseconds(150)); }

  std::shared_ptr<Engine::FakeStore> store = std::make_shared<Engine::FakeStore>();
  std::shared_ptr<Content::Testing::MessageLine<ProductIAPPurchasedMessage>> purchased;
};

TEST_F(StorePurchases, SetUpRegistersTheStoreProductsLastFirstAndInitialisesTheStoreOnce) {
  // Replaces the default list with one where 101 and 103 carry the store tag and 102 does not,
  // although the store offers all three.
  server.Route("GET", "api/v2/content/products", [](const VNT::Tools::RecordedRequest&) {
    return VNT::Tools::ScriptedAnswer{.body = R"([{"id":101,"tags":["Product:IAP"]},{"id":102,"tags":["Shop:Offer"]},
                                                 {"id":103,"tags":["Shop:Tickets","Product:IAP"]}])"};
  });
  auto provider = Provider();
  EXPECT_FALSE(provider->IsPurchasingAvailable());
  EXPECT_EQ(provider->GetStoreProduct(101), nullptr);
  auto first = provider->InitializeIfNeededAsync(kUserId);
  // Asks again while the first call is still waiting. Both tasks must end with the same single
  // answer from the store.
  auto second = provider->InitializeIfNeededAsync(kUserId);
  ASSERT_TRUE(engine.PumpUntil([&] { return store->Initializations() > 0; }));
  Settle();
  EXPECT_EQ(store->Initializations(), 1);
  const auto configured = store->ConfiguredProducts();
  ASSERT_EQ(configured.size(), 2u);
  // The products are passed on in reverse, so 103, last in the list, comes first.
  EXPECT_EQ(configured[0].storeSpecificId, "103");
  EXPECT_EQ(configured[1].storeSpecificId, "101");
  for (const auto& product : configured) EXPECT_EQ(product.type, Engine::StoreProductType::Consumable);

  ASSERT_TRUE(store->FinishInitialization());
  EXPECT_TRUE(Await(first).Result());
  EXPECT_TRUE(Await(second).Result());
  EXPECT_TRUE(provider->IsPurchasingAvailable());
  ASSERT_NE(provider->GetStoreProduct(101), nullptr);
  EXPECT_EQ(provider->GetStoreProduct(101)->metadata.isoCurrencyCode, "EUR");
  EXPECT_EQ(provider->GetStoreProduct(102), nullptr) << "offered by the store but not sold there";
  // Initialised: answered at once, the store not asked again.
  EXPECT_TRUE(Await(provider->InitializeIfNeededAsync(kUserId)).Result());
  // Still 1 after three calls: two that overlapped and one made after the store was ready.
  EXPECT_EQ(store->Initializations(), 1);
}

TEST_F(StorePurchases, AStoreAnsweringAtOnceInitialisesInsideTheCallWithItsOffersAndHandsOverWhatItHolds) {
  // The answer comes inside Initialize: the provider must already be waiting for it.
  store->answerAtOnce = true;
  // Replaces the offer made in SetUp for the same id, so the dollar price below shows that the
  // provider reports the store's current offer.
  store->Offer("2001", {"$1.99", "USD", 1.99});
  auto provider = Provider();
  auto initialized = provider->InitializeIfNeededAsync(kUserId);
  ASSERT_TRUE(engine.PumpUntil([&] { return initialized.IsCompleted(); }));
  EXPECT_TRUE(Await(initialized).Result());
  EXPECT_EQ(store->Initializations(), 1);
  ASSERT_NE(provider->GetStoreProduct(2001), nullptr);
  EXPECT_EQ(provider->GetStoreProduct(2001)->metadata.localizedPriceString, "$1.99");
  EXPECT_EQ(provider->GetStoreProduct(2002), nullptr) << "configured but not offered";
}

// An unavailable store is an ordinary answer of false, while other reasons fail the task with the
// reason's name as message. Either outcome is kept for the rest of the run.
TEST_F(StorePurchases, ARefusedInitialisationIsNotRetriedInTheRun) {
  struct Case {
    const char* name;
    InitializationFailureReason reason;
    bool withMessage;
    const char* error;  // none: answers false
  };
  const Case cases[] = {
      {"unavailable", InitializationFailureReason::PurchasingUnavailable, false, nullptr},
      {"unavailable, message form", InitializationFailureReason::PurchasingUnavailable, true, nullptr},
      {"app not known", InitializationFailureReason::AppNotKnown, false, "AppNotKnown"},
      {"no products, message form", InitializationFailureReason::NoProductsAvailable, true, "NoProductsAvailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a store of its own so that the counts start at zero. It must be installed
    // before the provider is initialised, or the provider would meet the store of the previous
    // case.
    store = std::make_shared<Engine::FakeStore>();
    Engine::StorePurchasing().Install(store);
    auto provider = NewRun();
    auto initialized = provider->InitializeIfNeededAsync(kUserId);
    ASSERT_TRUE(engine.PumpUntil([&] { return store->Initializations() == 1; }));
    // The store can report a refusal with or without a text, and both forms must lead to the same
    // result.
    ASSERT_TRUE(c.withMessage ? store->FailInitialization(c.reason, "refused") : store->FailInitialization(c.reason));
    Await(initialized);
    auto again = Await(provider->InitializeIfNeededAsync(kUserId));
    // The second call has to repeat the outcome of the first, so both tasks go through the same
    // checks.
    for (const auto& answer : {initialized, again}) {
      if (!c.error) {
        EXPECT_FALSE(answer.Result());
      } else {
        ASSERT_TRUE(answer.IsFaulted());
        EXPECT_THROW(Rethrow(answer), IAPInitializationException);
        try {
          Rethrow(answer);
        } catch (const IAPInitializationException& e) {
          EXPECT_EQ(e.Message(), c.error);
        }
      }
    }
    EXPECT_EQ(store->Initializations(), 1);
    EXPECT_FALSE(provider->IsPurchasingAvailable());
    // Without a ready store the purchase fails inside the call, before the store hears of it.
    auto purchase = provider->InitiatePurchaseAsync(101);
    ASSERT_TRUE(purchase.IsFaulted());
    EXPECT_THROW(Rethrow(purchase), Engine::InvalidOperationException);
  }
  EXPECT_TRUE(store->StartedPurchases().empty());
}

TEST_F(StorePurchases, AValidatedPurchaseSendsTheTokenNeverTheSignatureAnnouncesAssignsUnderTheUserAndConfirms) {
  auto provider = Provider();
  Initialize(provider);
  server.ClearRecord();
  const std::int64_t gemsBefore = ServerGems();

  auto bought = provider->InitiatePurchaseAsync(101);
  // The store is asked during the call itself, so no pumping is needed before this check.
  EXPECT_EQ(store->StartedPurchases(), std::vector<std::string>{"101"});
  // Pending tells the store to keep the transaction, because validation has only begun. Reporting
  // it complete here would lose the purchase if the server then refused or could not be reached.
  EXPECT_EQ(store->Deliver("101", kReceipt, "GPA.3-tx"), PurchaseProcessingResult::Pending);
  Await(bought);

  ASSERT_TRUE(bought.IsCompletedSuccessfully());
  const auto requests = server.RequestsTo(kProcess);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  // The token is taken from the purchase data inside the receipt, currency and price from the
  // store's offer for 101. The signature stays on the client and appears only in the purchase
  // message.
  EXPECT_EQ(requests[0].body, R"({"transactionToken":"tok-9","productId":101,"isoCurrencyCode":"EUR","localizedPrice":4.99})");
  EXPECT_EQ(requests[0].body.find("c2ln"), std::string::npos);

  ASSERT_EQ(purchased->received.size(), 1u);
  const auto& message = purchased->received[0];
  EXPECT_EQ(message.productId, 101);
  EXPECT_EQ(message.receipt, kPurchaseData);
  EXPECT_EQ(message.signature, "c2ln");
  EXPECT_EQ(message.transactionId, "GPA.3-tx");
  ASSERT_TRUE(message.purchasedProduct);
  EXPECT_EQ(message.purchasedProduct->definition.storeSpecificId, "101");

  // Exactly the server's grants, announced before they are assigned under the user.
  const auto& grants = bought.Result();
  ASSERT_TRUE(grants);
  // The server keeps its grants under the token, which gives a list to compare that does not
  // depend on the client's parsing.
  const json answer = Economy()["storeTokens"]["tok-9"];
  ASSERT_EQ(grants->size(), answer.size());
  for (std::size_t i = 0; i < grants->size(); ++i) EXPECT_EQ(grants->at(i)->id, answer[i]["id"].get<std::int64_t>());
  ASSERT_GE(log.size(), 2u);
  // The announcement has to precede the assignment, so a listener hears of the purchase before its
  // grants are handed out.
  EXPECT_EQ(log[0], "iap:101");
  // Just the second grant is of the recorded type 15; the other one leaves no line in the log.
  EXPECT_EQ(Steps(), std::vector<std::string>{"step15:" + std::to_string(grants->at(1)->id)});
  auto step = std::static_pointer_cast<Content::Testing::RecordingStep>(Get<Content::UserEntityReferenceAssignTable>()->GetAction(15));
  EXPECT_EQ(step->owners, std::vector<std::int64_t>{kUserId});
  EXPECT_EQ(ServerGems(), gemsBefore + 80);

  // Confirmation uses the store's transaction id, which here differs on purpose from the purchase
  // token "tok-9".
  EXPECT_EQ(store->ConfirmedTransactions(), std::vector<std::string>{"GPA.3-tx"});
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
}

TEST_F(StorePurchases, AStoreBuyingAtOnceHasEveryPurchaseValidatedWithATokenOfItsOwn) {
  // A run without a phone (vnt's): the store's dialog is confirmed inside the call, and two
  // purchases of one product are two grants, not the first one answered again.
  store->buyAtOnce = true;
  auto provider = Provider();
  Initialize(provider);
  server.ClearRecord();
  const std::int64_t gemsBefore = ServerGems();
  // Product 101 grants 80 gems, so the server must stand at +80 after the first round and at +160
  // after the second. A token used twice would leave it at +80.
  for (int purchase = 1; purchase <= 2; ++purchase) {
    SCOPED_TRACE(purchase);
    auto bought = provider->InitiatePurchaseAsync(101);
    Await(bought);
    ASSERT_TRUE(bought.IsCompletedSuccessfully());
    ASSERT_TRUE(bought.Result());
    EXPECT_FALSE(bought.Result()->empty());
    EXPECT_EQ(ServerGems(), gemsBefore + 80 * purchase);
  }
  const auto requests = server.RequestsTo(kProcess);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[0].body, requests[1].body) << "each purchase its own token";
  EXPECT_EQ(store->ConfirmedTransactions().size(), 2u);
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
}

// A cancellation by the user ends as a cancelled task, other reasons as an exception named after
// the reason. The caller can thus stay silent in the first case and show an error in the second.
TEST_F(StorePurchases, AFailedPurchaseEndsTheCallerWithoutARequest) {
  struct Case {
    const char* name;
    PurchaseFailureReason reason;
    bool described;
    bool canceled;
  };
  const Case cases[] = {
      {"cancelled", PurchaseFailureReason::UserCancelled, false, true},
      {"cancelled, description form", PurchaseFailureReason::UserCancelled, true, true},
      {"declined", PurchaseFailureReason::PaymentDeclined, false, false},
      {"pending elsewhere, description form", PurchaseFailureReason::ExistingPurchasePending, true, false},
  };
  auto provider = Provider();
  Initialize(provider);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bought = provider->InitiatePurchaseAsync(101);
    ASSERT_TRUE(store->Fail("101", c.reason, c.described));
    // The task ends within the store's callback, so it is already complete without pumping the
    // loop.
    ASSERT_TRUE(bought.IsCompleted());
    if (c.canceled) {
      EXPECT_TRUE(bought.IsCanceled());
    } else {
      ASSERT_TRUE(bought.IsFaulted());
      try {
        Rethrow(bought);
        // Reached only if Rethrow returns normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "no failure";
      } catch (const IAPProcessException& e) {
        EXPECT_EQ(e.Message(), Engine::NameOf(c.reason));
      }
    }
  }
  Settle();
  EXPECT_EQ(RequestCount(kProcess), 0u);
  EXPECT_TRUE(purchased->received.empty());
  // The entry went with the failure: a later delivery completes nobody, yet is granted and confirmed.
  EXPECT_EQ(store->Buy("101", "tok-late", "GPA.9"), PurchaseProcessingResult::Pending);
  // Waits for the confirmation, the last step of a delivery, so the message checked next has been
  // published by then.
  ASSERT_TRUE(engine.PumpUntil([&] { return !store->ConfirmedTransactions().empty(); }));
  EXPECT_EQ(purchased->received.size(), 1u);
}

// Each receipt breaks at a different layer: the outer text, the payload, the purchase data, the
// signature or the token. The buyer is told in each case, and the delivery stays with the store
// instead of being confirmed without a grant.
TEST_F(StorePurchases, AnUnreadableReceiptFailsTheCallerSendsNothingAndStaysPending) {
  struct Case {
    const char* name;
    std::string receipt;
  };
  const std::vector<Case> cases = {
      {"no payload", R"({"Store":"GooglePlay","TransactionID":"t"})"},
      {"payload no JSON", R"({"Payload":"not json"})"},
      {"payload no object", R"({"Payload":"[1,2]"})"},
      {"no purchase data", R"({"Payload":"{\"signature\":\"c2ln\"}"})"},
      {"no signature", R"({"Payload":"{\"json\":\"{}\"}"})"},
      {"purchase data no JSON", R"({"Payload":"{\"json\":\"tok\",\"signature\":\"c2ln\"}"})"},
      {"no purchase token", R"({"Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.1\\\"}\",\"signature\":\"c2ln\"}"})"},
      {"receipt no JSON", "<receipt/>"},
      {"empty receipt", ""},
  };
  auto provider = Provider();
  Initialize(provider);
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bought = provider->InitiatePurchaseAsync(101);
    // Each delivery gets an id of its own, t1 to t9, so that none can be taken for a repeat of an
    // earlier one and the store keeps them apart.
    const std::string transaction = "t" + std::to_string(++n);
    EXPECT_EQ(store->Deliver("101", c.receipt, transaction), PurchaseProcessingResult::Pending);
    Await(bought);
    ASSERT_TRUE(bought.IsFaulted());
    // Only the common base class is required, because the exception depends on the layer at which
    // reading stops.
    EXPECT_THROW(Rethrow(bought), Engine::Exception);
  }
  // A store id that is no product id: nobody waits under it; nothing is sent or confirmed.
  EXPECT_EQ(store->Deliver("abc", kReceipt, "t-abc"), PurchaseProcessingResult::Pending);
  Settle();
  EXPECT_EQ(RequestCount(kProcess), 0u);
  EXPECT_TRUE(purchased->received.empty());
  EXPECT_TRUE(store->ConfirmedTransactions().empty());
  // The nine receipts above and the one delivery under "abc" make ten transactions still held by
  // the store.
  EXPECT_EQ(store->UnconfirmedTransactions().size(), cases.size() + 1);
}

// ---- money never lost or doubled ----

TEST_F(StorePurchases, ARefusedValidationStaysPendingAndIsGrantedWhenTheStoreDeliversItAgain) {
  server.Script("POST", kProcess, VNT::Tools::ScriptedAnswer{.status = 500, .body = "", .times = 1});
  auto provider = Provider();
  Initialize(provider);
  auto bought = provider->InitiatePurchaseAsync(2001);
  store->Buy("2001", "tok-a", "GPA.10");
  Await(bought);
  ASSERT_TRUE(bought.IsFaulted());
  EXPECT_TRUE(store->ConfirmedTransactions().empty());
  // Buy files the transaction under its token, unlike Deliver, which is given a separate
  // transaction id.
  EXPECT_EQ(store->UnconfirmedTransactions(), std::vector<std::string>{"tok-a"});
  EXPECT_TRUE(purchased->received.empty());

  // The next run: the store hands the purchase over again and this time the server validates it.
  const std::int64_t gemsBefore = ServerGems();
  Initialize(NewRun());
  ASSERT_TRUE(engine.PumpUntil([&] { return !store->ConfirmedTransactions().empty(); }));
  EXPECT_EQ(store->ConfirmedTransactions(), std::vector<std::string>{"tok-a"});
  // One refused request and one for the new delivery. A single purchase message shows that the
  // refused attempt announced nothing.
  EXPECT_EQ(RequestCount(kProcess), 2u);
  EXPECT_EQ(purchased->received.size(), 1u);
  // The starting amount was read after the refusal, so the 100 gems of product 2001 come from the
  // second validation alone.
  EXPECT_EQ(ServerGems(), gemsBefore + 100);
}

TEST_F(StorePurchases, TwoDeliveriesOfOneTransactionAtOnceSendOneValidation) {
  auto provider = Provider();
  Initialize(provider);
  auto bought = provider->InitiatePurchaseAsync(101);
  EXPECT_EQ(store->Buy("101", "tok-9", "GPA.3"), PurchaseProcessingResult::Pending);
  // Arrives before the loop has been pumped, while the first delivery is still being processed. It
  // must join that work rather than start a second validation.
  EXPECT_EQ(store->Buy("101", "tok-9", "GPA.3"), PurchaseProcessingResult::Pending);
  Await(bought);
  Settle();
  ASSERT_TRUE(bought.IsCompletedSuccessfully());
  EXPECT_EQ(RequestCount(kProcess), 1u);
  EXPECT_EQ(purchased->received.size(), 1u);
  EXPECT_EQ(Steps().size(), 1u);
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
}

TEST_F(StorePurchases, AnAssignedTransactionDeliveredAgainIsConfirmedWithoutRequestOrAssignmentAlsoAfterARestart) {
  auto provider = Provider();
  Initialize(provider);
  auto bought = provider->InitiatePurchaseAsync(101);
  store->Buy("101", "tok-9", "GPA.3");
  Await(bought);
  ASSERT_TRUE(bought.IsCompletedSuccessfully());
  // The record is stored under a key made from the transaction id. It is what lets a later run
  // recognise the purchase, since a provider's own memory ends with it.
  EXPECT_TRUE(Core::PlayerPrefWrapper().GetBool(StoreProvider::AssignedTransactionKey("tok-9")));

  // The store lost the confirmation: it delivers the transaction again, in this run and the next.
  EXPECT_EQ(store->Buy("101", "tok-9", "GPA.3"), PurchaseProcessingResult::Pending);
  auto restarted = NewRun();
  Initialize(restarted);
  // This provider has never seen the transaction and can know it only from the stored record.
  EXPECT_EQ(store->Buy("101", "tok-9", "GPA.3"), PurchaseProcessingResult::Pending);
  Settle();
  EXPECT_EQ(RequestCount(kProcess), 1u);
  EXPECT_EQ(purchased->received.size(), 1u);
  EXPECT_EQ(Steps().size(), 1u);
  // One confirmation for the purchase, one for the repeat in the same run and one for the repeat
  // after the restart. Without the later two the store would go on delivering it.
  EXPECT_EQ(store->ConfirmedTransactions(), (std::vector<std::string>{"tok-9", "tok-9", "tok-9"}));
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
}

TEST_F(StorePurchases, AValidationWhoseAnswerIsLostIsGrantedOnceWhenDeliveredAgain) {
  auto provider = Provider();
  Initialize(provider);
  server.ClearRecord();
  const std::int64_t gemsBefore = ServerGems();
  // The transport sends a request that changes state once, on a connection of its own.
  server.DropAnswers("POST", kProcess, 1);
  auto bought = provider->InitiatePurchaseAsync(101);
  store->Buy("101", "tok-cut", "GPA.4");
  Await(bought);
  ASSERT_TRUE(bought.IsFaulted());
  // Kept so that the later check counts just the request caused by the new delivery.
  const std::size_t sent = RequestCount(kProcess);
  EXPECT_EQ(sent, 1u);
  // The server has charged and granted although the client saw a failure. A second grant for the
  // same token would therefore double the purchase.
  EXPECT_EQ(ServerGems(), gemsBefore + 80) << "the stand-in granted before the connection went";
  EXPECT_TRUE(purchased->received.empty());
  EXPECT_TRUE(Steps().empty());
  EXPECT_TRUE(store->ConfirmedTransactions().empty());

  Initialize(NewRun());
  ASSERT_TRUE(engine.PumpUntil([&] { return !store->ConfirmedTransactions().empty(); }));
  // The client has no record of an assignment, so it must ask again. The server recognises the
  // token and answers with the grants it already made.
  EXPECT_EQ(RequestCount(kProcess), sent + 1);
  EXPECT_EQ(ServerGems(), gemsBefore + 80) << "nothing granted twice";
  const json original = Economy()["storeTokens"]["tok-cut"];
  ASSERT_EQ(purchased->received.size(), 1u);
  // The ids come from the server's stored answer for the token, so the repeated validation must
  // have returned the same grants and not new ones.
  EXPECT_EQ(Steps(), std::vector<std::string>{"step15:" + std::to_string(original[1]["id"].get<std::int64_t>())});
  EXPECT_EQ(store->ConfirmedTransactions(), std::vector<std::string>{"tok-cut"});
}

// The shop's coin stack step for the gems product: 80 of the granted currency, credited in place.
class GemsCreditStep : public Actions::ScriptableActionInputVoid<Content::UserEntityReferenceAssignInput>,
                       public Content::IUserEntityReferenceAssignAction {
 public:
  explicit GemsCreditStep(std::shared_ptr<IBalanceAssignAction> assign) : assign_(std::move(assign)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(Content::UserEntityReferenceAssignInput input) override {
    // The granted entity's id serves as the currency id, and 80 is the amount product 101 grants.
    return Credit(assign_, BalanceAssignInput{input.reference->entity->id, 80});
  }

 private:
  // Static and with parameters by value: a coroutine keeps copies of these in its frame, so it
  // stays valid even if the step object is gone before the credit completes.
  static Engine::Task<void> Credit(std::shared_ptr<IBalanceAssignAction> assign, BalanceAssignInput credit) {
    (void)co_await assign->ProcessAsync(credit);
  }
  std::shared_ptr<IBalanceAssignAction> assign_;
};

// The validation's answer is lost after the server granted the gems; the store delivers the
// purchase again in the next run, and the server answers with the same grants. Whether that run
// read its balances before (with the grant in them) or not, the client ends with the server's
// amount: the grant is not credited on top of a balance that already holds it.
TEST_F(StorePurchases, AGrantWhoseAnswerWasLostIsShownOnceWhenDeliveredAgain) {
  // Gives type 8 a step that really credits a balance. The recording step for type 15 only logs
  // and could not reveal a double credit.
  Get<Content::UserEntityReferenceAssignTable>()->AddAction(8, std::make_shared<GemsCreditStep>(Get<IBalanceAssignAction>()));
  for (const bool readAtRestart : {true, false}) {
    SCOPED_TRACE(readAtRestart ? "balances read again at the restart" : "balances kept from the first run");
    // Each round needs a token of its own, since the first is recorded as assigned by the time the
    // second round starts.
    const std::string token = readAtRestart ? "tok-read" : "tok-kept";
    auto provider = NewRun();
    Initialize(provider);
    // Makes sure the balances are cached before the purchase, so that both rounds begin with
    // client and server in agreement.
    Await(Get<IBalanceGetAllAction>()->ProcessAsync());
    const std::int64_t gemsBefore = ServerGems();
    ASSERT_EQ(CachedAmountOf(2), gemsBefore);
    server.DropAnswers("POST", kProcess, 1);
    auto bought = provider->InitiatePurchaseAsync(101);
    store->Buy("101", token, "GPA.6");
    Await(bought);
    ASSERT_TRUE(bought.IsFaulted());
    ASSERT_EQ(ServerGems(), gemsBefore + 80);
    EXPECT_EQ(CachedAmountOf(2), gemsBefore) << "nothing credited without an answer";

    if (readAtRestart) {
      // Without deleting the entry the next call would be answered from the cache and the grant
      // would not be in it.
      cache->Delete("Balance");
      Await(Get<IBalanceGetAllAction>()->ProcessAsync());
      // The grant is already in the client's amount here, before it has been delivered again;
      // crediting it once more would show +160.
      ASSERT_EQ(CachedAmountOf(2), gemsBefore + 80);
    }
    // Taken before the new run starts, because the store may hand the purchase over during
    // initialisation. The list also still holds the confirmations of the previous round.
    const std::size_t confirmed = store->ConfirmedTransactions().size();
    Initialize(NewRun());
    ASSERT_TRUE(engine.PumpUntil([&] { return store->ConfirmedTransactions().size() > confirmed; }));
    // Leaves time for a late credit, so the amounts below are final.
    Settle();
    EXPECT_EQ(ServerGems(), gemsBefore + 80);
    // The two rounds arrive from different sides: after a fresh read the amount must stay as it
    // is, with the kept balances it must rise by 80.
    EXPECT_EQ(CachedAmountOf(2), gemsBefore + 80) << "the gems shown once";
  }
}

// Stored preferences on a full disk: every write fails as the store's would.
class FullDiskPreferences final : public Core::PlayerPrefWrapper {
 public:
  // Only writing a flag fails; reading still works as in the base class. A purchase therefore gets
  // through validation and assignment and fails at the record.
  void SetBool(const std::string& key, bool) override {
    throw Engine::IOException("Cannot write to the preferences database 'playerprefs.sqlite' (" + key +
                              "): database or disk is full.");
  }
};

// The record of an assigned transaction cannot be written (a full disk). The purchase used to end
// never: the write's failure escaped the processing, the buyer waited for ever, the delivery stayed
// unconfirmed and its next delivery was granted again. Now the buyer's call fails saying so, the
// delivery is confirmed, and a delivery of it again in the run is granted nothing more.
TEST_F(StorePurchases, APurchaseWhoseRecordCannotBeWrittenFailsClearlyAndIsGrantedOnce) {
  // Put together by hand to pass in the failing preferences, while the purchase and product
  // actions are the ones from the container.
  auto provider = std::make_shared<StoreProvider>(Get<IProductInAppPurchaseAction>(), Get<IProductGetAllAction>(),
                                                  std::make_shared<FullDiskPreferences>());
  Initialize(provider);
  server.ClearRecord();
  const std::int64_t gemsBefore = ServerGems();

  auto bought = provider->InitiatePurchaseAsync(101);
  store->Buy("101", "tok-full", "GPA.5");
  Await(bought);

  ASSERT_TRUE(bought.IsFaulted());
  // The buyer must learn both that the product was granted and why recording it failed, so the
  // message is checked for each part.
  try {
    Rethrow(bought);
  } catch (const IAPException& e) {
    EXPECT_NE(e.Message().find("product 101 was granted, but it could not be recorded"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("disk is full"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(Steps().size(), 1u);
  EXPECT_EQ(ServerGems(), gemsBefore + 80);
  // Confirmed although the call failed: the grant has been handed out, and leaving the delivery
  // open would make the store bring it back.
  EXPECT_EQ(store->ConfirmedTransactions(), std::vector<std::string>{"tok-full"});
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());

  // The store lost the confirmation and delivers the transaction again: nothing is asked or granted.
  EXPECT_EQ(store->Buy("101", "tok-full", "GPA.5"), PurchaseProcessingResult::Pending);
  Settle();
  // No record reached the disk, so within this run the provider has to remember the transaction
  // itself. The repeat is confirmed without a request, a message or a step.
  EXPECT_EQ(RequestCount(kProcess), 1u);
  EXPECT_EQ(purchased->received.size(), 1u);
  EXPECT_EQ(Steps().size(), 1u);
  EXPECT_EQ(store->ConfirmedTransactions(), (std::vector<std::string>{"tok-full", "tok-full"}));
}

TEST_F(StorePurchases, ASecondPurchaseOfAProductCancelsTheFirstCaller) {
  auto provider = Provider();
  Initialize(provider);
  auto first = provider->InitiatePurchaseAsync(101);
  auto second = provider->InitiatePurchaseAsync(101);
  // The first caller ends as soon as the second purchase starts, before the store has delivered
  // anything, so nobody is left waiting for a delivery that goes to someone else.
  EXPECT_TRUE(first.IsCanceled());
  EXPECT_FALSE(second.IsCompleted());
  store->Buy("101", "tok-2", "GPA.5");
  // Callers are found by product id, so the one delivery completes the caller who asked last.
  Await(second);
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  // A product the store does not offer starts nothing.
  auto unknown = provider->InitiatePurchaseAsync(555);
  ASSERT_TRUE(unknown.IsFaulted());
  EXPECT_THROW(Rethrow(unknown), Engine::InvalidOperationException);
  // Both attempts for 101 reached the store, the cancelled one included, while 555 was turned down
  // before it.
  EXPECT_EQ(store->StartedPurchases(), (std::vector<std::string>{"101", "101"}));
}

}  // namespace
}  // namespace Orvex::Economy::Testing
