#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "engine/platform/FakeGoogleApiAvailability.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/services/authentication/data/ExternalConnectionCachedDataSource.h"
#include "framework/services/authentication/logic/AcceptTermsAndPrivacyAction.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"
#include "framework/services/authentication/logic/AuthenticationException.h"
#include "framework/services/authentication/googleplaygames/GooglePlayGamesAuthenticationUtilities.h"
#include "framework/services/authentication/logic/IsAuthenticatedAction.h"
#include "framework/services/authentication/tests/AuthenticationTestSupport.h"

namespace Orvex::Authentication {
namespace {

using Testing::AuthenticationFixture;

nlohmann::ordered_json Body(const VNT::Tools::RecordedRequest& request) { return nlohmann::ordered_json::parse(request.body); }

// Key names in the order they were sent, since ordered_json keeps it; comparing with a list thus
// also fails on an extra key.
std::vector<std::string> Keys(const nlohmann::ordered_json& body) {
  std::vector<std::string> keys;
  for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
  return keys;
}

// Needs a real exception: rethrowing a null pointer is undefined. The assertions that stream this
// text evaluate it only when they fail, so a successful task never gets here. Exceptions outside
// Engine::Exception pass through to the caller.
std::string MessageOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Engine::Exception& e) {
    return e.Message();
  }
}

class SignInTest : public AuthenticationFixture {
 protected:
  // The fixture's constructor has already filled the container, so the handlers can find their
  // services when the object wakes.
  void SetUp() override { factory = MakeFactory(); }

  Engine::Task<std::optional<Core::OAuthToken>> SignIn(AuthenticationPlatform platform) {
    return factory->GetTokenFromAuthenticationPlatformAsync(platform);
  }

  std::shared_ptr<IAuthenticationPlatformFactory> factory;
};

// Follows the longest path: the token request finds no account, a device account is registered,
// and the Apple identity is linked to it. The second half signs in again to show that the link
// holds.
TEST_F(SignInTest, AnUnknownAppleIdentityGetsADeviceAccountThatIsThenLinkedToIt) {
  Engine::ConsoleCapture console;
  auto task = SignIn(AuthenticationPlatform::Apple);
  // Checked without pumping: the login request reaches the platform during the call itself.
  ASSERT_EQ(apple->Logins().size(), 1u);
  EXPECT_EQ(apple->Logins()[0].options, Engine::AppleLoginOptions::None);
  EXPECT_TRUE(apple->Logins()[0].nonce.empty());
  EXPECT_TRUE(apple->Logins()[0].state.empty());
  // Answers the waiting login. The authorization code arrives as bytes and must show up in the
  // request body as the text "code-7".
  ASSERT_TRUE(apple->SucceedWithAppleId("001234.apple", {'c', 'o', 'd', 'e', '-', '7'}));
  Await(task);
  ASSERT_TRUE(task.IsCompletedSuccessfully()) << MessageOf(task.Exception());

  // The order counts: linking needs the new account's token, so registration has to come before
  // it.
  EXPECT_EQ(Paths(), (std::vector<std::string>{"POST api/v1/apple/token", "POST api/register",
                                                "POST api/v1/externalconnections/apple"}));
  auto requests = server.Requests();
  auto tokenBody = Body(requests[0]);
  EXPECT_EQ(Keys(tokenBody), (std::vector<std::string>{"userIdentity", "authorizationCode", "clientId", "clientSecret"}));
  EXPECT_EQ(tokenBody["userIdentity"], "001234.apple");
  EXPECT_EQ(tokenBody["authorizationCode"], "code-7");
  EXPECT_EQ(tokenBody["clientSecret"], "test-secret");
  // The link carries only the platform's own keys: the client's secret stays with the token path.
  EXPECT_EQ(Keys(Body(requests[2])), (std::vector<std::string>{"userIdentity", "authorizationCode"}));
  EXPECT_EQ(requests[2].Header("Authorization"), "Bearer " + client->CurrentToken().accessToken)
      << "the link is sent as the new device account";

  ASSERT_TRUE(task.Result());
  // The sign-in answers the device account's token, the same one the client now holds, and not
  // something from the link request.
  EXPECT_EQ(*task.Result(), client->CurrentToken());
  EXPECT_TRUE(prefs.GetBool(kTermsAndPrivacyConsentKey, false));
  // The terms are accepted as soon as the device account exists, so that message comes before the
  // link's.
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"TermsAndPrivacyAccepted", "Created Apple 001234.apple"}));
  // The new link is also cached, although no list was ever fetched.
  auto cached = cache->Get<ExternalConnectionList>(ExternalConnectionCachedDataSource::kCacheKey);
  ASSERT_TRUE(cached);
  ASSERT_EQ(cached->size(), 1u);
  EXPECT_EQ((*cached)[0].externalUserId, "001234.apple");

  // The capture was set up before the sign-in began, so its entries cover the whole flow.
  for (const auto& entry : console.Entries()) {
    EXPECT_EQ(entry.text.find("code-7"), std::string::npos) << "authorization codes stay out of the log";
    EXPECT_EQ(entry.text.find(client->CurrentToken().accessToken), std::string::npos) << "tokens too";
  }

  // The identity is known now: signing in again is one request and the same account.
  server.ClearRecord();
  // A fresh code with the same identity; only the identity decides which account is found.
  auto again = SignIn(AuthenticationPlatform::Apple);
  apple->SucceedWithAppleId("001234.apple", {'c', '2'});
  Await(again);
  ASSERT_TRUE(again.IsCompletedSuccessfully());
  EXPECT_EQ(Paths(), std::vector<std::string>{"POST api/v1/apple/token"});
}

