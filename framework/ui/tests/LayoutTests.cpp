/*
 * Covers a horizontal layout group that can run right to left, a grid group's access to its rect
 * transform, and an aspect-ratio fitter that takes its ratio from the parent, the screen or its
 * own settings. The row tests change one setting at a time on three children of 100 by 40, force a
 * rebuild and compare world corners. The fitter tests configure the component while its object is
 * inactive, so that activation applies the finished settings, then change the surroundings and
 * update again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"
#include "framework/ui/layout/UIAspectRatioFitter.h"
#include "framework/ui/layout/UIGridLayoutGroup.h"
#include "framework/ui/layout/UIHorizontalLayoutGroup.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using AspectMode = Engine::AspectRatioFitter::AspectMode;

class HorizontalLayoutTest : public Testing::UiComponentFixture {
 protected:
  HorizontalLayoutTest() : canvas(MakeCanvas()), group(MakeUi("row", canvas.get())) {
    auto& t = RT(*group);
    // Anchors and pivot at the bottom left put the group's own corner at the origin, so its world
    // x runs from 0 to 500 and its top is at y 100.
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0, 0});
    t.SetSizeDelta({500, 100});
    row = group->AddComponent<UIHorizontalLayoutGroup>();
    row->SetPadding({.left = 20, .right = 30, .top = 5, .bottom = 0});
    row->SetSpacing(10);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    for (int i = 0; i < 3; ++i) {
      auto child = MakeUi("child", group.get());
      RT(*child).SetSizeDelta({100, 40});
      children.push_back(child);
    }
  }
  void Layout() { Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RT(*group)); }
  // Left edges in world x (the group sits at x 0).
  std::vector<float> Lefts() {
    std::vector<float> out;
    // Corner 0 is the bottom left and corner 1 the top left, which is why the tests read heights
    // from corner 1.
    for (auto& c : children) out.push_back(RT(*c).GetWorldCorners()[0].x);
    return out;
  }

  std::shared_ptr<Engine::GameObject> canvas, group;
  std::shared_ptr<UIHorizontalLayoutGroup> row;
  std::vector<std::shared_ptr<Engine::GameObject>> children;
};

TEST_F(HorizontalLayoutTest, LeftToRightFromTheLeftPadding) {
  Layout();
  auto lefts = Lefts();
  EXPECT_FLOAT_EQ(lefts[0], 20);
  // Each step is a child's width plus the spacing: 20 + 100 + 10 = 130, then 240.
  EXPECT_FLOAT_EQ(lefts[1], 130);
  EXPECT_FLOAT_EQ(lefts[2], 240);
  EXPECT_EQ(RT(*children[0]).anchorMin(), UIHorizontalLayoutGroup::TopLeft);
  // Vertically below the top padding, as the toolkit places it.
  EXPECT_FLOAT_EQ(RT(*children[0]).GetWorldCorners()[1].y, 95);
}

TEST_F(HorizontalLayoutTest, RightToLeftMeasuresFromTheRightEdgeFirstChildRightmost) {
  // The right padding of 30 now sets the start, and the first child keeps the first place in the
  // order. Its left edge is at 500 - 30 - 100 = 370, followed by 260 and 150. The children are
  // anchored at the top right, so their offsets count from that edge.
  row->_isRightToLeft = true;
  Layout();
  auto lefts = Lefts();
  // 30, 140 and 250 from the right edge (500) to each child's right edge.
  EXPECT_FLOAT_EQ(500 - (lefts[0] + 100), 30);
  EXPECT_FLOAT_EQ(500 - (lefts[1] + 100), 140);
  EXPECT_FLOAT_EQ(500 - (lefts[2] + 100), 250);
  EXPECT_EQ(RT(*children[0]).anchorMin(), UIHorizontalLayoutGroup::TopRight);
  EXPECT_EQ(RT(*children[0]).anchorMax(), UIHorizontalLayoutGroup::TopRight);
  EXPECT_FLOAT_EQ(RT(*children[0]).GetWorldCorners()[1].y, 95);
}

TEST_F(HorizontalLayoutTest, MiddleAlignmentCentresBothDirectionsAlike) {
  // The padding leaves 460 units, and the row takes 3 * 100 + 2 * 10 = 320. Half of the remaining
  // 140 plus the padding of 20 puts the left end at 90 in either direction.
  row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
  row->SetPadding({.left = 20, .right = 20, .top = 0, .bottom = 0});
  Layout();
  auto ltr = Lefts();
  row->_isRightToLeft = true;
  row->SetDirty();
  Layout();
  auto rtl = Lefts();
  // The row of 320 is centred: from 90 to 410; right to left the same span, mirrored order.
  EXPECT_FLOAT_EQ(ltr[0], 90);
  EXPECT_FLOAT_EQ(rtl[2], 90);
  EXPECT_FLOAT_EQ(rtl[0], ltr[2]);
  EXPECT_FLOAT_EQ(rtl[1], ltr[1]);
}

TEST_F(HorizontalLayoutTest, ControlledAndExpandedSizesRightToLeft) {
  // Once the group controls the width, the children's own 100 no longer counts; the space is split
  // into equal shares of about 143.33. The first child ends 30 short of the right edge and the
  // last one starts exactly at the left padding of 20.
  row->SetChildControlWidth(true);
  row->SetChildForceExpandWidth(true);
  row->_isRightToLeft = true;
  Layout();
  // 500 − 50 padding − 20 spacing = 430 shared by three flexible children of preferred 0.
  auto lefts = Lefts();
  float width = 430.0f / 3;
  EXPECT_NEAR(RT(*children[0]).rect().width, width, 1e-3);
  EXPECT_NEAR(lefts[0], 500 - 30 - width, 1e-3);
  EXPECT_NEAR(lefts[2], 20, 1e-3);
}

TEST_F(HorizontalLayoutTest, AControlledHeightNeverFallsBelowAMinimumAboveThePreferredOrTheRow) {
  row->SetChildControlHeight(true);
  // Minimum 150 over a preferred 60 in a row of 100 (95 inside the padding): the minimum holds;
  // a child without a minimum gets its preferred height.
  auto tall = children[0]->AddComponent<Engine::LayoutElement>();
  tall->SetMinHeight(150);
  tall->SetPreferredHeight(60);
  children[1]->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(60);
  Layout();
  EXPECT_FLOAT_EQ(RT(*children[0]).rect().height, 150);
  EXPECT_FLOAT_EQ(RT(*children[1]).rect().height, 60);
}

TEST(UIGridLayoutGroupTest, AnswersItsRectTransform) {
  // Declared first, so it is destroyed last and the engine outlives the object and its components.
  Engine::Testing::EngineHarness engine;
  auto o = Engine::GameObject::Create("grid");
  auto& t = Engine::RectTransform::GetOrAdd(*o);
  auto grid = o->AddComponent<UIGridLayoutGroup>();
  EXPECT_EQ(&grid->rectTransform(), &t);
}

// ---- Aspect-ratio fitter ------------------------------------------------------------------------

class AspectRatioFitterTest : public Testing::UiComponentFixture {
 protected:
  AspectRatioFitterTest() : parent(MakeUi("parent")), object(MakeUi("fitted", parent.get())) {
    // 300 by 600 gives the parent the ratio 0.5 that the clamping tests start from.
    RT(*parent).SetSizeDelta({300, 600});
  }
  // The callback runs before the object is switched on again. Setting the fields after activation
  // would need an explicit UpdateAspectRatio, as the later steps of the tests show.
  std::shared_ptr<UIAspectRatioFitter> AddFitter(const std::function<void(UIAspectRatioFitter&)>& setUp) {
    object->SetActive(false);
    auto fitter = object->AddComponent<UIAspectRatioFitter>();
    setUp(*fitter);
    object->SetActive(true);
    return fitter;
  }
  std::shared_ptr<Engine::GameObject> parent, object;
};

TEST_F(AspectRatioFitterTest, ClampedRatioOfTheParent) {
  struct Case {
    bool hasMin;
    float min;
    bool hasMax;
    float max;
    float ratio;
  };
  // The parent's 0.5 is raised to a minimum of 1, lowered to a maximum of 0.25, or kept when it
  // lies between 0.2 and 0.8. A bound counts only with its flag set: in the second case a maximum
  // of 0 without the flag leaves 0.5 as it is.
  const Case cases[] = {
      {.hasMin = true, .min = 1.0f, .hasMax = false, .max = 0, .ratio = 1.0f},
      {.hasMin = false, .min = 0, .hasMax = false, .max = 0, .ratio = 0.5f},
      {.hasMin = false, .min = 0, .hasMax = true, .max = 0.25f, .ratio = 0.25f},
      {.hasMin = true, .min = 0.2f, .hasMax = true, .max = 0.8f, .ratio = 0.5f},
  };
  for (const auto& c : cases) {
    auto fitter = AddFitter([&](UIAspectRatioFitter& f) {
      f._conformType = UIAspectRatioFitter::Type::Clamped;
      f._clampedAspectRatioDefinition = {.aspectMode = AspectMode::WidthControlsHeight,
                                         .hasMinValue = c.hasMin,
                                         .minValue = c.min,
                                         .hasMaxValue = c.hasMax,
                                         .maxValue = c.max};
    });
    EXPECT_EQ(fitter->aspectMode(), AspectMode::WidthControlsHeight);
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), c.ratio);
    // Only the component is destroyed, so the next case adds a fresh fitter to the same object.
    Engine::DestroyImmediate(fitter.get());
  }
}

TEST_F(AspectRatioFitterTest, ClampedFollowsTheParentAndIgnoresAnEmptyOne) {
  auto fitter = AddFitter([](UIAspectRatioFitter& f) {
    f._conformType = UIAspectRatioFitter::Type::Clamped;
    f._clampedAspectRatioDefinition.aspectMode = AspectMode::FitInParent;
  });
  EXPECT_FLOAT_EQ(fitter->aspectRatio(), 0.5f);
  // A size of 0 by 0 has no ratio, so the last valid one is kept.
  RT(*parent).SetSizeDelta({0, 0});
  fitter->UpdateAspectRatio();
  EXPECT_FLOAT_EQ(fitter->aspectRatio(), 0.5f) << "an empty parent changes nothing";
  RT(*parent).SetSizeDelta({400, 200});
  // The flag defers the update to the next frame, which clears it and picks up 400 / 200 = 2.
  fitter->_delayedSetDirty = true;
  engine.RunFrames(1);
  EXPECT_FALSE(fitter->_delayedSetDirty);
  EXPECT_FLOAT_EQ(fitter->aspectRatio(), 2);
}

TEST_F(AspectRatioFitterTest, ScreenBasedChoosesTheNearestShapeLastAmongEquals) {
  Engine::Screen::SetSize(1080, 2400);
  auto fitter = AddFitter([](UIAspectRatioFitter& f) {
    f._conformType = UIAspectRatioFitter::Type::ScreenBased;
    // The screen's shape is 1080 / 2400 = 0.45. 9 / 20 matches it exactly, while 9 / 16 = 0.5625
    // is further off. The entry of 0 by 0 has no shape and must not win, although it comes last.
    f._screenBasedAspectRatioDefinitions = {
        {.aspectMode = AspectMode::WidthControlsHeight, .screenRatio = {9, 16}, .targetAspectRatio = 1.5f},
        {.aspectMode = AspectMode::HeightControlsWidth, .screenRatio = {9, 20}, .targetAspectRatio = 2.5f},
        {.aspectMode = AspectMode::WidthControlsHeight, .screenRatio = {0, 0}, .targetAspectRatio = 9},
    };
  });
  EXPECT_EQ(fitter->aspectMode(), AspectMode::HeightControlsWidth);
  EXPECT_FLOAT_EQ(fitter->aspectRatio(), 2.5f);

  fitter->_screenBasedAspectRatioDefinitions.push_back(
      {.aspectMode = AspectMode::FitInParent, .screenRatio = {18, 40}, .targetAspectRatio = 3});
  fitter->UpdateAspectRatio();
  EXPECT_FLOAT_EQ(fitter->aspectRatio(), 3) << "an equal distance later in the list wins";

  fitter->_screenBasedAspectRatioDefinitions.clear();
  fitter->UpdateAspectRatio();
  EXPECT_FLOAT_EQ(fitter->aspectRatio(), 3) << "an empty list changes nothing";
}

TEST_F(AspectRatioFitterTest, DefaultKeepsTheTemplateValues) {
  auto fitter = AddFitter([](UIAspectRatioFitter& f) {
    // No conform type is chosen here, so an update has to leave both the mode and the ratio of 4
    // untouched and still size the height from the width.
    f.SetAspectMode(AspectMode::WidthControlsHeight);
    f.SetAspectRatio(4);
  });
  fitter->UpdateAspectRatio();
  EXPECT_FLOAT_EQ(fitter->aspectRatio(), 4);
  EXPECT_FLOAT_EQ(RT(*object).rect().height, RT(*object).rect().width / 4);
}

}  // namespace
}  // namespace Orvex::UI
