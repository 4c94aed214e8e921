/*
 * Checks claiming, automatic claiming, refreshing and tag lookups of rewards through the
 * container's actions against the test server. A claim goes from the requested ids to those that
 * wait, then to one request, the assignment steps, the removal from the cached list and the
 * message. Steps and messages share one log, which fixes their order. Waiting rewards have their
 * own id besides the id of the reward they refer to; claim bodies carry the former, the catalogue
 * and its segmentation the latter.
 */
#include <gtest/gtest.h>

#include "framework/content/rewards/RewardActions.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/api/ApiExceptions.h"

namespace Orvex::Content::Testing {
namespace {

// Builds an inventory that holds rewards alone, in the given order, which the claim tests rely on.
// The first number of a pair is the waiting entry's id, the second the catalogue reward: {{4, 10}}
// becomes {"rewards":[{"id":4,"rewardId":10}]}.
std::string Waiting(std::initializer_list<std::pair<int, int>> rewards) {
  nlohmann::json list = nlohmann::json::array();
  for (auto [id, rewardId] : rewards) list.push_back({{"id", id}, {"rewardId", rewardId}});
  return nlohmann::json({{"rewards", list}}).dump();
}

class RewardsTest : public InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    // IdsOf turns a null list into an empty one, so a message without rewards logs "claimed:0"
    // instead of crashing.
    Listen<UserRewardsClaimedMessage>("claimed", [](const auto& m) { return std::to_string(IdsOf(m.rewards).size()); });
    Listen<UserRewardsRefreshedMessage>("refreshed", [](const auto& m) { return std::to_string(IdsOf(m.rewards).size()); });
    RecordSteps({1, 15, 16});
  }
  Engine::Task<UserRewardClaimResult> Claim(std::vector<std::int64_t> ids) {
    return Await(Get<IUserRewardClaimAction>()->ProcessAsync({35, std::move(ids)}));
  }
  // Gives one entry per request sent, so an empty result means that no request went out, as
  // opposed to one with an empty array.
  std::vector<nlohmann::json> ClaimBodies() {
    std::vector<nlohmann::json> bodies;
    for (const auto& request : server.RequestsTo("api/v2/user/rewards/claim")) bodies.push_back(nlohmann::json::parse(request.body));
    return bodies;
  }
};

TEST_F(RewardsTest, AClaimSendsTheWaitingIdsInTheWaitingOrderAndAssignsTheGrant) {
  server.SetInventory("coach", Waiting({{4, 10}, {7, 11}, {3, 12}}));
  // Of 3, 9, 4 the id 9 does not wait and is dropped. The rest take the waiting order, so the body
  // is [4, 3], and 7, which was not asked for, stays.
  auto claim = Claim({3, 9, 4});

  ASSERT_TRUE(claim.IsCompletedSuccessfully());
  ASSERT_EQ(ClaimBodies(), std::vector<nlohmann::json>{nlohmann::json::array({4, 3})});
  auto sent = server.RequestsTo("api/v2/user/rewards/claim").at(0);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json");
  EXPECT_EQ(IdsOf(claim.Result().claimed), (std::vector<std::int64_t>{4, 3}));
  auto granted = claim.Result().granted;
  ASSERT_EQ(granted->size(), 3u);  // reward 10's ticket, reward 12's ticket and logo
  // The steps follow the granted references, and the message comes last. Its 2 counts the claimed
  // rewards, not the three references they gave.
  EXPECT_EQ(log, (std::vector<std::string>{"step15:" + std::to_string(granted->at(0)->id),
                                           "step15:" + std::to_string(granted->at(1)->id),
                                           "step16:" + std::to_string(granted->at(2)->id), "claimed:2"}));
  EXPECT_EQ(IdsOf(cache->Get<UserRewardList>("UserReward")), std::vector<std::int64_t>{7});
  EXPECT_EQ(IdsIn("rewards"), std::vector<std::int64_t>{7});
}

TEST_F(RewardsTest, ClaimingNothingThatWaitsSendsNothingAndStillAnnouncesOncePerRun) {
  server.SetInventory("coach", Waiting({{4, 10}}));
  // Neither 8 nor 9 waits, which ends like the empty request below: null lists and no request, but
  // still a message for each run.
  auto first = Claim({8, 9});
  auto second = Claim({});

  EXPECT_EQ(first.Result().claimed, nullptr);
  EXPECT_EQ(first.Result().granted, nullptr);
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_TRUE(ClaimBodies().empty());
  EXPECT_EQ(log, (std::vector<std::string>{"claimed:0", "claimed:0"}));
}

TEST_F(RewardsTest, ARefusedClaimRemovesNothingAndAnnouncesNothing) {
  server.Script("POST", "api/v2/user/rewards/claim", {.status = 400, .body = R"({"code":"reward-expired"})", .times = 1});
  EXPECT_THROW(Rethrow(Claim({701})), Core::ApiValidationException);
  // The waiting list was cached before the request was sent, and a refused claim leaves it whole.
  EXPECT_EQ(IdsOf(cache->Get<UserRewardList>("UserReward")), (std::vector<std::int64_t>{701, 702}));
  EXPECT_TRUE(log.empty());

  server.Script("POST", "api/v2/user/rewards/claim", {.status = 204, .times = 1});
  // An answer without content completes and reports 701 as claimed, but with no grant, and the
  // cached list keeps 701.
  auto absent = Claim({701});
  EXPECT_EQ(IdsOf(absent.Result().claimed), std::vector<std::int64_t>{701});
  EXPECT_EQ(absent.Result().granted, nullptr);
  EXPECT_EQ(IdsOf(cache->Get<UserRewardList>("UserReward")), (std::vector<std::int64_t>{701, 702}));
}

