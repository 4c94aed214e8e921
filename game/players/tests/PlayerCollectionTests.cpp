// The owned-player collections on a real scroll view: sections by position, platoon tabs, location
// filter, disabled rows and taps through pointer events, the remembered starting path, changes in
// place, sizes, the grid's section switch, and the list screen's view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"

namespace VNT::UI {
namespace {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Players::Player;
using Players::UserPlayer;
using Players::UserPlayerViewModel;
using Position = Player::Position;
using Location = UserPlayer::Location;

// Every lookup answers null whatever the name or type, so code that asks for a remote variable has
// to manage without one and no test here depends on a configured value.
class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string&, Engine::TypeId) override { return nullptr; }
};

// The position is stored on the content and the location on the owned card. The content id is
// offset by 1000, so Owned(2, …) carries content 1002 and a check on ids cannot pass by reading
// the wrong one of the two.
UserPlayerViewModelPtr Owned(std::int64_t id, Position position, Location location) {
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->id = 1000 + id;
  content->position = position;
  auto owned = std::make_shared<UserPlayerViewModel>(location, true);
  owned->id = id;
  owned->content = std::move(content);
  return owned;
}

// The using-declarations lift inherited members to public so that the tests can fill in the cells
// and layout and ask about one item directly. No behaviour is added or overridden.
template <class TView>
class Exposed : public TView {
 public:
  using TView::_cells;
  using TView::_layout;
  using TView::GetDisabledReason;
  using TView::IsDisabled;
  using TView::SizeForItemAtIndexPath;
  using TView::SectionHasHeader;
};
using RowList = Exposed<PlayerCollectionView>;
using CardGrid = Exposed<PlayerCardCollectionView>;

// A second class of row list: its remembered path is its own.
class OtherRowList final : public Exposed<PlayerCollectionView> {};

// Positions and ids of the shown data, "DT[2 3] LB[] S[4]".
template <class TView>
std::string Shown(const TView& view) {
  // Sections come out in the map's own order and an empty one still prints, as "LB[]". A
  // comparison therefore checks which sections exist and their order as well as the ids in them.
  std::string out;
  for (const auto& [position, list] : *view.activeData()) {
    if (!out.empty()) out += " ";
    out += std::string(Players::ToString(position)) + "[";
    for (std::size_t i = 0; i < list->size(); ++i) out += (i ? " " : "") + std::to_string((*list)[i]->id);
    out += "]";
  }
  return out;
}

