// The one-time hint on a badge button: shown until the first click, never again once either of its
// two keys is stored (in the real SQLite preferences).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "shell/liveops/inbox/TaskNotificationButtonView.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ui/components/UITextView.h"

namespace VNT::LiveOps::Testing {
namespace {

// Records the playback calls the hint makes.
class Attention final : public Engine::Testing::SequenceControllerStub {
 public:
  int plays = 0;
  // Empty until Kill is called, which tells no call apart from Kill(false) and Kill(true).
  std::optional<bool> killedCompleting;
  // The callback is dropped, so playback never reports an end.
  void Play(Engine::TweenCallback = {}) override { ++plays; }
  void Kill(bool complete = false) override { killedCompleting = complete; }
};

class ButtonHint : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store must be open before the first Wake, since a waking hint looks up its keys there.
    Engine::PlayerPrefs::Open(engine.PersistentPath() + "/playerprefs.sqlite");
    Engine::Screen::SetSize(1000, 2000);
    canvas = Make("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    RT(*canvas).SetSizeDelta({1000, 2000});
    buttonObject = Make("InboxButton", canvas.get());
    RT(*buttonObject).SetSizeDelta({100, 80});
    button = buttonObject->AddComponent<Orvex::UI::UIButton>();
    bubble = Make("Tooltip", canvas.get());
    // Kept inactive while its parts are added and wired below.
    bubble->SetActive(false);
    auto group = bubble->AddComponent<Engine::CanvasGroup>();
    tooltip = bubble->AddComponent<Orvex::UI::UITooltipView>();
    tooltip->_canvasGroup = group.get();
    tooltip->_container = &RT(*canvas);
    tooltip->_textView = Make("Text", bubble.get())->AddComponent<Orvex::UI::UITextView>().get();
    tooltip->Close(false);  // as the scene holds it: closed and inactive
  }
  void TearDown() override {
    // Destroyed while the preferences are still open. The check covers a SetUp that stopped before
    // making the canvas, as TearDown runs even then.
    if (canvas) Engine::DestroyImmediate(canvas.get());
    Engine::Screen::Reset();
    Engine::PlayerPrefs::Close();
  }
  // Gives every object a RectTransform, which the layout calls rely on; without a parent the
  // object is a root.
  static std::shared_ptr<Engine::GameObject> Make(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  static Engine::RectTransform& RT(Engine::GameObject& object) { return Engine::RectTransform::GetOrAdd(object); }

  std::shared_ptr<TaskNotificationButtonView> Wake() {
    hintObject = Make("Hint", canvas.get());
    // Activation at the end is what wakes the hint, so the object stays inactive until its fields
    // are set; otherwise it would wake without its button, tooltip or sequence.
    hintObject->SetActive(false);
    auto hint = hintObject->AddComponent<TaskNotificationButtonView>();
    // All hints share one recorder, so plays adds up across wakes and tests reset it in between.
    hint->_sequenceController = attention;
    hint->_taskNotificationButton = button.get();
    hint->_tooltip = tooltip.get();
    hint->_tooltipText = Engine::LocalizedString("Generic", "Inbox_Hint");
    hintObject->SetActive(true);
    return hint;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Attention> attention = std::make_shared<Attention>();
  std::shared_ptr<Engine::GameObject> canvas, buttonObject, bubble, hintObject;
  std::shared_ptr<Orvex::UI::UIButton> button;
  std::shared_ptr<Orvex::UI::UITooltipView> tooltip;
};

TEST_F(ButtonHint, ItPointsAtTheButtonUntilTheFirstClickWhichStoresTheKeyAndRemovesIt) {
  auto hint = Wake();
  EXPECT_EQ(attention->plays, 1);
  EXPECT_TRUE(bubble->ActiveSelf());
  EXPECT_EQ(tooltip->targetRectTransform().get(), &RT(*buttonObject));
  ASSERT_TRUE(tooltip->localization().has_value());
  EXPECT_EQ(tooltip->localization()->TableEntryReference(), "Inbox_Hint");
  EXPECT_FALSE(tooltip->isOpen());  // shown at the end of the frame
  engine.RunFrames(1);
  EXPECT_TRUE(tooltip->isOpen());
  // Showing the hint stores nothing; only the click does.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(TaskNotificationButtonView::kButtonClickedKey));

  button->onClick.Raise();
  EXPECT_EQ(attention->killedCompleting, std::optional<bool>(true));  // stopped at its end state
  EXPECT_FALSE(bubble->ActiveSelf());
  EXPECT_EQ(Engine::PlayerPrefs::TryGetInt(TaskNotificationButtonView::kButtonClickedKey), 1);
  engine.RunFrames(1);
  // The test still holds a pointer to the hint, so this asks whether the engine destroyed it, not
  // whether the pointer is null.
  EXPECT_TRUE(hint->isNullOrDestroyed());
  // Only the component goes; the object that carried it is still there to be asked.
  EXPECT_EQ(hintObject->GetComponent<TaskNotificationButtonView>(), nullptr);

  // A later click finds nothing listening, and a new hint on the same device never shows.
  button->onClick.Raise();
  // Clears the 1 left by the first wake, so the next check counts the second hint alone.
  attention->plays = 0;
  Wake();
  EXPECT_EQ(attention->plays, 0);
  EXPECT_FALSE(bubble->ActiveSelf());
}

TEST_F(ButtonHint, EitherStoredKeyWithAnyValueFinishesItAtWake) {
  const char* keys[] = {TaskNotificationButtonView::kButtonClickedKey, TaskNotificationButtonView::kOnboardingCompletedKey};
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    // The previous pass ended by storing the clicked key. Without this wipe the onboarding pass
    // would finish because of that leftover, and prove nothing about its own key.
    Engine::PlayerPrefs::DeleteAll();
    // Stored as a string, not the integer a click writes, to show that the key's presence decides
    // and not its value.
    Engine::PlayerPrefs::SetString(key, "");
    attention->plays = 0;
    auto hint = Wake();
    EXPECT_EQ(attention->plays, 0);
    EXPECT_FALSE(bubble->ActiveSelf());
    // A tooltip asked to show opens by the end of a frame, so the check that it stayed closed
    // means something only after one has run.
    engine.RunFrames(1);
    EXPECT_FALSE(tooltip->isOpen());
    EXPECT_TRUE(hint->isNullOrDestroyed());
    // Finishing stores the clicked key as the integer 1 (over a value of another kind too).
    EXPECT_EQ(Engine::PlayerPrefs::TryGetInt(TaskNotificationButtonView::kButtonClickedKey), 1);
  }
}

}  // namespace
}  // namespace VNT::LiveOps::Testing
