#pragma once
// The sign-in platforms, with the game-server paths of each: the token path exchanges a platform
// identity for the account's tokens, the link path attaches the identity to the signed-in account.
#include <cstdint>
#include <optional>
#include <string>

namespace Orvex::Authentication {

enum class AuthenticationPlatform : std::int32_t { Guest = 0, Apple = 1, Google = 2, Facebook = 3 };

// "Apple", "Google", …; the number as text for a value without a name.
std::string ToString(AuthenticationPlatform platform);
// "api/v1/apple/token", …; none for Guest and values outside the table.
std::optional<std::string> TokenPath(AuthenticationPlatform platform);
// "api/v1/externalconnections/apple", …; none for Guest and values outside the table.
std::optional<std::string> LinkPath(AuthenticationPlatform platform);

}  // namespace Orvex::Authentication
