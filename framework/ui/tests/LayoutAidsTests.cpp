/*
 * Checks layout helpers that derive sizes from the space available: one sets the cell size of a
 * grid and can resize the grid's own rect, the others size the children of a row or column for a
 * maximum item count. The fixtures build the objects under one canvas with both anchors at the
 * same point. A test then sets the fields, triggers a reload, a forced rebuild or some frames, and
 * compares the resulting cell, container or child sizes with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/ui/layout/UIConstrainedHorizontalLayoutGroup.h"
#include "framework/ui/layout/UIConstrainedVerticalLayoutGroup.h"
#include "framework/ui/layout/UIGridLayoutGroupAutoSize.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Engine::GridLayoutGroup;
using Engine::Vector2;

class LayoutAidsTest : public Testing::UiComponentFixture {
 protected:
  // Holds the shared handles of one grid, since the auto-size component is given only a raw
  // pointer to the layout group.
  struct Grid {
    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<GridLayoutGroup> grid;
    std::shared_ptr<UIGridLayoutGroupAutoSize> autoSize;
  };
  Grid MakeGrid(Vector2 size, GridLayoutGroup::Constraint constraint, int count, GridLayoutGroup::Axis axis,
                Vector2 spacing, Engine::RectOffset padding = {}) {
    Grid g;
    g.object = MakeUi("grid", canvas.get());
    auto& rect = RT(*g.object);
    // With both anchors on one point the size delta is the size itself, so tests can compare
    // sizeDelta directly with widths and heights.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    g.grid = g.object->AddComponent<GridLayoutGroup>();
    g.grid->SetConstraint(constraint);
    g.grid->SetConstraintCount(count);
    g.grid->SetStartAxis(axis);
    g.grid->SetSpacing(spacing);
    g.grid->SetPadding(padding);
    g.autoSize = g.object->AddComponent<UIGridLayoutGroupAutoSize>();
    g.autoSize->gridLayoutGroup = g.grid.get();
    return g;
  }
  static void AddChildren(Engine::GameObject& parent, int n) {
    for (int i = 0; i < n; ++i) MakeUi("child" + std::to_string(i), &parent);
  }

  std::shared_ptr<Engine::GameObject> canvas = MakeCanvas();
};

TEST_F(LayoutAidsTest, CellSizesFollowTheConstraint) {
  using C = GridLayoutGroup::Constraint;
  using A = GridLayoutGroup::Axis;
  struct Case {
    const char* name;
    Vector2 size;
    C constraint;
    int count;
    A axis;
    Vector2 spacing;
    // leadingMin matters only to the flexible cases: the fixed ones get cells of about 100 despite
    // a minimum of 200. The leading side runs along the start axis, and the other side is the
    // leading one divided by aspect.
    float leadingMin, aspect;
    Vector2 cell;
  };
  // Fixed counts share out what the spacing leaves: 333.7 is floored to 333, then (333 - 2 * 10) /
  // 3 = 104.333. Flexible grids first find how many minimum cells fit: (700 + 20) / (150 + 20)
  // gives 4, so each is (700 - 3 * 20) / 4 = 160 long and 160 / 2 = 80 across. When minimum and
  // spacing are both 0 that division has no usable divisor, and one cell takes the full 300.
  const Case cases[] = {
      {.name = "fixed columns, width floored", .size = {333.7f, 500}, .constraint = C::FixedColumnCount, .count = 3,
       .axis = A::Horizontal, .spacing = {10, 0}, .leadingMin = 200, .aspect = 1, .cell = {104.333336f, 104.333336f}},
      {.name = "fixed columns, aspect 2", .size = {330, 500}, .constraint = C::FixedColumnCount, .count = 3,
       .axis = A::Horizontal, .spacing = {15, 0}, .leadingMin = 200, .aspect = 2, .cell = {100, 50}},
      {.name = "fixed rows, vertical", .size = {500, 220}, .constraint = C::FixedRowCount, .count = 2, .axis = A::Vertical,
       .spacing = {0, 20}, .leadingMin = 200, .aspect = 2, .cell = {50, 100}},
      {.name = "flexible, vertical", .size = {500, 700}, .constraint = C::Flexible, .count = 1, .axis = A::Vertical,
       .spacing = {0, 20}, .leadingMin = 150, .aspect = 2, .cell = {80, 160}},
      {.name = "flexible, two fit", .size = {500, 900}, .constraint = C::Flexible, .count = 1, .axis = A::Horizontal,
       .spacing = {10, 0}, .leadingMin = 200, .aspect = 1, .cell = {245, 245}},
      {.name = "flexible, one fits", .size = {300, 900}, .constraint = C::Flexible, .count = 1, .axis = A::Horizontal,
       .spacing = {10, 0}, .leadingMin = 200, .aspect = 1, .cell = {300, 300}},
      {.name = "flexible, zero extent and spacing", .size = {300, 900}, .constraint = C::Flexible, .count = 1,
       .axis = A::Horizontal, .spacing = {0, 0}, .leadingMin = 0, .aspect = 1, .cell = {300, 300}},
      {.name = "narrower than its spacing", .size = {10, 500}, .constraint = C::FixedColumnCount, .count = 3,
       .axis = A::Horizontal, .spacing = {10, 0}, .leadingMin = 200, .aspect = 1, .cell = {0, 0}},
      {.name = "flexible, narrower than nothing", .size = {0, 500}, .constraint = C::Flexible, .count = 1,
       .axis = A::Horizontal, .spacing = {0, 0}, .leadingMin = 200, .aspect = 1, .cell = {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = MakeGrid(c.size, c.constraint, c.count, c.axis, c.spacing, {.left = 0, .right = 0, .top = 0, .bottom = 0});
    // Only the zero-width case gets padding, which takes the available width to 0 - 10 = -10; the
    // cell must come out as 0, not negative.
    if (c.size.x == 0) g.grid->SetPadding({.left = 5, .right = 5, .top = 0, .bottom = 0});
    g.autoSize->_leadingMinSize = c.leadingMin;
    g.autoSize->_aspectRatio = c.aspect;
    g.autoSize->ForceReload();
    EXPECT_NEAR(g.grid->cellSize().x, c.cell.x, 1e-3);
    EXPECT_NEAR(g.grid->cellSize().y, c.cell.y, 1e-3);
    // Each case leaves the shared canvas before the next grid is made.
    Engine::DestroyImmediate(g.object.get());
  }
}

TEST_F(LayoutAidsTest, ContainerGrowsToHoldEveryRowOrColumn) {
  // Flexible, vertical start axis: 10 children fill 4 rows of 3 columns of (80, 160).
  auto flexible = MakeGrid({500, 700}, GridLayoutGroup::Constraint::Flexible, 1, GridLayoutGroup::Axis::Vertical, {6, 20},
                           {.left = 2, .right = 3, .top = 0, .bottom = 0});
  flexible.autoSize->_leadingMinSize = 150;
  flexible.autoSize->_aspectRatio = 2;
  flexible.autoSize->_shouldResizeRectTransformSize = true;
  AddChildren(*flexible.object, 10);
  engine.RunFrames(1);
  auto& flexibleRect = RT(*flexible.object);
  // Four rows hold 10 children in ceil(10 / 4) = 3 columns, so the width is 240 for cells, 12 for
  // gaps and 5 for padding, 257 in all. The height decided the number of rows, so it stays at 700.
  EXPECT_FLOAT_EQ(flexibleRect.sizeDelta().x, 80 * 3 + 6 * 2 + 5);
  EXPECT_FLOAT_EQ(flexibleRect.sizeDelta().y, 700);
  // Only the axis that grows is driven; the other remains an input to the calculation.
  EXPECT_EQ(flexible.autoSize->tracker().DrivenOn(&flexibleRect), Engine::DrivenTransformProperties::SizeDeltaX);

  // Fixed columns, horizontal: 7 children in 3 rows of 100 → 330 high; 4 active ones need 2 rows.
  auto fixed = MakeGrid({300, 50}, GridLayoutGroup::Constraint::FixedColumnCount, 3, GridLayoutGroup::Axis::Horizontal,
                        {0, 10}, {.left = 0, .right = 0, .top = 5, .bottom = 5});
  fixed.autoSize->_shouldResizeRectTransformSize = true;
  fixed.autoSize->_shouldCountActiveChildren = true;
  AddChildren(*fixed.object, 7);
  engine.RunFrames(2);
  auto& fixedRect = RT(*fixed.object);
  // Cells are 300 / 3 = 100 wide and just as high. Seven children need ceil(7 / 3) = 3 rows: 300 +
  // 2 * 10 spacing + 10 padding = 330.
  EXPECT_FLOAT_EQ(fixedRect.sizeDelta().y, 330);
  EXPECT_EQ(fixed.autoSize->tracker().DrivenOn(&fixedRect), Engine::DrivenTransformProperties::SizeDeltaY);
  // Inactive children stay in the hierarchy, so the indices remain valid while the loop switches
  // them off; only the count used for the rows drops from 7 to 4.
  for (size_t i = 0; i < 3; ++i) fixedRect.GetChild(i)->GetGameObject()->SetActive(false);
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(fixedRect.sizeDelta().y, 2 * 100 + 10 + 10);

  // With resizing off, a reload must also release the size it drove before, or the rect would stay
  // marked as driven.
  fixed.autoSize->_shouldResizeRectTransformSize = false;
  fixed.autoSize->ForceReload();
  EXPECT_TRUE(fixed.autoSize->tracker().entries().empty());
}

TEST_F(LayoutAidsTest, NonPositiveAspectRatioLeavesTheGridAlone) {
  auto g = MakeGrid({300, 300}, GridLayoutGroup::Constraint::FixedColumnCount, 3, GridLayoutGroup::Axis::Horizontal, {0, 0});
  // The 7 is a marker: a grid that was processed would get a width of 300 / 3 = 100 instead. A
  // ratio of 0 cannot be used as a divisor.
  g.grid->SetCellSize({7, 7});
  g.autoSize->_aspectRatio = 0;
  g.autoSize->ForceReload();
  EXPECT_FLOAT_EQ(g.grid->cellSize().x, 7);
}

class ConstrainedGroupTest : public LayoutAidsTest {
 protected:
  // Stores the new object in group, which ChildRect and the tests read, so the helper serves one
  // group at a time and a later call replaces the handle.
  template <class TGroup>
  std::shared_ptr<TGroup> MakeGroup(Vector2 size, float spacing, Engine::RectOffset padding, int children,
                                    Vector2 childSize) {
    group = MakeUi("group", canvas.get());
    auto& rect = RT(*group);
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    auto g = group->AddComponent<TGroup>();
    g->SetDefault();
    g->SetSpacing(spacing);
    g->SetPadding(padding);
    for (int i = 0; i < children; ++i) RT(*MakeUi("child", group.get())).SetSizeDelta(childSize);
    return g;
  }
  // A child's rect is relative to its pivot, so adding the anchored position gives its edges
  // relative to its anchor. Results are comparable only between children with the same anchors.
  // The y axis points up, so the top edge is y + height.
  Engine::Rect ChildRect(size_t i) {
    auto* child = RT(*group).GetChild(i);
    const auto r = child->rect();
    return {child->anchoredPosition().x + r.x, child->anchoredPosition().y + r.y, r.width, r.height};
  }
  std::shared_ptr<Engine::GameObject> group;
};

TEST_F(ConstrainedGroupTest, VerticalGroupSizesChildrenForItsMaximumCount) {
  auto g = MakeGroup<UIConstrainedVerticalLayoutGroup>({200, 320}, 10, {.left = 0, .right = 0, .top = 10, .bottom = 10}, 2,
                                                       {50, 40});
  g->SetMaxItemCount(3);
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RT(*group));
  // The height is divided for three items although only two exist: 320 less 20 padding and two
  // gaps of 10 leaves 280, or 93.333 each. The third slot stays empty.
  const float h = (320.0f - 20 - 20) / 3;
  const auto first = ChildRect(0);
  const auto second = ChildRect(1);
  EXPECT_NEAR(first.height, 93.333f, 1e-3);
  EXPECT_NEAR(second.height, 93.333f, 1e-3);
  EXPECT_FLOAT_EQ(first.width, 50);  // no forced expansion of the width
  // Placed top down from the top padding: child tops at −10 and −(10 + h + 10) from the group's top.
  EXPECT_NEAR(first.y + first.height, -10, 1e-3);
  EXPECT_NEAR(second.y + second.height, -(10 + h + 10), 1e-3);
}

TEST_F(ConstrainedGroupTest, HorizontalGroupKeepsChildHeightsUnlessForced) {
  struct Case {
    const char* name;
    float width;
    int maxItemCount;
    bool forceHeight;
    float childWidth, childHeight;
  };
  // Width 430 with four slots gives (430 - 3 * 10) / 4 = 100. A maximum of 0 counts as 1, so there
  // are no gaps to subtract and each child is 430 wide, the second one lying beyond the group. At
  // width 20 the gaps alone need 30, and the width stops at 0.
  const Case cases[] = {
      {.name = "two of four", .width = 430, .maxItemCount = 4, .forceHeight = false, .childWidth = 100, .childHeight = 50},
      {.name = "forced height", .width = 430, .maxItemCount = 4, .forceHeight = true, .childWidth = 100, .childHeight = 80},
      {.name = "count below 1 taken as 1", .width = 430, .maxItemCount = 0, .forceHeight = false, .childWidth = 430,
       .childHeight = 50},
      {.name = "narrower than the spacing", .width = 20, .maxItemCount = 4, .forceHeight = false, .childWidth = 0,
       .childHeight = 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = MakeGroup<UIConstrainedHorizontalLayoutGroup>({c.width, 80}, 10, {}, 2, {30, 50});
    g->SetMaxItemCount(c.maxItemCount);
    g->SetChildForceExpandHeight(c.forceHeight);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RT(*group));
    const auto first = ChildRect(0);
    const auto second = ChildRect(1);
    EXPECT_FLOAT_EQ(first.width, c.childWidth);
    EXPECT_FLOAT_EQ(second.width, c.childWidth);
    EXPECT_FLOAT_EQ(first.height, c.childHeight);
    // The standard horizontal placement: side by side from the left, the spacing between them.
    EXPECT_FLOAT_EQ(second.x - first.x, c.childWidth + 10);
    Engine::DestroyImmediate(group.get());
  }
}

}  // namespace
}  // namespace Orvex::UI
