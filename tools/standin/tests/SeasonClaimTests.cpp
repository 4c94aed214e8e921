// The claim of an ended season at the stand-in: what it grants reaches the server's balances too.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

class SeasonClaims : public StandInFixture {
 protected:
  void SetUp() override {
    server.AddAccount("ready-player", "pw");
    const std::string token = PasswordGrantToken(*client, "ready-player");
    ASSERT_FALSE(token.empty());
    headers = BearerHeaders(token);
    franchiseId = FirstFranchiseId(*client, headers);
  }
  std::int64_t AmountOf(std::int64_t currencyId) {
    const auto state = nlohmann::json::parse(server.Economy("ready-player"));
    for (const auto& balance : state["balances"])
      if (balance["currencyId"] == currencyId) return balance["amount"].get<std::int64_t>();
    return -1;
  }
  httplib::Headers headers;
  std::int64_t franchiseId = 0;
};

TEST_F(SeasonClaims, AnEndedSeasonsCoinStacksAreCreditedOnce) {
  const auto season = nlohmann::json::parse(client->Get("/api/v1/franchises/" + std::to_string(franchiseId) + "/seasons/2", headers)->body);
  const std::string claim = "/api/v1.6/franchises/" + std::to_string(franchiseId) + "/seasons/" +
                            std::to_string(season["id"].get<std::int64_t>()) + "/claim";
  EXPECT_EQ(client->Put(claim, headers, "", "application/json")->status, 400);  // not ended yet
  const std::int64_t coins = AmountOf(1);
  server.SetServerTimeOffset(std::chrono::hours(24 * 8));
  auto claimed = client->Put(claim, headers, "", "application/json");
  ASSERT_TRUE(claimed);
  ASSERT_EQ(claimed->status, 200);
  // The data set's reached step for the ready player's six points: coin stack 5 (25,000 coins)
  // beside a consumable.
  std::int64_t stacks = 0;
  const auto grants = nlohmann::json::parse(claimed->body);
  for (const auto& granted : grants)
    if (granted["entity"]["typeId"] == 2 && granted["entity"]["id"] == 5) ++stacks;
  ASSERT_EQ(stacks, 1);
  EXPECT_EQ(AmountOf(1), coins + 25000);
  EXPECT_EQ(client->Put(claim, headers, "", "application/json")->status, 400);  // claimed already
  EXPECT_EQ(AmountOf(1), coins + 25000);
}

}  // namespace
}  // namespace VNT::Tools::Testing
