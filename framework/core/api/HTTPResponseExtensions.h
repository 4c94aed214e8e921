#pragma once
// Readers of the game server's error bodies.
#include <optional>
#include <string>

#include "engine/net/HTTPRequest.h"
#include "framework/core/api/TokenSuspension.h"

namespace Orvex::Core::HTTPResponseExtensions {

inline constexpr const char* kExcludedAppVersionCode = "authentication-excludedappversion";
inline constexpr const char* kUserIsSuspendedCode = "authentication-userissuspended";

// True when the body is a JSON object whose "code" is "authentication-excludedappversion".
bool IsAppVersionExcluded(const Engine::HTTPResponse& response);
// True, with the decoded record, when the body is a JSON object whose "code" is
// "authentication-userissuspended". A body that is no JSON object is logged and gives false.
bool TryGetTokenSuspension(const Engine::HTTPResponse& response, TokenSuspension& suspension);
// The error code of a refusal: "code", else the first message of the first field of "errors",
// else none; the empty text for an empty body or JSON null; the whole body when it is no JSON.
std::optional<std::string> GetModelStateError(const Engine::HTTPResponse* response);
inline std::optional<std::string> GetModelStateError(const Engine::HTTPResponse& response) {
  return GetModelStateError(&response);
}

}  // namespace Orvex::Core::HTTPResponseExtensions
