// The stand-in's league routes: a random join fills one league before the next, a join by id, the
// join's waiting reward, refusals, and the league kept in the state folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

std::string TokenFrom(httplib::Client& client, const std::string& username) {
  auto reply = client.Post("/api/token",
                           FormBody({{"username", username},
                                     {"password", "pw"},
                                     {"grant_type", "password"},
                                     {"client_id", kClientId},
                                     {"client_secret", kClientSecret}}),
                           "application/x-www-form-urlencoded");
  if (!reply || reply->status != 200) return "";
  return nlohmann::json::parse(reply->body)["access_token"];
}

httplib::Headers As(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

// A signed-in account with a user and, unless told otherwise, a franchise.
std::string Player(StandInServer& server, httplib::Client& client, const std::string& name, bool franchise = true) {
  server.AddAccount(name, "pw");
  const std::string token = TokenFrom(client, name);
  client.Post("/api/v1/user", As(token), nlohmann::json{{"name", name}}.dump(), "application/json");
  if (franchise)
    client.Post("/api/v1/user/franchise", As(token), nlohmann::json{{"name", name + " Hawks"}, {"logoId", 1}}.dump(),
                "application/json");
  return token;
}

nlohmann::json Json(const httplib::Result& reply) { return nlohmann::json::parse(reply->body); }

// The rewards of the data set tagged "League:Joined" waiting for the account.
std::size_t JoinRewards(httplib::Client& client, const std::string& token) {
  std::size_t count = 0;
  for (const auto& waiting : Json(client.Get("/api/v2/user/rewards", As(token))))
    if (waiting["rewardId"] == 16) ++count;
  return count;
}

class LeagueRoutes : public StandInFixture {};

TEST_F(LeagueRoutes, ARandomJoinFillsOneLeagueAndGrantsTheJoinRewardEachTime) {
  const std::string ada = Player(server, *client, "ada");
  const std::string bob = Player(server, *client, "bob");
  EXPECT_EQ(JoinRewards(*client, ada), 0u);
  auto first = client->Post("/api/v1/leagues/join", As(ada), "", "application/json");
  ASSERT_EQ(first->status, 200);
  const auto league = Json(first);
  EXPECT_EQ(league["week"], 0);
  EXPECT_LT(league["startPreparationTimestamp"].get<std::int64_t>(), league["endPreparationTimestamp"].get<std::int64_t>());
  EXPECT_EQ(Json(client->Post("/api/v1/leagues/join", As(bob), "", "application/json"))["id"], league["id"]);
  EXPECT_EQ(JoinRewards(*client, ada), 1u);
  EXPECT_EQ(JoinRewards(*client, bob), 1u);

  // Joining again leaves the league first: a random join never places a franchise where it is.
  auto second = Json(client->Post("/api/v1/leagues/join", As(ada), "", "application/json"));
  EXPECT_NE(second["id"], league["id"]);
  EXPECT_EQ(JoinRewards(*client, ada), 2u);
  const std::string byId = "/api/v1/leagues/" + std::to_string(league["id"].get<std::int64_t>()) + "/join";
  EXPECT_EQ(Json(client->Post(byId, As(ada), "", "application/json"))["id"], league["id"]);
  EXPECT_EQ(Json(client->Post(byId, As(ada), "", "application/json"))["id"], league["id"]) << "already there";
  EXPECT_EQ(JoinRewards(*client, ada), 3u) << "a franchise already in the league is granted nothing more";
}

TEST_F(LeagueRoutes, AJoinIsRefusedWithoutAFranchiseAnUnknownLeagueATokenOrAPlaceLeft) {
  const std::string ada = Player(server, *client, "ada", false);
  EXPECT_EQ(client->Post("/api/v1/leagues/join", As(ada), "", "application/json")->status, 404);
  EXPECT_EQ(client->Post("/api/v1/leagues/join", httplib::Headers{}, "", "application/json")->status, 401);
  const std::string bob = Player(server, *client, "bob");
  EXPECT_EQ(client->Post("/api/v1/leagues/9999/join", As(bob), "", "application/json")->status, 404);
  EXPECT_EQ(client->Post("/api/v1/leagues/x/join", As(bob), "", "application/json")->status, 404);
  const auto league = Json(client->Post("/api/v1/leagues/join", As(bob), "", "application/json"))["id"].get<std::int64_t>();
  for (int i = 1; i < 32; ++i) {
    const std::string token = Player(server, *client, "player" + std::to_string(i));
    ASSERT_EQ(Json(client->Post("/api/v1/leagues/join", As(token), "", "application/json"))["id"], league);
  }
  const std::string late = Player(server, *client, "late");
  auto full = client->Post("/api/v1/leagues/" + std::to_string(league) + "/join", As(late), "", "application/json");
  EXPECT_EQ(full->status, 400);
  EXPECT_EQ(Json(full)["code"], "league-full");
  EXPECT_NE(Json(client->Post("/api/v1/leagues/join", As(late), "", "application/json"))["id"], league) << "a new league";
  EXPECT_EQ(JoinRewards(*client, late), 1u);

  // A deleted account's franchise leaves its place free.
  EXPECT_EQ(client->Delete("/api/v1/user", As(bob))->status, 200);
  EXPECT_EQ(client->Post("/api/v1/leagues/" + std::to_string(league) + "/join", As(late), "", "application/json")->status, 200);
}

TEST(LeagueRouteState, TheLeaguesAndEachAccountsPlaceAreKeptInTheStateFolder) {
  const auto folder = std::filesystem::temp_directory_path() / ("standin-leagues-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::string ada;
  std::int64_t league = 0;
  {
    StandInServer first({.clientId = kClientId, .clientSecret = kClientSecret, .stateDirectory = folder.string()});
    first.Start();
    httplib::Client client("127.0.0.1", first.Port());
    ada = Player(first, client, "ada");
    league = Json(client.Post("/api/v1/leagues/join", As(ada), "", "application/json"))["id"].get<std::int64_t>();
  }
  const auto kept = nlohmann::json::parse(std::ifstream(folder / "standin-state.json"));
  bool found = false;
  for (const auto& account : kept["accounts"])
    if (account["username"] == "ada") found = account["leagueId"] == league;
  EXPECT_TRUE(found) << kept.dump();

  StandInServer second({.clientId = kClientId, .clientSecret = kClientSecret, .stateDirectory = folder.string()});
  second.Start();
  httplib::Client client("127.0.0.1", second.Port());
  const std::string bob = Player(second, client, "bob");
  EXPECT_EQ(Json(client.Post("/api/v1/leagues/join", As(bob), "", "application/json"))["id"], league) << "the same league fills";
  EXPECT_NE(Json(client.Post("/api/v1/leagues/join", As(ada), "", "application/json"))["id"], league)
      << "ada is still placed there";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace VNT::Tools::Testing
