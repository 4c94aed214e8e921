// The standings table through its real collection view: sections by filter, the league's order
// before grouping, an unknown filter, row and header sizes, which rows take a tap, and a table
// without the own row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/leagues/screens/presentation/StandingList.h"

namespace VNT::Leagues {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

// The using-declarations make inherited members public, so a test can read the section keys, swap
// the layout and call the tap handler directly. The class adds no behaviour of its own.
class Table : public StandingCollectionView {
 public:
  using StandingCollectionView::_layout;
  using StandingCollectionView::_sections;
  using StandingCollectionView::DidSelectItem;
  using StandingCollectionView::IsEmpty;
};

// Records each style state a bootstrap applies.
class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  // The list is shared because the recorder itself is handed to a StyleBootstrap; the test keeps
  // the other pointer and reads the states from there.
  explicit RecordingStyle(std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>> applied) : _applied(std::move(applied)) {}
  void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { _applied->push_back(state); }

 private:
  std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>> _applied;
};

// Sets just the ids, the seed and the own flag. franchiseViewModel stays as constructed, so a test
// that checks it has to assign one.
StandingViewModelPtr Row(std::int64_t franchiseId, std::int32_t conference, std::int32_t division, std::int32_t seed, bool own = false) {
  auto row = std::make_shared<StandingViewModel>();
  row->franchiseId = franchiseId;
  row->conferenceId = conference;
  row->divisionId = division;
  row->seed = seed;
  row->isOwnStanding = own;
  return row;
}

