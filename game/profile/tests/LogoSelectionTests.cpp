// The logo grid of account creation and the view of the logo choice around it: the first 85
// definitions, the selection moved by a tap, the preview bound with the definition's id, the names'
// defaults from the string table, the scroll to the chosen logo.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/profile/screens/logo/SessionFranchiseLogoSelectCollectionView.h"
#include "game/profile/screens/logo/SessionFranchiseLogoSelectCollectionViewCell.h"
#include "game/profile/screens/logo/SessionUserLogoSelectView.h"
#include "game/profile/tests/LogoTestSupport.h"
#include "engine/text/LocalizationSettings.h"

namespace VNT::Profile::Testing {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::UICollectionViewDrivenType;
using Orvex::Content::CollectibleDefinitionCollection;
using Orvex::Content::CollectibleDefinitionPtr;

// The base cell needs an image to draw the logo on; it is created after the base has woken and the
// cell has been given its style.
class GridCell : public SessionFranchiseLogoSelectCollectionViewCell {
 protected:
  void Awake() override {
    SessionFranchiseLogoSelectCollectionViewCell::Awake();
    GiveOwnStyle(*this);
    auto image = Engine::GameObject::Create("Logo", GetGameObject());
    Engine::RectTransform::GetOrAdd(*image);
    _imageView = image->AddComponent<Orvex::UI::UIImageView>().get();
  }
};

// Opens up the layout, so that MakeGrid can set five logos a row.
class Grid : public SessionFranchiseLogoSelectCollectionView {
 public:
  using SessionFranchiseLogoSelectCollectionView::_layout;
};

class LogoGridTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  // Ids start at 1 while positions start at 0, so position 7 holds id 8. The tests rely on this
  // difference to see whether a value is a position or an id.
  std::shared_ptr<CollectibleDefinitionCollection> Definitions(int count) {
    auto collection = std::make_shared<CollectibleDefinitionCollection>();
    for (int i = 1; i <= count; ++i) collection->definitions().push_back(LogoDefinition(i));
    return collection;
  }

