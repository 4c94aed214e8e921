// The season reset's screens the main router opens by view type: the tracker (the navigation bar's
// tracker item routes to it) must have a link whose template the composed application registers and
// whose screen shows the tracker, with its two lists and its buttons.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/TypeName.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerScreen.h"
#include "main/VNTApplication.h"
#include "main/driver/Links.h"
#include "shell/bootstrap/QVOrvexRegistrators.h"
#include "startup/modules/GameModules.h"

namespace {

// Follows the path a route takes: view type to link, link to template key, key to a built screen,
// whose components are then checked.
TEST(SeasonResetRoutes, TheTrackersViewTypeOpensTheTrackerScreen) {
  // Declared first so that it is destroyed last, after the application, the links and the screen
  // below.
  Engine::Testing::EngineHarness engine;
  // The registry and the container are shared by the whole process, so entries left by an earlier
  // test could satisfy the checks below.
  Engine::AssetRegistry::Clear();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  VNT::VNTApplication application;
  container.RegisterSingleton<VNT::Startup::GameModules>(std::make_shared<VNT::Startup::GameModules>(application.gameModules()));
  VNT::Shell::QVOrvexPresentationDependencyRegistrator().Register(container);
  const auto links = VNT::Driver::MainLinks();

  // The lookup uses the view's interface, while the built screen is searched for the concrete
  // class.
  auto link = links->GetByType(Engine::TypeOf<VNT::SeasonReset::ISeasonResetTrackerView>());
  ASSERT_NE(link, nullptr) << "nothing routes to the tracker";
  // Checked before building, so a missing registration is reported with its key.
  ASSERT_TRUE(Engine::AssetRegistry::Contains(link->viewControllerTemplate)) << link->viewControllerTemplate;
  // Blocks until the screen is built, as this test runs no frames itself.
  auto screen = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(link->viewControllerTemplate).WaitForCompletion();
  ASSERT_NE(screen, nullptr);
  auto view = screen->GetComponent<VNT::SeasonReset::SeasonResetTrackerView>();
  ASSERT_NE(view, nullptr) << link->viewControllerTemplate << " shows another view";
  auto controller = screen->GetComponent<VNT::SeasonReset::SeasonResetTrackerViewController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->_currency.identifier, 21) << "the reset's currency";
  EXPECT_TRUE(view->seasonResetTrackerCollectionView && view->seasonResetTrackerStepCollectionView);
  EXPECT_TRUE(view->balanceButton && view->eventShopDeeplinkButton && view->_seasonResetBindableView && view->_contextCanvasGroup);
  // The screen goes before the container and the registry are emptied, so its components end while
  // the registrations above still exist.
  Engine::DestroyImmediate(screen.get());
  container.ClearAll();
  Engine::AssetRegistry::Clear();
}

}  // namespace
