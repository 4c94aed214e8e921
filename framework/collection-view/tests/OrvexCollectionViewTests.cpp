/*
 * Exercises the feature-level collection view and two components that attach to it, on a simulated
 * engine whose time moves only through calls such as `engine.Advance`. The usual path is to wake a
 * view through the fixture, hand it section-keyed data, advance time so the queued reload runs,
 * then read the status group, the logs or the view's exposed fields. A check placed before the
 * `Advance` therefore describes the state ahead of the reload. The managed-sequence tests mostly
 * skip the data and raise the appear and disappear events by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/collection-view/tests/FeatureViewTestSupport.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/collection-view/views/OrvexCollectionViewManagedSequenceComponent.h"
#include "framework/collection-view/views/OrvexCollectionViewRowCountComponent.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Type = UICollectionViewCellType;
using Data = SectionDictionary<std::int32_t, int>;

// The using declarations sit in a public section, so tests can read members that the base may keep
// protected. They also bring the names into scope from the dependent base, which is why
// `_shouldAnimateAppearingCells()` works below without `this->`, while `GetValue` needs it.
template <class Base>
class ExposedView : public Base {
 public:
  using Base::_cells;
  using Base::_currentSorting;
  using Base::_dataSource;
  using Base::_firstReloadDataCompleted;
  using Base::_initialDatasource;
  using Base::_isReloadingData;
  using Base::_layout;
  using Base::_sections;
  using Base::_shouldAnimateAppearingCells;
  using Base::DidSelectItem;
  using Base::SizeForItemAtIndexPath;

 protected:
  // Dequeues the same cell class for headers and footers as for items, but configures items alone:
  // a header path has row -1 and names no value that `GetValue` could fetch. A null cell is passed
  // on unconfigured.
  std::shared_ptr<typename Base::Cell> GetCellForIndexPath(const IndexPath& path) override {
    auto cell = this->template Dequeue<PressCell>(path);
    if (cell && path.type == Type::Cell) cell->Configure(this->GetValue(path), path, _shouldAnimateAppearingCells());
    return cell;
  }
};
class PlainView : public ExposedView<OrvexCollectionView<std::int32_t, int>> {};
class SizedView : public PlainView {
 protected:
  // One size for each path, headers and footers included, so a layout that asks can work.
  // `PlainView` lacks this override, and there the base throws.
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {600, 100}; }
};

class OrvexViewTest : public FeatureViewFixture {
 protected:
  // The group exists before any view does, because `MakeOrvexView` hands out raw pointers to it;
  // the fixture's shared pointer keeps it alive.
  OrvexViewTest() {
    auto statusObject = Engine::GameObject::Create("StatusContainer", canvas.get());
    statusGroup = statusObject->AddComponent<Engine::CanvasGroup>();
  }
  // Both references are assigned before `setup` runs, so a test's callback finds them in place and
  // may replace them.
  std::shared_ptr<SizedView> MakeOrvexView(const std::function<void(SizedView&)>& setup = {}) {
    return Wake<SizedView>([&](SizedView& view) {
      view._indicator = indicator.get();
      view._statusCanvasGroup = statusGroup.get();
      if (setup) setup(view);
    });
  }
  // Copies each item list into a new shared vector, so two dictionaries built here never share
  // rows and editing one leaves the other as it was.
  static std::shared_ptr<Data> Sections(std::vector<std::pair<int, std::vector<int>>> entries) {
    auto data = std::make_shared<Data>();
    for (auto& [key, items] : entries) data->Add(key, std::make_shared<std::vector<int>>(items));
    return data;
  }
  std::shared_ptr<Engine::CanvasGroup> statusGroup;
};

// ---- Status, spinner and reloads ------------------------------------------------------------------

TEST_F(OrvexViewTest, AfterAReloadTheStatusContainerFollowsTheDataWithoutAnimation) {
  auto view = MakeOrvexView();
  EXPECT_FLOAT_EQ(statusGroup->alpha(), 0.0f);  // hidden from wake
  // Emptiness is judged by rows, not by sections: two keys without an item between them still
  // bring the container to alpha 1.
  view->SetDataSource(Sections({{1, {}}, {2, {}}}));
  EXPECT_FLOAT_EQ(statusGroup->alpha(), 0.0f);  // settled only after the reload
  engine.Advance(0.1);
  EXPECT_FLOAT_EQ(statusGroup->alpha(), 1.0f);
  EXPECT_TRUE(statusGroup->interactable());
  EXPECT_TRUE(scroll->Enabled());  // the scroll view always ends enabled
  EXPECT_EQ(*spinnerLog, (Log{"hide animated"}));

  // A single item in one of the two sections is enough to hide the container again.
  view->SetDataSource(Sections({{1, {}}, {2, {5}}}));
  engine.Advance(0.1);
  EXPECT_FLOAT_EQ(statusGroup->alpha(), 0.0f);
  EXPECT_FALSE(statusGroup->interactable());
  EXPECT_FALSE(view->_shouldAnimateAppearingCells());
}

TEST_F(OrvexViewTest, UpdateDataSourceReloadsEvenWithoutAutomaticReload) {
  auto view = MakeOrvexView([](SizedView& v) { v._hasAutomaticReloadDataOnSetDataSource = false; });
  ReloadCounter reloads(*view);
  // With the flag off this stores the data, as shown and as initial, without a reload; the two
  // updates below bring one each, unmerged, hence the count of 2.
  view->SetDataSource(List({1, 2}));
  EXPECT_FALSE(view->_isReloadingData);
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 0);
  view->UpdateDataSource(List({3}));
  view->UpdateDataSource(Sections({{4, {4}}}));
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 2);
  EXPECT_EQ(view->_initialDatasource->At(0)->size(), 2u);  // untouched
}

TEST_F(OrvexViewTest, ActiveSectionsKeepTheArrayOrderAndTakeEachKeyOnce) {
  auto view = MakeOrvexView();
  view->SetDataSource(Sections({{1, {10}}, {2, {20}}, {3, {30, 31}}}));
  // Key 8 is not in the data and is dropped, and the second 3 is ignored, leaving {3, 1}. The rows
  // are then 2 + 1 = 3.
  view->SetActiveSections({3, 8, 1, 3});
  EXPECT_EQ(view->_sections, (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(view->GetTotalRowCount(), 3);
  // The initial dictionary itself shown again: picking from it does not wipe it.
  auto data = Sections({{1, {10}}, {2, {20}}});
  view->SetDataSource(data);
  view->UpdateDataSource(data);
  view->SetActiveSections({2});
  // Widening from {2} back to {1, 2} works only if section 1 survived the narrower pick, so the
  // total of 1 + 1 = 2 shows that the source dictionary was left intact.
  view->SetActiveSections({1, 2});
  EXPECT_EQ(view->GetTotalRowCount(), 2);
  // An empty list selects no section at all, which counts as no data once the reload has run.
  view->SetActiveSections({});
  engine.Advance(0.1);
  EXPECT_FLOAT_EQ(statusGroup->alpha(), 1.0f);
}

TEST_F(OrvexViewTest, ShowEmptyStateDropsTheShownDataAndShowsTheStatusContainer) {
  auto view = MakeOrvexView();
  view->SetDataSource(Sections({{1, {10}}}));
  engine.Advance(0.1);
  ReloadCounter reloads(*view);
  view->ShowEmptyState(false);
  EXPECT_TRUE(view->_sections.empty());
  // Already visible before time advances, unlike the data path, where the container waits for the
  // reload.
  EXPECT_FLOAT_EQ(statusGroup->alpha(), 1.0f);
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 1);
  // The initial dictionary is kept apart from the shown data, so dropping the latter loses no
  // section here.
  EXPECT_EQ(view->_initialDatasource->Count(), 1u);
}

// ---- Sorting ----------------------------------------------------------------------------------------

TEST_F(OrvexViewTest, SortingActsOnlyWhenEnabledAndAsksTheRuleTwicePerSectionWithoutReloading) {
  auto rule = std::make_shared<IntRule>();
  auto view = MakeOrvexView();
  view->SetDataSource(Sections({{1, {3, 1, 2}}, {2, {9, 8}}}));
  engine.Advance(0.1);
  // While sorting is disabled the call leaves no trace: no descriptor is stored and the rule is
  // not asked.
  view->SetSorting(rule, true);
  EXPECT_EQ(view->_currentSorting.descriptor, nullptr);
  EXPECT_EQ(rule->calls, 0);

  view->_isSortingEnabled = true;
  ReloadCounter reloads(*view);
  view->SetSorting(rule, false);
  // Two sections, two questions each: 2 × 2 = 4.
  EXPECT_EQ(rule->calls, 4);
  // Passing false sorts descending, so {3, 1, 2} becomes {3, 2, 1}. The other section's {9, 8}
  // already has that order and reads the same before and after.
  EXPECT_EQ(*view->_dataSource->At(1), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(*view->_initialDatasource->At(2), (std::vector<int>{9, 8}));
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 0);

  view->UpdateDataSource(Sections({{7, {2, 1}}}));  // a section the initial data lacks
  view->SetSorting(rule, true);
  // True sorts ascending. Key 7 exists in the shown data alone, and sorting must neither fail on
  // its absence from the initial data nor add it there.
  EXPECT_EQ(*view->_dataSource->At(7), (std::vector<int>{1, 2}));
  EXPECT_FALSE(view->_initialDatasource->ContainsKey(7));
}

// ---- Selection --------------------------------------------------------------------------------------

TEST_F(OrvexViewTest, SelectingAnItemRaisesItsModelThenReleasesAndHeadersRaiseNothing) {
  auto view = MakeOrvexView();
  view->SetDataSource(Sections({{1, {10, 11}}}));
  engine.Advance(0.1);
  // The handler writes to the same log as the cells, so the order of the selection event and the
  // cell's release can be compared.
  view->onDidSelectItem.Add([&](int model, IndexPath path) { cellLog->push_back("selected " + std::to_string(model) + " " + Describe(path)); });
  PressCell& cell = *pressTemplate;
  cellLog->clear();
  // Row -1 and, for the footer, row 2 lie outside the two items {10, 11}, so neither path has a
  // model to raise; no release is logged either.
  view->DidSelectItem(cell, IndexPath{.section = 0, .row = -1, .index = 0, .type = Type::Header});
  view->DidSelectItem(cell, IndexPath{.section = 0, .row = 2, .index = 3, .type = Type::Footer});
  EXPECT_TRUE(cellLog->empty());
  const IndexPath row1{.section = 0, .row = 1, .index = 1, .type = Type::Cell};
  // This cell comes straight from the fixture instead of a dequeue, so its path is set by hand.
  cell.IndexPath = row1;
  view->DidSelectItem(cell, row1);
  EXPECT_EQ(*cellLog, (Log{"selected 11 r1", "release r1"}));
}

TEST_F(OrvexViewTest, ItemSizesMustBeGivenByASubclassWhoseLayoutAsksForThem) {
  auto view = Wake<PlainView>();
  EXPECT_THROW(view->SizeForItemAtIndexPath(IndexPath{}), Engine::NotImplementedException);
}

// ---- Row count --------------------------------------------------------------------------------------

class CountLabel : public OrvexCollectionViewRowCountComponent<std::int32_t, int> {
 public:
  // Keeps each formatted count in call order, so a repeated or missing update shows up as well as
  // a wrong number.
  std::vector<int> counts;

 protected:
  void FormatCount(std::int32_t count) override { counts.push_back(count); }
};

TEST_F(OrvexViewTest, RowCountShowsZeroFromWakeThenTheSumAfterEachReload) {
  auto view = MakeOrvexView();
  auto labelObject = Engine::GameObject::Create("Count", canvas.get());
  // The object stays inactive while the component is added, so that `_collectionView` is set
  // before activation wakes it and produces the first zero.
  labelObject->SetActive(false);
  auto label = labelObject->AddComponent<CountLabel>();
  label->_collectionView = view.get();
  labelObject->SetActive(true);
  EXPECT_EQ(label->counts, (std::vector<int>{0}));
  view->SetDataSource(Sections({{1, {1, 2}}, {2, {3}}}));
  engine.Advance(0.1);
  EXPECT_EQ(label->counts, (std::vector<int>{0, 3}));
}

// ---- Managed sequences ------------------------------------------------------------------------------

class Timers : public OrvexCollectionViewManagedSequenceComponent<SizedView, std::int32_t, int> {
 public:
  using OrvexCollectionViewManagedSequenceComponent::_managedObjects;
  using OrvexCollectionViewManagedSequenceComponent::AddManagedSequenceForIndexPath;
  using OrvexCollectionViewManagedSequenceComponent::UpdateVisibleCell;
  int removals = 0;
  // Counts the call, then forwards it, so behaviour is unchanged while a test can tell that no
  // removal was attempted.
  void RemoveByIndexPath(const IndexPath& indexPath) override {
    ++removals;
    OrvexCollectionViewManagedSequenceComponent::RemoveByIndexPath(indexPath);
  }
};

class ManagedSequenceTest : public OrvexViewTest {
 protected:
  ManagedSequenceTest() {
    view = MakeOrvexView();
    timerObject = Engine::GameObject::Create("Timers", canvas.get());
    timerObject->SetActive(false);
    timers = timerObject->AddComponent<Timers>();
    timers->_collectionView = view.get();
    timerObject->SetActive(true);
  }
  // Adds a sequence of `seconds` (endless with loops −1) for `path`; every build is kept.
  void Add(float seconds, int loops = 1) {
    timers->AddManagedSequenceForIndexPath(
        path,
        [this, seconds, loops] {
          // The component runs this factory again for a rebuild, so `built[n]` is the n-th build,
          // counted from 0. `seconds` and `loops` are captured by value because they must outlive
          // the `Add` call.
          Engine::Sequence sequence = Engine::Tweening::Sequence();
          sequence.AppendInterval(seconds);
          sequence.SetLoops(loops);
          built.push_back(sequence);
          return sequence;
        },
        {});
  }
  bool HasEntry() const { return timers->_managedObjects.count(path) > 0; }

  // Most tests load no data for this path; the last one gives three items, which makes row 2 the
  // final visible row.
  const IndexPath path{.section = 0, .row = 2, .index = 2, .type = Type::Cell};
  std::shared_ptr<SizedView> view;
  std::shared_ptr<Engine::GameObject> timerObject;
  std::shared_ptr<Timers> timers;
  std::vector<Engine::Sequence> built;
};

TEST_F(ManagedSequenceTest, LeavingPausesAndReEnteringRebuildsAtTheElapsedTime) {
  Add(2);
  engine.Advance(0.5);
  view->OnIndexPathDisappear.Raise(path);
  EXPECT_FALSE(built[0].IsPlaying());
  // Time spent off screen still counts: 0.5 s shown plus 0.5 s hidden puts the rebuilt sequence at
  // 1.0 of its 2 seconds.
  engine.Advance(0.5);
  view->OnIndexPathAppear.Raise(path);
  ASSERT_EQ(built.size(), 2u);
  EXPECT_TRUE(built[1].IsPlaying());
  EXPECT_NEAR(built[1].Elapsed(), 1.0f, 0.02f);
  EXPECT_FALSE(built[0].IsPlaying());  // the previous one stays paused
  EXPECT_EQ(timers->_managedObjects.at(path).sequence, built[1]);
}

TEST_F(ManagedSequenceTest, ReEnteringAfterTheEndRemovesInsteadOfRebuilding) {
  Add(1);
  engine.Advance(0.2);
  view->OnIndexPathDisappear.Raise(path);
  // 0.2 + 1.0 = 1.2 s is past the 1 s length, so there is nothing left to resume.
  engine.Advance(1.0);
  view->OnIndexPathAppear.Raise(path);
  EXPECT_EQ(built.size(), 1u);
  EXPECT_FALSE(HasEntry());
  EXPECT_FALSE(built[0].IsActive());  // completed and killed
}

TEST_F(ManagedSequenceTest, TheFirstSequencesEndRemovesItsEntryButARebuiltOneLeavesItForTheNextEntry) {
  Add(0.5);
  engine.Advance(0.6);
  EXPECT_FALSE(HasEntry());

  Add(1);
  engine.Advance(0.2);
  view->OnIndexPathDisappear.Raise(path);
  view->OnIndexPathAppear.Raise(path);
  // The three builds are the 0.5 s sequence, the 1 s one and its rebuild, which starts at 0.2 and
  // so ends within the next second.
  ASSERT_EQ(built.size(), 3u);
  engine.Advance(1.0);
  EXPECT_TRUE(built[2].IsComplete());
  EXPECT_TRUE(HasEntry());  // no removal callback on a rebuilt sequence
  view->OnIndexPathAppear.Raise(path);
  EXPECT_FALSE(HasEntry());
}

TEST_F(ManagedSequenceTest, AddingForAPathThatHasOneReplacesItAndLeavesTheOldOneRunning) {
  Add(2);
  Add(3);
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(timers->_managedObjects.at(path).sequence, built[1]);
  engine.Advance(0.1);
  EXPECT_TRUE(built[0].IsPlaying());

  int existing = 0;
  // The last argument receives the entry already stored for the path. Killing through it ends
  // `built[1]` too, since the entry and the test hold handles to one sequence.
  timers->AddManagedSequenceForIndexPath(path, [] { return Engine::Tweening::Sequence().AppendInterval(1); },
                                         [&](ManagedSequenceEntry& entry) {
                                           ++existing;
                                           entry.sequence.Kill();
                                         });
  EXPECT_EQ(existing, 1);
  EXPECT_FALSE(built[1].IsActive());
}

TEST_F(ManagedSequenceTest, ASequenceEndingAfterItsComponentWasDestroyedTouchesNothing) {
  Add(0.5);
  Engine::DestroyImmediate(timerObject.get());
  // The sequence runs on without its component and completes, but its end must not call into the
  // destroyed one. The test's shared pointer keeps `removals` readable.
  engine.Advance(0.6);
  EXPECT_TRUE(built[0].IsComplete());
  EXPECT_EQ(timers->removals, 0);
}

TEST_F(ManagedSequenceTest, AnEndlessSequenceIsRebuiltAtTheElapsedTimeWithinItsLoop) {
  Add(1, -1);
  engine.Advance(0.3);
  view->OnIndexPathDisappear.Raise(path);
  engine.Advance(2.2);  // 2.5 s since the start
  view->OnIndexPathAppear.Raise(path);
  ASSERT_EQ(built.size(), 2u);
  EXPECT_TRUE(built[1].IsPlaying());
  // Passing false asks for the time within the current loop: 2.5 s of one-second loops is two
  // completed and 0.5 into the third. The finiteness check matters because endless loops have no
  // finite total length to derive a position from.
  const float inLoop = built[1].Elapsed(false);
  EXPECT_TRUE(std::isfinite(inLoop));
  EXPECT_NEAR(inLoop, 0.5f, 0.03f);
  EXPECT_EQ(built[1].CompletedLoops(), 2);
}

TEST_F(ManagedSequenceTest, OnlyAVisibleIndexPathsCellIsHandedToTheUpdate) {
  view->SetDataSource(List({1, 2, 3}));
  engine.Advance(0.1);
  std::vector<int> updated;
  // Records -1 for a null cell, so the result {2} proves that the callback was skipped for row 9,
  // not called with nothing.
  auto update = [&](std::shared_ptr<PressCell> cell) { updated.push_back(cell ? cell->IndexPath.row : -1); };
  timers->UpdateVisibleCell<PressCell>(path, update);
  timers->UpdateVisibleCell<PressCell>(IndexPath{.section = 0, .row = 9, .index = 9, .type = Type::Cell}, update);
  EXPECT_EQ(updated, (std::vector<int>{2}));
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
