/*
 * Builds the messages that describe an API request when it starts, when it completes and when its
 * connection fails. The start message copies path, method, headers and form fields, replacing the
 * values of secret names; the completion message adds sizes, timing and response data. Both gather
 * headers through one helper that groups repeated names.
 */
#include "framework/core/ApiMessages.h"

#include <cmath>
#include <strings.h>

namespace Orvex::Core {

// HTTP header names ignore case, so "authorization" matches too.
bool IsSecretHeader(const std::string& name) {
  return strcasecmp(name.c_str(), "Authorization") == 0 || strcasecmp(name.c_str(), "Cookie") == 0;
}

// Field names are compared exactly, which is why client_secret and clientSecret are both listed.
bool IsSecretField(const std::string& name) {
  return name == "password" || name == "refresh_token" || name == "client_secret" || name == "access_token" ||
         name == "clientSecret";
}

namespace {
// Groups values under the first spelling seen: "Accept" followed by "accept" gives one entry named
// "Accept" with two values, in order of arrival.
void AddHeader(HeaderValues& headers, const std::string& name, std::string value) {
  for (auto& [n, values] : headers) {
    if (strcasecmp(n.c_str(), name.c_str()) == 0) {
      values.push_back(std::move(value));
      return;
    }
  }
  headers.push_back({name, {std::move(value)}});
}
}  // namespace

ApiRequestStartedMessage ApiRequestStartedMessage::For(const Engine::HTTPRequest& request, bool isBatch) {
  ApiRequestStartedMessage m;
  m.id = request.Tag;
  m.path = request.GetUri().text;
  m.isBatch = isBatch;
  // Without form fields the body keeps its default.
  if (request.HasFormFields()) {
    TextMap fields;
    for (const auto& [name, value] : request.FormFields()) fields.emplace_back(name, IsSecretField(name) ? kRedacted : value);
    m.body = std::move(fields);
  }
  for (const auto& [name, value] : request.Headers()) AddHeader(m.headers, name, IsSecretHeader(name) ? kRedacted : value);
  m.method = Engine::MethodName(request.MethodType());
  return m;
}

ApiRequestCompletedMessage::ApiRequestCompletedMessage(const Engine::HTTPRequest& request) {
  id = request.Tag;
  path = request.GetUri().text;
  methodType = request.MethodType();
  // A request that got no response leaves the response fields at their defaults.
  if (const auto* response = request.Response()) {
    responseCode = response->StatusCode;
    isFromCache = response->IsFromCache;
    bytesIn = static_cast<std::int64_t>(response->Data.size());
    HeaderValues h;
    for (const auto& [name, value] : response->Headers) AddHeader(h, name, value);
    headers = std::move(h);
  }
  bytesOut = request.RawData ? static_cast<std::int64_t>(request.RawData->size()) : 0;
  double total = 0;
  for (const auto& event : request.Timing()) total += event.milliseconds;
  // The sum is rounded once, at the end: 2.5 becomes 2 and 3.5 becomes 4.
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
  // Reached only by a value outside the enumerators.
  return "Error";
}

std::string BadConnectionMessage::ToString() const {
  return std::string("BadConnectionMessage { reason = ") + ReasonName(reason) + ", path = " + path + " }";
}

}  // namespace Orvex::Core
