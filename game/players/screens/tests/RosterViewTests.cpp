// The roster view over a host of the tests' own (no screen of the client hosts it): a real
// collection view in a 300 × 2000 scroll view with its header and row templates, the platoon tab
// bar, and the roster context's view.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/screens/roster/RosterViews.h"

namespace VNT::Players {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Position = Player::Position;
using Names = std::vector<std::string>;

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The rating goes into the first of the four values and the others stay 0. AutoOrder is tested
// through this value, so a test that leaves it out gets players who all tie at 70.
UserPlayerViewModelPtr Model(std::int64_t id, Position position, std::int32_t rating = 70) {
  auto model = std::make_shared<UserPlayerViewModel>(UserPlayer::Location::Roster, true);
  model->id = id;
  model->content = std::make_shared<PlayerViewModel>();
  model->content->position = position;
  model->content->ratings = {rating, 0, 0, 0};
  return model;
}

// The list with its section keys and layout in reach.
class List : public RosterCollectionView {
 public:
  using RosterCollectionView::_layout;
  using RosterCollectionView::_sections;
};

IndexPath Row(int section, int row) { return IndexPath{section, row, 0, UICollectionViewCellType::Cell}; }
// A header belongs to a section and not to a row, hence the row index -1. Its cell type must be
// Header for the lookup of bound views to find it.
IndexPath HeaderOf(int section) { return IndexPath{section, -1, 0, UICollectionViewCellType::Header}; }

// Hosts the view under a canvas built anew for each test. Data enters through the view, tabs
// through the bar, and the results are read from the list: its sections, its full data and its
// bound rows.
class RosterHost : public ::testing::Test {
 protected:
  RosterHost() {
    // The tables are reset, loaded and initialised before "Generic" is fetched, and both test
    // formats are added before Build creates the templates that refer to them.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
    table->AddEntry("Test_Rank", "#{0}");
    table->AddEntry("Test_Starters", "{0} starters");
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Build();
  }
  ~RosterHost() override {
    // The canvas goes first, while the screen size, the container and the localisation are still
    // in place for the components being destroyed.
    if (canvas) Engine::DestroyImmediate(canvas.get());
    Engine::Screen::Reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  void Build() {
    Engine::Screen::SetSize(300, 2000);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Ui("Templates", canvas.get());
    // The templates stay inactive under their own parent, so the row and header the list is given
    // as patterns never appear as rows themselves.
    templates->SetActive(false);
    screen = Ui("Roster", canvas.get());
    screen->SetActive(false);

    auto scrollObject = Ui("Scroll", screen.get());
    auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
    // With both anchors on one point the size delta is the size itself, so the viewport is exactly
    // 300 by 2000 whatever its parent measures.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({300, 2000});
    scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    // Without inertia the content stays where a test puts it, which the scroll position checks
    // rely on.
    scroll->inertia = false;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
    // The content hangs from the top edge and stretches across the viewport. A size delta of {0,
    // 6000} therefore means the full 300 in width and 6000 in height, growing downwards from the
    // top left pivot.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 1});
    scroll->content = &content;
    contentRect = &content;

    auto rowObject = Ui("Row", templates.get());
    auto row = rowObject->AddComponent<RosterCollectionViewCell>();
    row->_rankTextView = Ui("Rank", rowObject.get())->AddComponent<Orvex::UI::UITextView>().get();
    row->_rankFormat = Engine::LocalizedString("Generic", "Test_Rank");
    row->_upButton = Ui("Up", rowObject.get())->AddComponent<Orvex::UI::UIButton>().get();
    // The group sits on the button's own object. A row hides a move through the group's alpha and
    // blocks it through the button, and the tests check both.
    row->_upCanvasGroup = row->_upButton.get()->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
    row->_downButton = Ui("Down", rowObject.get())->AddComponent<Orvex::UI::UIButton>().get();
    row->_downCanvasGroup = row->_downButton.get()->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
    auto headerObject = Ui("Header", templates.get());
    auto header = headerObject->AddComponent<RosterCollectionViewHeader>();
    header->_startersTextView = Ui("Starters", headerObject.get())->AddComponent<Orvex::UI::UITextView>().get();
    header->_startersFormat = Engine::LocalizedString("Generic", "Test_Starters");

    auto listObject = Ui("List", screen.get());
    list = listObject->AddComponent<List>();
    list->scrollView = scroll.get();
    list->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    // Far above the four rows a test shows at once, so creating cells should not be spread over
    // many frames.
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->_contentCanvasGroup = listObject->AddComponent<Engine::CanvasGroup>().get();
    list->Register<RosterCollectionViewCell>(row, 8);
    list->Register<RosterCollectionViewHeader>(header, 4);

    view = screen->AddComponent<RosterView>();
    view->_collectionView = list.get();
    auto barObject = Ui("Bar", screen.get());
    bar = barObject->AddComponent<UI::PlatoonTabBarView>();
    // No tab is selected on waking, so each tab change in a test comes from its own SetSelectedTab
    // call.
    bar->_setSelectedTabOnAwake = false;
    bar->_showRating = false;
    for (int i = 0; i < 3; ++i) bar->_tabButtons.emplace_back(Ui("Tab", barObject.get())->AddComponent<UI::PlatoonTabBarButton>().get());
    view->_tabBar = bar.get();
    // Only now, with the list, the bar and their parts assigned, do the components wake up; two
    // frames let them start.
    screen->SetActive(true);
    engine.RunFrames(2);
  }
  // Runs a few frames so that a reload or batch can begin, waits until the list is no longer busy,
  // then lets the last layout pass. The ASSERT only leaves this helper: after a timeout the
  // calling test goes on to its own checks.
  void Settle() {
    engine.RunFrames(3);
    ASSERT_TRUE(engine.RunUntil([&] { return !CollectionViewTestPeer::Busy(*list); }, 200));
    engine.RunFrames(2);
  }
  RosterCollectionViewCell& RowAt(const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<RosterCollectionViewCell>(CollectionViewTestPeer::Bound(*list, path));
    // A reference cannot be null, so a missing or differently typed cell throws, and the test
    // framework reports that as a failure. The cell is not kept alive by the caller, so use the
    // reference before the next reload.
    if (!cell) throw std::runtime_error("no row bound there");
    return *cell;
  }
  // Writes each section as the number of its position and the ids in row order: "1:[2] 3:[1,3,6]"
  // is QB with player 2, then WR with three players. It reads the list's data, not the drawn rows.
  std::string Sections() {
    std::string text;
    for (std::int32_t s = 0; s < static_cast<std::int32_t>(list->_sections.size()); ++s) {
      text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(list->_sections[s])) + ":[";
      std::string ids;
      for (const auto& player : *list->GetValuesInSection(s)) ids += (ids.empty() ? "" : ",") + std::to_string(player->id);
      text += ids + "]";
    }
    return text;
  }
  // Reads the full data source, so it also covers positions the selected tab does not show. A
  // position without an entry gives an empty string.
  std::string All(Position position) {
    std::string ids;
    if (const auto* players = list->GetDataSource().Find(position))
      for (const auto& player : **players) ids += (ids.empty() ? "" : ",") + std::to_string(player->id);
    return ids;
  }
  // The roster of franchise 77 as the presenter hands it over: QB [b], WR [a, c], DT [e].
  static RosterByPosition Roster() {
    // The receivers are the players 1, 3 and 6. No id occurs twice in the roster, so a player
    // landing in the wrong section shows up in Sections().
    RosterByPosition roster;
    roster[Position::QB] = {Model(2, Position::QB)};
    roster[Position::WR] = {Model(1, Position::WR), Model(3, Position::WR), Model(6, Position::WR)};
    roster[Position::DT] = {Model(5, Position::DT)};
    return roster;
  }

