#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "tools/standin/StandInControl.h"
#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

class SignIn : public StandInFixture {
 protected:
  // The script has no limit, so the guarded path can be asked as often as a test likes: 200 with
  // an accepted token, 401 otherwise.
  SignIn() {
    server.AddAccount("ada", "correct horse");
    server.Script("GET", "api/v1/user", {.body = "me"});
    server.RequireAuth("api/v1/user");
  }

  // Sends exactly the given fields, so a test can leave out or falsify any of them. Password and
  // Refresh build on it and add the right client credentials.
  httplib::Result PostForm(const Fields& fields, const httplib::Headers& headers = {}) {
    return client->Post("/api/token", headers, FormBody(fields), "application/x-www-form-urlencoded");
  }

  httplib::Result Password(const std::string& username, const std::string& password) {
    return PostForm({{"username", username},
                     {"password", password},
                     {"grant_type", "password"},
                     {"client_id", kClientId},
                     {"client_secret", kClientSecret}});
  }

  httplib::Result Refresh(const std::string& refreshToken) {
    return PostForm({{"refresh_token", refreshToken},
                     {"grant_type", "refresh_token"},
                     {"client_id", kClientId},
                     {"client_secret", kClientSecret}});
  }

  // Asks for the same userName at every call, and the secret is the one part a test can change.
  httplib::Result Register(const std::string& clientSecret = kClientSecret) {
    nlohmann::ordered_json body{{"userName", "ewj441"}, {"clientId", kClientId}, {"clientSecret", clientSecret}};
    return client->Post("/api/register", body.dump(), "application/json");
  }

  // The status of GET api/v1/user (which needs a token) with this Authorization value.
  int UserStatus(const std::optional<std::string>& authorization) {
    httplib::Headers headers;
    // Without a value no Authorization header is sent at all, which is a different case from a
    // header with an empty token.
    if (authorization) headers.emplace("Authorization", *authorization);
    auto result = client->Get("/api/v1/user", headers);
    return result ? result->status : -1;
  }

  // The result must hold an answer, since it is dereferenced unchecked, and a body that is not
  // JSON makes parse throw.
  static nlohmann::json Json(const httplib::Result& result) { return nlohmann::json::parse(result->body); }
};

TEST_F(SignIn, PasswordGrantIssuesABearerTokenPair) {
  auto result = Password("ada", "correct horse");

  ASSERT_TRUE(result);
  ASSERT_EQ(result->status, 200) << result->body;
  auto token = Json(result);
  EXPECT_EQ(token["token_type"], "bearer");
  EXPECT_EQ(token["expires_in"], 3600);
  std::string access = token["access_token"];
  std::string refresh = token["refresh_token"];
  EXPECT_FALSE(access.empty());
  EXPECT_FALSE(refresh.empty());
  EXPECT_NE(access, refresh);
  // A token that merely looks right is not enough: the guarded path has to accept it.
  EXPECT_EQ(UserStatus("Bearer " + access), 200);
}

TEST_F(SignIn, RefusedGrantsNameTheirReason) {
  struct Case {
    const char* name;
    Fields form;
    const char* code;
  };
  // Wrong or absent client credentials give "invalidclient" even though the account and password
  // are right. With good credentials, whatever else is wrong gives "invalidgrant", so an unknown
  // user and a wrong password look the same. The wrong password differs just in its capital C,
  // which shows that passwords compare with case.
  const std::vector<Case> cases = {
      {"wrong secret",
       {{"username", "ada"}, {"password", "correct horse"}, {"grant_type", "password"}, {"client_id", kClientId},
        {"client_secret", "guess"}},
       "authentication-invalidclient"},
      {"wrong client id",
       {{"username", "ada"}, {"password", "correct horse"}, {"grant_type", "password"}, {"client_id", "other"},
        {"client_secret", kClientSecret}},
       "authentication-invalidclient"},
      {"no client credentials",
       {{"username", "ada"}, {"password", "correct horse"}, {"grant_type", "password"}},
       "authentication-invalidclient"},
      {"wrong password",
       {{"username", "ada"}, {"password", "Correct horse"}, {"grant_type", "password"}, {"client_id", kClientId},
        {"client_secret", kClientSecret}},
       "authentication-invalidgrant"},
      {"unknown user",
       {{"username", "bob"}, {"password", "correct horse"}, {"grant_type", "password"}, {"client_id", kClientId},
        {"client_secret", kClientSecret}},
       "authentication-invalidgrant"},
      {"unknown refresh token",
       {{"refresh_token", "nonsense"}, {"grant_type", "refresh_token"}, {"client_id", kClientId},
        {"client_secret", kClientSecret}},
       "authentication-invalidgrant"},
      {"empty refresh token",
       {{"refresh_token", ""}, {"grant_type", "refresh_token"}, {"client_id", kClientId},
        {"client_secret", kClientSecret}},
       "authentication-invalidgrant"},
      {"unknown grant type",
       {{"grant_type", "client_credentials"}, {"client_id", kClientId}, {"client_secret", kClientSecret}},
       "authentication-invalidgrant"},
  };
  for (const auto& c : cases) {
    // Adds the case's name to the message of a failure inside the loop, where the line alone would
    // not tell which case it was.
    SCOPED_TRACE(c.name);
    auto result = PostForm(c.form);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400);
    // The whole body is compared, so an additional field would fail the test too.
    EXPECT_EQ(result->body, nlohmann::ordered_json({{"code", c.code}}).dump());
  }
}

