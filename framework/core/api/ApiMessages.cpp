/*
 * Builds the bus messages that describe a request before it is sent and after it ends, copying
 * values out so that a message does not depend on the request afterwards. Header and form values
 * go through the secret checks while being copied, so a filled message already holds the redacted
 * text.
 */
#include "framework/core/api/ApiMessages.h"

#include <cmath>
#include <strings.h>

#include <cctype>
#include <unordered_map>

namespace Orvex::Core {

bool IsSecretHeader(const std::string& name) {
  // Cookies are session credentials in both directions.
  return strcasecmp(name.c_str(), "Authorization") == 0 || strcasecmp(name.c_str(), "Cookie") == 0 ||
         strcasecmp(name.c_str(), "Set-Cookie") == 0;
}

// Matches the exact spelling, case included; header names are compared without case because HTTP
// treats them so.
bool IsSecretField(const std::string& name) {
  return name == "password" || name == "refresh_token" || name == "client_secret" || name == "access_token" ||
         name == "clientSecret";
}

namespace {
// Groups header values by name (ignoring case) in first-seen order. The index keeps a response
// with very many headers linear, not quadratic.
class HeaderGrouper {
 public:
  explicit HeaderGrouper(HeaderValues& out) : out_(out) {}
  // Set-Cookie: a, Date: x, set-cookie: b gives Set-Cookie with two values at slot 0 and Date at
  // slot 1, under the spelling seen first.
  void Add(const std::string& name, std::string value) {
    std::string key = name;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The size is the slot a new entry is about to take; for a known name emplace changes nothing
    // and returns the earlier slot.
    auto [it, added] = index_.emplace(std::move(key), out_.size());
    if (added) out_.push_back({name, {}});
    out_[it->second].second.push_back(std::move(value));
  }

 private:
  HeaderValues& out_;
  std::unordered_map<std::string, size_t> index_;
};
}  // namespace

ApiRequestStartedMessage ApiRequestStartedMessage::For(const Engine::HTTPRequest& request, bool isBatch) {
  ApiRequestStartedMessage m;
  m.id = request.Tag;
  m.path = request.GetUri().text;
  m.isBatch = isBatch;
  if (request.HasFormFields()) {
    TextMap fields;
    for (const auto& [name, value] : request.FormFields()) fields.emplace_back(name, IsSecretField(name) ? kRedacted : value);
    m.body = std::move(fields);
  }
  HeaderGrouper group(m.headers);
  for (const auto& [name, value] : request.Headers()) group.Add(name, IsSecretHeader(name) ? kRedacted : value);
  m.method = Engine::MethodName(request.MethodType());
  return m;
}

ApiRequestCompletedMessage::ApiRequestCompletedMessage(const Engine::HTTPRequest& request) {
  id = request.Tag;
  path = request.GetUri().text;
  methodType = request.MethodType();
  if (const auto* response = request.Response()) {
    responseCode = response->StatusCode;
    isFromCache = response->IsFromCache;
    bytesIn = static_cast<std::int64_t>(response->Data.size());
    // Assigned only when there is a response, so a response without headers gives an empty list
    // rather than none.
    HeaderValues h;
    HeaderGrouper group(h);
    for (const auto& [name, value] : response->Headers) group.Add(name, IsSecretHeader(name) ? kRedacted : value);
    headers = std::move(h);
  }
  bytesOut = request.RawData ? static_cast<std::int64_t>(request.RawData->size()) : 0;
  double total = 0;
  for (const auto& event : request.Timing()) total += event.milliseconds;
  // Rounded once, after summing: three events of 0.4 give 1, where rounding them singly would give
  // 0. A total of 2.5 gives 2, 3.5 gives 4.
  durationInMilliseconds = static_cast<std::int64_t>(std::nearbyint(total));  // half to even
  timing = request.Timing();
}

const char* ReasonName(BadConnectionMessage::Reason reason) {
  switch (reason) {
    case BadConnectionMessage::Reason::Aborted: return "Aborted";
    case BadConnectionMessage::Reason::ConnectionTimedOut: return "ConnectionTimedOut";
    case BadConnectionMessage::Reason::TimedOut: return "TimedOut";
    case BadConnectionMessage::Reason::Error: return "Error";
  }
  // Reached only by a value outside the named reasons, such as a cast number.
  return "Error";
}

std::string BadConnectionMessage::ToString() const {
  return std::string("BadConnectionMessage { reason = ") + ReasonName(reason) + ", path = " + path + " }";
}

}  // namespace Orvex::Core
