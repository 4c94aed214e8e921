/*
 * Checks how external platform identities sign in to accounts and how they are linked, listed and
 * removed. An identity becomes known in three ways here: AddPlatformIdentity, the data set, or a
 * link posted with an account's bearer token. The token route of the same platform then exchanges
 * it for an access token. The tests follow one identity through these routes, so the order of
 * calls matters: linking makes sign-in work and deleting the link ends it. One test restarts a
 * server on the same state directory to see that links are kept without being doubled.
 */
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

class PlatformIdentities : public StandInFixture {
 protected:
  PlatformIdentities() {
    server.AddAccount("ada", "pw");
    server.AddAccount("bob", "pw");
  }

  // A bearer header for the account, from the password grant.
  httplib::Headers As(const std::string& username) {
    std::string body = "username=" + username + "&password=pw&grant_type=password&client_id=" + kClientId +
                       "&client_secret=" + kClientSecret;
    auto reply = client->Post("/api/token", body, "application/x-www-form-urlencoded");
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and so
    // only compile in void functions.
    EXPECT_TRUE(reply && reply->status == 200);
    auto token = nlohmann::json::parse(reply->body)["access_token"].get<std::string>();
    return {{"Authorization", "Bearer " + token}};
  }

  // The credentials are taken by value, so the client fields added here do not reach the caller's
  // object, which a test may pass on to Link as well. With withClient false the body goes out
  // without them, to provoke the refusal.
  httplib::Result Token(const std::string& platform, nlohmann::json credentials, bool withClient = true) {
    if (withClient) {
      credentials["clientId"] = kClientId;
      credentials["clientSecret"] = kClientSecret;
    }
    return client->Post("/api/v1/" + platform + "/token", credentials.dump(), "application/json");
  }

  // The account is chosen by the bearer header alone; the body names only the platform identity.
  // Empty headers therefore stand for a caller who is not signed in.
  httplib::Result Link(const httplib::Headers& as, const std::string& platform, const nlohmann::json& credentials) {
    return client->Post("/api/v1/externalconnections/" + platform, as, credentials.dump(), "application/json");
  }
};

TEST_F(PlatformIdentities, TokenPathsAnswerKnownIdentitiesAndRefuseTheRest) {
  server.AddPlatformIdentity("apple", "apple-ada", "ada");
  auto known = Token("apple", {{"userIdentity", "apple-ada"}, {"authorizationCode", "c"}});
  ASSERT_TRUE(known);
  EXPECT_EQ(known->status, 200);
  EXPECT_TRUE(nlohmann::json::parse(known->body).contains("access_token"));

  // A request without any reply becomes -1, so the comparison fails with a readable value instead
  // of dereferencing an empty result.
  auto status = [](const httplib::Result& reply) { return reply ? reply->status : -1; };
  EXPECT_EQ(status(Token("apple", {{"userIdentity", "someone"}, {"authorizationCode", "c"}})), 404) << "unknown";
  // The id is registered for apple only. Identities are looked up per platform, so the same string
  // is unknown here.
  EXPECT_EQ(status(Token("googleplaygames", {{"playerId", "apple-ada"}, {"authorizationCode", "c"}})), 404)
      << "another platform's identity";
  // A known identity is not enough: a missing authorization code is a bad request (400), not an
  // unknown identity (404).
  EXPECT_EQ(status(Token("apple", {{"userIdentity", "apple-ada"}})), 400) << "no code";
  EXPECT_EQ(status(Token("apple", {{"userIdentity", "apple-ada"}, {"authorizationCode", "c"}}, false)), 400)
      << "no client credentials";
  // Both the account and the platform must be known when an identity is registered, or the call
  // throws.
  EXPECT_THROW(server.AddPlatformIdentity("apple", "x", "nobody"), Engine::ArgumentException);
  EXPECT_THROW(server.AddPlatformIdentity("myspace", "x", "ada"), Engine::ArgumentException);
}

TEST_F(PlatformIdentities, TheReadyPlayersPlayGamesIdentityComesFromTheDataSet) {
  auto status = [](const httplib::Result& reply) { return reply ? reply->status : -1; };
  // No test code registers this identity or adds its account; both are there once the server runs.
  auto known = Token("googleplaygames", {{"playerId", "ready-player-gpg"}, {"authorizationCode", "c"}});
  ASSERT_TRUE(known);
  ASSERT_EQ(known->status, 200);
  auto token = nlohmann::json::parse(known->body)["access_token"].get<std::string>();
  auto user = client->Get("/api/v1/user", httplib::Headers{{"Authorization", "Bearer " + token}});
  ASSERT_TRUE(user);
  EXPECT_EQ(nlohmann::json::parse(user->body)["name"], "Ready Player");
  EXPECT_EQ(status(Token("googleplaygames", {{"playerId", "someone-else"}, {"authorizationCode", "c"}})), 404);
  EXPECT_EQ(status(Token("apple", {{"userIdentity", "ready-player-gpg"}, {"authorizationCode", "c"}})), 404);
}

