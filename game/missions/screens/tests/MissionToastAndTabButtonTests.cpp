// The missions' small components: the tier lock, the missions tab's button and the completed toast.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/content/AssetReader.h"
#include "engine/platform/FakeVibrator.h"
#include "engine/platform/Vibrator.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/ui/components/UITextView.h"
#include "game/content/presentation/Tiers.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/screens/MissionBindings.h"
#include "game/missions/screens/MissionCompletedToastView.h"
#include "game/missions/screens/MissionLockedByTier.h"
#include "game/missions/screens/MissionTabBarButton.h"
#include "game/missions/screens/tests/MissionScreenTestSupport.h"

namespace VNT::Missions {
namespace {

using State = Orvex::UI::StyleBootstrap::State;

// Stands in for real style data and writes down the states it is given. The list is shared with
// the test, which can read it without reaching into the component.
class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  explicit RecordingStyle(std::shared_ptr<std::vector<State>> applied) : _applied(std::move(applied)) {}
  void ApplyStyles(State state) override { _applied->push_back(state); }

 private:
  std::shared_ptr<std::vector<State>> _applied;
};

// Replaces the component's style data with a single recorder, so one applied state gives one
// entry. Callers keep just the raw pointer, so the component must stay alive through the game
// object it was added to.
std::shared_ptr<Orvex::UI::StyleBootstrap> RecordedStyle(Engine::GameObject& object, std::shared_ptr<std::vector<State>> applied) {
  auto style = object.AddComponent<Orvex::UI::StyleBootstrap>();
  style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{std::make_shared<RecordingStyle>(applied)};
  return style;
}

// Sets nothing but the level, the one value the lock cases below vary.
Orvex::Content::TierViewModelPtr TierOfLevel(std::int32_t level) {
  auto tier = std::make_shared<Orvex::Content::TierViewModel>();
  tier->level = level;
  return tier;
}

// ---- Tier lock ----------------------------------------------------------------------------------

TEST(MissionLockedByTierTest, ADataFileConditionGetsTheTierByInjectionAndLocksOnlyBelowItsLevel) {
  // The lock is loaded from files instead of being constructed, so the test covers the whole way
  // from type name and fields in JSON, through injection of the tier, to the decision in IsLocked.
  Engine::Testing::EngineHarness engine;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  auto tier = std::make_shared<Orvex::Content::Tier>();
  container.RegisterSingleton<Orvex::Content::ITier>(tier);
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-tier-lock-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything loads it. The file name without its extension is the name by which the
  // collection's items list refers to it.
  std::ofstream(folder / "TierFiveLock.json")
      << R"({"type": "MissionLockedByTier", "fields": {"_tierLevel": 5, "feedbackLocalizedString": {"table": "Missions", "key": "TierLocked"}}})";
  std::ofstream(folder / "Conditions.json") << R"({"type": "MissionLockedConditionDefinitionCollection", "fields": {"items": ["TierFiveLock"]}})";
  // The content path is global. It is restored right after loading and ahead of the assertions,
  // because a failed ASSERT leaves the test at once and would keep the path pointing at a deleted
  // folder.
  const std::string previous = Engine::ConfigAssetFiles::ContentPath();
  Engine::ConfigAssetFiles::SetContentPath(folder.string());
  // Both registrations must come before the load, which needs to find the types named in the
  // files.
  RegisterMissionPresentationAssetTypes();
  RegisterMissionScreenAssetTypes();
  auto conditions =
      std::dynamic_pointer_cast<MissionLockedConditionDefinitionCollection>(Orvex::Core::ConfigAssetRegistry::Load("Conditions"));
  Engine::ConfigAssetFiles::SetContentPath(previous);
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(conditions && conditions->GetAll().size() == 1u);
  auto lock = std::dynamic_pointer_cast<MissionLockedByTier>(conditions->GetAll()[0]);
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->_tierLevel, 5);
  EXPECT_EQ(lock->feedbackLocalizedString.TableEntryReference(), "TierLocked");
  EXPECT_FALSE(lock->IsLocked()) << "not initialised yet: no tier, no lock";
  // Initializing the collection reaches its items and gives the lock the registered tier. A tier
  // service alone does not lock: until a current tier is set there is no level to compare.
  conditions->Initialize();
  EXPECT_EQ(lock->_tier, tier);
  EXPECT_FALSE(lock->IsLocked()) << "no current tier";
  // Level 1 is the top tier: a greater level is a lower tier.
  const struct {
    // The required level is 5, so 6 is the first locked level, while 5 itself is open. Level 12
    // shows that the lock holds further down, and 1 that the top tier passes.
    std::int32_t level;
    bool locked;
  } cases[] = {{6, true}, {12, true}, {5, false}, {4, false}, {1, false}};
  for (const auto& c : cases) {
    tier->SetCurrent(TierOfLevel(c.level));
    EXPECT_EQ(lock->IsLocked(), c.locked) << "current tier level " << c.level;
  }
  MissionLockedConditionMetadata metadata;
  metadata.conditions = {lock};
  // The loop ended on level 1, which is open, so a locking level is set again before asking for
  // the first locked condition.
  tier->SetCurrent(TierOfLevel(6));
  EXPECT_EQ(metadata.FirstLocked(), lock);
  container.ClearAll();
}

