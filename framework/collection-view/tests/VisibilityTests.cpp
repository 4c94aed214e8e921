#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectMask2D.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Peer = CollectionViewTestPeer;
using Type = UICollectionViewCellType;

class VisibilityTest : public CollectionViewFixture {
 protected:
  // 100 rows of 600 × 100 in a 1000-high viewport, reloaded at scroll offset 0.
  std::shared_ptr<ListView> HundredRows() {
    auto view = MakeView(VerticalLayout(), 16);
    view->SetDataSource(Items(100));
    Reload(*view);
    return view;
  }
  // Moves the content and lets the scroll view announce it (its late update).
  void ScrollTo(float offset) {
    content->SetAnchoredPosition({0, offset});
    engine.RunFrames(1);
  }
  std::shared_ptr<LogCell> CellOf(ListView& view, int row) {
    return view.Dequeue<LogCell>(IndexPath{.section = 0, .row = row, .index = 0, .type = Type::Cell});
  }
};

TEST_F(VisibilityTest, ElementsTouchingTheBandAreBoundInLayoutOrderAndLeaveIt) {
  auto view = HundredRows();
  engine.RunFrames(1);  // the content's new size is announced too; nothing changes
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Peer::BoundCount(*view), 11u);
  EXPECT_EQ(CellOf(*view, 9)->_state, UICollectionViewCellState::Visible);
  EXPECT_EQ(CellOf(*view, 10)->_state, UICollectionViewCellState::Appearing);  // its edge at 1000 counts

  cellLog->clear();
  view->OnIndexPathAppear.Add([this](IndexPath p) { cellLog->push_back("appear " + Describe(p)); });
  view->OnIndexPathDisappear.Add([this](IndexPath p) { cellLog->push_back("disappear " + Describe(p)); });
  ScrollTo(300);  // band (300, 1300)
  const Log expected{
      "didAppear r10",                                                         // now wholly in
      "willDisappear r2",                                                      // one edge left
      "willDisappear r1", "didDisappear r1", "disappear r1", "reset r1",       // released, newest first
      "willDisappear r0", "didDisappear r0", "disappear r0", "reset r0",
      "get r11", "configure r11", "appear r11", "willAppear r11", "didAppear r11",
      "get r12", "configure r12", "appear r12", "willAppear r12", "didAppear r12",
      "get r13", "configure r13", "appear r13", "willAppear r13",              // one edge in
  };
  EXPECT_EQ(*cellLog, expected);
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  // Released cells went to the back of the pool and are reused after the older idle ones.
  const auto& pool = Peer::Pool(*view, std::type_index(typeid(LogCell)));
  for (const auto& cell : pool) EXPECT_EQ(cell->rectTransform().anchoredPosition(), Engine::Vector2(-30000, 30000));
  auto row13 = CellOf(*view, 13);
  EXPECT_EQ(row13->rectTransform().anchoredPosition(), Engine::Vector2(300, -1350));
  EXPECT_EQ(row13->rectTransform().rect().size(), Engine::Vector2(600, 100));

  // Back to the top: rows already seen whole report that they appeared before; row 13 never was.
  ScrollTo(0);
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_NE(std::find(cellLog->begin(), cellLog->end(), "willAppear r0 again"), cellLog->end());
  cellLog->clear();
  ScrollTo(400);
  EXPECT_NE(std::find(cellLog->begin(), cellLog->end(), "willAppear r13"), cellLog->end());
  EXPECT_NE(std::find(cellLog->begin(), cellLog->end(), "didAppear r12 again"), cellLog->end());
}

TEST_F(VisibilityTest, IndicesRunOnOverEmptySectionsWithHeadersAndFooters) {
  auto view = MakeView(VerticalLayout(), 16);
  view->headers = true;
  view->footers = true;
  auto data = std::make_shared<SectionDictionary<std::int32_t, int>>();
  data->Add(0, Items(2));
  data->Add(1, Items(0));
  data->Add(2, Items(1));
  view->SetDataSource(data);
  Reload(*view);
  std::vector<std::string> laidOut;
  for (const auto& path : Peer::IndexPaths(*view))
    laidOut.push_back(std::to_string(path.index) + ":" + std::to_string(path.section) + "/" + Describe(path));
  EXPECT_EQ(laidOut, (std::vector<std::string>{"0:0/h0", "1:0/r0", "2:0/r1", "3:0/f0", "4:2/h2", "5:2/r0", "6:2/f2"}));
  EXPECT_EQ(view->GetRectForIndexPath(IndexPath{.section = 0, .row = 2, .type = Type::Footer}).y, -350);
  EXPECT_THROW(view->GetRectForIndexPath(IndexPath{.section = 1, .row = 0, .type = Type::Cell}), Engine::KeyNotFoundException);
}

