// The stand-in's mission routes: a new account's user missions with windows from the server clock,
// the claim's refusals, its grants in the inventory and as user missions, and the repeatable reset;
// the path's products: a bought mission becomes a user mission, a bought skip completes the
// mission it is applied to; a data-set player's own start in place of the default one.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

class MissionRoutes : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    server.AddAccount("ada", "pw");
    const std::string token = PasswordGrantToken(*client, "ada");
    ASSERT_FALSE(token.empty());
    headers = BearerHeaders(token);
  }
  httplib::Result Buy(std::int64_t priceId) {
    return client->Post("/api/v2/user/payment/buy", headers, R"({"priceId":)" + std::to_string(priceId) + "}", "application/json");
  }
  httplib::Result Apply(std::int64_t unitId, const std::string& body) {
    return client->Put("/api/v2/user/consumables/" + std::to_string(unitId) + "/apply", headers, body, "application/json");
  }
  httplib::Result Claim(std::int64_t id) { return client->Put("/api/v2/user/missions/" + std::to_string(id) + "/claim", headers, "", "application/json"); }
  nlohmann::json Missions() { return nlohmann::json::parse(client->Get("/api/v2/user/missions", headers)->body); }
  static const nlohmann::json* ById(const nlohmann::json& list, std::int64_t id) {
    for (const auto& record : list)
      if (record["id"] == id) return &record;
    return nullptr;
  }
  httplib::Headers headers;
};

TEST_F(MissionRoutes, ANewAccountsMissionsRunFromTheServerClock) {
  server.SetServerTime(1'000'000);
  const auto missions = Missions();
  ASSERT_EQ(missions.size(), 22u) << "the eleven missions and the eleven challenge missions";
  const auto* daily = ById(missions, 8801);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ((*daily)["startTimestamp"], 1'000'000 - 3600);
  EXPECT_EQ((*daily)["endTimestamp"], 1'000'000 + 82800);
  EXPECT_EQ((*ById(missions, 8804))["endTimestamp"], 0) << "no window";
  EXPECT_LT((*ById(missions, 8808))["endTimestamp"].get<std::int64_t>(), 1'000'000) << "ended";
  EXPECT_GT((*ById(missions, 8809))["startTimestamp"].get<std::int64_t>(), 1'000'000) << "later";
  // The account may start a mission under way or claimed: the matches-played one a match short, the
  // running weekly one claimed ten minutes ago.
  EXPECT_EQ((*ById(missions, 8810))["progress"], 1);
  EXPECT_EQ((*ById(missions, 8810))["claimedTimestamp"], 0);
  // The bonus week's wins are done and wait for their claim.
  EXPECT_EQ((*ById(missions, 8831))["progress"], 2);
  EXPECT_EQ((*ById(missions, 8831))["claimedTimestamp"], 0);
  EXPECT_EQ((*ById(missions, 8805))["progress"], 10);
  EXPECT_EQ((*ById(missions, 8805))["claimedTimestamp"], 1'000'000 - 600);
  EXPECT_EQ(client->Get("/api/v2/user/missions")->status, 401);
}

TEST_F(MissionRoutes, AClaimIsRefusedForAnUnknownClaimedOrIncompleteMission) {
  server.SetUserMissions("ada", R"([{"id": 1, "baseId": 301, "progress": 2, "claimedTimestamp": 0},
                                    {"id": 2, "baseId": 301, "progress": 3, "claimedTimestamp": 77}])");
  for (auto [id, code] : {std::pair{9, "mission-notfound"}, std::pair{2, "mission-alreadyclaimed"}, std::pair{1, "mission-notcompleted"}}) {
    auto reply = Claim(id);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400) << id;
    EXPECT_EQ(nlohmann::json::parse(reply->body)["code"], code) << id;
  }
  const auto after = nlohmann::json::parse(server.UserMissions("ada"));
  ASSERT_EQ(after.size(), 2u) << "nothing granted";
  EXPECT_EQ(after[0]["progress"], 2);
  EXPECT_EQ(after[0]["claimedTimestamp"], 0);
  EXPECT_EQ(after[1]["claimedTimestamp"], 77);
}

