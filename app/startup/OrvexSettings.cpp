/*
 * Builds the version text from a settings asset that is fetched by one blocking load and
 * afterwards served from a static pointer.
 */
#include "app/startup/OrvexSettings.h"

#include "engine/content/ContentDelivery.h"
#include "engine/core/Runtime.h"

namespace VNT::Startup {

std::shared_ptr<OrvexSettings> OrvexSettings::instance() {
  if (_instance) return _instance;
  auto handle = Engine::ContentDelivery::LoadAssetAsync<OrvexSettings>("OrvexSettings");
  try {
    _instance = handle.WaitForCompletion();
  } catch (...) {
    // This is the failing path; after a success the handle is not released here.
    handle.Release();
    throw;
  }
  return _instance;
}

std::string OrvexSettings::GetGameVersion() {
  return Engine::Application::version() + " (" + instance()->androidBuildNumber + ")";
}

}  // namespace VNT::Startup