// Builds a fresh table for each test: cell templates under an inactive parent, and the table with
// its scroll view under `root`. A test sets the filter and the data in either order, calls Settle,
// and then reads sections or bound cells.
class StandingTableTest : public ::testing::Test {
 protected:
  StandingTableTest() {
    Engine::Screen::SetSize(600, 1000);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Engine::GameObject::Create("Templates", canvas.get());
    templates->SetActive(false);
    root = Engine::GameObject::Create("Standings", canvas.get());
    Engine::RectTransform::GetOrAdd(*root);
    root->SetActive(false);
    auto scrollObject = Engine::GameObject::Create("Scroll", root.get());
    auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    // Both anchors sit on the same corner, so the size delta is the viewport's actual size. The
    // height has room for the whole table: under All, one header of 70 and six rows of 96 take 646
    // of the 1000, before any spacing. The highlight test needs that, because it expects all rows
    // to be bound.
    viewport.SetSizeDelta({140, 1000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
    // Anchors from 0 to 1 across with a zero size delta keep the content as wide as the viewport,
    // 140. It hangs from the top edge by its top left corner, so it grows downwards.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({0, 0});
    scroll->content = &content;
    auto listObject = Engine::GameObject::Create("List", root.get());
    Engine::RectTransform::GetOrAdd(*listObject);
    table = listObject->AddComponent<Table>();
    table->scrollView = scroll.get();
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    layout->contentInsets.left = 20;
    layout->contentInsets.right = 20;
    table->_layout = layout;
    // Far above the ten cells these tests need at most, six rows and four headers.
    table->_initialCellsPerFrameInstantiateLimit = 100;
    auto rowObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*rowObject);
    auto rowCell = rowObject->AddComponent<StandingCollectionViewCell>();
    auto style = rowObject->AddComponent<Orvex::UI::StyleBootstrap>();
    rowCell->_styleBootstrap = style.get();
    table->Register<StandingCollectionViewCell>(rowCell, 4);
    auto headerObject = Engine::GameObject::Create("Header", templates.get());
    Engine::RectTransform::GetOrAdd(*headerObject);
    auto header = headerObject->AddComponent<StandingCollectionViewHeaderCell>();
    auto division = std::make_shared<DivisionNameCollection>();
    // Each entry is named after its index, so a title such as Division5 tells which key picked it.
    // The keys in these tests fit (conference - 1) * 4 + division: conference 2, division 3 gives
    // 7. Indices up to 8 therefore cover two conferences of four divisions.
    for (int i = 0; i <= 8; ++i) division->_divisionNameLocalizedStrings.emplace_back("Standings", "Division" + std::to_string(i));
    header->_divisionNameCollection = division;
    auto conference = std::make_shared<ConferenceNameCollection>();
    // Conference keys are the conference ids themselves, so index 0 has to be filled for id 2 to
    // land on Conference2.
    for (int i = 0; i <= 2; ++i) conference->_conferenceNameLocalizedStrings.emplace_back("Standings", "Conference" + std::to_string(i));
    header->_conferenceNameCollection = conference;
    header->_leagueLocalizedString = Engine::LocalizedString("Standings", "League");
    // With two title components the header test can tell a header that names all its titles from
    // one that names just the first.
    for (const char* name : {"Title", "Shadow"}) {
      auto titleObject = Engine::GameObject::Create(name, headerObject.get());
      Engine::RectTransform::GetOrAdd(*titleObject);
      header->_headerNameTextComponents.push_back(titleObject->AddComponent<Orvex::UI::LocalizeStringEvent>().get());
    }
    auto sortObject = Engine::GameObject::Create("Sort", headerObject.get());
    Engine::RectTransform::GetOrAdd(*sortObject);
    header->standingSortableHeader = sortObject->AddComponent<StandingSortableHeaderView>().get();
    table->Register<StandingCollectionViewHeaderCell>(header, 4);
    table->onFranchiseSelected.Add([this](std::int64_t id) { selected.push_back(id); });
    // Activation comes after all the wiring, so nothing under `root` starts with an unset scroll
    // view or unregistered cells. The two frames let the enabled components start before a test
    // touches the table.
    root->SetActive(true);
    engine.RunFrames(2);
  }
  // The canvas goes first and takes its children along while the engine member is still alive. The
  // screen size is set through static calls and would otherwise carry over into later tests.
  ~StandingTableTest() override {
    if (canvas) Engine::DestroyImmediate(canvas.get());
    Engine::Screen::Reset();
  }

  // Call this after a change of data or filter and before reading the outcome. It runs single
  // frames until the table reports no more work, then three further ones. ASSERT_TRUE returns from
  // the function it stands in, so this has to be void, and a failure here ends Settle but not the
  // calling test.
  void Settle() {
    ASSERT_TRUE(engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !CollectionViewTestPeer::Busy(*table);
    }));
    engine.RunFrames(3);
  }
  // `section` is a position from the top, not a key: with the keys {5, 7, 1, 2}, Section(2) holds
  // the rows of key 1. The position has to exist, because the list is dereferenced at once.
  std::vector<std::int64_t> Section(int section) const {
    std::vector<std::int64_t> ids;
    for (const auto& row : *table->GetValuesInSection(section)) ids.push_back(row->franchiseId);
    return ids;
  }
  // Rows count from 0 within their section; a header is addressed with row -1 and the Header type.
  static IndexPath Path(int section, int row, UICollectionViewCellType type = UICollectionViewCellType::Cell) {
    return {.section = section, .row = row, .index = 0, .type = type};
  }

  // Declared first so that it is destroyed last: the object pointers below are released while the
  // engine still exists.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas, root;
  std::shared_ptr<Table> table;
  std::vector<std::int64_t> selected;
  // The conferences arrive mixed, and franchises 1 and 5 agree in conference, division and seed,
  // so a sort that is not stable could show. The order the tests expect is 6, 4, 2, 1, 5, 3;
  // taking the division keys as they first appear in it gives 5, 7, 1, 2. Franchise 3 is the own
  // row, which the table insists on.
  std::vector<StandingViewModelPtr> rows = {Row(1, 1, 1, 3), Row(2, 2, 3, 5), Row(3, 1, 2, 7, true), Row(4, 2, 1, 2),
                                            Row(5, 1, 1, 3), Row(6, 2, 1, 1)};
};

