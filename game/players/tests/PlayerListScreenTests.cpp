// The player list screen's parts on a real navigation stack: the filter button picks its screen by
// the filter's layout and reports the applied filter; the list view passes the dropdown's location
// to its card grid and clears the remembered path with a new filter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/container/DependencyContainer.h"
#include "engine/async/Task.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "framework/ui/components/UIButton.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"

namespace VNT::UI {
namespace {

using Orvex::Presentation::Testing::Lines;
using Orvex::Presentation::Testing::MakeScreen;
using Players::PlayerFilterViewModel;
using ViewType = PlayerFilterViewModel::ViewType;

// Puts a filter button on its own game object over a stack whose only screen is Home. Tests read
// the result of a tap from the names on that stack, so a push shows up as a second entry after
// Home.
class FilterButtonTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  FilterButtonTest() {
    // The container is one shared instance, so this registration would outlive the test if the
    // destructor didn't clear it.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Presentation::UINavigationController>(stack);
    Start();
    stack->Add(MakeScreen("Home"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    // Lets the push of Home settle first, so that a later change in the stack can only come from
    // the test's own tap.
    engine.RunFrames(3);
    auto object = Engine::GameObject::Create("FilterButton");
    // The object stays inactive until its fields are filled. The button binds its filter when it
    // wakes, so activating it before _bindableView is set would leave nothing to bind to.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    button = object->AddComponent<Orvex::UI::UIButton>();
    bindable = object->AddComponent<PlayerFilterBindableView>();
    filterButton = object->AddComponent<PlayerFilterDeeplinkButton>();
    // These fields take raw pointers; the fixture's shared pointers and the objects list hold the
    // owners for the length of a test.
    filterButton->_button = button.get();
    filterButton->_bindableView = bindable.get();
    // Each layout gets a differently named screen, so the name on the stack tells which entry was
    // picked: FullScreen gives A, RightInset gives B.
    filterButton->_deeplinkDefinitions = {{ViewType::FullScreen, Definition("A")}, {ViewType::RightInset, Definition("B")}};
    object->SetActive(true);
    objects.push_back(object);
  }
  ~FilterButtonTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }
  // Goes through the UI button's own pointer handler with a left click, so the link from the
  // button to the filter button is tested too.
  void Tap() {
    Engine::PointerEventData click;
    click.button = Engine::PointerEventData::InputButton::Left;
    button->OnPointerClick(click);
  }

  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::shared_ptr<Orvex::UI::UIButton> button;
  std::shared_ptr<PlayerFilterBindableView> bindable;
  std::shared_ptr<PlayerFilterDeeplinkButton> filterButton;
};

TEST_F(FilterButtonTest, TheFiltersLayoutPicksTheScreenAndTheCompletionRebindsAndReportsTheModel) {
  // No filter has been set yet, so this compares against the one the button starts out with.
  EXPECT_EQ(bindable->model, filterButton->filter()) << "bound when it wakes";
  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->viewType = ViewType::RightInset;
  filterButton->SetFilter(filter);
  EXPECT_EQ(bindable->model, filter);
  std::vector<Players::PlayerFilterViewModelPtr> applied;
  // The handler captures the local list by reference, so the event must not be raised once the
  // test body has ended.
  filterButton->onFilterApplied.Add([&](Players::PlayerFilterViewModelPtr model) { applied.push_back(model); });

  Tap();
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (Lines{"Home", "B"}));
  const auto& context = stack->topViewController()->context();
  EXPECT_EQ(context->At("filter").As<Players::PlayerFilterViewModelPtr>(), filter) << "the same object";
  // The completion travels in the context as a shared pointer to a callable. Both the pointer and
  // the callable inside it are checked, since calling an empty one would throw.
  auto completion = context->At("completion").As<std::shared_ptr<PlayerFilterCompletion>>();
  ASSERT_TRUE(completion && *completion);

