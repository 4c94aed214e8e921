// The player filter grid on a real navigation stack: its tiles (real tile controllers with their
// buttons, overlays and bindable views), the city tile's remote variable, clear and search with the
// caller's completion, and the whole road from the player list's filter button through the grid and
// two property screens back to a filtered list.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "framework/ui/slider/UIRangeSlider.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/presentation/PlayerViewModelMapper.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/filters/PlayerFilterBindings.h"
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/filters/PlayerFilterRangedViews.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {
namespace {

using Lines = Orvex::Presentation::Testing::Lines;
using Position = Player::Position;
using Property = PlayerFilterViewModel::Property;
using State = Orvex::UI::StyleBootstrap::State;
using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

// Every object gets a RectTransform. A child stays alive through its parent, so most callers drop
// the returned pointer. A root made without a parent has to be pushed onto `objects`, because the
// fixture's destructor destroys just what is listed there.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}
// Builds a non-null list even from no values. A null List and Ints({}) are therefore two different
// inputs, "absent" and "empty", and the position tile test covers both.
PlayerFilterViewModel::List Ints(std::vector<std::int32_t> values) { return std::make_shared<std::vector<std::int32_t>>(std::move(values)); }

class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  // Read at each lookup, so a test can change a flag after the collection has been registered. A
  // missing key stands for a variable that was not delivered, which is a different case from one
  // stored as false.
  std::map<std::string, bool> flags;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Returns the address of the value inside the map node, or null for an unknown name or any type
  // other than bool. The address stays good while other flags are added, but not after that flag
  // is erased or the map is cleared.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    if (type != Engine::TypeOf<bool>()) return nullptr;
    const auto found = flags.find(name);
    return found != flags.end() ? &found->second : nullptr;
  }
};

// Style data that changes nothing on screen and appends each state it is given. The vector is
// shared with the test because the style object itself is handed over to the StyleBootstrap.
class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  explicit RecordingStyle(std::shared_ptr<std::vector<State>> applied) : _applied(std::move(applied)) {}
  void ApplyStyles(State state) override { _applied->push_back(state); }

 private:
  std::shared_ptr<std::vector<State>> _applied;
};

// Republishes the inherited `_bindings` so that a test can append a binding by hand, as the name
// tile test does with its set layer.
class Bindable final : public UI::PlayerFilterBindableView {
 public:
  using BaseBindableView::_bindings;
};

// One tile of the grid and its parts.
struct TileRig {
  std::shared_ptr<PlayerFilterTileViewController> controller;
  std::shared_ptr<PlayerFilterTileView> view;
  std::shared_ptr<Bindable> bindable;
  std::shared_ptr<Engine::CanvasGroup> overlay;
  std::shared_ptr<Orvex::UI::UIButton> button;
};

// Records each filter a completion receives.
struct Reports {
  // Entries are the same shared objects the grid reports, so comparing them with the caller's
  // filter checks identity and not equal contents.
  std::vector<PlayerFilterViewModelPtr> filters;
  // The callback captures `this`, so the Reports object must stay in place and outlive every call
  // of the completion. Tests declare it before they open the grid.
  std::shared_ptr<UI::PlayerFilterCompletion> Completion() {
    return std::make_shared<UI::PlayerFilterCompletion>([this](PlayerFilterViewModelPtr filter) { filters.push_back(filter); });
  }
};

class GridTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // The members' initializers run before this body, so `remote` already exists when it is
  // registered. Everything the screens resolve is registered before the harness starts and before
  // the first screen goes onto the stack.
  GridTest() {
    auto& c = Orvex::Core::DependencyContainer::Instance();
    c.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    c.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    c.RegisterSingleton<Orvex::Presentation::UINavigationController>(stack);
    VNTPlayersPresentationDependencyRegistrator().Register(c);
    PlayersModule().RegisterPresentation(c);
    // The market registers the tiles' presenter.
    c.Register<IPlayerFilterTilePresenter, PlayerFilterTilePresenter>(Orvex::Core::DependencyScope::PerResolve);
    Start();
    // A screen below the grid gives a closing grid something to return to. It is also why the
    // expected stacks begin with "Home".
    stack->Add(Orvex::Presentation::Testing::MakeScreen("Home"), false, Mode::FullScreen);
    engine.RunFrames(3);
  }
  // Destroys the listed roots while the fixture's members still hold their references, since a
  // destructor body runs before the members are released. Children are not listed, as they belong
  // to their root.
  ~GridTest() override {
    for (auto& object : objects) Engine::DestroyImmediate(object.get());
  }

  // Builds one tile under `grid`: the view with its bindable and overlay, then the button and the
  // controller that ties them together. The parts are held as raw pointers in the view and
  // controller, and the rig is stored in `tiles` under `name` so that tests can reach them. A null
  // `link` leaves the tile without a screen to open.
  template <class TView>
  TileRig Tile(Engine::GameObject& grid, const std::string& name, std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link = nullptr) {
    TileRig rig;
    auto object = Ui(name, &grid);
    rig.view = object->AddComponent<TView>();
    rig.bindable = Ui("Bindable", object.get())->AddComponent<Bindable>();
    rig.view->_playerFilterBindableView = rig.bindable.get();
    auto overlayObject = Ui("Overlay", object.get());
    auto overlay = overlayObject->AddComponent<Orvex::Presentation::TileUnavailableOverlayView>();
    rig.overlay = overlayObject->AddComponent<Engine::CanvasGroup>();
    // Alpha 0 means the tile is available. Starting from any value above 0 would leave the button
    // not interactable after a bind, and the taps in these tests depend on it.
    rig.overlay->SetAlpha(0);
    overlay->_unavailableCanvasGroup = rig.overlay.get();
    rig.view->unavailableOverlayView = overlay.get();
    rig.button = Ui("Button", object.get())->AddComponent<Orvex::UI::UIButton>();
    rig.controller = object->AddComponent<PlayerFilterTileViewController>();
    rig.controller->view = rig.view;
    rig.controller->_button = rig.button.get();
    rig.controller->_deepLinkDefinition = std::move(link);
    tiles[name] = rig;
    return rig;
  }
  // A grid screen with its buttons and the name, position, rating, sub-rating, price and city tiles
  // (the rating and position tiles open `ratingLink` and `positionLink`), not yet awake.
  template <class TController>
  std::shared_ptr<TController> Grid(const std::string& name = "Grid",
                                    std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> ratingLink = nullptr,
                                    std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> positionLink = nullptr) {
    // Each call replaces the rigs of the grid built before it. A reference into `tiles` must
    // therefore be taken after the call, as the loops that build several grids do.
    tiles.clear();
    auto object = Ui(name);
    // The root is made inactive before any component is added, so that nothing wakes while its
    // fields are still empty. Whoever uses the grid activates it once the wiring is complete.
    object->SetActive(false);
    objects.push_back(object);
    auto view = object->AddComponent<PlayerFilterView>();
    search = Ui("Search", object.get())->AddComponent<UI::BaseButton>();
    clear = Ui("Clear", object.get())->AddComponent<UI::BaseButton>();
    view->searchButton = search.get();
    view->clearFilterButton = clear.get();
    Tile<PlayerFilterNameTileView>(*object, "Name");
    Tile<PlayerFilterPositionTileView>(*object, "Position", positionLink);
    // The rating tile falls back to a plain "RatingScreen" definition, so it can be tapped in
    // every grid. The position tile has a link just when the caller passes one, and the other
    // tiles have none.
    Tile<PlayerFilterRatingTileView>(*object, "Rating", ratingLink ? ratingLink : Definition("RatingScreen"));
    Tile<PlayerFilterSubRatingTileView>(*object, "SubRating");
    Tile<PlayerFilterPriceTileView>(*object, "Price");
    auto city = Tile<PlayerFilterCityTileView>(*object, "City");
    auto controller = object->AddComponent<TController>();
    controller->view = view;
    // The city tile is both a child like the others and a field of its own, which lets the
    // controller show or hide it according to the remote variable.
    controller->_cityFilterTileViewController = city.controller.get();
    // As the screen's template links them.
    controller->LinkChildViewControllers();
    return controller;
  }
  // Opens the grid the way a route would: context first, then activation, then the stack. The
  // context has to be in place before the screen wakes and loads, since the filter and the
  // completion come from it. The frames afterwards let loading, binding and the transition finish.
  template <class TController>
  void Open(const std::shared_ptr<TController>& grid, PlayerFilterViewModelPtr filter, std::shared_ptr<UI::PlayerFilterCompletion> completion) {
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    // A null filter or completion leaves its key out instead of storing a null value, so these
    // cases test a route that lacks the parameter.
    if (filter) route->Set("filter", Orvex::Core::Value(std::move(filter)));
    if (completion) route->Set("completion", Orvex::Core::Value(std::move(completion)));
    grid->SetContext(route);
    grid->GetGameObject()->SetActive(true);
    stack->Add(grid, false, Mode::FullScreen);
    engine.RunFrames(4);
  }

  std::shared_ptr<RemoteVariables> remote = std::make_shared<RemoteVariables>();
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::map<std::string, TileRig> tiles;
  // The buttons of the grid built last; each Grid call overwrites them. With a grid built by its
  // prefab factory they are empty until that grid has been opened.
  std::shared_ptr<UI::BaseButton> search, clear;
};

