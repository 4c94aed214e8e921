#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/GraphicRaycaster.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Peer = CollectionViewTestPeer;
using Type = UICollectionViewCellType;

IndexPath C(int r) { return {.section = 0, .row = r, .type = Type::Cell}; }

class UpdateAnimationTest : public CollectionViewFixture {
 protected:
  UpdateAnimationTest() { raycaster = canvas->AddComponent<Engine::GraphicRaycaster>(); }

  // `count` rows of `height` (600 wide) scrolled to `offset`.
  std::shared_ptr<ListView> Rows(int count, float height = 100, float offset = 0, float width = 600) {
    auto view = MakeView(VerticalLayout(), 16);
    view->sizeFor = [width, height](const IndexPath&) { return Engine::Vector2{width, height}; };
    items = Items(count);
    view->SetDataSource(items);
    Reload(*view);
    if (offset != 0) {
      content->SetAnchoredPosition({0, offset});
      view->UpdateContentVisibility(false);
    }
    cellLog->clear();
    return view;
  }
  std::shared_ptr<LogCell> Bound(ListView& view, int row) {
    return std::dynamic_pointer_cast<LogCell>(Peer::Bound(view, C(row)));
  }
  // The "get" and "reset" entries of the log, in order.
  std::vector<std::string> Requests(const std::string& kind = "get ") const {
    std::vector<std::string> entries;
    for (const auto& entry : *cellLog)
      if (entry.rfind(kind, 0) == 0) entries.push_back(entry);
    return entries;
  }
  static float Y(const UICollectionViewCell<>& cell) { return cell.rectTransform().anchoredPosition().y; }
  static float Scale(const UICollectionViewCell<>& cell) { return cell.rectTransform().localScale().x; }
  std::vector<const Engine::GameObject*> Children() const {
    std::vector<const Engine::GameObject*> children;
    for (const auto& child : content->GetGameObject()->Children()) children.push_back(child.get());
    return children;
  }

  std::shared_ptr<Engine::GraphicRaycaster> raycaster;
  std::shared_ptr<std::vector<int>> items;
  int completions = 0;
};

// ---- Insertions ------------------------------------------------------------------------------------

TEST_F(UpdateAnimationTest, InsertionGlidesTheShiftedRowsThenReloadsThemAndScalesTheNewRowIn) {
  auto view = Rows(10);  // rows 0-9 visible
  auto shifted = Bound(*view, 2);
  view->UpdateDataSource([](auto& changes) { changes.Insert(C(2), 100); }, [&] { ++completions; });
  EXPECT_TRUE(Requests().empty());  // every shifted row that stays in sight already has a cell
  EXPECT_FLOAT_EQ(Y(*shifted), -250);
  engine.RunFrames(7, 0.125 / 7);
  EXPECT_LT(Y(*shifted), -250);
  EXPECT_GT(Y(*shifted), -350);
  // 0.25 s: the shifted paths, then the new one. Row 10 came with the content grown by a row: a
  // visibility pass binds what enters the band.
  engine.RunFrames(8, 0.125 / 8);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"get r10", "get r3", "get r4", "get r5", "get r6", "get r7", "get r8", "get r9",
                                                  "get r2", "get r2"}));
  auto inserted = Bound(*view, 2);
  ASSERT_TRUE(inserted);
  EXPECT_EQ(inserted->model(), 100);
  EXPECT_FLOAT_EQ(Scale(*inserted), 0);
  EXPECT_FLOAT_EQ(Y(*inserted), -250);
  engine.RunFrames(15, 0.25 / 15);  // 0.5 s: the timeline ends, the scale-in with it
  EXPECT_FLOAT_EQ(Scale(*inserted), 1);
  EXPECT_EQ(completions, 0);
  engine.RunFrames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(raycaster->Enabled());
}

