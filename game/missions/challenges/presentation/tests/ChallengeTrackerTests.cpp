// The challenge trackers on the bus, and the challenge row's highlight.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/challenges/presentation/ChallengeTrackers.h"

namespace VNT::Missions {
namespace {

// The device clock is pinned here and SetUp passes kNow - kDeviceSeconds, that is -1,766,995,000,
// as the server offset. Server time therefore reads 5,000, and the tests can write windows as
// small offsets from kNow.
constexpr std::int64_t kDeviceSeconds = 1'767'000'000;
constexpr std::int64_t kNow = 5'000;

// The user mission's baseId equals the mission's id, so Pair(1, key) joins user mission 1 to
// mission 1001. The threshold of 100 is far above the progress reached here, so counting never
// stops because a mission is complete.
UserMissionPair Pair(std::int64_t id, std::string key) {
  auto userMission = std::make_shared<UserMission>(UserMission{.id = id, .baseId = id + 1000});
  auto mission = std::make_shared<Mission>(Mission{.id = id + 1000, .threshold = 100, .progressKey = std::move(key)});
  return {userMission, mission};
}
UserMissionPairList List(std::vector<UserMissionPair> pairs) { return std::make_shared<std::vector<UserMissionPair>>(std::move(pairs)); }

// Only the challenge id is filled in. A default-constructed message carries no challenge at all,
// and the first test publishes one to cover that case.
UserChallengeCompletedMessage Completed(std::int64_t challengeId) {
  UserChallengeCompletedMessage message;
  message.challenge = std::make_shared<Challenge>();
  message.challenge->id = challengeId;
  return message;
}

class ChallengeTrackerTest : public ::testing::Test {
 protected:
  // Runs before each test body, so the bus and the clock are both registered by the time a tracker
  // is created and initialised.
  void SetUp() override {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    clock->UpdateServerTimeOffset(kNow - kDeviceSeconds);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(clock);
  }
  void TearDown() override {
    // The clock is the shared ServerDateTime instance, not one built per test, so an offset left
    // in place would carry over into whatever runs next.
    clock->UpdateServerTimeOffset(0);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }
  // Leaves Init to the caller, because the fields that choose what is tracked, such as challengeId
  // or identifier, are set first. The order in these tests is Make, set fields, Init, SetMission,
  // then publish.
  template <class T>
  std::shared_ptr<T> Make(const std::string& key) {
    auto tracker = std::make_shared<T>();
    tracker->progressKey = key;
    return tracker;
  }

