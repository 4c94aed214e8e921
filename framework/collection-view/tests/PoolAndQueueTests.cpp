#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Peer = CollectionViewTestPeer;
const std::type_index kLogCell(typeid(LogCell));

class PoolTest : public CollectionViewFixture {};

TEST_F(PoolTest, PoolsFillAFewCellsAtEachEndOfFrame) {
  struct Case {
    int limit;
    std::vector<std::size_t> sizes;  // after each end of frame
  };
  const Case cases[] = {
      {.limit = 2, .sizes = {1, 3, 5, 5}},
      {.limit = 10, .sizes = {1, 5, 5}},
      {.limit = 1, .sizes = {1, 2, 3, 4, 5, 5}},
      {.limit = -2, .sizes = {1, 3, 5, 5}},
      {.limit = 0, .sizes = {1, 2, 3, 4, 5, 5}},  // no remainder by 0: paced like 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    auto view = MakeView(VerticalLayout(), 5, c.limit);
    EXPECT_FALSE(Peer::HasPool(*view, kLogCell));  // made by the filling, never by registration
    for (std::size_t frame = 0; frame < c.sizes.size(); ++frame) {
      engine.RunFrames(1);
      EXPECT_EQ(Peer::Pool(*view, kLogCell).size(), c.sizes[frame]) << "frame " << frame;
    }
    EXPECT_FALSE(Peer::Busy(*view));
    for (const auto& cell : Peer::Pool(*view, kLogCell)) {
      EXPECT_EQ(cell->rectTransform().anchoredPosition(), Engine::Vector2(-30000, 30000));
      EXPECT_EQ(cell->_state, UICollectionViewCellState::Hidden);
      EXPECT_EQ(cell->rectTransform().parent(), content);
    }
    Engine::DestroyImmediate(viewObject.get());
  }
}

// A template made in code gives the list its layout before the list wakes; data in the list's
// first frame must still find the pools (a reload queued ahead of their filling found none).
TEST_F(PoolTest, ALayoutGivenBeforeTheViewWakesLeavesTheFirstReloadToTheData) {
  viewObject = Engine::GameObject::Create("List", canvas.get());
  Engine::RectTransform::GetOrAdd(*viewObject);
  viewObject->SetActive(false);
  auto view = viewObject->AddComponent<ListView>();
  view->scrollView = scroll.get();
  view->_cells.push_back({.template_ = cellTemplate, .initialBufferCapacity = 4});
  view->log = cellLog;
  Engine::ConsoleCapture console;
  view->SetLayoutEngine(VerticalLayout());
  viewObject->SetActive(true);
  view->SetDataSource(Items(3));
  view->ReloadData(false);
  engine.RunFrames(6);
  EXPECT_TRUE(console.Texts(Engine::LogType::Exception).empty());
  EXPECT_EQ(BoundRows(*view), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Peer::Pool(*view, kLogCell).size(), 1u);  // four made, three bound
}

TEST_F(PoolTest, DestroyingTheViewStopsTheFillingAndEmptiesTheQueue) {
  auto view = MakeView(VerticalLayout(), 20, 2);
  view->ReloadData(false);
  int reloads = 0;
  view->OnWillReloadData.Add([&] { ++reloads; });
  engine.RunFrames(2);
  ASSERT_EQ(Peer::Pool(*view, kLogCell).size(), 3u);
  Engine::DestroyImmediate(viewObject.get());
  engine.RunFrames(5);
  EXPECT_EQ(Peer::Pool(*view, kLogCell).size(), 3u);
  EXPECT_EQ(reloads, 0);
}

TEST_F(PoolTest, DequeueBindsTheFrontCellOnceAndReleaseParksItLast) {
  auto view = MakeView(VerticalLayout(), 3);
  view->SetDataSource(Items(2));
  Reload(*view);  // binds rows 0 and 1 (the viewport shows both)
  const IndexPath row0{.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell};
  auto bound = view->Dequeue<LogCell>(row0);
  ASSERT_TRUE(bound);
  bound->rectTransform().SetAnchoredPosition({1, 2});
  // The same path again: the same cell, not moved or resized.
  EXPECT_EQ(view->Dequeue<LogCell>(IndexPath{.section = 0, .row = 0, .index = 5, .type = UICollectionViewCellType::Cell}), bound);
  EXPECT_EQ(bound->rectTransform().anchoredPosition(), Engine::Vector2(1, 2));
  EXPECT_EQ(Peer::Pool(*view, kLogCell).size(), 1u);

  int disappeared = 0;
  view->OnIndexPathDisappear.Add([&](IndexPath) { ++disappeared; });
  view->EnqueueIndexPath(row0);
  EXPECT_EQ(disappeared, 1);  // it was visible
  const auto& pool = Peer::Pool(*view, kLogCell);
  ASSERT_EQ(pool.size(), 2u);
  EXPECT_EQ(pool.back(), bound);
  EXPECT_EQ(bound->rectTransform().anchoredPosition(), Engine::Vector2(-30000, 30000));
  EXPECT_EQ(bound->_state, UICollectionViewCellState::Hidden);
  EXPECT_EQ(bound->IndexPath, row0);  // kept on release
  view->EnqueueIndexPath(row0);       // unbound now: bookkeeping only
  EXPECT_EQ(disappeared, 1);
  EXPECT_EQ(Peer::Pool(*view, kLogCell).size(), 2u);
}