// Builds the shared templates and a freshly filled dependency container for each test. Tabs, Rows
// and Grid then create views on demand; the canvas, scroll view and engine come from the base
// fixture.
class PlayerCollectionTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  PlayerCollectionTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one instance for the whole process, so it is emptied before the
    // registrations and again in the destructor. Otherwise one test would resolve what another had
    // registered.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<RemoteVariables>());
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    // Remembered paths live outside the views, so they would outlast a test. Without this, a row
    // tapped in one test could change the starting path another one expects.
    internal::StartingIndexPaths().clear();
    auto rowObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*rowObject);
    rowTemplate = rowObject->AddComponent<PlayerCollectionViewListCell>();
    auto headerObject = Engine::GameObject::Create("Header", templates.get());
    Engine::RectTransform::GetOrAdd(*headerObject);
    headerTemplate = headerObject->AddComponent<PlayerCollectionViewHeader>();
    auto cardObject = Engine::GameObject::Create("Card", templates.get());
    Engine::RectTransform::GetOrAdd(*cardObject);
    cardTemplate = cardObject->AddComponent<PlayerCardCollectionViewCell>();
    auto cardHeaderObject = Engine::GameObject::Create("CardHeader", templates.get());
    Engine::RectTransform::GetOrAdd(*cardHeaderObject);
    cardHeaderTemplate = cardHeaderObject->AddComponent<PlayerCardCollectionViewHeader>();
  }
  ~PlayerCollectionTest() override {
    internal::StartingIndexPaths().clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  std::shared_ptr<PlatoonTabBarView> Tabs() {
    tabObject = Engine::GameObject::Create("Tabs", canvas.get());
    Engine::RectTransform::GetOrAdd(*tabObject);
    // The object stays inactive until its flags and three buttons are in place, so that activation
    // meets a complete bar. Rows and Grid follow the same order with their scroll view, layout and
    // cells.
    tabObject->SetActive(false);
    auto bar = tabObject->AddComponent<PlatoonTabBarView>();
    bar->_setSelectedTabOnAwake = false;
    bar->_showRating = false;
    bar->_showCanUpgrade = false;
    bar->_showIsNew = false;
    for (int i = 0; i < 3; ++i) {
      auto buttonObject = Engine::GameObject::Create("Tab" + std::to_string(i), tabObject.get());
      Engine::RectTransform::GetOrAdd(*buttonObject);
      // The fixture keeps the shared pointers because the bar is handed raw ones on the next line.
      tabButtons.push_back(buttonObject->AddComponent<PlatoonTabBarButton>());
      bar->_tabButtons.emplace_back(tabButtons.back().get());
    }
    tabObject->SetActive(true);
    return bar;
  }

  template <class TView = RowList>
  std::shared_ptr<TView> Rows(bool group, PlatoonTabBarView* tabs = nullptr) {
    // Each call puts a new object into viewObject. A test that builds two lists reaches the
    // earlier one through the pointer it got back, not through the fixture.
    viewObject = Engine::GameObject::Create("List", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    viewObject->SetActive(false);
    auto view = viewObject->AddComponent<TView>();
    view->scrollView = scroll.get();
    view->_layout = VerticalLayout();
    // Far above what the tests show: Grouping() makes five rows and four headers, nine cells in
    // total. The limit should therefore not spread their creation over several frames.
    view->_initialCellsPerFrameInstantiateLimit = 100;
    view->_groupByPlatoon = group;
    view->_tabBarView = tabs;
    view->_cells.push_back({.template_ = rowTemplate, .initialBufferCapacity = 16});
    view->_cells.push_back({.template_ = headerTemplate, .initialBufferCapacity = 8});
    viewObject->SetActive(true);
    return view;
  }

  // Keeps its object in gridObject rather than viewObject, so a grid and a row list can exist
  // together in one test, both on the same scroll view.
  std::shared_ptr<CardGrid> Grid() {
    gridObject = Engine::GameObject::Create("Grid", canvas.get());
    Engine::RectTransform::GetOrAdd(*gridObject);
    gridObject->SetActive(false);
    auto view = gridObject->AddComponent<CardGrid>();
    view->scrollView = scroll.get();
    view->_layout = VerticalLayout();
    view->_cells.push_back({.template_ = cardTemplate, .initialBufferCapacity = 4});
    view->_cells.push_back({.template_ = cardHeaderTemplate, .initialBufferCapacity = 4});
    gridObject->SetActive(true);
    return view;
  }

  // DT [b Market, c Roster], LB [f Roster], S [d Market], QB [a Roster] with ids a 1 … f 6.
  static std::shared_ptr<PlayerCollectionView::DataSource> Grouping() {
    // Each call makes a new map, new lists and new cards, because the view changes the caller's
    // map in place. QB is added last on purpose to the result: it tells insertion order apart from
    // display order, where offense comes first.
    auto data = std::make_shared<PlayerCollectionView::DataSource>();
    using List = PlayerCollectionView::ItemList;
    data->Add(Position::DT, std::make_shared<List>(List{Owned(2, Position::DT, Location::Market), Owned(3, Position::DT, Location::Roster)}));
    data->Add(Position::LB, std::make_shared<List>(List{Owned(6, Position::LB, Location::Roster)}));
    data->Add(Position::S, std::make_shared<List>(List{Owned(4, Position::S, Location::Market)}));
    data->Add(Position::QB, std::make_shared<List>(List{Owned(1, Position::QB, Location::Roster)}));
    return data;
  }

  // Five frames give the work a view leaves to later frames time to happen before a test reads the
  // scroll offset or taps a cell.
  template <class TView>
  void Settle(TView& view) {
    engine.RunFrames(5);
  }

  // A tap on the item cell at the path, through the view's pointer handlers.
  template <class TView>
  void Tap(TView& view, IndexPath path) {
    // Callers may leave out the type, since it is set here. Section and row count within the
    // sections as shown, so {0, 1} in Grouping() is DT's second card, id 3.
    path.type = UICollectionViewCellType::Cell;
    auto cell = view.template Dequeue<PlayerCollectionViewListCell>(path);
    Engine::PointerEventData data;
    // Press and current target are the same object, as in a tap that does not slide off the cell.
    // The down event goes first, as it would from a real pointer.
    data.pointerPressRaycast.gameObject = cell->GameObjectPtr();
    data.pointerCurrentRaycast.gameObject = cell->GameObjectPtr();
    view.OnPointerDown(data);
    view.OnPointerClick(data);
  }

  std::shared_ptr<PlayerCollectionViewListCell> rowTemplate;
  std::shared_ptr<PlayerCollectionViewHeader> headerTemplate;
  std::shared_ptr<PlayerCardCollectionViewCell> cardTemplate;
  std::shared_ptr<PlayerCardCollectionViewHeader> cardHeaderTemplate;
  std::shared_ptr<Engine::GameObject> tabObject;
  std::shared_ptr<Engine::GameObject> gridObject;
  std::vector<std::shared_ptr<PlatoonTabBarButton>> tabButtons;
};

// QB is the one offense position in Grouping(), so tab 0 shows a single section while the other
// three wait in the full data.
TEST_F(PlayerCollectionTest, AGroupingListShowsTheTabsPositionsFilteredByLocationAndKeepsBothOnNewData) {
  auto tabs = Tabs();
  auto view = Rows(true, tabs.get());
  view->SetDataSource(Grouping());
  Settle(*view);
  EXPECT_EQ(Shown(*view), "QB[1]") << "tab 0 at first: the offense positions present";

  // The list is moved away from the top first; otherwise the later check for zero would also pass
  // if the tab choice left the scroll position alone.
  scroll->content->SetAnchoredPosition({0, 300});
  tabs->SetSelectedTab(1, true);
  // On Market, DT keeps 2 and loses 3, S keeps 4, and LB loses its single card 6 but still appears
  // as an empty section.
  view->SetLocationFilter(Location::Market);
  EXPECT_EQ(view->currentTab(), 1);
  EXPECT_EQ(Shown(*view), "DT[2] LB[] S[4]") << "the defense order; a position without such items keeps its section";
  Settle(*view);
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 0.0f) << "a tab choice goes back to the first page";

  // Neither the tab nor the filter is set again here. A grouping list runs new data through both
  // choices, unlike the list in the next test.
  view->SetDataSource(Grouping());
  EXPECT_EQ(view->currentTab(), 1);
  EXPECT_EQ(view->location(), Location::Market);
  EXPECT_EQ(Shown(*view), "DT[2] LB[] S[4]");

  // Unknown stands for no filter. Cards 3 and 6 come back, which shows that filtering starts from
  // the full data and not from what was last on screen.
  view->SetLocationFilter(Location::Unknown);
  EXPECT_EQ(Shown(*view), "DT[2 3] LB[6] S[4]");
}

