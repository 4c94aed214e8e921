// Mission content, collections and user missions as they come from the stand-in: the paths and the
// version, the group marking, the lifetimes of the cache entries, the windows and the records'
// equality.
#include <gtest/gtest.h>

#include "framework/core/api/ApiExceptions.h"
#include "game/missions/core/tests/MissionsTestSupport.h"

namespace VNT::Missions {
namespace {

using Testing::Ids;
using Testing::MissionServerTest;

// Adds nothing to the base fixture; the name only groups these tests.
class MissionDataTest : public MissionServerTest {};

TEST_F(MissionDataTest, ContentIsReadUnderTheContentVersionAndUserMissionsWithoutOne) {
  UserMissions(R"([{"id": 8812, "baseId": 301, "startTimestamp": 100, "endTimestamp": 0, "progress": 2, "claimedTimestamp": 0}])");
  auto missions = Run(Get<IMissionDataSource>()->GetAllAsync());
  auto collections = Run(Get<IMissionCollectionDataSource>()->GetAllAsync());
  auto userMissions = Run(Get<IUserMissionDataSource>()->GetAllAsync());

  const auto version = server.RequestsTo("api/v1/version");
  ASSERT_EQ(version.size(), 1u) << "one version read serves both content sources";
  for (const char* path : {"api/v3/content/missions", "api/v3/content/missioncollections"}) {
    const auto requests = server.RequestsTo(path);
    ASSERT_EQ(requests.size(), 1u) << path;
    // Tests that the query starts with the parameter and leaves the version's value open.
    EXPECT_EQ(requests[0].query.rfind("version=", 0), 0u) << path;
  }
  const auto user = server.RequestsTo("api/v2/user/missions");
  ASSERT_EQ(user.size(), 1u);
  EXPECT_EQ(user[0].method, "GET");
  // User missions belong to the player and not to the released content, so a version in this query
  // would be wrong.
  EXPECT_EQ(user[0].query, "");

  const auto group = Orvex::Content::FindFirstById(missions, 303);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->name, "DailyGroup");
  EXPECT_EQ(group->progressKey, "group");
  EXPECT_TRUE(group->isGroup) << "301 and 302 count toward it";
  ASSERT_EQ(group->rewards.size(), 2u);
  EXPECT_EQ(group->rewards[1]->typeId, 17);
  const auto path = Orvex::Content::FindFirstById(collections, 23);
  ASSERT_NE(path, nullptr);
  // The group is stored as a plain integer, hence the cast of the enum for the comparison.
  EXPECT_EQ(path->collectionGroupId, static_cast<std::int32_t>(VNTMissionCollectionType::Path));
  ASSERT_TRUE(userMissions && userMissions->size() == 1);
  const UserMission& read = *(*userMissions)[0];
  EXPECT_EQ(read.id, 8812);
  EXPECT_EQ(read.baseId, 301);
  EXPECT_EQ(read.startTimestamp, 100);
  EXPECT_EQ(read.progress, 2);
}

// Mission 12 is marked because 3 and 4 name it. Mission 5 names 99, which is not in the list; that
// marks nothing and is no error.
TEST_F(MissionDataTest, OnlyTheMissionOthersNameAsTheirGroupIsMarkedAndTheCacheHoldsTheMarks) {
  // The server's own "isGroup" is no member the client reads: 4 stays unmarked.
  ServeContent("api/v3/content/missions", R"([
    {"id": 3, "groupMissionId": 12}, {"id": 12, "groupMissionId": 0}, {"id": 4, "groupMissionId": 12, "isGroup": true},
    {"id": 5, "groupMissionId": 99}])");
  auto source = Get<IMissionDataSource>();
  auto missions = Run(source->GetAllAsync());
  ASSERT_TRUE(missions && missions->size() == 4);
  std::vector<bool> marks;
  for (const auto& mission : *missions) marks.push_back(mission->isGroup);
  EXPECT_EQ(marks, (std::vector<bool>{false, true, false, false}));
  // Compares the list pointers: the marked list itself is what the cache stores, so the second
  // read returns it with its marks and sends no request.
  EXPECT_EQ(cache->Get<MissionList>("Mission"), missions);
  EXPECT_EQ(Run(source->GetAllAsync()), missions);
  EXPECT_EQ(server.RequestsTo("api/v3/content/missions").size(), 1u);
}

