// The user missions session list: the five mission messages turned into calls with freshly mapped
// view models, the add, collection and replace rules, the per-second ticks through the real ticker
// with the server clock driven by the test, the listener walk, and the load against the stand-in
// (with the restart's replacement of known entries).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/actions/ScriptableActionBuilders.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/ICache.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"
#include "game/missions/presentation/tests/MissionPresentationTestSupport.h"
#include "startup/ApplicationMessages.h"

namespace VNT::Missions {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;

// The text is longer than one character only after the first id, so the comma goes between
// entries: ids 1 and 4 give "[1,4]", and an empty list gives "[]".
std::string Join(const std::vector<UserMissionViewModelPtr>& missions) {
  std::string text = "[";
  for (const auto& mission : missions) text += (text.size() > 1 ? "," : "") + std::to_string(mission->id);
  return text + "]";
}

// Logs every callback as "<name> <ids>"; `during` runs inside the next callback, once.
class RecordingListener final : public IUserMissionListener {
 public:
  // The log is borrowed, not owned, and several listeners may share it. It has to outlive every
  // listener that writes to it, and the shared order is what lets tests compare calls across
  // listeners.
  RecordingListener(Lines* log, std::string name) : log(log), name(std::move(name)) {}
  void OnMissionAdded(const UserMissionViewModelPtr& m) override { Record("added " + std::to_string(m->id), m); }
  void OnMissionCollectionAdded(std::int64_t id, const std::vector<UserMissionViewModelPtr>& ms) override {
    // Passing null keeps list callbacks out of received, which therefore holds only the view
    // models of single-mission callbacks.
    Record("collection " + std::to_string(id) + " " + Join(ms), nullptr);
  }
  void OnMissionUpdated(const UserMissionViewModelPtr& m) override { Record("updated " + std::to_string(m->id), m); }
  void OnMissionStarted(const std::vector<UserMissionViewModelPtr>& ms) override { Record("started " + Join(ms), nullptr); }
  void OnMissionExpired(const std::vector<UserMissionViewModelPtr>& ms) override { Record("expired " + Join(ms), nullptr); }
  void OnMissionComplete(const UserMissionViewModelPtr& m) override { Record("complete " + std::to_string(m->id), m); }
  void OnMissionClaimed(const UserMissionViewModelPtr& m) override { Record("claimed " + std::to_string(m->id), m); }

  std::function<void()> during;
  std::vector<UserMissionViewModelPtr> received;

 private:
  // The line is logged before the hook runs, so whatever the hook triggers appears after it in the
  // log.
  void Record(const std::string& line, const UserMissionViewModelPtr& mission) {
    log->push_back(name + ": " + line);
    if (mission) received.push_back(mission);
    // The exchange empties the hook before calling it. A callback nested inside the hook then
    // finds nothing to run, which prevents endless recursion.
    if (during) std::exchange(during, nullptr)();
  }
  Lines* log;
  std::string name;
};

class UserMissionsTest : public MissionPresentationTest {
 protected:
  void SetUp() override {
    MissionPresentationTest::SetUp();
    // The cast to the concrete class gives the tests current() and listenerCount().
    userMissions = std::dynamic_pointer_cast<VNT::Missions::UserMissions>(Get<IUserMissions>());
    ASSERT_NE(userMissions, nullptr);
    // This listener is registered first, so its lines come before those of listeners a test adds.
    listener = std::make_shared<RecordingListener>(&calls, "a");
    userMissions->AddMissionListener(listener);
    engine.RunFrames(1);  // the ticker's first second, before the test's own
    calls.clear();
  }
  // The mission view model of content id `id`, as the preload puts it in the collection.
  void Content(std::int64_t id, std::int32_t threshold = 6) {
    // The mission mapper looks up collection 21 as it maps, and user missions find this entry by
    // its id. A test has to call Content before it publishes or maps a user mission with that base
    // id.
    Get<IMissionViewModelCollection>()->Add(id, Get<IMissionViewModelMapper>()->MapSingle(MissionRecord(id, 21, threshold)));
  }
  std::vector<std::int64_t> ListIds() const { return IdsOf(*userMissions->current()); }
  // Moves the server clock to `second` and lets the ticker see it.
  void TickAt(std::int64_t second) {
    // Advances by the difference between the target and the present server time, so the targets in
    // one test should rise. However long the jump, the single frame gives a single tick: going
    // from 7,299 to 7,301 never shows the list second 7,300.
    deviceClock.AdvanceSeconds(second - clockService->GetCurrentTimestamp());
    engine.RunFrames(1);
  }