TEST_F(UpdateAnimationTest, InsertionPreparingDropsShiftsEndingOutOfSightAndBindsOnesGlidingIn) {
  auto view = Rows(30, 100, 350);  // band 350-1350: rows 3-13 visible
  ASSERT_FALSE(Peer::Bound(*view, C(2)));
  view->UpdateDataSource([](auto& changes) { changes.Insert(C(0), 100); }, [&] { ++completions; });
  // Row 2 moves into sight: bound at its old place, with its old item, to glide in.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"get r2"}));
  auto gliding = Bound(*view, 2);
  ASSERT_TRUE(gliding);
  EXPECT_EQ(gliding->model(), 2);
  EXPECT_FLOAT_EQ(Y(*gliding), -250);
  engine.RunFrames(14, 0.25 / 15);
  EXPECT_NEAR(Y(*gliding), -350, 1);
  engine.RunFrames(1, 0.25 / 15);
  // At 0.25 s the fresh row 3 shows that item at that place; the cell that glided in, still bound
  // to old row 2, is released rather than left on a path no reload covers.
  EXPECT_EQ(Bound(*view, 3)->model(), 2);
  EXPECT_FLOAT_EQ(Y(*Bound(*view, 3)), -350);
  EXPECT_FLOAT_EQ(gliding->rectTransform().anchoredPosition().x, -30000);
  EXPECT_FALSE(Peer::Bound(*view, C(2)));
  // Rows 3-13 reloaded (row 13's shift out of sight was dropped), then the inserted row.
  std::vector<std::string> expected{"get r2"};
  for (int r = 3; r <= 13; ++r) expected.push_back("get r" + std::to_string(r));
  expected.insert(expected.end(), {"get r0", "get r0"});
  EXPECT_EQ(Requests(), expected);
  engine.Advance(0.3);
  EXPECT_EQ(completions, 1);
  // Row 2 (now the old item 1) scrolls into sight later: its cell sits at its own place.
  content->SetAnchoredPosition({0, 200});
  engine.RunFrames(1);
  auto row2 = Bound(*view, 2);
  ASSERT_TRUE(row2);
  EXPECT_FLOAT_EQ(Y(*row2), -250);
  EXPECT_EQ(row2->model(), 1);
}

TEST_F(UpdateAnimationTest, OnlyTheLastInsertionScalesInAndARowWithoutACellStillCompletes) {
  auto view = Rows(10);
  view->UpdateDataSource([](auto& changes) {
    changes.Insert(C(1), 100);
    changes.Insert(C(5), 101);
  }, [&] { ++completions; });
  engine.Advance(0.3);
  int scaling = 0;
  for (int r = 0; r < 10; ++r)
    if (auto cell = Bound(*view, r); cell && Scale(*cell) < 1) ++scaling;
  EXPECT_EQ(scaling, 1);
  engine.Advance(0.3);
  EXPECT_EQ(completions, 1);

  // The subclass gives no cell for the inserted row: no scale-in, the routine ends on time.
  view->returnNoCell = true;
  view->UpdateDataSource([](auto& changes) { changes.Insert(C(3), 102); }, [&] { ++completions; });
  engine.Advance(0.45);
  EXPECT_EQ(completions, 1);
  engine.Advance(0.1);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(raycaster->Enabled());
}

// ---- Moves -----------------------------------------------------------------------------------------