TEST_F(MissionDataTest, UserMissionsLiveFiveMinutes) {
  UserMissions(R"([{"id": 1, "baseId": 301}, {"id": 2, "baseId": 302}])");
  auto source = Get<IUserMissionDataSource>();
  auto first = Run(source->GetAllAsync());
  // The lifetime is 300 seconds on the device clock. 299 seconds still serve the cached list, and
  // the 2 added below make 301, which is past it.
  deviceClock.AdvanceSeconds(299);
  auto again = Run(source->GetAllAsync());
  EXPECT_EQ(again, first) << "the same list";
  ASSERT_TRUE(again && again->size() == 2);
  EXPECT_EQ((*again)[0], (*first)[0]) << "the same objects";
  EXPECT_EQ(server.RequestsTo("api/v2/user/missions").size(), 1u);

  deviceClock.AdvanceSeconds(2);
  auto later = Run(source->GetAllAsync());
  EXPECT_EQ(server.RequestsTo("api/v2/user/missions").size(), 2u);
  ASSERT_TRUE(later && later->size() == 2);
  // A new read creates new objects, so whoever still holds a mission from the first list no longer
  // sees changes made to the current ones.
  EXPECT_NE((*later)[0], (*first)[0]) << "read anew";
}

TEST_F(MissionDataTest, ANotFoundReadGivesNoneStoresNothingAndIsAskedAgain) {
  // Answers only the first request, so the second read reaches the list set up in the next line.
  server.Script("GET", "api/v2/user/missions", {.status = 404, .times = 1});
  UserMissions(R"([{"id": 1, "baseId": 301}])");
  auto source = Get<IUserMissionDataSource>();
  EXPECT_EQ(Run(source->GetAllAsync()), nullptr);
  // Asks whether there is an entry at all and not whether its value is null: a stored null would
  // answer the next read and keep the server from being asked again.
  EXPECT_FALSE(cache->TryGet<UserMissionList>("UserMission").has_value());
  auto second = Run(source->GetAllAsync());
  EXPECT_EQ(Ids(second), std::vector<std::int64_t>{1});
  EXPECT_EQ(server.RequestsTo("api/v2/user/missions").size(), 2u);
}

TEST(UserMissionWindow, BothBoundsAreExclusiveAndANegativeStartNeedsAnEnd) {
  struct Case {
    std::int64_t start, end;
    std::vector<std::int64_t> outside, inside;
  };
  // A start of 0 still bounds the window once an end is set: in 0..2000 both 0 and -3 lie outside.
  // With both at 0 there is no window, and even -1 is inside.
  const Case cases[] = {
      {1000, 0, {1000, 999, -1}, {1001, 5000000}},
      {1000, 2000, {1000, 2000, 2001, 0}, {1999, 1001}},
      {0, 2000, {0, 2000, -3}, {1, 1999}},
      {0, 0, {}, {-1, 0, 1, 1 << 30}},
      {-5, 0, {0, 1, 10, 1 << 30}, {}},  // no end: every t >= 0 fails t < 0
  };
  for (const auto& c : cases) {
    UserMission mission;
    mission.startTimestamp = c.start;
    mission.endTimestamp = c.end;
    for (auto t : c.outside) EXPECT_FALSE(mission.IsAvailable(t)) << c.start << ".." << c.end << " at " << t;
    for (auto t : c.inside) EXPECT_TRUE(mission.IsAvailable(t)) << c.start << ".." << c.end << " at " << t;
  }
  // IsNotExpired looks at the end alone. It is exclusive here too, so 1999 passes and 2000 does
  // not, and an end of 0 does not expire.
  UserMission ending;
  ending.endTimestamp = 2000;
  EXPECT_TRUE(ending.IsNotExpired(1999));
  EXPECT_FALSE(ending.IsNotExpired(2000));
  UserMission endless;
  EXPECT_TRUE(endless.IsNotExpired(1LL << 40));
}

TEST(MissionRecords, AreEqualByIdAloneAndShowEveryMember) {
  UserMission a{.id = 7, .baseId = 1, .progress = 3};
  UserMission b{.id = 7, .baseId = 2, .progress = 9, .claimedTimestamp = 5};
  UserMission c{.id = 8, .baseId = 1, .progress = 3};
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Equal records must have equal hashes, or an unordered container could hold the same mission
  // twice. Here a and b differ in content, progress and claim time but share id 7.
  EXPECT_EQ(std::hash<UserMission>()(a), std::hash<UserMission>()(b));
  // The extra parentheses are needed because the commas inside the braces would otherwise split
  // the macro's argument.
  EXPECT_TRUE((Mission{.id = 3, .name = "x"} == Mission{.id = 3, .threshold = 9}));
  EXPECT_TRUE((MissionCollection{.id = 21, .collectionGroupId = 1} == MissionCollection{.id = 21}));
  // Members left at their defaults are printed as 0 and not skipped.
  EXPECT_EQ(b.ToString(),
            "UserMission { id = 7, baseId = 2, startTimestamp = 0, endTimestamp = 0, progress = 9, claimedTimestamp = 5 }");
}

}  // namespace
}  // namespace VNT::Missions