// The identity belongs to ada before the sign-in starts, so the token path answers at once and
// neither registration nor linking follows.
TEST_F(SignInTest, AKnownIdentitySendsOneRequestAndReturnsItsAccountsToken) {
  server.AddAccount("ada", "pw");
  server.AddPlatformIdentity("googleplaygames", "g-ada", "ada");
  // Set before the sign-in, because the Play Games fake takes its answers from these fields.
  games->playerId = "g-ada";
  games->serverCode = "4/0AX-one-time";
  auto task = Await(SignIn(AuthenticationPlatform::Google));
  ASSERT_TRUE(task.IsCompletedSuccessfully()) << MessageOf(task.Exception());
  EXPECT_EQ(Paths(), std::vector<std::string>{"POST api/v1/googleplaygames/token"});
  auto body = Body(server.Requests()[0]);
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"playerId", "authorizationCode", "clientId", "clientSecret"}));
  EXPECT_EQ(body["playerId"], "g-ada");
  EXPECT_EQ(body["authorizationCode"], "4/0AX-one-time");
  // The sequence matters: the platform is activated before authenticating, and the player id and
  // server code are asked for only afterwards.
  EXPECT_EQ(games->Calls(), (std::vector<std::string>{"SetDebugLogEnabled(true)", "Activate", "Authenticate",
                                                      "LocalUserId", "RequestServerSideAccess(false)"}));
  ASSERT_TRUE(task.Result());
  EXPECT_EQ(*task.Result(), client->CurrentToken());
  EXPECT_TRUE(recorder->heard.empty()) << "no account made, nothing linked";
  EXPECT_TRUE(Await(Resolve<IIsAuthenticatedAction>()->ProcessAsync()).Result());
}

// Whatever goes wrong on the platform's side must end as an AuthenticationException with exactly
// the listed message, and before any request goes out.
TEST_F(SignInTest, PlatformFailuresReachTheCallerAsTheirMessagesWithoutARequest) {
  struct Case {
    const char* name;
    std::function<void()> script;  // before the attempt
    std::function<void()> answer;  // after it started
    AuthenticationPlatform platform;
    const char* message;
  };
  // Play Games cases set the fake up before the attempt, Apple cases answer the login after it has
  // started. The unused step is null, which makes an empty std::function that the loop skips.
  const std::vector<Case> cases = {
      {"Play Games internal error", [this] { games->status = Engine::PlayGamesSignInStatus::InternalError; },
       nullptr, AuthenticationPlatform::Google, "Sign-in failed: InternalError"},
      {"empty server code", [this] { games->serverCode.clear(); }, nullptr, AuthenticationPlatform::Google,
       "Failed to obtain server authentication code from Google Play Games services: RequestServerSideAccess returned "
       "an empty auth code."},
      {"not an Apple ID credential", nullptr, [this] { apple->SucceedWithPassword("keychain", "pw"); },
       AuthenticationPlatform::Apple, "Failed to retrieve credential"},
      {"Apple error", nullptr, [this] { apple->Fail(1001, "The operation couldn't be completed."); },
       AuthenticationPlatform::Apple, "The operation couldn't be completed."},
  };
  for (const auto& c : cases) {
    // Undoes the previous case. Without this the InternalError of the first case would still apply
    // in the second, which must pass authentication to reach the empty server code.
    games->status = Engine::PlayGamesSignInStatus::Success;
    games->serverCode = "code";
    if (c.script) c.script();
    auto task = SignIn(c.platform);
    // Only possible now: there is no Apple login to answer until the sign-in has asked for one.
    if (c.answer) c.answer();
    Await(task);
    ASSERT_TRUE(task.IsFaulted()) << c.name;
    EXPECT_THROW(std::rethrow_exception(task.Exception()), AuthenticationException) << c.name;
    EXPECT_EQ(MessageOf(task.Exception()), c.message) << c.name;
  }
  // Checked once for all the cases, as the record is not cleared between them.
  EXPECT_TRUE(server.Requests().empty());
}

