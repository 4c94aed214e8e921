/*
 * Drives a list view through the simulated engine and checks what reloads, batched data edits and
 * scroll requests do to the data, the layout, the events and the input state. `Rows` builds and
 * reloads a view over the shared `items`, and `Listen` is attached afterwards so that this first
 * reload stays out of the logs. Reloads wait in the view's queue for a frame to pass, and a scroll
 * request starts inside the call when the queue is idle. Batched edits change the data before
 * returning and leave just their animations to later frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/GraphicRaycaster.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Peer = CollectionViewTestPeer;
using Type = UICollectionViewCellType;

// Leaves `index` at its default: paths are matched by section, row and type, so a test need not
// know the position in the layout.
IndexPath C(int s, int r) { return {.section = 0 + s, .row = r, .type = Type::Cell}; }

class ReloadAndBatchTest : public CollectionViewFixture {
 protected:
  // An animated batch switches this raycaster off to block input, so its enabled flag is what the
  // tests read.
  ReloadAndBatchTest() { raycaster = canvas->AddComponent<Engine::GraphicRaycaster>(); }

  // `count` rows of 600 × 100 in the 1000-high viewport: rows 0-9 visible.
  std::shared_ptr<ListView> Rows(int count) {
    auto view = MakeView(VerticalLayout(), 16);
    items = Items(count);
    // The view edits this very vector, so after a batch the tests read the outcome from `items`.
    view->SetDataSource(items);
    Reload(*view);
    return view;
  }
  // The handlers capture the fixture and write two logs: everything in `events`, and the reload
  // and scroll entries again in `scrolls`, where appearing cells would clutter an exact
  // comparison.
  void Listen(ListView& view) {
    view.OnIndexPathAppear.Add([this](IndexPath p) { events.push_back("appear " + Describe(p)); });
    view.OnIndexPathDisappear.Add([this](IndexPath p) { events.push_back("disappear " + Describe(p)); });
    view.OnWillReloadData.Add([this] { events.push_back("willReload"); scrolls.push_back("willReload"); });
    view.OnDidReloadData.Add([this] { events.push_back("didReload"); scrolls.push_back("didReload"); });
    view.OnWillScroll.Add([this] { events.push_back("willScroll"); scrolls.push_back("willScroll"); });
    view.OnDidScroll.Add([this] { events.push_back("didScroll"); scrolls.push_back("didScroll"); });
  }

  std::shared_ptr<Engine::GraphicRaycaster> raycaster;
  std::shared_ptr<std::vector<int>> items;
  std::vector<std::string> events;
  std::vector<std::string> scrolls;  // reload and scroll events only
};

TEST_F(ReloadAndBatchTest, ReloadsAreNeverMergedAndADestroyedViewReloadsNothing) {
  auto view = Rows(20);
  Listen(*view);
  view->ReloadData(false);
  view->ReloadData(false);
  engine.RunFrames(3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "willReload"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "didReload"), 2);

  events.clear();
  view->ReloadData(false);
  // The reload is still queued when the view goes, so not even its "willReload" may appear.
  Engine::DestroyImmediate(viewObject.get());
  engine.RunFrames(3);
  EXPECT_TRUE(events.empty());
}

TEST_F(ReloadAndBatchTest, ReloadItemRestoresVisibilityOnlyForAVisiblePath) {
  auto view = Rows(20);
  Listen(*view);
  // A visible row is released and bound again, which listeners see as leaving and coming back.
  view->ReloadItem(C(0, 2));
  EXPECT_EQ(events, (std::vector<std::string>{"disappear r2", "appear r2"}));

  events.clear();
  const std::size_t bound = Peer::BoundCount(*view);
  view->ReloadItem(C(0, 15));  // outside the band: no events, but a cell is bound to it
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Peer::BoundCount(*view), bound + 1);
}

TEST_F(ReloadAndBatchTest, ReloadSectionBindsEveryRowWithIndexZero) {
  auto view = Rows(14);
  view->ReloadSection(0);
  // All 14 rows are bound although ten fit the viewport, and each carries index 0 instead of its
  // layout position, so `index` says nothing about the place of a cell bound this way.
  const auto paths = Peer::BoundPaths(*view);
  EXPECT_EQ(paths.size(), 14u);
  for (const auto& path : paths) EXPECT_EQ(path.index, 0) << path.ToString();
  EXPECT_THROW(view->ReloadSection(3), Engine::ArgumentOutOfRangeException);
}

TEST_F(ReloadAndBatchTest, BatchedChangesApplyInsertionsInOrderAndRemovalsLastFirst) {
  auto view = Rows(8);
  int completions = 0;
  // Each insertion counts rows in the list the previous one left: 100 goes to row 2, then 101 to
  // row 3, directly behind it and ahead of the old value 2.
  view->UpdateDataSource([](auto& changes) {
    changes.Insert(C(0, 2), 100);
    changes.Insert(C(0, 3), 101);
  }, [&] { ++completions; }, false);
  EXPECT_EQ(completions, 1);  // before returning, not animated
  EXPECT_EQ(*items, (std::vector<int>{0, 1, 100, 101, 2, 3, 4, 5, 6, 7}));

  // Both rows refer to the list as it was before the batch. Taking row 3 out first would shift the
  // rest up, and row 5 would then hit value 4 instead of 3.
  view->UpdateDataSource([](auto& changes) {
    changes.Remove(C(0, 3));
    changes.Remove(C(0, 5));
  }, [&] { ++completions; }, false);
  // Row 5 (value 3) goes first, then row 3 (value 101).
  EXPECT_EQ(*items, (std::vector<int>{0, 1, 100, 2, 4, 5, 6, 7}));
  EXPECT_EQ(Peer::IndexPaths(*view).size(), 8u);
  EXPECT_TRUE(raycaster->Enabled());
}

TEST_F(ReloadAndBatchTest, AnAnimatedBatchBlocksInputUntilItsCompletionAndSkipsTheVisibilityPass) {
  auto view = Rows(20);
  Listen(*view);
  cellLog->clear();
  int completions = 0;
  // A move exchanges the two rows: row 1 gets 3 and row 3 gets 1. Shifting the rows between them
  // would have put 2 in row 1.
  view->UpdateDataSource([](auto& changes) { changes.Move(C(0, 1), C(0, 3)); }, [&] {
    // Checked inside the callback because input must be back before the completion runs, so that a
    // completion can rely on it.
    EXPECT_TRUE(raycaster->Enabled());
    ++completions;
  });
  EXPECT_FALSE(raycaster->Enabled());
  EXPECT_EQ(completions, 0);
  // The data changes before the call returns, ahead of the animation that shows it.
  EXPECT_EQ((*items)[1], 3);
  EXPECT_EQ((*items)[3], 1);
  EXPECT_TRUE(events.empty());  // laid out again without a visibility pass
  EXPECT_TRUE(cellLog->empty());
  engine.Advance(0.5);  // the 0.4 s swap and the step after it
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(raycaster->Enabled());

  // Animated but nothing recorded: the completion runs before returning.
  view->UpdateDataSource({}, [&] { ++completions; });
  EXPECT_EQ(completions, 2);
}

TEST_F(ReloadAndBatchTest, EachAnimatedKindCompletesInKindOrderAndTheFirstGivesInputBack) {
  auto view = Rows(10);
  std::vector<bool> inputAtCompletion;
  view->UpdateDataSource([](auto& changes) {
    changes.Insert(C(0, 0), 50);
    changes.Move(C(0, 4), C(0, 5));
    changes.Remove(C(0, 8));
  }, [&] { inputAtCompletion.push_back(raycaster->Enabled()); });
  EXPECT_FALSE(raycaster->Enabled());
  // The three kinds run one after another through the view's queue, so it stays busy until the
  // last has ended.
  EXPECT_TRUE(Peer::Busy(*view));  // the first started at once
  // Insertions 0.5 s, then moves 0.4 s, then removals 0.5 s, each reported the step after its end;
  // the next starts in the frame its predecessor reported.
  struct Step {
    double until;
    std::size_t completions;
  };
  // The ends add up to 0.5, 0.5 + 0.4 = 0.9 and 0.9 + 0.5 = 1.4 seconds. The steps sample just
  // before and just after each, leaving room for the frame in which it is reported.
  const Step steps[] = {{0.45, 0}, {0.55, 1}, {0.85, 1}, {0.95, 2}, {1.38, 2}, {1.45, 3}};
  double now = 0;
  for (const Step& step : steps) {
    // `Advance` takes a duration, not a point in time, hence the difference from the previous
    // step.
    engine.Advance(step.until - now);
    now = step.until;
    EXPECT_EQ(inputAtCompletion.size(), step.completions) << step.until;
  }
  // Input is already on at the first completion, while the move and the removal have yet to play,
  // and it is not blocked again for them.
  EXPECT_EQ(inputAtCompletion, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(Peer::Busy(*view));
}

TEST_F(ReloadAndBatchTest, AFailingBatchGivesInputBackRethrowsAndTheQueueGoesOn) {
  auto view = Rows(5);
  struct Case {
    const char* name;
    std::function<void(ListView::UICollectionViewBatchingChangeTracker&)> updates;
  };
  const Case cases[] = {
      {"the action throws", [](auto&) { throw std::runtime_error("broken"); }},
      // The tracker appends an insertion it cannot place; the data has no row 9 to insert at.
      {"a row out of range", [](auto& changes) { changes.Insert(C(0, 9), 1); }},
  };
  for (const Case& c : cases) {
    bool completed = false;
    // The batch is animated by default, so input has been given up when the failure comes and must
    // be restored before the exception leaves the call.
    EXPECT_ANY_THROW(view->UpdateDataSource(c.updates, [&] { completed = true; })) << c.name;
    EXPECT_FALSE(completed) << c.name;
    EXPECT_TRUE(raycaster->Enabled()) << c.name;
    // Even after a failure the layout has to match the data row for row, or later paths would
    // point at the wrong items.
    EXPECT_EQ(Peer::IndexPaths(*view).size(), items->size()) << c.name;
  }
  // Half applied: the insertion before the bad one stays, laid out.
  EXPECT_THROW(view->UpdateDataSource([](auto& changes) {
    // This insertion is valid and is applied before row 20 fails; it is not rolled back, so five
    // rows become six.
    changes.Insert(C(0, 0), 70);
    changes.Insert(C(0, 20), 71);
  }, {}, false), Engine::ArgumentOutOfRangeException);
  EXPECT_EQ(items->front(), 70);
  EXPECT_EQ(Peer::IndexPaths(*view).size(), 6u);
  Listen(*view);
  // A failed batch must not leave the queue stuck, so a reload requested afterwards still runs to
  // its end.
  view->ReloadData(false);
  engine.RunFrames(2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "didReload"), 1);
}

TEST_F(ReloadAndBatchTest, ABatchBehindAQueuedReloadChecksTheDataItEdits) {
  auto view = Rows(3);
  auto larger = Items(6);
  view->SetDataSource(larger);
  view->ReloadData(false);
  bool completed = false;
  // The layout was made from three rows, yet row 5 is accepted because the new data has six. The
  // edit does not wait for the queued reload, which later lays out the remaining 6 - 1 = 5.
  view->UpdateDataSource([](auto& changes) { changes.Remove(C(0, 5)); }, [&] { completed = true; }, false);
  EXPECT_TRUE(completed);
  EXPECT_EQ(*larger, (std::vector<int>{0, 1, 2, 3, 4}));
  engine.RunFrames(2);
  EXPECT_EQ(Peer::IndexPaths(*view).size(), 5u);
}

class ScrollRequestTest : public ReloadAndBatchTest {};

// 15 rows of 200 in the 1000-high viewport: content 3000 high, row 7's centre at y -1500.
TEST_F(ScrollRequestTest, AnElementIsPlacedAtTheTopCentreOrBottom) {
  struct Case {
    UICollectionViewScrollPosition position;
    float expected;
  };
  // The content can scroll 3000 - 1000 = 2000, and row 7 spans 1400 to 1600. Top needs offset
  // 1400, so 1 - 1400/2000 = 0.3; centre needs 1500 - 500 = 1000, so 0.5; bottom needs 1600 - 1000
  // = 600, so 0.7.
  const Case cases[] = {{UICollectionViewScrollPosition::Top, 0.3f},
                        {UICollectionViewScrollPosition::Center, 0.5f},
                        {UICollectionViewScrollPosition::Bottom, 0.7f}};
  auto view = MakeView(VerticalLayout(), 16);
  view->sizeFor = [](const IndexPath&) { return Engine::Vector2{600, 200}; };
  items = Items(15);
  view->SetDataSource(items);
  Reload(*view);
  ASSERT_FLOAT_EQ(content->rect().height, 3000);
  Listen(*view);
  for (const Case& c : cases) {
    // Back to the top first, so that no case starts in its target position. The log is cleared
    // after this line to leave out anything the jump itself raises.
    scroll->SetVerticalNormalizedPosition(1);
    scrolls.clear();
    view->ScrollToItem(C(0, 7), c.position, false);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expected, 1e-4) << static_cast<int>(c.position);
    EXPECT_EQ(scrolls, (std::vector<std::string>{"willScroll", "didScroll"}));
    // Lets the queue pass on, since the next request would otherwise wait behind this one and its
    // events would come too late for the check.
    engine.RunFrames(2);
  }
  // Already in place: OnWillScroll only.
  scrolls.clear();
  // Repeats the last case of the loop, with the list still at 0.7.
  view->ScrollToItem(C(0, 7), UICollectionViewScrollPosition::Bottom, false);
  EXPECT_EQ(scrolls, (std::vector<std::string>{"willScroll"}));
  engine.RunFrames(2);
  // Not laid out: both at once.
  scrolls.clear();
  // There is no section 3. Both events still come, without a tween although one was asked for, so
  // a listener waiting for the end is not left hanging.
  view->ScrollToItem(C(3, 0), UICollectionViewScrollPosition::Top, true);
  EXPECT_EQ(scrolls, (std::vector<std::string>{"willScroll", "didScroll"}));
  engine.RunFrames(2);
  // An animated scroll ends after the tween.
  scrolls.clear();
  view->ScrollToItem(C(0, 0), UICollectionViewScrollPosition::Top, true);
  EXPECT_EQ(scrolls, (std::vector<std::string>{"willScroll"}));
  engine.Advance(0.3);
  EXPECT_EQ(scrolls, (std::vector<std::string>{"willScroll", "didScroll"}));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(ScrollRequestTest, ShortContentNeverScrollsToAnItemButAlwaysToItsEnd) {
  auto view = Rows(3);
  Listen(*view);
  // Three rows are 300 high in a viewport of 1000, so there is no distance to scroll and no
  // "didScroll" follows. `ScrollToEnd` below reports both events on the same content.
  view->ScrollToItem(C(0, 2), UICollectionViewScrollPosition::Bottom, false);
  EXPECT_EQ(scrolls, (std::vector<std::string>{"willScroll"}));
  engine.RunFrames(2);
  scrolls.clear();
  view->ScrollToEnd(false);
  EXPECT_EQ(scrolls, (std::vector<std::string>{"willScroll", "didScroll"}));
}

TEST_F(ScrollRequestTest, RequestsWaitTheirTurnAFrameApart) {
  auto view = MakeView(VerticalLayout(), 16);
  view->headers = true;
  items = Items(30);
  view->SetDataSource(items);
  Reload(*view);
  Listen(*view);
  view->ReloadData(false);
  view->ScrollToItem(C(0, 29), UICollectionViewScrollPosition::Bottom, false);
  view->ScrollToItem(C(0, 0), UICollectionViewScrollPosition::Top, false);
  // The reload holds the queue, so neither scroll may start inside its call.
  EXPECT_TRUE(scrolls.empty());
  engine.RunFrames(1);  // the reload at the end of this frame, then the first scroll
  EXPECT_EQ(scrolls, (std::vector<std::string>{"willReload", "didReload", "willScroll", "didScroll"}));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
  engine.RunFrames(1);
  EXPECT_EQ(scrolls.size(), 6u);
  // The header and 30 rows make 3100 of content, of which 2100 can scroll. Row 0 starts 100 down,
  // so its top is reached at 1 - 100/2100, about 0.952.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 100.0f / 2100, 1e-4);  // row 0 sits below the header

  // The section request picks the header, laid out when its step runs.
  scrolls.clear();
  scroll->SetVerticalNormalizedPosition(0);
  view->ScrollToSection(0, UICollectionViewScrollPosition::Top, false);
  engine.RunFrames(3);
  EXPECT_EQ(scrolls, (std::vector<std::string>{"willScroll", "didScroll"}));
  // Position 1 is the very top, where the header lies; aiming at row 0 would have stopped 100
  // lower.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(ScrollRequestTest, AReloadWithAnInitialIndexPathOpensThere) {
  auto view = Rows(40);
  Listen(*view);
  view->ReloadData(false, C(0, 39), UICollectionViewScrollPosition::Bottom);
  engine.RunFrames(2);
  // The scroll falls between the two reload events, so a listener to "didReload" already finds the
  // list at the requested row.
  EXPECT_EQ(scrolls, (std::vector<std::string>{"willReload", "willScroll", "didScroll", "didReload"}));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
  EXPECT_NE(std::find(events.begin(), events.end(), "appear r39"), events.end());
}

// The rectangle cache is one array in layout order: after reloads and unanimated insertions and
// removals, every laid-out path must find a rectangle stacked in row order below the one before,
// and the paths that left must find none.
TEST_F(ReloadAndBatchTest, RectanglesFollowRowOrderThroughReloadsInsertionsAndRemovals) {
  auto view = MakeView(VerticalLayout(), 16);
  view->headers = true;
  view->footers = true;
  // Heights grow with the row: 50, 60, 70 for rows 0 to 2, and 40 for a header at row -1. With
  // equal heights, a rectangle kept from a neighbouring row would be harder to notice.
  view->sizeFor = [](const IndexPath& p) { return Engine::Vector2{600, 40.0f + 10.0f * static_cast<float>(p.row + 1)}; };
  auto data = std::make_shared<SectionDictionary<std::int32_t, int>>();
  auto first = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2});
  auto second = std::make_shared<std::vector<int>>(std::vector<int>{10, 11});
  data->Add(0, first);
  data->Add(1, std::make_shared<std::vector<int>>());
  data->Add(2, second);
  view->SetDataSource(data);
  Reload(*view);

  // Compares the laid-out paths as labels, where "2r1" is row 1 of section 2, and carries the
  // lower edge from one rectangle to the next. `y` is the centre and runs negative downwards, so
  // its absolute value less half the height gives the upper edge.
  const auto expectRowOrder = [&](const std::vector<std::string>& expected) {
    const auto& paths = Peer::IndexPaths(*view);
    std::vector<std::string> laidOut;
    float bottom = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      laidOut.push_back(std::to_string(paths[i].section) + Describe(paths[i]));
      const Engine::Rect r = view->GetRectForIndexPath(paths[i]);
      EXPECT_GE(std::fabs(r.y) - r.height * 0.5f, bottom - 0.01f) << laidOut.back() << " lies below the one before";
      bottom = std::fabs(r.y) + r.height * 0.5f;
    }
    EXPECT_EQ(laidOut, expected);
  };
  expectRowOrder({"0h0", "0r0", "0r1", "0r2", "0f0", "2h2", "2r0", "2r1", "2f2"});

  view->UpdateDataSource([](auto& changes) {
    // Inserting in section 0 pushes down everything after it, section 2 included, so the cached
    // rectangles of untouched rows must move too.
    changes.Insert(C(0, 1), 100);
    // Row 2 equals the number of items in that section, and one past the last row is still a valid
    // place to insert.
    changes.Insert(IndexPath{.section = 2, .row = 2, .type = Type::Cell}, 12);
  }, {}, false);
  expectRowOrder({"0h0", "0r0", "0r1", "0r2", "0r3", "0f0", "2h2", "2r0", "2r1", "2r2", "2f2"});

  view->UpdateDataSource([](auto& changes) {
    // One removal at the head of a section and one at the tail of another: the first renumbers the
    // rows behind it, the second shortens the section without renumbering.
    changes.Remove(C(0, 0));
    changes.Remove(IndexPath{.section = 2, .row = 2, .type = Type::Cell});
  }, {}, false);
  expectRowOrder({"0h0", "0r0", "0r1", "0r2", "0f0", "2h2", "2r0", "2r1", "2f2"});
  EXPECT_THROW(view->GetRectForIndexPath(C(0, 3)), Engine::KeyNotFoundException);
  EXPECT_THROW(view->GetRectForIndexPath(IndexPath{.section = 2, .row = 2, .type = Type::Cell}), Engine::KeyNotFoundException);
  EXPECT_THROW(view->GetRectForIndexPath(IndexPath{.section = 1, .row = -1, .type = Type::Header}), Engine::KeyNotFoundException)
      << "an empty section is not laid out";

  // A reload over changed data lays everything out afresh.
  second->clear();
  // `second` is the same vector the dictionary holds for section 2, so clearing it changes the
  // view's data without another `SetDataSource`. The emptied section then loses its header and
  // footer along with its rows.
  Reload(*view);
  expectRowOrder({"0h0", "0r0", "0r1", "0r2", "0f0"});
  EXPECT_THROW(view->GetRectForIndexPath(IndexPath{.section = 2, .row = -1, .type = Type::Header}), Engine::KeyNotFoundException);
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
