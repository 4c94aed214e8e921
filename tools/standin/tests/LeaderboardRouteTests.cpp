// The stand-in's leaderboards: pages by start and limit in rank order, one franchise's entry or
// 404, refused filters, and a granted tier-point stack moving the ready player on the season board.
#include <gtest/gtest.h>

#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

class LeaderboardRoutes : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    server.AddAccount("ready-player", "pw");
    const std::string token = PasswordGrantToken(*client, "ready-player");
    ASSERT_FALSE(token.empty());
    headers = BearerHeaders(token);
    franchiseId = FirstFranchiseId(*client, headers);
  }
  httplib::Result Filter(int board, const std::string& body) {
    return client->Post("/api/v1/leaderboards/" + std::to_string(board) + "/franchiseentries/filter", headers, body, "application/json");
  }
  httplib::Result Own(int board) {
    return client->Get("/api/v1/leaderboards/" + std::to_string(board) + "/franchiseentries?subjectId=" + std::to_string(franchiseId),
                       headers);
  }
  httplib::Headers headers;
  std::int64_t franchiseId = 0;
};

TEST_F(LeaderboardRoutes, PagesComeInRankOrderWithTheReadyPlayerAmongThem) {
  struct Case {
    int board;
    int start, limit;
    std::vector<int> ranks;
  };
  auto range = [](int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i) r.push_back(i);
    return r;
  };
  for (const Case& c : {Case{3, 1, 20, range(1, 20)}, Case{3, 21, 20, range(21, 33)}, Case{3, 34, 20, {}}, Case{5, 1, 20, range(1, 8)},
                        Case{1, 20, 7, range(20, 26)}}) {
    auto reply = Filter(c.board, R"({"start":)" + std::to_string(c.start) + R"(,"limit":)" + std::to_string(c.limit) + "}");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200) << c.board << " from " << c.start;
    std::vector<int> ranks;
    double previous = 1e18;
    for (const auto& entry : nlohmann::json::parse(reply->body)) {
      ranks.push_back(entry["entry"]["rank"].get<int>());
      EXPECT_LE(entry["entry"]["score"].get<double>(), previous);
      previous = entry["entry"]["score"].get<double>();
      EXPECT_EQ(entry["user"]["id"], entry["franchise"]["userId"]);
    }
    EXPECT_EQ(ranks, c.ranks) << c.board << " from " << c.start;
  }
  auto own = Own(3);
  ASSERT_TRUE(own && own->status == 200);
  const auto entry = nlohmann::json::parse(own->body);
  EXPECT_EQ(entry["entry"]["rank"], 18);
  EXPECT_EQ(entry["entry"]["score"], 15050.6);
  EXPECT_EQ(entry["franchise"]["id"], franchiseId);
  EXPECT_EQ(Own(5)->status, 404) << "board 5 does not rank the ready player";
  EXPECT_EQ(Own(9)->status, 404) << "no board 9";
  EXPECT_EQ(Filter(9, R"({"start":1,"limit":20})")->status, 404);
  EXPECT_EQ(client->Post("/api/v1/leaderboards/3/franchiseentries/filter", R"({"start":1,"limit":20})", "application/json")->status, 401);
  for (const char* body : {"", "[]", R"({"start":1})", R"({"start":"1","limit":20})"}) {
    auto refused = Filter(3, body);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400) << body;
    EXPECT_EQ(nlohmann::json::parse(refused->body)["code"], "leaderboard-invalidfilter") << body;
  }
}

TEST_F(LeaderboardRoutes, AGrantedTierPointStackMovesTheReadyPlayerOnTheSeasonBoard) {
  auto before = nlohmann::json::parse(Own(1)->body);
  EXPECT_EQ(before["entry"]["rank"], 25) << "310 tier points among rivals from 900 down to 325";
  EXPECT_EQ(before["entry"]["score"], 310);
  server.SetInventory("ready-player", R"({"packs": [{"id": 77001, "baseId": 82, "type": 1}]})");
  auto opened = client->Put("/api/v2/user/packs/77001/open", headers, "", "application/json");
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->status, 200) << opened->body;
  auto after = nlohmann::json::parse(Own(1)->body);
  EXPECT_EQ(after["entry"]["score"], 360) << "stack 2 is worth 50 points";
  EXPECT_EQ(after["entry"]["rank"], 23);
  EXPECT_EQ(after["franchise"]["tierPoints"], 360);
  EXPECT_EQ(after["franchise"]["highestTierPoints"], 450) << "still below the highest";
  EXPECT_EQ(nlohmann::json::parse(Own(3)->body)["entry"]["rank"], 18) << "the rating board does not follow tier points";
}

}  // namespace
}  // namespace VNT::Tools::Testing