TEST_F(PoolTest, AnEmptyPoolGrowsBeforeThePathIsLookedUp) {
  auto view = MakeView(VerticalLayout(), 1);
  view->SetDataSource(Items(1));
  Reload(*view);  // the one pooled cell is bound to row 0
  ASSERT_TRUE(Peer::Pool(*view, kLogCell).empty());
  const IndexPath notLaidOut{.section = 0, .row = 7, .index = 0, .type = UICollectionViewCellType::Cell};
  EXPECT_EQ(view->Dequeue<LogCell>(notLaidOut), nullptr);
  EXPECT_EQ(Peer::Pool(*view, kLogCell).size(), 1u);
  EXPECT_EQ(view->Dequeue<LogCell>(notLaidOut), nullptr);
  EXPECT_EQ(Peer::Pool(*view, kLogCell).size(), 1u);  // not empty any more: no further cell
}

// A handle reaches the cell one dequeue handed out only while that binding lasts: once the cell was
// released and bound to another row, asking through the handle gives what Dequeue gives for the path,
// never the cell that now shows the other row.
TEST_F(PoolTest, AHandleReachesItsCellOnlyWhileItsBindingLasts) {
  auto view = MakeView(VerticalLayout(), 4);
  view->SetDataSource(Items(3));
  Reload(*view);  // rows 0, 1, 2 bound, one cell idle
  auto row = [](int r) { return IndexPath{.section = 0, .row = r, .index = r, .type = UICollectionViewCellType::Cell}; };
  UICollectionViewBase::CellHandle<LogCell> handle;
  const auto first = view->Dequeue(handle, row(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first, Peer::Bound(*view, row(0)));
  EXPECT_EQ(view->Dequeue(handle, row(0)), first) << "the same binding: the same cell";
  ASSERT_EQ(Peer::Pool(*view, kLogCell).size(), 1u);

  // The first cell goes to row 2: row 0's cell, then row 1's and row 2's are released and bound again.
  view->EnqueueIndexPath(row(0));
  view->EnqueueIndexPath(row(1));
  ASSERT_TRUE(view->Dequeue<LogCell>(row(1)));
  view->EnqueueIndexPath(row(2));
  ASSERT_EQ(view->Dequeue<LogCell>(row(2)), first);
  const auto again = view->Dequeue(handle, row(0));
  ASSERT_TRUE(again);
  EXPECT_NE(again, first) << "a stale handle must not reach the cell of another row";
  EXPECT_EQ(again, Peer::Bound(*view, row(0))) << "row 0 is bound to a cell of the pool, as Dequeue does";
  EXPECT_EQ(Peer::Bound(*view, row(2)), first);
  EXPECT_EQ(first->IndexPath, row(2));
  EXPECT_EQ(view->Dequeue(handle, row(0)), again) << "the handle follows the new binding";

  // Released and bound to the same row again: a new binding, found as Dequeue finds it.
  view->EnqueueIndexPath(row(0));
  const auto rebound = view->Dequeue<LogCell>(row(0));
  EXPECT_EQ(view->Dequeue(handle, row(0)), rebound);
}

TEST_F(PoolTest, ClassesWithoutAPoolAreAMissingKey) {
  auto view = MakeView(VerticalLayout(), 2);
  view->SetDataSource(Items(1));
  Reload(*view);
  // Registered after the pools were filled: a template, no pool.
  view->Register<OtherCell>(cellTemplate, 4);
  engine.RunFrames(3);
  const IndexPath row0{.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell};
  EXPECT_THROW(view->Dequeue<OtherCell>(row0), Engine::KeyNotFoundException);
  // Pools are keyed by the template's exact class, not its base.
  EXPECT_THROW(view->Dequeue<UICollectionViewCell<int>>(row0), Engine::KeyNotFoundException);
}

TEST_F(PoolTest, AMissingLayoutIsAClearErrorAndMakesNoCell) {
  auto view = MakeView(nullptr, 3);
  Engine::ConsoleCapture console;
  engine.RunFrames(3);
  const auto errors = console.Texts(Engine::LogType::Exception);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("has no layout"), std::string::npos) << errors.front();
  EXPECT_TRUE(Peer::Pool(*view, kLogCell).empty());
  EXPECT_EQ(content->childCount(), 0u);
}

