// The reward overview built from tagged reward contents: tabs by group index, tiers by level
// (lowest tier, the highest level, first), one row per reward id with how many queries chose it in
// the sort order; malformed tags fail the load and the view hears nothing.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/bus/MessageBus.h"
#include "game/progression/presentation/RewardClaimScreens.h"

namespace VNT::Progression {
namespace {

// The result breaks ties in the sort between rewards of equal tier and mode, so tests choose it to
// fix the order.
Orvex::Content::RewardViewModelPtr Reward(std::int64_t id, Orvex::Content::TagList tags, std::int32_t result) {
  auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
  reward->id = id;
  reward->tags = std::move(tags);
  reward->result = result;
  return reward;
}

// "1: {9: [r6x2], 4: [r1x1, r2x1]}; 2: {...}"
std::string Text(const RewardOverviewData& overview) {
  std::string text;
  for (const auto& [index, tiers] : overview) {
    text += (text.empty() ? "" : "; ") + std::to_string(index) + ": {";
    bool firstTier = true;
    for (const auto& [level, rows] : tiers) {
      text += std::string(firstTier ? "" : ", ") + std::to_string(level) + ": [";
      firstTier = false;
      bool firstRow = true;
      for (const auto& row : rows) {
        for (const auto& [reward, count] : row->rewards)
          text += std::string(firstRow ? "" : ", ") + "r" + std::to_string(reward->id) + "x" + std::to_string(count);
        firstRow = false;
      }
      text += "]";
    }
    text += "}";
  }
  return text;
}

// The counter tells a load that delivered an empty overview from one that never arrived, which the
// stored data alone could not. Only DidLoadData is recorded.
class OverviewView final : public IRewardOverviewView {
 public:
  int loads = 0;
  RewardOverviewData last;
  void DidLoadData(const RewardOverviewData& overview) override {
    ++loads;
    last = overview;
  }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// Reward 5 fits no query and must not appear. Reward 6 carries both Match:Result and League:Rank,
// so two queries choose it and its count is 2. The others are chosen once each.
std::vector<Orvex::Content::RewardViewModelPtr> SixRewards() {
  return {Reward(1, {"MatchMode:1", "Match:Result", "TierLevel:4"}, 3), Reward(2, {"MatchMode:3", "TierLevel:4"}, 1),
          Reward(3, {"MatchMode:1", "League:Rank", "TierLevel:4"}, 2), Reward(4, {"MatchMode:2", "Season:Points", "TierLevel:10"}, 5),
          Reward(5, {"MatchMode:4", "TierLevel:2"}, 4),
          Reward(6, {"MatchMode:1", "Match:Result", "League:Rank", "TierLevel:9"}, 7)};
}

TEST(RewardOverview, GroupsByTabThenTierWithCountsInSortOrder) {
  auto collection = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  for (const auto& reward : SixRewards()) collection->Add(reward->id, reward);
  auto presenter = std::make_shared<RewardOverviewPresenter>(std::make_shared<Orvex::Core::MessageBus>(), collection);
  auto view = std::make_shared<OverviewView>();
  presenter->Bind(view);
  // The view has to be bound first. The result is checked right after the call, so the load must
  // finish before it returns.
  presenter->LoadDataAsync();
  ASSERT_EQ(view->loads, 1);
  // Reward 6 shows up once as x2, in group 1 and not also in group 2, although League:Rank chose
  // it too. Rewards 1 and 2 share tier 4 of group 1 through modes 1 and 3.
  EXPECT_EQ(Text(view->last), "1: {9: [r6x2], 4: [r1x1, r2x1]}; 2: {4: [r3x1]}; 3: {10: [r4x1]}");
}

TEST(RewardOverview, TiersAreLowestFirstAndEqualModesGoByResult) {
  const auto overview = RewardOverviewPresenter::Build(
      {Reward(1, {"MatchMode:1", "Match:Result", "TierLevel:1"}, 1), Reward(2, {"MatchMode:1", "Match:Result", "TierLevel:10"}, 1),
       Reward(3, {"MatchMode:1", "Match:Result", "TierLevel:9"}, 9), Reward(4, {"MatchMode:1", "Match:Result", "TierLevel:9"}, 2),
       Reward(5, {"MatchMode:2", "Match:Result", "TierLevel:9"}, 0), Reward(6, {"MatchMode:4", "Season:Points", "TierLevel:3"}, 0),
       Reward(7, {"MatchMode:2", "TierLevel:3"}, 0)});
  // Levels compare as numbers inside a group, so 10 comes before 9. Within tier 9 the mode goes
  // first and the result second: r4 (mode 1, result 2), r3 (mode 1, result 9), then r5, whose
  // result 0 does not help it because its mode is 2. Reward 7 fits no query and is dropped.
  EXPECT_EQ(Text(overview), "1: {10: [r2x1], 9: [r4x1, r3x1, r5x1], 1: [r1x1]}; 4: {3: [r6x1]}");
}

TEST(RewardOverview, GroupsComeInTheOrderOfTheirFirstReward) {
  // The sort puts tier "9" before "4", so group 4's and group 3's rewards lead group 1's.
  const auto overview = RewardOverviewPresenter::Build(
      {Reward(1, {"MatchMode:1", "Match:Result", "TierLevel:4"}, 1), Reward(2, {"MatchMode:4", "Season:Points", "TierLevel:9"}, 1),
       Reward(3, {"MatchMode:2", "Season:Points", "TierLevel:9"}, 1), Reward(4, {"MatchMode:1", "League:Rank", "TierLevel:10"}, 1)});
  // At tier 9 mode 2 sorts before mode 4, so group 3 leads group 4. Tier "10" sorts after "4" as
  // text, which puts group 2 last. Only the order of groups follows this text sort, as tiers
  // within a group go by number.
  EXPECT_EQ(Text(overview), "3: {9: [r3x1]}; 4: {9: [r2x1]}; 1: {4: [r1x1]}; 2: {10: [r4x1]}");
}

TEST(RewardOverview, GroupIndexFollowsModeAndMatchTag) {
  struct Case {
    Orvex::Content::TagList tags;
    std::int32_t index;
  };
  // The match tag decides only for modes 1 and 2: with it both give 1, without it they give 2 and
  // 3. Mode 4 stays at 4 even with the tag.
  for (const Case& c : {Case{{"MatchMode:1", "Match:Result"}, 1}, Case{{"MatchMode:1"}, 2}, Case{{"MatchMode:2", "Match:Result"}, 1},
                        Case{{"MatchMode:2"}, 3}, Case{{"MatchMode:3"}, 1}, Case{{"MatchMode:4", "Match:Result"}, 4},
                        Case{{"MatchMode:7"}, 6}}) {
    // Some cases share their first tag, so the number of tags is added to tell them apart in a
    // failure message.
    SCOPED_TRACE(c.tags.front() + " " + std::to_string(c.tags.size()));
    EXPECT_EQ(RewardOverviewPresenter::GetIndex(c.tags), c.index);
  }
}

TEST(RewardOverview, MalformedTagsFailTheLoadAndTheViewHearsNothing) {
  struct Case {
    Orvex::Content::TagList tags;
    bool keyMissing;
  };
  // Every case uses mode 3 because that mode is chosen without a further tag, so the tier level
  // does get read. A missing tag and an unreadable number raise different exceptions. 99999999999
  // does not fit 32 bits and counts as a format error, too.
  for (const Case& c : {Case{{"MatchMode:3"}, true}, Case{{"MatchMode:3", "TierLevel:four"}, false},
                        Case{{"MatchMode:3", "TierLevel:"}, false}, Case{{"MatchMode:3", "TierLevel:99999999999"}, false},
                        Case{{"MatchMode:3", "TierLevel:4x"}, false}}) {
    SCOPED_TRACE(c.tags.back());
    auto collection = std::make_shared<Orvex::Content::RewardViewModelCollection>();
    for (const auto& reward : SixRewards()) collection->Add(reward->id, reward);
    // The bad reward joins six good ones, which shows that a single malformed tag stops the whole
    // load and no partial overview is delivered.
    collection->Add(9, Reward(9, c.tags, 0));
    auto presenter = std::make_shared<RewardOverviewPresenter>(std::make_shared<Orvex::Core::MessageBus>(), collection);
    auto view = std::make_shared<OverviewView>();
    presenter->Bind(view);
    if (c.keyMissing) {
      EXPECT_THROW(presenter->LoadDataAsync(), Engine::KeyNotFoundException);
    } else {
      EXPECT_THROW(presenter->LoadDataAsync(), Engine::FormatException);
    }
    EXPECT_EQ(view->loads, 0);
  }
}

TEST(RewardOverview, NoMatchingRewardsGiveAnEmptyOverview) {
  // Mode 4 without a season tag matches no query, and the null entry is skipped without an
  // exception.
  EXPECT_TRUE(RewardOverviewPresenter::Build({Reward(1, {"MatchMode:4", "TierLevel:2"}, 0), nullptr}).empty());
}

}  // namespace
}  // namespace VNT::Progression