// 540 × 960 cells on a 1080 × 1920 screen: half the screen's diagonal.
TEST_F(UpdateAnimationTest, MovedPairsSwellAndShrinkWhileTheyCrossThenTheirOrderAndItemsAreRestored) {
  Engine::Screen::SetSize(1080, 1920);
  auto view = Rows(6, 960, 0, 540);  // rows 0 and 1 in sight; rows 2 and 3 bound by the preparing
  const auto before = Children();
  auto from0 = Bound(*view, 0), to0 = Bound(*view, 1);
  view->UpdateDataSource([](auto& changes) {
    changes.Move(C(0), C(1));
    changes.Move(C(2), C(3));
  }, [&] { ++completions; });
  auto from1 = Bound(*view, 2), to1 = Bound(*view, 3);
  ASSERT_TRUE(from1 && to1);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"get r2", "get r3"}));
  // toCell, then fromCell, on top, pair by pair.
  const auto after = Children();
  const std::vector<const Engine::GameObject*> top(after.end() - 4, after.end());
  EXPECT_EQ(top, (std::vector<const Engine::GameObject*>{to0->GetGameObject(), from0->GetGameObject(),
                                                         to1->GetGameObject(), from1->GetGameObject()}));
  engine.RunFrames(12, 0.2 / 12);  // 0.2 s: the relative scales end, the glides are half way
  for (const auto& from : {from0, from1}) EXPECT_NEAR(Scale(*from), 1.1f, 1e-4);
  for (const auto& to : {to0, to1}) EXPECT_NEAR(Scale(*to), 0.9f, 1e-4);
  EXPECT_NEAR(Y(*from0), -960, 1e-3);  // in-out cubic is at half its way at half its time
  EXPECT_NEAR(Y(*to0), -960, 1e-3);
  engine.RunFrames(11, 0.2 / 12);
  EXPECT_TRUE(Requests("reset ").empty());
  engine.RunFrames(1, 0.2 / 12);  // 0.4 s: order restored, from then to reloaded, pair by pair
  EXPECT_EQ(Children(), before);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"get r2", "get r3", "get r0", "get r1", "get r2", "get r3"}));
  EXPECT_EQ(Bound(*view, 0)->model(), 1);
  EXPECT_EQ(Bound(*view, 1)->model(), 0);
  for (int r = 0; r < 4; ++r) EXPECT_FLOAT_EQ(Scale(*Bound(*view, r)), 1) << r;
  EXPECT_EQ(completions, 0);
  engine.RunFrames(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(UpdateAnimationTest, AMoveWhoseCellWasReleasedBeforeItsTurnStillSwapsAndCompletes) {
  auto view = Rows(10);
  view->ScheduleRoutine(ListView::RunBlock({}));  // keeps the queue busy for a frame
  view->UpdateDataSource([](auto& changes) { changes.Move(C(1), C(3)); }, [&] { ++completions; });
  view->EnqueueIndexPath(C(1));  // a pass or reload in between took the cell
  auto to = Bound(*view, 3);
  engine.RunFrames(2);
  EXPECT_GT(Y(*to), -350);  // the remaining cell glides up on its own
  engine.Advance(0.45);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Bound(*view, 1)->model(), 3);
  EXPECT_EQ(Bound(*view, 3)->model(), 1);
  EXPECT_TRUE(raycaster->Enabled());
}

// ---- Removals --------------------------------------------------------------------------------------