// ---- Tab button ---------------------------------------------------------------------------------

class MissionTabBarButtonTest : public ::testing::Test {
 public:
  // Fills the button's fields by hand, as a template would. The four backgrounds are separate
  // sprite objects, so comparing pointers is enough to tell which one was chosen.
  void SetUp() override {
    object = Testing::Ui("Tab");
    button = object->AddComponent<MissionTabBarButton>();
    button->_styleBootstrap = RecordedStyle(*object, applied).get();
    auto backgroundObject = Testing::Ui("Background", object.get());
    background = backgroundObject->AddComponent<Orvex::UI::UIImageView>();
    button->_background = background.get();
    button->_defaultUnselectedBackground = defaultUnselected;
    button->_defaultSelectedBackground = defaultSelected;
    button->_claimableUnselectedBackground = claimableUnselected;
    button->_claimableSelectedBackground = claimableSelected;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<MissionTabBarButton> button;
  std::shared_ptr<Orvex::UI::UIImageView> background;
  std::shared_ptr<std::vector<State>> applied = std::make_shared<std::vector<State>>();
  std::shared_ptr<Engine::Sprite> defaultUnselected = Engine::Sprite::Create({.name = "defaultUnselected"});
  std::shared_ptr<Engine::Sprite> defaultSelected = Engine::Sprite::Create({.name = "defaultSelected"});
  std::shared_ptr<Engine::Sprite> claimableUnselected = Engine::Sprite::Create({.name = "claimableUnselected"});
  std::shared_ptr<Engine::Sprite> claimableSelected = Engine::Sprite::Create({.name = "claimableSelected"});
};

TEST_F(MissionTabBarButtonTest, AClaimHighlightsTheTabWhetherSelectedOrNotAndPicksOneOfFourBackgrounds) {
  // Claimable decides the style before selection does, while the background depends on both. For
  // example, claimable with WillUnselect gives Highlighted and the claimable unselected sprite;
  // without a claim the same call gives Default and the default unselected sprite.
  const struct {
    bool claimable;
    void (*select)(MissionTabBarButton&);
    const char* how;
    State style;
    // A pointer to member lets the table name a sprite of the fixture; it is resolved against the
    // running test in the loop.
    std::shared_ptr<Engine::Sprite> MissionTabBarButtonTest::*sprite;
  } cases[] = {
      {true, [](MissionTabBarButton& b) { b.SetSelected(true); }, "SetSelected(true)", State::Highlighted,
       &MissionTabBarButtonTest::claimableSelected},
      {true, [](MissionTabBarButton& b) { b.SetSelected(false); }, "SetSelected(false)", State::Highlighted,
       &MissionTabBarButtonTest::claimableUnselected},
      {true, [](MissionTabBarButton& b) { b.WillSelect(); }, "WillSelect", State::Highlighted,
       &MissionTabBarButtonTest::claimableSelected},
      {true, [](MissionTabBarButton& b) { b.WillUnselect(); }, "WillUnselect", State::Highlighted,
       &MissionTabBarButtonTest::claimableUnselected},
      {false, [](MissionTabBarButton& b) { b.SetSelected(true); }, "SetSelected(true)", State::Selected,
       &MissionTabBarButtonTest::defaultSelected},
      {false, [](MissionTabBarButton& b) { b.WillSelect(); }, "WillSelect", State::Selected, &MissionTabBarButtonTest::defaultSelected},
      {false, [](MissionTabBarButton& b) { b.WillUnselect(); }, "WillUnselect", State::Default,
       &MissionTabBarButtonTest::defaultUnselected},
  };
  for (const auto& c : cases) {
    // The flag has to be set before the selection call, since it is that call which refreshes the
    // style and background.
    button->SetClaimable(c.claimable);
    c.select(*button);
    ASSERT_FALSE(applied->empty());
    // The list keeps growing over the cases, so only its last entry belongs to the current one.
    EXPECT_EQ(applied->back(), c.style) << c.how << ", claimable " << c.claimable;
    EXPECT_EQ(background->sprite(), this->*c.sprite) << c.how << ", claimable " << c.claimable;
  }
}

TEST_F(MissionTabBarButtonTest, TheClaimFlagAloneChangesNothingUntilTheNextRefresh) {
  // Brings the button to a known look first, so that the unchanged style count and sprite below
  // can be put down to SetClaimable alone.
  button->SetSelected(false);
  const auto styles = applied->size();
  button->SetClaimable(true);
  EXPECT_EQ(applied->size(), styles);
  EXPECT_EQ(background->sprite(), defaultUnselected);
  // Configure takes no selection argument: it draws again from the stored flag and the stored
  // selection, here claimable and unselected.
  button->Configure();
  EXPECT_EQ(applied->back(), State::Highlighted);
  EXPECT_EQ(background->sprite(), claimableUnselected);
}

// ---- Completed toast ----------------------------------------------------------------------------

class AppearController final : public Engine::Testing::SequenceControllerStub {
 public:
  // The sequence is handed over paused, so when a test finds it playing, the toast has started it.
  // Its 0.2 s are the time that the completion check in the first toast test relies on.
  Engine::Sequence GenerateSequence() override {
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(0.2f);
    sequence.Pause();
    return sequence;
  }
};

class MissionCompletedToastTest : public Testing::MissionScreenTest {
 protected:
  void SetUp() override {
    MissionScreenTest::SetUp();
    // The vibrator service is global, so the fake is installed for this test and taken out again
    // in TearDown.
    Engine::VibratorService().Install(vibrator);
    collection = Collection(4);
    object = Testing::Ui("Toast");
    // The object stays inactive while its parts are wired, so that whatever the toast does on
    // activation finds them all in place. Activation must therefore remain the last step.
    object->SetActive(false);
    toast = object->AddComponent<MissionCompletedToastView>();
    toast->_styleBootstrap = RecordedStyle(*object, applied).get();
    missionView = Part<UserMissionBindableView>("Mission");
    collectionView = Part<MissionCollectionBindableView>("Collection");
    fill = Part<Orvex::UI::UISlicedFilledImageView>("Fill");
    // Starting from an empty bar lets a test tell an untouched fill from one that the toast has
    // set.
    fill->SetFillAmount(0);
    text = Part<Orvex::UI::UITextView>("Progress");
    // The wrapper joins the text component to the progress binding, which writes progress and
    // threshold as "3/10". Without it the toast has no way to reach the text.
    auto wrapper = Part<MissionTextBindingWrapper>("ProgressBinding");
    wrapper->component = text;
    wrapper->binding = std::make_shared<MissionProgressTextBinding>();
    button = Part<Orvex::UI::UIButton>("Button");
    toast->_missionBindableView = missionView.get();
    toast->_missionCollectionBindableView = collectionView.get();
    toast->_uiSlicedFilledImage = fill.get();
    toast->_progressTextBinding = wrapper.get();
    toast->_button = button.get();
    toast->_appearAnimationController = std::make_shared<AppearController>();
    object->SetActive(true);
  }
  void TearDown() override {
    Engine::VibratorService().Install(nullptr);
    // The toast goes before the base class clears the container. The object is null when a test
    // has already destroyed it and reset the pointer.
    if (object) Engine::DestroyImmediate(object.get());
    MissionScreenTest::TearDown();
  }
  // Each part sits on a child of its own under the toast, so destroying the toast's object removes
  // the parts with it.
  template <class T>
  std::shared_ptr<T> Part(const std::string& name) {
    return Testing::Ui(name, object.get())->AddComponent<T>();
  }
  // The mission before and after the update that completed it.
  void Show(std::int64_t from, std::int32_t threshold) {
    // Show(3, 10) makes one mission at 3/10 and another at 10/10 under the same id. They must be
    // separate objects, because the count writes its progress into the first one while the second
    // stays as it is.
    previous = Mission({.id = 9, .collection = collection, .threshold = threshold, .progress = from});
    claimable = Mission({.id = 9, .collection = collection, .threshold = threshold, .progress = threshold});
    // The callbacks capture the fixture, so the toast must not outlive it; TearDown sees to that.
    toast->Show(previous, claimable, [this] { ++completed; }, [this](UserMissionViewModelPtr mission) { clicked.push_back(mission); });
  }

