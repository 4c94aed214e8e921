// The training routes: the ready player's running and finished sessions, the start and its refusals,
// the claim on the stand-in clock with its gain, quality and fitness, and the timer-reduction
// consumable lowering its subject timer.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

constexpr std::int64_t N = 1'800'000'000;

class TrainingRoutes : public StandInFixture {
 protected:
  TrainingRoutes() {
    server.SetServerTime(N);
    server.AddAccount("ready-player", "pw");
    token = PasswordGrantToken(*client, "ready-player");
    EXPECT_FALSE(token.empty());
    cards = Get("/api/v3/user/players").second;
    franchise = "/api/v1/franchises/" + std::to_string(cards.at(0)["franchiseId"].get<std::int64_t>());
  }
  httplib::Headers As() const { return BearerHeaders(token); }
  std::pair<int, nlohmann::json> Get(const std::string& path) {
    auto reply = client->Get(path, As());
    if (!reply) return {0, nullptr};
    return {reply->status, reply->body.empty() ? nlohmann::json() : nlohmann::json::parse(reply->body)};
  }
  std::pair<int, nlohmann::json> Send(const std::string& method, const std::string& path, const nlohmann::json& body) {
    auto reply = method == "POST" ? client->Post(path, As(), body.dump(), "application/json")
                                  : client->Put(path, As(), body.dump(), "application/json");
    if (!reply) return {0, nullptr};
    return {reply->status, reply->body.empty() ? nlohmann::json() : nlohmann::json::parse(reply->body)};
  }
  nlohmann::json Start(std::int64_t playerId, std::int64_t type, std::int64_t slot) {
    return {{"playerId", playerId}, {"playerTrainingBaseId", type}, {"slot", slot}};
  }
  nlohmann::json Card(std::int64_t id) {
    for (const auto& card : Get("/api/v3/user/players").second)
      if (card["id"] == id) return card;
    return nullptr;
  }

  std::string token, franchise;
  nlohmann::json cards;
};

TEST_F(TrainingRoutes, TheReadyPlayerHasOneRunningAndOneFinishedSessionEachTimedByItsTimer) {
  auto [status, sessions] = Get(franchise + "/playertrainings");
  ASSERT_EQ(status, 200);
  ASSERT_EQ(sessions.size(), 2u);
  auto timers = Get(franchise + "/timers").second;
  ASSERT_EQ(timers.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(timers[i]["foreignId"], sessions[i]["id"]);
    EXPECT_EQ(timers[i]["entityType"], 1);
    EXPECT_EQ(sessions[i]["playerId"], cards[i]["id"]);
  }
  EXPECT_GT(timers[0]["endTimestamp"].get<std::int64_t>(), N) << "running";
  EXPECT_LE(timers[1]["endTimestamp"].get<std::int64_t>(), N) << "finished";
  EXPECT_EQ(Get("/api/v1/franchises/1/playertrainings").first, 404) << "another franchise's";
  EXPECT_EQ(client->Get(franchise + "/timers")->status, 401);
}

TEST_F(TrainingRoutes, AStartTakesAFreeSlotForARosterPlayerAndTimesTheTypesDuration) {
  const std::int64_t free = cards[2]["id"], training = cards[0]["id"];
  std::int64_t notInRoster = 0;
  for (const auto& card : cards)
    if (card["location"] != 1) notInRoster = card["id"];
  struct Refusal {
    nlohmann::json body;
    const char* code;
  };
  const Refusal refusals[] = {
      {Start(free, 1, 1), "playertraining-slotoccupied"},   {Start(free, 1, 0), "playertraining-invalidslot"},
      {Start(free, 1, 4), "playertraining-invalidslot"},    {Start(training, 1, 3), "playertraining-playerintraining"},
      {Start(notInRoster, 1, 3), "playertraining-playernotinroster"}, {Start(999, 1, 3), "playertraining-playernotinroster"},
      {Start(free, 9, 3), "playertraining-invalidtype"},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.body.dump());
    auto [status, body] = Send("POST", franchise + "/playertraining", refusal.body);
    EXPECT_EQ(status, 400);
    EXPECT_EQ(body["code"], refusal.code);
  }
  EXPECT_EQ(Get(franchise + "/playertrainings").second.size(), 2u) << "a refusal starts nothing";

  auto [status, started] = Send("POST", franchise + "/playertraining", Start(free, 3, 3));
  ASSERT_EQ(status, 200);
  EXPECT_EQ(started["playerTraining"]["playerId"], free);
  EXPECT_EQ(started["playerTraining"]["slot"], 3);
  EXPECT_EQ(started["timer"]["foreignId"], started["playerTraining"]["id"]);
  EXPECT_EQ(started["timer"]["startTimestamp"], N);
  EXPECT_EQ(started["timer"]["endTimestamp"], N + 8 * 3600);
  EXPECT_EQ(Get(franchise + "/playertrainings").second.size(), 3u);
}

