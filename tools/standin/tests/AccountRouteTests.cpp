// The stand-in's game-account routes: records per account, the id filters, the name checks, the
// deletion, the ready player of the data set and the state kept in a folder.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

// Gives each test two signed-in accounts that have no user or franchise yet, so one can act while
// the other looks on. The accounts are added before the tokens are asked for, since the password
// grant needs them to exist.
class AccountRoutes : public StandInFixture {
 protected:
  AccountRoutes() {
    server.AddAccount("ada", "pw");
    server.AddAccount("bob", "pw");
    ada = PasswordGrantToken(*client, "ada", "pw");
    bob = PasswordGrantToken(*client, "bob", "pw");
  }

  httplib::Headers As(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }
  httplib::Result Post(const std::string& path, const std::string& token, const nlohmann::json& body) {
    return client->Post(path, As(token), body.dump(), "application/json");
  }
  httplib::Result Put(const std::string& path, const std::string& token, const nlohmann::json& body) {
    return client->Put(path, As(token), body.dump(), "application/json");
  }
  // Dereferences the reply and throws on a body that is not JSON, so it suits only requests that
  // are sure to be answered with JSON.
  nlohmann::json Json(const httplib::Result& reply) { return nlohmann::json::parse(reply->body); }

  std::string ada;
  std::string bob;
};

TEST_F(AccountRoutes, UsersAndFranchisesAreMadeOncePerAccountAndReadByAnyone) {
  // The token is good but no user has been made yet, hence 404. The same read without a token
  // gives 401 further down.
  EXPECT_EQ(client->Get("/api/v1/user", As(ada))->status, 404);
  auto user = Post("/api/v1/user", ada, {{"name", "Ada"}});
  ASSERT_EQ(user->status, 200);
  EXPECT_EQ(Json(user)["id"], server.AccountId("ada"));
  auto again = Post("/api/v1/user", ada, {{"name", "Ada"}});
  EXPECT_EQ(again->status, 400);
  EXPECT_EQ(Json(again)["code"], "user-alreadyexists");
  EXPECT_EQ(Post("/api/v1/user/franchise", bob, {{"name", "Owls"}, {"logoId", 0}})->status, 404) << "no user yet";
  // The logo id is one below the largest signed 32-bit integer and is still accepted, whereas a
  // logo id sent as text is refused below.
  auto franchise = Post("/api/v1/user/franchise", ada, {{"name", "Hawks"}, {"logoId", 2147483646}});
  ASSERT_EQ(franchise->status, 200);
  EXPECT_EQ(Json(franchise)["userId"], server.AccountId("ada"));
  EXPECT_EQ(Post("/api/v1/user/franchise", ada, {{"name", "Hawks"}, {"logoId", "1"}})->status, 400);
  const std::string franchiseId = std::to_string(Json(franchise)["id"].get<std::int64_t>());
  const std::string userId = std::to_string(server.AccountId("ada"));

  // These reads use bob's token for ada's records, which shows that they are not limited to the
  // owner.
  EXPECT_EQ(Json(client->Get("/api/v1/users/" + userId, As(bob)))["name"], "Ada");
  EXPECT_EQ(Json(client->Get("/api/v1/users/" + userId + "/franchises", As(bob))).size(), 1u);
  EXPECT_EQ(Json(client->Get("/api/v1/franchises/" + franchiseId, As(bob)))["name"], "Hawks");
  EXPECT_EQ(Json(client->Get("/api/v1/franchises/" + franchiseId + "/user", As(bob)))["name"], "Ada");
  EXPECT_EQ(client->Get("/api/v1/users/99999", As(bob))->status, 404);
  // The filter leaves out an unknown id and still answers with the others, unlike the single read
  // above, which gives 404 for the same id.
  auto filtered = Json(client->Get("/api/v1/users/filter?ids=99999&ids=" + userId, As(bob)));
  ASSERT_EQ(filtered.size(), 1u);
  EXPECT_EQ(filtered[0]["name"], "Ada");
  EXPECT_EQ(Json(client->Get("/api/v1/franchises/filter?ids=" + franchiseId, As(bob))).size(), 1u);
  EXPECT_EQ(client->Get("/api/v1/user", httplib::Headers{})->status, 401);

  EXPECT_EQ(Json(Put("/api/v1/user/name", ada, {{"name", "Bea"}}))["name"], "Bea");
  EXPECT_EQ(Json(Put("/api/v1/user/franchise/name", ada, {{"name", "Larks"}}))["name"], "Larks");
  // A refused name is reported in the body as isValid false. The next check asks about "Larks",
  // the name ada's franchise already bears, and it is still valid.
  EXPECT_EQ(Json(Post("/api/v1/user/name/validate", ada, {{"name", "moderator"}})), (nlohmann::json{{"isValid", false}}));
  EXPECT_EQ(Json(Post("/api/v1/user/franchise/name/validate", ada, {{"name", "Larks"}})),
            (nlohmann::json{{"isValid", true}}));
}