TEST_F(GridTest, AGridWithoutAFilterEditsAFreshOneWithThePriceAndItsTilesLinkToIt) {
  auto grid = Grid<PlayerFilterGridViewController>();
  Open(grid, nullptr, nullptr);
  ASSERT_TRUE(grid->filter());
  EXPECT_TRUE(grid->filter()->isPriceAvailable) << "so the price tile is not locked";
  EXPECT_FALSE(grid->filter()->IsAnyFilterSet());
  // City is left out on purpose: no remote variable is set in this test, so that tile is hidden
  // and has no model to compare.
  for (const char* name : {"Name", "Position", "Rating", "SubRating", "Price"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(tiles[name].controller->_filter, grid->filter());
    EXPECT_EQ(tiles[name].bindable->model, grid->filter()) << "bound through the bindable view";
    const auto parameters = tiles[name].view->GetDeeplinkParameters();
    EXPECT_EQ(parameters->Count(), 1u);
    EXPECT_EQ(parameters->At("filter").As<PlayerFilterViewModelPtr>(), grid->filter());
  }

  tiles["Rating"].button->onClick.Raise();
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (Lines{"Home", "Grid", "RatingScreen"}));
  EXPECT_EQ(stack->topViewController()->context()->At("filter").As<PlayerFilterViewModelPtr>(), grid->filter())
      << "a tap opens the property's screen with the grid's filter";
}

TEST_F(GridTest, ATilesButtonIsInteractableOnlyWhileItsOverlayIsTransparent) {
  auto grid = Grid<BasePlayerFilterGridViewController>();
  Open(grid, std::make_shared<PlayerFilterViewModel>(), nullptr);
  auto& tile = tiles["Rating"];
  const struct {
    float alpha;
    bool interactable;
  } cases[] = {{0.0f, true}, {-0.25f, true}, {0.01f, false}, {1.0f, false}, {0.0f, true}};
  for (const auto& c : cases) {
    tile.overlay->SetAlpha(c.alpha);
    tile.controller->Bind();
    EXPECT_EQ(tile.button->interactable(), c.interactable) << "alpha " << c.alpha;
  }
}

