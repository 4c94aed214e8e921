// From trackers and the catalogue's season-reset rewards to reward levels: thresholds, current,
// next and unlocked levels, ranges (the roster's in points), tier icons, the order on screen, the
// number texts, the failures of bad content, and the data set's visual definitions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/progression/season-reset/bootstrap/SeasonResetModule.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerMappers.h"
#include "game/progression/season-reset/tests/SeasonResetTestSupport.h"

namespace VNT::SeasonReset {
namespace {

using Testing::Reward;
using Testing::SpriteName;

// Progress is given in the server's own unit, so a roster tracker takes points such as 70.37 and
// not hundredths.
SeasonResetTrackerPtr Tracker(std::string key, double progress) {
  return std::make_shared<SeasonResetTracker>(SeasonResetTracker{std::move(key), progress});
}
SeasonResetTrackerList Trackers(std::vector<SeasonResetTrackerPtr> trackers) {
  return std::make_shared<std::vector<SeasonResetTrackerPtr>>(std::move(trackers));
}

// "L<level> <min>-<max> [current] [next] [last] [unlocked] (<reward count>) <icon>"
std::string Describe(const SeasonResetRewardViewModel& level) {
  // Two decimals are allowed here, so a fraction left in a level's range would show up in the
  // expected text.
  auto number = [](float v) { return DoubleExtensions::FormatWithDecimals(v, 2); };
  std::string text = "L" + std::to_string(level.level) + " " + number(level.minProgress) + "-" + number(level.maxProgress);
  if (level.isCurrent) text += " current";
  if (level.isNext) text += " next";
  if (level.isLast) text += " last";
  if (level.isUnlocked) text += " unlocked";
  // The count is of the rewards grouped into this level. Levels without an icon end in "-".
  return text + " (" + std::to_string(level.rewardViewModels.size()) + ") " + SpriteName(level.icon);
}
std::vector<std::string> Describe(const SeasonResetTrackerViewModel& tracker) {
  std::vector<std::string> lines;
  for (const auto& level : tracker.rewardViewModels) lines.push_back(Describe(*level));
  return lines;
}

class SeasonResetMapping : public ::testing::Test {
 protected:
  // The expected texts hold "1,500" with a comma, so the culture is pinned before each test.
  void SetUp() override { Engine::Culture::SetCurrent(Engine::Culture("en-US")); }
  // Four rewards with three thresholds, added out of order: 400 holds reward 2, 900 holds rewards
  // 1 and 4, and 1500 holds reward 3. The mapping has to both sort and group them.
  void AddTierPointRewards() {
    rewards->Add(1, Reward(1, Testing::SeasonReset("TierPoints"), 900));
    rewards->Add(2, Reward(2, Testing::SeasonReset("TierPoints"), 400));
    rewards->Add(3, Reward(3, Testing::SeasonReset("TierPoints"), 1500));
    rewards->Add(4, Reward(4, Testing::SeasonReset("TierPoints"), 900));
  }
  // Roster thresholds are in hundredths of a point, so 6800 and 7400 become levels at 68 and 74.
  // The higher one is added first, so the order has to come from sorting.
  void AddRosterRewards() {
    rewards->Add(5, Reward(5, Testing::SeasonReset("RosterOVR"), 7400));
    rewards->Add(6, Reward(6, Testing::SeasonReset("RosterOVR"), 6800));
  }
  SeasonResetTrackerViewModelList Map(SeasonResetTrackerList trackers) { return mapper.MapMany(trackers); }

