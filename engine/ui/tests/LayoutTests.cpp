/*
 * Builds small UI trees under a canvas and checks where layout groups, grids and fitters put their
 * children and how large they make them. A typical test creates a group object, sets its options,
 * adds children, runs one engine frame so that queued layout is rebuilt, and then compares each
 * child's rect with hand-computed numbers. Rects are read from world corners and turned into
 * distances from the group's top-left corner, so the expected values do not depend on where the
 * group sits on the canvas. Other tests count placement passes to pin down when a layout is
 * rebuilt, and the aspect ratio tests read sizes without running a frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Engine::UiTest::ExpectNear;

namespace {

// A child's rect relative to its group: left and top edges measured from the group's top-left
// corner (y down), and its size.
struct Box {
  // Filled by position in the case tables, so the order left, top, width, height matters.
  float left, top, width, height;
};

// Uses corner 0 as bottom left, 1 as top left and 2 as top right. World y points up, so the top
// distance is the group's y minus the child's. World corners include scale: a 100 wide child
// scaled by 0.5 measures 50.
Box BoxIn(const RectTransform& group, const RectTransform& child) {
  Vector3 g = group.GetWorldCorners()[1];
  auto c = child.GetWorldCorners();
  return {c[1].x - g.x, g.y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

void ExpectBox(const Box& actual, const Box& expected) {
  EXPECT_NEAR(actual.left, expected.left, 1e-3);
  EXPECT_NEAR(actual.top, expected.top, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

// A size of -1 counts as not set, so a case names just the sizes it cares about and leaves the
// rest to other layout elements or to the default of 0.
struct ElementSizes {
  float min = -1, preferred = -1, flexible = -1;
};

class LayoutTest : public UiTest::UiFixture {
 protected:
  std::shared_ptr<GameObject> canvas = MakeCanvas();

  // A group object of `size` centred on the canvas.
  std::shared_ptr<GameObject> MakeGroupObject(Vector2 size) {
    auto o = MakeChild(*canvas, "Group");
    RT(*o).SetSizeDelta(size);
    return o;
  }
  // Children sized `size`, pivot (0.5, 0.5), with optional layout element sizes on `axis`.
  std::vector<RectTransform*> AddChildren(GameObject& group, int count, Vector2 size,
                                          const std::vector<ElementSizes>& elements = {}, int axis = 0) {
    // The raw pointers do not own the children, which live under the group; don't use them after
    // the group is destroyed.
    std::vector<RectTransform*> out;
    for (int i = 0; i < count; ++i) {
      auto c = MakeChild(group, "Item" + std::to_string(i));
      RT(*c).SetSizeDelta(size);
      // Children beyond the end of `elements` get no LayoutElement at all. With the default empty
      // list none has one, so a group that controls their size sees a preferred size of 0.
      if (static_cast<size_t>(i) < elements.size()) {
        auto e = c->AddComponent<LayoutElement>();
        const auto& s = elements[static_cast<size_t>(i)];
        // Just the chosen axis is written. The other one stays unset, which is why some expected
        // boxes below have a height of 0.
        if (axis == 0) {
          e->SetMinWidth(s.min);
          e->SetPreferredWidth(s.preferred);
          e->SetFlexibleWidth(s.flexible);
        } else {
          e->SetMinHeight(s.min);
          e->SetPreferredHeight(s.preferred);
          e->SetFlexibleHeight(s.flexible);
        }
      }
      out.push_back(&RT(*c));
    }
    return out;
  }
};

// Counts placement passes by overriding the vertical step and then forwarding to the real group,
// so the layout result is the same as without the counter. One rebuild of the group adds one.
template <class Group>
class CountingGroup : public Group {
 public:
  int verticalPlacements = 0;
  void SetLayoutVertical() override {
    ++verticalPlacements;
    Group::SetLayoutVertical();
  }
};

// A layout element of another class than the toolkit's, answering with priority 2.
class FixedElement : public Component, public ILayoutElement {
 public:
  // A plain field: writing it does not queue a rebuild, so a test that changes it after the first
  // frame has to force one.
  float width = -1;
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return -1; }
  float preferredWidth() const override { return width; }
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return -1; }
  float preferredHeight() const override { return -1; }
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 2; }
};

// Two elements sit on one child, and each size is looked up separately: a higher priority wins
// just for the sizes it sets, and a negative answer passes the question on to the next element.
TEST_F(LayoutTest, LayoutSizesComeFromTheHighestPriorityThatSetsThem) {
  auto o = MakeGroupObject({500, 100});
  auto group = o->AddComponent<HorizontalLayoutGroup>();
  // Without this the single child would be stretched over the 500 wide group and its preferred
  // width could not be seen in the box.
  group->SetChildForceExpandWidth(false);
  auto children = AddChildren(*o, 1, {10, 10}, {{.min = 30, .preferred = 60}});
  auto fixed = children[0]->GetGameObject()->AddComponent<FixedElement>();
  const RectTransform& child = *children[0];

  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(child), 60);  // priority 2 sets nothing yet
  fixed->width = 80;
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(child), 80);
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(child), 30);       // still only the element sets it
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(child), 0);
  // The 10 from priority 2 replaces the element's 60, and is then raised to the minimum of 30 that
  // the other element sets.
  fixed->width = 10;  // preferred never reads below min
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(child), 30);
  fixed->width = 80;
  engine.RunFrames(1);
  ExpectBox(BoxIn(RT(*o), child), {0, 0, 80, 100});  // the height is force-expanded
  // A disabled element no longer answers, so the width falls back to the 60 of the LayoutElement.
  // The rebuild is forced so that the result can be read without another frame.
  fixed->SetEnabled(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(RT(*o));
  ExpectBox(BoxIn(RT(*o), child), {0, 0, 60, 100});
}

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByPaddingSpacingAlignmentAndFlexibility) {
  // Group 500 × 100, padding left 20, right 30, top 5, bottom 5, spacing 10; children 100 × 40.
  struct Case {
    std::string name;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // `control` and `expand` are each applied to both axes below, so a controlled child without
    // force-expand takes its preferred height, 0 here as no height is set.
    bool control = false, expand = false, reverse = false;
    float groupWidth = 500;
    RectOffset padding{.left = 20, .right = 30, .top = 5, .bottom = 5};
    std::vector<ElementSizes> elements{};
    std::vector<Box> expected;
  };
  // Aligned cases: the run is 3 × 100 + 2 × 10 = 320 wide in a padded width of 450, leaving 130.
  // Centred, it starts at 20 + 65 = 85; at the right, at 20 + 130 = 150. Flexible case: the same
  // 130 is split 1 : 0 : 2, so 43.33 goes to the first child and 86.67 to the third. Narrow case:
  // minimums need 170 and preferred sizes 320, so a width of 250 lies 80 / 150 of the way and each
  // child gets 50 + 50 × 0.5333 = 76.67.
  const std::vector<Case> cases = {
      {.name = "upper left",
       .expected = {{20, 5, 100, 40}, {130, 5, 100, 40}, {240, 5, 100, 40}}},
      {.name = "middle center",
       .alignment = TextAnchor::MiddleCenter,
       .expected = {{85, 30, 100, 40}, {195, 30, 100, 40}, {305, 30, 100, 40}}},
      {.name = "lower right",
       .alignment = TextAnchor::LowerRight,
       .expected = {{150, 55, 100, 40}, {260, 55, 100, 40}, {370, 55, 100, 40}}},
      {.name = "reverse arrangement puts the last child first",
       .reverse = true,
       .expected = {{240, 5, 100, 40}, {130, 5, 100, 40}, {20, 5, 100, 40}}},
      {.name = "controlled and force-expanded children share the space",
       .control = true,
       .expand = true,
       .expected = {{20, 5, 143.3333f, 90}, {173.3333f, 5, 143.3333f, 90}, {326.6667f, 5, 143.3333f, 90}}},
      {.name = "flexible sizes share the surplus",
       .control = true,
       .elements = {{.preferred = 100, .flexible = 1}, {.min = 50, .preferred = 100, .flexible = 0},
                    {.preferred = 100, .flexible = 2}},
       .expected = {{20, 5, 143.3333f, 0}, {173.3333f, 5, 100, 0}, {283.3333f, 5, 186.6667f, 0}}},
      {.name = "too narrow: between min and preferred",
       .control = true,
       .groupWidth = 250,
       .padding = {},
       .elements = {{.min = 50, .preferred = 100}, {.min = 50, .preferred = 100}, {.min = 50, .preferred = 100}},
       .expected = {{0, 0, 76.6667f, 0}, {86.6667f, 0, 76.6667f, 0}, {173.3333f, 0, 76.6667f, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto o = MakeGroupObject({c.groupWidth, 100});
    auto group = o->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding(c.padding);
    group->SetSpacing(10);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.control);
    group->SetChildControlHeight(c.control);
    group->SetChildForceExpandWidth(c.expand);
    group->SetChildForceExpandHeight(c.expand);
    group->SetReverseArrangement(c.reverse);
    // When the group does not control sizes, the children keep this 100 × 40; when it does, their
    // size comes from the layout elements and the space shared out.
    auto children = AddChildren(*o, 3, {100, 40}, c.elements);
    engine.RunFrames(1);
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      ExpectBox(BoxIn(RT(*o), *children[i]), c.expected[i]);
    }
    // The cases share one canvas, so each group is removed before the next is built.
    DestroyImmediate(o.get());
  }
}

// Checks both axes of a vertical group: the children are stacked along y as one run, while each is
// aligned by itself across x.
TEST_F(LayoutTest, VerticalGroupStacksDownwardsAndAlignsAcross) {
  // Group 200 × 600, padding left 5, right 5, top 10, bottom 20, spacing 4; children 80 × 50.
  struct Case {
    std::string name;
    TextAnchor alignment;
    bool controlWidth, expandWidth, reverse;
    std::vector<Box> expected;
  };
  // The run is 3 × 50 + 2 × 4 = 158 high in a padded height of 570, leaving 412. Lower alignment
  // starts at 10 + 412 = 422, middle at 10 + 206 = 216. Across, a centred child starts at 5 + (190
  // - 80) / 2 = 60 and a right-aligned one at 200 - 5 - 80 = 115. Reversing swaps which child
  // takes which slot, but the slots stay the same, so the first child ends up lowest at 324.
  const std::vector<Case> cases = {
      {"upper center", TextAnchor::UpperCenter, false, false, false,
       {{60, 10, 80, 50}, {60, 64, 80, 50}, {60, 118, 80, 50}}},
      {"lower center", TextAnchor::LowerCenter, false, false, false,
       {{60, 422, 80, 50}, {60, 476, 80, 50}, {60, 530, 80, 50}}},
      {"middle right, reversed", TextAnchor::MiddleRight, false, false, true,
       {{115, 324, 80, 50}, {115, 270, 80, 50}, {115, 216, 80, 50}}},
      {"width controlled and expanded fills the padded width", TextAnchor::UpperLeft, true, true, false,
       {{5, 10, 190, 50}, {5, 64, 190, 50}, {5, 118, 190, 50}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto o = MakeGroupObject({200, 600});
    auto group = o->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({.left = 5, .right = 5, .top = 10, .bottom = 20});
    group->SetSpacing(4);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.controlWidth);
    group->SetChildForceExpandWidth(c.expandWidth);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetReverseArrangement(c.reverse);
    auto children = AddChildren(*o, 3, {80, 50});
    engine.RunFrames(1);
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      ExpectBox(BoxIn(RT(*o), *children[i]), c.expected[i]);
    }
    // Vertical padding, three heights and two gaps. It is the same for every case because
    // alignment and order do not affect the size a group asks for.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 30 + 150 + 8);
    DestroyImmediate(o.get());
  }
}

// With scaled widths switched on, the first child takes 100 × 0.5 = 50 of the run, so the second
// starts at 50 and the group asks for 150 instead of 200.
TEST_F(LayoutTest, ChildScaleCountsTowardsTheRun) {
  auto o = MakeGroupObject({500, 100});
  auto group = o->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandHeight(false);
  group->SetChildScaleWidth(true);
  auto children = AddChildren(*o, 2, {100, 40});
  children[0]->SetLocalScale({0.5f, 1, 1});
  engine.RunFrames(1);
  ExpectBox(BoxIn(RT(*o), *children[0]), {0, 0, 50, 40});
  ExpectBox(BoxIn(RT(*o), *children[1]), {50, 0, 100, 40});
  EXPECT_FLOAT_EQ(group->preferredWidth(), 150);
}

// A child that ignores layout and one that is inactive must neither take up space nor be moved, so
// the third child starts at the left edge.
TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut) {
  auto o = MakeGroupObject({500, 100});
  auto group = o->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(false);
  group->SetChildForceExpandWidth(false);
  auto children = AddChildren(*o, 3, {100, 40});
  children[0]->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  // A position the group would not produce, so finding it unchanged after the frame shows that the
  // group did not touch this child.
  children[0]->SetAnchoredPosition({-1, -2});
  children[1]->GetGameObject()->SetActive(false);
  engine.RunFrames(1);
  // The height is 100 instead of 40 because just the width flags were switched off above; the
  // group still controls and expands heights.
  ExpectBox(BoxIn(RT(*o), *children[2]), {0, 0, 100, 100});
  ExpectNear(children[0]->anchoredPosition(), {-1, -2});
  EXPECT_EQ(group->rectChildren().size(), 1u);
}

// Separates three choices: the constraint fixes the number of columns or rows, the axis says which
// is filled first, and the corner says where counting starts. The alignment then places the
// resulting block in the group.
TEST_F(LayoutTest, GridPlacesCellsByCornerAxisAndConstraint) {
  // Grid 330 × 400, cells 100 × 50, spacing (15, 10).
  struct Case {
    std::string name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    // Flexible does not use this count: its case passes 2 and still gets three cells per row.
    int constraintCount;
    int children;
    TextAnchor alignment;
    std::vector<std::pair<float, float>> expected;  // left, top of each child
  };
  using C = GridLayoutGroup::Corner;
  using A = GridLayoutGroup::Axis;
  using K = GridLayoutGroup::Constraint;
  // A cell step is 115 across and 60 down, and three columns fill exactly 3 × 100 + 2 × 15 = 330.
  // From the lower left, seven cells make three rows, so the first row lies at top 120 and the
  // seventh cell at 0; the block itself stays at the top of the group. Two centred cells are 215
  // wide and 50 high, so they start at (330 - 215) / 2 = 57.5 and (400 - 50) / 2 = 175.
  const std::vector<Case> cases = {
      {"rows first from the upper left, three columns", C::UpperLeft, A::Horizontal, K::FixedColumnCount, 3, 7,
       TextAnchor::UpperLeft, {{0, 0}, {115, 0}, {230, 0}, {0, 60}, {115, 60}, {230, 60}, {0, 120}}},
      {"from the upper right", C::UpperRight, A::Horizontal, K::FixedColumnCount, 3, 4, TextAnchor::UpperLeft,
       {{230, 0}, {115, 0}, {0, 0}, {230, 60}}},
      {"from the lower left", C::LowerLeft, A::Horizontal, K::FixedColumnCount, 3, 7, TextAnchor::UpperLeft,
       {{0, 120}, {115, 120}, {230, 120}, {0, 60}, {115, 60}, {230, 60}, {0, 0}}},
      {"columns first with two rows", C::UpperLeft, A::Vertical, K::FixedRowCount, 2, 5, TextAnchor::UpperLeft,
       {{0, 0}, {0, 60}, {115, 0}, {115, 60}, {230, 0}}},
      {"flexible fits three per row", C::UpperLeft, A::Horizontal, K::Flexible, 2, 4, TextAnchor::UpperLeft,
       {{0, 0}, {115, 0}, {230, 0}, {0, 60}}},
      {"a short grid is aligned as a block", C::UpperLeft, A::Horizontal, K::FixedColumnCount, 3, 2,
       TextAnchor::MiddleCenter, {{57.5f, 175}, {172.5f, 175}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto o = MakeGroupObject({330, 400});
    auto grid = o->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({15, 10});
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.constraintCount);
    grid->SetChildAlignment(c.alignment);
    auto children = AddChildren(*o, c.children, {10, 10});
    engine.RunFrames(1);
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      // The expected size is the cell's: a grid overrides the 10 × 10 the children were given.
      ExpectBox(BoxIn(RT(*o), *children[i]), {c.expected[i].first, c.expected[i].second, 100, 50});
    }
    DestroyImmediate(o.get());
  }
}

// Covers a column step of 0, where dividing the group's width by the step would give no usable
// column count. The three cells land on the same point, and the grid asks for no height.
TEST_F(LayoutTest, GridOfCellsWithoutSizeStaysInOneRow) {
  auto o = MakeGroupObject({330, 400});
  auto grid = o->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({0, 0});
  auto children = AddChildren(*o, 3, {10, 10});
  engine.RunFrames(1);
  for (auto* c : children) ExpectBox(BoxIn(RT(*o), *c), {0, 0, 0, 0});
  EXPECT_FLOAT_EQ(grid->preferredHeight(), 0);
}

// Seven children in three columns need three rows. The width is 3 of padding plus three steps of
// 115 minus the trailing gap, 333; the height is 7 + 180 - 10 = 177. With a fixed column count the
// minimum width equals the preferred one.
TEST_F(LayoutTest, GridAnswersItsSizeFromColumnsAndRows) {
  auto o = MakeGroupObject({330, 400});
  auto grid = o->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({15, 10});
  grid->SetPadding({.left = 1, .right = 2, .top = 3, .bottom = 4});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  AddChildren(*o, 7, {10, 10});
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(grid->minWidth(), 3 + 3 * 115 - 15);
  EXPECT_FLOAT_EQ(grid->preferredWidth(), 3 + 3 * 115 - 15);
  EXPECT_FLOAT_EQ(grid->preferredHeight(), 7 + 3 * 60 - 10);
  EXPECT_FLOAT_EQ(grid->flexibleWidth(), -1);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(RT(*o)), 0);  // unset reads as 0
}

// Group and fitter sit on one object: the group adds up the children's heights, the fitter resizes
// the object to that total, and the group then places the children inside the new size. The
// counter guards against the resize triggering the group's layout again, which would repeat the
// work every frame.
TEST_F(LayoutTest, ContentSizeFitterGrowsTheParentFromItsChildrenInOneRebuild) {
  auto o = MakeGroupObject({300, 10});
  auto group = o->AddComponent<CountingGroup<VerticalLayoutGroup>>();
  group->SetPadding({.left = 10, .right = 10, .top = 10, .bottom = 10});
  group->SetSpacing(5);
  group->SetChildControlHeight(true);
  group->SetChildForceExpandHeight(false);
  auto fitter = o->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto children = AddChildren(*o, 3, {100, 10}, {{.preferred = 40}, {.preferred = 60}, {.preferred = 80}}, 1);

  engine.RunFrames(1);
  // Padding 20, heights 40 + 60 + 80 and two gaps of 5. The children are 280 wide because the
  // group still fills the 300 less its side padding.
  EXPECT_FLOAT_EQ(RT(*o).rect().height, 210);
  ExpectBox(BoxIn(RT(*o), *children[0]), {10, 10, 280, 40});
  ExpectBox(BoxIn(RT(*o), *children[1]), {10, 55, 280, 60});
  ExpectBox(BoxIn(RT(*o), *children[2]), {10, 120, 280, 80});
  EXPECT_EQ(CanvasUpdateRegistry::PendingLayoutCount(), 0u);
  EXPECT_EQ(group->verticalPlacements, 1);  // its own growth did not queue it again
  engine.RunFrames(1);
  EXPECT_EQ(group->verticalPlacements, 1);

  // A new child grows it at the next pass.
  AddChildren(*o, 1, {100, 10});
  children[0]->GetGameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(50);
  engine.RunFrames(1);
  // The new child has no layout element and the group controls heights, so it adds no height of
  // its own, just one more gap of 5. The other 10 come from the first child growing from 40 to 50.
  EXPECT_FLOAT_EQ(RT(*o).rect().height, 220 + 5);

  // Min size mode uses the totals' minimum.
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
  engine.RunFrames(1);
  // None of the four children sets a minimum height, so padding of 20 and three gaps of 5 remain.
  EXPECT_FLOAT_EQ(RT(*o).rect().height, 20 + 15);
}

// Sizes have to travel up from the leaves before positions travel down: the outer group can't
// place the inner one until it knows its preferred size, and the inner one can't place its
// children until it has been given its own rect.
TEST_F(LayoutTest, NestedGroupsSizeInnerFirstAndPlaceOuterFirst) {
  auto outerObject = MakeGroupObject({400, 400});
  auto outer = outerObject->AddComponent<VerticalLayoutGroup>();
  outer->SetChildForceExpandWidth(false);
  outer->SetChildForceExpandHeight(false);
  auto innerObject = MakeChild(*outerObject, "Inner");
  auto inner = innerObject->AddComponent<HorizontalLayoutGroup>();
  inner->SetChildForceExpandWidth(false);
  inner->SetChildForceExpandHeight(false);
  auto a = MakeChild(*innerObject, "A");
  auto ae = a->AddComponent<LayoutElement>();
  ae->SetPreferredWidth(30);
  ae->SetPreferredHeight(20);
  auto b = MakeChild(*innerObject, "B");
  auto be = b->AddComponent<LayoutElement>();
  be->SetPreferredWidth(40);
  be->SetPreferredHeight(50);

  engine.RunFrames(1);
  // The outer group read the inner one's preferred size (70 × 50) ...
  ExpectBox(BoxIn(RT(*outerObject), RT(*innerObject)), {0, 0, 70, 50});
  // ... and the inner one placed its children inside that new size in the same pass.
  ExpectBox(BoxIn(RT(*innerObject), RT(*a)), {0, 0, 30, 20});
  // The inner group's width is the sum 30 + 40 and its height the larger of 20 and 50; each child
  // keeps its own preferred height.
  ExpectBox(BoxIn(RT(*innerObject), RT(*b)), {30, 0, 40, 50});

  // A change deep inside rebuilds the whole tree from the outer group.
  be->SetPreferredWidth(60);
  engine.RunFrames(1);
  // The leaf's change passes through both levels: 30 + 60 = 90 reaches the rect that the outer
  // group assigns.
  ExpectBox(BoxIn(RT(*outerObject), RT(*innerObject)), {0, 0, 90, 50});
}

// Two sibling groups each count their own passes, so work caused by one group's change shows up if
// it spills over to the other.
TEST_F(LayoutTest, OnlyLayoutsMarkedDirtyAreRebuilt) {
  auto first = MakeGroupObject({200, 200});
  auto firstGroup = first->AddComponent<CountingGroup<VerticalLayoutGroup>>();
  auto firstChildren = AddChildren(*first, 2, {10, 10}, {{.preferred = 20}, {.preferred = 30}}, 1);
  auto second = MakeGroupObject({200, 200});
  auto secondGroup = second->AddComponent<CountingGroup<VerticalLayoutGroup>>();
  AddChildren(*second, 2, {10, 10});

  engine.RunFrames(1);
  EXPECT_EQ(firstGroup->verticalPlacements, 1);
  EXPECT_EQ(secondGroup->verticalPlacements, 1);

  engine.RunFrames(5);  // nothing dirty
  EXPECT_EQ(firstGroup->verticalPlacements, 1);
  EXPECT_EQ(secondGroup->verticalPlacements, 1);

  firstChildren[1]->GetGameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(35);
  firstChildren[1]->GetGameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(36);  // queued once
  engine.RunFrames(1);
  // Two changes before one frame cost one pass, and the second group's count does not move.
  EXPECT_EQ(firstGroup->verticalPlacements, 2);
  EXPECT_EQ(secondGroup->verticalPlacements, 1);

  // A forced rebuild runs now, outside the frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(RT(*second));
  EXPECT_EQ(secondGroup->verticalPlacements, 2);
}

// The frame's layout has already run when the listener changes the height, so a further layout
// step must follow the listeners for the change to show in that frame.
TEST_F(LayoutTest, LayoutMarkedByAWillRenderListenerIsRebuiltInTheSameFrame) {
  auto o = MakeGroupObject({200, 200});
  auto group = o->AddComponent<VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  auto children = AddChildren(*o, 2, {10, 10}, {{.preferred = 20}, {.preferred = 30}}, 1);
  engine.RunFrames(1);
  auto element = children[0]->GetGameObject()->GetComponent<LayoutElement>();
  auto token = Canvas::willRenderCanvases().Add([&] { element->SetPreferredHeight(50); });
  engine.RunFrames(1);
  // The listener holds a reference to the local `element` and the event is reached through a
  // static function, so it must be removed before this test returns.
  Canvas::willRenderCanvases().Remove(token);
  // The second child moves down from 20 to 50, the first one's new height, and keeps its own
  // height of 30.
  ExpectBox(BoxIn(RT(*o), *children[1]), {0, 50, 200, 30});
}

// The ratio is width divided by height. Sizes are checked without running a frame, so the fitter
// has to act as soon as its settings or the parent's size change.
TEST_F(LayoutTest, AspectRatioFitterKeepsTheRatio) {
  struct Case {
    std::string name;
    AspectRatioFitter::AspectMode mode;
    float ratio;
    Vector2 expectedSize;
  };
  using M = AspectRatioFitter::AspectMode;
  // Parent 300 × 600; the fitted child starts at 200 × 80.
  const std::vector<Case> cases = {
      {"width controls height", M::WidthControlsHeight, 2, {200, 100}},
      {"height controls width", M::HeightControlsWidth, 2, {160, 80}},
      {"fit in parent", M::FitInParent, 1, {300, 300}},
      {"envelope parent", M::EnvelopeParent, 1, {600, 600}},
      {"fit a wide ratio", M::FitInParent, 3, {300, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = MakeGroupObject({300, 600});
    auto child = MakeChild(*parent);
    RT(*child).SetSizeDelta({200, 80});
    auto fitter = child->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(c.ratio);
    fitter->SetAspectMode(c.mode);
    ExpectNear(RT(*child).rect().size(), c.expectedSize);
    DestroyImmediate(parent.get());
  }

  // A parent resize reaches a fitter that stretches over it.
  auto parent = MakeGroupObject({300, 600});
  auto child = MakeChild(*parent);
  auto fitter = child->AddComponent<AspectRatioFitter>();
  fitter->SetAspectMode(M::FitInParent);
  RT(*parent).SetSizeDelta({400, 200});
  // The limiting side changes with the resize: in a 400 × 200 parent the height decides, so the
  // square is 200 wide and remains centred.
  ExpectNear(RT(*child).rect().size(), {200, 200});
  ExpectNear(RT(*child).position(), RT(*parent).position());
}

}  // namespace