  // Counted after the tap, so the difference of one below belongs to the completion alone.
  const int binds = bindable->bindCount();
  // A different object from filter, which lets the checks tell the two apart: the event must carry
  // this one while the bound model remains the button's own.
  auto passed = std::make_shared<PlayerFilterViewModel>();
  (*completion)(passed);
  EXPECT_EQ(bindable->bindCount(), binds + 1);
  EXPECT_EQ(bindable->model, filter) << "the button's own filter is bound again";
  EXPECT_EQ(applied, (std::vector<Players::PlayerFilterViewModelPtr>{passed}));
}

TEST_F(FilterButtonTest, AViewTypeWithoutAScreenOpensNothing) {
  // Replaces the fixture's two entries, leaving RightInset without a match.
  filterButton->_deeplinkDefinitions = {{ViewType::FullScreen, Definition("A")}};
  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->viewType = ViewType::RightInset;
  filterButton->SetFilter(filter);
  Tap();
  // Waits as many frames as the test where a screen does open, so an unwanted push would have had
  // time to appear.
  engine.RunFrames(5);
  EXPECT_EQ(Names(), (Lines{"Home"}));
}

// Stands in for the real presenter: it notes the filter of each load and the bound view, and
// fetches nothing.
class RecordingListPresenter final : public Players::IPlayerListPresenter {
 public:
  std::vector<Players::PlayerFilterViewModelPtr> loads;
  std::shared_ptr<Players::IPlayerListView> view;
  Engine::Task<void> LoadDataAsync(std::int64_t selectedPlayer, Players::PlayerPreFilter preFilter,
                                   Players::PlayerFilterViewModelPtr filter) override {
    // Checked on every load, so first loads and reloads alike must pass -1 and an empty
    // pre-filter.
    EXPECT_EQ(selectedPlayer, -1);
    EXPECT_FALSE(preFilter);
    loads.push_back(filter);
    // Already completed, so tests can check the loads right after the call without running frames.
    return Engine::CompletedTask();
  }
  void Bind(std::shared_ptr<Players::IPlayerListView> bound) override { view = std::move(bound); }
  void Unbind() override { view.reset(); }
};

TEST_F(FilterButtonTest, TheListScreenLoadsWithTheRoutesFilterReloadsOnAnAppliedOneAndOpensATappedPlayer) {
  auto presenter = std::make_shared<RecordingListPresenter>();
  // Must be registered before the list object is activated, because the screen binds its view to
  // the presenter on waking.
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Players::IPlayerListPresenter>(presenter);
  auto object = Engine::GameObject::Create("PlayerList");
  Engine::RectTransform::GetOrAdd(*object);
  object->SetActive(false);
  auto gridObject = Engine::GameObject::Create("Grid", object.get());
  Engine::RectTransform::GetOrAdd(*gridObject);
  auto grid = gridObject->AddComponent<PlayerCardCollectionView>();
  auto view = object->AddComponent<PlayerListView>();
  view->_collectionView = grid.get();
  // The button sits on the fixture's own object, not under the list, and is joined to it only by
  // this pointer.
  view->filterButton = filterButton.get();
  auto controller = object->AddComponent<Players::PlayerListViewController>();
  controller->view = view;
  controller->_deeplinkDefinition = Definition("Status");
  object->SetActive(true);
  objects.push_back(object);
  ASSERT_EQ(presenter->view, view) << "bound when the screen wakes";

  auto routed = std::make_shared<PlayerFilterViewModel>();
  auto route = std::make_shared<Orvex::Core::Dictionary>();
  route->Set("filter", Orvex::Core::Value(routed));
  // The context has to be in place before ViewDidLoad, which takes the filter for the first load
  // from it.
  controller->SetContext(route);
  controller->ViewDidLoad();
  EXPECT_EQ(presenter->loads, (std::vector<Players::PlayerFilterViewModelPtr>{routed}));

  auto applied = std::make_shared<PlayerFilterViewModel>();
  // Raised directly, without a tap or an opened filter screen. One raise has to reach three
  // places: the presenter, the controller's kept filter and the button's bound model.
  filterButton->onFilterApplied.Raise(applied);
  EXPECT_EQ(presenter->loads.back(), applied);
  EXPECT_EQ(controller->filter(), applied) << "kept for the rest of the screen's life";
  EXPECT_EQ(bindable->model, applied) << "shown on the button";

  // Set by hand because this controller was never pushed. That is also why the list is missing
  // from the names below and Status lands directly on Home.
  controller->navigationController = stack;
  auto player = std::make_shared<Players::UserPlayerViewModel>();
  grid->onPlayerSelected.Raise(player);
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (Lines{"Home", "Status"}));
  EXPECT_EQ(stack->topViewController()->context()->At("player").As<Players::UserPlayerViewModelPtr>(), player);

  // A second list with no grid, filter button or context, so it also shows that waking and loading
  // work without them. It shares the presenter, so its load is the last one recorded.
  auto plain = Engine::GameObject::Create("PlainList");
  Engine::RectTransform::GetOrAdd(*plain);
  plain->SetActive(false);
  auto plainView = plain->AddComponent<PlayerListView>();
  auto plainController = plain->AddComponent<Players::PlayerListViewController>();
  plainController->view = plainView;
  plain->SetActive(true);
  objects.push_back(plain);
  plainController->ViewDidLoad();
  EXPECT_EQ(presenter->loads.back(), plainController->_filter) << "without a routed filter, its own";
}

