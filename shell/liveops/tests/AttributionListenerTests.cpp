/*
 * Drives the AppsFlyer listener, the invite parsing and the attribution event handlers through
 * lifecycle calls, simulated deep links and messages on the default bus, then checks what reaches
 * the recording fakes. An invite link is either acted on at once, when a user is loaded and the
 * main menu is running, or held until a later lifecycle step or a join screen takes it. The
 * listener tests share a fixture that puts a bus subscriber, a router and a navigation stack in
 * place before the listener starts. The parsing test needs no fixture, and the event tests
 * register the handlers themselves and publish purchases, ad impressions and new users.
 */
#include <gtest/gtest.h>

#include "shell/liveops/AppsFlyerApplicationStateListener.h"
#include "shell/liveops/AppsFlyerInviteData.h"
#include "shell/liveops/VNTAppsFlyerScriptableActionHandlerRegistrator.h"
#include "startup/account/logic/AccountMessages.h"
#include "shell/liveops/tests/LiveOpsTestSupport.h"
#include "engine/content/PlayerPrefs.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/AppsFlyerUserInviteReceivedMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/leagues/presentation/ILeagueJoinView.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"

namespace VNT::LiveOps::Testing {
namespace {

using Orvex::Core::Dictionary;
using Orvex::Presentation::IRouter;

// Plays the router: records forced routes to a view type with their parameters.
class RecordingRouter final : public IRouter {
 public:
  // One RouteToViewType call as it arrived; forced holds whether Force was called since the
  // previous recorded route.
  struct Routed {
    Engine::TypeId view;
    std::shared_ptr<Dictionary> parameters;
    bool forced;
  };
  IRouter& Force() override {
    // A one-shot flag: Force().RouteToViewType(x) is recorded as forced, and a second
    // RouteToViewType without Force is not, because recording resets it. The Route overloads leave
    // it set.
    forceNext = true;
    return *this;
  }
  // Route and the remove and replace calls leave no trace, so an empty routed list rules out
  // RouteToViewType calls and nothing else.
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId view, std::shared_ptr<Dictionary> parameters, Completion) override {
    routed.push_back({view, std::move(parameters), forceNext});
    forceNext = false;
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    // Both overlay calls hand back finished tasks, so code that awaits them has nothing to wait
    // for.
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
  std::vector<Routed> routed;
  bool forceNext = false;
};

// Keeps the raw text and drops the rest. A toast built through the localized SetText would
// therefore be recorded as an empty string.
class ToastText final : public Orvex::Presentation::IToastView {
 public:
  IToastView& SetRawTitle(const std::string&) override { return *this; }
  IToastView& SetRawText(const std::string& value) override {
    text = value;
    return *this;
  }
  IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  IToastView& SetText(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }
  std::string text;
};

// Routing and toast messages carry a builder callback instead of finished data, so their content
// becomes visible only when a subscriber runs the builder against a router or view. This one does
// that and stores the outcome.
class Heard final : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>,
                    public Orvex::Core::ISubscriber<Orvex::Presentation::AppsFlyerUserInviteReceivedMessage> {
 public:
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // The builder works on the member router, so routes from several messages pile up in one list
    // in the order they were published.
    if (message.builder) message.builder(router);
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override {
    // A fresh view for each message keeps one toast's text out of the next. A message without a
    // builder still adds an entry, with empty text.
    ToastText view;
    if (message.builder) message.builder(view);
    toasts.push_back(view.text);
  }
  void OnMessage(const Orvex::Presentation::AppsFlyerUserInviteReceivedMessage& message) override {
    // Keeps the shared pointer, not a copy, so later changes to the dictionary by its sender would
    // show here too.
    invites.push_back(message.data);
  }
  RecordingRouter router;
  std::vector<std::string> toasts;
  std::vector<std::shared_ptr<Dictionary>> invites;
};

constexpr const char* kFriendInvite = R"({"deep_link_value":"friend_invite","deep_link_sub1":"42","deep_link_sub2":"tok-42"})";
constexpr const char* kLeagueInvite =
    R"({"deep_link_value":"league_invite","deep_link_sub1":"42","deep_link_sub2":"tok-42","deep_link_sub3":"9"})";

class AttributionListenerTest : public LiveOpsFixture {
 protected:
  AttributionListenerTest() {
    // The member initialisers have already run here, so heard, component, listener and stack
    // exist. All wiring is finished before a test calls Start, so nothing the listener publishes
    // or looks up on start can miss it.
    Orvex::Core::MessageBus::Default()->Subscribe(heard);
    listener->appsFlyerObjectScript = component;
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Presentation::UINavigationController>(stack);
  }
  void Start() {
    // Keep this order: the will-start step comes before the did-start step, and tests that need a
    // state without a user stop after this pair.
    listener->OnApplicationWillStart();
    listener->OnApplicationDidStart();
  }
  // Signed in and in the main menu.
  void StartInMainMenu(std::int64_t userId = 7) {
    // The user is loaded between application start and main menu start, so by the time the menu
    // step runs the listener can find who is signed in.
    Start();
    LoadUser(userId);
    listener->OnApplicationMainMenuStarted();
  }
  std::vector<Friends::FriendMutualAddInput> Adds() const { return friendAdd->adds; }
  size_t ErrorLines(const std::string& text) {
    size_t n = 0;
    // Each comparison adds 0 or 1. Every type other than Log counts, so warnings and exceptions
    // are included along with errors.
    for (const auto& entry : console.Entries()) n += entry.type != Engine::LogType::Log && entry.text.find(text) != std::string::npos;
    return n;
  }

  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  std::shared_ptr<AppsFlyerObjectScript> component = Make<AppsFlyerObjectScript>("attribution");
  std::shared_ptr<AppsFlyerApplicationStateListener> listener = Make<AppsFlyerApplicationStateListener>();
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack = Make<Orvex::Presentation::UINavigationController>("stack");
};

TEST_F(AttributionListenerTest, AFriendInviteInTheMainMenuBefriendsTheInviterRoutesNothingAndIsCleared) {
  StartInMainMenu();
  appsFlyer->ReceiveDeepLink(kFriendInvite);
  // The tuple reads signed-in user, inviter, token: 7 comes from StartInMainMenu, while 42 and
  // tok-42 come from deep_link_sub1 and deep_link_sub2.
  EXPECT_EQ(Adds(), (std::vector<Friends::FriendMutualAddInput>{{7, 42, "tok-42"}}));
  EXPECT_TRUE(heard->router.routed.empty());
  EXPECT_EQ(listener->UserInviteData(), nullptr);
  ASSERT_EQ(heard->invites.size(), 1u);
  // The link names its kind deep_link_value, but subscribers are expected to find it under the key
  // value.
  EXPECT_EQ(heard->invites[0]->At("value").ToString(), "friend_invite");
  listener->OnApplicationDidForeground(false);  // nothing is held: nothing happens again
  EXPECT_EQ(Adds().size(), 1u);
}

TEST_F(AttributionListenerTest, ALeagueInviteOpensTheLeagueJoinScreenForcedAndBefriendsTheInviter) {
  StartInMainMenu();
  appsFlyer->ReceiveDeepLink(kLeagueInvite);
  ASSERT_EQ(heard->router.routed.size(), 1u);
  const auto& routed = heard->router.routed[0];
  EXPECT_TRUE(routed.forced);
  EXPECT_EQ(routed.view, Engine::TypeOf<Leagues::ILeagueJoinView>());
  // The link carries its ids as strings, and the join screen must get them as 64-bit integers:
  // "42" arrives as 42 and "9" as 9. The token stays text.
  EXPECT_EQ(routed.parameters->At("userId").As<std::int64_t>(), 42);
  EXPECT_EQ(routed.parameters->At("friendtoken").As<std::string>(), "tok-42");
  EXPECT_EQ(routed.parameters->At("leagueId").As<std::int64_t>(), 9);
  EXPECT_EQ(Adds(), (std::vector<Friends::FriendMutualAddInput>{{7, 42, "tok-42"}}));

  // The player's own link: the screen may open, the friend add answers none.
  appsFlyer->ReceiveDeepLink(
      R"({"deep_link_value":"league_invite","deep_link_sub1":"7","deep_link_sub2":"own","deep_link_sub3":"9"})");
  EXPECT_EQ(heard->router.routed.size(), 2u);
  // The second tuple field is the inviter. The add for the player's own id 7 is still passed on,
  // so the listener does not filter it out itself.
  EXPECT_EQ(std::get<1>(Adds().back()), 7);
}

TEST_F(AttributionListenerTest, AnInviteBeforeSignInGoesToTheSessionLeagueJoinStepAndBefriendsNoOne) {
  Start();
  appsFlyer->ReceiveDeepLink(kLeagueInvite);  // no user yet: held
  EXPECT_NE(listener->UserInviteData(), nullptr);
  EXPECT_TRUE(Adds().empty());

  // An unrelated screen must not use up the held invite; only the league join step may take it.
  auto other = Make<Orvex::Presentation::UIViewController>("other screen");
  stack->OnViewControllerWillAppear.Raise(other);
  EXPECT_NE(listener->UserInviteData(), nullptr);

  auto joinStep = Make<Leagues::SessionLeagueJoinViewController>("league join");
  auto context = std::make_shared<Dictionary>();
  context->Set("leagueId", std::int64_t{5});  // already given: kept
  joinStep->SetContext(context);
  stack->OnViewControllerWillAppear.Raise(joinStep);
  // The join step gets the user id and token from the held invite, but its own league id 5 wins
  // over the 9 in the link.
  EXPECT_EQ(joinStep->InvitingUserId(), 42);
  EXPECT_EQ(joinStep->FriendToken(), "tok-42");
  EXPECT_EQ(joinStep->InvitedLeagueId(), 5);
  EXPECT_EQ(listener->UserInviteData(), nullptr);

  // The join step has taken the invite, so signing in and reaching the menu afterwards must not
  // act on it a second time.
  LoadUser(7);
  listener->OnApplicationMainMenuStarted();
  EXPECT_TRUE(Adds().empty());
  EXPECT_TRUE(heard->router.routed.empty());
}

TEST_F(AttributionListenerTest, AnInviteDuringAPausedMainMenuWaitsForTheNextStartOrAReturnToTheForeground) {
  StartInMainMenu();
  listener->OnApplicationMainMenuPaused();
  // A user is loaded, so the pause alone is what makes this invite wait.
  appsFlyer->ReceiveDeepLink(kFriendInvite);
  EXPECT_TRUE(Adds().empty());
  listener->OnApplicationMainMenuResumed();  // the listener does not try again on a resume
  EXPECT_TRUE(Adds().empty());
  listener->OnApplicationDidForeground(false);
  EXPECT_EQ(Adds().size(), 1u);

  // A second round for the other trigger: starting the main menu again also releases a held
  // invite. The count below is cumulative, one add from each round.
  listener->OnApplicationMainMenuPaused();
  appsFlyer->ReceiveDeepLink(kFriendInvite);
  listener->OnApplicationMainMenuStarted();
  EXPECT_EQ(Adds().size(), 2u);
}

TEST_F(AttributionListenerTest, AMalformedHeldLeagueInviteIsDroppedWithOneErrorLine) {
  struct Case {
    const char* name;
    const char* link;
  };
  // Each link breaks the decimal rule in one place: trailing characters after 9, a leading space
  // before 42, and twenty digits where the largest signed 64-bit value, 9223372036854775807, has
  // nineteen.
  const Case cases[] = {
      {"league id", R"({"deep_link_value":"league_invite","deep_link_sub1":"42","deep_link_sub2":"t","deep_link_sub3":"9;DROP"})"},
      {"user id", R"({"deep_link_value":"league_invite","deep_link_sub1":" 42","deep_link_sub2":"t","deep_link_sub3":"9"})"},
      {"beyond 64 bits", R"({"deep_link_value":"league_invite","deep_link_sub1":"99999999999999999999","deep_link_sub2":"t","deep_link_sub3":"9"})"},
  };
  StartInMainMenu();
  listener->OnApplicationMainMenuPaused();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the expected count of one belongs to this link alone.
    console.Clear();
    appsFlyer->ReceiveDeepLink(c.link);  // held: the main menu is paused
    // Three lifecycle steps follow, each a chance to read the held invite again. One error line in
    // total shows that it is dropped at the first failure and not retried.
    listener->OnApplicationDidForeground(false);
    listener->OnApplicationMainMenuStarted();
    listener->OnApplicationDidForeground(false);
    // Restores the paused state that the next case needs for its link to be held.
    listener->OnApplicationMainMenuPaused();
    EXPECT_EQ(ErrorLines("A league invite whose ids are no decimal numbers was dropped"), 1u);
    EXPECT_EQ(listener->UserInviteData(), nullptr);
  }
  // Checked once after the loop: none of the three links may have opened a screen or added a
  // friend, not even by way of the valid ids they also contain.
  EXPECT_TRUE(heard->router.routed.empty());
  EXPECT_TRUE(Adds().empty());
}

TEST_F(AttributionListenerTest, AFriendInviteWithANonNumericInviterIsClearedAndOnlyItsFriendAddFails) {
  StartInMainMenu();
  // As floating-point text 4e2 would be 400, but ids must be plain decimal digits, so no inviter
  // can be read from it. The invite is cleared all the same, so it cannot fail again on a later
  // step.
  appsFlyer->ReceiveDeepLink(R"({"deep_link_value":"friend_invite","deep_link_sub1":"4e2","deep_link_sub2":"t"})");
  EXPECT_EQ(listener->UserInviteData(), nullptr);
  EXPECT_TRUE(Adds().empty());
  EXPECT_GE(console.Entries().size(), 1u);  // the detached task's failure
}

TEST_F(AttributionListenerTest, EveryRestartSendsALoginAndConsentFollowsTheGrants) {
  Engine::PlayerPrefs::SetInt("com.quorvane.gdprconsent", 1);
  consent->mode = {true, false, true, false};
  Start();
  ASSERT_EQ(appsFlyer->Consents().size(), 1u);
  // The expected flags are not the mode's flags in the same order (true, false, true, false
  // there), so a plain positional copy would fail.
  const Engine::AppsFlyerSdk::AppsFlyerConsent expected{true, true, false, false};
  EXPECT_EQ(appsFlyer->Consents()[0], expected);
  EXPECT_EQ(appsFlyer->Options().devKey, AppsFlyerSettings::instance()->devKey);
  // The equality above would also hold for two empty keys, so this makes sure that a real value
  // was passed on.
  EXPECT_FALSE(appsFlyer->Options().devKey.empty());
  // Start sent one consent, and a published update must send another, bringing the total to two.
  Orvex::Core::MessageBus::Default()->Publish(Orvex::Consent::ConsentUpdateMessage{{}, true});
  EXPECT_EQ(appsFlyer->Consents().size(), 2u);

  listener->OnApplicationRestart();
  listener->OnApplicationRestart();
  // Start sends no event of its own: the whole list is compared, and it holds one af_login for
  // each of the two restarts.
  const std::vector<Engine::FakeAppsFlyer::SentEvent> logins{{"af_login", {}}, {"af_login", {}}};
  EXPECT_EQ(appsFlyer->Events(), logins);
  // The key must not leak into the log, whatever the entry's type.
  for (const auto& entry : console.Entries()) EXPECT_EQ(entry.text.find(appsFlyer->Options().devKey), std::string::npos);
}

TEST_F(AttributionListenerTest, AnInviteLinkIsSharedAsTheTextTwoLineBreaksAndTheLink) {
  Start();
  // Both link requests are left unanswered at first, so the tests below cover a success and a
  // failure while two are pending. No user is loaded, because the inviter's id and token travel in
  // the message.
  Orvex::Core::MessageBus::Default()->Publish(Friends::FriendExternalInviteMessage{{}, 42, "tok-42"});
  Orvex::Core::MessageBus::Default()->Publish(Leagues::LeagueExternalInviteMessage{{}, 42, "tok-42", 9});
  ASSERT_EQ(appsFlyer->LinkRequests().size(), 2u);
  // Values keeps its pairs in order and the comparison respects that. The league link ends with
  // one extra pair, deep_link_sub3, which carries the league id.
  const Engine::AppsFlyerSdk::Values friendLink{{"channel", "user_invite"}, {"campaign", "user_invite"},
                                                {"deep_link_value", "friend_invite"}, {"deep_link_sub1", "42"},
                                                {"deep_link_sub2", "tok-42"}};
  EXPECT_EQ(appsFlyer->LinkRequests()[0], friendLink);
  EXPECT_EQ(appsFlyer->LinkRequests()[1].back(), (std::pair<std::string, std::string>{"deep_link_sub3", "9"}));
  // The second request's text stands for both answers.
  const std::string text = Engine::LocalizedString("Share", "share_leagueinvite_link_description").GetLocalizedString();
  EXPECT_FALSE(text.empty());
  appsFlyer->AnswerLink("https://vnt.onelink.invalid/abc");
  ASSERT_EQ(shareSheet->shares.size(), 1u);
  EXPECT_EQ(shareSheet->shares[0].text, text + "\n\nhttps://vnt.onelink.invalid/abc");
  EXPECT_EQ(shareSheet->shares[0].chooserTitle, "Select App To Share With");
  // The kept share text is emptied once the link has been shared.
  EXPECT_EQ(listener->LinkShareText(), "");

  // A failed link opens no share sheet, so the count stays at one. The error text goes unchanged
  // into a toast and, behind a prefix, into the log.
  appsFlyer->FailLink("Network error: timeout");
  EXPECT_EQ(shareSheet->shares.size(), 1u);
  EXPECT_EQ(heard->toasts, std::vector<std::string>{"Network error: timeout"});
  EXPECT_EQ(ErrorLines("AppsFlyer | HandleOnLinkGenerationFailed with error: Network error: timeout"), 1u);
}

TEST_F(AttributionListenerTest, TheAttributionIdIsStoredOnTheServerAndAFailedUpdateIsSwallowed) {
  SignIn();
  // Set before the start so that the id is there when the listener reads it. The embedded double
  // quote must be escaped in the JSON body, or the parsed body below would not match.
  appsFlyer->SetAppsFlyerId("1700000000000-42\"x");
  StartInMainMenu(7);
  // The request is sent asynchronously, so its body can be read only after this wait has
  // succeeded.
  ASSERT_TRUE(AwaitRequests("PUT", "api/v1/user/appsflyeruid", 1));
  EXPECT_EQ(BodiesOf("PUT", "api/v1/user/appsflyeruid")[0], (nlohmann::ordered_json{{"uid", "1700000000000-42\"x"}}));
  EXPECT_EQ(appsFlyer->CustomerUserId(), "7");

  server.Script("PUT", "api/v1/user/appsflyeruid", {.status = 500, .body = R"({"code":"server-error"})"});
  console.Clear();
  // Called directly so that the test holds the task and can see how it ends; the start path gives
  // it no such handle.
  auto update = AppsFlyerApplicationStateListener::UpdateAppsFlyerIdAsync(
      Orvex::Core::DependencyContainer::Instance().Resolve<Account::IAppsFlyerIdUpdateAction>(), "id-2");
  ASSERT_TRUE(engine.PumpUntil([&] { return update.IsCompleted(); }));
  // The server answers 500, yet the task must end without an error, so a failed id update cannot
  // disturb its caller.
  EXPECT_TRUE(update.IsCompletedSuccessfully());
  // One request from the start and one from the direct call: the 500 brings no immediate retry.
  EXPECT_EQ(BodiesOf("PUT", "api/v1/user/appsflyeruid").size(), 2u);
}

// --- Reading invite data --------------------------------------------------------------------

TEST(AttributionInviteData, LeagueInvitesAreRecognisedAndIdsReadAsDecimalOnly) {
  struct Case {
    const char* name;
    const char* json;
    bool league;
    std::int64_t userId;
    std::optional<std::string> token;
    std::int64_t leagueId;
    bool throws;
  };
  // A league invite needs all three sub values: with them it is recognised even without a kind,
  // and without a league id it is refused despite its kind. JSON integers are accepted as ids,
  // including -4, but a numeric token is read as no token. A complete invite with an unreadable id
  // throws instead of returning false.
  const Case cases[] = {
      {"league invite", kLeagueInvite, true, 42, "tok-42", 9, false},
      {"friend invite", kFriendInvite, false, 0, std::nullopt, 0, false},
      {"no kind, all three", R"({"deep_link_sub1":"1","deep_link_sub2":"t","deep_link_sub3":"2"})", true, 1, "t", 2, false},
      {"numbers and a numeric token", R"({"value":"league_invite","deep_link_sub1":3,"deep_link_sub2":5,"deep_link_sub3":-4})",
       true, 3, std::nullopt, -4, false},
      {"no league id", R"({"deep_link_value":"league_invite","deep_link_sub1":"1","deep_link_sub2":"t"})", false, 0, std::nullopt, 0, false},
      {"plus sign", R"({"deep_link_value":"league_invite","deep_link_sub1":"+1","deep_link_sub2":"t","deep_link_sub3":"2"})",
       false, 0, std::nullopt, 0, true},
      {"fraction", R"({"deep_link_value":"league_invite","deep_link_sub1":1.5,"deep_link_sub2":"t","deep_link_sub3":"2"})",
       false, 0, std::nullopt, 0, true},
      {"empty id", R"({"deep_link_value":"league_invite","deep_link_sub1":"","deep_link_sub2":"t","deep_link_sub3":"2"})",
       false, 0, std::nullopt, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = ReadDeepLinkParameters(c.json);
    ASSERT_NE(data, nullptr);
    // Starting at -1 shows that the parser writes its outputs even when it returns false, since
    // those cases expect 0 and no token.
    std::int64_t userId = -1, leagueId = -1;
    std::optional<std::string> token;
    if (c.throws) {
      // When parsing throws, the outputs carry no promise, so they are not compared.
      EXPECT_THROW(TryParseLeagueInviteData(*data, userId, token, leagueId), Engine::Exception);
      continue;
    }
    EXPECT_EQ(TryParseLeagueInviteData(*data, userId, token, leagueId), c.league);
    EXPECT_EQ(userId, c.userId);
    EXPECT_EQ(token, c.token);
    EXPECT_EQ(leagueId, c.leagueId);
  }
  // Valid JSON that is not an object and broken JSON both give null, so callers must check before
  // they dereference.
  EXPECT_EQ(ReadDeepLinkParameters("[1]"), nullptr);
  EXPECT_EQ(ReadDeepLinkParameters("{"), nullptr);
  // A user id and token alone, with neither a kind nor a league id, do not make a complete invite.
  EXPECT_FALSE(IsCompleteInvite(*ReadDeepLinkParameters(R"({"deep_link_sub1":"1","deep_link_sub2":"t"})")));
}

// --- Attribution events (the handler registrator) ---------------------------------------------

class AttributionEventsTest : public LiveOpsFixture {
 protected:
  AttributionEventsTest() {
    // The registrator is a temporary and is gone after this statement, so the registered handlers
    // must not depend on it staying alive.
    VNTAppsFlyerScriptableActionHandlerRegistrator().RegisterHandlers(Orvex::Core::DependencyContainer::Instance());
  }
  static Orvex::Economy::ProductIAPPurchasedMessage Purchase(std::string receipt) {
    Orvex::Economy::ProductIAPPurchasedMessage message;
    message.productId = 2001;
    message.receipt = std::move(receipt);
    message.purchasedProduct = std::make_shared<Engine::StoreProduct>();
    // The display string has a decimal comma and a currency sign while localizedPrice is a plain
    // number, so a test can tell which of them was sent.
    message.purchasedProduct->metadata = {.localizedPriceString = "19,99 €", .isoCurrencyCode = "EUR", .localizedPrice = 19.99};
    return message;
  }
};

TEST_F(AttributionEventsTest, AStorePurchaseSendsThePriceInvariantAndTheReceiptsOrderId) {
  // German formatting would turn 19.99 into 19,99. With this locale active, the expected "19.99"
  // proves that the revenue is written independently of the player's language.
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("de"));
  struct Case {
    const char* name;
    const char* receipt;
    // No value means that no event at all may be sent for this receipt.
    std::optional<Engine::AppsFlyerSdk::Values> sent;
  };
  // An empty receipt is allowed and just leaves out af_order_id. A receipt that has content but
  // cannot be read suppresses the whole event, and a single non-text value such as quantity 1 is
  // enough for that, even next to a valid order id.
  const Case cases[] = {
      {"a receipt", R"({"orderId":"GPA.3377-1","packageName":"com.quorvane.vnt"})",
       Engine::AppsFlyerSdk::Values{{"af_currency", "EUR"}, {"af_revenue", "19.99"}, {"af_order_id", "GPA.3377-1"}}},
      {"an empty receipt", "", Engine::AppsFlyerSdk::Values{{"af_currency", "EUR"}, {"af_revenue", "19.99"}}},
      {"a value that is no text", R"({"orderId":"GPA.1","quantity":1})", std::nullopt},
      {"no order id", R"({"packageName":"com.quorvane.vnt"})", std::nullopt},
      {"no JSON object", R"(["GPA.1"])", std::nullopt},
      {"no JSON", "GPA.1", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    appsFlyer->ClearRecords();
    Orvex::Core::MessageBus::Default()->Publish(Purchase(c.receipt));
    if (!c.sent) {
      EXPECT_TRUE(appsFlyer->Events().empty());
      // There are no expected values to dereference in this case.
      continue;
    }
    ASSERT_EQ(appsFlyer->Events().size(), 1u);
    EXPECT_EQ(appsFlyer->Events()[0].name, "af_purchase");
    EXPECT_EQ(appsFlyer->Events()[0].values, *c.sent);
  }
}

TEST_F(AttributionEventsTest, AnImpressionLogsAdRevenueThroughTheMediationNetworkInDollars) {
  // An impression without revenue is still logged, with an amount of 0.0, and is not skipped.
  for (std::optional<double> revenue : {std::optional<double>(), std::optional<double>(0.0125)}) {
    appsFlyer->ClearRecords();
    Orvex::Ads::VideoAdImpressionMessage impression;
    impression.adNetwork = "unityads";
    impression.adUnit = "rewarded_video";
    impression.placement = "ShopVideo";
    impression.country = "US";
    impression.revenue = revenue;
    Orvex::Core::MessageBus::Default()->Publish(impression);
    ASSERT_EQ(appsFlyer->AdRevenues().size(), 1u);
    const auto& logged = appsFlyer->AdRevenues()[0];
    EXPECT_EQ(logged.data, (Engine::AppsFlyerSdk::AFAdRevenueData{"unityads", Engine::AppsFlyerSdk::MediationNetwork::ApplovinMax,
                                                                 "USD", revenue.value_or(0.0)}));
    EXPECT_EQ(logged.additionalParameters,
              (Engine::AppsFlyerSdk::Values{{"ad_unit", "rewarded_video"}, {"placement", "ShopVideo"}, {"country", "US"}}));
  }
}

TEST_F(AttributionEventsTest, ARegistrationNamesTheFirstLinkedPlatformOrGuestAfterTheCustomerId) {
  struct Case {
    const char* name;
    std::vector<AuthenticationPlatform> linked;
    const char* method;
  };
  const Case cases[] = {{"guest", {}, "guest"}, {"Play Games", {AuthenticationPlatform::Google}, "Google"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    appsFlyer->ClearRecords();
    // Drops the links of the previous case, so that each case sees only the platforms it lists.
    connections->connections.reset();
    for (auto platform : c.linked) connections->Link(platform);
    auto created = std::make_shared<Account::User>();
    // Above 2147483647, the largest signed 32-bit value, so an id cut down to 32 bits on its way
    // to the SDK would show up.
    created->id = 4'000'000'123LL;
    Orvex::Core::MessageBus::Default()->Publish(Account::UserCreatedMessage{{}, created});
    // The call list keeps the order: the customer id must be set before the registration event is
    // sent, so that the event belongs to the new user.
    EXPECT_EQ(appsFlyer->Calls(), (std::vector<std::string>{"SetCustomerUserId=4000000123", "SendEvent af_complete_registration"}));
    EXPECT_EQ(appsFlyer->Events(), (std::vector<Engine::FakeAppsFlyer::SentEvent>{
                                       {"af_complete_registration", {{"af_registration_method", c.method}}}}));
  }
  // A failed linked-accounts call sends nothing.
  appsFlyer->ClearRecords();
  // With the lookup failing, even the customer id call is absent, so the linked accounts have to
  // be known before anything goes to the SDK.
  connections->failure = std::make_exception_ptr(Engine::InvalidOperationException("offline"));
  Orvex::Core::MessageBus::Default()->Publish(Account::UserCreatedMessage{{}, std::make_shared<Account::User>()});
  EXPECT_TRUE(appsFlyer->Calls().empty());
}

}  // namespace
}  // namespace VNT::LiveOps::Testing