TEST_F(UpdateAnimationTest, RemovalShrinksThenGlidesThenReloadsAndReleasesWhatLeftTheLayout) {
  auto view = Rows(20);  // rows 0-10 visible (row 10's top edge touches the band)
  auto removed = Bound(*view, 3);
  auto next = Bound(*view, 4);
  view->UpdateDataSource([](auto& changes) { changes.Remove(C(3)); }, [&] { ++completions; });
  // Preparing binds every laid-out row named, in sight or not.
  std::vector<std::string> bound;
  for (int r = 11; r < 20; ++r) bound.push_back("get r" + std::to_string(r));
  EXPECT_EQ(Requests(), bound);
  engine.RunFrames(15, 0.25 / 15);
  EXPECT_FLOAT_EQ(Scale(*removed), 0);
  EXPECT_FLOAT_EQ(Y(*next), -450);  // waits for the shrink
  engine.RunFrames(14, 0.25 / 15);
  EXPECT_LT(Y(*next), -350 - 1e-3);
  cellLog->clear();
  engine.RunFrames(1, 0.25 / 15);  // 0.5 s
  std::vector<std::string> reloaded;
  for (int r = 3; r < 19; ++r) reloaded.push_back("get r" + std::to_string(r));
  EXPECT_EQ(Requests(), reloaded);  // the removed row (now its successor), then every shifted one
  EXPECT_EQ(Requests("reset r19"), (std::vector<std::string>{"reset r19"}));
  EXPECT_FALSE(Peer::Bound(*view, C(19)));
  EXPECT_EQ(Bound(*view, 3)->model(), 4);
  EXPECT_FLOAT_EQ(Y(*Bound(*view, 3)), -350);
  engine.RunFrames(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(UpdateAnimationTest, ASectionsRemovedLastRowIsReleasedAtFullScaleWithoutAskingForItsPath) {
  auto view = Rows(5);
  auto last = Bound(*view, 4);
  view->UpdateDataSource([](auto& changes) { changes.Remove(C(4)); }, [&] { ++completions; });
  engine.RunFrames(15, 0.25 / 15);
  EXPECT_FLOAT_EQ(Scale(*last), 0);
  engine.RunFrames(15, 0.25 / 15);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Requests("reset "), (std::vector<std::string>{"reset r4"}));
  EXPECT_FLOAT_EQ(Scale(*last), 1);
  EXPECT_FLOAT_EQ(last->rectTransform().anchoredPosition().x, -30000);  // parked
  engine.RunFrames(1);
  EXPECT_EQ(completions, 1);
}

// ---- The content moves on during the animation --------------------------------------------------

// A visibility pass in the middle of an animation (the content coasting on) releases the animated
// cells; the animation then leaves them alone, so no pooled cell is left at a row's place or half
// shrunk, and every row shows at full size where it belongs once the content comes back.
TEST_F(UpdateAnimationTest, CellsAPassReleasesMidAnimationAreLeftParkedAtFullScale) {
  struct Case {
    const char* name;
    std::function<void(ListView::UICollectionViewBatchingChangeTracker&)> updates;
    double scrollAt;
  };
  const Case cases[] = {
      {"move", [](auto& changes) { changes.Move(C(1), C(3)); }, 0.1},
      {"removal while shrinking", [](auto& changes) { changes.Remove(C(3)); }, 0.1},
      {"insertion while scaling in", [](auto& changes) { changes.Insert(C(3), 100); }, 0.3},
  };
  for (const Case& c : cases) {
    auto view = Rows(40);
    completions = 0;
    view->UpdateDataSource(c.updates, [&] { ++completions; });
    engine.Advance(c.scrollAt);
    content->SetAnchoredPosition({0, 2500});
    engine.RunFrames(1);
    engine.Advance(0.6);
    EXPECT_EQ(completions, 1) << c.name;
    for (const auto& pooled : Peer::Pool(*view, typeid(LogCell))) {
      EXPECT_EQ(pooled->rectTransform().anchoredPosition(), (Engine::Vector2{-30000, 30000})) << c.name;
      EXPECT_FLOAT_EQ(Scale(*pooled), 1) << c.name;
    }
    content->SetAnchoredPosition({0, 0});
    engine.RunFrames(2);
    for (int r = 0; r <= 10; ++r) {  // row 10's top edge touches the band
      auto cell = Bound(*view, r);
      ASSERT_TRUE(cell) << c.name << " row " << r;
      EXPECT_FLOAT_EQ(Scale(*cell), 1) << c.name << " row " << r;
      EXPECT_FLOAT_EQ(Y(*cell), -50 - 100 * r) << c.name << " row " << r;
    }
    Engine::DestroyImmediate(viewObject.get());
  }
}

// ---- A view that goes away -----------------------------------------------------------------------

TEST_F(UpdateAnimationTest, ADestroyedViewEndsItsRoutinesTouchesNothingAndGivesInputBack) {
  struct Case {
    const char* name;
    bool queued;  // destroyed while its routine still waits in the queue
    int completions;
  };
  const Case cases[] = {{"mid-timeline", false, 1}, {"still queued", true, 0}};
  for (const Case& c : cases) {
    auto view = Rows(10);
    completions = 0;
    if (c.queued) view->ScheduleRoutine(ListView::RunBlock({}));
    view->UpdateDataSource([](auto& changes) { changes.Move(C(1), C(3)); }, [&] { ++completions; });
    ASSERT_FALSE(raycaster->Enabled()) << c.name;
    if (!c.queued) engine.Advance(0.1);
    cellLog->clear();
    Engine::DestroyImmediate(viewObject.get());
    engine.Advance(0.6);
    EXPECT_EQ(completions, c.completions) << c.name;
    EXPECT_TRUE(raycaster->Enabled()) << c.name;
    EXPECT_TRUE(Requests().empty()) << c.name;
  }
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
