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
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "game/leagues/screens/presentation/StandingList.h"

namespace VNT::Leagues {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

class Table : public StandingCollectionView {
 public:
  using StandingCollectionView::_layout;
  using StandingCollectionView::_sections;
  using StandingCollectionView::DidSelectItem;
  using StandingCollectionView::IsEmpty;
};

StandingViewModelPtr Row(std::int64_t franchiseId, std::int32_t conference, std::int32_t division, std::int32_t seed, bool own = false) {
  auto row = std::make_shared<StandingViewModel>();
  row->franchiseId = franchiseId;
  row->conferenceId = conference;
  row->divisionId = division;
  row->seed = seed;
  row->isOwnStanding = own;
  return row;
}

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
    viewport.SetSizeDelta({140, 1000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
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
    table->_initialCellsPerFrameInstantiateLimit = 100;
    auto rowObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*rowObject);
    table->Register<StandingCollectionViewCell>(rowObject->AddComponent<StandingCollectionViewCell>(), 4);
    auto headerObject = Engine::GameObject::Create("Header", templates.get());
    Engine::RectTransform::GetOrAdd(*headerObject);
    table->Register<StandingCollectionViewHeaderCell>(headerObject->AddComponent<StandingCollectionViewHeaderCell>(), 4);
    table->onFranchiseSelected.Add([this](std::int64_t id) { selected.push_back(id); });
    root->SetActive(true);
    engine.RunFrames(2);
  }
  ~StandingTableTest() override {
    if (canvas) Engine::DestroyImmediate(canvas.get());
    Engine::Screen::Reset();
  }

  void Settle() {
    ASSERT_TRUE(engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !CollectionViewTestPeer::Busy(*table);
    }));
    engine.RunFrames(3);
  }
  std::vector<std::int64_t> Section(int section) const {
    std::vector<std::int64_t> ids;
    for (const auto& row : *table->GetValuesInSection(section)) ids.push_back(row->franchiseId);
    return ids;
  }
  static IndexPath Path(int section, int row, UICollectionViewCellType type = UICollectionViewCellType::Cell) {
    return {.section = section, .row = row, .index = 0, .type = type};
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas, root;
  std::shared_ptr<Table> table;
  std::vector<std::int64_t> selected;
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
  table->SetStandingFilter(StandingFilter::All);
  table->SetDataSource(std::make_shared<StandingCollectionView::ItemList>(rows));
  Settle();
  const auto row = table->GetRectForIndexPath(Path(0, 0));
  EXPECT_FLOAT_EQ(row.width, 100);
  EXPECT_FLOAT_EQ(row.height, 96);
  const auto header = table->GetRectForIndexPath(Path(0, -1, UICollectionViewCellType::Header));
  EXPECT_FLOAT_EQ(header.height, 70);

  const auto& section = *table->GetValuesInSection(0);
  for (std::size_t i = 0; i < section.size(); ++i) {
    auto cell = CollectionViewTestPeer::Bound(*table, Path(0, static_cast<int>(i)));
    if (!cell) continue;
    table->DidSelectItem(*cell, Path(0, static_cast<int>(i)));
  }
  std::vector<std::int64_t> expected;
  for (const auto& model : section)
    if (!model->isOwnStanding && CollectionViewTestPeer::Bound(*table, Path(0, static_cast<int>(&model - section.data())))) expected.push_back(model->franchiseId);
  EXPECT_EQ(selected, expected) << "the own row raises nothing";
  EXPECT_EQ(std::find(selected.begin(), selected.end(), 3), selected.end());
  EXPECT_FALSE(selected.empty());
}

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

  view->HandleDropDownOnValueChanged(1);
  Settle();
  EXPECT_EQ(table->filter(), StandingFilter::Conference);
  EXPECT_EQ(table->_sections, (std::vector<std::int32_t>{2, 1}));
}

}  // namespace
}  // namespace VNT::Leagues