// The same cancellation has two outcomes: signing in ends as a cancelled task, while linking ends
// as a failure with a message.
TEST_F(SignInTest, ACancelledPlayGamesSignInIsACancellationButALinkReportsIt) {
  games->status = Engine::PlayGamesSignInStatus::Canceled;
  auto signIn = Await(SignIn(AuthenticationPlatform::Google));
  EXPECT_TRUE(signIn.IsCanceled()) << "no error toast for a player who changed their mind";

  // Linking needs a signed-in account. This also clears the record, so the last check speaks for
  // the link attempt.
  SignInAs("ada");
  auto link = Await(factory->LinkAccountWithAuthenticationPlatform(AuthenticationPlatform::Google));
  ASSERT_TRUE(link.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(link.Exception()), AuthenticationException);
  EXPECT_EQ(MessageOf(link.Exception()), "The operation was canceled.");
  EXPECT_TRUE(server.Requests().empty());
}

// Only an unknown identity leads to a new device account. A 500 from the token path ends the
// sign-in there, as the single recorded request shows.
TEST_F(SignInTest, ServerFailuresDuringSignInBecomeAuthenticationExceptions) {
  server.Script("POST", "api/v1/apple/token", {.status = 500});
  auto task = SignIn(AuthenticationPlatform::Apple);
  apple->SucceedWithAppleId("a", {'c'});
  Await(task);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(task.Exception()), AuthenticationException);
  EXPECT_EQ(Paths(), std::vector<std::string>{"POST api/v1/apple/token"}) << "no device account for a broken server";
  EXPECT_FALSE(client->IsAuthenticated()) << "the previous (absent) token stays";
}

// The fake's identity is unknown, so a device account is made first and then the link fails. The
// steps already taken are not rolled back.
TEST_F(SignInTest, AFailingLinkAfterTheNewAccountLeavesItsTokenStoredAndFailsTheSignIn) {
  server.Script("POST", "api/v1/externalconnections/googleplaygames", {.status = 500});
  auto task = Await(SignIn(AuthenticationPlatform::Google));
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(task.Exception()), AuthenticationException);
  EXPECT_TRUE(client->IsAuthenticated()) << "the device account's token is kept";
  // The terms message belongs to the registration, which succeeded; no "Created" follows, because
  // no link was made.
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"TermsAndPrivacyAccepted"});
}

// A guest has no identity to recognise, so each sign-in registers anew, replaces the client's
// token and accepts the terms again.
TEST_F(SignInTest, GuestSignInsMakeADeviceAccountEachTimeAndAcceptTheTerms) {
  auto first = Await(SignIn(AuthenticationPlatform::Guest));
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  auto second = Await(SignIn(AuthenticationPlatform::Guest));
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(Paths(), (std::vector<std::string>{"POST api/register", "POST api/register"}));
  ASSERT_TRUE(first.Result() && second.Result());
  EXPECT_NE(first.Result()->accessToken, second.Result()->accessToken);
  EXPECT_EQ(client->CurrentToken(), *second.Result()) << "the second replaces the first";
  EXPECT_TRUE(prefs.GetBool(kTermsAndPrivacyConsentKey, false));
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"TermsAndPrivacyAccepted", "TermsAndPrivacyAccepted"}));
}