// A claimed coin stack is credited to its currency's balance, once: a screen that shows the coins
// must find them at the server.
TEST_F(MissionRoutes, AClaimedCoinStackIsCreditedToItsBalanceOnce) {
  const auto coins = [&] {
    for (const auto& balance : nlohmann::json::parse(client->Get("/api/v2/user/balances", headers)->body))
      if (balance["currencyId"] == 1) return balance["amount"].get<std::int64_t>();
    return std::int64_t{-1};
  };
  server.SetUserMissions("ada", R"([{"id": 1, "baseId": 311, "progress": 2}])");
  const std::int64_t before = coins();
  ASSERT_EQ(Claim(1)->status, 200);
  EXPECT_EQ(coins(), before + 25000) << "coin stack 5: 25000 of currency 1";
  EXPECT_EQ(Claim(1)->status, 400);
  EXPECT_EQ(coins(), before + 25000) << "a refused claim credits nothing";
}

// A completed challenge's coin stack is credited too: the repeatable trio-of-cards challenge 60
// (mission 317, ticket stack 7: 500 of currency 3), completed with three of the challenger's cards.
TEST_F(MissionRoutes, ACompletedChallengesCoinStackIsCreditedToItsBalance) {
  server.AddAccount("challenger", "pw");
  const std::string token = PasswordGrantToken(*client, "challenger");
  ASSERT_FALSE(token.empty());
  const httplib::Headers challenger = BearerHeaders(token);
  const auto tickets = [&] {
    for (const auto& balance : nlohmann::json::parse(client->Get("/api/v2/user/balances", challenger)->body))
      if (balance["currencyId"] == 3) return balance["amount"].get<std::int64_t>();
    return std::int64_t{0};
  };
  nlohmann::json owned = nlohmann::json::array();
  for (const auto& card : nlohmann::json::parse(client->Get("/api/v3/user/players", challenger)->body))
    if (card["location"] == 2 && owned.size() < 3) owned.push_back(card["id"]);  // in the collection
  ASSERT_EQ(owned.size(), 3u);
  const nlohmann::json body = {{"OwnedEntityIds", owned}};
  const std::int64_t before = tickets();
  auto completed = client->Post("/api/v2/user/challenges/60/complete", challenger, body.dump(), "application/json");
  ASSERT_TRUE(completed);
  ASSERT_EQ(completed->status, 200) << completed->body;
  EXPECT_EQ(tickets(), before + 500) << "ticket stack 7: 500 of currency 3";
}

TEST_F(MissionRoutes, AClaimGrantsTheRewardsAsOwnedItemsAndGrantedMissionsAsUserMissions) {
  server.SetServerTime(5000);
  server.SetUserMissions("ada", R"([{"id": 1, "baseId": 303, "progress": 2}, {"id": 2, "baseId": 304, "progress": 1},
                                    {"id": 3, "baseId": 305, "progress": 10}])");
  auto group = Claim(1);
  ASSERT_EQ(group->status, 200);
  const auto granted = nlohmann::json::parse(group->body);
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[0]["entity"]["typeId"], 2);
  EXPECT_EQ(granted[1]["entity"]["id"], 310);
  const std::int64_t grantedMission = granted[1]["id"];
  auto missions = Missions();
  EXPECT_EQ((*ById(missions, 1))["claimedTimestamp"], 5000);
  EXPECT_EQ((*ById(missions, 1))["progress"], 2);
  ASSERT_NE(ById(missions, grantedMission), nullptr);
  EXPECT_EQ((*ById(missions, grantedMission))["baseId"], 310);
  EXPECT_EQ(Claim(1)->status, 400) << "once";

  SCOPED_TRACE("repeatable");
  ASSERT_EQ(Claim(2)->status, 200);
  missions = Missions();
  EXPECT_EQ((*ById(missions, 2))["progress"], 0);
  EXPECT_EQ((*ById(missions, 2))["claimedTimestamp"], 0);
  EXPECT_EQ(Claim(2)->status, 400) << "not completed again yet";

  SCOPED_TRACE("a collection");
  auto weekly = Claim(3);
  ASSERT_EQ(weekly->status, 200);
  EXPECT_EQ(nlohmann::json::parse(weekly->body)[0]["entity"]["typeId"], 18);
  std::vector<std::int64_t> bonus;
  for (const auto& record : Missions())
    if (record["baseId"] == 311 || record["baseId"] == 312) bonus.push_back(record["baseId"]);
  EXPECT_EQ(bonus, (std::vector<std::int64_t>{311, 312}));
}

