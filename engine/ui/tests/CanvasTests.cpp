/*
 * Checks where a canvas gets its size, scale and sorting from, which canvas answers for an object,
 * and how canvas groups combine along a chain of parents. Placement driven by the screen is
 * applied by a layout pass, so those tests run a frame before they look; nearest-canvas lookups,
 * sorting and group state are expected at once. The table tests build new objects per row and
 * destroy them at its end, except the placement test, whose rows share one canvas and rely on the
 * pass to undo the row before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Engine::UiTest::ExpectNear;

namespace {

class CanvasTest : public UiTest::UiFixture {};

// Counts the group notifications that reach its object.
class GroupListener : public UIBehaviour {
 public:
  int changes = 0;

 protected:
  void OnCanvasGroupChanged() override { ++changes; }
};

TEST_F(CanvasTest, RootCanvasFollowsTheScreenAtTheNextLayoutPass) {
  auto canvas = MakeCanvas();
  auto& t = RT(*canvas);
  // The screen starts at 1000 by 2000, and the position is its centre, where the root's pivot
  // lies.
  ExpectNear(t.sizeDelta(), {1000, 2000});
  ExpectNear(t.position(), {500, 1000});

  Screen::SetSize(800, 600);
  ExpectNear(t.sizeDelta(), {1000, 2000});  // not before the pass
  engine.RunFrames(1);
  ExpectNear(t.sizeDelta(), {800, 600});
  auto corners = t.GetWorldCorners();
  // Corner 0 is the lower left one and corner 2 the upper right.
  ExpectNear(corners[0], {0, 0});
  ExpectNear(corners[2], {800, 600});

  // A world-space canvas keeps the placement it is given.
  auto world = MakeCanvas("World");
  // The mode is switched before the size is set. A canvas still driven by the screen would read
  // 800 by 600 after the frame, not 10 by 10.
  world->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  RT(*world).SetSizeDelta({10, 10});
  engine.RunFrames(1);
  ExpectNear(RT(*world).sizeDelta(), {10, 10});
}

// A root canvas's placement is the screen's: whichever field is changed by hand, the next pass puts
// it back (a pass that finds everything in place changes nothing).
TEST_F(CanvasTest, ARootCanvasPutsBackAnyFieldOfItsPlacementAtTheNextPass) {
  auto canvas = MakeCanvas();
  auto& t = RT(*canvas);
  engine.RunFrames(1);
  // A frame with nothing to correct must leave the stamp alone; a pass that wrote the same
  // placement again and raised the stamp would fail here.
  const std::uint64_t placed = t.geometryStamp();
  engine.RunFrames(1);
  EXPECT_EQ(t.geometryStamp(), placed);
  struct Case {
    const char* field;
    std::function<void()> change;
  };
  // The rows run on one canvas, each starting from what the last pass restored. The depth row
  // keeps x and y at the right centre, 500 and 1000, and moves z alone, so checks of x and y would
  // miss it.
  const Case cases[] = {
      {"anchor min", [&] { t.SetAnchorMin({0.25f, 0}); }},
      {"anchor max", [&] { t.SetAnchorMax({0, 0.5f}); }},
      {"pivot", [&] { t.SetPivot({0, 1}); }},
      {"rotation", [&] { t.SetLocalRotation(Quaternion::Euler(0, 0, 30)); }},
      {"scale", [&] { t.SetLocalScale({2, 2, 2}); }},
      {"size", [&] { t.SetSizeDelta({10, 10}); }},
      {"position", [&] { t.SetAnchoredPosition({3, 4}); }},
      {"depth", [&] { t.SetAnchoredPosition3D({500, 1000, 7}); }},
  };
  for (const auto& c : cases) {
    c.change();
    engine.RunFrames(1);
    ExpectNear(t.sizeDelta(), {1000, 2000});
    // The size alone does not reveal a wrong scale or rotation: scaled by 2 about its centre, the
    // rect keeps a sizeDelta of 1000 by 2000 while corner 0 goes to -500, -1000.
    const auto corners = t.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3) << c.field;
    EXPECT_NEAR(corners[0].y, 0, 1e-3) << c.field;
    EXPECT_NEAR(corners[0].z, 0, 1e-3) << c.field;
    EXPECT_NEAR(corners[2].x, 1000, 1e-3) << c.field;
    EXPECT_NEAR(corners[2].y, 2000, 1e-3) << c.field;
    EXPECT_EQ(t.anchoredPosition3D().z, 0) << c.field;
  }
}

TEST_F(CanvasTest, NestedCanvasTakesTheRootsScaleAndSortingUnlessItOverrides) {
  auto root = MakeCanvas();
  auto rootCanvas = root->GetComponent<Canvas>();
  rootCanvas->SetScaleFactor(3);
  rootCanvas->SetSortingOrder(5);
  auto nestedObject = MakeChild(*root, "Nested");
  auto nested = nestedObject->AddComponent<Canvas>();
  // Kept but without effect for now: the getter gives the root's 5 until overriding is switched
  // on, then this 9 without it being set again.
  nested->SetSortingOrder(9);

  EXPECT_TRUE(rootCanvas->isRootCanvas());
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), rootCanvas.get());
  EXPECT_FLOAT_EQ(nested->scaleFactor(), 3);
  EXPECT_EQ(nested->sortingOrder(), 5);
  nested->SetOverrideSorting(true);
  EXPECT_EQ(nested->sortingOrder(), 9);
  // The nested canvas is not driven by the screen.
  ExpectNear(RT(*nestedObject).sizeDelta(), {100, 100});

  auto leaf = MakeChild(*nestedObject, "Leaf");
  EXPECT_EQ(Canvas::Of(leaf.get()), nested.get());
  // A disabled canvas is passed over and the search goes on upwards, with no frame needed.
  nested->SetEnabled(false);
  EXPECT_EQ(Canvas::Of(leaf.get()), rootCanvas.get());
}

// The nearest canvas is asked again and again while texts are laid out; whatever changes between two
// questions, the second answer is the hierarchy's as it now stands.
TEST_F(CanvasTest, TheNearestCanvasFollowsEveryChangeOfTheHierarchyBetweenTwoQuestions) {
  // Root holds Middle, which holds Leaf; Other is a canvas of its own beside them.
  struct Scene {
    std::shared_ptr<GameObject> root, other, middle, leaf;
  };
  struct Case {
    const char* change;
    bool nestedCanvas;  // the middle object has a canvas of its own before the change
    std::function<void(Scene&)> apply;
    const char* expected;  // the object whose canvas answers, or "" for none
  };
  // In the row that deactivates the middle object the leaf becomes inactive along with it, yet it
  // still gets an answer, the root's canvas.
  const Case cases[] = {
      {"a canvas added in between", false, [](Scene& s) { s.middle->AddComponent<Canvas>(); }, "Middle"},
      {"the nested canvas disabled", true, [](Scene& s) { s.middle->GetComponent<Canvas>()->SetEnabled(false); }, "Root"},
      {"the nested canvas destroyed", true, [](Scene& s) { DestroyImmediate(s.middle->GetComponent<Canvas>().get()); }, "Root"},
      {"the nested canvas's object deactivated", true, [](Scene& s) { s.middle->SetActive(false); }, "Root"},
      {"moved under another canvas", false, [](Scene& s) { s.leaf->SetParent(s.other.get()); }, "Other"},
      {"the root canvas disabled", false, [](Scene& s) { s.root->GetComponent<Canvas>()->SetEnabled(false); }, ""},
      {"the nested canvas's object destroyed, the leaf moved out first", true,
       [](Scene& s) {
         // Destroying an object takes its children along, so the leaf has to leave before the
         // middle goes.
         s.leaf->SetParent(s.root.get());
         DestroyImmediate(s.middle.get());
       },
       "Root"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    Scene s;
    s.root = MakeCanvas("Root");
    s.other = MakeCanvas("Other");
    s.middle = MakeChild(*s.root, "Middle");
    s.leaf = MakeChild(*s.middle, "Leaf");
    if (c.nestedCanvas) s.middle->AddComponent<Canvas>();
    // This first question matters: an answer remembered here and not renewed after the change
    // would come back below as the old canvas.
    ASSERT_EQ(Canvas::Of(s.leaf.get()), (c.nestedCanvas ? s.middle : s.root)->GetComponent<Canvas>().get());
    c.apply(s);
    const Canvas* answer = Canvas::Of(s.leaf.get());
    // An empty name stands for no canvas: with the root's disabled, no enabled one is left above
    // the leaf.
    if (*c.expected == '\0') {
      EXPECT_EQ(answer, nullptr);
    } else {
      ASSERT_NE(answer, nullptr);
      EXPECT_EQ(answer->GetGameObject()->Name(), c.expected);
    }
    // Middle and leaf go with the root that holds them, so the next row starts without canvases
    // from this one.
    DestroyImmediate(s.root.get());
    DestroyImmediate(s.other.get());
  }
}

// Against a reference of 1080 by 1920, a screen of 1080 by 2340 has a width ratio of 1 and a
// height ratio of 2340 / 1920 = 1.21875. Expand takes the smaller and Shrink the larger. Matching
// halfway takes the geometric mean, the root of 1 * 1.21875 or about 1.104, not the plain mean of
// about 1.109.
TEST_F(CanvasTest, ScalerSetsTheRootScaleFactorPerMode) {
  Screen::SetSize(1080, 2340);
  struct Case {
    std::string name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    float dpi;
    CanvasScaler::Unit unit;
    float factor, pixelsPerUnit;
  };
  using M = CanvasScaler::ScaleMode;
  using S = CanvasScaler::ScreenMatchMode;
  using U = CanvasScaler::Unit;
  // Physical sizes divide the dpi by the units in an inch: 144 / 72 = 2 for points, 144 / 1 for
  // inches. Pixels per unit are 100 * 72 / 96 = 75 for points and 100 / 96 for inches. A dpi of 0
  // means none is reported, and 96 takes its place: 96 / 72.
  const std::vector<Case> cases = {
      {"constant pixel size", M::ConstantPixelSize, S::MatchWidthOrHeight, 0, 420, U::Points, 1.5f, 100},
      {"match width", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0, 420, U::Points, 1, 100},
      {"match height", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1, 420, U::Points, 2340.0f / 1920, 100},
      {"match halfway", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, 420, U::Points,
       std::sqrt(2340.0f / 1920), 100},
      {"expand", M::ScaleWithScreenSize, S::Expand, 0, 420, U::Points, 1, 100},
      {"shrink", M::ScaleWithScreenSize, S::Shrink, 0, 420, U::Points, 2340.0f / 1920, 100},
      {"physical points", M::ConstantPhysicalSize, S::Expand, 0, 144, U::Points, 2, 75},
      {"physical inches", M::ConstantPhysicalSize, S::Expand, 0, 144, U::Inches, 144, 100.0f / 96},
      {"no reported dpi", M::ConstantPhysicalSize, S::Expand, 0, 0, U::Points, 96.0f / 72, 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetDpi(c.dpi);
    auto canvas = MakeCanvas();
    auto scaler = canvas->AddComponent<CanvasScaler>();
    // Set in every row, though the constant pixel size row alone expects 1.5; the other modes must
    // ignore it.
    scaler->scaleFactor = 1.5f;
    scaler->uiScaleMode = c.mode;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.matchWidthOrHeight;
    scaler->referenceResolution = {1080, 1920};
    scaler->physicalUnit = c.unit;
    // One frame has to do both steps: the scaler sets the factor and the canvas takes its size
    // from it.
    engine.RunFrames(1);
    auto* cv = canvas->GetComponent<Canvas>().get();
    EXPECT_NEAR(cv->scaleFactor(), c.factor, 1e-4);
    EXPECT_NEAR(cv->referencePixelsPerUnit(), c.pixelsPerUnit, 1e-4);
    // The screen size over the factor: at 1.21875 the canvas measures about 886 by 1920.
    ExpectNear(RT(*canvas).sizeDelta(), Vector2{1080, 2340} / c.factor, 1e-2f);
    DestroyImmediate(canvas.get());
  }
}

TEST_F(CanvasTest, ScalerOfAWorldSpaceCanvasUsesDynamicPixelsPerUnit) {
  auto canvas = MakeCanvas();
  canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  auto scaler = canvas->AddComponent<CanvasScaler>();
  // Has no effect in world space, where the factor comes from dynamicPixelsPerUnit and not from
  // the screen's ratio to the reference.
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->dynamicPixelsPerUnit = 3;
  // Applies the settings at once, so no frame is run.
  scaler->Handle();
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 3);
}

TEST_F(CanvasTest, DisabledScalerReturnsTheCanvasToItsDefaults) {
  auto canvas = MakeCanvas();
  auto scaler = canvas->AddComponent<CanvasScaler>();
  scaler->scaleFactor = 2;
  scaler->Handle();
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2);
  scaler->SetEnabled(false);
  // The factor is back at 1 as soon as the scaler is off, without a Handle call or a frame.
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1);
}

// Chain: root group → middle group → leaf (which may have its own group).
TEST_F(CanvasTest, CanvasGroupsCombineUpTheChainUntilOneIgnoresItsParents) {
  struct Case {
    std::string name;
    bool middleIgnoresParents;
    bool leafHasGroup;
    bool leafIgnoresParents;
    bool rootEnabled;
    float alpha;
    bool interactable, blocks;
  };
  // Root: alpha 0.5, interactable, blocks off. Middle: alpha 0.5, not interactable, blocks.
  // Leaf group: alpha 0.8, interactable, blocks.
  const std::vector<Case> cases = {
      {"everything counts", false, false, false, true, 0.25f, false, false},
      {"the middle ends the chain", true, false, false, true, 0.5f, false, true},
      {"a leaf group adds its alpha", false, true, false, true, 0.2f, false, false},
      {"a leaf group that ignores its parents", false, true, true, true, 0.8f, true, true},
      {"a disabled root does not count", false, false, false, false, 0.5f, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = MakeCanvas();
    auto root = canvas->AddComponent<CanvasGroup>();
    root->SetAlpha(0.5f);
    root->SetBlocksRaycasts(false);
    // A disabled group drops out as if it were absent, which leaves the middle's own alpha of 0.5
    // and its blocking.
    root->SetEnabled(c.rootEnabled);
    auto middleObject = MakeChild(*canvas, "Middle");
    auto middle = middleObject->AddComponent<CanvasGroup>();
    middle->SetAlpha(0.5f);
    middle->SetInteractable(false);
    middle->SetIgnoreParentGroups(c.middleIgnoresParents);
    auto leaf = MakeChild(*middleObject, "Leaf");
    // The leaf's group keeps its default flags, so it affects the result through its alpha and, in
    // one row, by ending the chain.
    if (c.leafHasGroup) {
      auto group = leaf->AddComponent<CanvasGroup>();
      group->SetAlpha(0.8f);
      group->SetIgnoreParentGroups(c.leafIgnoresParents);
    }
    EXPECT_FLOAT_EQ(CanvasGroup::GetCombinedAlpha(leaf.get()), c.alpha);
    EXPECT_EQ(CanvasGroup::IsInteractableInHierarchy(leaf.get()), c.interactable);
    EXPECT_EQ(CanvasGroup::BlocksRaycastsInHierarchy(leaf.get()), c.blocks);
    DestroyImmediate(canvas.get());
  }
}

TEST_F(CanvasTest, CanvasGroupChangesNotifyTheSubtreeOncePerChange) {
  auto canvas = MakeCanvas();
  auto group = canvas->AddComponent<CanvasGroup>();
  auto child = MakeChild(*canvas);
  auto listener = child->AddComponent<GroupListener>();
  // Sits under a separate root, so no change of the group may reach it.
  auto outside = MakeCanvas("Outside")->AddComponent<GroupListener>();

  group->SetInteractable(false);
  group->SetInteractable(false);  // unchanged
  group->SetBlocksRaycasts(false);
  group->SetAlpha(0.3f);  // read where used, announced to nobody
  // One for interactable and one for the raycast setting; the repeated value and the alpha add
  // nothing.
  EXPECT_EQ(listener->changes, 2);
  // Switching the group off is announced too, and its stored interactable of false stops counting
  // for the child.
  group->SetEnabled(false);
  EXPECT_EQ(listener->changes, 3);
  EXPECT_TRUE(CanvasGroup::IsInteractableInHierarchy(child.get()));
  EXPECT_EQ(outside->changes, 0);
}

}  // namespace