TEST_F(PlayerCollectionTest, AListThatDoesNotGroupShowsAllNewDataAndTheOffenseAfterALocationFilter) {
  auto view = Rows(false);
  view->SetDataSource(Grouping());
  EXPECT_EQ(Shown(*view), "DT[2 3] LB[6] S[4] QB[1]");
  // DT 3 and LB 6 are on the roster too, yet they disappear with the rest: the location filter
  // also narrows the list to the offense positions, even though this list does not group.
  view->SetLocationFilter(Location::Roster);
  EXPECT_EQ(Shown(*view), "QB[1]");
  view->SetDataSource(Grouping());
  EXPECT_EQ(Shown(*view), "DT[2 3] LB[6] S[4] QB[1]") << "setting the data does not re-apply the filter";
}

// Keeps whole messages, including their builder functions, so that a test can build a toast long
// after the tap.
class StoredToasts final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  std::vector<Orvex::Presentation::DisplayToastMessage> messages;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override { messages.push_back(message); }
};

TEST_F(PlayerCollectionTest, ATapOnADisabledRowPublishesOneToastWithTheReasonAskedAtBuildTime) {
  auto view = Rows(false);
  auto toasts = std::make_shared<StoredToasts>();
  Orvex::Core::MessageBus::Default()->Subscribe(toasts);
  // Id 3 is DT's second row. The test holds on to the shared list because it edits the reason
  // after the tap.
  auto excluded = std::make_shared<ExcludedPlayerList>(ExcludedPlayerList{{3, Engine::LocalizedString("Validation", "First")}});
  view->SetExcludedPlayers(excluded);
  view->_rememberLastSelectedPlayer = true;
  std::vector<std::int64_t> selected;
  view->onPlayerSelected.Add([&](UserPlayerViewModelPtr player) { selected.push_back(player->id); });
  view->SetDataSource(Grouping());
  Settle(*view);

  // The tap lands on row 1 of DT[2 3], the excluded card: a toast is published and the selection
  // event stays silent.
  Tap(*view, IndexPath{.section = 0, .row = 1});
  ASSERT_EQ(toasts->messages.size(), 1u);
  EXPECT_TRUE(selected.empty());
  const auto& message = toasts->messages[0];
  // The message takes its id from the view instance, so toasts from the same list carry the same
  // id.
  EXPECT_EQ(message.id, std::to_string(view->GetInstanceID()));
  EXPECT_EQ(message.priority, Orvex::Presentation::OverlayPriority::Low);
  EXPECT_FALSE(message.shouldShowOnceDuringLifetime);
  (*excluded)[0].second = Engine::LocalizedString("Validation", "Later");
  // The reason was changed to "Later" after the message was published, and the built toast shows
  // the new text. The builder thus looks the reason up when it runs; the message holds no copy
  // from the moment of the tap.
  Orvex::Presentation::Testing::RecordingToastView toast;
  message.builder(toast);
  EXPECT_EQ(toast.content.text, "Validation/Later");
  EXPECT_EQ(view->StartingIndexPath(), (IndexPath{.section = 0, .row = 0, .type = UICollectionViewCellType::Cell}))
      << "a disabled row is not remembered";

  // Row 0 is card 2, which is not excluded. It is selected, and the toast count stays at one.
  Tap(*view, IndexPath{.section = 0, .row = 0});
  EXPECT_EQ(selected, (std::vector<std::int64_t>{2}));
  EXPECT_EQ(toasts->messages.size(), 1u);
}

