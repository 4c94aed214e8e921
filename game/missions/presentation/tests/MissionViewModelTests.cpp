// The mission view models and their mappers: the claimed progress and derived states, equality, the
// window, the locks that MapMany computes, and what maps when content or definitions are missing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/missions/presentation/tests/MissionPresentationTestSupport.h"

namespace VNT::Missions {
namespace {

using namespace Testing;

// Wires the mappers by hand over shared collections that begin without definitions. The mappers
// hold the same pointers as the fields below, so a test can fill a collection later and the next
// mapping sees it.
class MissionMapperTest : public ::testing::Test {
 protected:
  MissionMapperTest() {
    auto entityMapper = std::make_shared<Orvex::Content::EntityReferenceViewModelMapper>(
        std::make_shared<Orvex::Content::BehaviourViewModelMapper>(), std::make_shared<EveryTypeInOrder>(), std::make_shared<EveryType>());
    collectionMapper = std::make_shared<MissionCollectionViewModelMapper>(collectionDefinitions);
    missionMapper = std::make_shared<MissionViewModelMapper>(missionDefinitions, entityMapper, collections);
    userMapper = std::make_shared<UserMissionViewModelMapper>(missions);
    // Only collection 21 is registered. A mission record that names another id, such as 99 further
    // down, maps with a null collection.
    collections->Add(21, collectionMapper->MapSingle(std::make_shared<MissionCollection>(MissionCollection{.id = 21, .collectionGroupId = 1})));
  }

  // Maps the mission into the mission collection, as the preload does.
  MissionViewModelPtr Content(const MissionPtr& mission) {
    // The view model keeps the definition found at this moment, and userMapper finds content
    // through missions. Content must therefore run before a user mission of that id is mapped, and
    // again after definitions change.
    auto viewModel = missionMapper->MapSingle(mission);
    missions->Add(mission->id, viewModel);
    return viewModel;
  }