TEST_F(SignIn, RefreshGrantRotatesTheRefreshToken) {
  std::string first = Json(Password("ada", "correct horse"))["refresh_token"];

  auto refreshed = Refresh(first);
  ASSERT_TRUE(refreshed);
  ASSERT_EQ(refreshed->status, 200);
  std::string second = Json(refreshed)["refresh_token"];
  EXPECT_NE(second, first);
  EXPECT_EQ(UserStatus("Bearer " + Json(refreshed)["access_token"].get<std::string>()), 200);

  // A refresh token works once: the first was used up when the second was issued.
  auto reused = Refresh(first);
  ASSERT_TRUE(reused);
  EXPECT_EQ(reused->status, 400);
  EXPECT_EQ(reused->body, R"({"code":"authentication-invalidgrant"})");

  // The refused reuse of the first token must not harm its successor, so the second still works
  // afterwards.
  auto again = Refresh(second);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
}

TEST_F(SignIn, TheHarnessSuspendsTheSignedInAccountsUntilItLiftsTheSuspension) {
  server.AddAccount("bo", "battery staple");
  const auto signedIn = Json(Password("ada", "correct horse"));
  const std::string access = signedIn["access_token"], refresh = signedIn["refresh_token"];

  // Goes through the server's port with its control key, as an outside harness would, and not
  // through the server object. The reply repeats the new state.
  const auto on = TellStandIn(server.Port(), server.ControlKey(), "suspension on");
  ASSERT_TRUE(on.ok) << on.line;
  EXPECT_EQ(on.line, "suspension on");
  // The next call with the old token is refused, so the client refreshes and meets the suspension.
  EXPECT_EQ(UserStatus("Bearer " + access), 401);
  auto refused = Refresh(refresh);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  const auto body = Json(refused);
  EXPECT_EQ(body["code"], "authentication-userissuspended");
  EXPECT_EQ(body["suspensionTypeKey"], "standin");
  EXPECT_EQ(body["endTimestamp"], 0);
  // An account that was not signed in is not suspended.
  auto other = Password("bo", "battery staple");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 200);

  const auto off = TellStandIn(server.Port(), server.ControlKey(), "suspension off");
  ASSERT_TRUE(off.ok) << off.line;
  // Uses the same refresh token that was refused above. A refusal for suspension does not use it
  // up, so the client can go on once the suspension is lifted.
  auto lifted = Refresh(refresh);
  ASSERT_TRUE(lifted);
  EXPECT_EQ(lifted->status, 200);
}