  std::shared_ptr<VNT::Missions::UserMissions> userMissions;
  std::shared_ptr<RecordingListener> listener;
  Lines calls;
};

TEST_F(UserMissionsTest, EachMissionMessageMakesItsCallWithAFreshlyMappedViewModel) {
  Content(301);
  auto bus = Orvex::Core::MessageBus::Default();
  // One record is reused and changed between the messages. Each view model must capture the values
  // at the time of its message, giving 2, 4, 6 and 6, so delivery and mapping have to finish
  // inside Publish.
  auto mission = UserMissionRecord(8801, 301, 2);
  UserMissionAddedMessage added;
  added.mission = mission;
  bus->Publish(added);
  mission->progress = 4;
  UserMissionUpdatedMessage updated;
  updated.mission = mission;
  bus->Publish(updated);
  mission->progress = 6;
  UserMissionCompletedMessage completed;
  completed.mission = mission;
  bus->Publish(completed);
  mission->claimedTimestamp = 5'000;
  UserMissionClaimedMessage claimed;
  claimed.mission = mission;
  bus->Publish(claimed);
  UserMissionCollectionAddedMessage collection;
  collection.collectionId = 21;
  // Mission 8801 is already in the list and is included again to show that a collection is
  // appended without a search for known ids.
  collection.missions = std::make_shared<std::vector<UserMissionPtr>>(std::vector<UserMissionPtr>{UserMissionRecord(8901, 301), mission});
  bus->Publish(collection);

  EXPECT_EQ(calls, (Lines{"a: added 8801", "a: updated 8801", "a: complete 8801", "a: claimed 8801", "a: collection 21 [8901,8801]"}));
  // Five messages give four entries, because the collection callback records no single view model.
  ASSERT_EQ(listener->received.size(), 4u);
  const std::int64_t progress[] = {2, 4, 6, 6};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(listener->received[i]->progress, progress[i]);
    // Content is compared by pointer: the mapped missions refer to the collection's entry and do
    // not carry their own copy.
    EXPECT_EQ(listener->received[i]->content, Get<IMissionViewModelCollection>()->GetByIdentifier(301));
    EXPECT_TRUE(listener->received[i]->lockedByMissions->empty());
    if (i > 0) {
      EXPECT_NE(listener->received[i], listener->received[i - 1]);  // a new view model each time
    }
  }
  EXPECT_TRUE(listener->received[3]->isClaimed());
  EXPECT_EQ(userMissions->current()->at(0), listener->received[3]);  // the claim replaced the entry
  // The claim replaced only the entry at index 0. The second 8801 came later with the collection
  // and is a separate entry.
  EXPECT_EQ(ListIds(), (std::vector<std::int64_t>{8801, 8901, 8801}));
}

