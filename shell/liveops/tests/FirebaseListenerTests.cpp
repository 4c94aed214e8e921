/*
 * Runs a FirebaseApplicationStateListener against fakes for Firebase, messaging, crash reporting
 * and the backend, and checks what reaches each of them. A test starts the listener with Start,
 * feeds it through the message bus or the messaging fake, and then compares the recorded calls,
 * events, requests and console entries. Consent work is spread over engine time, so those tests
 * advance the engine clock by hand. Token posts are answered asynchronously, so the token tests
 * wait for the request to arrive and then for the stored preference to change.
 */
#include <gtest/gtest.h>

#include "shell/liveops/FirebaseApplicationStateListener.h"
#include "shell/liveops/tests/LiveOpsTestSupport.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"

namespace VNT::LiveOps::Testing {
namespace {

namespace Firebase = Engine::Firebase;
using Firebase::ConsentStatus;
using Firebase::ConsentType;

class FirebaseListenerTest : public LiveOpsFixture {
 protected:
  // Runs the will-start callback before the did-start one and advances no engine time, so whatever
  // the listener delays is still pending when this returns.
  std::shared_ptr<FirebaseApplicationStateListener> Start(const char* name = "firebase") {
    auto listener = Make<FirebaseApplicationStateListener>(name);
    listener->OnApplicationWillStart();
    listener->OnApplicationDidStart();
    return listener;
  }
  // The index counts among the events of this name, not among everything logged. When there are
  // too few, the expectation fails without ending the test and an empty set is returned, so
  // nothing is read past the end.
  Firebase::Parameters ParametersOf(const std::string& event, size_t index = 0) const {
    auto events = firebase->EventsNamed(event);
    EXPECT_GT(events.size(), index) << event;
    return events.size() > index ? events[index].parameters : Firebase::Parameters{};
  }
  // Read after a fixed wait, where an unchanged count shows that no further post was made.
  size_t DevicePosts() const { return BodiesOf("POST", "api/v1/user/devices").size(); }
  // Matches any part of an entry, so a shared prefix such as "push-token-" covers several tokens
  // in one check.
  bool ConsoleMentions(const std::string& text) {
    for (const auto& entry : console.Entries())
      if (entry.text.find(text) != std::string::npos) return true;
    return false;
  }
};

// Consent is applied during the start itself. Three steps follow at about one, two and three
// seconds: the crash reporter's switch, the analytics switch, and the event that reports the
// choice.
TEST_F(FirebaseListenerTest, ConsentIsAppliedAtStartWithTheCollectionSwitchesOneSecondApart) {
  struct Case {
    const char* name;
    Orvex::Consent::ConsentMode mode;
    Firebase::ConsentSettings expected;
    bool collection;
  };
  // The four mode flags stand in the order of the expected consent types. In the second case
  // neighbouring flags differ, so swapping two neighbours would fail the comparison.
  const Case cases[] = {
      {"all granted",
       {true, true, true, true},
       {{ConsentType::AnalyticsStorage, ConsentStatus::Granted},
        {ConsentType::AdStorage, ConsentStatus::Granted},
        {ConsentType::AdUserData, ConsentStatus::Granted},
        {ConsentType::AdPersonalization, ConsentStatus::Granted}},
       true},
      {"only ads",
       {false, true, false, true},
       {{ConsentType::AnalyticsStorage, ConsentStatus::Denied},
        {ConsentType::AdStorage, ConsentStatus::Granted},
        {ConsentType::AdUserData, ConsentStatus::Denied},
        {ConsentType::AdPersonalization, ConsentStatus::Granted}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The second case needs empty records and a crash reporter whose switch was not yet touched,
    // or the checks before the first second would see values of the first case.
    firebase->ClearRecords();
    crash = std::make_shared<Engine::FakeCrashReporter>();
    Engine::CrashReporter().Install(crash);
    consent->mode = c.mode;
    auto listener = Start(c.name);
    ASSERT_EQ(firebase->Consents().size(), 1u);
    EXPECT_EQ(firebase->Consents()[0], c.expected);
    EXPECT_FALSE(crash->CollectionEnabled().has_value());
    // The extra 0.05 carries through the later advances: the checks run at 1.05, 2.05 and 3.05
    // seconds, just after each step is due and well before the next.
    engine.Advance(1.05);
    EXPECT_EQ(crash->CollectionEnabled(), c.collection);
    EXPECT_TRUE(firebase->EventsNamed("analytics_enabled").empty());
    engine.Advance(1.0);
    EXPECT_EQ(firebase->Calls().back(), std::string("SetAnalyticsCollectionEnabled=") + (c.collection ? "True" : "False"));
    EXPECT_TRUE(firebase->EventsNamed("analytics_enabled").empty());
    engine.Advance(1.0);
    EXPECT_EQ(ParametersOf("analytics_enabled"),
              (Firebase::Parameters{{"enabled", std::string(c.collection ? "True" : "False")}}));
    // Ends this case's listener, so that the next case is answered by its own listener alone.
    Engine::DestroyImmediate(listener->GetGameObject());
  }
}

TEST_F(FirebaseListenerTest, AFailingConsentStepGoesToCrashReportingAndTheRunCompletes) {
  consent->fail = true;
  // Called without a listener, which gives the test the task itself and lets it see how the run
  // ended.
  auto run = FirebaseApplicationStateListener::SetConsentAsync();
  // Longer than the three one-second steps together, so the run has time to reach its end.
  engine.Advance(3.5);
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  // Exactly one report: the consent failure is caught and passed on once, and it does not surface
  // as a faulted task.
  EXPECT_EQ(crash->NonFatalReports().size(), 1u);
  EXPECT_TRUE(firebase->Consents().empty());
}

TEST_F(FirebaseListenerTest, UnavailableDependenciesAreLoggedAndNoConsentIsAppliedAtStart) {
  // Has to be set before Start, because the dependency check belongs to the start.
  firebase->SetDependencyStatus(Firebase::DependencyStatus::UnavailableOther);
  auto listener = Start();
  // Waits past all the delayed steps, which shows that consent is skipped and not just late.
  engine.Advance(3.5);
  EXPECT_TRUE(firebase->Consents().empty());
  EXPECT_TRUE(ConsoleMentions("FirebaseApplicationStateListener | Could not resolve all Firebase dependencies: UnavailableOther"));
  // The project settings come from the settings asset.
  EXPECT_EQ(firebase->Options().projectId, FirebaseSettings::instance()->options.projectId);
  // Keeps the comparison above from passing on two empty identifiers.
  EXPECT_FALSE(firebase->Options().projectId.empty());
}

TEST_F(FirebaseListenerTest, ATokenIsPostedOnceWhenNewAndNeverLogged) {
  SignIn();
  messaging->SetToken("push-token-A");
  auto first = Start("first run");
  // Loading the user is what makes the listener ask for the token, so no request can be awaited
  // before this.
  LoadUser(7);
  ASSERT_TRUE(AwaitRequests("POST", "api/v1/user/devices", 1));
  EXPECT_EQ(BodiesOf("POST", "api/v1/user/devices")[0], (nlohmann::ordered_json{{"DeviceToken", "push-token-A"}}));
  // The arrival of the request is not enough: the token is stored after the server has accepted
  // it, so the test waits for the preference as well.
  engine.RunUntil([&] { return prefs->GetString(kFcmTokenPreference, "") == "push-token-A"; });
  EXPECT_EQ(prefs->GetString(kFcmTokenPreference, ""), "push-token-A");
  EXPECT_TRUE(messaging->TokenRegistrationOnInitEnabled());
  first->OnApplicationDidForeground(false);  // the same token: nothing to post
  // The condition is never met, so this pumps for the full 150 milliseconds and gives an unwanted
  // post time to arrive.
  engine.PumpUntil([] { return false; }, std::chrono::milliseconds(150));
  EXPECT_EQ(DevicePosts(), 1u);
  Engine::DestroyImmediate(first->GetGameObject());

  // A later run with the same token posts nothing; a new token is posted once.
  user->Reset();
  auto later = Start("later run");
  LoadUser(7);
  engine.PumpUntil([] { return false; }, std::chrono::milliseconds(150));
  EXPECT_EQ(DevicePosts(), 1u);
  // Here the push service delivers a token by itself, without being asked for one.
  messaging->ReceiveToken("push-token-B");
  ASSERT_TRUE(AwaitRequests("POST", "api/v1/user/devices", 2));
  engine.RunUntil([&] { return prefs->GetString(kFcmTokenPreference, "") == "push-token-B"; });
  // Makes the next ask return token B too. The return to the foreground then compares B with the
  // stored B and has nothing to post.
  messaging->SetToken("push-token-B");
  later->OnApplicationDidForeground(false);
  engine.PumpUntil([] { return false; }, std::chrono::milliseconds(150));
  EXPECT_EQ(DevicePosts(), 2u);
  EXPECT_EQ(BodiesOf("POST", "api/v1/user/devices")[1], (nlohmann::ordered_json{{"DeviceToken", "push-token-B"}}));
  EXPECT_FALSE(ConsoleMentions("push-token-"));
}

TEST_F(FirebaseListenerTest, ATokenTheServerRefusedIsNotStoredAndIsPostedAgainAtTheNextAsk) {
  SignIn();
  // The script refuses one post only, so the second attempt gets the server's ordinary answer.
  server.Script("POST", "api/v1/user/devices", {.status = 500, .body = R"({"code":"device-failed"})", .times = 1});
  messaging->SetToken("push-token-A");
  auto listener = Start();
  LoadUser(7);
  ASSERT_TRUE(AwaitRequests("POST", "api/v1/user/devices", 1));
  engine.PumpUntil([] { return false; }, std::chrono::milliseconds(150));
  EXPECT_EQ(prefs->GetString(kFcmTokenPreference, ""), "");
  // Nothing was stored after the refusal, so token A still counts as new and is posted a second
  // time.
  listener->OnApplicationDidForeground(false);
  ASSERT_TRUE(AwaitRequests("POST", "api/v1/user/devices", 2));
  engine.RunUntil([&] { return prefs->GetString(kFcmTokenPreference, "") == "push-token-A"; });
  EXPECT_EQ(prefs->GetString(kFcmTokenPreference, ""), "push-token-A");
  EXPECT_FALSE(ConsoleMentions("push-token-A"));
}

TEST_F(FirebaseListenerTest, BeforeTheUserLoadsAReturnFromTheBackgroundAsksForNoTokenAndAFailedAskIsLogged) {
  auto listener = Start();
  listener->OnApplicationDidForeground(false);
  EXPECT_EQ(messaging->TokenRequestCount(), 0);
  // Set after the foreground check, so the failure falls on the request that loading the user
  // makes.
  messaging->FailNextTokenRequest("SERVICE_NOT_AVAILABLE");
  LoadUser(7);
  EXPECT_EQ(messaging->TokenRequestCount(), 1);
  EXPECT_TRUE(ConsoleMentions("SERVICE_NOT_AVAILABLE"));
  EXPECT_TRUE(listener->FirebaseInitialized());
}

TEST_F(FirebaseListenerTest, TheLanguageCodeIsSetWhenTheUserLoadsAndOnEveryLanguageChange) {
  auto listener = Start();
  // This id is above 2147483647, so passing it through a signed 32-bit integer on the way to
  // either service would change the digits.
  LoadUser(4'000'000'123LL);
  EXPECT_EQ(crash->CustomKeys().at("lang_code"), "en");
  EXPECT_EQ(crash->UserId(), "4000000123");
  const std::vector<std::string> expected{"SetUserId=4000000123", "SetUserProperty lang_code=en"};
  std::vector<std::string> userCalls;
  // Keeps the calls whose name starts with "SetUser", in their order, and leaves out the consent
  // and configuration calls that the start may have recorded.
  for (const auto& call : firebase->Calls())
    if (call.rfind("SetUser", 0) == 0) userCalls.push_back(call);
  EXPECT_EQ(userCalls, expected);
  Orvex::Localization::LanguageChangedMessage change;
  change.locale = Engine::LocalizationSettings::AvailableLocales().GetLocale("de");
  Orvex::Core::MessageBus::Default()->Publish(change);
  EXPECT_EQ(crash->CustomKeys().at("lang_code"), "de");
  EXPECT_EQ(firebase->Calls().back(), "SetUserProperty lang_code=de");
}

// A screen whose definition the test can reach, so it can set the two properties that decide
// whether a screen view is logged.
class TrackedScreen : public Orvex::Presentation::UIViewController {
 public:
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> baseDefinition() const override { return definition; }
  std::shared_ptr<Orvex::Presentation::BaseViewControllerDefinition> definition =
      std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
};

TEST_F(FirebaseListenerTest, OnlyTrackedScreensWithANameLogAScreenView) {
  auto listener = Start();
  struct Case {
    bool tracking;
    const char* name;
  };
  // The first two screens each lack one condition and the third meets both, so exactly one event
  // may appear.
  const Case cases[] = {{false, "Shop"}, {true, ""}, {true, "Shop"}};
  for (const auto& c : cases) {
    auto screen = Make<TrackedScreen>("screen");
    screen->definition->isTrackingEnabled = c.tracking;
    screen->definition->trackedName = c.name;
    Orvex::Core::MessageBus::Default()->Publish(Orvex::Presentation::UIViewControllerLoadedMessage{{}, screen});
  }
  ASSERT_EQ(firebase->EventsNamed("screen_view").size(), 1u);
  EXPECT_EQ(ParametersOf("screen_view"), (Firebase::Parameters{{"screen_name", std::string("Shop")}}));
}

TEST_F(FirebaseListenerTest, AnImpressionWithoutRevenueLogsZeroInBothImpressionEvents) {
  auto listener = Start();
  Orvex::Ads::VideoAdImpressionMessage impression;
  impression.adNetwork = "unityads";
  impression.adUnit = "rewarded_video";
  impression.instanceName = "Bidding";
  Orvex::Core::MessageBus::Default()->Publish(impression);
  // The values are written with their types: a missing revenue is expected as the floating-point
  // 0.0, not as an absent parameter.
  const Firebase::Parameters expected{{"ad_platform", std::string("ironSource")}, {"ad_source", std::string("unityads")},
                                      {"ad_unit_name", std::string("rewarded_video")}, {"ad_format", std::string("Bidding")},
                                      {"currency", std::string("USD")}, {"value", 0.0}};
  EXPECT_EQ(ParametersOf("ad_impression"), expected);
  EXPECT_EQ(ParametersOf("custom_ad_impression"), expected);
  std::vector<std::string> order;
  // The engine clock is not advanced here, so the delayed analytics_enabled event does not join
  // the list.
  for (const auto& event : firebase->Events()) order.push_back(event.name);
  EXPECT_EQ(order, (std::vector<std::string>{"ad_impression", "custom_ad_impression"}));
}

TEST_F(FirebaseListenerTest, ReplayEventsNarrowTheMatchIdToItsLowBitsWhileMatchPlayedLogsItWhole) {
  auto listener = Start();
  struct Case {
    std::int64_t id;
    std::int64_t narrowed;
  };
  // 4294967301 is 2^32 + 5, so its low 32 bits give 5. 2147483653 is 2^31 + 5, which sets the sign
  // bit and gives -2147483648 + 5. A small id such as 77 stays as it is.
  const Case cases[] = {{4294967301LL, 5}, {2147483653LL, -2147483643LL}, {77, 77}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    firebase->ClearRecords();
    Orvex::Core::MessageBus::Default()->Publish(Match::MatchExperienceStartedMessage{{}, c.id, Modes::MatchMode::QuickGame, true});
    // Quarter, away score and home score follow in this order; three different numbers make a
    // mixed-up pair visible.
    Orvex::Core::MessageBus::Default()->Publish(
        Match::MatchExperienceSkippedMessage{{}, c.id, Modes::MatchMode::League, false, 3, 14, 21});
    Modes::MatchPlayedMessage played;
    played.matchId = c.id;
    played.matchType = 2;
    played.matchIsOwn = true;
    Orvex::Core::MessageBus::Default()->Publish(played);
    EXPECT_EQ(ParametersOf("MatchExperienceStarted"),
              (Firebase::Parameters{{"matchId", c.narrowed}, {"matchType", std::int64_t{2}}, {"isReplay", std::string("True")}}));
    EXPECT_EQ(ParametersOf("MatchExperienceSkipped"),
              (Firebase::Parameters{{"matchId", c.narrowed}, {"matchType", std::int64_t{1}}, {"isReplay", std::string("False")},
                                    {"quarter", std::int64_t{3}}, {"awayScore", std::int64_t{14}}, {"homeScore", std::int64_t{21}}}));
    EXPECT_EQ(ParametersOf("MatchPlayed"),
              (Firebase::Parameters{{"matchId", c.id}, {"matchType", std::int64_t{2}}, {"matchIsOwn", std::string("True")},
                                    {"isReplay", std::string("False")}}));
  }
}

TEST_F(FirebaseListenerTest, AccountPurchasePushAndMemoryEventsReachTheirServices) {
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->id = 1;
  currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
  currency->definition->placement = "coins";
  currencies->Add(1, currency);
  auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
  product->id = 30;
  product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
  // The event is built from this price: the purchase message carries only the product id 30 and
  // the price id 2, and the lookup turns them into the amount 1500 and the placement "coins".
  product->prices->push_back({.id = 2, .amount = 1500, .currency = currency});
  products->Add(30, product);

  auto listener = Start();
  std::vector<std::string> received;
  listener->onMessageReceived.Add([&](const Firebase::FirebaseMessage& message) { received.push_back(message.messageId); });
  LoadUser(7);
  Orvex::Core::MessageBus::Default()->Publish(Account::UserCreatedMessage{});
  Orvex::Core::MessageBus::Default()->Publish(Orvex::Economy::ProductVirtualPurchasedMessage{{}, 30, 2});
  Orvex::Core::MessageBus::Default()->Publish(Modes::MatchExperienceEnabledMessage{{}, true});
  Orvex::Core::MessageBus::Default()->Publish(Startup::PushNotificationOpenDeviceSettingsMessage{});
  messaging->ReceiveMessage({.messageId = "m-1"});
  messaging->WarnLowMemory();
  EXPECT_EQ(firebase->EventsNamed("sign_up").size(), 1u);
  EXPECT_EQ(ParametersOf("spend_virtual_currency"),
            (Firebase::Parameters{{"value", std::string("1500")}, {"virtual_currency_name", std::string("coins")}}));
  EXPECT_EQ(ParametersOf("MatchExperienceEnabled"), (Firebase::Parameters{{"isEnabled", std::string("True")}}));
  // Price 99 is not in product 30's list. The listener has to drop the event without throwing into
  // the publisher.
  EXPECT_NO_THROW(Orvex::Core::MessageBus::Default()->Publish(Orvex::Economy::ProductVirtualPurchasedMessage{{}, 30, 99}));
  EXPECT_EQ(firebase->EventsNamed("spend_virtual_currency").size(), 1u);  // none for a price it does not list
  EXPECT_EQ(notificationSettings->openCount, 1);
  EXPECT_EQ(received, std::vector<std::string>{"m-1"});
  EXPECT_EQ(firebase->EventsNamed("Low memory warning received!").size(), 1u);

  // Destroyed, it hears the push service no more.
  Engine::DestroyImmediate(listener->GetGameObject());
  messaging->ReceiveMessage({.messageId = "m-2"});
  messaging->WarnLowMemory();
  EXPECT_EQ(received, std::vector<std::string>{"m-1"});
  EXPECT_EQ(firebase->EventsNamed("Low memory warning received!").size(), 1u);
}

}  // namespace
}  // namespace VNT::LiveOps::Testing