// Each reload rewrites the kept rectangles in place: afterwards exactly the new layout's paths are
// found, with the new rectangles, whether the data shrank, grew back or gained headers.
TEST_F(VisibilityTest, AReloadKeepsExactlyTheRectanglesOfItsOwnLayout) {
  auto view = MakeView(VerticalLayout(), 16);
  const auto row = [](int r) { return IndexPath{.section = 0, .row = r, .type = Type::Cell}; };
  view->SetDataSource(Items(20));
  Reload(*view);
  EXPECT_EQ(view->GetRectForIndexPath(row(19)).y, -1950);

  view->SetDataSource(Items(5));
  Reload(*view);
  EXPECT_EQ(view->GetRectForIndexPath(row(4)).y, -450);
  EXPECT_THROW(view->GetRectForIndexPath(row(5)), Engine::KeyNotFoundException);
  EXPECT_THROW(view->GetRectForIndexPath(row(19)), Engine::KeyNotFoundException);
  EXPECT_EQ(view->Dequeue<LogCell>(row(10)), nullptr);  // not laid out: no cell

  view->headers = true;
  view->SetDataSource(Items(20));
  Reload(*view);
  EXPECT_EQ(view->GetRectForIndexPath(IndexPath{.section = 0, .row = -1, .type = Type::Header}).y, -50);
  EXPECT_EQ(view->GetRectForIndexPath(row(0)).y, -150);
  EXPECT_EQ(view->GetRectForIndexPath(row(19)).y, -2050);
}

TEST_F(VisibilityTest, ContentAsLongAsItsViewportDoesNotScroll) {
  struct Case {
    int rows;
    bool interactable;
  };
  const Case cases[] = {{.rows = 9, .interactable = false}, {.rows = 10, .interactable = false}, {.rows = 11, .interactable = true}};
  auto view = MakeView(VerticalLayout(), 16);
  for (const auto& c : cases) {
    view->SetDataSource(Items(c.rows));
    Reload(*view);
    EXPECT_FLOAT_EQ(content->rect().height, 100.0f * static_cast<float>(c.rows));
    EXPECT_EQ(scroll->interactable, c.interactable) << c.rows;
  }
}

TEST_F(VisibilityTest, TheMaskPaddingNarrowsTheBand) {
  auto mask = scrollObject->AddComponent<Engine::RectMask2D>();
  mask->SetPadding({0, 30, 0, 20});  // left, bottom, right, top
  scroll->rectMask = mask.get();
  Engine::RectTransform::Of(scrollObject.get())->SetSizeDelta({600, 600});
  auto view = MakeView(VerticalLayout(), 16);
  view->SetDataSource(Items(100));
  Reload(*view);
  ScrollTo(400);  // band (420, 970): rows 4 to 9
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(CellOf(*view, 4)->_state, UICollectionViewCellState::Disappearing);  // on its way out
  EXPECT_EQ(CellOf(*view, 9)->_state, UICollectionViewCellState::Appearing);     // on its way in
  EXPECT_EQ(CellOf(*view, 5)->_state, UICollectionViewCellState::Visible);
}

TEST_F(VisibilityTest, NothingChangesWhileTheContentIsPulledFarPastAnEnd) {
  auto view = HundredRows();
  cellLog->clear();
  // 9000 is the bottom end (normalized 0): 5 % of the scroll range past it is 450 units.
  ScrollTo(9000 + 460);
  EXPECT_TRUE(cellLog->empty()) << cellLog->front();
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  ScrollTo(-460);
  EXPECT_TRUE(cellLog->empty());
  // Pulled less than that, the pass runs.
  ScrollTo(9000 + 400);
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{93, 94, 95, 96, 97, 98, 99}));
}

TEST_F(VisibilityTest, ALargeElementCoveringTheBandIsVisible) {
  auto view = MakeView(VerticalLayout(), 16);
  view->sizeFor = [](const IndexPath& path) { return Engine::Vector2{600, path.row == 1 ? 3000.0f : 100.0f}; };
  view->SetDataSource(Items(5));
  Reload(*view);
  ScrollTo(1500);  // inside row 1 (100 .. 3100)
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{1}));
  EXPECT_EQ(CellOf(*view, 1)->_state, UICollectionViewCellState::Visible);
  ScrollTo(2500);  // row 1 ends at 3100, rows 2 to 4 follow
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(VisibilityTest, ASubclassWithoutACellLeavesThePathOutOfTheVisibleSet) {
  auto view = MakeView(VerticalLayout(), 16);
  view->returnNoCell = true;
  view->SetDataSource(Items(3));
  int appeared = 0;
  view->OnIndexPathAppear.Add([&](IndexPath) { ++appeared; });
  Reload(*view);
  EXPECT_TRUE(view->visibleIndexPaths().empty());
  EXPECT_EQ(appeared, 0);
  view->returnNoCell = false;
  view->UpdateContentVisibility(false);
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{0, 1, 2}));
}

TEST_F(VisibilityTest, ShortContentIsCentredWhenAsked) {
  auto view = MakeView(VerticalLayout(), 16);
  view->_autoCenterContentIfNeeded = true;
  view->SetDataSource(Items(4));
  Reload(*view);
  // 400 of 1000: every rectangle moves down by 300.
  EXPECT_FLOAT_EQ(view->GetRectForIndexPath(IndexPath{.section = 0, .row = 0, .type = Type::Cell}).y, -350);
  EXPECT_EQ(CellOf(*view, 3)->rectTransform().anchoredPosition(), Engine::Vector2(300, -650));
}

TEST_F(VisibilityTest, AHorizontalFlowUsesTheContentsLeftEdge) {
  auto layout = std::make_shared<UICollectionViewHorizontalLayout>();
  auto view = MakeView(layout, 16);
  view->sizeFor = [](const IndexPath&) { return Engine::Vector2{100, 1000}; };
  view->SetDataSource(Items(20));
  Reload(*view);
  EXPECT_FLOAT_EQ(content->rect().width, 2000);
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));  // 600 wide: row 6 starts at 600
  content->SetAnchoredPosition({-1000, 0});
  engine.RunFrames(1);
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16}));  // both ends count
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
