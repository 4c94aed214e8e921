/*
 * Pins down how the sortable dictionary and list views order their data, record the rule in use
 * and queue reloads. Tests wake a view through the fixture, give it short unsorted integer lists,
 * and then compare the shown data, the initial data and the recorded sorting state. Two local
 * subclasses make protected members public so that assertions can read them. Reloads are deferred,
 * so a ReloadCounter has to exist before the call being measured, and the engine clock must
 * advance before its count is read. The rules count their own calls, which tells how many lists
 * were really sorted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/collection-view/tests/FeatureViewTestSupport.h"
#include "framework/collection-view/views/BaseSortableDictionaryCollectionView.h"
#include "framework/collection-view/views/BaseSortableListCollectionView.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Data = SectionDictionary<std::int32_t, int>;
using Ints = std::vector<int>;

// The tests on this view look at data and reload counts, not at cells, so the two overrides supply
// just enough for a reload to build its rows.
class DictView : public BaseSortableDictionaryCollectionView<std::int32_t, int> {
 public:
  using BaseSortableDictionaryCollectionView::_cells;
  using BaseSortableDictionaryCollectionView::_currentSorting;
  using BaseSortableDictionaryCollectionView::_dataSource;
  using BaseSortableDictionaryCollectionView::_firstReloadDataCompleted;
  using BaseSortableDictionaryCollectionView::_initialDatasource;
  using BaseSortableDictionaryCollectionView::_layout;
  using BaseSortableDictionaryCollectionView::_sections;

  // Returns a copy of the list, so a result kept in a variable does not change with a later sort.
  // At's result is dereferenced, so the key must be present.
  Ints Shown(std::int32_t key) const { return *_dataSource->At(key); }
  Ints Initial(std::int32_t key) const { return *_initialDatasource->At(key); }

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override { return Dequeue<PressCell>(path); }
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {600, 100}; }
};

// Exposes one rule and one direction for the whole list, where the dictionary view has a state per
// section.
class ListSortView : public BaseSortableListCollectionView<int> {
 public:
  using BaseSortableListCollectionView::_cells;
  using BaseSortableListCollectionView::_currentSorting;
  using BaseSortableListCollectionView::_currentSortingAscending;
  using BaseSortableListCollectionView::_dataSource;
  using BaseSortableListCollectionView::_initialDatasource;
  using BaseSortableListCollectionView::_layout;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override { return Dequeue<PressCell>(path); }
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {600, 100}; }
};

class SortableViewTest : public FeatureViewFixture {
 protected:
  // The optional setup runs last, so a test can override the fallback rule and the descending
  // default set here.
  std::shared_ptr<DictView> MakeDict(const std::function<void(DictView&)>& setup = {}) {
    return Wake<DictView>([&](DictView& view) {
      view._fallBackDefaultSorting = fallback;
      view._defaultSortingAscending = false;
      if (setup) setup(view);
    });
  }
  // Builds new lists on each call, so a sort in one step cannot leak into the next. Every list
  // starts neither ascending nor descending, which lets an untouched section be told from a sorted
  // one. The keys 10, 20 and 30 differ from the section positions 0, 1 and 2, so mixing up the two
  // would show.
  static std::shared_ptr<Data> Three() {
    auto data = std::make_shared<Data>();
    data->Add(10, List({2, 1, 3}));
    data->Add(20, List({5, 6, 4}));
    data->Add(30, List({8, 9, 7}));
    return data;
  }
  // GoogleTest makes a new fixture object for each test, so both call counters start again at
  // zero.
  std::shared_ptr<IntRule> fallback = std::make_shared<IntRule>("fallback");
  std::shared_ptr<IntRule> other = std::make_shared<IntRule>("other");
};

using State = SortingState<int>;

// ---- Dictionary view ------------------------------------------------------------------------------

TEST_F(SortableViewTest, SetDataSourceSortsEverySectionByTheFallbackAndQueuesTwoReloads) {
  auto view = MakeDict();
  ReloadCounter reloads(*view);
  view->SetDataSource(Three());
  const State expected{.descriptor = fallback, .ascending = false};
  // The sorting states are stored by section position, not by data key: key 10 is position 0.
  EXPECT_EQ(view->_currentSorting, (std::map<std::int32_t, State>{{0, expected}, {1, expected}, {2, expected}}));
  for (std::int32_t key : {10, 20, 30}) {
    EXPECT_EQ(view->Shown(key), view->Initial(key));
    const Ints shown = view->Shown(key);
    // Read backwards, a descending list is ascending: {3, 2, 1} reads 1, 2, 3.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    // Compares the pointers, where the check above compared the contents.
    EXPECT_NE(view->_dataSource->At(key), view->_initialDatasource->At(key));  // two lists now
  }
  EXPECT_EQ(fallback->calls, 6);  // shown and initial list of each section
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 2);
}

TEST_F(SortableViewTest, AGroupRequestSortsOnlyItsSectionAndBecomesTheNextFallback) {
  auto view = MakeDict();
  view->SetDataSource(Three());
  // Lets the reloads queued by SetDataSource run first, so the counter created next sees just
  // those of Sort.
  engine.Advance(0.1);
  ReloadCounter reloads(*view);
  // Group 1 is the second section, key 20; the others keep the descending fallback order.
  view->Sort(other, 1, true);
  EXPECT_EQ(view->Shown(10), (Ints{3, 2, 1}));
  EXPECT_EQ(view->Shown(20), (Ints{4, 5, 6}));
  EXPECT_EQ(view->Initial(20), (Ints{4, 5, 6}));
  EXPECT_EQ(view->Shown(30), (Ints{9, 8, 7}));
  EXPECT_EQ(view->_currentSorting.at(0), (State{.descriptor = fallback, .ascending = false}));
  EXPECT_EQ(view->_currentSorting.at(1), (State{.descriptor = other, .ascending = true}));
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 1);

  view->SetDataSource(Three());  // the requested rule, in the default direction
  // The request's ascending flag is not carried over to new data, so key 10 comes out as 3, 2, 1
  // again.
  const State next{.descriptor = other, .ascending = false};
  EXPECT_EQ(view->_currentSorting, (std::map<std::int32_t, State>{{0, next}, {1, next}, {2, next}}));
  EXPECT_EQ(view->Shown(10), (Ints{3, 2, 1}));
}

TEST_F(SortableViewTest, AnAllSectionsRequestSortsEverySectionAndReloadsTwice) {
  auto view = MakeDict([](DictView& v) { v._shouldSortAllSections = true; });
  view->SetDataSource(Three());
  engine.Advance(0.1);
  ReloadCounter reloads(*view);
  // Position 2 is passed, yet positions 0 and 1 are sorted as well, because the all-sections
  // switch is on.
  view->Sort(other, 2, true);
  const State requested{.descriptor = other, .ascending = true};
  EXPECT_EQ(view->_currentSorting, (std::map<std::int32_t, State>{{0, requested}, {1, requested}, {2, requested}}));
  EXPECT_EQ(view->Shown(10), (Ints{1, 2, 3}));
  EXPECT_EQ(view->Shown(30), (Ints{7, 8, 9}));
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 2);
}

TEST_F(SortableViewTest, ARequestBeforeTheFirstReloadQueuesNoReloadOfItsOwn) {
  struct Case {
    bool allSections;
    int reloads;
  };
  // SetDataSource alone queues two reloads. An early request for one section adds none, while one
  // for all sections adds a third.
  for (const Case& c : {Case{false, 2}, Case{true, 3}}) {
    SCOPED_TRACE(c.allSections);
    auto view = MakeDict([&](DictView& v) { v._shouldSortAllSections = c.allSections; });
    ReloadCounter reloads(*view);
    view->SetDataSource(Three());
    view->Sort(other, 1, true);
    engine.Advance(0.1);
    EXPECT_EQ(reloads.count, c.reloads);
    Engine::DestroyImmediate(viewObject.get());
  }
}

TEST_F(SortableViewTest, DefaultEntriesArePickedByTheirIndex) {
  auto five = std::make_shared<IntRule>("five");
  struct Case {
    std::int32_t index;
    std::shared_ptr<IntRule> rule;
    bool ascending;
  };
  // Index 2 finds an entry without a rule, so the fallback rule is used with that entry's
  // ascending direction. Index 5 takes both from its entry. Index 7 matches nothing and gets the
  // fallback rule with the view's descending default.
  for (const Case& c : {Case{2, fallback, true}, Case{5, five, true}, Case{7, fallback, false}}) {
    SCOPED_TRACE(c.index);
    auto view = MakeDict([&](DictView& v) {
      v._defaultSorting = {{.defaultSortingAscending = true, .sortDescriptorDefinition = nullptr, .index = 2},
                           {.defaultSortingAscending = true, .sortDescriptorDefinition = five, .index = 5}};
    });
    view->SetDataSource(Three(), c.index);
    EXPECT_EQ(view->_currentSorting.at(1), (State{.descriptor = c.rule, .ascending = c.ascending}));
    EXPECT_EQ(view->Shown(20), c.ascending ? (Ints{4, 5, 6}) : (Ints{6, 5, 4}));
    Engine::DestroyImmediate(viewObject.get());
  }
}

TEST_F(SortableViewTest, TwoDefaultEntriesWithOneIndexFailAfterTheDataIsSet) {
  auto view = MakeDict([&](DictView& v) {
    v._defaultSorting = {{.defaultSortingAscending = true, .sortDescriptorDefinition = other, .index = 1},
                         {.defaultSortingAscending = false, .sortDescriptorDefinition = other, .index = 1}};
  });
  // Two entries match index 1, so the lookup throws, but by then the new data is already in place.
  EXPECT_THROW(view->SetDataSource(Three(), 1), Engine::InvalidOperationException);
  EXPECT_EQ(view->Shown(10), (Ints{2, 1, 3}));  // shown unsorted
}

TEST_F(SortableViewTest, AGroupIndexOutOfRangeFailsAfterTheFallbackChanged) {
  auto view = MakeDict();
  view->SetDataSource(Three());
  engine.Advance(0.1);
  const auto before = view->_currentSorting;
  ReloadCounter reloads(*view);
  // With three sections the valid positions are 0 to 2, so these are the nearest values outside on
  // both sides.
  for (std::int32_t group : {3, -1}) {
    EXPECT_THROW(view->Sort(other, group, true), Engine::ArgumentOutOfRangeException);
  }
  // The fallback is replaced before the position is looked up, so it stays changed after the
  // throw, while the recorded states and the lists do not move.
  EXPECT_EQ(view->_fallBackDefaultSorting, other);
  EXPECT_EQ(view->_currentSorting, before);
  EXPECT_EQ(other->calls, 0);
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 0);
}

TEST_F(SortableViewTest, EmptyDataAndMissingRulesSortNothingAndDoNotFail) {
  auto view = MakeDict();
  view->SetDataSource(std::make_shared<Data>());
  EXPECT_TRUE(view->_currentSorting.empty());
  EXPECT_EQ(fallback->calls, 0);
  view->Sort(other, 4, true);  // no sections: nothing to look up

  view->_fallBackDefaultSorting = nullptr;  // editor data missing
  view->SetDataSource(Three());
  EXPECT_EQ(view->Shown(10), (Ints{2, 1, 3}));
  // A section without a rule still gets a state, with a null descriptor and the default direction.
  EXPECT_EQ(view->_currentSorting.at(2), (State{.descriptor = nullptr, .ascending = false}));
}

TEST_F(SortableViewTest, ASectionTheInitialDataLacksHasOnlyItsShownListSorted) {
  auto view = MakeDict();
  view->SetDataSource(Three());
  auto update = std::make_shared<Data>();
  update->Add(99, List({3, 1, 2}));
  // Replaces the shown data alone; the initial data still has keys 10, 20 and 30.
  view->UpdateDataSource(update);
  view->SortWithoutReload(other, 0, true);
  EXPECT_EQ(view->Shown(99), (Ints{1, 2, 3}));
  EXPECT_FALSE(view->_initialDatasource->ContainsKey(99));
  // One call instead of the usual two per section, since there is no initial list under key 99 to
  // sort.
  EXPECT_EQ(other->calls, 1);
}

// ---- List view ------------------------------------------------------------------------------------

TEST_F(SortableViewTest, ListViewShowsNewDataInTheDefaultOrderAndReloadsByItself) {
  auto rule = std::make_shared<IntRule>();
  auto view = Wake<ListSortView>([&](ListSortView& v) {
    v._defaultSorting = rule;
    v._defaultSortingAscending = false;
  });
  ReloadCounter reloads(*view);
  auto data = List({2, 3, 1});
  view->SetDataSource(data);
  EXPECT_EQ(view->_currentSorting, rule);
  EXPECT_FALSE(view->_currentSortingAscending);
  EXPECT_EQ(*view->_dataSource->At(0), (Ints{3, 2, 1}));
  // Unlike the dictionary view, which sorts its initial lists too, the list view leaves the
  // initial order as it was given.
  EXPECT_EQ(*view->_initialDatasource->At(0), (Ints{2, 3, 1}));  // untouched
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 1);

  // The list sits under key 0, and position 7 is accepted here, where the dictionary view would
  // throw.
  view->Sort(other, 7, true);
  EXPECT_EQ(*view->_dataSource->At(0), (Ints{1, 2, 3}));
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 2);

  view->SetDataSource(List({5, 4}));  // the request's reload and its own
  // A request does not become the default in this view: new data goes back to `_defaultSorting`.
  EXPECT_EQ(view->_currentSorting, rule);
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 4);
}

TEST_F(SortableViewTest, ListViewRequestBeforeDataRecordsTheRuleOnly) {
  auto view = Wake<ListSortView>();
  ReloadCounter reloads(*view);
  // With no data there is nothing to sort or reload, but the rule and direction are still stored.
  view->Sort(other, 0, false);
  EXPECT_EQ(view->_currentSorting, other);
  EXPECT_FALSE(view->_currentSortingAscending);
  EXPECT_EQ(other->calls, 0);
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 0);
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
