// The routes the shop's and the packs' screens ask the main router for, by view type: each must
// find one of vnt's links, whose template a module entry registers; a route vnt cannot take would
// drop the player's step there (the router opens nothing for a type it has no link for).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/TypeName.h"
#include "engine/content/AssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/presentation/DraftPicks.h"
#include "game/packs/presentation/PackAssign.h"
#include "game/packs/presentation/PackOpenSelect.h"
#include "game/shop/presentation/EntityReferenceClaim.h"
#include "game/shop/presentation/EventShopPresenter.h"
#include "game/shop/presentation/ExternalPurchaseRedirect.h"
#include "game/shop/presentation/ShopNavigation.h"
#include "game/ui/buttons/INotEnoughCurrencyView.h"
#include "shell/scenes/SceneLinks.h"
#include "shell/scenes/tests/ComposedModules.h"

namespace {

struct Routed {
  const char* screen;
  Engine::TypeId type;
};

class StoreRoutesTest : public ::testing::Test {
 protected:
  StoreRoutesTest() {
    VNT::Shell::Testing::RegisterComposedTemplates();
    links = VNT::Shell::MainLinks();
  }
  ~StoreRoutesTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::AssetRegistry::Clear();
  }

  std::shared_ptr<Orvex::Presentation::DeeplinkCollection> links;
};

TEST_F(StoreRoutesTest, EveryViewTypeTheShopAndThePacksRouteToHasALinkWhoseTemplateIsRegistered) {
  const Routed routed[] = {
      // The reward router's screens and the hand-over from the plain pack screen.
      {"the plain pack screen", Engine::TypeOf<VNT::Packs::IPackOpenView>()},
      {"the assign screen", Engine::TypeOf<VNT::Packs::IPackAssignView>()},
      {"the items' claim screen", Engine::TypeOf<VNT::Shop::IEntityReferenceClaimView>()},
      {"the pack choice", Engine::TypeOf<VNT::Packs::IPackOpenSelectView>()},
      {"the draft", Engine::TypeOf<VNT::Packs::IDraftView>()},
      // A currency button whose balance is short.
      {"the not-enough-currency screen", Engine::TypeOf<VNT::UI::INotEnoughCurrencyView>()},
      // The outside web shop's return link.
      {"the web shop's return screen", Engine::TypeOf<VNT::Shop::IExternalPurchaseRedirectView>()},
      // The reward router's and the pack choice's pack with its experience.
      {"the pack experience", Engine::TypeOf<VNT::Packs::IPackExperienceView>()},
      // The tier overview's, the season reset's and the navigation bar's event shop.
      {"the event shop", Engine::TypeOf<VNT::Shop::IEventShopView>()},
  };
  for (const auto& route : routed) {
    SCOPED_TRACE(route.screen);
    auto link = links->GetByType(route.type);
    ASSERT_NE(link, nullptr) << "no link for " << route.screen;
    EXPECT_TRUE(Engine::AssetRegistry::Contains(link->viewControllerTemplate)) << link->viewControllerTemplate;
  }
  // The store deep link over other screens opens a shop screen.
  auto overlay = VNT::Shell::StoreOverlayLink();
  EXPECT_TRUE(Orvex::Presentation::ViewTypeRegistry::IsAssignableFrom(Engine::TypeOf<VNT::Shop::IShopView>(), overlay->type.SystemType()));
  EXPECT_TRUE(Engine::AssetRegistry::Contains(overlay->viewControllerTemplate)) << overlay->viewControllerTemplate;
}

}  // namespace
