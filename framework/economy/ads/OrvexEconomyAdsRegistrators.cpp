/*
 * Binds the interface to its implementation at singleton scope, so code resolving it from the
 * container shares one action object.
 */
#include "framework/economy/ads/OrvexEconomyAdsRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"

namespace Orvex::Economy {

void OrvexEconomyAdsDependencyRegistrator::Register(Core::DependencyContainer& container) {
  container.Register<IProductVideoPurchaseAction, ProductVideoPurchaseAction>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Economy
