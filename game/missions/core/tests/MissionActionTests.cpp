// The mission actions against the stand-in: reading the current user missions, pairing them with
// their content, selecting by collection type, the claim with its grants and messages, and the two
// assign steps of granted missions and collections.
#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "framework/core/api/ApiExceptions.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"
#include "game/missions/core/tests/MissionsTestSupport.h"

namespace VNT::Missions {
namespace {

using Strings = std::vector<std::string>;
using Testing::Ids;
using Testing::kServerSecond;

// Records mission messages in one log in the order of their arrival, so a test can compare a whole
// sequence at once. An entry is the bare name, or the name, a colon and the formatted text.
class MissionActionTest : public Testing::MissionServerTest {
 protected:
  void SetUp() override {
    MissionServerTest::SetUp();
    Listen<UserMissionsLoadedMessage>("loaded");
    Listen<UserMissionAddedMessage>("added", [](const UserMissionAddedMessage& m) { return std::to_string(m.mission->id); });
    // Formats the collection id followed by its user mission ids in message order; a collection
    // without user missions gives empty brackets, as in "38 []". The list itself has to be
    // present, as it is dereferenced.
    Listen<UserMissionCollectionAddedMessage>("collection added", [](const UserMissionCollectionAddedMessage& m) {
      std::string ids;
      for (const auto& mission : *m.missions) ids += (ids.empty() ? "" : ",") + std::to_string(mission->id);
      return std::to_string(m.collectionId) + " [" + ids + "]";
    });
    // The first number is the user mission's id, the second that of its content, as in "8812/304".
    Listen<UserMissionClaimedMessage>("claimed", [](const UserMissionClaimedMessage& m) {
      return std::to_string(m.mission->id) + "/" + std::to_string(m.content->id);
    });
  }
};

TEST_F(MissionActionTest, TheCurrentUserMissionsAreTheCachedObjectsNotEndedAtTheServerTime) {
  UserMissions(R"([{"id": 1, "baseId": 301, "endTimestamp": 5000}, {"id": 2, "baseId": 301, "endTimestamp": 0},
                   {"id": 3, "baseId": 301, "endTimestamp": 5001}, {"id": 4, "baseId": 301, "startTimestamp": 9000}])");
  ASSERT_EQ(clockService->GetCurrentTimestamp(), kServerSecond);
  auto current = Run(Get<IUserMissionGetAllAction>()->ProcessAsync());
  // The end is exclusive: at server second 5000 the mission ending at 5000 is gone and the one
  // ending at 5001 remains, while an end of 0 means no end. Mission 4 starts only at 9000 and is
  // still returned, so the start plays no part in this selection.
  EXPECT_EQ(Ids(current), (std::vector<std::int64_t>{2, 3, 4}));
  auto cached = cache->Get<UserMissionList>("UserMission");
  ASSERT_TRUE(cached && cached->size() == 4);
  EXPECT_NE(current, cached) << "a new array";
  // Filtering copies the pointers and not the missions, which is what lets a later local change
  // reach every holder.
  EXPECT_EQ((*current)[0], (*cached)[1]) << "of the cached objects";

