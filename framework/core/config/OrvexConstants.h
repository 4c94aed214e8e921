#pragma once
// Preference keys the framework shares with the application.

namespace Orvex::Core {

struct OrvexConstants {
  struct userPrefKeys {
    static constexpr const char* targetedAds = "targetads";
  };
};

}  // namespace Orvex::Core