TEST_F(RewardsTest, TheAutomaticClaimTakesInOneRequestTheRewardsTheSegmentedCatalogueLacks) {
  struct Case {
    const char* name;
    std::optional<std::string> segmentation;
    std::vector<nlohmann::json> bodies;
  };
  // With 10 and 11 active, entry 1 (reward 12) and entry 3 (reward 99) have no catalogue reward
  // and are claimed as [1, 3]. Without active ids the catalogue is unfiltered, so 12 is found
  // again and just entry 3 remains.
  const Case cases[] = {
      // Catalogue 10, 11, 12; waiting rewards of 12 (hidden), 10 and 99 (unknown).
      {"segmented", R"({"activeIds": {"rewards": [10, 11]}})", {nlohmann::json::array({1, 3})}},
      {"empty segmentation", R"({"activeIds": {}})", {nlohmann::json::array({3})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    // Forgets the requests of the previous case; otherwise its claim body would be compared too.
    server.ClearRecord();
    server.SetActiveContentIds("coach", c.segmentation);
    server.SetInventory("coach", Waiting({{1, 12}, {2, 10}, {3, 99}}));
    auto run = Await(Get<IUserRewardAutoClaimAction>()->ProcessAsync(4));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(ClaimBodies(), c.bodies);
  }

  // The empty segmentation of the last case still applies. Reward 10 is in the catalogue, so there
  // is nothing to claim, and no request with an empty array is sent.
  server.ClearRecord();
  cache->DeleteAll();
  server.SetInventory("coach", Waiting({{2, 10}}));
  Await(Get<IUserRewardAutoClaimAction>()->ProcessAsync(4));
  EXPECT_TRUE(ClaimBodies().empty());

  cache->DeleteAll();
  server.Script("GET", "api/v2/user/rewards", {.status = 404, .times = 1});
  // A 404 on the waiting rewards is a failure that passes through the automatic claim, not an
  // empty list.
  EXPECT_THROW(Rethrow(Await(Get<IUserRewardAutoClaimAction>()->ProcessAsync(4))), Core::NotFoundException);
}

TEST_F(RewardsTest, TheDefaultAccountsAutomaticClaimTakesTheHiddenReward) {
  auto run = Await(Get<IUserRewardAutoClaimAction>()->ProcessAsync(4));
  ASSERT_TRUE(run.IsCompletedSuccessfully());
  // Of the waiting entries 701 and 702, the second one's reward is missing from the segmented
  // catalogue. After the claim both the server and the client's list hold 701 alone.
  EXPECT_EQ(ClaimBodies(), std::vector<nlohmann::json>{nlohmann::json::array({702})});
  EXPECT_EQ(IdsIn("rewards"), std::vector<std::int64_t>{701});
  EXPECT_EQ(IdsOf(Await(Get<IUserRewardGetAllAction>()->ProcessAsync()).Result()), std::vector<std::int64_t>{701});
}

TEST_F(RewardsTest, ARefreshReadsAnewAndAnnouncesEvenWhenNothingChanged) {
  auto before = Await(Get<IUserRewardGetAllAction>()->ProcessAsync()).Result();
  auto refreshed = Await(Get<IUserRewardRefreshAllAction>()->ProcessAsync()).Result();

  EXPECT_EQ(IdsOf(refreshed), IdsOf(before));
  // The ids match, but the refresh returns another list object than the cache holds, so callers
  // must not compare the two by pointer.
  EXPECT_NE(refreshed, cache->Get<UserRewardList>("UserReward"));  // a new array
  // One request for the first read, which filled the cache, and one for the refresh, which went
  // past it.
  EXPECT_EQ(RequestCount("api/v2/user/rewards"), 2u);
  EXPECT_EQ(log, std::vector<std::string>{"refreshed:2"});
}

TEST_F(RewardsTest, ByTagsKeepsTheSegmentedRewardsCarryingEveryTag) {
  struct Case {
    TagList tags;
    std::vector<std::int64_t> expected;
  };
  // Tags narrow the result together: "Objective:Tier" alone gives six rewards, adding
  // "TierLevel:3" leaves 13. No tags means no filter, though 12 is still missing between 11 and
  // 13. Matching is case-sensitive, so the lower-case tag finds nothing.
  const Case cases[] = {
      {{}, {10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 49, 50, 61, 62, 63, 64, 65, 66, 67}},
      {{"Objective:Tier"}, {10, 11, 13, 14, 15, 62}},
      {{"League:Joined"}, {16}},
      {{"Tier:3", "Season:Points", "MatchMode:2"}, {17, 18, 19, 20}},
      {{"Objective:Tier", "TierLevel:3"}, {13}},
      {{"Objective:Tier", "Season:Reset"}, {11, 62}},
      {{"Friend:Invite"}, {63, 64, 65, 66}},  // reward 12 is hidden by the segmentation
      {{"objective:tier"}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IdsOf(Await(Get<IRewardGetAllByTagsAction>()->ProcessAsync(c.tags)).Result()), c.expected);
  }
  // The eight lookups share one catalogue request; filtering works on the cached list.
  EXPECT_EQ(RequestCount("api/v2/content/rewards"), 1u);
}

}  // namespace
}  // namespace Orvex::Content::Testing