  // A grid of five logos a row (120 × 120 in the 600-wide content) over `definitions`, its pools
  // filled and its first reload done; `parent` holds it when given (a screen view's object).
  std::shared_ptr<Grid> MakeGrid(std::shared_ptr<CollectibleDefinitionCollection> definitions, Engine::GameObject* parent = nullptr) {
    auto templateObject = Engine::GameObject::Create("GridCell", templates.get());
    Engine::RectTransform::GetOrAdd(*templateObject);
    auto cellTemplate = templateObject->AddComponent<GridCell>();
    viewObject = Engine::GameObject::Create("Grid", parent ? parent : canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    // Inactive before the grid component is added, so that it wakes only once its scroll view,
    // layout, cells and definitions are set. The grid reads its definitions on waking.
    viewObject->SetActive(false);
    auto grid = viewObject->AddComponent<Grid>();
    grid->scrollView = scroll.get();
    auto layout = VerticalLayout();
    layout->drivenType = UICollectionViewDrivenType::ElementCount;
    layout->desiredElementsPerRow = 5;
    grid->_layout = layout;
    // Above the 60 cells registered below, so the limit does not spread their creation over
    // several frames.
    grid->_initialCellsPerFrameInstantiateLimit = 100;
    grid->Register<SessionFranchiseLogoSelectCollectionViewCell>(cellTemplate, 60);
    grid->_collectibleDefinitionCollection = std::move(definitions);
    viewObject->SetActive(true);  // wakes now, or with the screen that holds it
    return grid;
  }
  // Waits for a reload that finishes after the call, since an idle grid may simply not have begun
  // yet. With no reload to come it fails at its limit, so call it only after something that causes
  // one.
  void Settle(Grid& grid) {
    int reloads = 0;
    auto token = grid.OnDidReloadData.Add([&] { ++reloads; });
    ASSERT_TRUE(engine.RunUntil([&] { return reloads > 0 && !CollectionViewTestPeer::Busy(grid); }, 100));
    grid.OnDidReloadData.Remove(token);
    engine.RunFrames(2);
  }
  static GridCell& CellAt(Grid& grid, int row) {
    auto cell = std::dynamic_pointer_cast<GridCell>(CollectionViewTestPeer::Bound(grid, Item(0, row)));
    EXPECT_NE(cell, nullptr) << "row " << row << " has no cell";
    return *cell;
  }
  // Taken from the grid's data, so rows without a cell are included.
  static std::vector<std::int64_t> Ids(Grid& grid) {
    std::vector<std::int64_t> ids;
    for (const auto& definition : *grid.GetValuesInSection(0)) ids.push_back(definition->id);
    return ids;
  }
};

TEST_F(LogoGridTest, TheGridHoldsTheFirst85DefinitionsOrTheWholeOfAShorterList) {
  struct Case {
    int definitions;
    std::size_t shown;
  };
  // Above the limit, exactly at it, below it and empty: 120 definitions are cut to 85, the others
  // are kept whole.
  for (const Case c : {Case{120, 85}, Case{85, 85}, Case{20, 20}, Case{0, 0}}) {
    auto grid = MakeGrid(Definitions(c.definitions));
    // No Settle is needed here: the values are in place once the grid has woken, before any cell
    // is laid out.
    ASSERT_EQ(grid->GetValuesInSection(0)->size(), c.shown) << c.definitions << " definitions";
    // An empty list has no front or back to read.
    if (c.shown > 0) {
      EXPECT_EQ(Ids(*grid).front(), 1);
      // As ids count from 1, the last id equals the number shown, 85 for the cut list; a cut at
      // the wrong end would give 120.
      EXPECT_EQ(Ids(*grid).back(), static_cast<std::int64_t>(c.shown)) << "the first ones, in the collection's order";
    }
    // Each case builds its own grid on the one scroll view, so the old grid goes before the next
    // is made.
    Engine::DestroyImmediate(viewObject.get());
  }
}

TEST_F(LogoGridTest, WithoutACollectionTheGridIsEmptyAndSaysWhy) {
  // Started before MakeGrid, because the grid wakes, and logs its error, inside that call.
  Engine::ConsoleCapture capture;
  auto grid = MakeGrid(nullptr);
  // Section 0 still exists without a collection; it is only empty, so callers need no null check.
  EXPECT_EQ(grid->GetValuesInSection(0)->size(), 0u);
  EXPECT_EQ(capture.Texts(Engine::LogType::Error).size(), 1u);
}

TEST_F(LogoGridTest, ATapSelectsTheRowAndAnnouncesItsPositionAndDefinition) {
  auto grid = MakeGrid(Definitions(30));
  Settle(*grid);
  EXPECT_EQ(StateOf(CellAt(*grid, 0)), "Selected") << "position 0 until told otherwise";
  EXPECT_EQ(SpriteName(CellAt(*grid, 7)._imageView->sprite()), "large8") << "each cell shows its style's large logo";

  std::vector<std::string> changes;
  grid->onSelectionChanged.Add([&](std::int64_t position, CollectibleDefinitionPtr definition) {
    changes.push_back(std::to_string(position) + ":" + std::to_string(definition->id));
  });
  // Position 7 holds the definition with id 8, hence "7:8". The event, the selected position and
  // the definition are read before the Settle because they change during the tap; the cells follow
  // with the reload.
  Tap(*grid, Item(0, 7));
  EXPECT_EQ(changes, (std::vector<std::string>{"7:8"}));
  EXPECT_EQ(grid->selectedCellStyleId(), 7);
  ASSERT_NE(grid->collectibleDefinition(), nullptr);
  EXPECT_EQ(grid->collectibleDefinition()->id, 8);
  Settle(*grid);
  EXPECT_EQ(StateOf(CellAt(*grid, 7)), "Selected");
  EXPECT_EQ(StateOf(CellAt(*grid, 0)), "Default") << "the reload moved the selection";

  // Selecting from code takes a position too and reloads the cells, but raises no event, so a
  // listener that calls it does not set off a loop.
  grid->SetSelectedStyle(12);
  Settle(*grid);
  EXPECT_EQ(StateOf(CellAt(*grid, 12)), "Selected");
  EXPECT_EQ(StateOf(CellAt(*grid, 7)), "Default");
  EXPECT_EQ(changes.size(), 1u) << "only taps announce a change";
}

TEST_F(LogoGridTest, ADefinitionWithoutStyleLeavesItsCellWithoutLogo) {
  auto definitions = Definitions(6);
  // Takes the place of id 3 at position 2. The cell must be left without a logo, and the row after
  // it must still show its own, large4.
  definitions->definitions()[2] = std::make_shared<Orvex::Content::CollectibleDefinition>();
  auto grid = MakeGrid(definitions);
  Settle(*grid);
  EXPECT_EQ(SpriteName(CellAt(*grid, 2)._imageView->sprite()), "none");
  EXPECT_EQ(SpriteName(CellAt(*grid, 3)._imageView->sprite()), "large4");
}

// The view of the logo choice, on a screen object holding the grid and the preview parts.
class LogoSelectViewTest : public LogoGridTest {
 protected:
  void SetUp() override {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    // More than the 85 the grid shows. Grid and view share this one collection, so a position
    // means the same definition to both.
    definitions = Definitions(100);
    screen = Engine::GameObject::Create("SessionUserLogoSelect", canvas.get());
    Engine::RectTransform::GetOrAdd(*screen);
    screen->SetActive(false);
    // Its parent is inactive, so activating the grid inside MakeGrid does not wake it yet; it
    // wakes with the screen below.
    grid = MakeGrid(definitions, screen.get());
    view = screen->AddComponent<SessionUserLogoSelectView>();
    // An ordinary method that hands the view its collection; called before the screen is
    // activated, like the fields set after it.
    view->Constructor(definitions);
    view->_franchiseLogoSelectCollectionView = grid.get();
    view->_franchiseBindableView = Part<Account::FranchiseBindableView>("Franchise");
    view->_userBindableView = Part<Account::UserBindableView>("User");
    view->_userLogoImageView = Part<Orvex::UI::UIImageView>("LargeLogo");
    view->_subTitleTextView = Part<Orvex::UI::UITextView>("Subtitle");
    view->_usernameLocalizedString = Engine::LocalizedString("FranchiseLogo", "LogoSelect_Default_UserName");
    view->_franchiseNameLocalizedString = Engine::LocalizedString("FranchiseLogo", "LogoSelect_Default_FranchiseName");
    // Only now do the grid and the view wake, with their references in place.
    screen->SetActive(true);
    Settle(*grid);
  }
  void TearDown() override { Engine::LocalizationSettings::Reset(); }