TEST_F(AccountRoutes, PreferencesArePerAccountAndDeletionRemovesTheAccountAndRefusesItsTokens) {
  auto added = Post("/api/v1/user/preferences", ada, {{"name", "lang-code"}, {"value", "de"}});
  ASSERT_EQ(added->status, 200);
  const auto id = std::to_string(Json(added)["id"].get<std::int64_t>());
  // A name can be added only once per account; its value is changed by a PUT on the id instead.
  EXPECT_EQ(Post("/api/v1/user/preferences", ada, {{"name", "lang-code"}, {"value", "pl"}})->status, 400);
  EXPECT_EQ(Json(Put("/api/v1/user/preferences/" + id, ada, {{"value", "pl"}}))["value"], "pl");
  // Bob gets the same 404 as for an id that does not exist.
  EXPECT_EQ(Put("/api/v1/user/preferences/" + id, bob, {{"value", "x"}})->status, 404) << "another account's";
  EXPECT_EQ(Json(client->Get("/api/v1/user/preferences", As(ada))).size(), 1u);
  EXPECT_TRUE(Json(client->Get("/api/v1/user/preferences", As(bob))).empty());

  // Made so that the deletion has a user to remove; without it the last check's 404 would hold
  // even if nothing had been deleted.
  Post("/api/v1/user", ada, {{"name", "Ada"}});
  // Read while the account still exists, because the last check needs the id after the deletion.
  const std::string adaId = std::to_string(server.AccountId("ada"));
  EXPECT_EQ(client->Delete("/api/v1/user", As(ada))->status, 200);
  // 401 and not the 404 of an account without a user: the token itself is no longer accepted.
  EXPECT_EQ(client->Get("/api/v1/user", As(ada))->status, 401);
  EXPECT_EQ(PasswordGrantToken(*client, "ada", "pw"), "") << "the account is gone";
  EXPECT_EQ(client->Get("/api/v1/users/" + adaId, As(bob))->status, 404);
}

TEST_F(AccountRoutes, TheDataSetsReadyPlayerHasAUserAndFranchiseButNoPasswordUntilOneIsGiven) {
  // PasswordGrantToken gives an empty string when no token is granted, so this shows that an empty
  // password does not sign in.
  EXPECT_EQ(PasswordGrantToken(*client, "ready-player", ""), "") << "no built-in password";
  // The name exists in the data set already; adding it gives that player a password, and the user
  // and franchise read below are still the data set's.
  server.AddAccount("ready-player", "secret-from-the-test");
  auto token = PasswordGrantToken(*client, "ready-player", "secret-from-the-test");
  ASSERT_NE(token, "");
  auto user = Json(client->Get("/api/v1/user", As(token)));
  EXPECT_EQ(user["name"], "Ready Player");
  auto franchises = Json(client->Get("/api/v1/users/" + std::to_string(user["id"].get<std::int64_t>()) + "/franchises", As(token)));
  ASSERT_EQ(franchises.size(), 1u);
  EXPECT_EQ(franchises[0]["name"], "Harbor Hawks");
}

TEST(AccountRouteState, AServerGivenAStateFolderFindsItsAccountsAndTokensAgain) {
  // The process id keeps test processes that run at the same time out of each other's folder, and
  // the removal clears what an earlier run may have left.
  const auto folder = std::filesystem::temp_directory_path() / ("standin-state-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::string token;
  {
    // Lives in an inner block, so the first server is destroyed before the second opens the same
    // folder.
    StandInServer first({.clientId = kClientId, .clientSecret = kClientSecret, .stateDirectory = folder.string()});
    first.Start();
    first.AddAccount("ada", "pw");
    httplib::Client client("127.0.0.1", first.Port());
    token = PasswordGrantToken(client, "ada", "pw");
    client.Post("/api/v1/user", httplib::Headers{{"Authorization", "Bearer " + token}}, R"({"name":"Ada"})",
                "application/json");
  }
  // Compared for equality over all permission bits, so any right for group or others fails the
  // test, not just a missing owner right.
  EXPECT_EQ(std::filesystem::status(folder / "standin-state.json").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  StandInServer second({.clientId = kClientId, .clientSecret = kClientSecret, .stateDirectory = folder.string()});
  second.Start();
  httplib::Client client("127.0.0.1", second.Port());
  // The second server was given no account and issued no token, so a 200 here means that both came
  // from the folder.
  auto user = client.Get("/api/v1/user", httplib::Headers{{"Authorization", "Bearer " + token}});
  ASSERT_EQ(user->status, 200);
  EXPECT_EQ(nlohmann::json::parse(user->body)["name"], "Ada");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace VNT::Tools::Testing
