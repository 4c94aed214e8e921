// The book's view models: which groups are shown and in what order, how a group's cards, points,
// numbering, reward and completion are worked out, the errors that close the book, the group
// definitions loaded without blocking the main thread, and the points track's ranges and states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "game/progression/collection-book/tests/ScrapbookViewModelTestSupport.h"

namespace VNT::Progression {
namespace {

using namespace Testing;
using Orvex::Content::RewardViewModelCollection;

// Reads the definition's id, not the group's. The two agree when a group has its own definition,
// but groups on the fallback would all show the fallback's id.
std::vector<std::int64_t> Ids(const std::vector<ScrapbookViewModelPtr>& models) {
  std::vector<std::int64_t> ids;
  for (const auto& model : models) ids.push_back(model->definition->id);
  return ids;
}

std::vector<std::int64_t> CardIds(const ScrapbookViewModel& model) {
  std::vector<std::int64_t> ids;
  for (const auto& entry : model.playerViewModels) ids.push_back(entry.player->id);
  return ids;
}

// The members are public because the lambdas in the broken-data test change them through a
// ScrapbookMapperTest reference, which protected access would not allow.
class ScrapbookMapperTest : public ::testing::Test {
 public:
  // The mapper shares cards and rewards with the fixture, so a test can add rewards after
  // construction and read what CardMapper has recorded.
  ScrapbookMapperTest() {
    mapper = std::make_shared<ScrapbookViewModelMapper>(clock.clock, cards, std::make_shared<Orvex::Content::UserRewardViewModelMapper>(rewards),
                                                        rewards);
  }
  ~ScrapbookMapperTest() override { Engine::ContentDelivery::ResetAssets(); }

  // Groups (id: start, cards, sorting): 11 (past, 2, 2), 12 (later, 4, 1), 13 (past, 0, 1),
  // 14 (past, 3, 1), 15 (past, 1, 2).
  void UseTheBook() {
    // One second decides: 5,990 has started and 6,001 has not. Group 15 starts at kNow itself, the
    // edge that still counts as started.
    const std::int64_t past = kNow - 10, later = kNow + 1;
    groups = ListOf<BaseCollectibleGroup>({
        BookGroup(11, past, {Collectible(1101, 501, 11, 20), Collectible(1102, 502, 11, 30)}),
        BookGroup(12, later, {Collectible(1201, 503, 12, 1), Collectible(1202, 504, 12, 1), Collectible(1203, 505, 12, 1),
                              Collectible(1204, 506, 12, 1)}),
        BookGroup(13, past, {}),
        BookGroup(14, past, {Collectible(1401, 507, 14, 5), Collectible(1402, 508, 14, 6), Collectible(1403, 509, 14, 7)}),
        BookGroup(15, kNow, {Collectible(1501, 510, 15, 9)}),
    });
    // Lower ratings come first when mapped. Cards 507 and 509 tie at 75 around 508 with 60, so
    // group 14 shows 508, 507, 509 and tests both the sorting and its stability.
    content = {Card(501, 80), Card(502, 70), Card(503, 1), Card(504, 1), Card(505, 1), Card(506, 1),
               Card(507, 75), Card(508, 60), Card(509, 75), Card(510, 66)};
    mapper->SetDefinitions(Definitions({Definition(11, 2), Definition(12, 1), Definition(13, 1), Definition(14, 1), Definition(15, 2)}));
  }
  std::vector<ScrapbookViewModelPtr> Map() { return mapper->MapMany(userGroups, userRewards, content, groups); }

