/*
 * Maps each sign-in platform to its name and its server paths by plain switches without shared
 * state.
 */
#include "framework/services/authentication/AuthenticationPlatform.h"

namespace Orvex::Authentication {

// There is no default case, so a value cast from an unnamed number leaves the switch and is
// returned as digits, for example 7 as "7".
std::string ToString(AuthenticationPlatform platform) {
  switch (platform) {
    case AuthenticationPlatform::Guest: return "Guest";
    case AuthenticationPlatform::Apple: return "Apple";
    case AuthenticationPlatform::Google: return "Google";
    case AuthenticationPlatform::Facebook: return "Facebook";
  }
  return std::to_string(static_cast<std::int32_t>(platform));
}

// The paths are written out because they cannot be built from ToString: Google's segment is
// "googleplaygames".
std::optional<std::string> TokenPath(AuthenticationPlatform platform) {
  switch (platform) {
    case AuthenticationPlatform::Apple: return "api/v1/apple/token";
    case AuthenticationPlatform::Google: return "api/v1/googleplaygames/token";
    case AuthenticationPlatform::Facebook: return "api/v1/facebook/token";
    default: return std::nullopt;
  }
}

std::optional<std::string> LinkPath(AuthenticationPlatform platform) {
  switch (platform) {
    case AuthenticationPlatform::Apple: return "api/v1/externalconnections/apple";
    case AuthenticationPlatform::Google: return "api/v1/externalconnections/googleplaygames";
    case AuthenticationPlatform::Facebook: return "api/v1/externalconnections/facebook";
    default: return std::nullopt;
  }
}

}  // namespace Orvex::Authentication
