// The stand-in's mission routes: a new account's user missions with windows from the server clock,
// the claim's refusals, its grants in the inventory and as user missions, and the repeatable reset.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

class MissionRoutes : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    server.AddAccount("ada", "pw");
    auto reply = client->Post("/api/token",
                              FormBody({{"username", "ada"},
                                        {"password", "pw"},
                                        {"grant_type", "password"},
                                        {"client_id", kClientId},
                                        {"client_secret", kClientSecret}}),
                              "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply && reply->status == 200);
    headers = {{"Authorization", "Bearer " + nlohmann::json::parse(reply->body)["access_token"].get<std::string>()}};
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
  ASSERT_EQ(missions.size(), 20u) << "the nine missions and the eleven challenge missions";
  const auto* daily = ById(missions, 8801);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ((*daily)["startTimestamp"], 1'000'000 - 3600);
  EXPECT_EQ((*daily)["endTimestamp"], 1'000'000 + 82800);
  EXPECT_EQ((*ById(missions, 8804))["endTimestamp"], 0) << "no window";
  EXPECT_LT((*ById(missions, 8808))["endTimestamp"].get<std::int64_t>(), 1'000'000) << "ended";
  EXPECT_GT((*ById(missions, 8809))["startTimestamp"].get<std::int64_t>(), 1'000'000) << "later";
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

}  // namespace
}  // namespace VNT::Tools::Testing