  // Declared first, so the harness is built before the clock override below and outlives it, along
  // with the mapper.
  Engine::Testing::EngineHarness engine;
  ServerClockAtNow clock;
  std::shared_ptr<CardMapper> cards = std::make_shared<CardMapper>();
  std::shared_ptr<RewardViewModelCollection> rewards = std::make_shared<RewardViewModelCollection>();
  std::shared_ptr<ScrapbookViewModelMapper> mapper;
  CollectionGroupList userGroups = ListOf<CollectionGroup>({});
  Orvex::Content::UserRewardList userRewards = UserRewards({});
  Players::PlayerList content;
  BaseCollectibleGroupList groups;
};

TEST_F(ScrapbookMapperTest, StartedGroupsWithCardsInDefinitionOrderNumberedOverTheWholeBook) {
  UseTheBook();
  const auto models = Map();
  EXPECT_EQ(Ids(models), (std::vector<std::int64_t>{14, 11, 15})) << "12 starts later, 13 has no cards; equal indices keep server order";
  ASSERT_EQ(models.size(), 3u);
  // The index is a running count of cards in server order, not in display order: 11 starts at 0,
  // 12 at 2, 13 and 14 at 6, and 15 at 6 + 3 = 9.
  EXPECT_EQ(models[0]->collectionIndex, 6) << "11, 12 and 13 come before 14, hidden ones counted";
  EXPECT_EQ(models[1]->collectionIndex, 0);
  EXPECT_EQ(models[2]->collectionIndex, 9);
  EXPECT_EQ(models[0]->startTimestamp, kNow - 10);
  EXPECT_EQ(models[2]->startTimestamp, kNow) << "a group that starts now is shown";
  EXPECT_EQ(models[0]->product, nullptr);
  EXPECT_FALSE(cards->sawOwnedPlayers) << "cards are shown without the franchise's players";
}

TEST_F(ScrapbookMapperTest, CardsByOverallRatingWithTiesInServerOrderAndThePointsOfWhatIsHeld) {
  UseTheBook();
  // Group 14 is held in full, 5 + 6 + 7 = 18 points. Group 11 holds only 1101, so it has 20 of 50,
  // and group 15 has no user group at all.
  userGroups = ListOf<CollectionGroup>({UserGroup(11, {1101}), UserGroup(14, {1401, 1402, 1403}, 4'000)});
  const auto models = Map();
  ASSERT_EQ(models.size(), 3u);
  const ScrapbookViewModel& fourteen = *models[0];
  EXPECT_EQ(CardIds(fourteen), (std::vector<std::int64_t>{508, 507, 509}));
  EXPECT_EQ(fourteen.collectedPoints, 18);
  EXPECT_EQ(fourteen.collectiblePoints, 18);
  EXPECT_EQ(fourteen.completedTimestamp, 4'000);
  const ScrapbookViewModel& eleven = *models[1];
  EXPECT_EQ(CardIds(eleven), (std::vector<std::int64_t>{502, 501}));
  ASSERT_EQ(eleven.playerViewModels.size(), 2u);
  EXPECT_FALSE(eleven.playerViewModels[0].collected);
  EXPECT_EQ(eleven.playerViewModels[0].collectiblePoints, 30);
  // Sorting puts card 502 before 501, so the held card is the second entry. A match by position in
  // the server's list would mark the wrong one.
  EXPECT_TRUE(eleven.playerViewModels[1].collected) << "collectible 1101 is card 501";
  EXPECT_EQ(eleven.collectedPoints, 20);
  EXPECT_EQ(eleven.collectiblePoints, 50);
  EXPECT_EQ(eleven.completedTimestamp, 0);
  EXPECT_EQ(models[2]->collectedPoints, 0) << "no user group: nothing held";
}

TEST_F(ScrapbookMapperTest, TheGroupRewardIsClaimableWhileHeldAndACompleteClaimedGroupIsCompleted) {
  UseTheBook();
  // Names group 11 as well and is added before the real group reward, so a lookup that ignored the
  // tag could pick it.
  rewards->Add(899, Reward(899, 11, {kScrapbookPointsRewardTag}));
  rewards->Add(900, Reward(900, 11, {kScrapbookGroupRewardTag}));
  rewards->Add(901, Reward(901, 14, {kScrapbookGroupRewardTag}));
  userGroups = ListOf<CollectionGroup>({UserGroup(11, {1101, 1102}, 4'100), UserGroup(14, {1401, 1402, 1403}, 4'000)});
  // A user reward is one still waiting to be claimed. Group 11 has one for reward 900 and stays
  // open; group 14 is complete with none left, which counts as claimed.
  userRewards = UserRewards({{5001, 900}});
  const auto models = Map();
  ASSERT_EQ(models.size(), 3u);
  const auto& eleven = *models[1]->reward;
  ASSERT_NE(eleven.reward, nullptr);
  EXPECT_EQ(eleven.reward->id, 900) << "only the group tag counts";
  ASSERT_NE(eleven.userReward, nullptr);
  EXPECT_EQ(eleven.userReward->id, 5001);
  EXPECT_TRUE(eleven.isClaimAble);
  EXPECT_FALSE(models[1]->isCompleted()) << "complete, but its reward waits";
  const auto& fourteen = *models[0]->reward;
  EXPECT_EQ(fourteen.reward->id, 901);
  EXPECT_EQ(fourteen.userReward, nullptr);
  EXPECT_FALSE(fourteen.isClaimAble);
  EXPECT_TRUE(models[0]->isCompleted()) << "complete and claimed";
  // The outer reward model is there for every group, so code can read its fields without a null
  // check; the inner reward may be null.
  EXPECT_EQ(models[2]->reward->reward, nullptr) << "a group without a reward still gets an empty one";
  EXPECT_FALSE(models[2]->isCompleted()) << "not complete";
}

TEST_F(ScrapbookMapperTest, AGroupWithoutItsOwnDefinitionTakesTheFallbackOrIsLeftOut) {
  UseTheBook();
  auto fallback = Definition(0, 0);
  // Groups 14 and 15 both take the fallback and keep their server order. There are three models,
  // not five, because the fallback doesn't bring back 12, which starts later, or 13, which has no
  // cards.
  mapper->SetDefinitions(Definitions({Definition(11, 5)}, fallback));
  auto models = Map();
  ASSERT_EQ(models.size(), 3u);
  EXPECT_EQ(models[0]->definition, fallback);
  EXPECT_EQ(models[1]->definition, fallback);
  EXPECT_EQ(models[2]->definition->id, 11) << "the fallback's index 0 sorts before 5";

  mapper->SetDefinitions(Definitions({Definition(11, 5)}));
  models = Map();
  EXPECT_EQ(Ids(models), std::vector<std::int64_t>{11});
}

TEST_F(ScrapbookMapperTest, BrokenServerDataIsAnErrorNotAGuess) {
  struct Case {
    const char* name;
    std::function<void(ScrapbookMapperTest&)> breakIt;
  };
  const std::vector<Case> cases = {
      {"a card missing from the content", [](ScrapbookMapperTest& t) { t.content.pop_back(); }},
      {"two user groups of one group",
       [](ScrapbookMapperTest& t) { t.userGroups = ListOf<CollectionGroup>({UserGroup(14, {1401}), UserGroup(14, {1402})}); }},
  };
  for (const auto& c : cases) {
    // Renews the groups, content and definitions before each case, but not userGroups. The case
    // that changes those therefore comes last; one added after it would inherit the doubled group.
    UseTheBook();
    c.breakIt(*this);
    EXPECT_THROW(Map(), Engine::Exception) << c.name;
  }
}

TEST_F(ScrapbookMapperTest, TheDefinitionsLoadThroughTheMainQueueAndAreKeptForTheRun) {
  UseTheBook();
  // The fixture's mapper was already given its definitions by SetDefinitions, so a new one is
  // needed to see the state before loading.
  auto fresh = std::make_shared<ScrapbookViewModelMapper>(clock.clock, cards, std::make_shared<Orvex::Content::UserRewardViewModelMapper>(rewards),
                                                          rewards);
  EXPECT_THROW(fresh->MapMany(userGroups, userRewards, content, groups), Engine::Exception) << "not loaded yet";

  auto first = fresh->LoadDefinitionsAsync();
  ASSERT_TRUE(engine.RunUntil([&] { return first.IsCompleted(); }, 10));
  EXPECT_EQ(first.Status(), Engine::TaskStatus::Faulted) << "no asset under the key";

  int loads = 0;
  // The factory counts its calls through a reference to the local counter, so it must not run
  // after this test has ended.
  Engine::AssetRegistry::Register<ScrapbookGroupCollectionDefinition>(ScrapbookGroupCollectionDefinition::kAssetKey, [&loads] {
    ++loads;
    return Definitions({Definition(14, 1)});
  });
  // Both calls are made before the engine runs again, so the second meets a load in progress. The
  // count of 1 below shows that it joined that load.
  auto second = fresh->LoadDefinitionsAsync();
  auto third = fresh->LoadDefinitionsAsync();
  EXPECT_FALSE(second.IsCompleted()) << "the load finishes in a later frame: a synchronous wait would never return";
  ASSERT_TRUE(engine.RunUntil([&] { return second.IsCompleted() && third.IsCompleted(); }, 10));
  EXPECT_EQ(second.Status(), Engine::TaskStatus::Succeeded) << "a failed load is tried again";
  EXPECT_EQ(loads, 1) << "callers during the load share it";
  EXPECT_TRUE(fresh->LoadDefinitionsAsync().IsCompleted()) << "kept";
  // The loaded asset defines group 14 alone and has no fallback, so 11 and 15 drop out although
  // they have started.
  EXPECT_EQ(Ids(fresh->MapMany(userGroups, userRewards, content, groups)), std::vector<std::int64_t>{14});
}

struct TrackStep {
  bool isCurrent;
  bool isLocked;
  bool isClaimAble;
  std::pair<std::int32_t, std::int32_t> range;
};

class ScrapbookRewardMapperTest : public ::testing::Test {
 protected:
  std::vector<TrackStep> Track(std::vector<Orvex::Content::RewardViewModelPtr> track, const Orvex::Content::UserRewardList& held,
                               std::int64_t points) {
    std::vector<TrackStep> steps;
    for (const auto& step : mapper.MapMany(track, held, points)) {
      EXPECT_EQ(step->progress, points);
      // Fails only for a step that is claimable without a user reward, and so checks that rule in
      // every case without listing it.
      EXPECT_EQ(step->isClaimAble, step->userReward != nullptr && step->isClaimAble);
      steps.push_back({step->isCurrent, step->isLocked, step->isClaimAble, step->collectionPointsRange});
    }
    return steps;
  }
  // Has to stay above the mapper, whose initializer already uses it.
  std::shared_ptr<RewardViewModelCollection> rewards = std::make_shared<RewardViewModelCollection>();
  ScrapbookRewardViewModelMapper mapper{std::make_shared<Orvex::Content::UserRewardViewModelMapper>(rewards)};
};

// Stands in the same namespace as TrackStep so that argument-dependent lookup finds it when whole
// vectors are compared; PrintTo below is found by the test library in the same way.
bool operator==(const TrackStep& a, const TrackStep& b) {
  return a.isCurrent == b.isCurrent && a.isLocked == b.isLocked && a.isClaimAble == b.isClaimAble && a.range == b.range;
}
void PrintTo(const TrackStep& s, std::ostream* out) {
  *out << "{current " << s.isCurrent << ", locked " << s.isLocked << ", claimable " << s.isClaimAble << ", (" << s.range.first << ", "
       << s.range.second << ")}";
}

// Each range runs from the previous threshold, or 0 for the first step, to the step's own. The
// expected values fit three rules: locked while points < upper, current while lower <= points <
// upper, and claimable when a matching user reward is held and the step is not locked.
TEST_F(ScrapbookRewardMapperTest, RangesStatesAndClaimsAlongTheTrack) {
  // Each points reward has a client-side definition of its own (id + 1000): the user rewards are
  // matched by that id, as the track was designed.
  const std::vector<Orvex::Content::RewardViewModelPtr> track = {Reward(1, 150, {kScrapbookPointsRewardTag}, 1001),
                                                                 Reward(2, 400, {kScrapbookPointsRewardTag}, 1002),
                                                                 Reward(3, 900, {kScrapbookPointsRewardTag}, 1003)};
  struct Case {
    const char* name;
    std::vector<std::pair<std::int64_t, std::int64_t>> held;
    std::int64_t points;
    std::vector<TrackStep> expected;
  };
  // At 400 points, step (150, 400) is reached because 400 is not below its upper end, and (400,
  // 900) becomes current while still locked. Its user reward 73 is held in the first case but
  // can't be claimed. At 1,000 no step is current.
  const std::vector<Case> cases = {
      {"400 points, all held", {{71, 1001}, {72, 1002}, {73, 1003}}, 400,
       {{false, false, true, {0, 150}}, {false, false, true, {150, 400}}, {true, true, false, {400, 900}}}},
      {"400 points, none held", {}, 400,
       {{false, false, false, {0, 150}}, {false, false, false, {150, 400}}, {true, true, false, {400, 900}}}},
      {"held by the reward's own id only", {{71, 1}, {72, 2}}, 400,
       {{false, false, false, {0, 150}}, {false, false, false, {150, 400}}, {true, true, false, {400, 900}}}},
      {"0 points", {{71, 1001}}, 0,
       {{true, true, false, {0, 150}}, {false, true, false, {150, 400}}, {false, true, false, {400, 900}}}},
      {"past the end", {{73, 1003}}, 1'000,
       {{false, false, false, {0, 150}}, {false, false, false, {150, 400}}, {false, false, true, {400, 900}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Track(track, UserRewards(c.held), c.points), c.expected) << c.name;

  EXPECT_EQ(Track({Reward(4, 0, {}, 1004), Reward(5, 10, {}, 1005)}, UserRewards({}), 0),
            (std::vector<TrackStep>{{false, false, false, {0, 0}}, {true, true, false, {0, 10}}}))
      << "a first threshold of 0 at 0 points is neither current nor locked";
  // Track drops the user reward and the reward itself, so this maps again to check that 1002 finds
  // user reward 72 and that the step keeps the very reward object passed in.
  auto held = mapper.MapMany(track, UserRewards({{72, 1002}}), 400);
  ASSERT_NE(held[1]->userReward, nullptr);
  EXPECT_EQ(held[1]->userReward->id, 72);
  EXPECT_EQ(held[1]->reward, track[1]);
}

}  // namespace
}  // namespace VNT::Progression