  // Declared first, so the engine exists before the constructor's body builds any object and is
  // destroyed after all the other members.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<Engine::GameObject> canvas, screen;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  // Points into the canvas's tree and owns nothing; it must not be used once the canvas is
  // destroyed.
  Engine::RectTransform* contentRect = nullptr;
  std::shared_ptr<List> list;
  std::shared_ptr<RosterView> view;
  std::shared_ptr<UI::PlatoonTabBarView> bar;
};

TEST_F(RosterHost, TabsShowTheirPlatoonsPositionsAndSettingDataAloneNeverRedraws) {
  list->SetStarterLimits({{Position::QB, 1}, {Position::WR, 2}, {Position::DT, 2}});
  view->DidLoadData(Roster());
  // The sections are there at once, before any frame has run, and DT is absent because the first
  // tab shows the offence. The bound count after Settle then tells data from drawing.
  EXPECT_EQ(Sections(), "1:[2] 3:[1,3,6]");
  Settle();
  EXPECT_EQ(CollectionViewTestPeer::BoundCount(*list), 0u) << "setting the data drew rows";

  // Scrolled down a long list, a tab goes back to the top.
  contentRect->SetSizeDelta({0, 6000});
  // Content of 6000 in a viewport of 2000 leaves 4000 to scroll. Position 0 is the bottom and 1
  // the top, so the tab change must move it from 0 to 1.
  scroll->SetVerticalNormalizedPosition(0);
  ASSERT_LT(scroll->verticalNormalizedPosition(), 0.5f);
  bar->SetSelectedTab(1, true);
  EXPECT_EQ(view->tab(), RosterView::Tab::Defense);
  EXPECT_EQ(Sections(), "11:[5]");
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

  try {
    // The bar has the tabs 0 to 2, so 3 is the first value out of range. The exception is caught
    // by hand because its parameter name is checked too.
    view->SetFilter(3);
    ADD_FAILURE() << "tab 3 was accepted";
  } catch (const Engine::ArgumentOutOfRangeException& error) {
    EXPECT_EQ(error.ParamName(), "tab");
  }
  EXPECT_THROW(view->SetPlatoon(Platoon::Unknown), Engine::ArgumentException);
  EXPECT_THROW(view->SetPlatoon(static_cast<Platoon>(4)), Engine::ArgumentException);
  // Only the selected tab changes. The sections still hold the defence's player 5, so whoever
  // calls SetPlatoon has to reload the list for the new tab to show.
  view->SetPlatoon(Platoon::Special);
  EXPECT_EQ(view->tab(), RosterView::Tab::Special);
  EXPECT_EQ(Sections(), "11:[5]") << "SetPlatoon redraws nothing";
}

TEST_F(RosterHost, RowsShowRankStartersAndOnlyTheLegalMoves) {
  list->SetStarterLimits({{Position::QB, 1}, {Position::WR, 2}});
  view->DidLoadData(Roster());
  // Loading the data draws no rows, so the list is reloaded explicitly before its cells are looked
  // up.
  list->ReloadData(false);
  Settle();
  // A move is legal when there is a neighbour on that side: the first of three rows goes only
  // down, the middle one both ways, the last only up, and a single row not at all. The limit of 2
  // does not stop moves between ranks 2 and 3.
  struct Case {
    IndexPath path;
    const char* rank;
    bool up;
    bool down;
  };
  // QB: a single row; WR: three rows with a limit of 2.
  for (const Case& c : std::vector<Case>{{Row(0, 0), "#1", false, false},
                                         {Row(1, 0), "#1", false, true},
                                         {Row(1, 1), "#2", true, true},
                                         {Row(1, 2), "#3", true, false}}) {
    auto& row = RowAt(c.path);
    EXPECT_EQ(row._rankTextView.get()->text(), c.rank);
    EXPECT_EQ(row._upCanvasGroup.get()->alpha(), c.up ? 1.0f : 0.0f) << c.rank;
    EXPECT_EQ(row._upButton.get()->interactable(), c.up) << c.rank;
    EXPECT_EQ(row._downCanvasGroup.get()->alpha(), c.down ? 1.0f : 0.0f) << c.rank;
    EXPECT_EQ(row._downButton.get()->interactable(), c.down) << c.rank;
  }
  // Section 1 is WR, the second position with players; its limit of 2 fills the format "{0}
  // starters".
  auto header = std::dynamic_pointer_cast<RosterCollectionViewHeader>(CollectionViewTestPeer::Bound(*list, HeaderOf(1)));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->_startersTextView.get()->text(), "2 starters");
  EXPECT_EQ(list->StarterLimit(Position::WR), 2);
  EXPECT_EQ(list->StarterLimit(Position::K), 0) << "a position without a limit has no starters";