  std::shared_ptr<MissionDefinitionCollection> missionDefinitions = std::make_shared<MissionDefinitionCollection>();
  std::shared_ptr<MissionCollectionDefinitionCollection> collectionDefinitions = std::make_shared<MissionCollectionDefinitionCollection>();
  std::shared_ptr<MissionCollectionViewModelCollection> collections = std::make_shared<MissionCollectionViewModelCollection>();
  std::shared_ptr<MissionViewModelCollection> missions = std::make_shared<MissionViewModelCollection>();
  std::shared_ptr<MissionCollectionViewModelMapper> collectionMapper;
  std::shared_ptr<MissionViewModelMapper> missionMapper;
  std::shared_ptr<UserMissionViewModelMapper> userMapper;
};

TEST_F(MissionMapperTest, AClaimedMissionShowsExactlyItsThresholdAndClaimabilityFollowsProgressAndClaim) {
  Content(MissionRecord(1, 21, 6));
  // The claimed field is the stored claim timestamp: zero means not claimed, and 777 is simply a
  // nonzero value.
  struct Case {
    std::int64_t stored;
    std::int64_t claimed;
    std::int64_t shown;
    bool completed, claimable, isClaimed;
  };
  // The threshold is 6. A claim pins the shown progress to it, so stored 4 and stored 15 both show
  // 6. Without a claim the stored value passes through uncapped: 9 stays 9. Claimable needs both
  // progress of at least 6 and no claim, which is why 5 fails it and 6 passes.
  const Case cases[] = {
      {4, 777, 6, true, false, true},  // claimed below the threshold: full
      {15, 777, 6, true, false, true},  // claimed above: full
      {6, 0, 6, true, true, false},
      {9, 0, 9, true, true, false},
      {5, 0, 5, false, false, false},
  };
  for (const auto& c : cases) {
    const auto viewModel = userMapper->MapSingle(UserMissionRecord(10, 1, c.stored, c.claimed));
    EXPECT_EQ(viewModel->progress, c.shown) << "stored " << c.stored;
    EXPECT_EQ(viewModel->isCompleted(), c.completed) << "stored " << c.stored;
    EXPECT_EQ(viewModel->isClaimable(), c.claimable) << "stored " << c.stored;
    EXPECT_EQ(viewModel->isClaimed(), c.isClaimed) << "stored " << c.stored;
    // MapSingle gives an empty lock list and not a null one, so callers can iterate it without a
    // check.
    EXPECT_TRUE(viewModel->lockedByMissions && viewModel->lockedByMissions->empty());
  }
}

// Mended: a user mission whose mission is not in the content maps without content and keeps what
// was stored; it is neither completed nor claimable, and MapMany drops it.
TEST_F(MissionMapperTest, AUserMissionOfUnknownContentMapsWithoutContentAndIsDroppedByMapMany) {
  const auto viewModel = userMapper->MapSingle(UserMissionRecord(10, 999, 4, 777));
  ASSERT_NE(viewModel, nullptr);
  EXPECT_EQ(viewModel->content, nullptr);
  EXPECT_EQ(viewModel->progress, 4);
  EXPECT_FALSE(viewModel->isCompleted());
  EXPECT_FALSE(viewModel->isClaimable());
  EXPECT_TRUE(viewModel->isClaimed());
  // Because entries are dropped, the result of MapMany can be shorter than its input, and
  // positions in the two must not be matched up.
  EXPECT_TRUE(userMapper->MapMany({UserMissionRecord(10, 999, 4)}).empty());
}

TEST_F(MissionMapperTest, MapManyKeepsMissionsWithADefinitionAndLocksAmongThemInKeptOrderSelfIncluded) {
  for (std::int64_t id : {1, 2, 3, 4}) Content(MissionRecord(id));
  auto a = MissionDefinitionOf(1), b = MissionDefinitionOf(2), c = MissionDefinitionOf(3);
  // Locks name mission ids, while the results below are user mission ids: missions 3 and 1
  // correspond to 13 and 11. Listing 3 before 1 lets the test tell the order of the kept list from
  // the order in the metadata.
  c->metadata.AddMetadata(LockedBy({3, 1}));
  missionDefinitions->definitions() = {a, b, c};
  // Definitions are looked up when missions map: map them again now that they exist.
  missions->Clear();
  for (std::int64_t id : {1, 2, 3, 4}) Content(MissionRecord(id));

  const auto mapped = userMapper->MapMany({UserMissionRecord(11, 1), UserMissionRecord(12, 2), UserMissionRecord(13, 3), UserMissionRecord(14, 4)});
  ASSERT_EQ(IdsOf(mapped), (std::vector<std::int64_t>{11, 12, 13}));  // 4 has neither definition nor fallback
  EXPECT_EQ(IdsOf(*mapped[2]->lockedByMissions), (std::vector<std::int64_t>{11, 13}));  // kept order, not the metadata's
  // The lock entry is the very object in the result, not a copy, so a change to one is visible
  // through the other.
  EXPECT_EQ(mapped[2]->lockedByMissions->at(1), mapped[2]);
  EXPECT_TRUE(mapped[0]->lockedByMissions->empty());
  EXPECT_TRUE(mapped[1]->lockedByMissions->empty());
  // Locks are resolved among the missions mapped together. MapSingle has no siblings to search, so
  // mission 3 has an empty list here in spite of its metadata.
  EXPECT_TRUE(userMapper->MapSingle(UserMissionRecord(13, 3))->lockedByMissions->empty());
  // The shared pointer to itself would keep the view model alive for good, so the cycle is broken
  // by hand before the result goes out of scope.
  mapped[2]->lockedByMissions->clear();  // a self-lock holds itself

  // With a fallback every mission has a definition.
  missionDefinitions->_fallbackDefinition = MissionDefinitionOf(0);
  missions->Clear();
  // Mapping again lets mission 4 pick up the fallback, and the user mission 14 that was dropped
  // above is now kept.
  for (std::int64_t id : {1, 2, 3, 4}) Content(MissionRecord(id));
  EXPECT_EQ(userMapper->MapMany({UserMissionRecord(14, 4)}).size(), 1u);
}

TEST_F(MissionMapperTest, MissionsTakeTheirCollectionRewardsAndDefinitionOrNone) {
  auto withRewards = MissionRecord(1, 21);
  // Rewards become the entities of the view model in the same order, which the checks on ids 5 and
  // 79 pin down.
  withRewards->rewards = {std::make_shared<Orvex::Content::EntityReference>(Orvex::Content::EntityReference{5, "Coins", 2, nullptr}),
                          std::make_shared<Orvex::Content::EntityReference>(Orvex::Content::EntityReference{79, "Pack", 1, nullptr})};
  withRewards->isGroup = true;
  withRewards->groupMissionId = 7;
  withRewards->tags = {"Mission:Group"};
  const auto mapped = missionMapper->MapSingle(withRewards);
  ASSERT_NE(mapped->collection, nullptr);
  EXPECT_EQ(mapped->collection->id, 21);
  ASSERT_EQ(mapped->entities->size(), 2u);
  EXPECT_EQ(mapped->entities->at(0)->id, 5);
  EXPECT_EQ(mapped->entities->at(1)->id, 79);
  EXPECT_TRUE(mapped->isGroup);
  EXPECT_EQ(mapped->groupMissionId, 7);
  EXPECT_EQ(mapped->tags, withRewards->tags);
  EXPECT_EQ(mapped->definition, nullptr);

  const auto bare = missionMapper->MapSingle(MissionRecord(2, 99));
  EXPECT_EQ(bare->collection, nullptr);  // a collection the collection view models do not hold
  // A mission without rewards still gets an entity list, empty but never null.
  ASSERT_NE(bare->entities, nullptr);
  EXPECT_TRUE(bare->entities->empty());

  auto daily = std::make_shared<MissionCollectionDefinition>();
  daily->id = 21;
  collectionDefinitions->definitions() = {daily};
  EXPECT_EQ(collectionMapper->MapSingle(std::make_shared<MissionCollection>(MissionCollection{.id = 21}))->definition, daily);
  // Id 22 matches no definition and there is no fallback yet, so the result is null. Once the
  // fallback is set below, the same record maps to the fallback object itself.
  EXPECT_EQ(collectionMapper->MapSingle(std::make_shared<MissionCollection>(MissionCollection{.id = 22}))->definition, nullptr);
  collectionDefinitions->_fallbackDefinition = std::make_shared<MissionCollectionDefinition>();
  EXPECT_EQ(collectionMapper->MapSingle(std::make_shared<MissionCollection>(MissionCollection{.id = 22}))->definition,
            collectionDefinitions->GetFallback());
}

TEST(MissionViewModelEqualityTest, ContentComparesByIdAndUserMissionsByValueWithTheVeryLockList) {
  auto a = std::make_shared<MissionViewModel>();
  a->id = 1;
  a->threshold = 3;
  auto b = std::make_shared<MissionViewModel>();
  b->id = 1;
  // The thresholds differ on purpose, 3 against 9: equality looks at the id alone, and the hashes
  // have to agree with it or hashed containers would hold the same mission twice.
  b->threshold = 9;
  EXPECT_TRUE(*a == *b);
  EXPECT_EQ(std::hash<MissionViewModel>()(*a), std::hash<MissionViewModel>()(*b));
  // Equal accepts null pointers: one null side makes the two unequal, two null sides are equal.
  EXPECT_FALSE(Equal(a, nullptr));
  EXPECT_TRUE(Equal(MissionViewModelPtr(), MissionViewModelPtr()));
  MissionCollectionViewModel c1, c2;
  c1.id = c2.id = 21;
  c2.name = "other";
  EXPECT_TRUE(c1 == c2);

  auto source = ViewModel(10);
  source->content = a;
  const UserMissionViewModel copy = *source;  // shares the lock list
  EXPECT_TRUE(copy == *source);
  EXPECT_EQ(std::hash<UserMissionViewModel>()(copy), std::hash<UserMissionViewModel>()(*source));
  UserMissionViewModel apart = *source;
  // The new vector holds the same pointers, yet equality compares the address of the list. Code
  // that rebuilds a lock list thus makes a view model unequal to its former self, even when
  // nothing in the list changed.
  apart.lockedByMissions = std::make_shared<std::vector<UserMissionViewModelPtr>>(*source->lockedByMissions);
  EXPECT_FALSE(apart == *source);  // equal entries, another list
  UserMissionViewModel otherContent = *source;
  otherContent.content = b;  // same mission id
  EXPECT_TRUE(otherContent == *source);
  UserMissionViewModel progressed = *source;
  progressed.progress = 1;
  EXPECT_FALSE(progressed == *source);
}

TEST(MissionViewModelWindowTest, IsActiveAndAvailableHasExclusiveBounds) {
  struct Case {
    std::int64_t start, end, now;
    bool active;
  };
  // A bound of 0 means no bound on that side. Otherwise now must lie strictly between the two:
  // with start 100 and end 200, 150 is active, while 100 and 200 are not. With only an end of 200,
  // 199 is the last active second.
  const Case cases[] = {{0, 0, 0, true},       {0, 0, 123, true},     {100, 0, 100, false}, {100, 0, 101, true},
                        {100, 200, 100, false}, {100, 200, 150, true}, {100, 200, 200, false}, {0, 200, 199, true},
                        {0, 200, 200, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ViewModel(1, c.start, c.end)->IsActiveAndAvailable(c.now), c.active) << c.start << "-" << c.end << " at " << c.now;
  }
  // The placeholder takes its baseId from the first argument, not from the content, whose id is
  // left unset here. Its own id of 0 marks that no user mission stands behind it.
  const auto placeholder = UserMissionViewModel::CreateEmpty(301, std::make_shared<MissionViewModel>());
  EXPECT_EQ(placeholder->id, 0);
  EXPECT_EQ(placeholder->baseId, 301);
  EXPECT_EQ(placeholder->progress, 0);
  EXPECT_TRUE(placeholder->lockedByMissions->empty());
}

}  // namespace
}  // namespace VNT::Missions