TEST_F(PlayerCollectionTest, ATappedRowIsRememberedPerClassClampedToItsSectionUntilCleared) {
  auto view = Rows(false);
  view->_rememberLastSelectedPlayer = true;
  auto data = std::make_shared<PlayerCollectionView::DataSource>();
  using List = PlayerCollectionView::ItemList;
  data->Add(Position::QB, std::make_shared<List>(List{Owned(1, Position::QB, Location::Roster)}));
  data->Add(Position::WR, std::make_shared<List>(List{Owned(2, Position::WR, Location::Roster), Owned(3, Position::WR, Location::Roster),
                                                      Owned(4, Position::WR, Location::Roster), Owned(5, Position::WR, Location::Roster)}));
  view->SetDataSource(data);
  Settle(*view);
  // Row 3 is the last of the four WR cards, id 5, so the remembered path is section 1, row 3.
  Tap(*view, IndexPath{.section = 1, .row = 3});

  auto next = std::make_shared<PlayerCollectionView::DataSource>();
  next->Add(Position::QB, std::make_shared<List>(List{Owned(1, Position::QB, Location::Roster)}));
  next->Add(Position::WR, std::make_shared<List>(List{Owned(2, Position::WR, Location::Roster), Owned(3, Position::WR, Location::Roster)}));
  // WR now has two rows. The remembered row 3 is clamped to the last one, row 1, and the section
  // stays 1 instead of the whole path falling back to the start.
  view->SetDataSource(next);
  EXPECT_EQ(view->StartingIndexPath(), (IndexPath{.section = 1, .row = 1, .type = UICollectionViewCellType::Cell}));

  auto other = Rows<OtherRowList>(false);
  other->SetDataSource(Grouping());
  EXPECT_EQ(other->StartingIndexPath(), (IndexPath{.section = 0, .row = 0, .type = UICollectionViewCellType::Cell}))
      << "the path belongs to the class that remembered it";

  // Clearing brings back the first row of the first section, not an invalid or empty path.
  view->ClearStartingIndexPath();
  EXPECT_EQ(view->StartingIndexPath(), (IndexPath{.section = 0, .row = 0, .type = UICollectionViewCellType::Cell}));
}

TEST_F(PlayerCollectionTest, ChangesInPlaceAddAndDropSectionsAndSkipUnknownPositions) {
  auto view = Rows(false);
  auto data = Grouping();
  view->SetDataSource(data);

  // K has no section yet, so one is added after QB, at the end of the map and not in display
  // order. LB exists, so 8 goes to the end of its list.
  view->AddPlayers({Owned(7, Position::K, Location::Roster), Owned(8, Position::LB, Location::Market)});
  EXPECT_EQ(Shown(*view), "DT[2 3] LB[6 8] S[4] QB[1] K[7]");
  EXPECT_EQ(view->fullData(), data) << "the caller's map is changed in place";

  // These are new objects, and the S card even has another location than the stored one. Removal
  // goes by position and id, so 4 and 2 still go, and S disappears with its last card.
  view->RemovePlayers(std::vector<UserPlayerViewModelPtr>{Owned(99, Position::CB, Location::Roster), Owned(4, Position::S, Location::Roster),
                                                          Owned(2, Position::DT, Location::Roster)});
  EXPECT_EQ(Shown(*view), "DT[3] LB[6 8] QB[1] K[7]") << "an unknown position is skipped; the removals after it reach the screen";

  // The overload with position and id pairs keeps the same rules: TE is skipped because it has no
  // section, and K goes once 7 is removed.
  view->RemovePlayers(std::vector<std::pair<Position, std::int64_t>>{{Position::TE, 1}, {Position::K, 7}});
  EXPECT_EQ(Shown(*view), "DT[3] LB[6 8] QB[1]");
  view->RemovePlayer(Position::QB, 1);
  EXPECT_EQ(Shown(*view), "DT[3] LB[6 8]");

  // Same id and position as the LB card added above, but now on the roster, so replacing it is a
  // real change of object.
  auto moved = Owned(8, Position::LB, Location::Roster);
  // CB has no section and 51 is not in LB. Both are passed over without being added, and the loop
  // goes on to the third card.
  view->UpdatePlayer({Owned(50, Position::CB, Location::Roster), Owned(51, Position::LB, Location::Roster), moved});
  EXPECT_EQ(Shown(*view), "DT[3] LB[6 8]");
  EXPECT_EQ(view->activeData()->At(Position::LB)->at(1), moved) << "replaced in its place after the skipped items";
}

