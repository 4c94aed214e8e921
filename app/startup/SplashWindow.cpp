/*
 * Drops downloaded content in three steps; the two plain calls return before the awaited bundle
 * cleaning is started.
 */
#include "app/startup/SplashWindow.h"

#include "engine/content/ContentDelivery.h"

namespace VNT::Startup {

Engine::Task<void> SplashWindow::OnDidMigrate(std::string fromVersion, std::string toVersion) {
  Engine::Caching::ClearCache();
  Engine::ContentDelivery::ClearResourceLocators();
  co_await Engine::ContentDelivery::CleanBundleCacheAsync();
}

}  // namespace VNT::Startup