  // A move swaps two rows in one animated batch, changes the full data and sets isDirty.
  EXPECT_FALSE(list->isDirty());
  // Moving the first receiver down swaps him with the second: 1,3,6 becomes 3,1,6.
  RowAt(Row(1, 0))._downButton.get()->onClick.Raise();
  Settle();
  EXPECT_EQ(All(Position::WR), "3,1,6");
  EXPECT_TRUE(list->isDirty());
  list->ResetIsDirty();
  EXPECT_FALSE(list->isDirty());
  // Going to the defence and back rebuilds the sections from the full data, so the swap must have
  // been written there and not just to the visible rows.
  bar->SetSelectedTab(1, true);
  bar->SetSelectedTab(0, true);
  EXPECT_EQ(Sections(), "1:[2] 3:[3,1,6]") << "the order survives a tab switch";
}

TEST_F(RosterHost, AutoOrderRanksEveryPositionByRatingKeepingTiesAndFadesTheContentBackIn) {
  RosterByPosition roster;
  // By falling rating this gives 2 (91), 4 (84), then 1 and 3, which tie at 77 and keep the order
  // they came in. An unstable sort could swap those two.
  roster[Position::WR] = {Model(1, Position::WR, 77), Model(2, Position::WR, 91), Model(3, Position::WR, 77), Model(4, Position::WR, 84)};
  roster[Position::DT] = {Model(5, Position::DT, 60), Model(6, Position::DT, 80)};
  list->SetStarterLimits({{Position::WR, 2}, {Position::DT, 1}});
  view->DidLoadData(roster);
  Settle();
  list->AutoOrder();
  EXPECT_EQ(All(Position::WR), "2,4,1,3");
  EXPECT_EQ(All(Position::DT), "6,5") << "positions of other tabs too";
  EXPECT_TRUE(list->isDirty());
  auto* content = list->_contentCanvasGroup.get();
  EXPECT_EQ(content->alpha(), 0.0f) << "hidden at once";
  // At 0.2 s the wait of 0.25 s is still running. The next step brings the total to 0.5 s, by
  // which time the content must be fully visible.
  engine.Advance(0.2);
  EXPECT_EQ(content->alpha(), 0.0f) << "the fade waits 0.25 s";
  engine.Advance(0.3);
  EXPECT_EQ(content->alpha(), 1.0f);
}

TEST_F(RosterHost, AFailedLoadShowsTheEmptyState) {
  // Nothing was loaded before, so there is no older roster to fall back on: the sections are empty
  // at once and must stay so after a tab change.
  view->DidFailToLoadData();
  EXPECT_TRUE(list->_sections.empty());
  bar->SetSelectedTab(1, true);
  EXPECT_TRUE(list->_sections.empty()) << "without data a tab does nothing";
}

}  // namespace
}  // namespace VNT::Players