// Builds list screens without a navigation stack. The remembered paths are shared between tests,
// so they are emptied both before and after each one.
class ListViewTest : public ::testing::Test {
 protected:
  ListViewTest() {
    Orvex::Core::DependencyContainer::Instance().Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    internal::StartingIndexPaths().clear();
  }
  ~ListViewTest() override {
    internal::StartingIndexPaths().clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // A list view with a card grid, a filter button and, when asked, a location dropdown.
  std::shared_ptr<PlayerListView> View(bool withDropdown) {
    root = Engine::GameObject::Create("Screen");
    Engine::RectTransform::GetOrAdd(*root);
    // Inactive until the end of the function, so the components wake with all their references to
    // each other already set.
    root->SetActive(false);
    auto scrollObject = Engine::GameObject::Create("Scroll", root.get());
    Engine::RectTransform::GetOrAdd(*scrollObject).SetSizeDelta({600, 1000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    scroll->content = &Engine::RectTransform::GetOrAdd(*contentObject);
    auto gridObject = Engine::GameObject::Create("Grid", root.get());
    Engine::RectTransform::GetOrAdd(*gridObject);
    grid = gridObject->AddComponent<PlayerCardCollectionView>();
    grid->scrollView = scroll.get();
    grid->_rememberLastSelectedPlayer = true;
    auto buttonObject = Engine::GameObject::Create("Filter", root.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    bindable = buttonObject->AddComponent<PlayerFilterBindableView>();
    auto button = buttonObject->AddComponent<PlayerFilterDeeplinkButton>();
    button->_bindableView = bindable.get();
    auto view = root->AddComponent<PlayerListView>();
    view->_collectionView = grid.get();
    view->filterButton = button.get();
    // Without a dropdown both the view's field and the fixture's pointer stay null, so such tests
    // must not touch dropdown.
    if (withDropdown) {
      auto dropdownObject = Engine::GameObject::Create("Location", root.get());
      Engine::RectTransform::GetOrAdd(*dropdownObject);
      dropdown = dropdownObject->AddComponent<PlayerLocationFilterDropdown>();
      dropdown->scrollView = scroll.get();
      view->locationFilterDropdown = dropdown.get();
    }
    root->SetActive(true);
    return view;
  }
  // The position goes on the content and the location on the owned player, so grouping and
  // location filtering can be varied separately. The id only serves to recognise the player in the
  // checks.
  static std::shared_ptr<Players::UserPlayerViewModel> Owned(std::int64_t id, Players::Player::Position position,
                                                            Players::UserPlayer::Location location) {
    auto content = std::make_shared<Players::PlayerViewModel>();
    content->position = position;
    auto owned = std::make_shared<Players::UserPlayerViewModel>(location, true);
    owned->id = id;
    owned->content = content;
    return owned;
  }
  // Flattens the groups the grid currently shows, in group order and then list order. It
  // dereferences activeData unchecked, so data must have been loaded first.
  static std::vector<std::int64_t> Ids(const PlayerCardCollectionView& view) {
    std::vector<std::int64_t> ids;
    for (const auto& [position, list] : *view.activeData())
      for (const auto& player : *list) ids.push_back(player->id);
    return ids;
  }
  Players::PlayerListGroups<Players::Player::Position, UserPlayerViewModelPtr> Groups() {
    using P = Players::Player::Position;
    using L = Players::UserPlayer::Location;
    // Filtering by Market must take player 1 out of the QB group and leave the WR group whole, so
    // 1, 2, 3 becomes 2, 3.
    return {{P::QB, {Owned(1, P::QB, L::Roster), Owned(2, P::QB, L::Market)}}, {P::WR, {Owned(3, P::WR, L::Market)}}};
  }

  // Declared first and so destroyed last, after the objects below have been released.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<PlayerCardCollectionView> grid;
  std::shared_ptr<PlayerFilterBindableView> bindable;
  std::shared_ptr<PlayerLocationFilterDropdown> dropdown;
};

TEST_F(ListViewTest, TheDropdownsValueFiltersTheGridByLocationAndZeroShowsAllAgain) {
  auto view = View(true);
  view->DidLoadData(Groups());
  EXPECT_EQ(Ids(*grid), (std::vector<std::int64_t>{1, 2, 3}));
  // The dropdown's value 3 has to arrive at the grid as Market; 0 lifts the filter again.
  dropdown->onValueChanged.Raise(3);
  EXPECT_EQ(grid->location(), Players::UserPlayer::Location::Market);
  EXPECT_EQ(Ids(*grid), (std::vector<std::int64_t>{2, 3}));
  dropdown->onValueChanged.Raise(0);
  EXPECT_EQ(Ids(*grid), (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(ListViewTest, AScreenWithoutDropdownNeverFiltersAndSetFilterShowsTheFilterAndForgetsThePath) {
  auto view = View(false);
  view->DidLoadData(Groups());
  EXPECT_EQ(grid->location(), Players::UserPlayer::Location::Unknown);
  // Planted by hand under the grid's key, so the map is known to hold an entry before SetFilter
  // and the emptiness check means something.
  internal::StartingIndexPaths()["PlayerCardCollectionView"] =
      Orvex::CollectionView::IndexPath{.section = 1, .row = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
  auto filter = std::make_shared<PlayerFilterViewModel>();
  view->SetFilter(filter);
  EXPECT_EQ(bindable->model, filter);
  EXPECT_TRUE(internal::StartingIndexPaths().empty());
  // Takes the screen down inside the test and runs a frame, while the engine and the container's
  // registrations are still there.
  Engine::Destroy(root.get());
  engine.RunFrames(1);
}

}  // namespace
}  // namespace VNT::UI