  // Members are built in this order and destroyed in reverse, so the harness outlives the pinned
  // device clock, and both are in place before the bus and the server clock are obtained.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(kDeviceSeconds, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Orvex::Core::ServerDateTime> clock = Orvex::Core::ServerDateTime::Instance();
};

TEST_F(ChallengeTrackerTest, AChallengeTrackerRaisesOnlyItsFirstMissionForItsOwnChallenge) {
  auto tracker = Make<ChallengeTrackerDefinition>("sbc_9");
  tracker->challengeId = 9;
  tracker->Init();
  // "sbc_90" begins with "sbc_9", so a tracker that compared prefixes would also take the third
  // pair. Placing it between the two matches also shows that the filter does not stop at the first
  // mismatch.
  auto first = Pair(1, "sbc_9"), second = Pair(2, "sbc_9"), other = Pair(3, "sbc_90");
  first.first->endTimestamp = kNow - 10;  // ended: no window test for this raise
  tracker->SetMission(List({first, other, second}));
  ASSERT_EQ(tracker->trackedMissions().size(), 2u);

  bus->Publish(Completed(10));
  EXPECT_EQ(first.first->progress, 0);
  bus->Publish(Completed(9));
  EXPECT_EQ(first.first->progress, 1);
  EXPECT_EQ(second.first->progress, 0);
  EXPECT_EQ(other.first->progress, 0);
  UserChallengeCompletedMessage noChallenge;
  bus->Publish(noChallenge);
  EXPECT_EQ(first.first->progress, 1);

  // A claimed first mission is left alone; the second is not raised in its place.
  first.first->claimedTimestamp = 4'000;
  bus->Publish(Completed(9));
  EXPECT_EQ(first.first->progress, 1);
  EXPECT_EQ(second.first->progress, 0);

  // A null list is valid input and empties the tracked missions instead of keeping the earlier
  // ones.
  tracker->SetMission(nullptr);
  EXPECT_TRUE(tracker->trackedMissions().empty());
  bus->Publish(Completed(9));  // nothing tracked, nothing raised
  EXPECT_EQ(second.first->progress, 0);
}

TEST_F(ChallengeTrackerTest, TheCompletedTrackerCountsEveryChallengeOrOnlyItsIdentifiers) {
  struct Case {
    const char* name;
    bool specific;
    std::vector<std::int64_t> completions;
    std::int64_t counted;
  };
  const Case cases[] = {
      {"any challenge", false, {4, 5, 6}, 3},
      {"only challenge 5", true, {4, 5, 6, 5}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto tracker = Make<ChallengeCompletedTrackerDefinition>("challenges_completed");
    tracker->shouldTrackSpecificChallenge = c.specific;
    // Set in both cases on purpose: with the flag off, completions 4, 5 and 6 all count although
    // the identifier is 5, so the identifier matters only when the flag is on.
    tracker->identifier.identifier = 5;
    tracker->Init();
    auto open = Pair(1, "challenges_completed"), ended = Pair(2, "challenges_completed");
    // The window runs from 4,900 to 4,990 and is over at server time 5,000. The open mission sets
    // no timestamps and so has no such limit.
    ended.first->startTimestamp = kNow - 100;
    ended.first->endTimestamp = kNow - 10;
    tracker->SetMission(List({open, ended}));
    // Completions are counted, not distinct challenges: in the second case 5 appears twice in {4,
    // 5, 6, 5} and gives a progress of 2.
    for (auto id : c.completions) bus->Publish(Completed(id));
    EXPECT_EQ(open.first->progress, c.counted);
    EXPECT_EQ(ended.first->progress, 0) << "outside its window";
  }
}

// Records the last state a row's styles were given.
class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  explicit RecordingStyle(std::vector<int>* states) : states(states) {}
  // Appends instead of overwriting, so the vector shows how many times styles were applied and in
  // which order.
  void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { states->push_back(static_cast<int>(state)); }
  // Not owned; the test's vector has to be alive whenever styles are applied.
  std::vector<int>* states;
};

TEST_F(ChallengeTrackerTest, AGroupRowIsHighlightedWhileAMembersMissionIsClaimable) {
  auto object = Engine::GameObject::Create("row");
  auto view = object->AddComponent<UserChallengeBindableView>();
  auto style = object->AddComponent<Orvex::UI::StyleBootstrap>();
  view->_styleBootstrap = style.get();
  std::vector<int> states;
  style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{
      std::make_shared<RecordingStyle>(&states)};

  // The threshold is fixed at 3, so a mission is claimable once progress reaches 3 while claimed
  // is still 0.
  auto missionAt = [](std::int64_t progress, std::int64_t claimed) {
    auto content = std::make_shared<MissionViewModel>();
    content->threshold = 3;
    auto mission = std::make_shared<UserMissionViewModel>();
    mission->content = content;
    mission->progress = progress;
    mission->claimedTimestamp = claimed;
    return mission;
  };
  auto group = std::make_shared<UserChallengeViewModel>();
  group->mission = missionAt(0, 0);
  auto member = std::make_shared<UserChallengeViewModel>();
  member->mission = missionAt(1, 0);
  group->challenges = {member};

  view->Bind(group);
  member->mission->progress = 3;  // the member is claimable now
  // The same group object is bound again after an in-place change, so Bind has to work out the
  // highlight anew even when the model pointer has not changed.
  view->Bind(group);
  member->mission->claimedTimestamp = 4'000;
  view->Bind(group);
  group->mission->progress = 5;  // the group's own mission
  view->Bind(group);
  // One entry per Bind: the member at 1 of 3 gives 0, at 3 of 3 gives 1, once claimed gives 0, and
  // the group's own mission at 5 of 3 gives 1.
  EXPECT_EQ(states, (std::vector<int>{0, 1, 0, 1}));
}

// A list's cells are copies of its template: a copy binds its own parts, not the template's.
TEST_F(ChallengeTrackerTest, ACopiedRowBindsItsOwnMissionAndChallengeParts) {
  auto object = Engine::GameObject::Create("row");
  auto view = object->AddComponent<UserChallengeBindableView>();
  // The part sits on a child of the row, so copying the row copies the part too, and the copy's
  // reference can be pointed at its own child.
  view->_userMissionBindableView = Engine::GameObject::Create("Mission", object.get())->AddComponent<UserMissionBindableView>().get();
  view->_challengeBindableView = Engine::GameObject::Create("Challenge", object.get())->AddComponent<ChallengeBindableView>().get();
  auto copy = Engine::Instantiate(*object);
  auto copied = copy->GetComponent<UserChallengeBindableView>();
  ASSERT_TRUE(copied);
  auto model = std::make_shared<UserChallengeViewModel>();
  model->mission = std::make_shared<UserMissionViewModel>();
  model->challenge = std::make_shared<ChallengeViewModel>();
  copied->Bind(model);
  auto* mission = copied->_userMissionBindableView.get();
  auto* challenge = copied->_challengeBindableView.get();
  ASSERT_TRUE(mission && challenge);
  EXPECT_EQ(mission->GetGameObject()->Parent(), copy.get()) << "the copy's part";
  // Compares pointers: the part must hold the very model it was given, not an equal one.
  EXPECT_EQ(mission->model, model->mission);
  EXPECT_EQ(challenge->model, model->challenge);
  EXPECT_FALSE(view->_userMissionBindableView.get()->model) << "the template's part stays unbound";
  Engine::DestroyImmediate(copy.get());
  Engine::DestroyImmediate(object.get());
}

}  // namespace
}  // namespace VNT::Missions