  std::shared_ptr<Orvex::Content::RewardViewModelCollection> rewards = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  std::shared_ptr<Testing::Definitions> definitions = std::make_shared<Testing::Definitions>();
  std::shared_ptr<SeasonResetRewardViewModelMapper> levels =
      std::make_shared<SeasonResetRewardViewModelMapper>(std::make_shared<Testing::IconTiers>());
  // The mapper is built from the shared collections above it, so they must be declared first.
  // Tests add rewards and definitions after this point and the mapper still sees them.
  SeasonResetTrackerViewModelMapper mapper{rewards, levels, definitions};
};

TEST_F(SeasonResetMapping, TierPointLevelsGroupByThresholdWithTierIconsTopLast) {
  AddTierPointRewards();
  definitions->Add("TierPoints", 1, 0);
  // The two expectations count differently: currentIndex is a position from 0 with -1 for none,
  // while nextLevel is a level number from 1.
  struct Case {
    double minProgress;
    double progress;
    std::vector<std::string> levels;
    std::int32_t currentIndex;
    std::int32_t nextLevel;  // 0: none
  };
  // A level runs from its threshold to the next one, and the last level ends where it starts. In
  // these rows the first level starts at the larger of its threshold and the definition's minimum:
  // 400 against 0 gives 400, 400 against 500.7 gives 500 with the fraction dropped. Icons count
  // down from the top level, which takes tier1.
  const Case cases[] = {
      {0, 900, {"L1 400-900 unlocked (1) tier3", "L2 900-1,500 current unlocked (2) tier2", "L3 1,500-1,500 next last (1) tier1"}, 1, 3},
      {500.7, 900, {"L1 500-900 unlocked (1) tier3", "L2 900-1,500 current unlocked (2) tier2", "L3 1,500-1,500 next last (1) tier1"}, 1, 3},
      // Below the first threshold: nothing current, the first level is next.
      {0, 399, {"L1 400-900 next (1) tier3", "L2 900-1,500 (2) tier2", "L3 1,500-1,500 last (1) tier1"}, -1, 1},
      // At the top: the last level is current and also the tracker's next.
      {0, 1500, {"L1 400-900 unlocked (1) tier3", "L2 900-1,500 unlocked (2) tier2", "L3 1,500-1,500 current last unlocked (1) tier1"}, 2, 3},
  };
  for (const Case& c : cases) {
    // Changes the one definition in place, so it has to happen before Map reads it.
    definitions->GetAll().front()->minProgress = c.minProgress;
    auto mapped = Map(Trackers({Tracker("TierPoints", c.progress)}));
    ASSERT_EQ(mapped.size(), 1u);
    const SeasonResetTrackerViewModel& tracker = *mapped[0];
    EXPECT_EQ(Describe(tracker), c.levels) << "progress " << c.progress << ", minimum " << c.minProgress;
    EXPECT_EQ(tracker.currentRewardIndex, c.currentIndex);
    EXPECT_EQ(tracker.totalRewardCount, 3);
    // In the row at 1500 the tracker names level 3 as its next although that level's own text
    // carries no "next" flag.
    ASSERT_EQ(tracker.nextRewardViewModel != nullptr, c.nextLevel != 0);
    if (c.nextLevel != 0) {
      EXPECT_EQ(tracker.nextRewardViewModel->level, c.nextLevel);
    }
    // Compares pointers: the current level must be the same object as its entry in the list, or
    // null when the index is -1.
    EXPECT_EQ(tracker.currentRewardViewModel, c.currentIndex < 0 ? nullptr : tracker.rewardViewModels[static_cast<std::size_t>(c.currentIndex)]);
    EXPECT_EQ(tracker.key, "TierPoints");
    EXPECT_DOUBLE_EQ(tracker.progress, c.progress);
  }
  auto mapped = Map(Trackers({Tracker("TierPoints", 900)}));
  // Index 1 is the level at 900, the one threshold that two rewards share.
  const auto& second = mapped[0]->rewardViewModels[1]->rewardViewModels;
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0]->id, 1) << "rewards of one threshold keep the catalogue's order";
  EXPECT_EQ(second[1]->id, 4);
}

