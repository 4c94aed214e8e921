#pragma once
#include <functional>
#include <string>

namespace Orvex::Core {

// The game server's token pair; equal when both texts are equal. Never changed once built.
struct OAuthToken {
  std::string accessToken;
  std::string refreshToken;

  bool operator==(const OAuthToken&) const = default;
  bool Empty() const noexcept { return accessToken.empty() && refreshToken.empty(); }
};

}  // namespace Orvex::Core

template <>
struct std::hash<Orvex::Core::OAuthToken> {
  size_t operator()(const Orvex::Core::OAuthToken& t) const noexcept {
    return std::hash<std::string>()(t.accessToken) * 31 + std::hash<std::string>()(t.refreshToken);
  }
};
