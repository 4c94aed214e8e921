/*
 * Checks what a collection view presents as its data changes: the loading spinner, the status
 * text, scrolling, the active sections, cell presses, the row count, and the request for more data
 * near the end of a scroll. Small subclasses expose protected state or record what they are told.
 * Tests set data, advance simulated time and then read the fixture's logs, text alpha and
 * counters. The spinner delay and the fades run on that clock, so the time advanced before a check
 * is part of what is tested. Tests that loop destroy their view after each pass, because the
 * scroll view and logs are shared between passes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/reader/ScreenReader.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/tests/FeatureViewTestSupport.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewRowCountComponent.h"
#include "framework/collection-view/views/BaseCollectionViewScrollRefresh.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Type = UICollectionViewCellType;
using Data = SectionDictionary<std::int32_t, int>;

class StatusView : public BaseCollectionView<std::int32_t, int> {
 public:
  using BaseCollectionView::_cells;
  using BaseCollectionView::_layout;
  using BaseCollectionView::_dataSource;
  using BaseCollectionView::_firstReloadDataCompleted;
  using BaseCollectionView::_hasAutomaticReloadDataOnSetDataSource;
  using BaseCollectionView::_initialDatasource;
  using BaseCollectionView::_isReloadingData;
  using BaseCollectionView::_sections;
  using BaseCollectionView::_shouldAnimateAppearingCells;
  using BaseCollectionView::DidSelectItem;
  using BaseCollectionView::DidUnselectItem;
  using BaseCollectionView::WillSelectItem;
  std::vector<bool> appearFlags;  // the flag each configured cell got

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override {
    auto cell = Dequeue<PressCell>(path);
    // Headers and footers are returned without being configured, so appearFlags holds one entry
    // per item cell. A null cell from Dequeue is passed on as it is.
    if (cell && path.type == Type::Cell) {
      // Asked at the moment of configuring, because the answer changes once the first reload is
      // over.
      appearFlags.push_back(_shouldAnimateAppearingCells());
      cell->Configure(GetValue(path), path, _shouldAnimateAppearingCells());
    }
    return cell;
  }
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {600, 100}; }
};

class StatusViewTest : public FeatureViewFixture {
 protected:
  // The spinner and status text are assigned inside the Wake callback because the view already
  // acts on them when it wakes, for example by making the text transparent.
  std::shared_ptr<StatusView> MakeStatusView() {
    return Wake<StatusView>([this](StatusView& view) {
      view._indicator = indicator.get();
      view._statusTextView = statusText.get();
    });
  }
  // Copies the items into a shared list per key. A test that keeps the returned dictionary can
  // then compare its lists with the view's by pointer, or edit them while they are shown.
  static std::shared_ptr<Data> Sections(std::vector<std::pair<int, std::vector<int>>> entries) {
    auto data = std::make_shared<Data>();
    for (auto& [key, items] : entries) data->Add(key, std::make_shared<std::vector<int>>(items));
    return data;
  }
};

// ---- Data changes: spinner, status text, scrolling, reload ---------------------------------------

TEST_F(StatusViewTest, EmptyDataHidesTheSpinnerFadesTheStatusTextInAndReloadsAnimated) {
  struct Case {
    std::string name;
    std::function<void(StatusView&)> set;
  };
  // Emptiness depends on the number of items, not of sections: two sections without items count as
  // empty, just like no section at all.
  const std::vector<Case> cases = {
      {"empty list", [](StatusView& v) { v.SetDataSource(List({})); }},
      {"no keys", [](StatusView& v) { v.SetDataSource(std::make_shared<Data>()); }},
      {"only empty lists", [](StatusView& v) { v.SetDataSource(Sections({{1, {}}, {2, {}}})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spinnerLog->clear();
    auto view = MakeStatusView();
    ReloadCounter reloads(*view);
    c.set(*view);  // in the waking frame: within the spinner's 0.2 s
    EXPECT_FALSE(scroll->Enabled());
    EXPECT_TRUE(view->_isReloadingData);
    // The fade has to be still running after 0.25 s and finished after 0.55 s.
    engine.Advance(0.25);
    EXPECT_GT(StatusAlpha(), 0.0f);
    EXPECT_LT(StatusAlpha(), 1.0f);  // still fading in
    engine.Advance(0.3);
    EXPECT_FLOAT_EQ(StatusAlpha(), 1.0f);
    EXPECT_EQ(reloads.count, 1);
    EXPECT_FALSE(view->_isReloadingData);
    // Over a second has now passed, well beyond the 0.2 s spinner delay, so a show that was still
    // pending would be in the log.
    engine.Advance(0.5);
    EXPECT_EQ(*spinnerLog, (Log{"hide animated"}));  // the delayed show was cancelled: never seen
    Engine::DestroyImmediate(viewObject.get());
    // The empty state switched off the shared scroll view. Left off, it would let the next pass
    // meet its scrolling check without the view doing anything.
    scroll->SetEnabled(true);
  }
}

// What a player sees of the list after a reload: the rows its cells in view are bound to, read by
// the screen reader from the scroll view down. A reload to no items shows the empty state with the
// scrolling off; the cells it released are parked out of the viewport and must not be read.
TEST_F(StatusViewTest, AfterAReloadThePlayerSeesExactlyTheNewRowsInView) {
  struct Case {
    const char* name;
    int before, after;
  };
  // Twelve rows are more than the ten that fit, so the first two cases also check that rows 10 and
  // 11 are not read.
  const Case cases[] = {{"many to none", 12, 0}, {"many to fewer", 12, 3}, {"none to some", 0, 4}};
  const auto shownRows = [this] {
    std::vector<int> rows;
    std::vector<std::string> notCells;
    // A std::function rather than auto, because the lambda calls itself to descend into the
    // children.
    const std::function<void(const Engine::Reader::Element&)> walk = [&](const Engine::Reader::Element& element) {
      for (const auto& child : element.children) {
        // The element may outlive its object, so an expired pointer is treated as no cell. A cell
        // that the reader reports as another kind still counts as a row, and its path is kept so
        // that the failure message shows where it is.
        const auto object = child.object.lock();
        if (auto cell = object ? object->GetComponent<PressCell>() : nullptr) {
          rows.push_back(cell->IndexPath.row);
          if (child.kind != Engine::Reader::Kind::Cell) notCells.push_back(child.path);
        }
        walk(child);
      }
    };
    for (const auto& screen : Engine::Reader::Read({{.name = "", .root = scrollObject}})) walk(screen.root);
    // Sorting makes the result independent of the order in the object tree. Duplicates stay, so a
    // row read twice fails the comparison.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(notCells, std::vector<std::string>{});
    return rows;
  };
  const auto items = [](int count) {
    auto list = std::make_shared<std::vector<int>>();
    for (int i = 0; i < count; ++i) list->push_back(100 + i);
    return list;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = MakeStatusView();
    engine.Advance(0.1);  // the pool fills
    view->SetDataSource(items(c.before));
    engine.Advance(0.6);
    std::vector<int> wanted;
    for (int row = 0; row < std::min(c.before, 10); ++row) wanted.push_back(row);  // ten rows of 100 in 1,000
    // Stops the test at once if the starting rows are wrong, since the comparison after the second
    // data change would then mean nothing.
    ASSERT_EQ(shownRows(), wanted);
    view->SetDataSource(items(c.after));
    engine.Advance(0.6);
    wanted.clear();
    for (int row = 0; row < std::min(c.after, 10); ++row) wanted.push_back(row);
    EXPECT_EQ(shownRows(), wanted);
    EXPECT_EQ(scroll->Enabled(), c.after > 0);
    Engine::DestroyImmediate(viewObject.get());
    // The cells live in the shared content, not under the view: they go with it here.
    const auto cells = content->GetGameObject()->Children();
    // The loop walks a copy of the child list, so destroying the children does not disturb it.
    for (const auto& cell : cells) Engine::DestroyImmediate(cell.get());
    scroll->SetEnabled(true);
  }
}

TEST_F(StatusViewTest, OneItemAnywhereHidesTheStatusTextAtOnceWithScrollingOn) {
  for (auto data : {Sections({{1, {}}, {2, {7}}}), Sections({{4, {3}}})}) {
    auto view = MakeStatusView();
    // The text is transparent after waking, so it is first made opaque; otherwise an alpha of 0
    // would not prove that the data hid it. No time passes before the check, so the hiding has to
    // be immediate.
    view->ShowStatusText(false);
    view->SetDataSource(data);
    EXPECT_FLOAT_EQ(StatusAlpha(), 0.0f);
    EXPECT_TRUE(scroll->Enabled());
    Engine::DestroyImmediate(viewObject.get());
  }
}

TEST_F(StatusViewTest, UpdateDataSourceShowsAnEmptyDictionaryAtOnceAndFadesAnEmptyListIn) {
  auto view = MakeStatusView();
  view->SetDataSource(List({1, 2}));
  auto initial = view->_initialDatasource;
  view->UpdateDataSource(std::make_shared<Data>());
  EXPECT_FLOAT_EQ(StatusAlpha(), 1.0f);
  EXPECT_EQ(view->_initialDatasource, initial);  // the initial data stays

  // Back to transparent without a fade, so that the alpha seen next comes from the empty list
  // alone.
  view->HideStatusText(false);
  view->UpdateDataSource(List({}));
  EXPECT_FLOAT_EQ(StatusAlpha(), 0.0f);
  engine.Advance(0.6);
  EXPECT_FLOAT_EQ(StatusAlpha(), 1.0f);
}

TEST_F(StatusViewTest, WithoutDataTheSpinnerShowsAfterItsDelay) {
  MakeStatusView();
  // 0.15 s is short of the spinner's 0.2 s delay; the further 0.1 s brings the total to 0.25 s and
  // past it.
  engine.Advance(0.15);
  EXPECT_TRUE(spinnerLog->empty());
  engine.Advance(0.1);
  EXPECT_EQ(*spinnerLog, (Log{"show animated"}));
  EXPECT_FLOAT_EQ(StatusAlpha(), 0.0f);  // transparent from wake
}

TEST_F(StatusViewTest, WithoutAutomaticReloadNothingReloadsButTheStatusFollowsTheData) {
  auto view = MakeStatusView();
  view->_hasAutomaticReloadDataOnSetDataSource = false;
  ReloadCounter reloads(*view);
  view->SetDataSource(List({}));
  view->UpdateDataSource(std::make_shared<Data>());
  EXPECT_FALSE(view->_isReloadingData);
  // The empty dictionary passed to UpdateDataSource shows the text without a fade, so no time has
  // to pass here, and it does so even with automatic reloads off.
  EXPECT_FLOAT_EQ(StatusAlpha(), 1.0f);
  engine.Advance(0.5);
  EXPECT_EQ(reloads.count, 0);

  // A section has to be on show for the next call to reload; with none, ShowEmptyState queues no
  // reload, as the following test checks.
  view->SetDataSource(Sections({{0, {1}}}));  // sections again
  view->ShowEmptyState();                     // reloads whatever the switch says
  engine.Advance(0.1);
  EXPECT_EQ(reloads.count, 1);
  EXPECT_TRUE(view->_sections.empty());
  // Just the shown sections are cleared. The initial dictionary keeps its one section.
  EXPECT_EQ(view->_initialDatasource->Count(), 1u);
}

TEST_F(StatusViewTest, ShowEmptyStateWithNothingShownOnlyHidesTheSpinnerAndFadesTheTextIn) {
  auto view = MakeStatusView();
  ReloadCounter reloads(*view);
  view->ShowEmptyState();
  engine.Advance(0.6);
  EXPECT_EQ(reloads.count, 0);
  EXPECT_FLOAT_EQ(StatusAlpha(), 1.0f);
  // The call comes before the spinner's delay has run out, so the pending show never reaches the
  // log.
  EXPECT_EQ(*spinnerLog, (Log{"hide animated"}));
}

TEST_F(StatusViewTest, ShowingDuringAFadeOutCompletesTheFadeOutFirst) {
  auto view = MakeStatusView();
  view->ShowStatusText(false);
  view->HideStatusText(true);
  engine.Advance(0.2);
  // Makes sure the fade-out is still running; if it had ended, there would be nothing to interrupt
  // and the next check would prove nothing.
  ASSERT_GT(StatusAlpha(), 0.0f);
  view->ShowStatusText(true);
  EXPECT_FLOAT_EQ(StatusAlpha(), 0.0f);  // jumped to the fade-out's end
  engine.RunFrames(1);
  EXPECT_GT(StatusAlpha(), 0.0f);
  EXPECT_LT(StatusAlpha(), 0.2f);  // rising from 0
}

// ---- Active sections ------------------------------------------------------------------------------

TEST_F(StatusViewTest, ActiveSectionsFollowTheArrayOrderDropUnknownKeysAndShareTheLists) {
  auto view = MakeStatusView();
  auto data = Sections({{1, {10}}, {2, {20, 21}}, {3, {30}}});
  view->SetDataSource(data);
  auto shown = view->_dataSource;
  // The array sets the section order. Key 9 is not in the data and is dropped, leaving 3 and 1
  // with one item each, so two rows.
  view->SetActiveSections({3, 9, 1});
  EXPECT_EQ(view->_sections, (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(view->_dataSource, shown);  // refilled in place
  // A pointer comparison: the dictionary is refilled with the same list objects, not with copies.
  EXPECT_EQ(view->_dataSource->At(3), data->At(3));
  EXPECT_EQ(view->GetTotalRowCount(), 2);

  data->At(2)->push_back(22);  // lists are shared: the change shows when the section comes back
  view->SetActiveSections({1, 2, 3});
  // 1 + 3 + 1: section 2 comes back with the item that was added while it was hidden.
  EXPECT_EQ(view->GetTotalRowCount(), 5);

  view->SetActiveSections({});
  EXPECT_FLOAT_EQ(StatusAlpha(), 1.0f);  // at once
}

TEST_F(StatusViewTest, ActiveSectionsTakeARepeatedKeyOnce) {
  auto view = MakeStatusView();
  view->SetDataSource(Sections({{1, {10}}, {2, {20, 21}}}));
  // The first occurrence of key 2 fixes its place. Counting it again would give five rows instead
  // of 2 + 1 = 3.
  view->SetActiveSections({2, 1, 2});
  EXPECT_EQ(view->_sections, (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(view->_dataSource->Count(), 2u);
  EXPECT_EQ(view->GetTotalRowCount(), 3);
}

TEST_F(StatusViewTest, ActiveSectionsRefillTheCallersDictionaryShownByUpdateDataSource) {
  auto view = MakeStatusView();
  view->SetDataSource(Sections({{1, {10}}, {2, {20}}}));
  auto callers = Sections({{5, {50}}});
  view->UpdateDataSource(callers);
  // The keys are looked up in the initial data, not in the dictionary on show, which has just key
  // 5. That dictionary belongs to the caller and is changed in place: key 5 goes and key 2 comes
  // in. Code that passes a dictionary to UpdateDataSource must expect this.
  view->SetActiveSections({2});
  EXPECT_EQ(view->_dataSource, callers);
  ASSERT_EQ(callers->Count(), 1u);
  EXPECT_TRUE(callers->ContainsKey(2));

  // The initial dictionary itself shown again: picking from it does not wipe it.
  auto data = Sections({{1, {10}}, {2, {20}}, {3, {30, 31}}});
  view->SetDataSource(data);
  view->UpdateDataSource(data);
  // Shown and initial data are the same object here, so clearing the one before reading from the
  // other would lose the lists being picked.
  view->SetActiveSections({3, 1});
  EXPECT_EQ(view->_dataSource, data);
  EXPECT_EQ(view->_sections, (std::vector<std::int32_t>{3, 1}));
  view->SetActiveSections({1, 2, 3});
  // 1 + 1 + 2: section 2 can be picked again although the previous call had left it out of the
  // shown dictionary.
  EXPECT_EQ(view->GetTotalRowCount(), 4);
}

// ---- Cells ----------------------------------------------------------------------------------------

TEST_F(StatusViewTest, OnlyTheFirstReloadsCellsAppearAnimated) {
  auto view = MakeStatusView();
  EXPECT_TRUE(view->_shouldAnimateAppearingCells());
  view->SetDataSource(List({1, 2}));
  engine.Advance(0.1);
  EXPECT_EQ(view->appearFlags, (std::vector<bool>{true, true}));
  // Both cells of the first reload were told to animate, so the answer changes after the reload as
  // a whole, not after its first cell.
  EXPECT_FALSE(view->_shouldAnimateAppearingCells());
  view->appearFlags.clear();
  view->SetDataSource(List({3}));
  engine.Advance(0.1);
  EXPECT_EQ(view->appearFlags, (std::vector<bool>{false}));
}

TEST_F(StatusViewTest, OnlyItemCellsArePressedAndReleased) {
  auto view = MakeStatusView();
  view->SetDataSource(List({1}));
  engine.Advance(0.1);
  PressCell& cell = *pressTemplate;
  cellLog->clear();
  const IndexPath item{.section = 0, .row = 0, .index = 0, .type = Type::Cell};
  // The header, footer and empty paths go through all three callbacks, and none of them may reach
  // the cell's log.
  view->WillSelectItem(cell, IndexPath{.section = 0, .row = -1, .index = 0, .type = Type::Header});
  view->DidSelectItem(cell, IndexPath{.section = 0, .row = 1, .index = 0, .type = Type::Footer});
  view->DidUnselectItem(cell, IndexPath::empty);
  EXPECT_TRUE(cellLog->empty());
  cell.IndexPath = item;
  view->WillSelectItem(cell, item);
  view->DidSelectItem(cell, item);
  view->DidUnselectItem(cell, item);
  // One press from WillSelectItem, then a release from DidSelectItem and another from
  // DidUnselectItem.
  EXPECT_EQ(*cellLog, (Log{"press r0", "release r0", "release r0"}));

  cellLog->clear();
  // The switch is read at the time of the call, so it also takes effect on a view that is already
  // awake.
  view->_animateCellPress = false;
  view->WillSelectItem(cell, item);
  view->DidSelectItem(cell, item);
  EXPECT_TRUE(cellLog->empty());
}

// ---- Row count --------------------------------------------------------------------------------------

class CountLabel : public BaseCollectionViewRowCountComponent<std::int32_t, int> {
 public:
  std::vector<int> counts;

 protected:
  // Keeps the reports in order instead of just the latest, so a test sees how many there were as
  // well as their values.
  void FormatCount(std::int32_t count) override { counts.push_back(count); }
};

TEST_F(StatusViewTest, RowCountReportsTheItemSumAfterEachReloadOnly) {
  auto view = MakeStatusView();
  auto labelObject = Engine::GameObject::Create("Count", canvas.get());
  // The object stays inactive until the label has its view, so the label is never active without
  // `_collectionView` set.
  labelObject->SetActive(false);
  auto label = labelObject->AddComponent<CountLabel>();
  label->_collectionView = view.get();
  labelObject->SetActive(true);

  view->_hasAutomaticReloadDataOnSetDataSource = false;
  view->SetDataSource(Sections({{1, {1, 2}}, {2, {}}, {3, {3}}}));
  engine.Advance(0.1);
  EXPECT_TRUE(label->counts.empty());  // no reload yet
  view->ReloadData(false);
  engine.Advance(0.1);
  view->_hasAutomaticReloadDataOnSetDataSource = true;
  view->SetDataSource(List({}));
  engine.Advance(0.1);
  // The first report is 2 + 0 + 1 items; the second is for the empty list, which reports 0 rather
  // than staying silent.
  EXPECT_EQ(label->counts, (std::vector<int>{3, 0}));
}

// ---- Load more on scroll ------------------------------------------------------------------------------

class PagedView : public BaseCollectionViewScrollRefresh<std::int32_t, int> {
 public:
  using BaseCollectionViewScrollRefresh::_cells;
  using BaseCollectionViewScrollRefresh::_layout;
  using BaseCollectionViewScrollRefresh::EndRefreshing;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override { return Dequeue<PressCell>(path); }
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {600, 100}; }
};

class LoadMoreTest : public FeatureViewFixture {
 protected:
  // A view over content `length` long in a viewport `viewport` long along the flow.
  std::shared_ptr<PagedView> MakePaged(float viewport, float length, bool horizontal = false) {
    auto& rect = Engine::RectTransform::GetOrAdd(*scrollObject);
    rect.SetSizeDelta(horizontal ? Engine::Vector2{viewport, 600} : Engine::Vector2{600, viewport});
    if (horizontal) {
      // Ties the content to the left edge of its parent, so scrolling forward moves it to negative
      // x, as the horizontal test expects.
      content->SetAnchorMin({0, 1});
      content->SetAnchorMax({0, 1});
      content->SetPivot({0, 1});
      content->SetSizeDelta({length, 600});
    } else {
      content->SetSizeDelta({0, length});
    }
    auto view = Wake<PagedView>([horizontal](PagedView& v) {
      if (horizontal) v._layout = std::make_shared<UICollectionViewHorizontalLayout>();
      // The refresh distance L is the multiplier times the rounded viewport length, plus the
      // viewport length itself.
      v._thresholdMultiplier = 1;
    });
    view->onRefresh.Add([this] { ++refreshes; });
    // Needed before a test scrolls, since the view finishes its setup only at the end of that
    // frame.
    engine.RunFrames(1);  // setup at the end of the waking frame
    return view;
  }
  // Moves the content and lets the scroll view report it.
  void ScrollTo(Engine::Vector2 anchored) {
    content->SetAnchoredPosition(anchored);
    // Raised directly, so `refreshes` is already up to date when ScrollTo returns and no frame has
    // to run.
    scroll->onValueChanged.Raise(scroll->normalizedPosition());
  }
  int refreshes = 0;
};

TEST_F(LoadMoreTest, RefreshesOnceWithinTheThresholdOnlyWhileWatching) {
  auto view = MakePaged(600, 3000);  // L = 1 × 600 + 600
  // The distance left is content minus viewport minus position: 3000 − 600 − 2000 = 400. That is
  // well within 1200, so only the missing EndRefreshing holds the refresh back.
  ScrollTo({0, 2000});
  EXPECT_EQ(refreshes, 0);  // no refresh before the owner's first EndRefreshing
  view->EndRefreshing(false);
  engine.Advance(0.15);
  ScrollTo({0, 2000});
  EXPECT_EQ(refreshes, 0);  // within 0.2 s of EndRefreshing
  engine.Advance(0.1);
  ScrollTo({0, 1199});
  EXPECT_EQ(refreshes, 0);  // 1201 left
  // Leaves 3000 − 600 − 1200 = 1200, exactly L, so the limit itself counts as near enough.
  ScrollTo({0, 1200});
  EXPECT_EQ(refreshes, 1);
  ScrollTo({0, 1500});
  EXPECT_EQ(refreshes, 1);  // until the next EndRefreshing
  view->EndRefreshing(false);
  engine.Advance(0.25);
  ScrollTo({0, 1500});
  EXPECT_EQ(refreshes, 2);
}

TEST_F(LoadMoreTest, EndOfDataEndsRefreshingEvenAfterSwitchingOnAgain) {
  auto view = MakePaged(600, 3000);
  view->EndRefreshing(false);
  engine.Advance(0.25);
  // Passing true reports the end of the data, which also disables the component.
  view->EndRefreshing(true);
  EXPECT_FALSE(view->Enabled());
  engine.Advance(0.25);
  // This position and the later ones are past the threshold (3000 − 600 − 2500 = −100), so the
  // distance is not what keeps the count at zero.
  ScrollTo({0, 2500});
  view->SetEnabled(true);
  ScrollTo({0, 2600});
  view->EndRefreshing(false);  // switched on again: the scroll listener stays removed
  engine.Advance(0.25);
  ScrollTo({0, 2700});
  EXPECT_EQ(refreshes, 0);
}

TEST_F(LoadMoreTest, TheThresholdIsTheViewportLengthRoundedHalfToEven) {
  struct Case {
    float viewport;
    float y;
    bool refreshes;
  };
  // 300.5 rounds to 300 (L = 600.5), 301.5 to 302 (L = 603.5); content 2000.
  for (const Case& c : {Case{300.5f, 1098.5f, false}, Case{300.5f, 1099.0f, true}, Case{301.5f, 1095.5f, true}}) {
    SCOPED_TRACE(c.viewport);
    // The counter belongs to the fixture and would otherwise carry over from the previous pass.
    refreshes = 0;
    auto view = MakePaged(c.viewport, 2000);
    view->EndRefreshing(false);
    engine.Advance(0.25);
    ScrollTo({0, c.y});
    EXPECT_EQ(refreshes, c.refreshes ? 1 : 0);
    Engine::DestroyImmediate(viewObject.get());
  }
}

TEST_F(LoadMoreTest, HorizontalListsMirrorTheVerticalTest) {
  auto view = MakePaged(600, 3000, true);
  view->EndRefreshing(false);
  engine.Advance(0.25);
  ScrollTo({0, 0});  // 2400 to the right: nothing
  // Leaves 2400 − 1199 = 1201, one unit too far; at −1200 the distance equals L and the refresh
  // comes.
  ScrollTo({-1199, 0});
  EXPECT_EQ(refreshes, 0);
  ScrollTo({-1200, 0});
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing
