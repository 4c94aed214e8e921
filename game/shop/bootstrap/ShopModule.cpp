/*
 * Fills the shared registries with the shop's share: view types for navigation, assign actions per
 * entity type, asset types and screen templates. Each hook serves one of these and the class
 * declares no fields, so the hooks meet only in the registries they write to. The asset and
 * template hooks just forward to free functions.
 */
#include "game/shop/bootstrap/ShopModule.h"
#include "game/shop/bootstrap/ShopOverlayAssetTypes.h"
#include "startup/modules/Resolve.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/content/VNTEntityType.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/shop/GrantedEntitySteps.h"
#include "game/shop/presentation/EventShopTemplate.h"
#include "game/shop/presentation/EventShopView.h"
#include "game/shop/presentation/ExternalPurchaseRedirect.h"
#include "game/shop/presentation/MultiStepExplanationView.h"
#include "game/shop/presentation/NotEnoughCurrencyView.h"
#include "game/shop/presentation/ShopScreenTemplates.h"
#include "game/shop/presentation/ShopView.h"
#include "game/shop/presentation/TriggeredOfferTemplate.h"
#include "game/shop/presentation/TriggeredOfferViewController.h"

namespace VNT::Shop {

using Startup::Resolve;

void ShopModule::RegisterPresentation(Container&) {
  // The main tab finds an open shop by its view; routes name both screens by their view types.
  Orvex::Presentation::ViewTypeRegistry::Register<ShopView, IShopView>();
  // Given its concrete type alone, with no interface beside it as the other views registered here
  // by name have.
  Orvex::Presentation::ViewTypeRegistry::Register<MultiStepExplanationView>();
  // The event shop closes itself by its view type.
  Orvex::Presentation::ViewTypeRegistry::Register<EventShopView, IEventShopView>();
  Orvex::Presentation::ViewTypeRegistry::Register<TriggeredOfferView, ITriggeredOfferView>();
  RegisterExternalPurchaseRedirectViewTypes();
  // A currency button routes to the not-enough screen by its interface.
  Orvex::Presentation::ViewTypeRegistry::Register<NotEnoughCurrencyView, UI::INotEnoughCurrencyView>();
}

void ShopModule::AddTableEntries() {
  using Orvex::Content::VNTEntityType;
  // Resolve runs at once, so the table and all three assign actions must already be obtainable
  // when this hook is called. AddAction returns a reference to chain on; an entity type not named
  // here gets no action from the shop.
  Resolve<Orvex::Content::UserEntityReferenceAssignTable>()
      ->AddAction(VNTEntityType::Collectible, Resolve<ICollectibleAssignFromUserEntityReferenceAction>())
      .AddAction(VNTEntityType::Consumable, Resolve<IConsumableAssignFromUserEntityReferenceAction>())
      .AddAction(VNTEntityType::CoinStack, Resolve<ICoinStackAssignFromUserEntityReferenceAction>());
}

void ShopModule::RegisterAssetTypes() { RegisterShopOverlayAssetTypes(); }

void ShopModule::RegisterTemplates() {
  RegisterShopScreenTemplates();
  RegisterEventShopTemplate();
  RegisterTriggeredOfferTemplate();
}

}  // namespace VNT::Shop
