/*
 * Registers two singletons, both built right here rather than on first use; the client's
 * construction receives the container itself, the factory's takes nothing.
 */
#include "framework/core/api/OrvexCoreApiDependencyRegistrator.h"

#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"

namespace Orvex::Core {

void OrvexCoreApiDependencyRegistrator::Register(DependencyContainer& registrator) {
  registrator.RegisterSingleton<IApiClient>(ApiClient::CreateInstance(registrator));
  registrator.RegisterSingleton<IRequestFactory>(std::make_shared<ApiRequestFactory>());
}

}  // namespace Orvex::Core
