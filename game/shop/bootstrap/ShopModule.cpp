#include "game/shop/bootstrap/ShopModule.h"
#include "game/shop/bootstrap/ShopOverlayAssetTypes.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/content/VNTEntityType.h"
#include "game/shop/GrantedEntitySteps.h"

namespace VNT::Shop {

namespace {
template <class T>
std::shared_ptr<T> Get() {
  return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
}
}  // namespace

void ShopModule::AddTableEntries() {
  using Orvex::Content::VNTEntityType;
  Get<Orvex::Content::UserEntityReferenceAssignTable>()
      ->AddAction(VNTEntityType::Collectible, Get<ICollectibleAssignFromUserEntityReferenceAction>())
      .AddAction(VNTEntityType::Consumable, Get<IConsumableAssignFromUserEntityReferenceAction>())
      .AddAction(VNTEntityType::CoinStack, Get<ICoinStackAssignFromUserEntityReferenceAction>());
}

void ShopModule::RegisterAssetTypes() { RegisterShopOverlayAssetTypes(); }

}  // namespace VNT::Shop