// Three ways to ask for something a platform does not offer, each stopped at a different place:
// the factory's handler table, the token action and the linking.
TEST_F(SignInTest, PlatformsWithoutAHandlerOrPathFailBeforeAnyRequest) {
  // MakeFactory attaches no Facebook handler, so the lookup fails; the task is already faulted on
  // return and needs no pumping.
  auto facebook = SignIn(AuthenticationPlatform::Facebook);
  ASSERT_TRUE(facebook.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(facebook.Exception()), Engine::KeyNotFoundException);

  // Bypasses the factory, where Guest has a handler, to reach the token action, where Guest has no
  // path.
  auto guest = Resolve<ITokenGetByPlatformAction>()->ProcessAsync(
      {AuthenticationPlatform::Guest, std::make_shared<nlohmann::ordered_json>()});
  ASSERT_TRUE(guest.IsFaulted());
  try {
    std::rethrow_exception(guest.Exception());
  } catch (const Engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "platform");
  }

  SignInAs("ada");
  auto link = Await(factory->LinkAccountWithAuthenticationPlatform(AuthenticationPlatform::Guest));
  ASSERT_TRUE(link.IsFaulted());
  try {
    std::rethrow_exception(link.Exception());
  } catch (const AuthenticationException& e) {
    // Linking wraps the original failure but keeps its text; building the expected message from
    // the same exception type avoids spelling it out here.
    EXPECT_EQ(e.Message(), Engine::ArgumentOutOfRangeException("authenticationPlatform").Message());
  }
  EXPECT_TRUE(server.Requests().empty());
}

// Covers a link's whole life across two accounts: ada links her Apple identity, bob is refused the
// same one, and ada removes it.
TEST_F(SignInTest, LinkingFromSettingsAnswersTheLinkAndPassesServerRefusalsUnchanged) {
  SignInAs("ada");
  auto linked = factory->LinkAccountWithAuthenticationPlatform(AuthenticationPlatform::Apple);
  apple->SucceedWithAppleId("apple-ada", {'k'});
  Await(linked);
  ASSERT_TRUE(linked.IsCompletedSuccessfully()) << MessageOf(linked.Exception());
  ASSERT_TRUE(linked.Result());
  EXPECT_EQ(linked.Result()->externalUserId, "apple-ada");
  EXPECT_EQ(linked.Result()->userId, server.AccountId("ada"));
  EXPECT_EQ(linked.Result()->platformId, AuthenticationPlatform::Apple);

  // The same identity from another account: the server's refusal, unchanged.
  SignInAs("bob");
  auto refused = factory->LinkAccountWithAuthenticationPlatform(AuthenticationPlatform::Apple);
  apple->SucceedWithAppleId("apple-ada", {'k'});
  Await(refused);
  ASSERT_TRUE(refused.IsFaulted());
  // The server's own exception type and error code must come through, not an
  // AuthenticationException, so that the caller can tell why it was refused.
  try {
    std::rethrow_exception(refused.Exception());
  } catch (const Core::ApiValidationException& e) {
    EXPECT_EQ(e.errorCode(), "externalconnection-alreadylinked");
  }

  // Unlinking ada's Apple link from ada's account.
  Await(client->AuthenticateAsync("ada", "pw"));
  // The client is back on ada's token by now; under bob's the link would not be among the
  // account's own.
  auto unlinked = Await(factory->UnlinkAccountWithAuthenticationPlatform(AuthenticationPlatform::Apple));
  ASSERT_TRUE(unlinked.IsCompletedSuccessfully()) << MessageOf(unlinked.Exception());
  EXPECT_EQ(unlinked.Result()->externalUserId, "apple-ada");
  // Two entries only: bob's refused attempt announced nothing.
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Created Apple apple-ada", "Deleted Apple"}));
}

// Checks first with no token at all, then with a token pair whose access token is empty.
TEST_F(SignInTest, AnEmptyStoredAccessTokenIsNotSignedIn) {
  EXPECT_FALSE(Await(Resolve<IIsAuthenticatedAction>()->ProcessAsync()).Result());
  // The refresh token is filled in to show that it alone does not count as being signed in.
  Core::MessageBus::Default()->Publish(Core::ApiTokenUpdatedMessage{{}, Core::OAuthToken{"", "refresh"}, server.BaseUrl()});
  EXPECT_FALSE(Await(Resolve<IIsAuthenticatedAction>()->ProcessAsync()).Result());
}