  EXPECT_EQ(Run(Get<IUserMissionGetByIdAction>()->ProcessAsync(4)), (*cached)[3]);
  // Mission 1 is still in the cache, so this shows that the lookup by id applies the same end test
  // as the full read.
  EXPECT_EQ(Run(Get<IUserMissionGetByIdAction>()->ProcessAsync(1)), nullptr) << "ended";
  EXPECT_EQ(Run(Get<IMissionGetByIdAction>()->ProcessAsync(302))->name, "PlayFiveMatches");
  EXPECT_EQ(Run(Get<IMissionGetByIdAction>()->ProcessAsync(999)), nullptr);
}

// The selection follows a chain of ids: user mission 1 has baseId 32, mission 32 lies in
// collection 22, and collection 22 has the group 3. Asking for 3 therefore returns it.
TEST_F(MissionActionTest, ByCollectionTypeKeepsTheMissionsOfCollectionsOfTheGivenTypes) {
  ServeContent("api/v3/content/missioncollections",
               R"([{"id": 21, "collectionGroupId": 1}, {"id": 22, "collectionGroupId": 3}])");
  ServeContent("api/v3/content/missions", R"([{"id": 31, "collectionId": 21}, {"id": 32, "collectionId": 22}])");
  UserMissions(R"([{"id": 1, "baseId": 32}, {"id": 2, "baseId": 31}, {"id": 3, "baseId": 32}])");
  auto action = Get<IUserMissionGetAllByCollectionTypeAction>();
  EXPECT_EQ(Ids(Run(action->ProcessAsync({3}))), (std::vector<std::int64_t>{1, 3}));
  // The result keeps the order of the user missions; the order of the requested types does not
  // regroup it.
  EXPECT_EQ(Ids(Run(action->ProcessAsync({1, 3}))), (std::vector<std::int64_t>{1, 2, 3}));
  // No requested types gives an empty list rather than null, so a caller can iterate over the
  // result without a test.
  auto none = Run(action->ProcessAsync({}));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->empty());
  // Three entries for three runs: even the run with no types publishes the loaded message, so a
  // selection that returns nothing still re-binds.
  EXPECT_EQ(log, (Strings{"loaded", "loaded", "loaded"})) << "each run re-binds the trackers";
}