TEST_F(StandingTableTest, SectionsFollowTheFilterAndTheLeaguesOrder) {
  table->SetDataSource(std::make_shared<StandingCollectionView::ItemList>(rows));
  Settle();
  EXPECT_EQ(table->filter(), StandingFilter::Division) << "until the player picks";
  EXPECT_EQ(table->_sections, (std::vector<std::int32_t>{5, 7, 1, 2})) << "the second conference's divisions first";
  EXPECT_EQ(Section(0), (std::vector<std::int64_t>{6, 4}));
  EXPECT_EQ(Section(2), (std::vector<std::int64_t>{1, 5})) << "equal keys keep the server's order";

  struct Case {
    StandingFilter filter;
    std::vector<std::int32_t> sections;
  };
  // The order of the cases matters. The unknown value 5 follows All and so finds {0}; placed after
  // Conference it would have to expect {2, 1}. Division at the end shows that the table groups
  // normally again after an unknown filter.
  for (const auto& c : {Case{StandingFilter::Conference, {2, 1}}, Case{StandingFilter::All, {0}},
                        Case{static_cast<StandingFilter>(5), {0}}, Case{StandingFilter::Division, {5, 7, 1, 2}}}) {
    SCOPED_TRACE(static_cast<int>(c.filter));
    table->SetStandingFilter(c.filter);
    Settle();
    EXPECT_EQ(table->filter(), c.filter);
    EXPECT_EQ(table->_sections, c.sections) << "an unknown filter keeps the sections it found";
  }
  table->SetStandingFilter(StandingFilter::Conference);
  Settle();
  EXPECT_EQ(Section(0), (std::vector<std::int64_t>{6, 4, 2}));
  EXPECT_EQ(Section(1), (std::vector<std::int64_t>{1, 5, 3}));
}

TEST_F(StandingTableTest, RowsAndHeadersSizesAndWhichRowsTakeATap) {
  // Here the filter is set before there are any rows and has to hold until the data arrives; the
  // first test does it the other way round.
  table->SetStandingFilter(StandingFilter::All);
  table->SetDataSource(std::make_shared<StandingCollectionView::ItemList>(rows));
  Settle();
  const auto row = table->GetRectForIndexPath(Path(0, 0));
  // The viewport's 140 less the inset of 20 on each side leaves 100.
  EXPECT_FLOAT_EQ(row.width, 100);
  EXPECT_FLOAT_EQ(row.height, 96);
  const auto header = table->GetRectForIndexPath(Path(0, -1, UICollectionViewCellType::Header));
  EXPECT_FLOAT_EQ(header.height, 70);

  const auto& section = *table->GetValuesInSection(0);
  // Calls the handler directly instead of sending pointer events. It takes the cell by reference,
  // so a row with no bound cell is skipped; the expected list below skips the same rows, which
  // keeps the two comparable.
  for (std::size_t i = 0; i < section.size(); ++i) {
    auto cell = CollectionViewTestPeer::Bound(*table, Path(0, static_cast<int>(i)));
    if (!cell) continue;
    table->DidSelectItem(*cell, Path(0, static_cast<int>(i)));
  }
  std::vector<std::int64_t> expected;
  // The row number is the distance of `model` from the start of the vector. That works only while
  // the loop variable is a reference to the element; a copy would lie outside the array.
  for (const auto& model : section)
    if (!model->isOwnStanding && CollectionViewTestPeer::Bound(*table, Path(0, static_cast<int>(&model - section.data())))) expected.push_back(model->franchiseId);
  EXPECT_EQ(selected, expected) << "the own row raises nothing";
  EXPECT_EQ(std::find(selected.begin(), selected.end(), 3), selected.end());
  // Without this check a table that bound no cells would pass, since both lists would be empty.
  EXPECT_FALSE(selected.empty());
}

