// The tracker base and the tracker collection with trackers of the tests' own: binding by key,
// updates of one pair and of all pairs in their windows, completion on a crossing only, claims
// leaving the lists, and the collection's initialisation and re-binding.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"

namespace VNT::Missions {
namespace {

using Strings = std::vector<std::string>;
using Mode = MissionTrackerDefinition::ProgressMode;

// The device time, in Unix seconds, at which each fixture starts; the windows in the tests are set
// relative to it.
constexpr std::int64_t kNow = 1'767'000'000;

// A game event the tests' trackers count.
struct WinMessage : Orvex::Core::IMessage {
  std::int64_t value = 1;
  Mode mode = Mode::Increment;
};

class WinsTracker : public MissionTrackerDefinition, public Orvex::Core::ISubscriber<WinMessage> {
 public:
  // Borrowed from the fixture, and null means no logging. It has to be set before Init, because
  // Inject writes to it during injection.
  Strings* log = nullptr;
  using MissionTrackerDefinition::OnMessage;
  void OnMessage(const WinMessage& message) override { UpdateProgress(message.value, message.mode); }
  // The subclass's own injection, after the base's.
  void Inject(std::shared_ptr<Orvex::Core::IServerDateTime>) {
    if (log) log->push_back("inject " + progressKey);
  }

 protected:
  // The base's methods go in first, so the bus and the clock are already in place when Inject
  // runs.
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    MissionTrackerDefinition::CollectInjectionMethods(methods);
    methods.Add(&WinsTracker::Inject);
  }
};

// Turns a function into a subscriber. The function has to be set before a message arrives, since
// calling an empty std::function throws.
template <class TMessage>
struct Recorder : Orvex::Core::ISubscriber<TMessage> {
  std::function<void(const TMessage&)> onMessage;
  void OnMessage(const TMessage& message) override { onMessage(message); }
};

// Content ids are the user mission's id plus 1000, so the pair with id 1 shows up in the log as
// "of 1001". With both times left at 0 the mission is unclaimed and has no window.
UserMissionPair Pair(std::int64_t id, std::string key, std::int64_t progress = 0, std::int32_t threshold = 10) {
  auto userMission = std::make_shared<UserMission>(UserMission{.id = id, .baseId = id + 1000, .progress = progress});
  auto mission = std::make_shared<Mission>(Mission{.id = id + 1000, .threshold = threshold, .progressKey = std::move(key)});
  return {userMission, mission};
}

UserMissionPairList List(std::vector<UserMissionPair> pairs) {
  return std::make_shared<std::vector<UserMissionPair>>(std::move(pairs));
}

std::vector<std::int64_t> Tracked(const MissionTrackerDefinition& tracker) {
  std::vector<std::int64_t> ids;
  for (const auto& pair : tracker.trackedMissions()) ids.push_back(pair.first->id);
  return ids;
}

class MissionTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(clock);
    // The clock is a shared instance, so the offset is set for each test; at 0, server time
    // follows the device clock that the tests move.
    clock->UpdateServerTimeOffset(0);
    Record<UserMissionCompletedMessage>([this](const UserMissionCompletedMessage& m) {
      log.push_back("completed " + std::to_string(m.mission->id) + " from " + std::to_string(m.previousProgress) + " of " +
                    std::to_string(m.content->id));
    });
    Record<UserMissionUpdatedMessage>([this](const UserMissionUpdatedMessage& m) {
      log.push_back("updated " + std::to_string(m.mission->id) + " at " + std::to_string(m.mission->progress));
    });
  }
  // Drops this test's bus and clock from the global container so that the next test does not
  // resolve them.
  void TearDown() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // Returns a tracker that is not yet subscribed, for tests that leave the injection to the
  // collection's Initialize.
  std::shared_ptr<WinsTracker> Tracker(std::string key) {
    auto tracker = std::make_shared<WinsTracker>();
    tracker->progressKey = std::move(key);
    tracker->log = &log;
    return tracker;
  }
  // Init draws on the container, so this works only after SetUp has registered the bus and the
  // clock. It also leaves an "inject" entry in the log, which callers clear before they compare.
  std::shared_ptr<WinsTracker> Injected(std::string key) {
    auto tracker = Tracker(std::move(key));
    tracker->Init();
    return tracker;
  }
  template <class TMessage>
  std::shared_ptr<Recorder<TMessage>> Record(std::function<void(const TMessage&)> onMessage) {
    auto recorder = std::make_shared<Recorder<TMessage>>();
    recorder->onMessage = std::move(onMessage);
    bus->Subscribe(recorder);
    // The fixture owns each recorder until the test ends, so a caller may ignore the returned
    // pointer, as SetUp does.
    keep.push_back(recorder);
    return recorder;
  }

  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Orvex::Core::ServerDateTime> clock = Orvex::Core::ServerDateTime::Instance();
  Strings log;
  std::vector<std::shared_ptr<void>> keep;
};