TEST_F(MissionRoutes, ThePathsProductsGrantABranchMissionOrASkipThatCompletesTheMissionItIsAppliedTo) {
  // The branch's unlock (coins) grants its mission, which the account then holds.
  auto unlock = Buy(71480);
  ASSERT_TRUE(unlock && unlock->status == 200);
  const auto unlocked = nlohmann::json::parse(unlock->body);
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0]["entity"]["typeId"], 17);
  const auto held = Missions();
  const auto* branch = ById(held, unlocked[0]["id"].get<std::int64_t>());
  ASSERT_NE(branch, nullptr);
  EXPECT_EQ((*branch)["baseId"], 322);
  EXPECT_EQ((*branch)["progress"], 0);

  // The skip grants a mission-completion consumable.
  auto skip = Buy(71482);
  ASSERT_TRUE(skip && skip->status == 200);
  const auto skipped = nlohmann::json::parse(skip->body);
  ASSERT_EQ(skipped.size(), 1u);
  EXPECT_EQ(skipped[0]["entity"]["typeId"], 15);
  const std::int64_t unit = skipped[0]["id"];
  EXPECT_EQ(Claim(8806)->status, 400) << "not completed yet";

  // It must name one of the account's user missions; a refused apply keeps the unit.
  for (const char* body : {R"({"subjectId": 999})", R"({})"}) {
    auto refused = Apply(unit, body);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400) << body;
    EXPECT_EQ(nlohmann::json::parse(refused->body)["code"], "consumable-invalidsubject") << body;
  }
  auto applied = Apply(unit, R"({"subjectId": 8806})");
  ASSERT_TRUE(applied && applied->status == 200);
  EXPECT_EQ((*ById(Missions(), 8806))["progress"], 1) << "mission 306's threshold";
  EXPECT_EQ(Apply(unit, R"({"subjectId": 8806})")->status, 404) << "used up";
  EXPECT_EQ(Claim(8806)->status, 200);

  // The pack branch's unlock is priced in the video currency.
  auto video = Buy(71481);
  ASSERT_TRUE(video && video->status == 200);
  EXPECT_EQ(nlohmann::json::parse(video->body)[0]["entity"]["id"], 324);
}

// The data set's path walker starts with its own two path missions, in place of the default list
// every other account starts with.
TEST_F(MissionRoutes, ADataSetPlayerStartsWithItsOwnMissionsInPlaceOfTheDefaultOnes) {
  server.AddAccount("path-walker", "pw");
  const std::string token = PasswordGrantToken(*client, "path-walker");
  ASSERT_FALSE(token.empty());
  const auto own = nlohmann::json::parse(client->Get("/api/v2/user/missions", BearerHeaders(token))->body);
  ASSERT_EQ(own.size(), 2u) << own.dump();
  EXPECT_EQ(own[0]["id"], 8806);
  EXPECT_EQ(own[0]["baseId"], 306);
  EXPECT_EQ(own[1]["id"], 8818);
  EXPECT_EQ(own[1]["baseId"], 318);
  for (const auto& mission : own) {
    EXPECT_EQ(mission["progress"], 0);
    EXPECT_EQ(mission["claimedTimestamp"], 0);
    EXPECT_EQ(mission["endTimestamp"], 0);
  }
  EXPECT_EQ(Missions().size(), 22u) << "another account keeps the default start";
}

// A player's missions that are no list of records with whole ids fail the data set by the player's name.
TEST(MissionDataSet, APlayersBadMissionsAreRefusedByName) {
  const auto folder = std::filesystem::temp_directory_path() / ("standin-missions-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "accounts");
  for (const char* missions : {R"("8806")", R"([{"id": 8806}])", R"([{"id": 8806, "baseId": "306"}])",
                               R"([{"id": 8806, "baseId": 306, "progress": 0.5}])"}) {
    std::ofstream(folder / "accounts" / "players.json")
        << R"([{"username": "walker", "user": {"name": "W"}, "missions": )" << missions << "}]";
    try {
      StandInServer server({.clientId = "c", .clientSecret = "s", .dataDirectory = folder.string()});
      ADD_FAILURE() << "accepted " << missions;
    } catch (const Engine::InvalidOperationException& failure) {
      EXPECT_NE(std::string(failure.what()).find("walker"), std::string::npos) << failure.what();
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace VNT::Tools::Testing
