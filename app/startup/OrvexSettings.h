#pragma once
// The application's settings asset, as far as the start-up screens read it: the Android build
// number of the version text, and the standard row and header heights of lists.
//
//   OrvexSettings::GetGameVersion();   // "1.4.2 (310)": the application version, then the build number
//
// `instance()` loads the asset "OrvexSettings" through the content-delivery system on first use,
// blocking until it is there, and keeps it for the process; a failing load reaches the caller,
// is released and stores nothing, so the next read tries again. Main thread only.
#include <memory>
#include <string>

#include "framework/core/config/BaseConfigAsset.h"

namespace VNT::Startup {

class OrvexSettings : public Orvex::Core::BaseConfigAsset {
 public:
  static std::shared_ptr<OrvexSettings> instance();
  static std::string GetGameVersion();

  static constexpr float defaultCellHeight = 96.0f;
  static constexpr float defaultHeaderHeight = 70.0f;

  std::string androidBuildNumber;

 private:
  static inline std::shared_ptr<OrvexSettings> _instance;
};

}  // namespace VNT::Startup