TEST_F(GridTest, TheCityTileNeedsItsRemoteVariable) {
  struct Case {
    const char* name;
    std::optional<bool> variable;
    bool shown;
  } cases[] = {{"absent", std::nullopt, false}, {"false", false, false}, {"true", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    remote->flags.clear();
    if (c.variable) remote->flags["PlayerDetails.City"] = *c.variable;
    auto grid = Grid<BasePlayerFilterGridViewController>();
    // Each of the three properties shows a different outcome of the clear: franchises belong to
    // the city tile and go just when it is shown, positions go in every case, and rarities stay
    // because no tile in this grid covers them.
    auto filter = std::make_shared<PlayerFilterViewModel>();
    filter->baseFranchiseIds = Ints({4, 9});
    filter->positions = Ints({1});
    filter->rarities = Ints({1});
    auto& city = tiles["City"];
    // Does the steps of Open by hand, because Open runs frames and the state of the city tile has
    // to be checked before the first one.
    grid->SetContext(std::make_shared<Orvex::Core::Dictionary>());
    grid->context()->Set("filter", Orvex::Core::Value(filter));
    grid->GetGameObject()->SetActive(true);
    stack->Add(grid, false, Mode::FullScreen);
    EXPECT_TRUE(city.view->GetGameObject()->ActiveSelf()) << "not before the end of the frame";
    engine.RunFrames(4);
    EXPECT_EQ(grid->shouldShowCity(), c.shown);
    EXPECT_EQ(city.view->GetGameObject()->ActiveSelf(), c.shown);
    EXPECT_EQ(city.bindable->bindCount() > 0, c.shown) << "a hidden city tile is never bound";
    clear->onClick.Raise();
    EXPECT_EQ(filter->baseFranchiseIds != nullptr, !c.shown) << "clear skips a hidden city tile";
    EXPECT_FALSE(filter->positions) << "but not the other tiles";
    EXPECT_TRUE(filter->rarities) << "and no property without a tile";
    // The base grid does not close itself, so it is taken off the stack before the next case adds
    // its own.
    stack->Remove(grid, false);
    engine.RunFrames(4);
  }
}

TEST_F(GridTest, ClearEmptiesEveryTilesPropertiesRebindsAndReportsAtOnce) {
  auto grid = Grid<PlayerFilterGridViewController>();
  Reports reports;
  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->isPriceAvailable = true;
  filter->positions = Ints({1});
  filter->minPrimaryRating = 70;
  filter->maxPrimaryRating = 90;
  filter->minSubRatingOne = 10, filter->maxSubRatingOne = 20;
  filter->minSubRatingTwo = 30, filter->maxSubRatingTwo = 40;
  filter->minSubRatingThree = 50, filter->maxSubRatingThree = 60;
  filter->maxPrice = 500;
  // Weight is the control value. A clear that reset the whole filter, and not just what the tiles
  // stand for, would pass the other checks and fail on this one.
  filter->minWeight = 200, filter->maxWeight = 250;
  Open(grid, filter, reports.Completion());
  EXPECT_EQ(grid->filter(), filter) << "the caller's object, edited in place";
  // Opening has already bound the tile, so the count is taken here and compared relatively. The
  // check then holds however many binds the opening needs.
  const int binds = tiles["SubRating"].bindable->bindCount();
  clear->onClick.Raise();
  EXPECT_FALSE(filter->positions);
  EXPECT_FALSE(filter->minPrimaryRating || filter->maxPrimaryRating);
  EXPECT_FALSE(filter->minSubRatingOne || filter->maxSubRatingOne || filter->minSubRatingTwo || filter->maxSubRatingTwo ||
               filter->minSubRatingThree || filter->maxSubRatingThree)
      << "the sub-rating tile stands for all three";
  EXPECT_FALSE(filter->maxPrice);
  EXPECT_EQ(filter->minWeight, 200) << "no weight tile in this grid";
  EXPECT_EQ(tiles["SubRating"].bindable->bindCount(), binds + 1) << "re-bound after the clear";
  EXPECT_EQ(reports.filters, (std::vector<PlayerFilterViewModelPtr>{filter})) << "reported at once";
  // The close after a search takes frames to complete, so the stack is checked after a wait.
  // Checked at once, a grid that wrongly closed on clear could still appear to be there.
  engine.RunFrames(6);
  EXPECT_EQ(Names(), (Lines{"Home", "Grid"})) << "the grid stays";
}

TEST_F(GridTest, SearchReportsAndTheClosingGridThenCloses) {
  struct Case {
    const char* name;
    bool closing;
    bool withCompletion;
    Lines after;
    std::size_t reported;
  } cases[] = {
      {"closing grid, completion", true, true, {"Home"}, 1},
      {"closing grid, no completion", true, false, {"Home"}, 0},
      {"base grid, completion", false, true, {"Home", "Grid"}, 1},
      {"base grid, no completion", false, false, {"Home", "Grid"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reports reports;
    auto filter = std::make_shared<PlayerFilterViewModel>();
    // Held as the base type so that both kinds share the code below. The four cases pair each kind
    // with and without a completion: the kind decides whether the grid closes, and the completion
    // affects just the report.
    std::shared_ptr<BasePlayerFilterGridViewController> grid;
    if (c.closing)
      grid = Grid<PlayerFilterGridViewController>();
    else
      grid = Grid<BasePlayerFilterGridViewController>();
    Open(grid, filter, c.withCompletion ? reports.Completion() : nullptr);
    search->onClick.Raise();
    // Checked before any frame runs, so the report has to come from within the click itself. The
    // stack is looked at after the frames, when a closing grid has had time to leave.
    EXPECT_EQ(reports.filters.size(), c.reported);
    if (c.reported) {
      EXPECT_EQ(reports.filters.front(), filter);
    }
    engine.RunFrames(8);
    EXPECT_EQ(Names(), c.after);
    // A closing grid has already left by itself. The base grid would otherwise remain beneath the
    // next case's grid and spoil its expected stack.
    if (!c.closing) {
      stack->Remove(grid, false);
      engine.RunFrames(4);
    }
  }
}

TEST_F(GridTest, ThePositionTileMarksEachPlatoonHoldingAChosenPosition) {
  auto grid = Grid<BasePlayerFilterGridViewController>();
  auto* tile = dynamic_cast<PlayerFilterPositionTileView*>(tiles["Position"].view.get());
  std::map<std::string, std::shared_ptr<std::vector<State>>> applied;
  // The slots are pointers to the tile's three style fields, so one loop fills them all. They are
  // filled before Open, because binding the tile applies the styles.
  for (const auto& [platoon, slot] : std::vector<std::pair<std::string, Engine::ComponentRef<Orvex::UI::StyleBootstrap>*>>{
           {"offense", &tile->_offenseStyleBootstrap}, {"defense", &tile->_defenseStyleBootstrap}, {"special", &tile->_specialStyleBootstrap}}) {
    auto style = Ui(platoon, tile->GetGameObject())->AddComponent<Orvex::UI::StyleBootstrap>();
    applied[platoon] = std::make_shared<std::vector<State>>();
    style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{std::make_shared<RecordingStyle>(applied[platoon])};
    *slot = style.get();
  }
  auto filter = std::make_shared<PlayerFilterViewModel>();
  Open(grid, filter, nullptr);
  struct Case {
    const char* name;
    PlayerFilterViewModel::List positions;
    State offense, defense, special;
  } cases[] = {
      {"absent", nullptr, State::Default, State::Default, State::Default},
      {"empty", Ints({}), State::Default, State::Default, State::Default},
      {"QB", Ints({1}), State::Selected, State::Default, State::Default},
      {"K and DT", Ints({13, 11}), State::Default, State::Selected, State::Selected},
      {"no position", Ints({0, 99}), State::Default, State::Default, State::Default},
  };
  // The recorded states pile up across the cases, so `back()` reads the newest. The order matters:
  // after "QB" has selected offense, "K and DT" expects it back at Default, which needs each bind
  // to apply a state to unselected platoons too. Values 0 and 99 match no platoon and select
  // nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The grid holds this same filter object, so replacing its list is enough. The tile does not
    // notice the change until the Bind below.
    filter->positions = c.positions;
    tiles["Position"].controller->Bind();
    EXPECT_EQ(applied["offense"]->back(), c.offense);
    EXPECT_EQ(applied["defense"]->back(), c.defense);
    EXPECT_EQ(applied["special"]->back(), c.special);
  }
}

TEST_F(GridTest, TheNameTileShowsTheChosenCardAndKeepsItAfterAClearWhileItsSetLayerHides) {
  auto grid = Grid<BasePlayerFilterGridViewController>();
  auto& rig = tiles["Name"];
  auto* tile = dynamic_cast<PlayerFilterNameTileView*>(rig.view.get());
  auto cards = std::vector<std::shared_ptr<UserPlayerBindableView>>{
      Ui("Card1", tile->GetGameObject())->AddComponent<UserPlayerBindableView>(),
      Ui("Card2", tile->GetGameObject())->AddComponent<UserPlayerBindableView>()};
  for (const auto& card : cards) tile->_playerBindableViews.push_back(card.get());
  auto layerObject = Ui("SetLayer", rig.bindable->GetGameObject());
  auto layer = layerObject->AddComponent<Engine::CanvasGroup>();
  auto wrapper = layerObject->AddComponent<PlayerFilterCanvasGroupWrapper>();
  wrapper->component = layer;
  wrapper->binding = std::make_shared<PlayerFilterNameSetCanvasGroupBinding>();
  // Added to the bindable before the grid opens, so the set layer's alpha is updated with each
  // bind of the tile: 0 without a chosen player, 1 with one.
  rig.bindable->_bindings.push_back(wrapper);

  auto filter = std::make_shared<PlayerFilterViewModel>();
  Open(grid, filter, nullptr);
  EXPECT_EQ(cards[0]->model, nullptr) << "no player chosen: the card views are left alone";
  EXPECT_EQ(layer->alpha(), 0);

  auto chosen = std::make_shared<UserPlayerViewModel>();
  chosen->content = std::make_shared<PlayerViewModel>();
  chosen->content->fullName = "Joe Hannon";
  // Set directly on the shared filter with no bind, as a property screen would leave it. Covering
  // the grid with another screen and removing that screen is what makes the tiles pick it up.
  filter->userPlayer = chosen;
  stack->Add(Orvex::Presentation::Testing::MakeScreen("NameScreen"), false, Mode::FullScreen);
  engine.RunFrames(4);
  stack->Remove(stack->topViewController(), false);
  engine.RunFrames(4);
  ASSERT_EQ(Names(), (Lines{"Home", "Grid"}));
  for (const auto& card : cards) EXPECT_EQ(card->model, chosen) << "coming back re-binds the tiles";
  EXPECT_EQ(layer->alpha(), 1);

  clear->onClick.Raise();
  EXPECT_FALSE(filter->userPlayer);
  // Binding a filter without a player does not touch the cards, so they still hold the old model.
  // Hiding it is up to the set layer, whose alpha is checked next.
  for (const auto& card : cards) EXPECT_EQ(card->model, chosen) << "a clear leaves the card views";
  EXPECT_EQ(layer->alpha(), 0) << "while the set layer hides";
}

// ---- End to end ---------------------------------------------------------------------------------

class OwnedCards final : public IUserPlayerGetAllWithContentAction {
 public:
  // Hands out a finished task holding the pairs as they are at the call, so all cards must be in
  // `pairs` before the list loads them.
  Engine::Task<UserPlayerWithContentList> ProcessAsync() override { return Engine::Task<UserPlayerWithContentList>::FromResult(pairs); }
  UserPlayerWithContentList pairs;
};

class FilterRoadTest : public GridTest {
 protected:
  // Runs after the GridTest constructor, so the harness is started and the player modules are
  // registered, which the Resolve in the loop below relies on.
  FilterRoadTest() {
    auto& c = Orvex::Core::DependencyContainer::Instance();
    c.RegisterSingleton<Account::IFranchise>(franchise);
    c.RegisterSingleton<Orvex::Content::IBehaviourViewModelCollection>(std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
    c.RegisterSingleton<IUserPlayerGetAllWithContentAction>(owned);
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = 7;
    franchise->SetCurrent(current);
    const struct {
      std::int64_t id;
      Position position;
      std::int32_t rating;
    } cards[] = {{1, Position::QB, 82}, {2, Position::QB, 61}, {3, Position::WR, 88}, {4, Position::QB, 75}, {5, Position::DT, 90}};
    PlayerViewModelMapper mapper;
    for (const auto& card : cards) {
      auto content = std::make_shared<Player>();
      // Content ids are offset from the owned card's id, so card 3 has content 103. Mixing the two
      // ids up would then show in the expected lists, which hold the owned ids.
      content->id = 100 + card.id;
      content->mainId = 100 + card.id;
      content->fullName = "Card " + std::to_string(card.id);
      content->position = card.position;
      // The card's own rating comes first and the other three are 50, below the minimum of 70. A
      // filter that compared the wrong rating would let no card through.
      content->ratings = {card.rating, 50, 50, 50};
      content->isActive = true;
      auto player = std::make_shared<UserPlayer>();
      player->id = card.id;
      player->baseId = content->id;
      // The same id as the current franchise set above.
      player->franchiseId = 7;
      player->location = UserPlayer::Location::Collection;
      owned->pairs.emplace_back(player, content);
      c.Resolve<IPlayerViewModelCollection>()->Add(content->id, mapper.MapSingle(content));
    }
  }
  // The grid as its deep link builds it: name, position, rating, sub-rating, price and city tiles.
  void RegisterGrid() {
    // The factory runs when the link is followed, not here. Until then `builtGrid`, `tiles`,
    // `search` and `clear` are not filled for this grid. Building it also registers the rating and
    // position screens, so their links exist before a tile can be tapped.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("FilterGrid", [this] {
      auto grid = Grid<PlayerFilterGridViewController>("FilterGrid", Screen("RatingScreen", [this](Engine::GameObject& object) {
                                                          return RatingScreen(object);
                                                        }),
                                                        Screen("PositionScreen", [this](Engine::GameObject& object) {
                                                          return PositionScreen(object);
                                                        }));
      builtGrid = grid;
      // Open is not used on this path, so the factory activates the grid itself once Grid has
      // wired it.
      grid->GetGameObject()->SetActive(true);
      return grid->GetGameObject()->SharedAs<Engine::GameObject>();
    });
  }
  // A deep link whose screen `build` makes.
  template <class TBuild>
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> Screen(const std::string& key, TBuild build) {
    // Registers a factory that makes a new object on each load and lists it for destruction. The
    // object stays inactive while `build` wires it and is activated afterwards. `key` names both
    // the prefab and the object, and it is the name the tests expect on the stack. The result of
    // `build` is ignored.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [this, key, build] {
      auto object = Ui(key);
      object->SetActive(false);
      objects.push_back(object);
      build(*object);
      object->SetActive(true);
      return object;
    });
    auto definition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
    definition->viewControllerTemplate = key;
    definition->presentationMode = Mode::FullScreen;
    return definition;
  }
  template <class TController>
  std::shared_ptr<TController> WithButtons(Engine::GameObject& object) {
    // The view type is read from the controller's own `view` member, so the caller names just the
    // controller. This needs that member to be a smart pointer with an `element_type`.
    auto view = object.AddComponent<typename decltype(std::declval<TController>().view)::element_type>();
    // `apply` is overwritten by each screen that is built, so it refers to the screen opened last.
    // A test must fetch it after the screen has loaded.
    view->applyButton = (apply = Ui("Apply", &object)->AddComponent<Orvex::UI::UIButton>()).get();
    view->clearButton = Ui("Clear", &object)->AddComponent<Orvex::UI::UIButton>().get();
    auto controller = object.AddComponent<TController>();
    controller->view = view;
    return controller;
  }
  bool RatingScreen(Engine::GameObject& object) {
    auto screen = WithButtons<PlayerFilterRatingViewController>(object);
    slider = Ui("Slider", &object)->AddComponent<Orvex::View::Elements::UIRangeSlider>();
    slider->SetWholeNumbers(true);
    slider->SetMinValue(40);
    slider->SetMaxValue(99);
    // Both handles start at the ends of the range, 40 and 99, without raising a change. Moving
    // just the low handle to 70 later gives the filter its minimum of 70.
    slider->SetValueWithoutNotify(40, 99);
    screen->view->slider = slider.get();
    return true;
  }
  bool PositionScreen(Engine::GameObject& object) {
    auto screen = WithButtons<PlayerFilterPositionViewController>(object);
    auto positions = Ui("Positions", &object)->AddComponent<PlayerPositionsView>();
    auto qbObject = Ui("QB", &object);
    qb = qbObject->AddComponent<Orvex::UI::UIButton>();
    auto qbView = qbObject->AddComponent<PlayerPositionButtonView>();
    qbView->_button = qb.get();
    positions->_offenseButtons.push_back(qbView.get());  // the first offense button: QB
    screen->view->playerPositionsView = positions.get();
    return true;
  }

  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<OwnedCards> owned = std::make_shared<OwnedCards>();
  std::shared_ptr<PlayerFilterGridViewController> builtGrid;
  std::shared_ptr<Orvex::View::Elements::UIRangeSlider> slider;
  std::shared_ptr<Orvex::UI::UIButton> qb;
  std::shared_ptr<Orvex::UI::UIButton> apply;
};