TEST_F(UserMissionsTest, KnownIdsAreNotAddedTwiceCollectionsAppendWholeAndUnknownIdsChangeNothing) {
  userMissions->AddMission(ViewModel(1));
  userMissions->AddMission(ViewModel(2));
  calls.clear();
  userMissions->AddMission(ViewModel(1));  // the first entry's id
  userMissions->AddMission(ViewModel(2));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(ListIds(), (std::vector<std::int64_t>{1, 2}));

  // Mission 2 is already known but is appended again, and the listener receives the whole
  // collection, not just the new part.
  userMissions->AddMissionCollection(21, {ViewModel(2), ViewModel(3)});
  EXPECT_EQ(ListIds(), (std::vector<std::int64_t>{1, 2, 2, 3}));
  EXPECT_EQ(calls, Lines{"a: collection 21 [2,3]"});

  calls.clear();
  // This has to be a copy. A reference would compare the list with itself and pass whatever the
  // calls did. The elements are pointers, so even a replacement by an equal view model would be
  // noticed.
  const auto before = *userMissions->current();
  userMissions->UpdateMission(ViewModel(9));
  userMissions->CompleteMission(ViewModel(9));
  userMissions->ClaimMission(ViewModel(9));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(*userMissions->current(), before);

  // Id 2 sits at indexes 1 and 2 after the collection was appended, and only index 1 may change.
  const auto replacement = ViewModel(2);
  userMissions->UpdateMission(replacement);  // the first entry of the id only
  EXPECT_EQ(userMissions->current()->at(1), replacement);
  EXPECT_NE(userMissions->current()->at(2), replacement);
}

