/*
 * Checks where the vertical and horizontal layouts place headers and items and how large they make
 * them. A helper feeds in elements one by one and passes the rectangle of one on as the starting
 * point of the next, so their order matters and an early error shifts what follows. A rectangle's
 * x and y are its pivot point, here its middle, and y falls below zero on the way down. Sizes come
 * from a callback or from the layout's own count, minimum, ratio and spacing. Binding to a scroll
 * view, tested last, sets scroll axes and content anchors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"

namespace Orvex::CollectionView {
namespace {

using Type = UICollectionViewCellType;
using Engine::Rect;
using Engine::Vector2;

struct Element {
  Type type;
  int row;
  Vector2 size;  // what the view's size callback answers
};

// Runs the layout over `elements` as the view's layout pass does for one section without section
// insets: each result is the next element's previous rectangle.
std::vector<Rect> LayOut(UICollectionViewLayout& layout, const Engine::RectTransform& content,
                         const std::vector<Element>& elements, int* sizeCalls = nullptr) {
  std::vector<Rect> rects;
  // Before the first element, the previous rectangle is a point at the inner corner of the insets.
  // The top inset is negated because y falls downwards.
  Rect previous{layout.contentInsets.left, -layout.contentInsets.top, 0, 0};
  int index = 0;
  for (const auto& element : elements) {
    // `index` counts through the elements while `row` comes from the element: after a header with
    // row -1 and index 0, the first item has row 0 and index 1.
    const IndexPath path{.section = 0, .row = element.row, .index = index++, .type = element.type};
    auto size = [&] {
      // Counts requests, not elements, as a layout may ask for the same size more than once.
      if (sizeCalls) ++*sizeCalls;
      return element.size;
    };
    // A neutral ratio, so the heights and widths expected below follow from the layout's
    // desiredAspectRatio.
    auto ratio = [] { return 1.0f; };
    previous = layout.CalculateCellBounds(path, size, ratio, previous, content);
    rects.push_back(previous);
  }
  return rects;
}

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() {
    object = Engine::GameObject::Create("Content");
    content = &Engine::RectTransform::GetOrAdd(*object);
    // With both anchors on one point the size delta is the rectangle's own size, which ContentSize
    // relies on.
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 0});
  }
  // Tests of a single direction pass 0 for the scrolling side: placing elements needs just the
  // length across it.
  void ContentSize(float width, float height) { content->SetSizeDelta({width, height}); }
  static void ExpectAt(const Rect& rect, float x, float y) {
    EXPECT_FLOAT_EQ(rect.x, x);
    EXPECT_FLOAT_EQ(rect.y, y);
  }
  // The default size of zero suits the modes in which the layout computes the size itself.
  static std::vector<Element> Items(int count, Vector2 size = {}) {
    std::vector<Element> items;
    for (int r = 0; r < count; ++r) items.push_back({.type = Type::Cell, .row = r, .size = size});
    return items;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> object;
  Engine::RectTransform* content = nullptr;
};

// Width: 660 - 15 - 15 = 630, less two gaps of 15 is 600, or 200 for each of three; height 200 ×
// 0.5 = 100. The first middle is at x = 15 + 100 = 115 and the next is 200 + 15 further on. The
// fourth item starts a new row at y = -50 - 100 - 15 = -165, so the length is 165 + 50 = 215.
TEST_F(LayoutTest, VerticalGridOfThreeFillsTheInsetWidth) {
  UICollectionViewVerticalLayout layout;
  layout.drivenType = UICollectionViewDrivenType::ElementCount;
  layout.desiredElementsPerRow = 3;
  layout.desiredAspectRatio = 0.5f;
  layout.contentInsets.left = 15;
  layout.contentInsets.right = 15;
  layout.itemSpacing = 15;
  ContentSize(660, 0);
  const auto rects = LayOut(layout, *content, Items(5));
  for (const auto& rect : rects) {
    EXPECT_FLOAT_EQ(rect.width, 200);
    EXPECT_FLOAT_EQ(rect.height, 100);
  }
  ExpectAt(rects[0], 115, -50);
  ExpectAt(rects[1], 330, -50);
  ExpectAt(rects[2], 545, -50);
  ExpectAt(rects[3], 115, -165);
  ExpectAt(rects[4], 330, -165);
  // The content's length: |y| + height × pivot of the last element.
  EXPECT_FLOAT_EQ(std::fabs(rects.back().y) + rects.back().height * layout.pivot.y + layout.contentInsets.bottom, 215);
}

// The header is 50 wide, with its middle at 25 and its end at 50. After a gap of 10 the first item
// spans 60 to 160 with its middle at 110, and the second spans 170 to 270 with its middle at 220.
// Items as tall as the content leave no room for a second one below, so each takes a column of its
// own.
TEST_F(LayoutTest, HorizontalCustomColumnsFollowTheirHeader) {
  UICollectionViewHorizontalLayout layout;
  layout.itemSpacing = 10;
  ContentSize(0, 300);
  std::vector<Element> elements{{.type = Type::Header, .row = -1, .size = {50, 300}}};
  for (int r = 0; r < 2; ++r) elements.push_back({.type = Type::Cell, .row = r, .size = {100, 300}});
  const auto rects = LayOut(layout, *content, elements);
  ExpectAt(rects[0], 25, -150);
  ExpectAt(rects[1], 110, -150);
  ExpectAt(rects[2], 220, -150);
  EXPECT_FLOAT_EQ(std::fabs(rects.back().x) + rects.back().width * layout.pivot.x + layout.contentInsets.right, 270);
}

TEST_F(LayoutTest, SizeAndElementCountModesPlaceRowsAndColumns) {
  {
    SCOPED_TRACE("vertical Size");
    UICollectionViewVerticalLayout layout;
    layout.drivenType = UICollectionViewDrivenType::Size;
    layout.desiredAspectRatio = 0.5f;
    layout.itemSpacing = 20;
    // Three items of 300 with two gaps of 20 take 940 of the 1000, and a fourth wouldn't fit. The
    // items then grow to fill the row: (1000 - 40) / 3 = 320 wide and 320 × 0.5 = 160 high. The
    // fourth goes to the next row, at y = -80 - 160 - 20 = -260.
    layout.minSize = 300;
    ContentSize(1000, 0);
    const auto rects = LayOut(layout, *content, Items(4));
    EXPECT_FLOAT_EQ(rects[0].width, 320);
    EXPECT_FLOAT_EQ(rects[0].height, 160);
    ExpectAt(rects[0], 160, -80);
    ExpectAt(rects[1], 500, -80);
    ExpectAt(rects[2], 840, -80);
    ExpectAt(rects[3], 160, -260);
  }
  {
    SCOPED_TRACE("horizontal ElementCount");
    UICollectionViewHorizontalLayout layout;
    layout.drivenType = UICollectionViewDrivenType::ElementCount;
    // Here the count applies to a column: (500 - 10) / 2 = 245 high, and as wide at the default
    // ratio. The second item is below the first, at y = -122.5 - 245 - 10 = -377.5.
    layout.desiredElementsPerRow = 2;
    layout.itemSpacing = 10;
    ContentSize(0, 500);
    const auto rects = LayOut(layout, *content, Items(3));
    EXPECT_FLOAT_EQ(rects[0].width, 245);
    EXPECT_FLOAT_EQ(rects[0].height, 245);
    ExpectAt(rects[0], 132.5f, -122.5f);
    ExpectAt(rects[1], 132.5f, -377.5f);
    ExpectAt(rects[2], 397.5f, -122.5f);
  }
}

TEST_F(LayoutTest, CustomSizesAlignmentAndClamping) {
  ContentSize(1000, 0);
  // Shared by the first three blocks, so settings carry over from one to the next; that is why the
  // third sets the alignment back from Middle to Top.
  UICollectionViewVerticalLayout layout;
  {
    SCOPED_TRACE("a zero size is asked twice and kept");
    // The callback gives the same zero both times, so the element ends up as an empty rectangle
    // and no other size takes its place.
    int calls = 0;
    const auto rects = LayOut(layout, *content, Items(1, {0, 0}), &calls);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(rects[0].width, 0);
    EXPECT_FLOAT_EQ(rects[0].height, 0);
  }
  {
    SCOPED_TRACE("middle alignment");
    layout.cellAlignment = UICollectionViewCellAlignment::Middle;
    // Middle alignment centres the item across the content, at 1000 / 2 = 500, whatever its width
    // of 200; y is half the height, -25.
    ExpectAt(LayOut(layout, *content, Items(1, {200, 50}))[0], 500, -25);
  }
  {
    SCOPED_TRACE("too wide: narrowed to the content, height kept");
    layout.cellAlignment = UICollectionViewCellAlignment::Top;
    layout.contentInsets.left = 10;
    // The usable width is 1000 - 10 = 990, so 1200 is cut to that. The height isn't scaled along
    // with it.
    const auto rect = LayOut(layout, *content, Items(1, {1200, 50}))[0];
    EXPECT_FLOAT_EQ(rect.width, 990);
    EXPECT_FLOAT_EQ(rect.height, 50);
  }
  {
    SCOPED_TRACE("a header with no size of its own gets the computed item size");
    // A layout of its own, free of the alignment and inset set above. With one element per row and
    // a ratio of 1, the item size is 1000 × 1000.
    UICollectionViewVerticalLayout counted;
    counted.drivenType = UICollectionViewDrivenType::ElementCount;
    const auto rect = LayOut(counted, *content, {{.type = Type::Header, .row = -1, .size = {0, 0}}})[0];
    EXPECT_FLOAT_EQ(rect.width, 1000);
    EXPECT_FLOAT_EQ(rect.height, 1000);
  }
}

// A count of 0 (a minimum longer than the usable length, or 0 per row) and the default asset's
// zero minimum and spacing give finite sizes: the count is taken as 1.
TEST_F(LayoutTest, ZeroCountsAreTakenAsOne) {
  struct Case {
    std::string name;
    UICollectionViewDrivenType driven;
    float minSize;
    int perRow;
    float spacing;
  };
  // A minimum of 5000 fits zero times into 400, and a minimum and spacing of 0 give nothing to
  // divide by. Used as they are, such values would bring infinity or NaN into a rectangle, and
  // from there into the ones placed after it.
  const Case cases[] = {
      {.name = "Size, minimum longer than the content", .driven = UICollectionViewDrivenType::Size, .minSize = 5000, .perRow = 1, .spacing = 10},
      {.name = "Size, default asset", .driven = UICollectionViewDrivenType::Size, .minSize = 0, .perRow = 1, .spacing = 0},
      {.name = "ElementCount, none per row", .driven = UICollectionViewDrivenType::ElementCount, .minSize = 0, .perRow = 0, .spacing = 10},
      {.name = "ElementCount, default asset", .driven = UICollectionViewDrivenType::ElementCount, .minSize = 0, .perRow = 1, .spacing = 0},
  };
  // Both sides are set because the vertical layout divides the width and the horizontal one the
  // height.
  ContentSize(400, 400);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UICollectionViewVerticalLayout vertical;
    UICollectionViewHorizontalLayout horizontal;
    // The casts give both pointers the base type, which the braced list needs to have a single
    // element type.
    for (UICollectionViewLayout* layout : {static_cast<UICollectionViewLayout*>(&vertical), static_cast<UICollectionViewLayout*>(&horizontal)}) {
      layout->drivenType = c.driven;
      layout->minSize = c.minSize;
      layout->desiredElementsPerRow = c.perRow;
      layout->itemSpacing = c.spacing;
      // Three items, so that steps from one element to the next are covered as well as the first
      // placement.
      for (const auto& rect : LayOut(*layout, *content, Items(3))) {
        EXPECT_TRUE(std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height))
            << rect.x << " " << rect.y << " " << rect.width << " " << rect.height;
        EXPECT_GT(rect.width, 0);
      }
    }
  }
}

TEST_F(LayoutTest, BindSetsTheScrollAxesAndPinsTheContent) {
  auto scrollObject = Engine::GameObject::Create("Scroll");
  Engine::RectTransform::GetOrAdd(*scrollObject);
  auto scroll = scrollObject->AddComponent<UIScrollView>();
  scroll->content = content;
  UICollectionViewVerticalLayout vertical;
  // The vertical layout stretches the content along the top edge, from (0, 1) to (1, 1), leaving
  // its height free to grow with the elements.
  vertical.Bind(*scroll);
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_TRUE(scroll->vertical);
  EXPECT_EQ(content->anchorMin(), Vector2(0, 1));
  EXPECT_EQ(content->anchorMax(), Vector2(1, 1));
  UICollectionViewHorizontalLayout horizontal;
  // Binds the same scroll view again, so both scroll flags and both anchors have to be
  // overwritten, not just switched on. The content now stretches along the left edge.
  horizontal.Bind(*scroll);
  EXPECT_TRUE(scroll->horizontal);
  EXPECT_FALSE(scroll->vertical);
  EXPECT_EQ(content->anchorMin(), Vector2(0, 0));
  EXPECT_EQ(content->anchorMax(), Vector2(0, 1));
  ContentSize(500, 300);
  horizontal.contentInsets.top = 10;
  horizontal.sectionInsets.bottom = 5;
  // The length across the scroll direction less content and section insets: 300 - 10 - 5 = 285.
  EXPECT_FLOAT_EQ(horizontal.GetDesiredInsetSize(*content), 285);
}

}  // namespace
}  // namespace Orvex::CollectionView
