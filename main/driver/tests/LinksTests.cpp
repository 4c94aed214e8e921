// The routes vnt's routers take name templates the composed application registers: the driver
// builds none of those screens, so a key no module entry registers would end a run on its route.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/OverlayDefinition.h"
#include "main/VNTApplication.h"
#include "shell/scenes/SceneLinks.h"
#include "shell/bootstrap/QVOrvexRegistrators.h"
#include "startup/modules/GameModules.h"

namespace {

std::vector<std::string> Keys(Orvex::Presentation::DeeplinkCollection& links) {
  std::vector<std::string> keys;
  for (const auto& link : links.GetAll()) keys.push_back(link->viewControllerTemplate);
  return keys;
}

}  // namespace

TEST(RouteTemplates, EveryTemplateTheRoutesNameIsRegisteredByTheComposedApplicationsPresentationPlace) {
  Engine::AssetRegistry::Clear();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  VNT::VNTApplication application;
  container.RegisterSingleton<VNT::Startup::GameModules>(std::make_shared<VNT::Startup::GameModules>(application.gameModules()));
  VNT::Shell::QVOrvexPresentationDependencyRegistrator().Register(container);

  struct Route {
    const char* routes;
    std::vector<std::string> keys;
  };
  const auto replay = VNT::Shell::LeagueReplayOverlay();
  const Route routes[] = {
      {"the session scene's links", Keys(*VNT::Shell::SessionLinks())},
      {"the main scene's links", Keys(*VNT::Shell::MainLinks())},
      {"the main queue's replay", {replay->deeplink() ? replay->deeplink()->viewControllerTemplate : std::string("(none)")}},
      // The navigation bar's settings item opens the settings screen by its key.
      {"the settings screen", {"Settings"}},
      // The Store tab's page from the main tab layout, and the store over other screens.
      {"the store", {"MainTabStore", VNT::Shell::StoreOverlayLink()->viewControllerTemplate}},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.routes);
    ASSERT_FALSE(route.keys.empty());
    for (const auto& key : route.keys) {
      EXPECT_TRUE(Engine::AssetRegistry::Contains(key)) << key;
    }
  }
  container.ClearAll();
  Engine::AssetRegistry::Clear();
}
