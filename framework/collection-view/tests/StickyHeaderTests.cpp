#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/collection-view/tests/CollectionViewTestSupport.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Peer = CollectionViewTestPeer;
using Type = UICollectionViewCellType;

IndexPath H(int s) { return {.section = s, .row = -1, .type = Type::Header}; }

// Sections of ten 100-high rows under 80-high headers (where `hasHeader` says so).
class StickyListView : public ListView {
 public:
  using ListView::_hasStickyHeaders;
  std::function<bool(std::int32_t)> hasHeader = [](std::int32_t) { return true; };
  int requestsForNoPath = 0;

 protected:
  bool SectionHasHeader(std::int32_t section) override { return hasHeader(section); }
  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override {
    if (path == IndexPath::empty) ++requestsForNoPath;
    return ListView::GetCellForIndexPath(path);
  }
};

class StickyHeaderTest : public CollectionViewFixture {
 protected:
  std::shared_ptr<StickyListView> Sections(int sections, bool sticky = true,
                                           std::function<bool(std::int32_t)> hasHeader = {}, bool horizontal = false) {
    viewObject = Engine::GameObject::Create("List", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    viewObject->SetActive(false);
    auto view = viewObject->AddComponent<StickyListView>();
    view->scrollView = scroll.get();
    if (horizontal) view->_layout = std::make_shared<UICollectionViewHorizontalLayout>();
    else view->_layout = VerticalLayout();
    view->_cells.push_back({.template_ = cellTemplate, .initialBufferCapacity = 16});
    view->log = cellLog;
    view->_hasStickyHeaders = sticky;
    if (hasHeader) view->hasHeader = std::move(hasHeader);
    view->sizeFor = [horizontal](const IndexPath& path) {
      const float length = path.type == Type::Header ? 80.0f : 100.0f;
      return horizontal ? Engine::Vector2{length, 1000} : Engine::Vector2{600, length};
    };
    viewObject->SetActive(true);
    auto data = std::make_shared<ListView::DataSource>();
    for (int s = 0; s < sections; ++s) data->Add(s, Items(10));
    view->SetDataSource(data);
    Reload(*view);
    return view;
  }
  // Scrolls the content to `offset` and lets the scroll view report it (a visibility pass).
  void ScrollTo(float offset) {
    content->SetAnchoredPosition({0, offset});
    engine.RunFrames(1);
  }
  std::optional<float> HeaderY(StickyListView& view, int section) {
    auto cell = Peer::Bound(view, H(section));
    if (!cell) return std::nullopt;
    return cell->rectTransform().anchoredPosition().y;
  }
  std::vector<const Engine::GameObject*> Children() const {
    std::vector<const Engine::GameObject*> children;
    for (const auto& child : content->GetGameObject()->Children()) children.push_back(child.get());
    return children;
  }
};

// Section 0: header 0-80 (centre -40), rows 80-1080; section 1: header 1080-1160 (centre -1120).
TEST_F(StickyHeaderTest, TheHeaderIsPinnedAtTheTopUntilTheNextOneTouchesItAndTakesOver) {
  auto view = Sections(3);
  ScrollTo(350);
  EXPECT_EQ(HeaderY(*view, 0), -390.0f);
  ScrollTo(990);
  EXPECT_EQ(HeaderY(*view, 0), -1030.0f);
  EXPECT_EQ(HeaderY(*view, 1), -1120.0f);
  // Header 1's top edge meets header 0's lower edge (ends included): it takes over, and header 0
  // is placed for the last time.
  ScrollTo(1000);
  EXPECT_EQ(HeaderY(*view, 0), -1040.0f);
  ScrollTo(1010);
  EXPECT_EQ(HeaderY(*view, 0), -1040.0f);  // keeps its last place, pushed out with the content
  EXPECT_EQ(HeaderY(*view, 1), -1120.0f);  // wholly in the band: at its place
  ScrollTo(1090);
  EXPECT_EQ(HeaderY(*view, 1), -1130.0f);  // its top edge passed the band's: pinned
  EXPECT_FALSE(HeaderY(*view, 0));         // left the band, released
}

// The same along x: header 0 spans 0-80 (centre 40), header 1 1080-1160.
TEST_F(StickyHeaderTest, AHorizontalFlowPinsAtTheLeftEdge) {
  auto view = Sections(3, true, {}, true);
  auto headerX = [&](int section) {
    auto cell = Peer::Bound(*view, H(section));
    return cell ? std::optional<float>(cell->rectTransform().anchoredPosition().x) : std::nullopt;
  };
  for (float offset : {350.0f, 990.0f}) {
    content->SetAnchoredPosition({-offset, 0});
    engine.RunFrames(1);
    EXPECT_EQ(headerX(0), offset + 40) << offset;
  }
  content->SetAnchoredPosition({-1000, 0});  // header 1 touches it and takes over
  engine.RunFrames(1);
  content->SetAnchoredPosition({-1010, 0});
  engine.RunFrames(1);
  EXPECT_EQ(headerX(0), 1040.0f);
  EXPECT_EQ(headerX(1), 1120.0f);
}

TEST_F(StickyHeaderTest, ScrollingBackAttachesThePreviousHeaderAboveTheReturningOne) {
  auto view = Sections(3);
  for (float offset = 100; offset <= 1200; offset += 100) ScrollTo(offset);
  ASSERT_EQ(HeaderY(*view, 1), -1240.0f);
  ASSERT_FALSE(HeaderY(*view, 0));
  struct Step {
    float offset;
    std::optional<float> header0, header1;
  };
  const Step steps[] = {
      {1180, std::nullopt, -1220.0f}, {1100, std::nullopt, -1140.0f},
      {1080, -1040.0f, -1120.0f},  // header 1 back in place, header 0 attached directly above it
      {1060, -1040.0f, -1120.0f},  {1020, -1040.0f, -1120.0f},  // straddling the top: moves with the list
      {1000, -1040.0f, -1120.0f},  // wholly in: attachment dropped, pinned (the same place)
      {980, -1020.0f, -1120.0f},   // pinned at the top
  };
  float at = 1200;
  for (const Step& step : steps) {
    for (at -= 20; at >= step.offset; at -= 20) ScrollTo(at);
    at = step.offset;
    EXPECT_EQ(HeaderY(*view, 0), step.header0) << step.offset;
    EXPECT_EQ(HeaderY(*view, 1), step.header1) << step.offset;
  }
}

TEST_F(StickyHeaderTest, TheStickyHeaderIsTheUpperSectionWithAHeaderAndAnItemInTheBand) {
  struct Case {
    const char* name;
    std::function<bool(std::int32_t)> hasHeader;
    float from, to;
    IndexPath expected;
  };
  const Case cases[] = {
      {"two sections with headers", [](std::int32_t) { return true; }, 900, 1300, H(0)},
      {"the upper one has none", [](std::int32_t s) { return s != 0; }, 900, 1300, H(1)},
      {"only a section without one", [](std::int32_t s) { return s != 0; }, 100, 500, IndexPath::empty},
      {"an edge on the band's end", [](std::int32_t) { return true; }, 1000, 1080, H(0)},
  };
  for (const Case& c : cases) {
    auto view = Sections(3, true, c.hasHeader);
    EXPECT_EQ(view->GetStickyHeaderIndexPath(c.from, c.to), c.expected) << c.name;
    Engine::DestroyImmediate(viewObject.get());
  }
}

TEST_F(StickyHeaderTest, BoundHeadersAreDrawnAboveTheRestOnlyWithTheFeatureOn) {
  auto off = Sections(3, false);
  const auto before = Children();
  ScrollTo(990);
  EXPECT_EQ(Children(), before);
  EXPECT_EQ(HeaderY(*off, 0), std::nullopt);  // scrolled away like any row
  Engine::DestroyImmediate(viewObject.get());

  ScrollTo(0);
  auto on = Sections(3);
  ScrollTo(990);  // header 1's cell is bound in this pass, after the reordering
  ScrollTo(995);
  const auto children = Children();
  ASSERT_GE(children.size(), 2u);
  EXPECT_EQ(children[children.size() - 2], Peer::Bound(*on, H(0))->GetGameObject());
  EXPECT_EQ(children.back(), Peer::Bound(*on, H(1))->GetGameObject());
}

TEST_F(StickyHeaderTest, AReloadKeepsTheChoiceAndNoQualifyingSectionPinsNothing) {
  auto view = Sections(3);
  for (float offset = 100; offset <= 1000; offset += 100) ScrollTo(offset);  // header 1 took over at 1000
  view->ReloadData(false);
  engine.RunFrames(2);
  // Chosen afresh, the band would give header 0 (section 0's last row still touches it).
  EXPECT_FALSE(HeaderY(*view, 0));
  EXPECT_EQ(HeaderY(*view, 1), -1120.0f);
  Engine::DestroyImmediate(viewObject.get());

  // Only section 2 has a header, far below: nothing is pinned, no cell is asked for it.
  ScrollTo(0);
  auto none = Sections(3, true, [](std::int32_t s) { return s == 2; });
  cellLog->clear();
  ScrollTo(150);
  EXPECT_FALSE(HeaderY(*none, 2));
  EXPECT_EQ(std::count(cellLog->begin(), cellLog->end(), "get h2"), 0);
  EXPECT_EQ(none->requestsForNoPath, 0);
  // The pass went on: section 1's first row entered the band.
  EXPECT_TRUE(Peer::Bound(*none, IndexPath{.section = 1, .row = 0, .type = Type::Cell}));
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
