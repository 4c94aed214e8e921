#include "game/shop/bootstrap/ShopModule.h"
#include "game/shop/bootstrap/ShopOverlayAssetTypes.h"
#include "startup/modules/Resolve.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/content/VNTEntityType.h"
#include "game/shop/GrantedEntitySteps.h"

namespace VNT::Shop {

using Startup::Resolve;

void ShopModule::AddTableEntries() {
  using Orvex::Content::VNTEntityType;
  Resolve<Orvex::Content::UserEntityReferenceAssignTable>()
      ->AddAction(VNTEntityType::Collectible, Resolve<ICollectibleAssignFromUserEntityReferenceAction>())
      .AddAction(VNTEntityType::Consumable, Resolve<IConsumableAssignFromUserEntityReferenceAction>())
      .AddAction(VNTEntityType::CoinStack, Resolve<ICoinStackAssignFromUserEntityReferenceAction>());
}

void ShopModule::RegisterAssetTypes() { RegisterShopOverlayAssetTypes(); }

}  // namespace VNT::Shop