TEST_F(MissionTrackerTest, ProgressMovesWithoutClampingAndCompletesOnlyOnACrossing) {
  struct Step {
    std::int64_t value;
    Mode mode;
    std::int64_t progress;
    Strings messages;
  };
  struct Case {
    const char* name;
    std::int64_t start;
    std::vector<Step> steps;
  };
  // The threshold is 10 throughout. Steps of one case act on the same pair: 13 is set to 6 and
  // then to 10, which completes because reaching the threshold counts as crossing it. Adding 0
  // still publishes an update.
  const Case cases[] = {
      {"a crossing increment", 8, {{5, Mode::Increment, 13, {"completed 1 from 8 of 1001", "updated 1 at 13"}}}},
      {"past the threshold", 12, {{1, Mode::Increment, 13, {"updated 1 at 13"}}}},
      {"by nothing", 4, {{0, Mode::Increment, 4, {"updated 1 at 4"}}}},
      {"set below, then crossing again", 13,
       {{6, Mode::Set, 6, {"updated 1 at 6"}}, {10, Mode::Set, 10, {"completed 1 from 6 of 1001", "updated 1 at 10"}}}},
      {"below zero", 3, {{4, Mode::Decrement, -1, {"updated 1 at -1"}}}},
  };
  auto tracker = Injected("wins");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The pair is handed over directly without being tracked, since the one-pair update does not
    // consult the tracked list.
    auto pair = Pair(1, "wins", c.start);
    for (const auto& step : c.steps) {
      log.clear();
      tracker->UpdateProgress(pair, step.value, step.mode);
      EXPECT_EQ(pair.first->progress, step.progress);
      EXPECT_EQ(log, step.messages);
    }
  }
  // 9 + 5 = 14 would cross the threshold of 10, so an update that went through would show in both
  // the progress and the log.
  auto claimed = Pair(2, "wins", 9);
  claimed.first->claimedTimestamp = 4000;
  log.clear();
  tracker->UpdateProgress(claimed, 5, Mode::Increment);
  EXPECT_EQ(claimed.first->progress, 9) << "a claimed mission never changes";
  EXPECT_TRUE(log.empty());
}

TEST_F(MissionTrackerTest, AnUnknownModeFailsNamingItChangesNothingAndReachesThePublisher) {
  auto tracker = Injected("wins");
  auto pair = Pair(1, "wins", 8);
  tracker->SetMission(List({pair}));
  bool laterSubscriberReached = false;
  // Subscribed after the tracker, so it would hear the message after it.
  auto later = Record<WinMessage>([&](const WinMessage&) { laterSubscriberReached = true; });
  log.clear();
  try {
    // The modes end at Set = 2, so 3 names none of them. With a valid increment 8 + 5 = 13 would
    // complete; the switch throws before the progress is written, so neither the mission nor the
    // log changes.
    bus->Publish(WinMessage{{}, 5, static_cast<Mode>(3)});
    ADD_FAILURE() << "no error";
  } catch (const Engine::ArgumentOutOfRangeException& failure) {
    EXPECT_EQ(failure.ParamName(), "progressMode");
  }
  EXPECT_EQ(pair.first->progress, 8);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(laterSubscriberReached) << "the error ends the delivery";
}

TEST_F(MissionTrackerTest, KeysMatchExactlyAndClaimsLeaveEveryTrackerUntilTheNextLoad) {
  // Two trackers share the key "wins" to show that a claim reaches each of them and that the
  // lookup by key returns the first.
  auto wins = Tracker("wins"), other = Tracker("wins"), matches = Tracker("matches");
  auto collection = std::make_shared<MissionTrackerDefinitionCollection>();
  // The list has to be filled before Initialize, which injects only the trackers it finds there.
  collection->GetAll() = {wins, other, matches};
  collection->Initialize();
  // Neither "Wins", "wins_league" nor the empty key equals a tracker's key, so missions 2, 3 and 5
  // are tracked nowhere. The claim below uses index 3, which is mission 77.
  const auto loaded = List({Pair(1, "wins"), Pair(2, "Wins"), Pair(3, "wins_league"), Pair(77, "wins"), Pair(4, "matches"),
                            Pair(5, "")});
  bus->Publish(UserMissionsLoadedMessage{{}, loaded});
  EXPECT_EQ(Tracked(*wins), (std::vector<std::int64_t>{1, 77}));
  EXPECT_EQ(Tracked(*matches), std::vector<std::int64_t>{4});
  EXPECT_EQ(wins->trackedMissions()[0].first, (*loaded)[0].first) << "the very objects";

  bus->Publish(UserMissionClaimedMessage{{}, (*loaded)[3].first, (*loaded)[3].second});
  EXPECT_EQ(Tracked(*wins), std::vector<std::int64_t>{1});
  EXPECT_EQ(Tracked(*other), std::vector<std::int64_t>{1});
  // The same list brings 77 back, because binding compares keys only and keeps no memory of
  // earlier claims.
  bus->Publish(UserMissionsLoadedMessage{{}, loaded});
  EXPECT_EQ(Tracked(*wins), (std::vector<std::int64_t>{1, 77}));

  // A message without a list clears every tracker instead of leaving the old pairs in place.
  bus->Publish(UserMissionsLoadedMessage{});
  for (const auto& tracker : {wins, other, matches}) EXPECT_TRUE(tracker->trackedMissions().empty());

  EXPECT_EQ(collection->GetByKey("wins"), wins);
  EXPECT_EQ(collection->GetByKey("matches"), matches);
  EXPECT_EQ(collection->GetByKey("losses"), nullptr);
}

