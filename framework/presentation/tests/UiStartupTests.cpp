/*
 * Exercises the components that set up the UI at startup: canvas scaling from a settings asset,
 * drag threshold and input pauses, the two-sided canvas, and the screen shift for the on-screen
 * keyboard. The tests set global engine state such as screen size, density, platform and keyboard,
 * run frames, and read the effect from the components. Scaling settings travel through a real JSON
 * file in a temporary content folder, so that file must be written before a scaler wakes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/content/AssetReader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/testing/InputSimulator.h"
#include "framework/ui/bootstrap/EventSystemBootstrap.h"
#include "framework/ui/bootstrap/UICanvasScaler.h"
#include "framework/ui/bootstrap/UIDoubleSidedCanvas.h"
#include "framework/ui/bootstrap/UISettings.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

// A content folder holding a "UISettings" asset with the given scaling definitions.
class ContentFolder {
 public:
  // The process id keeps test processes that run at the same time out of each other's folder.
  ContentFolder() : path_(std::filesystem::temp_directory_path() / ("vnt-uisettings-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
    // The content path is shared by the whole process, so the old value is kept for the destructor
    // to restore.
    previous_ = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(path_.string());
  }
  ~ContentFolder() {
    // Restored before the folder is deleted, so the path does not point at a missing directory.
    Engine::ConfigAssetFiles::SetContentPath(previous_);
    std::filesystem::remove_all(path_);
  }
  void WriteSettings(const std::string& definitions) {
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    // Opening it truncates, so a second call replaces the earlier definitions. An empty string
    // gives an empty list.
    std::ofstream(path_ / "UISettings.json")
        << R"({"type": "UISettings", "name": "UISettings", "fields": {"canvasScalingDefinitions": [)" << definitions
        << "]}}";
  }

 private:
  std::filesystem::path path_;
  std::string previous_;
};

// Builds one list entry; callers join several with commas. std::to_string writes six decimals, so
// 0.7f becomes 0.700000.
std::string Definition(float x, float y, float match) {
  return R"({"ScreenDimensions": {"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
         R"(}, "MatchWidthOrHeight": )" + std::to_string(match) + "}";
}

class UiStartupTest : public Testing::UiComponentFixture {
 protected:
  // A scaler that wakes with the current settings, in scale-with-screen-size mode unless told.
  std::shared_ptr<UICanvasScaler> MakeScaler(Engine::CanvasScaler::ScaleMode mode =
                                                 Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize) {
    auto object = MakeCanvas();
    // An inactive object does not wake its components, so the mode and the match value are in
    // place before the scaler first looks at them on activation.
    object->SetActive(false);
    auto scaler = object->AddComponent<UICanvasScaler>();
    scaler->uiScaleMode = mode;
    scaler->matchWidthOrHeight = 0.25f;  // the editor's value
    object->SetActive(true);
    return scaler;
  }
  ContentFolder content;
};

TEST_F(UiStartupTest, ScalerMatchIsChosenByTheClosestAspectRatio) {
  Engine::Screen::SetSize(1080, 2340);  // ratio 0.4615…
  // The ratios are 1080/1920 = 0.5625 and 1080/2400 = 0.45. The screen's 0.4615 is about 0.101
  // away from the first and 0.012 from the second, so the second one's match of 1 is taken.
  content.WriteSettings(Definition(1080, 1920, 0) + "," + Definition(1080, 2400, 1));
  EXPECT_EQ(MakeScaler()->matchWidthOrHeight, 1);

  // Landscape dimensions give the same ratio; the later of two equal ratios wins; a later
  // definition without dimensions is skipped.
  content.WriteSettings(Definition(1920, 1080, 0.2f) + "," + Definition(1080, 1920, 0.7f) + "," + Definition(0, 0, 0.9f));
  Engine::Screen::SetSize(1080, 1920);
  EXPECT_FLOAT_EQ(MakeScaler()->matchWidthOrHeight, 0.7f);
}

TEST_F(UiStartupTest, ScalerFollowsScreenSizeChangesAtItsNextPass) {
  Engine::Screen::SetSize(1080, 1920);
  content.WriteSettings(Definition(1080, 1920, 0) + "," + Definition(1080, 2400, 1));
  auto scaler = MakeScaler();
  engine.RunFrames(1);
  EXPECT_EQ(scaler->matchWidthOrHeight, 0);
  Engine::Screen::SetSize(1080, 2400);
  // Still the old value: changing the size does not reach the scaler until a frame runs.
  EXPECT_EQ(scaler->matchWidthOrHeight, 0);
  engine.RunFrames(1);
  EXPECT_EQ(scaler->matchWidthOrHeight, 1);
}

TEST_F(UiStartupTest, ScalerKeepsItsEditorValueWithoutSettingsOrInConstantPixelSize) {
  Engine::Screen::SetSize(1080, 2340);
  EXPECT_TRUE(UISettings::Instance()->canvasScalingDefinitions.empty()) << "no asset: empty settings";
  EXPECT_EQ(MakeScaler()->matchWidthOrHeight, 0.25f);

  // This definition would give 1 in the scaling mode, so an unchanged 0.25 shows that the mode
  // alone keeps the scaler from applying it.
  content.WriteSettings(Definition(1080, 2400, 1));
  auto constant = MakeScaler(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
  engine.RunFrames(2);
  EXPECT_EQ(constant->matchWidthOrHeight, 0.25f);
}

TEST_F(UiStartupTest, DragThresholdIsScaledByScreenDensity) {
  struct Case {
    float dpi;
    int threshold;
    int expected;
  };
  // The expected values follow threshold * dpi / 160, cut to a whole number and not below the
  // original threshold: 10 * 480 / 160 = 30, 5 * 250 / 160 = 7.8 gives 7, and 100 dpi would give
  // 6.25 but stays at 10. A density of 0 also leaves the threshold as it is.
  for (const Case& c : {Case{480, 10, 30}, Case{100, 10, 10}, Case{0, 10, 10}, Case{250, 5, 7}}) {
    SCOPED_TRACE(c.dpi);
    Engine::Screen::SetDpi(c.dpi);
    auto root = Engine::GameObject::Create("EventSystem");
    auto system = root->AddComponent<Engine::EventSystem>();
    // Set before the bootstrap is added, because the bootstrap scales the value it finds on the
    // event system.
    system->SetPixelDragThreshold(c.threshold);
    // Switched on first, so that finding it off afterwards is the bootstrap's doing.
    Engine::Input::SetMultiTouchEnabled(true);
    root->AddComponent<EventSystemBootstrap>();
    engine.RunFrames(1);
    EXPECT_EQ(system->pixelDragThreshold(), c.expected);
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    // Removes this round's event system, so the next case is not measured against a leftover one.
    Engine::DestroyImmediate(root.get());
  }
}

TEST_F(UiStartupTest, EachReleasePausesTheInputModuleForTheInputDelay) {
  auto root = Engine::GameObject::Create("EventSystem");
  auto system = root->AddComponent<Engine::EventSystem>();
  auto module = root->AddComponent<Engine::PointerInputModule>();
  auto bootstrap = root->AddComponent<EventSystemBootstrap>();
  // Three frames of 0.1 s, which leaves room for a second release inside the first pause.
  bootstrap->_inputDelay = 0.3f;
  Engine::Testing::InputSimulator input;
  engine.RunFrames(1, 0.1);

  input.Tap({10, 10});
  engine.RunFrames(1, 0.1);
  EXPECT_FALSE(module->Enabled());
  engine.RunFrames(1, 0.1);
  input.Tap({10, 10});  // a second release while the first pause runs
  engine.RunFrames(1, 0.1);
  EXPECT_FALSE(module->Enabled());
  // Counting from the first release's frame, the first pause ends around 0.3 s and the second,
  // begun at 0.2 s, around 0.5 s. This point is at 0.4 s, so the module is already on again while
  // the second pause still runs.
  engine.RunFrames(2, 0.1);  // the first pause is over
  EXPECT_TRUE(module->Enabled());
  EXPECT_EQ(system->currentInputModule(), module.get());
  // Carries the time past the end of the second pause, which must not leave the module switched
  // off.
  engine.RunFrames(3, 0.1);
  EXPECT_TRUE(module->Enabled()) << "the module ends switched on after the last pause";
}

TEST_F(UiStartupTest, DoubleSidedCanvasShowsTheSideFacingTheCamera) {
  auto card = MakeUi("card");
  auto front = MakeUi("front", card.get())->AddComponent<Engine::Canvas>();
  auto back = MakeUi("back", card.get())->AddComponent<Engine::Canvas>();
  auto sides = card->AddComponent<UIDoubleSidedCanvas>();
  sides->_frontCanvas = front.get();
  sides->_backCanvas = back.get();
  struct Case {
    float y;
    UIDoubleSidedCanvas::Side side;
  };
  // The front shows below 90 degrees and from 270 up, the back in between, with 90 itself counted
  // as back and 270 as front. Angles outside one turn wrap: -120 acts as 240 and 450 as 90, so
  // both show the back.
  for (const Case& c : {Case{0, UIDoubleSidedCanvas::Side::Front}, Case{89.5f, UIDoubleSidedCanvas::Side::Front},
                        Case{90, UIDoubleSidedCanvas::Side::Back}, Case{180, UIDoubleSidedCanvas::Side::Back},
                        Case{269.5f, UIDoubleSidedCanvas::Side::Back}, Case{270, UIDoubleSidedCanvas::Side::Front},
                        Case{-120, UIDoubleSidedCanvas::Side::Back}, Case{450, UIDoubleSidedCanvas::Side::Back}}) {
    SCOPED_TRACE(c.y);
    RT(*card).SetLocalRotation(Engine::Quaternion::Euler(0, c.y, 0));
    engine.RunFrames(1);
    EXPECT_EQ(sides->GetSide(), c.side);
    EXPECT_EQ(front->Enabled(), c.side == UIDoubleSidedCanvas::Side::Front);
    EXPECT_EQ(back->Enabled(), c.side == UIDoubleSidedCanvas::Side::Back);
  }
}

}  // namespace
}  // namespace Orvex::UI

// ---- The keyboard shift -------------------------------------------------------------------------

#include "framework/presentation/bootstrap/MobileKeyboardBootstrap.h"

namespace Orvex::UI {
namespace {

// Lets the fixture hand over the root canvas in code, where a scene would have it assigned
// already.
class Screen : public Presentation::UIViewController {
 public:
  void SetRootCanvas(std::shared_ptr<Engine::Canvas> canvas) { _rootCanvas = std::move(canvas); }
};

class Stack : public Presentation::UINavigationController {};

// Builds a window holding a navigation stack with one full-size screen, an input field on that
// screen, and the companion object beside the stack. The companion sits outside the screen, so it
// does not move with the shift.
class KeyboardTest : public Testing::UiComponentFixture {
 protected:
  KeyboardTest() {
    Engine::Screen::SetSize(1080, 1920);
    auto window = MakeCanvas("Window");
    auto stackObject = MakeUi("Stack", window.get());
    // Anchors at opposite corners with a zero size delta make the rectangle fill its parent, so
    // stack and screen cover the whole window.
    RT(*stackObject).SetAnchorMin({0, 0});
    RT(*stackObject).SetAnchorMax({1, 1});
    RT(*stackObject).SetSizeDelta({0, 0});
    stack = stackObject->AddComponent<Stack>();
    auto screenObject = MakeUi("Screen", stackObject.get());
    auto& screenRect = RT(*screenObject);
    screenRect.SetAnchorMin({0, 0});
    screenRect.SetAnchorMax({1, 1});
    screenRect.SetSizeDelta({0, 0});
    screenCanvas = screenObject->AddComponent<Engine::Canvas>();
    auto screen = screenObject->AddComponent<Screen>();
    screen->SetRootCanvas(screenCanvas);
    stack->Add(screen, false, Presentation::UIViewControllerPresentationMode::FullScreen);

    input = MakeUi("Input", screenObject.get());
    // Anchored to the bottom edge, so the y position below counts upwards from the bottom of the
    // screen.
    RT(*input).SetAnchorMin({0.5f, 0});
    RT(*input).SetAnchorMax({0.5f, 0});
    RT(*input).SetAnchoredPosition({0, 300});  // screen y 300
    target = MakeUi("KeyboardBar", window.get());
    target->SetActive(false);

    auto systemObject = Engine::GameObject::Create("EventSystem");
    system = systemObject->AddComponent<Engine::EventSystem>();
    keyboard = systemObject->AddComponent<MobileKeyboardBootstrap>();
    keyboard->_navigationController = stack.get();
    keyboard->_targetObject = target;
    // Both references are assigned by now, so the components get their first frame with the full
    // setup.
    engine.RunFrames(1);
  }
  Engine::Vector2 ScreenPosition() { return RT(*screenCanvas->GetGameObject()).anchoredPosition(); }

  std::shared_ptr<Stack> stack;
  std::shared_ptr<Engine::Canvas> screenCanvas;
  std::shared_ptr<Engine::GameObject> input, target;
  std::shared_ptr<Engine::EventSystem> system;
  std::shared_ptr<MobileKeyboardBootstrap> keyboard;
};

TEST_F(KeyboardTest, TheKeyboardMovesTheTopScreenUpOnAndroidAndBackWhenItCloses) {
  system->SetSelectedGameObject(input.get());
  Engine::Screen::SetKeyboard(true, 0);  // up, but its height not known yet
  engine.RunFrames(2);
  EXPECT_TRUE(target->ActiveSelf()) << "the keyboard's companion shows while it is up";
  EXPECT_EQ(ScreenPosition().y, 0) << "the shift waits for a height";
  Engine::Screen::SetKeyboard(true, 800);
  engine.RunFrames(1);
  // The shift is the keyboard height times the share of the screen above the input: 800 * (1920 -
  // 300) / 1920 = 675. The input then sits at 300 + 675 = 975, above the keyboard's 800.
  EXPECT_NEAR(ScreenPosition().y, 800.0f / (1920.0f / (1920.0f - 300.0f)), 1e-3);

  Engine::Screen::SetKeyboard(false, 0);
  engine.RunFrames(1);
  EXPECT_EQ(ScreenPosition(), (Engine::Vector2{0, 0}));
  EXPECT_FALSE(target->ActiveSelf());
}

TEST_F(KeyboardTest, SelectingTheCompanionCountsAsKeyboardInactive) {
  // The fixture leaves the companion inactive; it is switched on here before it becomes the
  // selected object.
  target->SetActive(true);
  system->SetSelectedGameObject(target.get());
  Engine::Screen::SetKeyboard(true, 800);
  engine.RunFrames(2);
  EXPECT_EQ(ScreenPosition().y, 0);
}

TEST_F(KeyboardTest, OtherPlatformsHaveNoKeyboardHeightSoNothingMoves) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  system->SetSelectedGameObject(input.get());
  Engine::Screen::SetKeyboard(true, 800);
  engine.RunFrames(3);
  EXPECT_EQ(keyboard->GetKeyboardHeight(), 0);
  EXPECT_EQ(ScreenPosition().y, 0);
  // The platform is global and the other keyboard tests rely on Android, so it is set back. The
  // checks above are EXPECTs, which do not return early, so this line runs even when one fails.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
}

}  // namespace
}  // namespace Orvex::UI
