// The collection book's data: the two reads with their paths and caching, the 404 of the user's
// groups, the copies the content action hands out against the one list the user action shares, and
// the records' equality.
#include <gtest/gtest.h>


#include "game/progression/collection-book/logic/ScrapbookActions.h"
#include "game/progression/collection-book/tests/ScrapbookServerTestSupport.h"

namespace VNT::Progression {
namespace {

using Testing::kBook;
using Testing::kHolding9001;

// Runs the two data actions against a scripted server and checks what reaches the caller and how
// many requests were sent. The content action returns a new array over cached groups on each run,
// while the user action returns the cached list itself, so only the first may be changed by its
// caller. Neither a 404 nor a 500 is remembered, so the next run asks the server again. Tests
// script an answer first, run the action, then count the recorded requests; the record tests need
// no server.
class ScrapbookDataTest : public Testing::ScrapbookServerTest {};

TEST_F(ScrapbookDataTest, TheGroupsAreReadOnceUnderTheContentVersionAndEachRunGetsItsOwnArray) {
  ServeBook(kBook);
  auto action = Get<IBaseCollectibleGroupGetAllAction>();
  BaseCollectibleGroupList first = Run(action->ProcessAsync());
  BaseCollectibleGroupList second = Run(action->ProcessAsync());
  auto requests = server.RequestsTo("api/v2/content/collectiblegroups");
  ASSERT_EQ(requests.size(), 1u) << "the second run is the cache's";
  EXPECT_TRUE(requests[0].query.starts_with("version=")) << requests[0].query;
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get()) << "a new array per run";
  ASSERT_EQ(first->size(), 2u);
  // The elements are compared as pointers: the outer array is new, but both runs point at the same
  // group objects. Changing a group through one array would therefore show in the other.
  EXPECT_EQ((*first)[0], (*second)[0]) << "built from the one cached sequence";
  const BaseCollectibleGroup& rookies = *(*first)[0];
  EXPECT_EQ(rookies.id, 11);
  EXPECT_EQ(rookies.points, 50);
  ASSERT_EQ(rookies.collectibleEntities.size(), 2u);
  const CollectibleEntity& card = *rookies.collectibleEntities[1];
  EXPECT_EQ(card.id, 1102);
  EXPECT_EQ(card.entityId, 9002);
  EXPECT_EQ(card.groupId, 11);
  EXPECT_EQ(card.entityType, Orvex::Content::VNTEntityType::Player);
  EXPECT_EQ(card.points, 30);
  // Emptying the first array must not reach the cache, or this third run would return no groups.
  first->clear();
  EXPECT_EQ(Run(action->ProcessAsync())->size(), 2u) << "a caller's copy is its own";
}

TEST_F(ScrapbookDataTest, TheUsersGroupsAreTheCachedListItselfAndA404GivesNoneThatIsNotKept) {
  auto action = Get<ICollectionGroupGetAllAction>();
  server.Script("GET", "api/v1/user/collectiongroups", {.status = 404});
  EXPECT_EQ(Run(action->ProcessAsync()), nullptr);
  EXPECT_EQ(Run(action->ProcessAsync()), nullptr) << "asked again, the 404 was not kept";
  EXPECT_EQ(server.RequestsTo("api/v1/user/collectiongroups").size(), 2u);

  // The scripted 404 has to go before the holding is served, or the next run could still be
  // answered with null.
  server.ClearScripts();
  Holding(kHolding9001);
  CollectionGroupList first = Run(action->ProcessAsync());
  CollectionGroupList second = Run(action->ProcessAsync());
  // Two requests came from the 404 runs and one from the first successful run. The fourth run adds
  // none, so a successful list is kept.
  EXPECT_EQ(server.RequestsTo("api/v1/user/collectiongroups").size(), 3u);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), second.get()) << "the very list the cache holds";
  ASSERT_EQ(first->size(), 1u);
  const CollectionGroup& group = *(*first)[0];
  EXPECT_EQ(group.baseId, 11);
  EXPECT_EQ(group.userId, 7);
  ASSERT_EQ(group.collectedEntities.size(), 1u);
  EXPECT_EQ(group.collectedEntities[0]->id, 55);
  EXPECT_EQ(group.collectedEntities[0]->baseId, 1101);
}

TEST_F(ScrapbookDataTest, AServerFailureReachesTheCallerAndNothingIsCached) {
  server.Script("GET", "api/v2/content/collectiblegroups", [](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.status = 500}; }, 1);
  auto action = Get<IBaseCollectibleGroupGetAllAction>();
  // Await hands back the finished result even when it failed, and Rethrow turns it into an
  // exception that can be checked.
  auto failed = Await(action->ProcessAsync());
  EXPECT_ANY_THROW(Orvex::Content::Testing::Rethrow(failed));
  ServeBook(kBook);
  // The same action object recovers once the server answers properly, which it could not do if the
  // failure had been cached.
  EXPECT_EQ(Run(action->ProcessAsync())->size(), 2u);
}

TEST(ScrapbookRecords, EqualAndHashedByTheirIdentifierAlone) {
  // Each pair shares its identifying number and differs elsewhere, so a comparison that looked at
  // points, names, users or timestamps would fail here.
  CollectibleEntity a{.id = 1, .entityId = 9001, .points = 5}, b{.id = 1, .entityId = 9002, .points = 7};
  BaseCollectibleGroup g{.id = 3, .name = "a"}, h{.id = 3, .name = "b", .points = 9};
  CollectionGroup u{.baseId = 11, .userId = 1}, v{.baseId = 11, .userId = 2, .completedTimestamp = 9};
  // Here the identifier is baseId, not id: the records 1 and 2 are equal because both refer to
  // 1101.
  CollectedEntity c{.id = 1, .baseId = 1101}, d{.id = 2, .userId = 3, .baseId = 1101};
  EXPECT_EQ(a, b);
  EXPECT_EQ(g, h);
  EXPECT_EQ(u, v);
  EXPECT_EQ(c, d);
  EXPECT_EQ(std::hash<CollectionGroup>()(u), std::hash<CollectionGroup>()(v));
  EXPECT_EQ(std::hash<CollectedEntity>()(c), std::hash<CollectedEntity>()(d));
  EXPECT_FALSE((CollectedEntity{.id = 1, .baseId = 1} == CollectedEntity{.id = 1, .baseId = 2})) << "the record's own id plays no part";
}

TEST_F(ScrapbookDataTest, AGroupWithoutCollectiblesDecodesAndABadMemberFailsTheRead) {
  // The second group carries nothing but its id, so its other members must come from the record's
  // defaults.
  ServeBook(R"([{"id": 4, "name": "Empty", "points": 10, "collectibleEntities": []}, {"id": 5}])");
  auto groups = Run(Get<IBaseCollectibleGroupGetAllAction>()->ProcessAsync());
  ASSERT_EQ(groups->size(), 2u);
  EXPECT_TRUE((*groups)[0]->collectibleEntities.empty());
  EXPECT_EQ((*groups)[1]->startTimestamp, 0) << "missing members keep their defaults";

  Holding("[]");
  // A string where a number belongs makes the whole read fail, rather than giving a group with
  // baseId 0.
  server.Script(
      "GET", "api/v1/user/collectiongroups",
      [](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = R"([{"baseId": "eleven"}])"}; }, 1);
  auto failed = Await(Get<ICollectionGroupGetAllAction>()->ProcessAsync());
  EXPECT_ANY_THROW(Orvex::Content::Testing::Rethrow(failed));
}

}  // namespace
}  // namespace VNT::Progression
