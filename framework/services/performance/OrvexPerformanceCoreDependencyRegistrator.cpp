/*
 * Binds the refresh-rate interfaces to their implementations and makes the two settings types
 * known to the configuration registry, so that the module's classes can be injected and its data
 * loaded.
 */
#include "framework/services/performance/OrvexPerformanceCoreDependencyRegistrator.h"

#include "engine/core/Scene.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/services/performance/OrvexPerformanceConfiguration.h"
#include "framework/services/performance/OrvexPerformanceTiersConfiguration.h"
#include "framework/services/performance/RefreshRateInputPlatformFactory.h"
#include "framework/services/performance/RefreshRateManager.h"
#include "framework/services/performance/RefreshRatePlatformFactory.h"

namespace Orvex::Performance {

void OrvexPerformanceCoreDependencyRegistrator::Register(Core::DependencyContainer& container) {
  Core::ConfigAssetRegistry::RegisterType<OrvexPerformanceConfiguration>();
  Core::ConfigAssetRegistry::RegisterType<OrvexPerformanceTiersConfiguration>();
  // The manager is a component that lives on a scene object and holds the running boost, so it is
  // looked up there and not constructed by the container.
  container.Register<IRefreshRateManager, RefreshRateManager>(Core::DependencyScope::FromSceneHierarchy);
  container.Register<IRefreshRatePlatformFactory, RefreshRatePlatformFactory>(Core::DependencyScope::PerResolve);
  container.Register<IRefreshRateInputPlatformFactory, RefreshRateInputPlatformFactory>(
      Core::DependencyScope::PerResolve);
}

}  // namespace Orvex::Performance