TEST_F(FilterRoadTest, AFilterSetThroughTheGridsScreensNarrowsThePlayerList) {
  // Has to come before the tap on the filter button, whose link finds the grid by the prefab name
  // "FilterGrid".
  RegisterGrid();
  auto listObject = Ui("PlayerList");
  listObject->SetActive(false);
  objects.push_back(listObject);
  // The card grid fills its cell pools before the list screen loads.
  auto cardsRoot = Ui("CardsRoot");
  cardsRoot->SetActive(false);
  objects.push_back(cardsRoot);
  auto scrollObject = Ui("Scroll", cardsRoot.get());
  Engine::RectTransform::Of(scrollObject.get())->SetSizeDelta({600, 1000});
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->content = Engine::RectTransform::Of(Ui("Content", scrollObject.get()).get());
  auto cardGrid = Ui("Cards", cardsRoot.get())->AddComponent<UI::PlayerCardCollectionView>();
  cardGrid->scrollView = scroll.get();
  cardGrid->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  auto cardTemplates = Ui("Templates", cardsRoot.get());
  // The templates sit under an inactive parent, so they serve as sources for the pooled cells
  // without becoming live themselves.
  cardTemplates->SetActive(false);
  cardGrid->Register<UI::PlayerCardCollectionViewCell>(Ui("Card", cardTemplates.get())->AddComponent<UI::PlayerCardCollectionViewCell>(), 4);
  cardGrid->Register<UI::PlayerCardCollectionViewHeader>(Ui("Header", cardTemplates.get())->AddComponent<UI::PlayerCardCollectionViewHeader>(), 4);
  cardsRoot->SetActive(true);
  engine.RunFrames(4);
  auto buttonObject = Ui("FilterButton", listObject.get());
  auto tap = buttonObject->AddComponent<Orvex::UI::UIButton>();
  auto bindable = buttonObject->AddComponent<UI::PlayerFilterBindableView>();
  auto filterButton = buttonObject->AddComponent<UI::PlayerFilterDeeplinkButton>();
  filterButton->_button = tap.get();
  filterButton->_bindableView = bindable.get();
  auto gridLink = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  gridLink->viewControllerTemplate = "FilterGrid";
  filterButton->_deeplinkDefinitions = {{PlayerFilterViewModel::ViewType::FullScreen, gridLink}};
  auto listView = listObject->AddComponent<UI::PlayerListView>();
  listView->_collectionView = cardGrid.get();
  listView->filterButton = filterButton.get();
  auto list = listObject->AddComponent<PlayerListViewController>();
  list->view = listView;
  listObject->SetActive(true);
  stack->Add(list, false, Mode::FullScreen);
  engine.RunFrames(4);
  // Flattens the grid's position groups into card ids and sorts them, so the checks depend on
  // which cards are listed and not on their grouping or order. Without active data it returns an
  // empty list.
  auto shown = [&] {
    std::vector<std::int64_t> ids;
    if (const auto& data = cardGrid->activeData())
      for (const auto& [position, players] : *data)
        for (const auto& player : *players) ids.push_back(player->id);
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  ASSERT_EQ(shown(), (std::vector<std::int64_t>{1, 2, 3, 4, 5})) << "no filter: every card";

  tap->onClick.Raise();
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (Lines{"Home", "PlayerList", "FilterGrid"}));
  ASSERT_TRUE(builtGrid);
  EXPECT_EQ(builtGrid->filter(), filterButton->filter()) << "the grid edits the button's filter in place";

  // `tiles` was filled when the factory built the grid during the frames above, so this tap
  // reaches the tile on screen.
  tiles["Rating"].button->onClick.Raise();
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (Lines{"Home", "PlayerList", "FilterGrid", "RatingScreen"}));
  // Moves the control as a user would; the value reaches the filter through the apply button,
  // which also closes the screen.
  slider->SetLowValue(70);
  apply->onClick.Raise();
  engine.RunFrames(6);
  ASSERT_EQ(Names(), (Lines{"Home", "PlayerList", "FilterGrid"}));

  tiles["Position"].button->onClick.Raise();
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (Lines{"Home", "PlayerList", "FilterGrid", "PositionScreen"}));
  // `qb` and `apply` were set while this screen was being built, so `apply` is now the position
  // screen's button and no longer the rating screen's.
  qb->onClick.Raise();
  apply->onClick.Raise();
  engine.RunFrames(6);
  ASSERT_EQ(Names(), (Lines{"Home", "PlayerList", "FilterGrid"}));
  EXPECT_EQ(tiles["Position"].bindable->model, filterButton->filter()) << "the tiles show what the screens wrote";
  ASSERT_TRUE(filterButton->filter()->positions);
  // The filter object already holds both conditions, since the screens edit it in place. The list
  // still shows all five cards, so it must not react to the shared object before the grid reports
  // it.
  EXPECT_EQ(shown(), (std::vector<std::int64_t>{1, 2, 3, 4, 5})) << "nothing applies before the search";

  search->onClick.Raise();
  engine.RunFrames(8);
  EXPECT_EQ(Names(), (Lines{"Home", "PlayerList"})) << "the grid closes after the search";
  EXPECT_EQ(list->filter(), filterButton->filter()) << "the list takes the reported filter";
  ASSERT_TRUE(list->filter()->positions);
  // The first offense button stands for QB, stored as 1, the same value the position tile test
  // uses for its "QB" case.
  EXPECT_EQ(*list->filter()->positions, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(list->filter()->minPrimaryRating, 70);
  EXPECT_EQ(shown(), (std::vector<std::int64_t>{1, 4})) << "the quarterbacks rated 70 or more";
  EXPECT_EQ(bindable->model, list->filter()) << "shown on the filter button";
}

}  // namespace
}  // namespace VNT::Players
