/*
 * Drives the analytics and ads listeners through application start, user load and bus messages,
 * then checks what reached the analytics client's queue or the ad provider's call list. StartRun
 * brings the analytics listener to a running session, and Last, CountOf and QueuedTypes read the
 * queue back. Starting a run queues events of its own, so tests of later events clear the records
 * first. Purchases, links and account creation are published on the default message bus, not
 * passed to the listener directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/liveops/AdvertisementApplicationStateListener.h"
#include "shell/liveops/PharloApplicationStateListener.h"
#include "shell/liveops/tests/LiveOpsTestSupport.h"
#include "engine/platform/PharloLogger.h"
#include "framework/content/entities/EntityReference.h"
#include "game/content/VNTEntityType.h"
#include "framework/services/analytics/PharloBusinessLayer.h"

namespace VNT::LiveOps::Testing {
namespace {

using nlohmann::ordered_json;

class AnalyticsListenerTest : public LiveOpsFixture {
 protected:
  // The members are initialised before this body runs, so `listener` and `layer` already exist
  // here.
  AnalyticsListenerTest() {
    listener->businessLayer = &layer;
    auto franchiseModel = std::make_shared<Account::FranchiseViewModel>();
    franchiseModel->tierPoints = 0;
    franchise->SetCurrent(franchiseModel);
  }

  // Will start, did start and the user: the session layer starts a session at once.
  void StartRun(std::int64_t userId = 4'000'000'123LL) {
    listener->OnApplicationWillStart();
    listener->OnApplicationDidStart();
    // The default id is above 2147483647, the signed 32-bit maximum, so an id narrowed on its way
    // would show up in the checks.
    LoadUser(userId);
  }

  // Keeps queue order and repeats, so comparing the whole list checks the order and also that
  // nothing else was queued.
  std::vector<std::string> QueuedTypes() const {
    std::vector<std::string> types;
    for (const auto& event : pharlo->Queued()) types.push_back(event.eventType);
    return types;
  }
  // The last queued event of that type, as JSON (null when none was queued).
  ordered_json Last(const std::string& type) const {
    // Walks from the back, so the newest event of the type is found first. Queued() must return
    // the same container on both calls for the iterators to be comparable.
    for (auto it = pharlo->Queued().rbegin(); it != pharlo->Queued().rend(); ++it)
      if (it->eventType == type) return ordered_json::parse(it->json);
    return nullptr;
  }
  size_t CountOf(const std::string& type) const {
    size_t n = 0;
    // Each comparison adds 1 for a match and 0 otherwise.
    for (const auto& event : pharlo->Queued()) n += event.eventType == type;
    return n;
  }

  // Product 1106 costs 25 of currency 4 under price id 9 and holds one QuickMatch ticket. A
  // purchase message has to name both 1106 and 9 to find that price.
  void AddQuickMatchProduct() {
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = 4;
    currencies->Add(4, currency);
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    product->id = 1106;
    product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
    product->prices->push_back({.id = 9, .amount = 25, .currency = currency});
    auto ticket = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
    ticket->id = 61;
    ticket->typeId = static_cast<std::int32_t>(Orvex::Content::VNTEntityType::QuickMatch);
    ticket->name = "Ticket";
    product->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>(
        std::vector<Orvex::Content::EntityReferenceViewModelPtr>{ticket});
    products->Add(1106, product);
  }

  // The declaration order matters: the layer's clock reads `now`, and the listener is given the
  // layer's address, so each member follows what it depends on. No test here moves `now`.
  std::int64_t now = 1'000'000;
  Orvex::Analytics::PharloBusinessLayer layer{[this] { return now; }};
  std::shared_ptr<PharloApplicationStateListener> listener = Make<PharloApplicationStateListener>();
};

// The login type is expected to be the first linked account, so Google followed by Apple gives
// "google_gamer", and no link at all gives "guest" in both fields.
TEST_F(AnalyticsListenerTest, InitNamesTheLinkedAccountsInServerOrderOrGuestWithoutAny) {
  struct Case {
    const char* name;
    std::vector<AuthenticationPlatform> linked;
    ordered_json connectedAccounts;
    const char* loginType;
  };
  const Case cases[] = {
      {"no linked account", {}, ordered_json::array({"guest"}), "guest"},
      {"Google, then Apple", {AuthenticationPlatform::Google, AuthenticationPlatform::Apple},
       ordered_json::array({"google_gamer", "apple"}), "google_gamer"},
      {"Facebook", {AuthenticationPlatform::Facebook}, ordered_json::array({"facebook"}), "facebook"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the links of the one before, and the cleared records keep Last from
    // returning an earlier case's init.
    connections->connections.reset();
    for (auto platform : c.linked) connections->Link(platform);
    pharlo->ClearRecords();
    listener->ReportInitEvent();
    const ordered_json init = Last("init");
    // A field can't be read from a null value, so the test ends here if no init was queued, later
    // cases included.
    ASSERT_FALSE(init.is_null());
    EXPECT_EQ(init["connected_accounts"], c.connectedAccounts);
    EXPECT_EQ(init["login_type"], c.loginType);
  }
}

TEST_F(AnalyticsListenerTest, TheFirstSessionReportsInitAndClientInitAndAPlatformOutsideTheTableSendsNoInit) {
  StartRun();
  EXPECT_EQ(CountOf("init"), 1u);
  EXPECT_FALSE(pharlo->CurrentSessionId().empty());
  EXPECT_EQ(pharlo->UserId(), "4000000123");

  // Kept: a connection outside the name table fails the detached report; nothing is queued.
  connections->Link(AuthenticationPlatform::Guest);
  // Removes the init that StartRun queued, so the count of 0 below speaks for the second report
  // alone.
  pharlo->ClearRecords();
  listener->ReportInitEvent();
  EXPECT_EQ(CountOf("init"), 0u);
  // Called directly, the name lookup does throw; the report above meets the same connection
  // without throwing into its caller.
  EXPECT_THROW(PharloApplicationStateListener::GetExternalConnectionName(AuthenticationPlatform::Guest),
               Engine::ArgumentOutOfRangeException);
}

TEST_F(AnalyticsListenerTest, AnAccountCreatedThisRunQueuesTheConsentBeforeEverySessionsInit) {
  connections->hold = true;  // the init report waits for the linked accounts
  listener->OnApplicationWillStart();
  listener->OnApplicationDidStart();
  // Published before the user loads, so the account already counts as new when the first init goes
  // out.
  Orvex::Core::MessageBus::Default()->Publish(Account::UserCreatedMessage{});
  LoadUser(7);
  // Lets the waiting report finish; the later session's report gets a Release of its own.
  connections->Release();
  listener->ReportInitEvent();  // a later session of the same run
  connections->Release();

  std::vector<std::string> order;
  // Other event types are left out, so the comparison covers just the order of these two.
  for (const auto& type : QueuedTypes())
    if (type == "init" || type == "privacy_policy_consent") order.push_back(type);
  EXPECT_EQ(order, (std::vector<std::string>{"privacy_policy_consent", "init", "privacy_policy_consent", "init"}));
  const ordered_json consentEvent = Last("privacy_policy_consent");
  EXPECT_EQ(consentEvent["step"], "click");
  EXPECT_EQ(consentEvent["context"], "login_menu");
}

TEST_F(AnalyticsListenerTest, ALinkSendsExternalIdUpdateOnlyInARunThatCreatedTheAccount) {
  listener->OnApplicationWillStart();
  listener->OnApplicationDidStart();
  // The same message is published twice, before and after the account's creation, so that creation
  // is the only difference between the two outcomes.
  Orvex::Authentication::ExternalConnectionCreatedMessage link;
  link.externalAccountId = "001234.apple";
  link.authenticationPlatform = AuthenticationPlatform::Apple;
  Orvex::Core::MessageBus::Default()->Publish(link);  // the account is an earlier run's
  EXPECT_EQ(CountOf("external_id_update"), 0u);

  Orvex::Core::MessageBus::Default()->Publish(Account::UserCreatedMessage{});
  Orvex::Core::MessageBus::Default()->Publish(link);
  // Exactly one: the link published earlier is not sent belatedly once the account exists.
  ASSERT_EQ(CountOf("external_id_update"), 1u);
  EXPECT_EQ(Last("external_id_update")["id"], "001234.apple");
  EXPECT_EQ(Last("external_id_update")["type"], "apple");
}

TEST_F(AnalyticsListenerTest, AQuickMatchBoughtForCurrencySendsThePurchaseThenAZeroLengthMatch) {
  AddQuickMatchProduct();
  StartRun();
  pharlo->ClearRecords();
  Orvex::Core::MessageBus::Default()->Publish(Orvex::Economy::ProductVirtualPurchasedMessage{{}, 1106, 9});
  // The whole queue is compared, so a third event would fail here as well as a wrong order.
  ASSERT_EQ(QueuedTypes(), (std::vector<std::string>{"virtual_currency_purchase", "match"}));
  const ordered_json purchase = Last("virtual_currency_purchase");
  // JSON numbers compare by value, so an amount written as 25 or as 25.0 passes. The currency name
  // is expected to be the currency's id as text.
  EXPECT_EQ(purchase["currency_amount"], 25.0);
  EXPECT_EQ(purchase["currency_name"], "4");
  EXPECT_EQ(purchase["product_family"], products->GetByIdentifier(1106)->entities->front()->ToString());
  EXPECT_EQ(purchase["product_id"], "1106");
  const ordered_json match = Last("match");
  EXPECT_EQ(match["duration"], 0);
  EXPECT_EQ(match["game_mode"], "QuickMatch");
  EXPECT_EQ(match["game_type"], "Normal");
  EXPECT_EQ(match["opponent_is_bot"], "FALSE");
  EXPECT_EQ(match["game_tier"], "0");
  ASSERT_TRUE(match["match_id"].is_string());
  EXPECT_EQ(match["match_id"].get<std::string>().size(), 36u);  // 8-4-4-4-12 hexadecimal digits

  // A price the product does not list: nothing is sent, and the purchase's publisher sees no failure.
  pharlo->ClearRecords();
  console.Clear();
  EXPECT_NO_THROW(Orvex::Core::MessageBus::Default()->Publish(Orvex::Economy::ProductVirtualPurchasedMessage{{}, 1106, 99}));
  EXPECT_TRUE(pharlo->Queued().empty());
  // The failure has to leave a trace in the console, which was cleared just before so that earlier
  // entries can't satisfy this.
  EXPECT_FALSE(console.Entries().empty());
}

TEST_F(AnalyticsListenerTest, AStorePurchaseNamesTheEntityTypeAndLeavesOutAnEmptySignature) {
  auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
  product->id = 2001;
  auto pack = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
  pack->typeId = static_cast<std::int32_t>(Orvex::Content::VNTEntityType::Pack);
  product->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>(
      std::vector<Orvex::Content::EntityReferenceViewModelPtr>{pack});
  products->Add(2001, product);
  StartRun();
  // German writes decimals with a comma, so the expected "19.99" shows that the local price is not
  // formatted by the selected locale.
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("de"));
  for (const std::string signature : {"", "c2lnbmVk"}) {
    SCOPED_TRACE(signature.empty() ? "no signature" : "signed");
    pharlo->ClearRecords();
    Orvex::Economy::ProductIAPPurchasedMessage message;
    message.productId = 2001;
    message.receipt = R"({"orderId":"GPA.1"})";
    message.signature = signature;
    message.transactionId = "T-1";
    message.purchasedProduct = std::make_shared<Engine::StoreProduct>();
    message.purchasedProduct->transactionID = "store-T-1";
    message.purchasedProduct->metadata = {.localizedPriceString = "19,99 €", .isoCurrencyCode = "EUR", .localizedPrice = 19.99};
    Orvex::Core::MessageBus::Default()->Publish(message);
    const ordered_json purchase = Last("in_app_purchase");
    ASSERT_FALSE(purchase.is_null());
    EXPECT_EQ(purchase["product_family"], "Pack");
    EXPECT_EQ(purchase["local_price"], "19.99");
    EXPECT_EQ(purchase["local_currency"], "EUR");
    // Two ids that are easy to swap: the event id comes from the store product's transactionID,
    // the transaction id from the message itself.
    EXPECT_EQ(purchase["in_app_purchase_event_id"], "store-T-1");
    EXPECT_EQ(purchase["transaction_id"], "T-1");
    EXPECT_EQ(purchase["purchase_value"], 19.99);
    // Without a signature the field must be absent, not present with an empty text.
    EXPECT_EQ(purchase.contains("signed_receipt"), !signature.empty());
  }
}

TEST_F(AnalyticsListenerTest, TheProductionKeysComeFromTheSettingsAssetAndTheClientLoggerIsQuiet) {
  // Both switches are turned on first, so the checks below prove that the start turns them off,
  // not merely that they were off by default.
  pharlo->Logger().ShowVerboseLogs(true);
  pharlo->Logger().LogInfo(true);
  StartRun();
  // The pointers are asserted before use, since a null one would crash the test instead of failing
  // it.
  ASSERT_NE(listener->EnvironmentProperties(), nullptr);
  auto environments = Orvex::Analytics::EnvironmentsDefinition::instance();
  ASSERT_NE(environments, nullptr);
  EXPECT_EQ(listener->EnvironmentProperties()->ApiKey, environments->GetEnvironmentProperties("production")->ApiKey);
  ASSERT_NE(pharlo->Environment(), nullptr);
  EXPECT_EQ(pharlo->Environment()->ApiKey, listener->EnvironmentProperties()->ApiKey);
  EXPECT_FALSE(pharlo->Logger().ShowVerboseLogs());
  EXPECT_FALSE(pharlo->Logger().LogInfo());
  // No console line written up to here may contain the key.
  for (const auto& entry : console.Entries())
    EXPECT_EQ(entry.text.find(listener->EnvironmentProperties()->ApiKey), std::string::npos) << entry.text;
}

// --- Advertisement --------------------------------------------------------------------------

TEST_F(LiveOpsFixture, TheAdsProviderHearsNothingBeforeTheUserThenTheIdAndEachBackgroundChange) {
  // The analytics fixture is not needed, so this test builds its own listener on the base fixture.
  auto ads = Make<AdvertisementApplicationStateListener>();
  ads->OnApplicationWillStart();
  ads->OnApplicationDidStart();
  ads->OnApplicationWillBackground();
  ads->OnApplicationDidForeground(false);
  // Both start calls and a full background change have passed by now, yet without a user none of
  // them may reach the provider.
  EXPECT_TRUE(adProvider->calls.empty());

  LoadUser(4'000'000'123LL);  // beyond 32 bits: passed whole
  ads->OnApplicationWillBackground();
  ads->OnApplicationDidForeground(false);
  // The list holds a single pair of pause changes, so the pair from before the user is dropped and
  // not replayed. The id must come first, ahead of the initialisation.
  EXPECT_EQ(adProvider->calls, (std::vector<std::string>{"SetUserId=4000000123", "InitializeAsync",
                                                         "SetOnApplicationPaused=true", "SetOnApplicationPaused=false"}));
}

}  // namespace
}  // namespace VNT::LiveOps::Testing