TEST_F(SeasonResetMapping, RosterLevelsCompareHundredthsAndShowPoints) {
  AddRosterRewards();
  // The minimum of 62.5 lies below the first threshold of 68, so the first level still starts at
  // 68.
  definitions->Add("RosterOVR", 2, 62.5);
  struct Case {
    double progress;
    std::vector<std::string> levels;
    std::int32_t currentIndex;
    std::int32_t nextLevel;
  };
  // 70.37 points are 7037 hundredths, which lies between 6800 and 7400, so level 1 is current and
  // level 2 is next. At 75 both thresholds are passed; level 2 is current and is also reported as
  // the tracker's next.
  const Case cases[] = {
      {70.37, {"L1 68-74 current unlocked (1) -", "L2 74-74 next last (1) -"}, 0, 2},
      {60, {"L1 68-74 next (1) -", "L2 74-74 last (1) -"}, -1, 1},
      {68, {"L1 68-74 current unlocked (1) -", "L2 74-74 next last (1) -"}, 0, 2},  // at a threshold: inclusive
      {75, {"L1 68-74 unlocked (1) -", "L2 74-74 current last unlocked (1) -"}, 1, 2},
  };
  for (const Case& c : cases) {
    auto mapped = Map(Trackers({Tracker("RosterOVR", c.progress)}));
    ASSERT_EQ(mapped.size(), 1u);
    const auto& tracker = *mapped[0];
    EXPECT_EQ(Describe(tracker), c.levels) << "progress " << c.progress;
    EXPECT_EQ(tracker.currentRewardIndex, c.currentIndex);
    ASSERT_TRUE(tracker.nextRewardViewModel);
    EXPECT_EQ(tracker.nextRewardViewModel->level, c.nextLevel);
    for (const auto& level : tracker.rewardViewModels) {
      // Scaling serves the comparison with the thresholds. The progress stored on a level stays in
      // points, so 70.37 must not turn into 7037.
      EXPECT_DOUBLE_EQ(level->progress, c.progress) << "kept unscaled";
    }
  }
}

TEST_F(SeasonResetMapping, OnlyTrackersWithRewardsShowInPriorityOrder) {
  AddTierPointRewards();
  AddRosterRewards();
  rewards->Add(7, Reward(7, Testing::SeasonReset("Ghost"), 10));        // no tracker of that key
  rewards->Add(8, Reward(8, {"Objective:Tier", "TierLevel:2"}, 1));      // no season-reset reward
  definitions->Add("RosterOVR", 2, 62.5);
  definitions->Add("TierPoints", 1, 0);
  // Priority 0 would put Wins first, but it has no reward and so must not appear at all.
  definitions->Add("Wins", 0, 0);
  // The server's order puts RosterOVR first, so the expected result can only come from the
  // priorities 1 and 2.
  auto mapped = Map(Trackers({Tracker("RosterOVR", 70), Tracker("TierPoints", 900), Tracker("Wins", 3)}));
  std::vector<std::string> keys;
  for (const auto& tracker : mapped) keys.push_back(tracker->key);
  EXPECT_EQ(keys, (std::vector<std::string>{"TierPoints", "RosterOVR"}));
  // The view model carries the definition object itself, not a copy.
  EXPECT_EQ(mapped[0]->seasonResetTrackerVisualDataDefinition, definitions->GetByObjective("TierPoints"));
}

TEST_F(SeasonResetMapping, AnyOtherKeyGetsPlainLevelsAndEqualPrioritiesKeepTheServersOrder) {
  // Rewards and definitions both list Wins before Draws while the trackers list Draws first. With
  // equal priorities, Draws in front shows that the trackers' order decides.
  rewards->Add(1, Reward(1, Testing::SeasonReset("Wins"), 5));
  rewards->Add(2, Reward(2, Testing::SeasonReset("Draws"), 5));
  definitions->Add("Wins", 3, 0);
  definitions->Add("Draws", 3, 0);
  auto mapped = Map(Trackers({Tracker("Draws", 5), Tracker("Wins", 4)}));
  ASSERT_EQ(mapped.size(), 2u);
  EXPECT_EQ(mapped[0]->key, "Draws");
  EXPECT_EQ(Describe(*mapped[0]), (std::vector<std::string>{"L1 5-5 current last unlocked (1) -"}));
  // Progress 4 is below the single threshold of 5, so the only level is next and last at once and
  // nothing is unlocked.
  EXPECT_EQ(Describe(*mapped[1]), (std::vector<std::string>{"L1 5-5 next last (1) -"}));
  EXPECT_EQ(mapped[1]->nextRewardViewModel, mapped[1]->rewardViewModels[0]);
}