TEST_F(UserMissionsTest, ATickRemovesWhatEndedOnceAndAnnouncesStartsAtTheirExactSecondOnly) {
  // The ticker runs in mode Always: no main menu has started in this test.
  userMissions->AddMission(ViewModel(1, 0, 7'199));
  userMissions->AddMission(ViewModel(2, 0, 0));
  userMissions->AddMission(ViewModel(3, 7'200, 0));
  userMissions->AddMission(ViewModel(4, 0, 7'200));
  userMissions->AddMission(ViewModel(5, 0, 7'201));
  userMissions->AddMission(ViewModel(6, 7'300, 0));
  calls.clear();
  // At 7,200 the missions ending at 7,199 and 7,200 go, since a mission is over in its end second,
  // and the one ending at 7,201 stays. Mission 3 starts in exactly this second, mission 6 is still
  // ahead, and mission 2 has no end.
  TickAt(7'200);
  EXPECT_EQ(calls, (Lines{"a: expired [1,4]", "a: started [3]"}));
  EXPECT_EQ(ListIds(), (std::vector<std::int64_t>{2, 3, 5, 6}));
  calls.clear();
  TickAt(7'201);
  // Both callbacks come on each tick, expired before started, even with an empty list. Listeners
  // must cope with empty lists.
  EXPECT_EQ(calls, (Lines{"a: expired [5]", "a: started []"}));
  calls.clear();
  TickAt(7'299);
  // A start is announced only when the tick's second equals it. Mission 6 is skipped over, so no
  // callback names it, though it remains in the list.
  TickAt(7'301);  // the start at 7,300 falls between two ticks
  EXPECT_EQ(calls, (Lines{"a: expired []", "a: started []", "a: expired []", "a: started []"}));
  EXPECT_EQ(ListIds(), (std::vector<std::int64_t>{2, 3, 6}));  // end 0 never ends
}

TEST_F(UserMissionsTest, ListenersAreCalledInOrderTwiceWhenAddedTwiceAndOneAddedDuringAPassIsReached) {
  auto b = std::make_shared<RecordingListener>(&calls, "b");
  auto late = std::make_shared<RecordingListener>(&calls, "late");
  userMissions->AddMissionListener(b);
  userMissions->AddMissionListener(b);
  // The hook runs while the list is walking its listeners for the first callback. The new listener
  // lands at the end and is still reached, so the walk may not rely on a count taken before it
  // began.
  listener->during = [&] { userMissions->AddMissionListener(late); };
  userMissions->AddMission(ViewModel(1));
  EXPECT_EQ(calls, (Lines{"a: added 1", "b: added 1", "b: added 1", "late: added 1"}));
  calls.clear();
  userMissions->RemoveMissionListener(b);  // the first registration only
  userMissions->RemoveMissionListener(late);
  // Id 1 has to be in the list already, as an update of an unknown id calls nobody.
  userMissions->UpdateMission(ViewModel(1));
  EXPECT_EQ(calls, (Lines{"a: updated 1", "b: updated 1"}));
  // What remains is "a" and one of the two registrations of "b".
  EXPECT_EQ(userMissions->listenerCount(), 2u);
}

TEST_F(UserMissionsTest, ATrackerCrossingTheThresholdGivesCompleteThenUpdated) {
  Content(301, 3);
  auto mission = UserMissionRecord(8801, 301, 2);
  // The mission goes into the list first, because completing or updating an unknown id makes no
  // call.
  userMissions->AddMission(Get<IUserMissionViewModelMapper>()->MapSingle(mission));
  auto tracker = std::make_shared<MissionTrackerDefinition>();
  tracker->progressKey = "wins";
  tracker->Init();
  // The tracker works on the same record the view model was mapped from, and its mission has the
  // same threshold of 3 as the content. The two thresholds must agree for the final check to hold.
  tracker->SetMission(std::make_shared<std::vector<UserMissionPair>>(std::vector<UserMissionPair>{{mission, MissionRecord(301, 21, 3)}}));
  calls.clear();
  // Progress goes from 2 to 3 and meets the threshold, so this one step gives both calls, with
  // complete first.
  tracker->UpdateProgress(1, MissionTrackerDefinition::ProgressMode::Increment);
  EXPECT_EQ(calls, (Lines{"a: complete 8801", "a: updated 8801"}));
  EXPECT_TRUE(userMissions->current()->at(0)->isClaimable());
}

TEST_F(UserMissionsTest, DataLoadingAgainKeepsTheListOnTheTickerOnce) {
  Orvex::Core::MessageBus::Default()->Publish(Startup::ApplicationWillLoadDataMessage{});
  Orvex::Core::MessageBus::Default()->Publish(Startup::ApplicationWillLoadDataMessage{});
  TickAt(5'001);
  // Had the list joined the ticker a second time, each of these lines would appear twice.
  EXPECT_EQ(calls, (Lines{"a: expired []", "a: started []"}));
}

// The ticker is a session-scene component: at start-up the handler registrator finds none, and the
// list joins the ticker when data loading begins.
TEST(UserMissionsTickerTest, WithoutATickerAtStartUpTheListJoinsTheOneThereIsWhenDataLoadingBegins) {
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1'767'000'000, Engine::DateTimeKind::Utc)};
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The container is shared by the whole process, so it is emptied before this test registers its
  // own services and again at the end, so that later tests do not resolve this ticker.
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
  container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
  OrvexMissionsPresentationDependencyRegistrator().Register(container);
  // Runs before a ticker is registered, which is the situation under test. Moving the ticker's
  // registration above this line would let the list join at once and prove nothing.
  OrvexMissionsPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
  Lines calls;
  auto listener = std::make_shared<RecordingListener>(&calls, "a");
  container.Resolve<IUserMissions>()->AddMissionListener(listener);
  auto ticker = Engine::GameObject::Create("ticker")->AddComponent<Startup::TimestampTickerApplicationStateListener>();
  container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
  // The ticker exists now, but the list has not joined it, so this frame must pass without a call.
  engine.RunFrames(1);
  EXPECT_TRUE(calls.empty());
  Orvex::Core::MessageBus::Default()->Publish(Startup::ApplicationWillLoadDataMessage{});
  // The ticker works by the second, so the clock has to move on before the next frame can bring a
  // new tick.
  clock.AdvanceSeconds(1);
  engine.RunFrames(1);
  EXPECT_EQ(calls, (Lines{"a: expired []", "a: started []"}));
  container.ClearAll();
}

class UserMissionLoadTest : public UserMissionsTest {
 protected:
  // The order matters. Missions look up their collection view model while mapping, and user
  // missions look up their mission, so a stage run too early would leave null links that nothing
  // here repairs later.
  void Preload() {
    Run(MissionCollectionViewModelCollectionMapHandler(Get<IMissionCollectionViewModelCollection>(), Get<IMissionCollectionGetAllAction>(),
                                                       Get<IMissionCollectionViewModelMapper>())
            .HandleAsync());
    Run(MissionViewModelCollectionMapHandler(Get<IMissionViewModelCollection>(), Get<IMissionGetAllAction>(), Get<IMissionViewModelMapper>())
            .HandleAsync());
    Run(Orvex::Actions::Constructor::Invoke<UserMissionMapAction>(Orvex::Core::DependencyContainer::Instance())->HandleAsync());
  }
};

TEST_F(UserMissionLoadTest, TheLoadPublishesTheLoadedMessageAndAddsEveryPairInOrder) {
  // The ids are out of numeric order, so the checks below show that the list follows the order of
  // the answer.
  UserMissions(R"([{"id": 8803, "baseId": 303, "progress": 1}, {"id": 8801, "baseId": 301, "progress": 2},
                   {"id": 8804, "baseId": 304, "progress": 9, "claimedTimestamp": 4000}])");
  // Has to subscribe before the preload, since the message is published during it.
  auto loaded = Listen<UserMissionsLoadedMessage>("loaded");
  Preload();
  ASSERT_EQ(loaded->received.size(), 1u);
  ASSERT_TRUE(loaded->received[0].missions);
  EXPECT_EQ(loaded->received[0].missions->size(), 3u);
  EXPECT_EQ(ListIds(), (std::vector<std::int64_t>{8803, 8801, 8804}));
  EXPECT_EQ(calls, (Lines{"a: added 8803", "a: added 8801", "a: added 8804"}));
  // The answer holds 9 for mission 8804, but it is claimed, so the view model shows its threshold
  // of 1 instead.
  EXPECT_EQ(userMissions->current()->at(2)->progress, 1);  // claimed: exactly the threshold
  EXPECT_EQ(userMissions->current()->at(1)->content->collection->id, 21);
}

// Mended: the preload of a session restart replaces the entries of known ids in place with the
// server's read, instead of keeping the client's pre-restart count; new ids are appended.
TEST_F(UserMissionLoadTest, ARestartsLoadReplacesKnownEntriesInPlaceAndAppendsNewOnes) {
  UserMissions(R"([{"id": 8801, "baseId": 301, "progress": 1}, {"id": 8802, "baseId": 302, "progress": 0}])");
  Preload();
  // Writes straight into the view model held by the list, so the client's value differs from what
  // the server will send.
  userMissions->current()->at(0)->progress = 2;  // the client's count before the restart
  UserMissions(R"([{"id": 8801, "baseId": 301, "progress": 3, "claimedTimestamp": 4000}, {"id": 8805, "baseId": 305, "progress": 4},
                   {"id": 8802, "baseId": 302, "progress": 5}])");
  // Empties the cache so that the second preload reads the new answer and not the earlier one.
  Get<Orvex::Core::ICache>()->DeleteAll();
  calls.clear();
  Preload();
  // Mission 8802 keeps its second place although the answer puts 8805 before it. The calls below,
  // in contrast, follow the answer's order, and known ids are reported as updated, not added.
  EXPECT_EQ(ListIds(), (std::vector<std::int64_t>{8801, 8802, 8805}));
  EXPECT_TRUE(userMissions->current()->at(0)->isClaimed());
  EXPECT_EQ(userMissions->current()->at(1)->progress, 5);
  EXPECT_EQ(calls, (Lines{"a: updated 8801", "a: added 8805", "a: updated 8802"}));
}

TEST_F(UserMissionLoadTest, AFailingReadFailsTheHandlerAndAddsNothing) {
  server.Route("GET", "api/v2/user/missions",
               [](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.status = 500, .body = "{}"}; });
  auto handler = Orvex::Actions::Constructor::Invoke<UserMissionMapAction>(Orvex::Core::DependencyContainer::Instance());
  // The finished task is kept for inspection, as the failure is expected to surface as a faulted
  // task.
  auto task = Await(handler->HandleAsync());
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_TRUE(userMissions->current()->empty());
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace VNT::Missions