// Checks the wiring itself, then the messages when the terms are accepted both by the screen and
// by the guest registration, and last that a failed registration leaves no trace.
TEST_F(SignInTest, TheRegistratorsWireEveryActionOnceAndTheSignInScreensGuestPathAcceptsTwice) {
  // Singletons: one object per interface for the run.
  EXPECT_EQ(Resolve<IAcceptTermsAndPrivacyAction>(), Resolve<IAcceptTermsAndPrivacyAction>());
  EXPECT_EQ(Resolve<ITokenCreateAction>(), Resolve<ITokenCreateAction>());
  // The cast shows that the interface resolves to the caching data source, which the merging and
  // removal of cached links depend on.
  EXPECT_NE(std::dynamic_pointer_cast<ExternalConnectionCachedDataSource>(Resolve<IExternalConnectionDataSource>()),
            nullptr);
  EXPECT_NE(Resolve<ICountryCodeGetAction>(), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<AuthenticationPlatformFactory>(factory).get(),
            factoryObject->GetComponent<AuthenticationPlatformFactory>().get())
      << "the factory is the component of the loaded scene";

  // The sign-in screen accepts the terms together with the guest token: stored and announced twice.
  auto accept = Resolve<IAcceptTermsAndPrivacyAction>()->ProcessAsync(true);
  // The registration accepts the terms through its own handler, which gives the second of the two
  // messages.
  auto token = Await(SignIn(AuthenticationPlatform::Guest));
  ASSERT_TRUE(accept.IsCompletedSuccessfully() && token.IsCompletedSuccessfully());
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"TermsAndPrivacyAccepted", "TermsAndPrivacyAccepted"}));

  // A failed device account stores and announces nothing.
  prefs.DeleteKey(kTermsAndPrivacyConsentKey);
  // Stored consent and heard messages are both reset, so the checks below can only be met if the
  // failed attempt adds nothing.
  recorder->heard.clear();
  server.Script("POST", "api/register", {.status = 500, .times = 1});
  auto failed = Await(SignIn(AuthenticationPlatform::Guest));
  EXPECT_TRUE(failed.IsFaulted());
  // Asks for the key, not its value: a stored false would also be wrong here.
  EXPECT_FALSE(prefs.HasKey(kTermsAndPrivacyConsentKey));
  EXPECT_TRUE(recorder->heard.empty());
}

// Only a success result counts as available; having no Play services at all or any other result
// gives false.
TEST(PlayServicesTest, AvailableOnlyWhenPlayServicesAnswerSuccessForTheCurrentActivity) {
  using GooglePlayGamesAuthenticationUtilities::IsPlayServicesAvailable;
  EXPECT_FALSE(IsPlayServicesAvailable()) << "a build without Play services";
  auto availability = std::make_shared<Engine::FakeGoogleApiAvailability>();
  Engine::GoogleApiAvailability().Install(availability);
  EXPECT_TRUE(IsPlayServicesAvailable());
  availability->result = 2;  // an update is needed
  EXPECT_FALSE(IsPlayServicesAvailable());
  // Two entries for three calls: the first came before the fake was installed, so nothing recorded
  // it. Both must name the current activity.
  EXPECT_EQ(availability->activities, (std::vector<std::string>(2, Engine::AndroidActivity::Current()->Name())));
  // The slot is process-wide, so it is emptied again for the tests that follow.
  Engine::GoogleApiAvailability().Install(nullptr);
}

// Uses the plain fixture, because it builds its own faulty object and does not want the valid
// factory of SignInTest.
TEST_F(AuthenticationFixture, TwoHandlersOfOnePlatformAreAConfigurationError) {
  Engine::ConsoleCapture console;
  auto object = Engine::GameObject::Create("Factory");
  // Inactive until both handlers are attached, so the factory sees the duplicate when it wakes.
  object->SetActive(false);
  object->AddComponent<GuestAuthenticationPlatformHandler>();
  // The second guest handler sits on a child object, so the factory must look for handlers below
  // its own object too.
  Engine::GameObject::Create("Child", object.get())->AddComponent<GuestAuthenticationPlatformHandler>();
  auto factory = object->AddComponent<AuthenticationPlatformFactory>();
  object->SetActive(true);
  // Activation itself does not throw to the caller; the error shows up as an exception entry in
  // the console.
  EXPECT_FALSE(console.Texts(Engine::LogType::Exception).empty());
  // Even Guest, which has a handler, cannot be used afterwards: the request comes back as a
  // faulted task.
  auto task = factory->GetTokenFromAuthenticationPlatformAsync(AuthenticationPlatform::Guest);
  EXPECT_TRUE(task.IsFaulted()) << "no table was built";
}

}  // namespace
}  // namespace Orvex::Authentication
