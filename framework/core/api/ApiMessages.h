#pragma once
// What happens to game-server requests, announced on the bus. The started and completed messages
// are for diagnostics and tools; the maintenance, excluded-version and suspension messages switch
// the status screens. Secrets never travel in them: the "Authorization", "Cookie" and "Set-Cookie"
// headers (of requests and responses) and the form fields "password", "refresh_token" and
// "client_secret" are published as "[redacted]".
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HTTPRequest.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/api/OAuthToken.h"
#include "framework/core/api/TokenSuspension.h"

namespace Orvex::Core {

using HeaderValues = std::vector<std::pair<std::string, std::vector<std::string>>>;
using TextMap = std::vector<std::pair<std::string, std::string>>;

inline constexpr const char* kRedacted = "[redacted]";
// True for the header and form-field names whose values are secrets.
bool IsSecretHeader(const std::string& name);
bool IsSecretField(const std::string& name);

struct ApiRequestStartedMessage : IMessage {
  std::string id;
  std::string path;  // the request's absolute address
  bool isBatch = false;
  std::optional<TextMap> body;  // form fields; none without
  HeaderValues headers;
  std::string json;  // not filled
  std::string method;

  // Filled from `request` as it is about to be sent, secrets redacted.
  static ApiRequestStartedMessage For(const Engine::HTTPRequest& request, bool isBatch = false);
};

struct ApiRequestCompletedMessage : IMessage {
  std::string id;
  std::string path;
  Engine::HTTPMethods methodType = Engine::HTTPMethods::Get;
  bool isBatch = false;
  std::int32_t responseCode = 0;
  bool isFromCache = false;
  std::int64_t bytesOut = 0;
  std::int64_t bytesIn = 0;
  std::int64_t durationInMilliseconds = 0;
  std::string response;  // always empty
  std::vector<Engine::TimingEvent> timing;
  std::optional<HeaderValues> headers;  // the response's; none without a response

  ApiRequestCompletedMessage() = default;
  explicit ApiRequestCompletedMessage(const Engine::HTTPRequest& request);
};

struct BadConnectionMessage : IMessage {
  enum class Reason : std::int32_t { Aborted = 0, ConnectionTimedOut = 1, TimedOut = 2, Error = 3 };
  Reason reason = Reason::Error;
  std::string path;

  BadConnectionMessage() = default;
  BadConnectionMessage(Reason r, std::string p) : reason(r), path(std::move(p)) {}
  bool operator==(const BadConnectionMessage& other) const { return reason == other.reason && path == other.path; }
  std::string ToString() const;
};
const char* ReasonName(BadConnectionMessage::Reason reason);

struct ApiExcludedVersionMessage : IMessage {};
struct ApiMaintenanceModeMessage : IMessage {};
struct ApiTokenSuspensionMessage : IMessage {
  TokenSuspension tokenSuspension;
};
// Declared for a banned network address; never published.
struct IPBannedMessage : IMessage {
  std::string message;
};

// A new token from any grant.
struct ApiTokenUpdatedMessage : IMessage {
  OAuthToken token;
  std::string baseUrl;
};

}  // namespace Orvex::Core