TEST_F(StandingTableTest, HeadersAreTitledByTheFilterAndSortTheirOwnSection) {
  table->SetDataSource(std::make_shared<StandingCollectionView::ItemList>(rows));
  Settle();
  // Collects one title per section from top to bottom and checks each header's sort wiring on the
  // way, so those checks run again for each filter.
  const auto titles = [&] {
    std::vector<std::string> shown;
    for (std::size_t section = 0; section < table->_sections.size(); ++section) {
      auto cell = std::dynamic_pointer_cast<StandingCollectionViewHeaderCell>(
          CollectionViewTestPeer::Bound(*table, Path(static_cast<int>(section), -1, UICollectionViewCellType::Header)));
      if (!cell) {
        // The placeholder keeps the later titles in their places, so a mismatch shows which
        // section has no bound header.
        shown.push_back("?");
        continue;
      }
      const auto& first = cell->_headerNameTextComponents[0].get()->StringReference();
      EXPECT_EQ(cell->_headerNameTextComponents[1].get()->StringReference().TableEntryReference(), first.TableEntryReference())
          << "every title component shows the same name";
      shown.push_back(first.TableEntryReference());
      auto* sortable = cell->standingSortableHeader.get();
      // The group index is the section's position, not its key: the header titled Division5 has
      // index 0.
      EXPECT_EQ(sortable->groupIndex, static_cast<std::int32_t>(section));
      // The cast selects the table's listener base, whose address inside the object can differ
      // from that of the table itself.
      EXPECT_EQ(sortable->Delegate.lock().get(), static_cast<Orvex::CollectionView::ISortDescriptorListener<StandingViewModelPtr>*>(table.get()));
    }
    return shown;
  };
  // Division keys 5 and 7 are the second conference's divisions 1 and 3.
  EXPECT_EQ(titles(), (std::vector<std::string>{"Division5", "Division7", "Division1", "Division2"}));
  // The same table goes from four headers to two and then to one, so a title kept from the
  // previous filter would show up here.
  table->SetStandingFilter(StandingFilter::Conference);
  Settle();
  EXPECT_EQ(titles(), (std::vector<std::string>{"Conference2", "Conference1"}));
  table->SetStandingFilter(StandingFilter::All);
  Settle();
  EXPECT_EQ(titles(), (std::vector<std::string>{"League"}));
}

TEST_F(StandingTableTest, TheOwnRowIsHighlightedAndTheOthersAreNot) {
  table->SetStandingFilter(StandingFilter::All);
  table->SetDataSource(std::make_shared<StandingCollectionView::ItemList>(rows));
  Settle();
  // Every shown row gets a style of its own that writes down the states it is put in; the next
  // reload configures the rows again.
  std::vector<std::pair<std::shared_ptr<StandingCollectionViewCell>, std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>>>> styled;
  for (const auto& path : CollectionViewTestPeer::BoundPaths(*table)) {
    auto cell = std::dynamic_pointer_cast<StandingCollectionViewCell>(CollectionViewTestPeer::Bound(*table, path));
    // Anything bound that is not a row cell, such as the header, fails the cast and gets no
    // recorder.
    if (!cell) continue;
    auto applied = std::make_shared<std::vector<Orvex::UI::StyleBootstrap::State>>();
    // Replaces the whole list, which leaves the recorder as the bootstrap's only style data.
    cell->_styleBootstrap.get()->_styleData =
        std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{std::make_shared<RecordingStyle>(applied)};
    styled.emplace_back(cell, applied);
  }
  ASSERT_EQ(styled.size(), rows.size());
  // This filter is already set, and the test relies on the call reloading all the same. If it
  // returned early, no state would be recorded and the counts at the end would fail.
  table->SetStandingFilter(StandingFilter::All);
  Settle();
  int own = 0, others = 0;
  for (const auto& [cell, applied] : styled) {
    if (applied->empty()) continue;
    // The path is read from the cell again, because after a reload the cell may show a different
    // row than when its recorder was attached.
    const auto& row = table->GetValue(cell->IndexPath);
    (row->isOwnStanding ? own : others)++;
    EXPECT_EQ(applied->back(), row->isOwnStanding ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default)
        << "franchise " << row->franchiseId;
  }
  EXPECT_EQ(own, 1);
  EXPECT_GT(others, 0);
}

// The exception has to come out of SetDataSource itself and not out of a later frame, so there is
// no Settle. Both rows keep Row's default of not being the own one.
TEST_F(StandingTableTest, ATableWithoutTheOwnRowIsRefused) {
  std::vector<StandingViewModelPtr> others = {Row(1, 1, 1, 1), Row(2, 2, 1, 1)};
  EXPECT_THROW(table->SetDataSource(std::make_shared<StandingCollectionView::ItemList>(others)), Engine::InvalidOperationException);
}

class ExposedStandingDropdown : public StandingDropdown {
 public:
  using StandingDropdown::_currentSelectedIndexPath;
  using StandingDropdown::_sections;
};

