// The route check of the mission path: the main router, holding the link the path's template
// registration added, is asked for the view type the path cards and toasts route to; a screen of
// that type, made from the template, must be on the stack with the routed collection loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/tests/NavigationCanvas.h"
#include "game/missions/path/UserMissionPathTemplate.h"
#include "game/missions/path/UserMissionPathView.h"
#include "game/ui/templates/ScreenLinks.h"

namespace VNT::Missions::Path {
namespace {

// Says which collection it was asked to load.
struct LoadingPresenter final : IUserMissionPathPresenter {
  // Keeps each requested id in call order, so comparing the whole list catches a second load as
  // well as a wrong id.
  std::vector<std::int64_t> loaded;
  void Bind(std::shared_ptr<IUserMissionPathView>) override {}
  void Unbind() override {}
  // Returns a finished task, so whoever awaits the load goes on without a real data source.
  Engine::Task<void> LoadDataAsync(std::int64_t collectionId) override {
    loaded.push_back(collectionId);
    return Engine::CompletedTask();
  }
  Engine::Task<void> DidTapMissionAsync(UserMissionPathNodeViewModelPtr) override { return Engine::CompletedTask(); }
  Engine::Task<void> BuyProductVirtualAsync(UserMissionPathNodeViewModelPtr, Orvex::Economy::ProductViewModelPtr, std::int64_t) override {
    return Engine::CompletedTask();
  }
};

class UserMissionPathRouteCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one shared instance, so registrations from an earlier test are dropped
    // before this test adds its own.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    // The test hands its presenter to nothing but the container, so an id in loaded proves that
    // the opened screen resolved it from here.
    container.RegisterSingleton<IUserMissionPathPresenter>(presenter);
    // The added links live outside the fixture. They are emptied before the registration below, so
    // the router gets what that call adds and no leftovers.
    VNT::UI::Templates::ClearMainLinks();
    // What the missions module's entry does at start.
    RegisterUserMissionPathTemplate();

    navigation = Orvex::Presentation::Testing::MakeNavigationCanvas(canvas);
    // The router's object stays inactive until SetParts has supplied the links and the navigation
    // controller, so the component is not active while half wired.
    auto routerObject = Engine::GameObject::Create("Router", canvas.get());
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Orvex::Presentation::Router>();
    auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    // The links are copied one by one at this moment, so the template must be registered before
    // this loop; a link added later would not reach this router.
    for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
    router->SetParts(links, {}, navigation);
    routerObject->SetActive(true);
    engine.RunFrames(1);
  }
  void TearDown() override {
    // The canvas goes first, while the container and the registry are still filled. The check
    // covers a setup that stopped before the canvas was made.
    if (canvas) Engine::DestroyImmediate(canvas.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Engine::Screen::Reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Declared first, so it is constructed before the engine objects below and destroyed after their
  // pointers are released.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<LoadingPresenter> presenter = std::make_shared<LoadingPresenter>();
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
};

TEST_F(UserMissionPathRouteCheckTest, ThePathOpensFromItsTemplateOnTheRoutedCollection) {
  // Stops here when the registration added no link, which separates a missing route from a screen
  // that fails to open.
  ASSERT_TRUE(router->HasRouteToViewType(Engine::TypeOf<IUserMissionPathView>())) << "no route to the mission path";
  auto collection = std::make_shared<MissionCollectionViewModel>();
  collection->id = 23;
  collection->collectionGroupId = static_cast<std::int32_t>(VNTMissionCollectionType::Path);
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("MissionCollectionViewModel", Orvex::Core::Value(collection));
  // The mission key is present but holds an empty value: the route names a collection and no
  // particular mission.
  parameters->Set("mission", Orvex::Core::Value());
  router->RouteToViewType(Engine::TypeOf<IUserMissionPathView>(), parameters, {});
  // Routing may not finish within the call, so the test waits for the first controller on the
  // stack. The limit ends the wait if none arrives, and the assertion on top then reports it.
  engine.RunUntil([&] { return !navigation->allViewControllers().empty(); }, 100);
  engine.RunFrames(10);
  auto top = navigation->topViewController();
  ASSERT_TRUE(top);
  // The object must carry exactly the template's name, which ties the screen on the stack to the
  // registered template and not just to the view type.
  EXPECT_EQ(top->GetGameObject()->Name(), kUserMissionPathTemplate);
  auto view = top->GetGameObject()->GetComponent<UserMissionPathView>();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->_userMissionPathOverView && view->contextView) << "the trail and the details panel are the template's";
  // One entry of 23, the id set on the collection above, means that it was loaded exactly once.
  EXPECT_EQ(presenter->loaded, (std::vector<std::int64_t>{23})) << "the routed collection is loaded";
}

}  // namespace
}  // namespace VNT::Missions::Path