// The exception type tells the two failures apart. User mission 2 has no content in the first case
// either, so the ArgumentException there shows that the repeated id is noticed before the pairing
// asks for mission 32.
TEST_F(MissionActionTest, PairingFailsOnARepeatedMissionIdOrAUserMissionWithoutContent) {
  struct Case {
    const char* name;
    const char* content;
    bool repeated;
  };
  const Case cases[] = {
      {"a repeated id", R"([{"id": 31}, {"id": 31}])", true},
      {"no content for 32", R"([{"id": 31}])", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second case would pair against the content and user missions cached by the
    // first.
    cache->DeleteAll();
    log.clear();
    ServeContent("api/v3/content/missions", c.content);
    UserMissions(R"([{"id": 1, "baseId": 31}, {"id": 2, "baseId": 32}])");
    auto run = Await(Get<IUserMissionGetAllWithContentAction>()->ProcessAsync());
    if (c.repeated) EXPECT_THROW(Orvex::Content::Testing::Rethrow(run), Engine::ArgumentException);
    else EXPECT_THROW(Orvex::Content::Testing::Rethrow(run), Engine::KeyNotFoundException);
    EXPECT_TRUE(log.empty()) << "no loaded message";
  }
}

// The claim in order: the re-bind, the PUT, the local change (seen by the coin step), the grants
// (a mission reference: the cache entry deleted, read again, announced), then the claimed message.
TEST_F(MissionActionTest, AClaimRebindsClaimsChangesLocallyAssignsTheGrantsThenAnnounces) {
  // Each case starts at progress 9. A repeatable mission returns to 0 with no claim time, ready to
  // be counted again, while a one-time mission keeps its 9 and takes the server second as its
  // claim time.
  struct Case {
    const char* name;
    std::int64_t id;
    std::int64_t baseId;
    std::int64_t progressAfter, claimedAfter;
    bool grantsAMission;
  };
  const Case cases[] = {
      {"repeatable", 8812, 304, 0, 0, true},
      {"one-time", 8813, 303, 9, kServerSecond, true},
      {"one-time, coins only", 8814, 301, 9, kServerSecond, false},
  };
  // Registered once for all cases, so its list of owners grows from case to case; the check below
  // therefore looks at the last entry only.
  auto step = std::make_shared<Orvex::Content::Testing::RecordingStep>(&log);
  Get<Orvex::Content::UserEntityReferenceAssignTable>()->AddAction(2, step);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cache->DeleteAll();
    log.clear();
    UserMissions(R"([{"id": )" + std::to_string(c.id) + R"(, "baseId": )" + std::to_string(c.baseId) + R"(, "progress": 9}])");
    const std::string put = "PUT api/v2/user/missions/" + std::to_string(c.id) + "/claim";
    // Declared ahead of the probe because the state function captures it by reference. It is
    // filled before the claim starts, and the function runs only when a grant of type 2 is
    // assigned, so it is set by then.
    UserMissionPtr held;
    // Records, at the coin step, whether the PUT was sent and the state of the held mission.
    struct Probe : Orvex::Core::ISubscriber<Orvex::Content::UserEntityReferenceAssignedMessage> {
      Strings* log;
      std::function<std::string()> state;
      void OnMessage(const Orvex::Content::UserEntityReferenceAssignedMessage& m) override {
        // The filter keeps a granted mission from adding a second "local" entry.
        if (m.reference->entity->typeId == 2) log->push_back("local " + state());
      }
    };
    auto probe = std::make_shared<Probe>();
    probe->log = &log;
    probe->state = [&] {
      return std::to_string(held->progress) + "/" + std::to_string(held->claimedTimestamp) + " after " +
             std::to_string(server.RequestsTo("api/v2/user/missions/" + std::to_string(c.id) + "/claim").size()) + " PUT";
    };
    Orvex::Core::MessageBus::Default()->Subscribe(probe);
    held = (*Run(Get<IUserMissionGetAllAction>()->ProcessAsync()))[0];
    // Forgets the read made just above, so that the calls compared below come from the claim.
    server.ClearRecord();

    auto output = Run(Get<IUserMissionClaimAction>()->ProcessAsync({.franchiseId = 7001, .userMissionId = c.id}));

    EXPECT_EQ(output.mission.first, held) << "the cached object itself";
    EXPECT_EQ(output.mission.second->id, c.baseId);
    EXPECT_EQ(held->progress, c.progressAfter);
    EXPECT_EQ(held->claimedTimestamp, c.claimedAfter);
    ASSERT_TRUE(output.references);
    const auto& granted = *output.references;
    ASSERT_EQ(granted.size(), c.grantsAMission ? 2u : 1u);
    // In the repeatable case the full log is "loaded", "step2:" with the grant's id, "local 0/0
    // after 1 PUT", "added:" with the second grant's id, and "claimed:8812/304". The count in the
    // third entry proves that the server was asked before the held mission changed.
    Strings expected{"loaded", "step2:" + std::to_string(granted[0]->id), "local " + std::to_string(c.progressAfter) + "/" +
                                                                          std::to_string(c.claimedAfter) + " after 1 PUT"};
    Strings calls{put};
    // A granted mission adds one message and one more read of the user missions; a claim that
    // grants coins only sends nothing after the PUT.
    if (c.grantsAMission) {
      expected.push_back("added:" + std::to_string(granted[1]->id));
      calls.push_back("GET api/v2/user/missions");
    }
    expected.push_back("claimed:" + std::to_string(c.id) + "/" + std::to_string(c.baseId));
    EXPECT_EQ(log, expected);
    EXPECT_EQ(Calls(), calls) << "the PUT carries no body";
    EXPECT_EQ(step->owners.back(), 7001) << "the franchise owns the grants";
    // Checked only without a granted mission: such a grant deletes the cache entry and reads it
    // again, after which the cache no longer has to contain the held object.
    if (!c.grantsAMission) {
      auto cached = cache->Get<UserMissionList>("UserMission");
      ASSERT_TRUE(cached && !cached->empty());
      EXPECT_EQ((*cached)[0], held) << "the claim leaves the changed object in the cache";
    }
    // The state function refers to variables of this iteration, so the probe has to leave the
    // shared bus before they go out of scope. A probe left behind would also add its entry to the
    // next case's log.
    Orvex::Core::MessageBus::Default()->Unsubscribe(probe);
  }
}

