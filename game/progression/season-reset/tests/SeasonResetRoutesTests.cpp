// The season reset's screens the main router opens by view type: the tracker (the navigation bar's
// tracker item routes to it) must have a main link whose template the module's entry registers and
// whose screen shows the tracker, with its two lists and its buttons; so must a tracker's reward
// progress (its strip, bar, pointer and backgrounds). The post-season-reset
// sequence's definitions, as the configuration holds them, open their screens through their own
// deep links.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/TypeName.h"
#include "engine/content/AssetReader.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "framework/presentation/screens/IOverlay.h"
#include "game/progression/season-reset/presentation/PostSeasonResetOverlayDefinitions.h"
#include "game/progression/season-reset/presentation/PostSeasonResetScreens.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerRewardProgressScreen.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerScreen.h"
#include "game/progression/season-reset/bootstrap/SeasonResetModule.h"
#include "game/ui/templates/ScreenLinks.h"

namespace {

// The main router's links as the module's entry adds them at start, with its presentation and
// asset types.
class SeasonResetRoutes : public ::testing::Test {
 protected:
  // The registries and the main links are shared by the process, so they are emptied first. What
  // the collection holds afterwards can then only come from this module.
  SeasonResetRoutes() {
    Engine::AssetRegistry::Clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    VNT::UI::Templates::ClearMainLinks();
    // The module is a local object: what it registers has to work after it is gone, as it does for
    // the whole of each test.
    VNT::SeasonReset::SeasonResetModule module;
    module.RegisterAssetTypes();
    module.RegisterPresentation(Orvex::Core::DependencyContainer::Instance());
    // Registering the templates is also what adds the main links, so it must come before the links
    // are read below.
    module.RegisterTemplates();
    links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    // The links are copied into a collection of the router's own type, so the tests look them up
    // by view type through the same class.
    for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
  }
  // Clears the same three stores again, so no link, registration or template reaches the next
  // test.
  ~SeasonResetRoutes() override {
    VNT::UI::Templates::ClearMainLinks();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::AssetRegistry::Clear();
  }