TEST_F(SignIn, SuspendedAccountIsRefusedWithTheSuspensionBody) {
  std::string refresh = Json(Password("ada", "correct horse"))["refresh_token"];
  // The arguments are start, end, type key and user id. In the expected body the start also serves
  // as the claim's createdTimestamp, and 42 appears twice, as the number userId and as the string
  // value.
  server.SuspendAccount("ada", StandInServer::SuspensionBody(1700000000, 1700086400, "cheating", 42));
  const std::string expected =
      R"({"code":"authentication-userissuspended","startTimestamp":1700000000,"endTimestamp":1700086400,)"
      R"("suspensionTypeKey":"cheating","claims":[{"id":1,"userId":42,"type":"user","value":"42",)"
      R"("createdTimestamp":1700000000}]})";

  auto byPassword = Password("ada", "correct horse");
  auto byRefresh = Refresh(refresh);
  auto wrongPassword = Password("ada", "wrong");

  ASSERT_TRUE(byPassword && byRefresh && wrongPassword);
  EXPECT_EQ(byPassword->status, 400);
  EXPECT_EQ(byPassword->body, expected);
  EXPECT_EQ(byRefresh->status, 400);
  EXPECT_EQ(byRefresh->body, expected);
  // The password is checked before the suspension, so a caller who does not know it gets the
  // ordinary refusal and learns nothing of the suspension.
  EXPECT_EQ(wrongPassword->body, R"({"code":"authentication-invalidgrant"})");
  // Suspending an account that does not exist throws, so a misspelt name in a test cannot go
  // unnoticed.
  EXPECT_THROW(server.SuspendAccount("nobody", "{}"), Engine::ArgumentException);
}

TEST_F(SignIn, ExcludedAppVersionIsRefusedOnEveryRoute) {
  server.SetExcludedAppVersion("1.0.0");
  const std::string excluded = R"({"code":"authentication-excludedappversion"})";
  httplib::Headers old{{"AppVersion", "1.0.0"}};

  // Each of these three requests would be refused or missed for another reason without the version
  // check: an empty form, a guarded path without a token (401) and an unknown path (404). The
  // common 400 shows that the version is checked first.
  auto token = client->Post("/api/token", old, "", "application/x-www-form-urlencoded");
  auto scripted = client->Get("/api/v1/user", old);
  auto unknown = client->Get("/api/v1/nothing", old);
  auto current = PostForm({{"username", "ada"}, {"password", "correct horse"}, {"grant_type", "password"},
                           {"client_id", kClientId}, {"client_secret", kClientSecret}},
                          {{"AppVersion", "1.0.1"}});

  for (const auto* result : {&token, &scripted, &unknown}) {
    ASSERT_TRUE(*result);
    EXPECT_EQ((*result)->status, 400);
    EXPECT_EQ((*result)->body, excluded);
  }
  ASSERT_TRUE(current);
  EXPECT_EQ(current->status, 200);

  // Clearing the version lets the same old header through again, and the unknown path gets its
  // usual 404.
  server.SetExcludedAppVersion(std::nullopt);
  auto after = client->Get("/api/v1/nothing", old);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 404);
}

TEST_F(SignIn, MaintenanceAnswers503OnEveryRoute) {
  server.SetMaintenance(true);
  auto token = Password("ada", "correct horse");
  // Sent without a token, so the 503 also shows that maintenance is checked before the bearer
  // token, which would give 401.
  auto scripted = client->Get("/api/v1/user");
  auto registered = Register();
  server.SetMaintenance(false);
  auto after = Password("ada", "correct horse");

  ASSERT_TRUE(token && scripted && registered && after);
  EXPECT_EQ(token->status, 503);
  EXPECT_EQ(scripted->status, 503);
  EXPECT_EQ(registered->status, 503);
  EXPECT_EQ(after->status, 200);
}

TEST_F(SignIn, RegisterCreatesADeviceAccountThatCanSignInLater) {
  auto first = Register();
  // Repeats the same request. The server must make a second account with a name of its own instead
  // of returning or refusing the first.
  auto second = Register();

  ASSERT_TRUE(first && second);
  ASSERT_EQ(first->status, 200) << first->body;
  auto account = Json(first);
  std::string userName = account["userName"];
  std::string password = account["password"];
  EXPECT_NE(userName, Json(second)["userName"].get<std::string>());
  EXPECT_FALSE(account["refresh_token"].get<std::string>().empty());
  EXPECT_EQ(UserStatus("Bearer " + account["access_token"].get<std::string>()), 200);

  // The generated name and password have to work in an ordinary password grant, not just the
  // tokens that came with the registration.
  auto signIn = Password(userName, password);
  ASSERT_TRUE(signIn);
  EXPECT_EQ(signIn->status, 200);
}

