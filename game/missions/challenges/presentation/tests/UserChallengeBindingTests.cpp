// The challenge bindings on engine components: the lock veil, a group's completion fill, the
// status text's order, the timer bar on the server clock (second 2,000) and the timer text. en-US.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/challenges/presentation/views/UserChallengeBindings.h"

namespace VNT::Missions {
namespace {

// The harness pins the device clock to this second. The fixture sets the server offset to 2,000 -
// 1,767,000,000 = -1,766,998,000, so server time reads 2,000 while the device is far ahead. A
// binding that read the device clock by mistake would give values nowhere near the expected ones.
constexpr std::int64_t kDevice = 1'767'000'000;
constexpr std::int64_t kServer = 2'000;

// A lock condition whose answer the test sets directly, so that a mission can be locked without
// any game state behind it.
class HeldCondition final : public MissionLockedConditionDefinition {
 public:
  bool locked = true;
  bool IsLocked() override { return locked; }
};

// Builds the world the bindings read: localized strings, server time and small view models. Tests
// create a model with Challenge or Group, add locks where needed, then bind it to a new component
// and check what the component shows.
class UserChallengeBindingTest : public ::testing::Test {
 protected:
  UserChallengeBindingTest() {
    Engine::Application::SetPlaying(true);
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
    // Each entry's text is its key without the "Test_" prefix, so a status assertion names the
    // state directly, such as "Claim" for Test_Claim.
    for (const char* key : {"Todo", "Locked", "InProgress", "Claim", "Completed"}) table->AddEntry(std::string("Test_") + key, key);
    // {0} takes the number of members at their threshold and {1} the number of members, giving "1
    // of 3" for one finished member out of three.
    table->AddEntry("Test_Group", "{0} of {1}");
    // deviceClock is a member, so it is already in place when this body runs and the offset
    // applies to the pinned time.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(kServer - kDevice);
    status._todoLocalizedString = Engine::LocalizedString("Generic", "Test_Todo");
    status._lockedLocalizedString = Engine::LocalizedString("Generic", "Test_Locked");
    status._inProgressLocalizedString = Engine::LocalizedString("Generic", "Test_InProgress");
    status._claimLocalizedString = Engine::LocalizedString("Generic", "Test_Claim");
    status._completedLocalizedString = Engine::LocalizedString("Generic", "Test_Completed");
    status._groupProgressLocalizedString = Engine::LocalizedString("Generic", "Test_Group");
    // A value apart from 0, from 1 and from the 0.7 that the veil test starts with, so a matching
    // alpha can only come from this setting.
    veil._disabledAlpha = 0.4f;
  }
  // The offset, the container and the localization settings are shared by the whole process, so
  // they are put back here to keep one test from affecting the next. The game objects go first,
  // while the harness still exists.
  ~UserChallengeBindingTest() override {
    objects.clear();
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // Puts a new T on its own game object, which also gets a RectTransform. The object is kept in
  // objects, so it lives until teardown and tests can still query its active state.
  template <class T>
  std::shared_ptr<T> Component() {
    auto object = Engine::GameObject::Create("Component");
    Engine::RectTransform::GetOrAdd(*object);
    objects.push_back(object);
    return object->AddComponent<T>();
  }

  // A challenge whose mission has `progress` of `threshold`, claimed or not.
  static UserChallengeViewModelPtr Challenge(std::int64_t progress, std::int32_t threshold = 1, std::int64_t claimed = 0) {
    auto model = std::make_shared<UserChallengeViewModel>();
    model->mission = std::make_shared<UserMissionViewModel>();
    model->mission->content = std::make_shared<MissionViewModel>();
    // The definition must exist even when empty, because the condition lock and the timer test
    // attach their metadata to it.
    model->mission->content->definition = std::make_shared<MissionDefinition>();
    model->mission->content->threshold = threshold;
    model->mission->progress = progress;
    model->mission->claimedTimestamp = claimed;
    return model;
  }
  // A group challenge of the members' progress (threshold 1 each).
  static UserChallengeViewModelPtr Group(std::vector<std::int64_t> members, std::int64_t progress = 0, std::int64_t claimed = 0) {
    // The group's own progress is separate from its members' progress. Group({1, 1, 1}) has every
    // member finished but stays at 0 of 1 itself, and only a progress argument of 1 makes it
    // claimable.
    auto group = Challenge(progress, 1, claimed);
    group->mission->content->isGroup = true;
    for (std::int64_t member : members) group->challenges.push_back(Challenge(member));
    return group;
  }
  // A locking mission holds the challenge back until it has been claimed: timestamp 0 means
  // unclaimed and still locking, 10 means claimed and released. The lockedByMissions list is used
  // without being created here, so the mission view model has to supply it.
  static void LockByMission(UserChallengeViewModel& model, bool lockClaimed) {
    auto locking = std::make_shared<UserMissionViewModel>();
    locking->claimedTimestamp = lockClaimed ? 10 : 0;
    model.mission->lockedByMissions->push_back(locking);
  }
  // The condition reaches the challenge through metadata on the mission's definition, a separate
  // route from the list of locking missions.
  static void LockByCondition(UserChallengeViewModel& model, bool holds) {
    auto condition = std::make_shared<HeldCondition>();
    condition->locked = holds;
    auto metadata = std::make_shared<MissionLockedConditionMetadata>();
    metadata->conditions.push_back(condition);
    model.mission->content->definition->metadata.AddMetadata(metadata);
  }

  std::string Status(const UserChallengeViewModelPtr& model) {
    // Each call binds a new text view, so text from an earlier status cannot satisfy a later
    // check.
    auto text = Component<Orvex::UI::UITextView>();
    status.Bind(text, model);
    return text->text();
  }
  float Fill(const UserChallengeViewModelPtr& model) {
    auto image = Component<Orvex::UI::UIImageView>();
    // 0.7 is none of the expected fills, so a result of 0 shows that the binding wrote it and did
    // not merely leave the image alone.
    image->SetFillAmount(0.7f);
    fill.Bind(image, model);
    return image->fillAmount();
  }

  // Declared first, so the engine is set up before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(kDevice, Engine::DateTimeKind::Utc)};
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  UserChallengeLockedCanvasGroupBinding veil;
  UserChallengeProgressCompletedProgressImageViewBinding fill;
  UserChallengeProgressStatusTextBinding status;
};

// The veil's alpha is 0.4 while the challenge is locked and 0 otherwise. A condition or a locking
// mission is enough on its own, and merely having one attached is not: the condition must hold, or
// the mission must be unclaimed.
TEST_F(UserChallengeBindingTest, TheVeilCoversALockedChallengeOnly) {
  struct Case {
    const char* name;
    std::function<void(UserChallengeViewModel&)> lock;
    float alpha;
  };
  for (const Case& c : std::vector<Case>{{"open", [](UserChallengeViewModel&) {}, 0.0f},
                                         {"locked by a condition", [](UserChallengeViewModel& m) { LockByCondition(m, true); }, 0.4f},
                                         {"a condition that does not hold", [](UserChallengeViewModel& m) { LockByCondition(m, false); }, 0.0f},
                                         {"an unclaimed locking mission", [](UserChallengeViewModel& m) { LockByMission(m, false); }, 0.4f},
                                         {"a claimed locking mission", [](UserChallengeViewModel& m) { LockByMission(m, true); }, 0.0f}}) {
    // Locks are added to the model and never removed, so each case starts from a new one.
    auto model = Challenge(0);
    c.lock(*model);
    auto group = Component<Engine::CanvasGroup>();
    group->SetAlpha(0.7f);
    veil.Bind(group, model);
    EXPECT_FLOAT_EQ(group->alpha(), c.alpha) << c.name;
  }
}

TEST_F(UserChallengeBindingTest, AGroupFillsByItsMembersAtThresholdUntilItCanBeClaimed) {
  // One of three members is at its threshold, so the fill is 1/3 and the status counts "1 of 3".
  auto open = Group({1, 0, 0});
  EXPECT_FLOAT_EQ(Fill(open), 1.0f / 3.0f);
  EXPECT_EQ(Status(open), "1 of 3");

  // The group's own progress of 1 meets its threshold of 1. The fill drops to 0 although all three
  // members are finished, and the claim text replaces "3 of 3".
  auto claimable = Group({1, 1, 1}, 1);
  EXPECT_FLOAT_EQ(Fill(claimable), 0.0f);
  EXPECT_EQ(Status(claimable), "Claim");
  auto claimed = Group({1, 1, 1}, 1, 500);
  EXPECT_FLOAT_EQ(Fill(claimed), 0.0f);
  EXPECT_EQ(Status(claimed), "Completed");
  // The same members as the open group, which filled 1/3; the lock alone brings the fill to 0.
  auto locked = Group({1, 0, 0});
  LockByMission(*locked, false);
  EXPECT_FLOAT_EQ(Fill(locked), 0.0f);
  EXPECT_FLOAT_EQ(Fill(Challenge(0)), 0.0f) << "not a group";

  // Mended: a group without members fills nothing instead of dividing by zero.
  auto empty = Group({});
  EXPECT_FLOAT_EQ(Fill(empty), 0.0f);
  // A group without members still counts as a group, so it shows its count and not the to-do text.
  EXPECT_EQ(Status(empty), "0 of 0");
}

// The order is locked, completed, claim, group, in progress, to do. The first four cases each
// satisfy at least two states, so swapping the checks they name would change the shown text.
TEST_F(UserChallengeBindingTest, TheStatusTakesTheFirstStateThatHolds) {
  struct Case {
    const char* name;
    UserChallengeViewModelPtr model;
    const char* shown;
  };
  auto lockedAndClaimed = Challenge(1, 1, 500);
  LockByMission(*lockedAndClaimed, false);
  auto claimedWithSlots = Challenge(1, 1, 500);
  // hasProgress is a flag on the challenge itself, set here independently of the mission's
  // progress number.
  claimedWithSlots->hasProgress = true;
  // With its single member finished, this group would read "1 of 1" if the group check came before
  // the claim check.
  auto claimableGroup = Group({1}, 1);
  auto groupWithSlots = Group({0, 1});
  groupWithSlots->hasProgress = true;
  auto started = Challenge(0);
  started->hasProgress = true;
  for (const Case& c : std::vector<Case>{{"locked before completed", lockedAndClaimed, "Locked"},
                                         {"completed before in progress", claimedWithSlots, "Completed"},
                                         {"claim before group", claimableGroup, "Claim"},
                                         {"group before in progress", groupWithSlots, "1 of 2"},
                                         {"in progress", started, "InProgress"},
                                         {"to do", Challenge(0), "Todo"}})
    EXPECT_EQ(Status(c.model), c.shown) << c.name;
}

TEST_F(UserChallengeBindingTest, TheTimerBarRunsOnTheServerClockWhereTheMissionShowsItsTimer) {
  UserChallengeTemporaryTimerStackedProgressBarTimerBinding binding;
  binding._color = Engine::Color(0, 0, 1, 1);
  auto timed = [](bool show, std::int64_t groupMissionId) {
    auto model = Challenge(0);
    // The window lasts 4,600 - 1,000 = 3,600 seconds, and the server second 2,000 falls inside it.
    model->mission->startTimestamp = 1'000;
    model->mission->endTimestamp = 4'600;
    // 0 means the mission belongs to no group; any other id makes it a group member, whose bar
    // stays hidden.
    model->mission->content->groupMissionId = groupMissionId;
    auto metadata = std::make_shared<MissionTimerHideMetadata>();
    metadata->shouldShowTimer = show;
    model->mission->content->definition->metadata.AddMetadata(metadata);
    return model;
  };
  auto bar = Component<Orvex::View::Elements::UIStackedProgressBar>();
  // The bar needs one segment, since the remaining time is read back at index 0.
  bar->_data.resize(1);
  binding.Bind(bar, timed(true, 0));
  EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(bar->_minValue, 0.0f);
  EXPECT_FLOAT_EQ(bar->_maxValue, 3'600.0f);
  // The value is the time left, 4,600 - 2,000 = 2,600, not the 1,000 seconds already elapsed, so
  // the bar shrinks towards 0.
  EXPECT_FLOAT_EQ(bar->GetValue(0), 2'600.0f);

  struct Case {
    const char* name;
    UserChallengeViewModelPtr model;
  };
  auto untimed = timed(true, 0);
  // The show flag stays true and there is no group, so the missing times alone must hide this bar.
  untimed->mission->startTimestamp = untimed->mission->endTimestamp = 0;
  for (const Case& c : std::vector<Case>{{"shouldShowTimer false", timed(false, 0)},
                                         {"no metadata", Challenge(0)},
                                         {"a member of group 77", timed(true, 77)},
                                         {"no start and no end", untimed}}) {
    auto hidden = Component<Orvex::View::Elements::UIStackedProgressBar>();
    hidden->_data.resize(1);
    binding.Bind(hidden, c.model);
    EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf()) << c.name;
  }
}

// The same text view is bound twice. With only a start it is switched off, and once the end is set
// the second bind has to switch its object on again.
TEST_F(UserChallengeBindingTest, TheTimerTextHidesWithoutBothStartAndEnd) {
  UserChallengeTemporaryTimerTextBinding binding;
  auto model = Challenge(0);
  model->mission->startTimestamp = 1'000;
  auto text = Component<Orvex::UI::UITextView>();
  binding.Bind(text, model);
  EXPECT_FALSE(text->GetGameObject()->ActiveSelf());
  model->mission->endTimestamp = 4'600;
  binding.Bind(text, model);
  EXPECT_TRUE(text->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace VNT::Missions
