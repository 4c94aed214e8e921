// The community missions read from "CommunityMissions" after the server's list: which entries
// become missions and in what order, how members are read, what fails the read, the server
// request in front of it and its cache, and the records' equality.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/missions/community/tests/CommunityMissionTestSupport.h"

namespace VNT::Missions::Community {
namespace {

using Testing::CommunityMissionServerTest;

// Feeds JSON to the fixture as the "CommunityMissions" variable and checks what the get-all and
// get-by-id actions make of it. Entry builds the value behind one mission key: the
// communityMissions object with its enabled flag and, unless told otherwise, product 1470 at
// threshold 50. A read passes the server's cached list first and then the variable, so a test that
// scripts a server answer after a read must drop the cache entry beforehand. The last test needs
// no server and looks at the record types alone.
std::string Entry(bool enabled, const std::string& members = R"("products": {"1470": {"threshold": 50}})") {
  return std::string(R"({"communityMissions": {"isEnabled": )") + (enabled ? "true" : "false") + ", " + members + "}}";
}

class CommunityMissionDataTest : public CommunityMissionServerTest {
 protected:
  CommunityMissions GetAll() { return Await(Get<ICommunityMissionGetAllAction>()->ProcessAsync()).Result(); }
  // A read that did not fail is recorded as a test failure, but EXPECT_TRUE lets the code run on;
  // the second check therefore returns null instead of asking a successful task for its exception.
  std::exception_ptr GetAllFailure() {
    auto task = Await(Get<ICommunityMissionGetAllAction>()->ProcessAsync());
    EXPECT_TRUE(task.IsFaulted());
    return task.IsFaulted() ? task.Exception() : nullptr;
  }
};

TEST_F(CommunityMissionDataTest, EnabledEntriesBecomeMissionsInKeyOrderWithTheirMembers) {
  Missions(R"({"12": )" + Entry(true, R"("startTimestamp": "1000", "endTimestamp": 5000, "claimTimestamp": 2000,
      "progress": "1500", "promoImage": "https://a.invalid/big.png", "smallpromoimage": "https://a.invalid/small.png",
      "name": "Drive", "description": "Together", "products": {"1470": {"threshold": 50}, "1471": {}, "1472": {"threshold": "400"}})") +
           R"(, "15": )" + Entry(false) + R"(, "9": )" + Entry(true, R"("progress": "", "products": {})") +
           R"(, "3": {"communityMissions": {"products": {}}}})");
  // Of the four entries, 15 is disabled and 3 has no isEnabled, so both drop out. 12 comes before
  // 9: the keys are not sorted as numbers.
  const auto missions = GetAll();
  ASSERT_EQ(missions.size(), 2u);
  const auto& first = missions[0];
  EXPECT_EQ(first.id, 12);
  EXPECT_EQ(first.startTimeStamp, 1000);
  EXPECT_EQ(first.endTimeStamp, 5000);
  EXPECT_EQ(first.claimTimeStamp, 2000);
  EXPECT_EQ(first.progress, 1500);
  EXPECT_EQ(first.remoteImageUrl, "https://a.invalid/big.png");
  EXPECT_EQ(first.smallRemoteImageUrl, "https://a.invalid/small.png");  // found under its lower-case name
  EXPECT_EQ(first.name, "Drive");
  EXPECT_EQ(first.description, "Together");
  EXPECT_EQ(first.communityMissionTrack,
            (std::vector<CommunityMissionTrack>{{1470, 50}, {1471, 0}, {1472, 400}}));  // no "threshold": 0
  EXPECT_EQ(missions[1].id, 9);
  EXPECT_EQ(missions[1].progress, 0);  // an empty text is the default
  // An empty products object gives a mission without tiers; leaving products out fails the read,
  // as the next test shows.
  EXPECT_TRUE(missions[1].communityMissionTrack.empty());
}

TEST_F(CommunityMissionDataTest, MalformedVariablesFailTheReadInsteadOfGivingPartOfIt) {
  struct Case {
    const char* name;
    std::string json;  // empty: no variable
  };
  // Two cases put a sound entry 12 beside the bad one, so skipping the bad entry and returning the
  // rest would not pass. 4294967296 is 2^32, one more than the largest unsigned 32-bit value.
  const Case cases[] = {
      {"no variable", ""},
      {"a key that is no number", R"({"12": )" + Entry(true) + R"(, "twelve": )" + Entry(true) + "}"},
      {"a key beyond 32 bits", R"({"4294967296": )" + Entry(true) + "}"},
      {"an entry without communityMissions", R"({"12": )" + Entry(true) + R"(, "13": {"other": 1}})"},
      {"an entry that is no object", R"({"12": 7})"},
      {"an enabled entry without products", R"({"12": )" + Entry(true, R"("progress": 5)") + "}"},
      {"a product key that is no number", R"({"12": )" + Entry(true, R"("products": {"p": {"threshold": 1}})") + "}"},
      {"a threshold that is no number", R"({"12": )" + Entry(true, R"("products": {"1470": {"threshold": "many"}})") + "}"},
      {"a name that is no text", R"({"12": )" + Entry(true, R"("name": 4, "products": {})") + "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.json.empty()) NoMissions();
    else Missions(c.json);
    EXPECT_NE(GetAllFailure(), nullptr);
  }
}

TEST_F(CommunityMissionDataTest, TheServerListIsAwaitedFirstAndCachedForAYear) {
  Missions(R"({"12": )" + Entry(true) + "}");
  server.ClearRecord();
  EXPECT_EQ(GetAll().size(), 1u);
  EXPECT_EQ(GetAll().size(), 1u);
  EXPECT_EQ(server.RequestsTo("api/v1/content/missions/community").size(), 1u);  // the second read is the cache's
  // The server's list is kept apart from the missions of the variable: its one entry has four
  // tiers, while the variable's has one.
  const auto cached = cache->Get<CommunityMissionList>(CommunityMissionCachedDataSource::GetCacheKey());
  ASSERT_NE(cached, nullptr);
  ASSERT_EQ(cached->size(), 1u);
  EXPECT_EQ(cached->front().communityMissionTrack.size(), 4u);  // the data set's answer, decoded
  EXPECT_EQ(CommunityMissionCachedDataSource::GetCacheKey(), "CommunityMission");

  // Not found is no list, and the missions are still read; a server error fails the read.
  cache->Delete("CommunityMission");
  // The script covers one request, and the delete above is what makes the read send it; a cached
  // list would be served without one.
  server.Script("GET", "api/v1/content/missions/community", {.status = 404, .times = 1});
  EXPECT_EQ(GetAll().size(), 1u);
  cache->Delete("CommunityMission");
  server.Script("GET", "api/v1/content/missions/community", {.status = 500, .times = 1});
  EXPECT_NE(GetAllFailure(), nullptr);
}

TEST_F(CommunityMissionDataTest, GetByIdAnswersAnEnabledMissionOrNone) {
  Missions(R"({"12": )" + Entry(true) + R"(, "15": )" + Entry(false) + "}");
  auto byId = Get<ICommunityMissionGetByIdAction>();
  const auto found = Await(byId->ProcessAsync(12)).Result();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->id, 12);
  // Disabled 15 and unknown 99 look alike to the caller: an empty optional and no failure.
  EXPECT_FALSE(Await(byId->ProcessAsync(15)).Result().has_value());
  EXPECT_FALSE(Await(byId->ProcessAsync(99)).Result().has_value());
}

TEST(CommunityMissionRecordTest, EqualityAndHashLookAtTheIdOnly) {
  CommunityMission a;
  a.id = 12;
  a.progress = 10;
  CommunityMission b = a;
  b.progress = 900;
  CommunityMission other = a;
  other.id = 13;
  EXPECT_EQ(a, b);
  EXPECT_NE(a, other);
  EXPECT_EQ(std::hash<CommunityMission>{}(a), std::hash<CommunityMission>{}(b));
  // a and b share id 12 and fall together despite progress 10 and 900; with 13 that leaves two.
  EXPECT_EQ(std::unordered_set<CommunityMission>({a, b, other}).size(), 2u);
  // A tier, unlike a mission, compares its threshold too.
  EXPECT_NE(CommunityMissionTrack({1470, 5}), CommunityMissionTrack({1470, 6}));
  a.communityMissionTrack = {{1470, 5}};
  EXPECT_EQ(a.ToString(),
            "CommunityMission { id = 12, startTimeStamp = 0, endTimeStamp = 0, claimTimeStamp = 0, progress = 10, remoteImageUrl = , "
            "smallRemoteImageUrl = , name = , description = , communityMissionTrack = [CommunityMissionTrack { productId = 1470, "
            "threshold = 5 }] }");
  // Index 4 is progress, after the id and the three timestamps.
  EXPECT_EQ(std::get<4>(a.Deconstruct()), 10);
}

}  // namespace
}  // namespace VNT::Missions::Community
