#include "framework/services/ads/OrvexAdsDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/services/ads/OrvexAdsConfiguration.h"
#include "framework/services/ads/ZadexAdProvider.h"

namespace Orvex::Ads {

void OrvexAdsDependencyRegistrator::Register(Core::DependencyContainer& container) {
  RegisterAdsAssetTypes();
  // A factory rather than a bare type: the provider subscribes to the bus once it is shared.
  container.RegisterFactory<IAdProvider>(
      [&container] {
        return ZadexAdProvider::Create(container.Resolve<Core::IMessageBus>(), container.Resolve<Consent::IConsentManager>());
      },
      Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Ads
