/*
 * Checks how screen size and safe area become insets, and how these reach the rects and masks that
 * follow them. A provider watches the screen, turns the gap at the screen edges into an inset with
 * an outset of opposite sign, and calls Set on its registered consumers in priority order. Tests
 * set the screen first, then bring in the provider, then run frames, since both the watch and the
 * calls to consumers happen while frames run. A recording consumer logs its name into a list held
 * by the fixture, which makes the order of calls visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "framework/ui/safearea/UIRectMask2D.h"
#include "framework/ui/safearea/UISafeArea.h"
#include "framework/ui/safearea/UISafeAreaProvider.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector4;

// Keeps the last inset and ignores the outset and render mode. log has to point somewhere before
// the first Set, which Recorder takes care of.
class RecordingSafeArea : public Engine::Component, public IUISafeArea {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  unsigned int priority = 0;
  Vector4 lastInset;
  int GetObjectID() const override { return GetInstanceID(); }
  unsigned int GetPriority() const override { return priority; }
  void Set(Vector4 inset, Vector4, Engine::RenderMode) override {
    lastInset = inset;
    log->push_back(name);
  }
};

class SafeAreaTest : public Testing::UiComponentFixture {
 protected:
  void Screen(int w, int h, Rect safeArea) {
    Engine::Screen::SetSize(w, h);
    Engine::Screen::SetSafeArea(safeArea);
  }
  // Creates a recorder without registering it, so a test can choose when and how often that
  // happens.
  std::shared_ptr<RecordingSafeArea> Recorder(const std::string& name, unsigned int priority) {
    auto object = Engine::GameObject::Create(name);
    objects.push_back(object);
    auto r = object->AddComponent<RecordingSafeArea>();
    r->log = &log;
    r->name = name;
    r->priority = priority;
    return r;
  }
  static void ExpectVector(Vector4 actual, Vector4 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
  }

  std::vector<std::string> log;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(SafeAreaTest, MarginOnScreenEdgesGivesCurrentAreaAndInsets) {
  struct Case {
    int w, h;
    Rect safeArea;
    int margin;
    Rect current;
    // y is the top and w the bottom, with the sides in x and z. The margin counts only at edges
    // the safe area touches: in the first case the sides get 24, the bottom keeps 102 and the top
    // gets 2532 − 102 − 2338 = 92.
    Vector4 inset;
    bool applied;
  };
  const Case cases[] = {
      {.w = 1170, .h = 2532, .safeArea = {0, 102, 1170, 2338}, .margin = 24, .current = {24, 102, 1122, 2338},
       .inset = {24, 92, 24, 102}, .applied = true},
      {.w = 1080, .h = 2400, .safeArea = {0, 0, 1080, 2400}, .margin = 24, .current = {24, 24, 1032, 2352},
       .inset = {24, 24, 24, 24}, .applied = true},
      {.w = 1080, .h = 2400, .safeArea = {0, 0, 1080, 2320}, .margin = 24, .current = {24, 24, 1032, 2296},
       .inset = {24, 80, 24, 24}, .applied = true},
      // The whole screen with no margin: nothing to apply.
      {.w = 1080, .h = 2400, .safeArea = {0, 0, 1080, 2400}, .margin = 0, .current = {0, 0, 1080, 2400},
       .inset = {0, 0, 0, 0}, .applied = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w * 10000 + c.margin);
    Screen(c.w, c.h, c.safeArea);
    auto object = Engine::GameObject::Create("provider");
    auto provider = object->AddComponent<UISafeAreaProvider>();
    provider->_androidDefaultInset = c.margin;
    log.clear();
    auto consumer = Recorder("a", 0);
    provider->Register(consumer);
    engine.RunFrames(2);
    EXPECT_EQ(provider->currentSafeArea(), c.current);
    // With nothing to apply, Set is never called, so lastInset has nothing to compare.
    if (c.applied) {
      ExpectVector(provider->inset(), c.inset);
      ExpectVector(provider->outset(), {-c.inset.x, -c.inset.y, -c.inset.z, -c.inset.w});
      ExpectVector(consumer->lastInset, c.inset);
    }
    EXPECT_EQ(log.empty(), !c.applied);
    Engine::DestroyImmediate(object.get());
  }
}

TEST_F(SafeAreaTest, ConsumersBeforeTheFirstWatchGetTheRealArea) {
  Screen(1170, 2532, {0, 102, 1170, 2338});
  auto consumer = Recorder("a", 0);
  // A provider made late in a frame renders before its first watch: it has no area to hand out yet.
  bool registered = false;
  // The handler runs each frame, hence the flag. It captures locals by reference, so it is removed
  // before they go out of scope.
  const auto token = engine.runtime().AddFrameHandler(Engine::FramePhase::Tweens, [&] {
    if (registered) return;
    registered = true;
    UISafeAreaProvider::Instance()->Register(consumer);
  });
  engine.RunFrames(1);
  EXPECT_TRUE(log.empty());
  engine.RunFrames(2);
  engine.runtime().RemoveFrameHandler(token);
  ASSERT_FALSE(log.empty());
  // No margin is set here, so the 24 at the sides is the provider's default.
  ExpectVector(consumer->lastInset, {24, 92, 24, 102});
}

TEST_F(SafeAreaTest, SafeAreaComponentMovesAnchorsOnItsEdges) {
  Screen(1170, 2532, {0, 102, 1170, 2338});
  auto canvas = MakeCanvas();
  auto full = MakeUi("full", canvas.get());
  auto& fullRect = RT(*full);
  fullRect.SetAnchorMin({0, 0});
  fullRect.SetAnchorMax({1, 1});
  fullRect.SetSizeDelta({0, 0});
  struct Case {
    UISafeAreaEdge edges;
    // For All, 24 / 1170 = 0.020513 and 102 / 2532 = 0.040284 give the low corner, and 1 − 92 /
    // 2532 = 0.963665 the top. With Top alone the other three anchor values stay at 0 and 1.
    Vector2 min, max;
  };
  const Case cases[] = {
      {.edges = UISafeAreaEdge::All, .min = {0.020513f, 0.040284f}, .max = {0.979487f, 0.963665f}},
      {.edges = UISafeAreaEdge::Top, .min = {0, 0}, .max = {1, 0.963665f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edges));
    auto child = MakeUi("area", full.get());
    auto& rect = RT(*child);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto area = child->AddComponent<UISafeArea>();
    area->SetEdges(c.edges);
    engine.RunFrames(3);
    EXPECT_NEAR(rect.anchorMin().x, c.min.x, 1e-5);
    EXPECT_NEAR(rect.anchorMin().y, c.min.y, 1e-5);
    EXPECT_NEAR(rect.anchorMax().x, c.max.x, 1e-5);
    EXPECT_NEAR(rect.anchorMax().y, c.max.y, 1e-5);
    // Applying again starts from the template anchors, not the fitted ones.
    area->Set(UISafeAreaProvider::Instance()->inset(), UISafeAreaProvider::Instance()->outset(),
              Engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_NEAR(rect.anchorMin().x, c.min.x, 1e-5);
    EXPECT_NEAR(rect.anchorMax().y, c.max.y, 1e-5);
    Engine::DestroyImmediate(child.get());
  }
  // Destroyed areas must have left the provider's list, or it would go on calling Set on dead
  // components.
  EXPECT_TRUE(UISafeAreaProvider::Instance()->safeAreas().empty());
}

TEST_F(SafeAreaTest, RectMaskPaddingGrowsOnChosenEdges) {
  Screen(1170, 2532, {0, 102, 1170, 2338});
  auto canvas = MakeCanvas();
  auto object = MakeUi("mask", canvas.get());
  auto mask = object->AddComponent<UIRectMask2D>();
  mask->SetOriginalPadding({5, 6, 7, 8});
  mask->SetConformance(UISafeAreaConformance::Inset);
  mask->SetEdges(UISafeAreaEdge::Top | UISafeAreaEdge::Left);
  engine.RunFrames(3);
  // Mask padding runs left, bottom, right, top, unlike the insets: left 5 + 24 = 29, top 8 + 92 =
  // 100, the others unchanged.
  ExpectVector(mask->padding(), {29, 6, 7, 100});
  mask->SetConformance(UISafeAreaConformance::Outset);
  mask->SetEdges(UISafeAreaEdge::All);
  mask->Set(UISafeAreaProvider::Instance()->inset(), UISafeAreaProvider::Instance()->outset(),
            Engine::RenderMode::ScreenSpaceOverlay);
  // Computed from the original padding, not from the 29 and 100 of the previous pass.
  ExpectVector(mask->padding(), {5 - 24, 6 - 102, 7 - 24, 8 - 92});
}

TEST_F(SafeAreaTest, RectMaskClipsOnlyWhileItsCanvasIsOn) {
  Screen(1080, 1920, {0, 0, 1080, 1920});
  auto canvas = MakeCanvas();
  auto object = MakeUi("mask", canvas.get());
  RT(*object).SetSizeDelta({200, 200});
  auto mask = object->AddComponent<UIRectMask2D>();
  auto image = MakeUi("image", object.get())->AddComponent<Engine::Image>();
  engine.RunFrames(2);
  EXPECT_TRUE(image->hasClipRect());

  auto off = MakeCanvas("off");
  auto offCanvas = off->GetComponent<Engine::Canvas>();
  offCanvas->SetEnabled(false);
  mask->_canvas = offCanvas;
  // Cleared by hand, since the first half left a clip rect; if it came back within two frames, the
  // mask would be clipping under a disabled canvas.
  image->SetClipRect({}, false);
  engine.RunFrames(2);
  EXPECT_FALSE(image->hasClipRect());
}

TEST_F(SafeAreaTest, RegistrationsApplyBeforeRenderFromLowestNewPriority) {
  Screen(1170, 2532, {0, 102, 1170, 2338});
  auto provider = UISafeAreaProvider::Instance();
  auto early = Recorder("early", 0);
  provider->Register(early);
  engine.RunFrames(2);
  log.clear();

  auto a = Recorder("a", 3);
  auto b = Recorder("b", 1);
  auto c = Recorder("c", 1);
  provider->Register(a);
  provider->Register(b);
  provider->Register(c);
  // A second registration of the same consumer adds nothing: early, a, b and c make 4.
  provider->Register(a);
  EXPECT_EQ(provider->safeAreas().size(), 4u);
  engine.RunFrames(1);
  // Lower priority goes first and equal ones keep registration order. early, at 0, lies below the
  // lowest new priority of 1 and was served before, so it is not called again.
  EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a"}));
  log.clear();
  engine.RunFrames(1);
  EXPECT_TRUE(log.empty());

  // A change while the watch is off is ignored, also after it is on again; a later one acts.
  provider->SetSafeAreaRecalculationEnabled(false);
  Engine::Screen::SetSafeArea({0, 80, 1170, 2400});
  engine.RunFrames(1);
  provider->SetSafeAreaRecalculationEnabled(true);
  engine.RunFrames(1);
  EXPECT_TRUE(log.empty());
  Engine::Screen::SetSafeArea({0, 90, 1170, 2400});
  engine.RunFrames(1);
  // A changed area reaches all four consumers, early included, unlike a new registration.
  EXPECT_EQ(log, (std::vector<std::string>{"early", "b", "c", "a"}));
  ExpectVector(a->lastInset, {24, 2532 - 90 - 2400, 24, 90});
}

}  // namespace
}  // namespace Orvex::UI