  // The returned pointer does not own the component; it belongs to the object created under the
  // screen.
  template <class T>
  T* Part(const std::string& name) {
    auto object = Engine::GameObject::Create(name, screen.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<T>().get();
  }
  // Refers to whatever model is bound at the moment. A test that wants to compare before and after
  // must copy the pointer first.
  const std::shared_ptr<Account::UserViewModel>& BoundUser() { return view->_userBindableView->model; }
  const std::shared_ptr<Account::FranchiseViewModel>& BoundFranchise() { return view->_franchiseBindableView->model; }

  std::shared_ptr<CollectibleDefinitionCollection> definitions;
  std::shared_ptr<Engine::GameObject> screen;
  std::shared_ptr<Grid> grid;
  std::shared_ptr<SessionUserLogoSelectView> view;
};

TEST_F(LogoSelectViewTest, ConfigureWithEmptyNamesShowsTheLocalizedDefaults) {
  // The arguments are the position, the franchise's name and the user's name, in that order. Each
  // empty name is replaced by its own default.
  view->Configure(3, "", "");
  ASSERT_NE(BoundUser(), nullptr);
  ASSERT_NE(BoundFranchise(), nullptr);
  EXPECT_EQ(BoundUser()->name, "Your manager");
  EXPECT_EQ(BoundFranchise()->name, "Your franchise");

  view->Configure(3, "Hill Valley Hawks", "Doc");
  EXPECT_EQ(BoundUser()->name, "Doc");
  EXPECT_EQ(BoundFranchise()->name, "Hill Valley Hawks");
}

TEST_F(LogoSelectViewTest, ConfigureShowsTheChosenLogoSelectsItAndCentresItInTheGrid) {
  // Position 40 is the definition with id 41. The view keeps the position as its selection, while
  // the preview gets the id and the sprite large41.
  view->Configure(40, "Hawks", "Doc");
  EXPECT_EQ(view->GetSelectedStyleId(), 40);
  EXPECT_EQ(BoundUser()->logoId, 41) << "the preview draws the id of the definition at that position";
  EXPECT_EQ(SpriteName(view->_userLogoImageView->sprite()), "large41");
  Settle(*grid);
  EXPECT_EQ(grid->selectedCellStyleId(), 40);
  EXPECT_EQ(StateOf(CellAt(*grid, 40)), "Selected");
  // Row 8 of the five-a-row grid: its centre sits at the middle of the 1000-high viewport.
  const auto rect = grid->GetRectForIndexPath(Item(0, 40));
  // rect.y is the row's centre, counted negative downwards, so the sum is where it sits in the
  // viewport. 85 logos make 17 rows of 120, 2040 high, which leaves enough content below row 8 for
  // it to be centred.
  EXPECT_NEAR(content->anchoredPosition().y + rect.y, -500, 0.5);
}

TEST_F(LogoSelectViewTest, APreviewChangeRebindsTheUserWithTheDefinitionsIdAndRecoloursTheSubtitle) {
  view->Configure(0, "Hawks", "Doc");
  // Copies of the pointers, so that the checks after the tap can tell a changed model from a new
  // one.
  const auto user = BoundUser();
  const auto franchise = BoundFranchise();
  Tap(*grid, Item(0, 6));
  EXPECT_EQ(view->GetSelectedStyleId(), 6);
  EXPECT_EQ(BoundUser(), user) << "the same user model, bound again";
  // The tap was on position 6, whose definition has id 7; the name given to Configure must survive
  // the change.
  EXPECT_EQ(user->logoId, 7);
  EXPECT_EQ(user->name, "Doc");
  EXPECT_EQ(BoundFranchise(), franchise);
  EXPECT_EQ(SpriteName(view->_userLogoImageView->sprite()), "large7");
  EXPECT_FLOAT_EQ(view->_subTitleTextView->color().r, 0.07f) << "the style's contrast colour";
}

TEST_F(LogoSelectViewTest, ADestroyedViewNoLongerFollowsTheGrid) {
  view->Configure(0, "Hawks", "Doc");
  const auto user = BoundUser();
  // Removes the view component alone. The grid lives on and still takes the tap, which would reach
  // a handler the view had left behind.
  Engine::DestroyImmediate(view.get());
  Tap(*grid, Item(0, 4));
  // Still the id of position 0, set by Configure; the copied pointer keeps the model alive after
  // its view is gone.
  EXPECT_EQ(user->logoId, 1);
  EXPECT_EQ(grid->selectedCellStyleId(), 4);
}

}  // namespace
}  // namespace VNT::Profile::Testing