class QueueTest : public CollectionViewFixture {
 protected:
  std::shared_ptr<ListView> IdleView() {
    auto view = MakeView(VerticalLayout(), 1);
    engine.RunFrames(3);
    EXPECT_FALSE(Peer::Busy(*view));
    return view;
  }
  static Engine::Routine Steps(std::shared_ptr<Log> log, std::string name, int frames) {
    log->push_back(name + " starts");
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
    log->push_back(name + " ends");
  }
  static Engine::Routine Failing(std::shared_ptr<Log> log) {
    log->push_back("failing starts");
    co_await Engine::NextFrame();
    throw std::runtime_error("routine failed");
  }
};

TEST_F(QueueTest, RoutinesRunOneAtATimeInQueueOrder) {
  auto view = IdleView();
  auto log = std::make_shared<Log>();
  view->ScheduleRoutine(Steps(log, "A", 2));
  EXPECT_EQ(*log, (Log{"A starts"}));  // first step inside the call
  EXPECT_TRUE(Peer::Busy(*view));
  view->ScheduleRoutine(Steps(log, "B", 1));
  view->ScheduleRoutine(Steps(log, "C", 0));
  EXPECT_EQ(log->size(), 1u);
  engine.RunFrames(4);
  EXPECT_EQ(*log, (Log{"A starts", "A ends", "B starts", "B ends", "C starts", "C ends"}));
  EXPECT_FALSE(Peer::Busy(*view));
}

TEST_F(QueueTest, AnEmptyBlockHoldsTheQueueForOneFrame) {
  auto view = IdleView();
  auto log = std::make_shared<Log>();
  view->ScheduleRoutine(ListView::RunBlock(nullptr));
  view->ScheduleRoutine(Steps(log, "next", 0));
  EXPECT_TRUE(log->empty());
  engine.RunFrames(1);
  EXPECT_EQ(*log, (Log{"next starts", "next ends"}));
  EXPECT_FALSE(Peer::Busy(*view));
}

TEST_F(QueueTest, AFailingRoutineIsLoggedAndTheQueueGoesOn) {
  auto view = IdleView();
  auto log = std::make_shared<Log>();
  Engine::ConsoleCapture console;
  view->ScheduleRoutine(Failing(log));
  view->ScheduleRoutine(Steps(log, "after", 0));
  engine.RunFrames(2);
  EXPECT_EQ(*log, (Log{"failing starts", "after starts", "after ends"}));
  const auto errors = console.Texts(Engine::LogType::Exception);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("routine failed"), std::string::npos);
  EXPECT_FALSE(Peer::Busy(*view));
}

TEST_F(QueueTest, AViewDestroyedMidRoutineStartsNoWaitingOne) {
  auto view = IdleView();
  auto log = std::make_shared<Log>();
  view->ScheduleRoutine(Steps(log, "running", 2));
  view->ScheduleRoutine(Steps(log, "waiting", 0));
  Engine::DestroyImmediate(viewObject.get());
  engine.RunFrames(4);
  EXPECT_EQ(*log, (Log{"running starts", "running ends"}));  // the runner's routine goes on
  EXPECT_FALSE(Peer::Busy(*view));
}

TEST_F(QueueTest, ReloadsWaitForThePoolsAndRunInCallOrder) {
  auto view = MakeView(VerticalLayout(), 6, 2);
  view->SetDataSource(Items(3));
  Log events;
  view->OnWillReloadData.Add([&] { events.push_back("will " + std::to_string(Peer::Pool(*view, kLogCell).size())); });
  view->OnDidReloadData.Add([&] { events.push_back("did"); });
  view->ReloadData(false);
  view->ReloadData(true);
  engine.RunFrames(10);
  // Pools of 6 take four ends of frame; every reload after them, each whole.
  EXPECT_EQ(events, (Log{"will 6", "did", "will 3", "did"}));
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