TEST_F(MissionTrackerTest, AllPairsSkipsThoseOutsideTheirWindowReadingTheClockForEach) {
  auto tracker = Injected("wins");
  auto open = Pair(1, "wins"), ended = Pair(2, "wins"), closing = Pair(3, "wins"), later = Pair(4, "wins");
  // Mission 2 ended a second ago, mission 3 ends a second from now and mission 4 starts in a
  // minute, so at the start of the loop missions 1 and 3 are open.
  ended.first->endTimestamp = kNow - 1;
  closing.first->endTimestamp = kNow + 1;
  later.first->startTimestamp = kNow + 60;
  tracker->SetMission(List({open, ended, closing, later}));
  log.clear();
  // The first update moves the clock on by a second: the third pair has ended when it is reached.
  auto tick = Record<UserMissionUpdatedMessage>([&](const UserMissionUpdatedMessage& m) {
    // Moves the time to kNow + 1, which equals the exclusive end of mission 3. A clock read only
    // once, before the loop, would still have updated it.
    if (m.mission == open.first) deviceClock.AdvanceSeconds(1);
  });
  tracker->UpdateProgress(2, Mode::Increment);
  EXPECT_EQ(log, Strings{"updated 1 at 2"});
  EXPECT_EQ(closing.first->progress, 0);

  log.clear();
  // The same ended mission that the loop passed over goes from 0 to 2 when its pair is given
  // directly.
  tracker->UpdateProgress(ended, 2, Mode::Increment);
  EXPECT_EQ(ended.first->progress, 2) << "one pair: no window test";
}

TEST_F(MissionTrackerTest, AHandlerThatRebindsMidLoopMakesItGoOnInTheNewListNeverPastItsEnd) {
  auto tracker = Injected("wins");
  auto a = Pair(1, "wins"), b = Pair(2, "wins"), x = Pair(7, "wins"), y = Pair(8, "wins"), z = Pair(9, "wins");
  UserMissionPairList rebindWith;
  // Replaces the list from inside the first mission's update, while the loop of UpdateProgress is
  // still running. The variable is captured by reference, so each run below can choose its own
  // replacement.
  auto rebind = Record<UserMissionUpdatedMessage>([&](const UserMissionUpdatedMessage& m) {
    if (m.mission == a.first && rebindWith) tracker->SetMission(rebindWith);
  });

  tracker->SetMission(List({a, b}));
  log.clear();
  rebindWith = List({x, y, z});
  tracker->UpdateProgress(1, Mode::Increment);
  // Index 0 updates mission 1 and swaps in 7, 8 and 9; the loop goes on with index 1, which is now
  // 8, and then 9. Mission 2 left with the old list and is not updated.
  EXPECT_EQ(log, (Strings{"updated 1 at 1", "updated 8 at 1", "updated 9 at 1"})) << "X sat at the index already done";

  log.clear();
  tracker->SetMission(List({a, b, x}));
  // After index 0 the new list has one entry, so index 1 is already past its end. Mission 1 shows
  // 2 because the first run had raised it to 1.
  rebindWith = List({z});
  tracker->UpdateProgress(1, Mode::Increment);
  EXPECT_EQ(log, Strings{"updated 1 at 2"}) << "the shorter list ends the loop";
}

TEST_F(MissionTrackerTest, InitializeSubscribesTheCollectionAndInjectsEachTrackerOnceInListOrder) {
  auto first = Tracker("wins"), second = Tracker("matches");
  auto collection = std::make_shared<MissionTrackerDefinitionCollection>();
  collection->GetAll() = {first, second};
  // Trackers subscribe during injection, so a win published before Initialize reaches none of
  // them.
  bus->Publish(WinMessage{});
  EXPECT_TRUE(log.empty()) << "nothing subscribed before";
  collection->Initialize();
  EXPECT_EQ(log, (Strings{"inject wins", "inject matches"}));

  auto pair = Pair(1, "wins", 0, 2);
  bus->Publish(UserMissionsLoadedMessage{{}, List({pair})});
  log.clear();
  bus->Publish(WinMessage{{}, 2, Mode::Increment});
  // 0 + 2 reaches the threshold of 2. A tracker subscribed twice would add a second update at 4.
  // The "matches" tracker hears the win too, but tracks no mission and so publishes nothing.
  EXPECT_EQ(log, (Strings{"completed 1 from 0 of 1001", "updated 1 at 2"})) << "each tracker hears its messages once";
}

}  // namespace
}  // namespace VNT::Missions