  // As a member, the engine is built before the constructor's body runs and destroyed after the
  // destructor's, so it is there for both registering and clearing.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Presentation::DeeplinkCollection> links;
};

TEST_F(SeasonResetRoutes, TheTrackersViewTypeOpensTheTrackerScreen) {
  // The lookup uses the view's interface, which is all a caller that routes to the tracker needs
  // to know. The concrete view is checked further down, on the screen itself.
  auto link = links->GetByType(Engine::TypeOf<VNT::SeasonReset::ISeasonResetTrackerView>());
  ASSERT_NE(link, nullptr) << "nothing routes to the tracker";
  // Checked before the template is instantiated, so a link that names an unregistered template
  // fails with that name instead of a null screen.
  ASSERT_TRUE(Engine::AssetRegistry::Contains(link->viewControllerTemplate)) << link->viewControllerTemplate;
  auto screen = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(link->viewControllerTemplate).WaitForCompletion();
  ASSERT_NE(screen, nullptr);
  // A template can exist and still hold some other screen, so the view is looked for on the object
  // that was built.
  auto view = screen->GetComponent<VNT::SeasonReset::SeasonResetTrackerView>();
  ASSERT_NE(view, nullptr) << link->viewControllerTemplate << " shows another view";
  auto controller = screen->GetComponent<VNT::SeasonReset::SeasonResetTrackerViewController>();
  ASSERT_NE(controller, nullptr);
  // The currency is set on the template and not in code, so the number can be checked only on an
  // instantiated screen.
  EXPECT_EQ(controller->_currency.identifier, 21) << "the reset's currency";
  // These fields are references that the template has to fill in. An unconnected one would be null
  // and come to light only when the screen uses it.
  EXPECT_TRUE(view->seasonResetTrackerCollectionView && view->seasonResetTrackerStepCollectionView);
  EXPECT_TRUE(view->balanceButton && view->eventShopDeeplinkButton && view->_seasonResetBindableView && view->_contextCanvasGroup);
  // The tracker is destroyed before the next screen is built, so the checks below concern the
  // second screen alone.
  Engine::DestroyImmediate(screen.get());

  // A tracker's row routes to its reward progress by that screen's view type.
  auto progressLink = links->GetByType(Engine::TypeOf<VNT::SeasonReset::ISeasonResetTrackerRewardProgressView>());
  ASSERT_NE(progressLink, nullptr) << "nothing routes to the reward progress";
  ASSERT_TRUE(Engine::AssetRegistry::Contains(progressLink->viewControllerTemplate)) << progressLink->viewControllerTemplate;
  auto progress = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(progressLink->viewControllerTemplate).WaitForCompletion();
  ASSERT_NE(progress, nullptr);
  auto progressView = progress->GetComponent<VNT::SeasonReset::SeasonResetTrackerRewardProgressView>();
  ASSERT_NE(progressView, nullptr) << progressLink->viewControllerTemplate << " shows another view";
  EXPECT_NE(progress->GetComponent<VNT::SeasonReset::SeasonResetTrackerRewardProgressViewController>(), nullptr);
  // Same idea as for the tracker: each part the view works with must be connected by the template,
  // not just declared in the class.
  EXPECT_TRUE(progressView->collectionView && progressView->_seasonResetTrackerRewardProgressBarView &&
              progressView->_seasonResetTrackerRewardProgressBarCanvasGroup && progressView->focusOnFinalRewardView &&
              progressView->_lastRewardBackgroundCanvasGroup);
  Engine::DestroyImmediate(progress.get());
}

// Each of the sequence's overlays: its screen is an overlay over the screen below, on a canvas,
// showing its own view; the main router reaches the same screen by that view's type.
TEST_F(SeasonResetRoutes, TheSequencesOverlaysOpenTheirScreensThroughTheirDeepLinks) {
  // The content path is global to the process, so the old value is kept here and put back at the
  // end.
  const std::string previousContent = Engine::ConfigAssetFiles::ContentPath();
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  // The registry has to know this class before the load, since it builds the object from an asset
  // name.
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::OverlayCollection>();
  // The name is "OverlayCollection." followed by the queue's own name. The cast gives null for a
  // missing asset as well as for one of another class, and the assertion below covers both.
  auto queue = std::dynamic_pointer_cast<Orvex::Presentation::OverlayCollection>(
      Orvex::Core::ConfigAssetRegistry::Load(std::string("OverlayCollection.") + VNT::SeasonReset::PostSeasonResetOverlayDefinition::kQueue));
  ASSERT_TRUE(queue);
  // The size is fixed before the loop, which pairs each definition with an expected screen by
  // index and would otherwise read past the end of a shorter queue.
  ASSERT_EQ(queue->GetAll().size(), 3u);

  // What is expected of one overlay: the concrete view named by its deep link, the interface the
  // main router uses for the same screen, and a check of the built object. The lambdas capture
  // nothing, so they fit a plain function pointer.
  struct Screen {
    Engine::TypeId view;
    Engine::TypeId viewInterface;
    bool (*shows)(Engine::GameObject&);
  };
  // The order is part of the test: intro, information, then the reset itself, as the queue must
  // hold them. Swapping two definitions in the configuration makes the type check fail.
  const Screen screens[] = {
      {Engine::TypeOf<VNT::SeasonReset::PostSeasonResetIntroView>(), Engine::TypeOf<VNT::SeasonReset::IPostSeasonResetIntroView>(),
       [](Engine::GameObject& object) {
         // The view is tested first, so a screen without it gives false instead of reading a field
         // through null.
         auto view = object.GetComponent<VNT::SeasonReset::PostSeasonResetIntroView>();
         return view && view->continueButton && view->_appearAnimation && view->_disappearAnimation &&
                object.GetComponent<VNT::SeasonReset::PostSeasonResetIntroViewController>() != nullptr;
       }},
      {Engine::TypeOf<VNT::SeasonReset::PostSeasonResetInformationView>(),
       Engine::TypeOf<VNT::SeasonReset::IPostSeasonResetInformationView>(),
       [](Engine::GameObject& object) {
         auto view = object.GetComponent<VNT::SeasonReset::PostSeasonResetInformationView>();
         return view && view->continueButton && view->_tierBindableView &&
                object.GetComponent<VNT::SeasonReset::PostSeasonResetInformationViewController>() != nullptr;
       }},
      {Engine::TypeOf<VNT::SeasonReset::PostSeasonResetView>(), Engine::TypeOf<VNT::SeasonReset::IPostSeasonResetView>(),
       [](Engine::GameObject& object) {
         auto view = object.GetComponent<VNT::SeasonReset::PostSeasonResetView>();
         return view && view->claimButton && view->_balanceBindableView && view->_balanceCanvasGroup &&
                object.GetComponent<VNT::SeasonReset::PostSeasonResetViewController>() != nullptr;
       }},
  };
  for (size_t i = 0; i < 3; ++i) {
    const auto& definition = queue->GetAll()[i];
    SCOPED_TRACE(definition->Name());
    const auto& deeplink = definition->deeplink();
    ASSERT_NE(deeplink, nullptr) << "the overlay opens nothing";
    EXPECT_EQ(deeplink->presentationMode, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    // The overlay's own link names the concrete view class, while the router's link is found by
    // interface. That is why both types are kept for each screen.
    EXPECT_EQ(deeplink->type.SystemType(), screens[i].view);
    std::shared_ptr<Orvex::Presentation::UIViewController> created;
    // The screen is handed to a callback, and it is checked straight after the call without
    // running a frame, so the callback has to be called before this returns.
    deeplink->CreateViewController([&](std::shared_ptr<Orvex::Presentation::UIViewController> screen) { created = std::move(screen); },
                                   definition->parameters);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Orvex::Presentation::IOverlay>(created), nullptr);
    auto* object = created->GetGameObject();
    ASSERT_NE(object, nullptr);
    // An overlay is drawn above the screen below it, so its root object needs a canvas of its own.
    EXPECT_NE(object->GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_TRUE(screens[i].shows(*object));
    auto routed = links->GetByType(screens[i].viewInterface);
    ASSERT_NE(routed, nullptr);
    // Both ways to the screen must name the same template, or the sequence and the router would
    // open different screens for one view.
    EXPECT_EQ(routed->viewControllerTemplate, deeplink->viewControllerTemplate);
    // Each overlay is destroyed before the next is made, so the screens do not pile up.
    Engine::DestroyImmediate(object);
  }
  Engine::ConfigAssetFiles::SetContentPath(previousContent);
}

}  // namespace