// The refusal comes from the server as a validation error. Since the local change waits for the
// PUT to succeed, the held mission needs no rollback.
TEST_F(MissionActionTest, ARefusedClaimChangesAndPublishesNothing) {
  UserMissions(R"([{"id": 8812, "baseId": 301, "progress": 2}])");  // below the threshold of 3
  RecordSteps({2});
  auto held = (*Run(Get<IUserMissionGetAllAction>()->ProcessAsync()))[0];
  auto claim = Await(Get<IUserMissionClaimAction>()->ProcessAsync({.franchiseId = 7001, .userMissionId = 8812}));
  // Caught by hand because the error code is examined as well as the type; the ADD_FAILURE covers
  // a claim that does not throw.
  try {
    claim.Result();
    ADD_FAILURE() << "the claim succeeded";
  } catch (const Orvex::Core::ApiValidationException& refused) {
    EXPECT_EQ(refused.errorCode(), std::optional<std::string>("mission-notcompleted"));
  }
  EXPECT_EQ(held->progress, 2);
  EXPECT_EQ(held->claimedTimestamp, 0);
  // The recording step writes to this log too, so a single entry also shows that no grant was
  // assigned.
  EXPECT_EQ(log, Strings{"loaded"}) << "only the re-bind before the claim";
}

TEST_F(MissionActionTest, AFailingGrantStepKeepsTheLocalChangeAndAnnouncesNoClaim) {
  UserMissions(R"([{"id": 8812, "baseId": 301, "progress": 9}])");
  // The predicate makes the step fail after it has logged its call, which puts the failure between
  // the local change and the claimed message.
  RecordSteps({2}, [](const auto&) { return true; });
  auto held = (*Run(Get<IUserMissionGetAllAction>()->ProcessAsync()))[0];
  auto claim = Await(Get<IUserMissionClaimAction>()->ProcessAsync({.franchiseId = 7001, .userMissionId = 8812}));
  EXPECT_TRUE(claim.IsFaulted());
  EXPECT_EQ(held->claimedTimestamp, kServerSecond) << "claimed on the server: the change stays";
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "loaded");
  // Tests for a prefix only, because the id of the granted reference is not fixed by this test.
  EXPECT_EQ(log[1].rfind("step2:", 0), 0u);
}

// Mended: a mission that is not among the current ones has nothing to change, so nothing is sent.
TEST_F(MissionActionTest, ClaimingAMissionThePlayerDoesNotHoldNowFailsBeforeAnyRequest) {
  // Mission 8812 is in the list but ended exactly at the server second, and 9999 is not in it at
  // all; both must fail alike. Mission 8813 is current, so the list of current missions is not
  // empty.
  UserMissions(R"([{"id": 8812, "baseId": 301, "progress": 9, "endTimestamp": 5000}, {"id": 8813, "baseId": 301, "progress": 9}])");
  for (std::int64_t id : {8812, 9999}) {
    SCOPED_TRACE(id);
    log.clear();
    auto claim = Await(Get<IUserMissionClaimAction>()->ProcessAsync({.franchiseId = 7001, .userMissionId = id}));
    EXPECT_THROW(Orvex::Content::Testing::Rethrow(claim), Orvex::Core::NotFoundException);
    EXPECT_TRUE(server.RequestsTo("api/v2/user/missions/" + std::to_string(id) + "/claim").empty());
    // The loaded message is still published: the missions are read and paired first, and only then
    // is the requested one looked up.
    EXPECT_EQ(log, Strings{"loaded"}) << "no claimed message";
  }
  server.Script("GET", "api/v2/user/missions", {.status = 404});
  // Forces a new read that meets the 404; the list cached by the loop would still contain 8813.
  // That id was claimable a moment ago, so the failure comes from having no list.
  cache->DeleteAll();
  auto none = Await(Get<IUserMissionClaimAction>()->ProcessAsync({.franchiseId = 7001, .userMissionId = 8813}));
  EXPECT_THROW(Orvex::Content::Testing::Rethrow(none), Orvex::Core::NotFoundException) << "no user missions at all";
}