TEST_F(TrainingRoutes, AClaimBeforeTheEndIsRefusedAndAFinishedOneRaisesFocusAndCostsFitness) {
  auto sessions = Get(franchise + "/playertrainings").second;
  const std::int64_t running = sessions[0]["id"], finished = sessions[1]["id"], player = sessions[1]["playerId"];
  auto [refused, code] = Send("PUT", franchise + "/playertrainings/claim", {{"playerTrainingIds", {finished, running}}});
  EXPECT_EQ(refused, 400);
  EXPECT_EQ(code["code"], "playertraining-notfinished");
  EXPECT_EQ(Get(franchise + "/playertrainings").second.size(), 2u) << "a refused claim claims none";
  EXPECT_EQ(Send("PUT", franchise + "/playertrainings/claim", {{"playerTrainingIds", {12345}}}).first, 400);

  const std::int64_t focus = Card(player)["focus"];
  auto [status, results] = Send("PUT", franchise + "/playertrainings/claim", {{"playerTrainingIds", {finished}}});
  ASSERT_EQ(status, 200);
  ASSERT_EQ(results.size(), 1u);
  const std::int64_t gain = results[0]["gain"];
  EXPECT_GE(gain, 1);  // type 1: 1 to 3
  EXPECT_LE(gain, 3);
  EXPECT_EQ(results[0]["trainingQuality"], gain - 1) << "thirds of the range 1 to 3";
  EXPECT_EQ(results[0]["player"]["id"], player);
  EXPECT_EQ(results[0]["player"]["focus"], focus + gain);
  EXPECT_EQ(results[0]["player"]["fitnessReplenishedTimestamp"], N + 5 * 864) << "max(old, now) + cost × duration";
  EXPECT_EQ(Card(player)["focus"], focus + gain);
  EXPECT_EQ(Get(franchise + "/playertrainings").second.size(), 1u);
  EXPECT_EQ(Get(franchise + "/timers").second.size(), 1u);

  server.SetServerTime(N + 4 * 3600);
  auto later = Send("PUT", franchise + "/playertrainings/claim", {{"playerTrainingIds", {running}}});
  EXPECT_EQ(later.first, 200) << "at its end the running one is claimable";
  EXPECT_TRUE(Get(franchise + "/timers").second.empty());
}

TEST_F(TrainingRoutes, ATimerReductionLowersItsSubjectTimersEndAndAnUnknownSubjectKeepsTheUnit) {
  auto timers = Get(franchise + "/timers").second;
  const std::int64_t timerId = timers[0]["id"], end = timers[0]["endTimestamp"];
  auto inventory = nlohmann::json::parse(server.Inventory("ready-player"));
  inventory["consumables"].push_back({{"id", 4001}, {"baseId", 661}, {"type", 1}, {"value", 7200}});
  inventory["consumables"].push_back({{"id", 4002}, {"baseId", 11}, {"type", 6}, {"value", 1}});
  server.SetInventory("ready-player", inventory.dump());

  auto [refused, code] = Send("PUT", "/api/v2/user/consumables/4001/apply", {{"subjectId", 1}});
  EXPECT_EQ(refused, 400);
  EXPECT_EQ(code["code"], "consumable-invalidsubject");
  EXPECT_EQ(Send("PUT", "/api/v2/user/consumables/4001/apply", {{"subjectId", timerId}}).first, 200);
  EXPECT_EQ(Get(franchise + "/timers").second[0]["endTimestamp"], end - 7200);
  EXPECT_EQ(Send("PUT", "/api/v2/user/consumables/4002/apply", {{"subjectId", timerId}}).first, 200);
  EXPECT_EQ(Get(franchise + "/timers").second[0]["endTimestamp"], end - 7200) << "other types leave timers alone";
}

}  // namespace
}  // namespace VNT::Tools::Testing
