// The route check: the main router, holding the links the mission screens' template registration
// added, is asked for the view types the missions' tiles, toasts and cards route to; each must put a
// screen of that type, made from the module's template, on the stack with its data loaded from the
// session list (the real presenter). A view type without a link fails by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/tests/NavigationCanvas.h"
#include "game/missions/screens/MissionOverviewPresenter.h"
#include "game/missions/screens/MissionOverviewView.h"
#include "game/missions/screens/MissionScreenTemplates.h"
#include "game/missions/screens/UserMissionCollectionOverview.h"
#include "game/missions/screens/tests/MissionRoutingTestSupport.h"
#include "game/missions/screens/tests/MissionScreenTestSupport.h"
#include "game/ui/templates/ScreenLinks.h"

namespace VNT::Missions {
namespace {

class Order final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::string order = "25,22,21";
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "Missions.Order" && type == Engine::TypeOf<std::string>() ? &order : nullptr;
  }
};

struct NoClaim final : IUserMissionClaimAction {
  Engine::Task<bool> ValidateAsync(UserMissionClaimInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserMissionClaimOutput> ProcessAsync(UserMissionClaimInput) override {
    return Engine::Task<UserMissionClaimOutput>::FromResult(UserMissionClaimOutput{});
  }
};

struct CommunityMissionList final : Community::ICommunityMissionGetAllAction {
  Community::CommunityMissions missions;
  Engine::Task<Community::CommunityMissions> ProcessAsync() override {
    return Engine::Task<Community::CommunityMissions>::FromResult(missions);
  }
};

// The tiles' presenter: which missions they load.
struct CommunityTilePresenter final : Community::ICommunityMissionTilePresenter {
  std::vector<std::int64_t> loaded;
  void Bind(std::shared_ptr<Community::ICommunityMissionTileView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::int64_t id) override {
    loaded.push_back(id);
    return Engine::CompletedTask();
  }
};

class MissionRouteCheckTest : public Testing::MissionScreenTest {
 protected:
  void SetUp() override {
    MissionScreenTest::SetUp();
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<Order>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<IUserMissionViewModelMapper>(
        std::make_shared<UserMissionViewModelMapper>(std::make_shared<MissionViewModelCollection>()));
    container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    container.RegisterSingleton<IUserMissionClaimAction>(std::shared_ptr<IUserMissionClaimAction>(std::make_shared<NoClaim>()));
    container.Register<IMissionOverviewPresenter, MissionOverviewPresenter>(Orvex::Core::DependencyScope::PerResolve);
    container.RegisterSingleton<Community::ICommunityMissionGetAllAction>(communityMissions);
    container.RegisterSingleton<Community::ICommunityMissionTilePresenter>(communityTiles);
    container.Register<IUserMissionCollectionOverviewPresenter, UserMissionCollectionOverviewPresenter>(
        Orvex::Core::DependencyScope::PerResolve);
    VNT::UI::Templates::ClearMainLinks();
    // What the missions module's entry does at start.
    RegisterMissionScreenTemplates();

    navigation = Orvex::Presentation::Testing::MakeNavigationCanvas(canvas);
    auto routerObject = Engine::GameObject::Create("Router", canvas.get());
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Orvex::Presentation::Router>();
    auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
    router->SetParts(links, {}, navigation);
    routerObject->SetActive(true);
    engine.RunFrames(1);
  }
  void TearDown() override {
    if (canvas) Engine::DestroyImmediate(canvas.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Engine::Screen::Reset();
    MissionScreenTest::TearDown();
  }

  // Routes to `TView` with `parameters`; the top screen's object once the stack has settled.
  template <class TView>
  Engine::GameObject* Route(std::shared_ptr<Orvex::Core::Dictionary> parameters) {
    if (!router->HasRouteToViewType(Engine::TypeOf<TView>())) {
      ADD_FAILURE() << "no route to " << Engine::TypeOf<TView>()->FullName();
      return nullptr;
    }
    const auto before = navigation->allViewControllers().size();
    router->RouteToViewType(Engine::TypeOf<TView>(), std::move(parameters), {});
    engine.RunUntil([&] { return navigation->allViewControllers().size() > before; }, 100);
    engine.RunFrames(10);
    auto top = navigation->topViewController();
    auto* object = top ? top->GetGameObject() : nullptr;
    EXPECT_TRUE(object && object->GetComponent<TView>()) << "the top screen is " << (object ? object->Name() : std::string("none"))
                                                         << ", not a " << Engine::TypeOf<TView>()->FullName();
    return object;
  }

  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
  std::shared_ptr<CommunityMissionList> communityMissions = std::make_shared<CommunityMissionList>();
  std::shared_ptr<CommunityTilePresenter> communityTiles = std::make_shared<CommunityTilePresenter>();
};

// The tile's, the toast's and a Default card's route: the overview opens on the routed mission's
// collection (its tab chosen, its missions in the list), whether the route names the mission or the
// collection's id.
TEST_F(MissionRouteCheckTest, TheMissionOverviewOpensFromItsTemplateOnTheRoutedCollection) {
  const auto daily = Collection(21), bonus = Collection(25);
  const auto running = Mission({.id = 8801, .collection = daily, .threshold = 3});
  const auto done = Mission({.id = 8831, .collection = bonus, .threshold = 2, .progress = 2});
  Session({running, done, Mission({.id = 8810, .collection = bonus, .threshold = 2, .progress = 1})});
  struct Case {
    const char* what;
    const char* key;
    Orvex::Core::Value value;
    std::int64_t collection;
  };
  const Case cases[] = {{"the mission", "mission", Orvex::Core::Value(done), 25},
                        {"the collection id", "id", Orvex::Core::Value(std::int64_t{21}), 21}};
  for (const auto& c : cases) {
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    parameters->Set(c.key, c.value);
    auto* screen = Route<IMissionOverviewView>(parameters);
    ASSERT_TRUE(screen) << c.what;
    EXPECT_EQ(screen->Name(), kMissionOverviewTemplate) << c.what;
    auto view = screen->GetComponent<MissionOverviewView>();
    ASSERT_TRUE(view && view->isInitialized()) << c.what << ": the missions did not load";
    ASSERT_TRUE(view->collectionView.get()) << c.what;
    EXPECT_EQ(view->collectionView->_collectionId, c.collection) << c.what;
    // "Missions.Order" lists the daily collection last: its tab comes first.
    EXPECT_EQ(view->keys(), (std::vector<std::int64_t>{21, 25})) << c.what;
    navigation->Remove(navigation->topViewController(), false);
    engine.RunFrames(5);
  }
}

// The missions area's entry: the collection overview opens from its template with a card per
// Default or Path collection in "Missions.Order" order (unlisted last), each with its collection's
// name and status line, then a tile per running community mission (ending first first), each
// loading its mission; a card's tap (its button, the whole card) routes to that collection's screen.
TEST_F(MissionRouteCheckTest, TheCollectionOverviewOpensFromItsTemplateWithACardPerCollection) {
  for (auto [id, end] : {std::pair<std::int64_t, std::int64_t>{12, 9'000}, {7, 5'000}}) {
    Community::CommunityMission mission;
    mission.id = id;
    mission.endTimeStamp = end;
    mission.communityMissionTrack.push_back({1470, 100});
    communityMissions->missions.push_back(mission);
  }
  const auto daily = Collection(21), bonus = Collection(25), path = Collection(23, VNTMissionCollectionType::Path);
  const auto done = Mission({.id = 8831, .collection = bonus, .threshold = 2, .progress = 2});
  const auto first = Mission({.id = 8806, .collection = path, .threshold = 1});
  Session({Mission({.id = 8801, .collection = daily, .threshold = 3}), done, first,
           Mission({.id = 8810, .collection = bonus, .threshold = 2, .progress = 1})});
  auto* screen = Route<IUserMissionCollectionOverviewView>(std::make_shared<Orvex::Core::Dictionary>());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->Name(), kMissionCollectionOverviewTemplate);
  auto view = screen->GetComponent<UserMissionCollectionOverviewView>();
  ASSERT_TRUE(view);
  std::vector<std::int64_t> cards;
  std::vector<std::string> statuses;
  for (const auto& card : view->cells()) {
    ASSERT_TRUE(card && card->GetGameObject()->ActiveInHierarchy());
    cards.push_back(card->identifier.identifier);
    statuses.push_back(card->_statusTextView.get()->text());
  }
  EXPECT_EQ(cards, (std::vector<std::int64_t>{21, 25, 23}));
  EXPECT_EQ(statuses, (std::vector<std::string>{"Missions available: 1", "Missions to claim: 1", "Missions available: 1"}));
  // The tiles follow the cards in the grid, each a copy of the template's with the overview's
  // navigation, and each loads its mission.
  ASSERT_EQ(view->communityTiles().size(), 2u);
  auto* grid = view->_gridLayoutGroup.get()->GetGameObject();
  const auto count = grid->ChildCount();
  for (std::size_t i = 0; i < 2; ++i) {
    auto* tile = view->communityTiles()[i]->GetGameObject();
    EXPECT_TRUE(tile->ActiveInHierarchy()) << i;
    EXPECT_EQ(grid->GetChild(count - 2 + i), tile) << i;
    EXPECT_EQ(view->communityTiles()[i]->navigationController.lock(), navigation) << i;
  }
  EXPECT_EQ(communityTiles->loaded, (std::vector<std::int64_t>{7, 12}));

  auto routes = std::make_shared<Testing::RecordingRouter>();
  bus->Subscribe(routes);
  view->cells()[1]->button.get()->onClick.Raise();
  view->cells()[2]->button.get()->onClick.Raise();
  bus->Unsubscribe(routes);
  EXPECT_EQ(routes->routes, (std::vector<std::string>{"overview MissionCollectionViewModel=c25,mission=m8831",
                                                      "path MissionCollectionViewModel=c23,mission=m8806"}));
}

}  // namespace
}  // namespace VNT::Missions
