#pragma once
// The splash screen's part in the build-change migration: on the first start of a new build it
// cleans what earlier builds downloaded, before anything else runs.
#include <string>

#include "engine/core/Component.h"
#include "framework/core/config/MigrationManager.h"

namespace VNT::Startup {

class SplashWindow final : public Engine::Component, public Orvex::Core::IMigrationResultListener {
 public:
  // Clears the engine's download cache and the loaded catalogues, then cleans the bundle cache;
  // completes when that cleaning does (and fails with it). Both versions are ignored.
  Engine::Task<void> OnDidMigrate(std::string fromVersion, std::string toVersion) override;
};

}  // namespace VNT::Startup