TEST_F(MissionActionTest, GrantedMissionsAreReadAgainAndAnnouncedWhenFound) {
  UserMissions(R"([{"id": 8812, "baseId": 301}])");
  // Fills the cache with a list that lacks 8820. The grant below can find that mission only if the
  // assign step discards this entry and asks the server again.
  auto stale = Run(Get<IUserMissionGetAllAction>()->ProcessAsync());
  UserMissions(R"([{"id": 8812, "baseId": 301}, {"id": 8820, "baseId": 310}])");
  auto assign = Get<Orvex::Content::IUserEntityReferencesAssignAction>();
  // Both references carry 310, yet only 8820 is announced: a granted mission is matched by the
  // user mission's own id and not by its content. The unmatched one stands first to show that it
  // does not stop those after it.
  auto references = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(
      std::vector{Orvex::Content::Testing::Reference(8821, 17, 310), Orvex::Content::Testing::Reference(8820, 17, 310)});
  Run(assign->ProcessAsync({references, 7001}));
  EXPECT_EQ(log, Strings{"added:8820"}) << "8821 matches no user mission: nothing";
  // One read comes from filling the cache above and one from each of the two references.
  EXPECT_EQ(server.RequestsTo("api/v2/user/missions").size(), 3u) << "each reference reads anew";

  log.clear();
  ServeContent("api/v3/content/missions",
               R"([{"id": 41, "collectionId": 40}, {"id": 42, "collectionId": 39}, {"id": 43, "collectionId": 40}])");
  // Content 43 and 41 belong to collection 40 and content 42 to collection 39, so collection 40
  // yields user missions 3 and 2, in the order of this list and not sorted by id.
  UserMissions(R"([{"id": 3, "baseId": 43}, {"id": 1, "baseId": 42}, {"id": 2, "baseId": 41}])");
  auto collections = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(
      std::vector{Orvex::Content::Testing::Reference(9001, 18, 40), Orvex::Content::Testing::Reference(9002, 18, 38)});
  Run(assign->ProcessAsync({collections, 7001}));
  // Unlike a single mission that is not found, a collection without user missions is still
  // announced, with an empty list.
  EXPECT_EQ(log, (Strings{"collection added:40 [3,2]", "collection added:38 []"}));
}

// Cache, actions, pairs and trackers share one object: a change by a tracker is seen by a holder.
TEST_F(MissionActionTest, ATrackersChangeIsSeenByEveryHolderOfTheMission) {
  struct Wins : MissionTrackerDefinition {};
  UserMissions(R"([{"id": 8812, "baseId": 301, "progress": 1}])");
  auto held = (*Run(Get<IUserMissionGetAllAction>()->ProcessAsync()))[0];
  auto tracker = std::make_shared<Wins>();
  tracker->progressKey = "wins";
  // Called directly in place of Init, so the tracker gets its bus and clock from the test and not
  // from the container.
  tracker->Constructor(Orvex::Core::MessageBus::Default(), clockService);
  auto trackers = std::make_shared<MissionTrackerDefinitionCollection>();
  trackers->GetAll().push_back(tracker);
  // Subscribed by hand, because Initialize would also run Init on the tracker and so inject it a
  // second time.
  Orvex::Core::MessageBus::Default()->Subscribe(trackers);
  // This read is what binds the tracker: it publishes the loaded message, which the collection
  // passes on as SetMission. It has to come after the subscription, or the tracker would have
  // nothing to update.
  auto pairs = Run(Get<IUserMissionGetAllWithContentAction>()->ProcessAsync());
  ASSERT_EQ(tracker->trackedMissions().size(), 1u);
  EXPECT_EQ(tracker->trackedMissions()[0].first, held);
  // 1 + 2 = 3 is written once, through the tracker's pair. The three checks after it read that
  // same object by way of the earlier holder, the returned pairs and the cache.
  tracker->UpdateProgress(2, MissionTrackerDefinition::ProgressMode::Increment);
  EXPECT_EQ(held->progress, 3);
  EXPECT_EQ((*pairs)[0].first->progress, 3);
  EXPECT_EQ((*cache->Get<UserMissionList>("UserMission"))[0]->progress, 3);
}

}  // namespace
}  // namespace VNT::Missions