TEST_F(PlayerCollectionTest, ExclusionsDisableByIdWithTheFirstReason) {
  auto view = Rows(false);
  // Id 501 is listed twice to show that the first match wins. No data is set: the check needs an
  // id and the exclusion list, not a card on screen.
  view->SetExcludedPlayers(std::make_shared<ExcludedPlayerList>(
      ExcludedPlayerList{{501, Engine::LocalizedString("Validation", "First")}, {501, Engine::LocalizedString("Validation", "Second")}}));
  const auto excluded = Owned(501, Position::QB, Location::Roster);
  const auto free = Owned(502, Position::QB, Location::Roster);
  EXPECT_TRUE(view->IsDisabled(excluded));
  EXPECT_EQ(view->GetDisabledReason(excluded).TableEntryReference(), "First");
  EXPECT_FALSE(view->IsDisabled(free));
  // A card that is not excluded gives an empty reason, so asking without checking IsDisabled first
  // is harmless.
  EXPECT_TRUE(view->GetDisabledReason(free).IsEmpty());
}

TEST_F(PlayerCollectionTest, RowsFillTheInsetWidthAndCardsAreSizedByTheLayout) {
  auto rows = Rows(false);
  rows->SetDataSource(Grouping());
  // Section and row keep their defaults; what differs between the two paths is the type, which
  // decides the height: 96 for a row, 70 for a header.
  const IndexPath cell{.type = UICollectionViewCellType::Cell};
  const IndexPath header{.type = UICollectionViewCellType::Header};
  const float inset = rows->layout()->GetDesiredInsetSize(*content);
  EXPECT_EQ(rows->SizeForItemAtIndexPath(cell), (Engine::Vector2{inset, 96}));
  EXPECT_EQ(rows->SizeForItemAtIndexPath(header), (Engine::Vector2{inset, 70}));
  EXPECT_TRUE(rows->SectionHasHeader(3));

  auto grid = Grid();
  // The grid returns a zero size and leaves card sizes to the layout. Its header takes the full
  // content width, where the row list uses the width inside the insets.
  EXPECT_EQ(grid->SizeForItemAtIndexPath(cell), (Engine::Vector2{0, 0}));
  EXPECT_EQ(grid->SizeForItemAtIndexPath(header), (Engine::Vector2{content->rect().width, 70}));
}

TEST_F(PlayerCollectionTest, TheGridSwitchesBetweenOneFlatSectionAndSectionsInDisplayOrder) {
  auto grid = Grid();
  // With no data there is nothing to flatten, so the request is dropped and the header flag stays
  // on.
  grid->SetMode(false);
  EXPECT_TRUE(grid->activeHeader()) << "an empty grid changes nothing";

  grid->SetDataSource(Grouping());
  // The sections still stand in the order they were added, QB last: asking for sections when there
  // are several does not sort them.
  grid->SetMode(true);
  EXPECT_EQ(Shown(*grid), "DT[2 3] LB[6] S[4] QB[1]") << "several sections already";
  grid->SetMode(false);
  EXPECT_FALSE(grid->SectionHasHeader(0));
  ASSERT_EQ(grid->sections().size(), 1u);
  // Splitting the flat section builds the sections anew in display order, so QB moves from last to
  // first. Cards within a section keep their order, as in DT[2 3].
  grid->SetMode(true);
  EXPECT_TRUE(grid->SectionHasHeader(0));
  EXPECT_EQ(Shown(*grid), "QB[1] DT[2 3] LB[6] S[4]");
}

}  // namespace
}  // namespace VNT::UI