TEST_F(SeasonResetMapping, BadContentFailsTheMapping) {
  definitions->Add("TierPoints", 1, 0);
  rewards->Add(1, Reward(1, Testing::SeasonReset("TierPoints"), 100));
  // Reward 1 is well formed, yet this one reward without its type tag makes the whole mapping
  // throw rather than being skipped.
  rewards->Add(2, Reward(2, {"Season:Reset", "Objective:Tier"}, 5));  // no "Type"
  EXPECT_THROW(Map(Trackers({Tracker("TierPoints", 1)})), Engine::KeyNotFoundException);

  // The malformed reward has to go first, or its KeyNotFoundException could hide the error
  // expected next.
  rewards->Clear();
  rewards->Add(1, Reward(1, Testing::SeasonReset("RosterOVR"), 7000));
  EXPECT_THROW(Map(Trackers({Tracker("RosterOVR", 70)})), Engine::InvalidOperationException) << "rewards but no definition";

  // A second definition for the same objective makes the lookup throw, while an objective with no
  // definition gives null. The caller has to handle both.
  definitions->Add("TierPoints", 4, 0);
  EXPECT_THROW(definitions->GetByObjective("TierPoints"), Engine::InvalidOperationException);
  EXPECT_EQ(definitions->GetByObjective("Wins"), nullptr);
}

TEST(SeasonResetNumbers, OneDecimalOnlyWhenTheValueHasAFraction) {
  // This test has no fixture to set the culture, so it sets its own for the comma and the decimal
  // point.
  Engine::Culture::SetCurrent(Engine::Culture("en-US"));
  // The value is rounded to the allowed decimals, 70.37 to 70.4, and a whole number such as 74
  // gets no ".0".
  EXPECT_EQ(DoubleExtensions::FormatWithDecimals(70.37, 1), "70.4");
  EXPECT_EQ(DoubleExtensions::FormatWithDecimals(74, 1), "74");
  EXPECT_EQ(DoubleExtensions::FormatWithDecimals(12500, 1), "12,500");
  EXPECT_EQ(DoubleExtensions::FormatWithDecimals(72.3, 1), "72.3");
  EXPECT_EQ(FloatExtensions::FormatWithDecimals(62.5f, 1), "62.5");
  EXPECT_EQ(FloatExtensions::FormatWithDecimals(1500.f, 1), "1,500");
  EXPECT_EQ(DoubleExtensions::FormatWithDecimals(-3.25, 2), "-3.25");
}

}  // namespace
}  // namespace VNT::SeasonReset

namespace VNT::SeasonReset {
namespace {

TEST(SeasonResetVisualData, TheDataSetsDefinitionsLoadUnderTheirInterface) {
  // The content path and the asset types must be in place before Load looks the collection up by
  // name.
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  RegisterSeasonResetAssetTypes();
  auto asset = Orvex::Core::ConfigAssetRegistry::Load("SeasonResetTrackerVisualDataCollection");
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Registers the loaded asset under the interfaces it implements, which is what lets the Resolve
  // below ask for the interface and not the concrete type.
  Orvex::Core::ConfigAssetRegistry::RegisterUnderInterfaces(container, asset);
  auto definitions = container.Resolve<ISeasonResetTrackerVisualDataDefinitionCollection>();
  ASSERT_TRUE(definitions);
  auto tierPoints = definitions->GetByObjective("TierPoints");
  auto roster = definitions->GetByObjective("RosterOVR");
  ASSERT_TRUE(tierPoints && roster);
  // The lower priority number comes first on screen, so this relation keeps tier points ahead of
  // the roster.
  EXPECT_LT(tierPoints->priority, roster->priority) << "tier points first";
  EXPECT_EQ(tierPoints->title.TableReference(), "SeasonResetTracker");
  EXPECT_DOUBLE_EQ(roster->minProgress, 50);
  EXPECT_FLOAT_EQ(roster->color.b, 0.95f);
  // The container is shared by the whole process, so the registration is removed before other
  // tests run.
  container.ClearAll();
}

}  // namespace
}  // namespace VNT::SeasonReset