  std::shared_ptr<Engine::FakeVibrator> vibrator = std::make_shared<Engine::FakeVibrator>();
  MissionCollectionViewModelPtr collection;
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<MissionCompletedToastView> toast;
  std::shared_ptr<UserMissionBindableView> missionView;
  std::shared_ptr<MissionCollectionBindableView> collectionView;
  std::shared_ptr<Orvex::UI::UISlicedFilledImageView> fill;
  std::shared_ptr<Orvex::UI::UITextView> text;
  std::shared_ptr<Orvex::UI::UIButton> button;
  std::shared_ptr<std::vector<State>> applied = std::make_shared<std::vector<State>>();
  UserMissionViewModelPtr previous;
  UserMissionViewModelPtr claimable;
  int completed = 0;
  std::vector<UserMissionViewModelPtr> clicked;
};

TEST_F(MissionCompletedToastTest, ShowBindsTheOldMissionAndPlaysTheAppearSequenceToItsEnd) {
  // Follows the appear sequence only. UpdateProgression is not called, which is why the bar must
  // still be empty at the end.
  Show(3, 10);
  EXPECT_EQ(*applied, (std::vector<State>{State::Default}));
  EXPECT_EQ(missionView->model, previous);
  EXPECT_EQ(collectionView->model, collection);
  auto sequence = toast->GetSequence();
  ASSERT_TRUE(sequence.IsActive());
  EXPECT_TRUE(sequence.IsPlaying());
  EXPECT_FLOAT_EQ(sequence.Duration(true), 0.2f);
  // After 0.1 s the 0.2 s sequence is still running; the next step brings the total to 0.25 s,
  // past its end, so the completion callback has run exactly once.
  engine.Advance(0.1);
  EXPECT_EQ(completed, 0);
  engine.Advance(0.15);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(fill->fillAmount(), 0) << "the progress waits for the animation to ask for it";
}

TEST_F(MissionCompletedToastTest, TheProgressCountsUpToTheThresholdAndEndsFullAndHighlighted) {
  Show(3, 10);
  toast->UpdateProgression();
  // The vibration is expected at once, before a frame has run. It is counted again at the end to
  // show that the counting steps add none.
  ASSERT_EQ(vibrator->calls.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(vibrator->calls[0]));
  std::vector<std::string> texts;
  // The loop stops at the highlight that marks the end of the count. The cap of 40 frames keeps it
  // finite if the highlight does not come, and the assertion after it reports that.
  for (int frame = 0; frame < 40 && applied->back() != State::Highlighted; ++frame) {
    engine.RunFrames(1);
    // Stores a text only when it differs from the last one, so frames that show the same number do
    // not count as steps.
    if (texts.empty() || texts.back() != text->text()) texts.push_back(text->text());
    // The fill follows the value (not yet rounded), which the text shows rounded half to even.
    EXPECT_LE(std::abs(fill->fillAmount() * 10 - static_cast<float>(previous->progress)), 0.5f) << "frame " << frame;
    EXPECT_EQ(text->text(), std::to_string(previous->progress) + "/10");
    // The view must switch to the claimable mission in the same frame as the highlight, neither
    // earlier nor later.
    EXPECT_EQ(missionView->model, applied->back() == State::Highlighted ? claimable : previous) << "frame " << frame;
  }
  ASSERT_EQ(applied->back(), State::Highlighted) << "the count ends within its 0.5 s";
  // A jump from 3 to 10 would leave one or two texts; four or more means that values between were
  // shown.
  EXPECT_GE(texts.size(), 4u) << "it counts, not jumps";
  // std::stoi stops at the slash, so "7/10" is read as 7. The strict comparison also rules out a
  // count that goes back.
  for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_LT(std::stoi(texts[i - 1]), std::stoi(texts[i]));
  EXPECT_EQ(texts.back(), "10/10");
  EXPECT_EQ(previous->progress, 10);
  EXPECT_EQ(fill->fillAmount(), 1.0f);
  EXPECT_EQ(missionView->model, claimable);
  EXPECT_EQ(vibrator->calls.size(), 1u) << "one vibration for the whole count";
}

TEST_F(MissionCompletedToastTest, AThresholdOfZeroFillsTheBarInsteadOfDividingByZero) {
  // With progress and threshold both 0, the plain ratio would be 0/0, which is not a number in
  // floating point. The bar is expected full from the first frame on, not just at the end.
  Show(0, 0);
  toast->UpdateProgression();
  for (int frame = 0; frame < 40; ++frame) {
    engine.RunFrames(1);
    EXPECT_EQ(fill->fillAmount(), 1.0f) << "frame " << frame;
  }
  // The count still ends in the usual way: the highlight is applied and the text shows the zero
  // values.
  EXPECT_EQ(applied->back(), State::Highlighted);
  EXPECT_EQ(text->text(), "0/0");
}

TEST_F(MissionCompletedToastTest, ATapCallsBackWithTheClaimableMissionAtTheFramesEndOnlyOnce) {
  Show(3, 10);
  Engine::PointerEventData tap;
  // The click takes effect in two steps: the button is disabled at once, and the callback waits
  // for the end of the frame.
  button->OnPointerClick(tap);
  EXPECT_FALSE(button->interactable());
  EXPECT_TRUE(clicked.empty()) << "not before the end of the frame";
  engine.RunFrames(1);
  // This has to be an ASSERT, because the next line reads the first element.
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], claimable);
  // Raising the event directly goes past the button's interactable check, while the pointer click
  // after it takes the normal way. Neither may bring a second callback, so disabling the button
  // cannot be the only guard.
  button->onClick.Raise();  // even a click that reaches the handler
  button->OnPointerClick(tap);
  engine.RunFrames(3);
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(MissionCompletedToastTest, AToastDestroyedWhileCountingStopsQuietly) {
  Show(3, 10);
  toast->UpdateProgression();
  // Five frames put the toast in the middle of both the count and the appear sequence, so each
  // still has work pending when it is destroyed.
  engine.RunFrames(5);
  // The fixture keeps its own reference to this mission, so a late write by the count would show
  // up here after the toast is gone.
  const auto progress = previous->progress;
  Engine::DestroyImmediate(object.get());
  // Tells TearDown that the object has already been destroyed.
  object.reset();
  // One second is longer than both the 0.5 s count and the 0.2 s sequence, so anything left
  // running would have finished and changed the progress or called the completion.
  engine.Advance(1.0);
  EXPECT_EQ(previous->progress, progress);
  EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace VNT::Missions