TEST_F(SignIn, RegisterChecksTheClientCredentials) {
  auto wrongSecret = Register("guess");
  // Form text where JSON is expected: the server cannot find credentials in it and answers like a
  // wrong client, with a 400 and not a server error.
  auto notJson = client->Post("/api/register", "clientId=test-client", "application/json");

  ASSERT_TRUE(wrongSecret && notJson);
  EXPECT_EQ(wrongSecret->status, 400);
  EXPECT_EQ(wrongSecret->body, R"({"code":"authentication-invalidclient"})");
  EXPECT_EQ(notJson->status, 400);
  EXPECT_EQ(notJson->body, R"({"code":"authentication-invalidclient"})");
}

// ---- bearer checks -------------------------------------------------------------------------------

TEST_F(SignIn, RequireAuthRefusesMissingOrUnknownTokensOnAnyMethod) {
  std::string access = Json(Password("ada", "correct horse"))["access_token"];

  EXPECT_EQ(UserStatus(std::nullopt), 401);
  EXPECT_EQ(UserStatus("Bearer "), 401);
  EXPECT_EQ(UserStatus("Bearer nonsense"), 401);
  // The token is valid here, so the refusal is due to the scheme alone.
  EXPECT_EQ(UserStatus("Basic " + access), 401);
  EXPECT_EQ(UserStatus("Bearer " + access), 200);
  // The script exists for GET only, yet the answer is 401 and not 404: the guard belongs to the
  // path, whatever the method, and is checked before an answer is looked up.
  auto post = client->Post("/api/v1/user", "{}", "application/json");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 401);
}

TEST_F(SignIn, ExpiredAccessTokensAreRefusedUntilARefresh) {
  auto token = Json(Password("ada", "correct horse"));
  std::string access = token["access_token"];

  // Expires the access tokens but leaves the refresh token usable, which is how a client gets back
  // in below.
  server.ExpireAccessTokens();
  EXPECT_EQ(UserStatus("Bearer " + access), 401);

  auto refreshed = Refresh(token["refresh_token"]);
  ASSERT_TRUE(refreshed);
  ASSERT_EQ(refreshed->status, 200);
  EXPECT_EQ(UserStatus("Bearer " + Json(refreshed)["access_token"].get<std::string>()), 200);
  // The refresh issues a new access token and does not bring the expired one back to life.
  EXPECT_EQ(UserStatus("Bearer " + access), 401);
}

TEST_F(SignIn, ScriptedAnswerThatRequiresAuthIsNotUsedUpByRefusals) {
  // Here the token is demanded by the script itself, not by RequireAuth. Two refusals leave its
  // single use untouched, and the first accepted request takes it. After that the script and its
  // demand are both gone, so the last request gets 404.
  server.Script("GET", "api/v1/inbox", {.body = "once", .times = 1, .requireAuth = true});
  std::string access = Json(Password("ada", "correct horse"))["access_token"];
  httplib::Headers bearer{{"Authorization", "Bearer " + access}};

  auto refused = client->Get("/api/v1/inbox");
  auto refusedAgain = client->Get("/api/v1/inbox", httplib::Headers{{"Authorization", "Bearer old"}});
  auto accepted = client->Get("/api/v1/inbox", bearer);
  auto usedUp = client->Get("/api/v1/inbox", bearer);

  ASSERT_TRUE(refused && refusedAgain && accepted && usedUp);
  EXPECT_EQ(refused->status, 401);
  EXPECT_EQ(refusedAgain->status, 401);
  EXPECT_EQ(accepted->status, 200);
  EXPECT_EQ(accepted->body, "once");
  EXPECT_EQ(usedUp->status, 404);
}

TEST_F(SignIn, RequireAuthGuardsRoutesToo) {
  server.Route("GET", "api/v1/version", [](const RecordedRequest&) { return ScriptedAnswer{.body = "3"}; });
  // Guards a path served by a route in the same way as a scripted one: the route's callback
  // supplies the "3" once the token is accepted.
  server.RequireAuth("api/v1/version");
  std::string access = Json(Password("ada", "correct horse"))["access_token"];

  auto refused = client->Get("/api/v1/version");
  auto accepted = client->Get("/api/v1/version", httplib::Headers{{"Authorization", "Bearer " + access}});

  ASSERT_TRUE(refused && accepted);
  EXPECT_EQ(refused->status, 401);
  EXPECT_EQ(accepted->body, "3");
}

}  // namespace
}  // namespace VNT::Tools::Testing