// The second server meets the link twice, in the data set and in the state the first one kept. It
// must still list one link, not two.
TEST(PlatformIdentityState, AKeptStateHoldsTheDataSetsLinkOnce) {
  const auto folder = std::filesystem::temp_directory_path() / ("standin-links-" + std::to_string(::getpid()));
  // Process ids are reused, so a folder left by an earlier run could otherwise supply old state.
  std::filesystem::remove_all(folder);
  auto links = [](StandInServer& server, const std::string& token) {
    httplib::Client client("127.0.0.1", server.Port());
    auto reply = client.Get("/api/v1/user/externalconnections", httplib::Headers{{"Authorization", "Bearer " + token}});
    return reply ? nlohmann::json::parse(reply->body).size() : 0u;
  };
  auto token = [](StandInServer& server) {
    httplib::Client client("127.0.0.1", server.Port());
    nlohmann::json body = {{"playerId", "ready-player-gpg"}, {"authorizationCode", "c"}, {"clientId", kClientId},
                           {"clientSecret", kClientSecret}};
    auto reply = client.Post("/api/v1/googleplaygames/token", body.dump(), "application/json");
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body)["access_token"].get<std::string>() : "";
  };
  {
    // The inner block destroys this server before the second one opens the same folder.
    StandInServer first({.clientId = kClientId, .clientSecret = kClientSecret, .stateDirectory = folder.string()});
    first.Start();
    auto signedIn = token(first);
    ASSERT_NE(signedIn, "");
    EXPECT_EQ(links(first, signedIn), 1u);
  }
  StandInServer second({.clientId = kClientId, .clientSecret = kClientSecret, .stateDirectory = folder.string()});
  second.Start();
  auto signedIn = token(second);
  ASSERT_NE(signedIn, "");
  EXPECT_EQ(links(second, signedIn), 1u);
  std::filesystem::remove_all(folder);
}

TEST_F(PlatformIdentities, LinksBelongToOneAccountAndAreListedAndDeletedPerAccount) {
  auto ada = As("ada");
  auto bob = As("bob");
  nlohmann::json identity{{"playerId", "g-ada"}, {"authorizationCode", "c"}};
  auto linked = Link(ada, "googleplaygames", identity);
  ASSERT_TRUE(linked);
  ASSERT_EQ(linked->status, 200);
  auto record = nlohmann::json::parse(linked->body);
  // The delete requests below spell out this id in their paths, so they depend on this being the
  // first link made.
  EXPECT_EQ(record["id"], 4021);
  EXPECT_EQ(record["userId"], server.AccountId("ada"));
  EXPECT_EQ(record["platformId"], 2);
  EXPECT_EQ(record["externalUserId"], "g-ada");
  // Comparing whole records shows that the id stays the same too: a repeated link by its owner
  // creates nothing new.
  EXPECT_EQ(nlohmann::json::parse(Link(ada, "googleplaygames", identity)->body), record) << "linking again is the same";

  auto taken = Link(bob, "googleplaygames", identity);
  EXPECT_EQ(taken->status, 400);
  EXPECT_EQ(nlohmann::json::parse(taken->body)["code"], "externalconnection-alreadylinked");
  EXPECT_EQ(Link({}, "googleplaygames", identity)->status, 401);

  EXPECT_EQ(Token("googleplaygames", identity)->status, 200) << "the link is a known identity now";
  EXPECT_EQ(nlohmann::json::parse(client->Get("/api/v1/user/externalconnections", ada)->body).size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(client->Get("/api/v1/user/externalconnections", bob)->body).size(), 0u);

  // Another account's link answers like one that does not exist, and it survives the attempt:
  // ada's own delete right after still finds it.
  EXPECT_EQ(client->Delete("/api/v1/user/externalconnections/4021", bob)->status, 404) << "not bob's";
  EXPECT_EQ(client->Delete("/api/v1/user/externalconnections/4021", ada)->status, 200);
  EXPECT_EQ(client->Delete("/api/v1/user/externalconnections/4021", ada)->status, 404);
  // The identity that signed in with 200 above is unknown again once its link is gone.
  EXPECT_EQ(Token("googleplaygames", identity)->status, 404);
}

TEST_F(PlatformIdentities, TheCountryIsUs) {
  auto reply = client->Get("/country");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  // The body is plain text with a trailing newline, not JSON, and the route answers without a
  // bearer header.
  EXPECT_EQ(reply->body, "us\n");
}

}  // namespace
}  // namespace VNT::Tools::Testing