TEST_F(StandingTableTest, TheFilterDropdownListsItsEntriesAndADroppedValueBecomesTheFilter) {
  table->SetDataSource(std::make_shared<StandingCollectionView::ItemList>(rows));
  Settle();
  auto object = Engine::GameObject::Create("Filter", root.get());
  Engine::RectTransform::GetOrAdd(*object);
  // `root` is already active at this point, so the dropdown's object is switched off by itself
  // until its fields are set.
  object->SetActive(false);
  auto dropdown = object->AddComponent<ExposedStandingDropdown>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  dropdown->_rootCanvasGroup = group.get();
  auto listObject = Engine::GameObject::Create("Entries", object.get());
  Engine::RectTransform::GetOrAdd(*listObject);
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto content = Engine::GameObject::Create("Content", listObject.get());
  scroll->content = &Engine::RectTransform::GetOrAdd(*content);
  dropdown->scrollView = scroll.get();
  for (std::int64_t index : {0, 1, 2}) {
    StandingDropdownData data;
    data.index = index;
    dropdown->_standingDropDownData.push_back(data);
  }
  std::vector<std::int64_t> raised;
  // Attached before the dropdown is activated, so a value raised while it shows its first entry
  // would be caught by the check for an empty list.
  dropdown->onValueChanged.Add([&raised](std::int64_t value) { raised.push_back(value); });
  auto view = root->AddComponent<StandingListView>();
  view->_collectionView = table.get();
  view->_dropdown = dropdown.get();
  object->SetActive(true);
  engine.RunFrames(2);

  ASSERT_EQ(dropdown->_sections, (std::vector<std::string>{"standing"}));
  std::vector<std::int64_t> values;
  for (const auto& entry : *dropdown->GetValuesInSection(0)) values.push_back(entry.value);
  EXPECT_EQ(values, (std::vector<std::int64_t>{0, 1, 2}));
  EXPECT_EQ(dropdown->_currentSelectedIndexPath.row, 0);
  EXPECT_TRUE(raised.empty()) << "showing the first entry applies nothing";
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_EQ(table->filter(), StandingFilter::Division) << "the list stays on Division until the player picks";

  // Hands the value to the view's handler directly, without the dropdown's own event. Value 1
  // becomes Conference, which turns the four division sections into two.
  view->HandleDropDownOnValueChanged(1);
  Settle();
  EXPECT_EQ(table->filter(), StandingFilter::Conference);
  EXPECT_EQ(table->_sections, (std::vector<std::int32_t>{2, 1}));
}

}  // namespace
}  // namespace VNT::Leagues

namespace VNT::Leagues {
namespace {

TEST(StandingTileViewTest, ShowsTheOwnStandingItsFranchiseAndTheRankText) {
  Engine::Testing::EngineHarness engine;
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::InitializationOperation();
  // The entry goes in after the tables are loaded, because it is added to the existing Match
  // table. The rank takes the place of {0}.
  Engine::LocalizationSettings::StringDatabase().GetTable("Match")->AddEntry("TileRank", "Rank {0}");
  auto canvas = Engine::GameObject::Create("Canvas");
  Engine::RectTransform::GetOrAdd(*canvas);
  canvas->AddComponent<Engine::Canvas>();
  const auto part = [&](const char* name) {
    auto object = Engine::GameObject::Create(name, canvas.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  };
  auto tile = part("Tile")->AddComponent<StandingTileView>();
  auto rank = part("Rank")->AddComponent<Orvex::UI::UITextView>();
  auto franchise = part("Franchise")->AddComponent<Account::FranchiseBindableView>();
  auto standing = part("Standing")->AddComponent<StandingBindableView>();
  tile->_rankTextView = rank.get();
  tile->_franchiseBindableView = franchise.get();
  tile->_standingBindableView = standing.get();
  tile->_rankLocalization = Engine::LocalizedString("Match", "TileRank");

  // The seed is 6 while the rank passed below is 3, so a tile that printed the seed would show
  // "Rank 6" and fail.
  auto model = Row(42, 2, 3, 6, true);
  // With no franchise assigned, two null pointers could compare equal below and prove nothing.
  model->franchiseViewModel = std::make_shared<Account::FranchiseViewModel>();
  tile->DidLoadData(model, 3);
  EXPECT_EQ(rank->text(), "Rank 3");
  EXPECT_EQ(franchise->model, model->franchiseViewModel);
  EXPECT_EQ(standing->model, model);
  // The canvas is destroyed while the engine is still alive. The localization settings are static,
  // so they are reset to keep the added entry out of other tests.
  Engine::DestroyImmediate(canvas.get());
  Engine::LocalizationSettings::Reset();
}

}  // namespace
}  // namespace VNT::Leagues
