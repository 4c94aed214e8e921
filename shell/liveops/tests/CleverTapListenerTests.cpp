/*
 * Drives the CleverTap listener through app start, user load, data load, restart, main menu and
 * purchases, and compares what a fake CleverTap service recorded with exact expected lists. The
 * fixture registers its dependencies in the shared container and installs the fake before a
 * listener is built; Loaded() then gives a listener that has started and has a user. Tests call
 * the lifecycle methods directly or publish on the default MessageBus, and read calls, profile
 * pushes, charged events and crash reports back from the fakes. The full attribute push arrives
 * asynchronously, so tests pump the engine for it, while pushes and events caused by a message or
 * a tier or strength change are checked straight after.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "shell/liveops/CleverTapApplicationStateListener.h"
#include "shell/liveops/tests/LiveOpsTestSupport.h"
#include "startup/liveops/RemoteConfigBoolVariable.h"
#include "startup/liveops/RemoteConfigCollection.h"
#include "engine/platform/FakeCleverTap.h"
#include "engine/text/Locale.h"
#include "game/content/presentation/Tiers.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"

namespace VNT::LiveOps::Testing {
namespace {

using Engine::CleverTapValue;
using Dictionary = CleverTapValue::Dictionary;
using Orvex::Core::MessageBus;

// The player's balances; fails when told to.
class ScriptedBalances final : public Orvex::Economy::IBalanceGetAllAction {
 public:
  // A set failure comes back as a faulted task, not as a throw from the call itself, so the
  // listener meets it where it takes the result. Otherwise the task carries the shared list, not a
  // copy of its entries.
  Engine::Task<Orvex::Economy::BalanceList> ProcessAsync() override {
    if (failure) return Engine::Task<Orvex::Economy::BalanceList>::FromException(failure);
    return Engine::Task<Orvex::Economy::BalanceList>::FromResult(balances);
  }
  // The first constructor argument counts up from 1 with the list size, and entries of the same
  // currency are not merged. A test can therefore add two balances for one currency and check
  // which of them is reported.
  void Add(std::int64_t currencyId, std::int64_t amount) {
    auto balance = std::make_shared<Orvex::Economy::Balance>(static_cast<std::int64_t>(balances->size()) + 1, currencyId);
    balance->amount = amount;
    balances->push_back(balance);
  }
  Orvex::Economy::BalanceList balances = std::make_shared<std::vector<Orvex::Economy::BalancePtr>>();
  // Null lets reads succeed. A test can set it, watch a push fail, and reset it to null to let the
  // next read through.
  std::exception_ptr failure;
};

// Reaches the state the listener keeps for the remote-change work.
class TestableCleverTapListener : public CleverTapApplicationStateListener {
 public:
  using CleverTapApplicationStateListener::_isLoadingData;
  using CleverTapApplicationStateListener::_signupAttributes;
};

// "key=kind:value", one per entry in order; the kind shows the width the service gets.
std::vector<std::string> Render(const Dictionary& dictionary) {
  // Each value is asked for one kind after another, and a null result means it holds something
  // else. A 32-bit 40 becomes "i32:40" and a 64-bit one "i64:40", so a changed integer width fails
  // a comparison even when the number is the same. A kind not asked for shows as "other".
  std::vector<std::string> lines;
  for (const auto& [key, value] : dictionary) {
    std::string text;
    if (const auto* b = value.If<bool>())
      text = std::string("bool:") + (*b ? "true" : "false");
    else if (const auto* i = value.If<std::int32_t>())
      text = "i32:" + std::to_string(*i);
    else if (const auto* l = value.If<std::int64_t>())
      text = "i64:" + std::to_string(*l);
    else if (const auto* s = value.If<std::string>())
      text = "str:" + *s;
    else
      text = "other";
    lines.push_back(key + "=" + text);
  }
  return lines;
}

// Adds to the live-ops fixture what the CleverTap listener needs: scripted balances, a tier, the
// fake service and the user strength. Tests keep these as members so that they can change inputs
// and raise events on the same objects the listener works with.
class CleverTapListenerTest : public LiveOpsFixture {
 protected:
  // The members with initializers already exist when this body runs, so they can be registered
  // here. Everything has to be in place before a test calls Loaded(), since the listener is built
  // and started there.
  CleverTapListenerTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Economy::IBalanceGetAllAction>(balances);
    container.RegisterSingleton<Orvex::Content::ITier>(tier);
    container.RegisterSingleton<Orvex::Core::IRequestFactory>(std::make_shared<Orvex::Core::ApiRequestFactory>());
    // Each test starts with the channel migration still to do. A mark left by an earlier test
    // would drop the delete call from the expected list of user load steps.
    prefs->DeleteKey(kCleverTapChannelMigratedPreference);
    Engine::CleverTap().Install(service);
    // The tests call UpdateStrength on this object and expect the listener to push, so it has to
    // be the instance from the container and not a separate one.
    strength = container.Resolve<Account::IUserStrength>();
    AddCurrency(1, "Coins");
    AddCurrency(2, "GoldBars");
    AddCurrency(3, "Energy");  // not reported
  }
  // The service is reached through a global access point, so it is taken out again here; otherwise
  // the next test would start with this test's fake still installed.
  ~CleverTapListenerTest() override { Engine::CleverTap().Install(nullptr); }

  // The placement text decides the profile key: "Coins" is expected as coins and "GoldBars" as
  // goldbars in the pushes. The id links the currency to balances and to the identifiers set in
  // Loaded().
  void AddCurrency(std::int64_t id, const std::string& placement) {
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = id;
    currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    currency->definition->placement = placement;
    currencies->Add(id, currency);
  }

  std::shared_ptr<RemoteConfigCollection> Variables() {
    auto collection = std::make_shared<RemoteConfigCollection>();
    // The order matters, because the user load test expects one Define call for each name in this
    // same order.
    for (const char* name : {"RV.Energy.isEnabled", "RV.Shop.isEnabled"}) {
      auto variable = std::make_shared<RemoteConfigBoolVariable>();
      variable->variableName = name;
      collection->GetAll().push_back(variable);
    }
    return collection;
  }

  // A listener whose user is loaded, with Coins and GoldBars reported.
  std::shared_ptr<TestableCleverTapListener> Loaded(std::int64_t userId = 7, const char* name = "clevertap") {
    auto listener = Make<TestableCleverTapListener>(name);
    // The variables and currency identifiers are set before the start call, so they are in place
    // for everything that start and user load do. Currency 3 is left out of the identifiers on
    // purpose, which makes it the unreported one in the tests.
    listener->_remoteConfigCollection = Variables();
    for (std::int64_t id : {1, 2}) {
      Orvex::Economy::CurrencyIdentifier identifier;
      identifier.identifier = id;
      listener->_currencyIdentifiers.push_back(identifier);
    }
    listener->OnApplicationDidStart();
    // Name and creation time are filled in after the load returns. Pushes made later see them,
    // while the steps that run during the load itself do not.
    auto model = LoadUser(userId);
    model->name = "Ada";
    model->createdTimestamp = 1690000000;
    return listener;
  }

  // Pumps until the service got `count` profile pushes in all.
  bool AwaitPushes(size_t count) {
    // The count covers the whole life of the service, and ClearCalls does not reset it: after one
    // push and a clear, a test waits for 2, not 1. False means five seconds passed without enough
    // pushes.
    return engine.PumpUntil([&] { return service->ProfilePushes().size() >= count; }, std::chrono::seconds(5));
  }
  // The condition never holds, so this pumps for the full 50 ms. It gives pending work a chance to
  // run before a test claims that nothing was sent.
  void Settle() { engine.PumpUntil([] { return false; }, std::chrono::milliseconds(50)); }
  // An empty result when nothing was pushed lets the comparison fail with a readable difference
  // instead of calling back() on an empty list.
  std::vector<std::string> LastPush() const {
    return service->ProfilePushes().empty() ? std::vector<std::string>{} : Render(service->ProfilePushes().back());
  }
  // An exception_ptr gives up its text only by being rethrown. Reports stay in the order they were
  // recorded; one that does not derive from std::exception would leave this method as an
  // exception.
  std::vector<std::string> NonFatalTexts() const {
    std::vector<std::string> texts;
    for (const auto& report : crash->NonFatalReports()) {
      try {
        std::rethrow_exception(report);
      } catch (const std::exception& error) {
        texts.push_back(error.what());
      }
    }
    return texts;
  }
  // The current and highest tier points differ, so a push that swapped the two keys would be
  // noticed.
  void SetFranchise() {
    auto model = std::make_shared<Account::FranchiseViewModel>();
    model->id = 900;
    model->name = "Lakers";
    model->tierPoints = 40;
    model->highestTierPoints = 55;
    franchise->SetCurrent(model);
  }

  std::shared_ptr<Engine::FakeCleverTap> service = std::make_shared<Engine::FakeCleverTap>();
  std::shared_ptr<ScriptedBalances> balances = std::make_shared<ScriptedBalances>();
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<Account::IUserStrength> strength;
};

TEST_F(CleverTapListenerTest, UserLoadRunsItsStepsInOrderAndMigratesTheChannelOnce) {
  // Only the first flag is off while the other three are on, so an opt-out can come from the first
  // one alone.
  consent->mode = {false, true, true, true};
  auto listener = Loaded();
  // The full list pins both content and order. The old channel id has an underscore and the new
  // one a hyphen, and the old channel goes before the new one is created. The consent calls come
  // last.
  EXPECT_EQ(service->Calls(), (std::vector<std::string>{"InitializeInbox", "SuspendInAppNotifications",
                                                         "Define RV.Energy.isEnabled", "Define RV.Shop.isEnabled",
                                                         "DeleteNotificationChannel vnt_clevertap",
                                                         "CreateNotificationChannel vnt-clevertap", "SetOptOut true true",
                                                         "EnableDeviceNetworkInfoReporting false",
                                                         "DisablePersonalization"}));
  ASSERT_EQ(service->NotificationChannels().size(), 1u);
  const auto& channel = service->NotificationChannels()[0];
  EXPECT_EQ(channel.id, "vnt-clevertap");
  EXPECT_EQ(channel.name, "Promotions & Offers");
  EXPECT_EQ(channel.description, "Receive updates about special offers, discounts, and promotions.");
  EXPECT_EQ(channel.importance, 3);
  EXPECT_TRUE(channel.showBadge);
  EXPECT_TRUE(prefs->HasKey(kCleverTapChannelMigratedPreference));
  EXPECT_TRUE(prefs->GetBool(kCleverTapChannelMigratedPreference, false));
  EXPECT_TRUE(service->InAppNotificationsSuspended());
  EXPECT_TRUE(service->ProfilePushes().empty());
  // The first listener has to be gone before the second user load, or both would react to it and
  // the call list would hold the steps twice.
  Engine::DestroyImmediate(listener->GetGameObject());

  // A later run finds the migration done: the old channel is not deleted again.
  service->ClearCalls();
  user->Reset();
  auto later = Loaded(7, "later run");
  // This list survives ClearCalls, so the single entry is the one from the first run. In that run
  // the delete call stood at index 4, after the inbox, suspend and two Define calls; now the
  // create call has moved up to that place.
  EXPECT_EQ(service->DeletedNotificationChannels(), (std::vector<std::string>{"vnt_clevertap"}));
  EXPECT_EQ(service->Calls()[4], "CreateNotificationChannel vnt-clevertap");
}

TEST_F(CleverTapListenerTest, ConsentFollowsTheAnalyticsGrantAtUserLoadAndOnEveryUpdate) {
  // These flags are the exact opposite of the second set below. If the result followed any flag
  // but the first, both halves of the test would come out reversed.
  consent->mode = {true, false, false, false};
  auto listener = Loaded();
  EXPECT_EQ(service->OptOut(), false);
  EXPECT_EQ(service->OptOutAllowsSystemEvents(), true);
  EXPECT_EQ(service->DeviceNetworkInfoReporting(), true);
  EXPECT_EQ(service->Personalization(), true);

  consent->mode = {false, true, true, true};
  // Clearing the calls made at user load leaves just those of the update. The second SetOptOut
  // argument, which allows system events, is true whether the user is opted out or not.
  service->ClearCalls();
  MessageBus::Default()->Publish(Orvex::Consent::ConsentUpdateMessage{});
  EXPECT_EQ(service->Calls(), (std::vector<std::string>{"SetOptOut true true", "EnableDeviceNetworkInfoReporting false",
                                                         "DisablePersonalization"}));
}

TEST_F(CleverTapListenerTest, AFailingUserLoadStepEndsTheStepsThere) {
  // Reading the consent fails after the channel step, so the opt-out is never set and the optional
  // stays empty. The exception ends up in the console and does not reach the code that loads the
  // user.
  consent->fail = true;
  auto listener = Loaded();
  EXPECT_EQ(service->Calls().back(), "CreateNotificationChannel vnt-clevertap");
  EXPECT_FALSE(service->OptOut().has_value());
  EXPECT_FALSE(console.Texts(Engine::LogType::Exception).empty());
}

TEST_F(CleverTapListenerTest, LifecycleStepsFetchPushResumeAndRecordInOrder) {
  auto listener = Loaded();
  service->ClearCalls();

  listener->OnApplicationWillLoadData();
  EXPECT_TRUE(listener->_isLoadingData);
  // The flag is on only between the two calls. Both fetches start before the profile push, which
  // has to wait for the balance read and is therefore pumped for.
  listener->OnApplicationDidLoadData();
  EXPECT_FALSE(listener->_isLoadingData);
  ASSERT_TRUE(AwaitPushes(1));
  EXPECT_EQ(service->Calls(), (std::vector<std::string>{"FetchVariables", "FetchInApps", "ProfilePush"}));

  service->ClearCalls();
  // A restart suspends in-app messages again before it runs the same fetches and push as a data
  // load. They stay suspended until the main menu starts.
  listener->OnApplicationRestart();
  ASSERT_TRUE(AwaitPushes(2));
  EXPECT_EQ(service->Calls(),
            (std::vector<std::string>{"SuspendInAppNotifications", "FetchVariables", "FetchInApps", "ProfilePush"}));
  EXPECT_TRUE(service->InAppNotificationsSuspended());

  service->ClearCalls();
  listener->OnApplicationMainMenuStarted();
  EXPECT_EQ(service->Calls(), (std::vector<std::string>{"ResumeInAppNotifications", "RecordEvent MainMenu"}));
  EXPECT_EQ(service->RecordedEvents(), (std::vector<std::string>{"MainMenu"}));
  EXPECT_EQ(service->InboxReads(), 1);
  EXPECT_FALSE(service->InAppNotificationsSuspended());

  service->ClearCalls();
  // Coming back to the menu is not a second start: no resume, no MainMenu event and no further
  // inbox read.
  listener->OnApplicationMainMenuResumed();
  EXPECT_TRUE(service->Calls().empty());
  EXPECT_EQ(service->InboxReads(), 1);
}

TEST_F(CleverTapListenerTest, AFailedFetchIsReportedWithItsOwnText) {
  struct Case {
    const char* name;
    bool variables;
    bool inApps;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"both succeed", true, true, {}},
      {"variables fail", false, true, {"[CLEVERTAP] Failed to fetch variables"}},
      {"in-apps fail", true, false, {"[CLEVERTAP] Failed to fetch in app messages"}},
  };
  auto listener = Loaded();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The reporter is replaced for each case, both in the fixture member that NonFatalTexts reads
    // and in the installed slot the listener reports to. Without this, reports from earlier cases
    // would add up.
    crash = std::make_shared<Engine::FakeCrashReporter>();
    Engine::CrashReporter().Install(crash);
    service->fetchVariablesSucceeds = c.variables;
    service->fetchInAppsSucceeds = c.inApps;
    // No pumping is needed here, because the fake ends a fetch during the call unless fetches are
    // held.
    listener->OnApplicationDidLoadData();
    EXPECT_EQ(NonFatalTexts(), c.reports);
  }

  // A fetch that ends later reports then; nothing is fetched again meanwhile.
  crash = std::make_shared<Engine::FakeCrashReporter>();
  Engine::CrashReporter().Install(crash);
  service->HoldFetches(true);
  // The counter includes the fetches of the cases above, so only its growth by one is meaningful.
  // The in-app fetch stays open to the end, which is why a single report is expected.
  const int fetches = service->VariablesFetchCount();
  listener->OnApplicationRestart();
  EXPECT_TRUE(NonFatalTexts().empty());
  ASSERT_TRUE(service->CompleteVariablesFetch(false));
  EXPECT_EQ(NonFatalTexts(), (std::vector<std::string>{"[CLEVERTAP] Failed to fetch variables"}));
  EXPECT_EQ(service->VariablesFetchCount(), fetches + 1);
}

TEST_F(CleverTapListenerTest, TheAttributePushSendsTheKeysInOrder) {
  auto listener = Loaded();
  SetFranchise();
  // Unreported currency 3 comes first in the list, so taking the first balance blindly would send
  // 70. Coins then has 1200 and 5, and the push must carry 1200.
  balances->Add(3, 70);   // a currency that is not reported
  balances->Add(1, 1200);
  balances->Add(1, 5);    // only the first balance of a currency counts
  // A Facebook link sets its own flag to 1 but leaves isGuest true; only Google and Apple end
  // guest status.
  connections->Link(AuthenticationPlatform::Facebook);
  MessageBus::Default()->Publish(Account::UserCreatedMessage{});
  EXPECT_TRUE(service->ProfilePushes().empty());  // sign-up flags wait for the next push

  listener->OnApplicationDidLoadData();
  ASSERT_TRUE(AwaitPushes(1));
  // The code is read from the running settings, so the test holds under whichever locale is
  // selected. Ids, balances and the creation time go out as 64-bit values, tier points and link
  // flags as 32-bit ones.
  const std::string code = Engine::LocalizationSettings::SelectedLocale()->Identifier().Code();
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(LastPush(), (std::vector<std::string>{"Name=str:Ada", "Identity=i64:7", "userId=i64:7",
                                                  "createdTimestamp=i64:1690000000", "googleConnected=i32:0",
                                                  "appleConnected=i32:0", "facebookConnected=i32:1",
                                                  "coins=i64:1200",  // GoldBars has no balance
                                                  "isGuest=bool:true", "boughtStarterPack465=bool:false",
                                                  "boughtStarterPack466=bool:false", "boughtStarterPack467=bool:false",
                                                  "franchiseId=i64:900", "franchiseName=str:Lakers", "tierPoints=i32:40",
                                                  "highestTierPoints=i32:55", "lang-code=str:" + code}));
}

TEST_F(CleverTapListenerTest, GuestStatusFollowsTheGoogleAndAppleLinks) {
  struct Case {
    const char* name;
    std::vector<AuthenticationPlatform> links;
    bool noList;
    std::vector<std::string> expected;
  };
  // A missing connection list counts as no links at all, so the player is a guest. In the last
  // case it is the Apple link that ends guest status, with Facebook merely flagged beside it.
  const Case cases[] = {
      {"no list", {}, true, {"googleConnected=i32:0", "appleConnected=i32:0", "facebookConnected=i32:0", "isGuest=bool:true"}},
      {"google", {AuthenticationPlatform::Google}, false,
       {"googleConnected=i32:1", "appleConnected=i32:0", "facebookConnected=i32:0", "isGuest=bool:false"}},
      {"apple and facebook", {AuthenticationPlatform::Facebook, AuthenticationPlatform::Apple}, false,
       {"googleConnected=i32:0", "appleConnected=i32:1", "facebookConnected=i32:1", "isGuest=bool:false"}},
  };
  auto listener = Loaded();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new list, since links from the previous case would otherwise stay and
    // change the flags.
    connections->connections = c.noList ? nullptr : std::make_shared<std::vector<ExternalConnection>>();
    for (auto platform : c.links) connections->Link(platform);
    const size_t before = service->ProfilePushes().size();
    listener->OnApplicationDidLoadData();
    ASSERT_TRUE(AwaitPushes(before + 1));
    // No franchise: the push ends with the guest flag.
    const auto push = LastPush();
    // Eight keys are four for name, ids and creation time, three link flags and isGuest. No
    // balance was added and no user creation was announced, so neither coins nor starter pack
    // flags appear. The comparison skips the first four.
    ASSERT_EQ(push.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(push.begin() + 4, push.end()), c.expected);
  }
}

TEST_F(CleverTapListenerTest, AFailedBalanceReadSkipsThatPushOnly) {
  auto listener = Loaded();
  balances->failure = std::make_exception_ptr(std::runtime_error("balances unavailable"));
  listener->OnApplicationDidLoadData();
  Settle();
  EXPECT_TRUE(service->ProfilePushes().empty());
  // The restart goes through the balance read again, and its push shows that one failure does not
  // block later ones.
  balances->failure = nullptr;
  listener->OnApplicationRestart();
  EXPECT_TRUE(AwaitPushes(1));
}

TEST_F(CleverTapListenerTest, AStorePurchaseSendsItsChargedEventThenFetchesVariables) {
  struct Case {
    double price;
    std::int32_t amount;
  };
  // Prices become whole hundredths, with exact halves going to the even neighbour: 37.5 gives 38,
  // 62.5 gives 62 and 12.5 gives 12. Those three prices are exact in binary, so the halves are
  // real. 19.99 has no exact binary form, which is why it must be rounded and not cut off.
  const Case cases[] = {{0.375, 38}, {0.625, 62}, {4.99, 499}, {0.125, 12}, {19.99, 1999}};
  auto listener = Loaded();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    service->ClearCalls();
    Orvex::Economy::ProductIAPPurchasedMessage purchase;
    purchase.productId = 12;
    purchase.transactionId = "GPA.3301";
    purchase.purchasedProduct = std::make_shared<Engine::StoreProduct>();
    purchase.purchasedProduct->metadata.localizedPrice = c.price;
    purchase.purchasedProduct->metadata.isoCurrencyCode = "EUR";
    MessageBus::Default()->Publish(purchase);
    ASSERT_FALSE(service->ChargedEvents().empty());
    EXPECT_EQ(Render(service->ChargedEvents().back().details),
              (std::vector<std::string>{"Amount=i32:" + std::to_string(c.amount), "Currency=str:EUR",
                                        "Payment Mode=str:iAP", "Charged ID=str:GPA.3301"}));
    EXPECT_TRUE(service->ChargedEvents().back().items.empty());
    // The event is recorded before the variables are fetched again. Product 12 is an ordinary one,
    // so no profile push shows up between the two.
    EXPECT_EQ(service->Calls(), (std::vector<std::string>{"RecordChargedEventWithDetailsAndItems", "FetchVariables"}));
  }
}

TEST_F(CleverTapListenerTest, StarterAndOneTimePurchasesAreRememberedInTheProfile) {
  auto oneTime = std::make_shared<Orvex::Economy::ProductViewModel>();
  oneTime->id = 761;
  oneTime->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
  auto promotion = std::make_shared<Shop::ProductDefinitionPromotionMetadata>();
  // The start of the promotion is what the profile remembers: buying product 761 later pushes
  // 1700000000 as the value of boughtOneTimeProduct761.
  promotion->startTimestamp = 1700000000;
  oneTime->definition->metadata.AddMetadata(promotion);
  products->Add(761, oneTime);

  auto listener = Loaded();
  MessageBus::Default()->Publish(Account::UserCreatedMessage{});
  MessageBus::Default()->Publish(Account::UserCreatedMessage{});  // overwrites, adds nothing
  // The attributes are kept by key, one each for packs 465, 466 and 467, so a second creation
  // message leaves three entries and not six.
  EXPECT_EQ(listener->_signupAttributes.size(), 3u);
  listener->OnApplicationDidLoadData();
  ASSERT_TRUE(AwaitPushes(1));
  const auto first = LastPush();
  EXPECT_NE(std::find(first.begin(), first.end(), "boughtStarterPack465=bool:false"), first.end());

  // The message carries no store product here. Buying pack 465 pushes its single key with true at
  // once, without waiting for the next full attribute push.
  Orvex::Economy::ProductIAPPurchasedMessage starter;
  starter.productId = 465;
  MessageBus::Default()->Publish(starter);
  EXPECT_EQ(LastPush(), (std::vector<std::string>{"boughtStarterPack465=bool:true"}));

  Orvex::Economy::ProductIAPPurchasedMessage offer;
  offer.productId = 761;
  MessageBus::Default()->Publish(offer);
  EXPECT_EQ(LastPush(), (std::vector<std::string>{"boughtOneTimeProduct761=i64:1700000000"}));

  // An ordinary product pushes nothing of its own.
  const size_t pushes = service->ProfilePushes().size();
  Orvex::Economy::ProductIAPPurchasedMessage plain;
  plain.productId = 30;
  MessageBus::Default()->Publish(plain);
  EXPECT_EQ(service->ProfilePushes().size(), pushes);
  // Starter pack, offer and ordinary product each add one charged event, even though none of the
  // three messages has a store product attached.
  EXPECT_EQ(service->ChargedEvents().size(), 3u);
}

TEST_F(CleverTapListenerTest, ProgressAndAccountChangesPushTheirOwnKeys) {
  auto listener = Loaded();
  using Push = std::vector<std::string>;
  struct Case {
    const char* name;
    std::function<void()> act;
    std::optional<Push> expected;  // none: nothing is sent
  };
  // Only the balance after the change gets an amount, since that is the one to be sent. Currency 2
  // is reported and gives goldbars=44; currency 3 gives nothing.
  auto balanceChange = [](std::int64_t currencyId, std::int64_t after) {
    Orvex::Economy::BalanceChangedMessage change;
    change.before = std::make_shared<Orvex::Economy::Balance>(1, currencyId);
    change.after = std::make_shared<Orvex::Economy::Balance>(1, currencyId);
    change.after->amount = after;
    return change;
  };
  auto created = std::make_shared<Account::Franchise>();
  created->id = 31;
  created->name = "Rams";
  created->tierPoints = 12;
  // A lower tier number is the better one. Going 5 to 4 or staying at 4 sends the new level, while
  // 2 to 3 is a drop and sends nothing. Tier points go out only if the last message field, the
  // gain, is above zero; 5000000000 does not fit 32 bits and so demands a 64-bit value. Strength
  // is rounded with halves to the even side: 3.5 gives 4, 2.5 gives 2, and 71.6 gives 72.
  const Case cases[] = {
      {"tier climb 5 to 4", [&] { tier->onTierChanged().Raise(5, 4); }, Push{"highestTierLevel =i32:4"}},
      {"tier climb 3 to 2", [&] { tier->onTierChanged().Raise(3, 2); }, Push{"highestTierLevel =i32:2"}},
      {"tier stays 4", [&] { tier->onTierChanged().Raise(4, 4); }, Push{"highestTierLevel =i32:4"}},
      {"tier drop 2 to 3", [&] { tier->onTierChanged().Raise(2, 3); }, std::nullopt},
      {"tier points, none gained",
       [] { MessageBus::Default()->Publish(Progression::TierPointsChangedMessage{{}, 10, 90, 0}); }, std::nullopt},
      {"tier points gained",
       [] { MessageBus::Default()->Publish(Progression::TierPointsChangedMessage{{}, 10, 5000000000, 1}); },
       Push{"highestTierPoints=i64:5000000000"}},
      {"balance of a reported currency", [&] { MessageBus::Default()->Publish(balanceChange(2, 44)); },
       Push{"goldbars=i64:44"}},
      {"balance of another currency", [&] { MessageBus::Default()->Publish(balanceChange(3, 44)); }, std::nullopt},
      {"franchise created", [&] { MessageBus::Default()->Publish(Account::FranchiseCreatedMessage{{}, created}); },
       Push{"franchiseId=i64:31", "franchiseName=str:Rams", "tierPoints=i32:12"}},
      {"language changed",
       [] {
         MessageBus::Default()->Publish(Orvex::Localization::LanguageChangedMessage{{}, Engine::Locale::CreateLocale("de")});
       },
       Push{"lang-code=str:de"}},
      {"strength 3.5", [&] { strength->UpdateStrength(3.5f); }, Push{"averageRosterRating=i32:4"}},
      {"strength 2.5", [&] { strength->UpdateStrength(2.5f); }, Push{"averageRosterRating=i32:2"}},
      {"strength 71.6", [&] { strength->UpdateStrength(71.6f); }, Push{"averageRosterRating=i32:72"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one listener and one service, so each is measured against the count before
    // it. An act must cause exactly one push or none, and must do so before it returns.
    const size_t before = service->ProfilePushes().size();
    c.act();
    if (!c.expected) {
      EXPECT_EQ(service->ProfilePushes().size(), before);
      continue;
    }
    ASSERT_EQ(service->ProfilePushes().size(), before + 1);
    EXPECT_EQ(LastPush(), *c.expected);
  }
}

TEST_F(CleverTapListenerTest, DestroyingTheListenerDetachesTheTierAndStrengthEvents) {
  auto listener = Loaded();
  // The fixture keeps the tier and strength objects alive beyond the listener, so a handler left
  // attached would run on a destroyed object. Moving from 5 to 4 would make a live listener push,
  // and loading alone pushes nothing, so an empty list proves the detachment.
  Engine::DestroyImmediate(listener->GetGameObject());
  tier->onTierChanged().Raise(5, 4);
  strength->UpdateStrength(50.0f);
  EXPECT_TRUE(service->ProfilePushes().empty());
}

TEST_F(CleverTapListenerTest, AnOpenedPushIsWrittenToTheLogAsOneLine) {
  auto listener = Loaded();
  // The payload holds a real line break, which must come out as a backslash followed by n. That
  // way one payload takes one log line and its text cannot pass for a separate entry.
  service->OpenPush("{\"wzrk_id\":\"1\"}\nforged line");
  bool found = false;
  for (const auto& text : console.Texts(Engine::LogType::Log))
    if (text == "{\"wzrk_id\":\"1\"}\\nforged line") found = true;
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace VNT::LiveOps::Testing
