/*
 * Collects headers, fields and limits in an HTTPRequest and, on Send, copies them into a Transfer
 * that the transport thread can read without touching the request again. From Initial, a request
 * either goes out through Send or ends at once through Abort. Both paths register the transfer
 * with Own first, so that the completion posted later finds an owner and runs the callback. The
 * process-wide defaults are plain variables without a lock, read when a request is constructed.
 */
#include "engine/net/HTTPRequest.h"

#include <cctype>

#include "engine/async/ThreadCheck.h"
#include "engine/net/HTTPInternal.h"

namespace Engine {

namespace {

// The size check also keeps b[i] in range. The casts matter because tolower is undefined for
// negative char values.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

const char* MethodName(HTTPMethods method) {
  switch (method) {
    case HTTPMethods::Get:
      return "GET";
    case HTTPMethods::Head:
      return "HEAD";
    case HTTPMethods::Post:
      return "POST";
    case HTTPMethods::Put:
      return "PUT";
    case HTTPMethods::Delete:
      return "DELETE";
    case HTTPMethods::Patch:
      return "PATCH";
  }
  // Reached only by a value outside the enumerators.
  return "GET";
}

// An empty optional means the header is absent; a header sent without a value gives an empty
// string.
std::optional<std::string> HTTPResponse::GetFirstHeaderValue(const std::string& name) const {
  for (const auto& [key, value] : Headers)
    if (EqualsIgnoreCase(key, name)) return value;
  return std::nullopt;
}

std::vector<std::string> HTTPResponse::GetHeaderValues(const std::string& name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : Headers)
    if (EqualsIgnoreCase(key, name)) values.push_back(value);
  return values;
}

namespace {
HTTPManager::Timeouts defaultTimeouts;
std::uint64_t defaultMaxBodyBytes = HTTPManager::kDefaultMaxResponseBodyBytes;
}  // namespace

namespace HTTPManager {
void SetDefaultTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds processing) {
  defaultTimeouts = {connect, processing};
}
Timeouts DefaultTimeouts() { return defaultTimeouts; }
void SetDefaultMaxResponseBodyBytes(std::uint64_t bytes) { defaultMaxBodyBytes = bytes; }
std::uint64_t DefaultMaxResponseBodyBytes() { return defaultMaxBodyBytes; }
}  // namespace HTTPManager

HTTPRequest::HTTPRequest(const std::string& uri, HTTPMethods method)
    : ConnectTimeout(defaultTimeouts.connect), Timeout(defaultTimeouts.processing),
      MaxResponseBodyBytes(defaultMaxBodyBytes), uri_(Uri::Parse(uri)),
      method_(method) {}

HTTPRequest::~HTTPRequest() = default;

namespace {
// A header line is one line: a name or value carrying CR, LF or NUL (a token the server sent, say)
// could otherwise add headers of its own to the request.
void CheckHeader(const std::string& name, const std::string& value) {
  // The explicit length 3 keeps the NUL in the set; without it the string would end after CR LF.
  auto bad = [](const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; };
  // A colon in the name would move the split between name and value. A name with control
  // characters is shown as "?" to keep them out of the message.
  if (name.empty() || bad(name) || bad(value) || name.find(':') != std::string::npos)
    throw ArgumentException("Invalid HTTP header '" + (bad(name) ? std::string("?") : name) + "'.", "name");
}
}  // namespace

void HTTPRequest::SetHeader(const std::string& name, const std::string& value) {
  CheckHeader(name, value);
  // The first header of that name keeps its place; later ones go.
  bool replaced = false;
  // With A:1, B:2, a:3, setting "a" to 9 leaves a:9, B:2: the kept entry also takes the new
  // spelling. erase already returns the next element, so that branch must not advance.
  for (auto it = headers_.begin(); it != headers_.end();) {
    if (!EqualsIgnoreCase(it->first, name)) {
      ++it;
    } else if (!replaced) {
      *it = {name, value};
      replaced = true;
      ++it;
    } else {
      it = headers_.erase(it);
    }
  }
  if (!replaced) headers_.emplace_back(name, value);
}

void HTTPRequest::AddHeader(const std::string& name, const std::string& value) {
  CheckHeader(name, value);
  headers_.emplace_back(name, value);
}

// Needs no CheckHeader, since EncodeForm escapes names and values.
void HTTPRequest::AddField(const std::string& name, const std::string& value) {
  fields_.emplace_back(name, value);
}

void HTTPRequest::Send() {
  VNT_EXPECT_MAIN_THREAD("HTTPRequest::Send");
  if (state_ != HTTPRequestStates::Initial) return;
  auto self = weak_from_this().lock();
  // Thrown before anything changes, so the request stays Initial.
  if (!self) throw InvalidOperationException("An HTTPRequest is sent only when created with std::make_shared.");

  auto transfer = std::make_shared<Transfer>();
  transfer->uri = uri_;
  transfer->method = method_;
  transfer->headers = headers_;
  // GET and HEAD carry no body.
  if (method_ != HTTPMethods::Get && method_ != HTTPMethods::Head) {
    // Tests presence, not content: an empty RawData still wins over the fields and sends an empty
    // body.
    if (RawData) {
      transfer->body = *RawData;
    } else if (!fields_.empty()) {
      transfer->body = HTTPTransport::EncodeForm(fields_);
      transfer->bodyIsForm = true;
    } else if (method_ != HTTPMethods::Delete) {
      transfer->body = std::string();  // POST, PUT and PATCH always state their length
    }
  }
  // With zero or less, the transport leaves the matching curl option unset.
  transfer->connectTimeoutMs = static_cast<long>(ConnectTimeout.count());
  transfer->timeoutMs = static_cast<long>(Timeout.count());
  transfer->maxBodyBytes = MaxResponseBodyBytes;
  // Looked up here because Directory belongs to the main thread. An empty result turns off both
  // lookup and storing.
  if (method_ == HTTPMethods::Get && !DisableCache) transfer->cacheDirectory = HTTPCacheStore::Directory();

  // Request and transfer now hold each other until Deliver or Drop takes the owner out. Submit
  // comes last, as the inputs may not change after it.
  HTTPTransport::Own(*transfer, std::move(self));
  transfer_ = transfer;
  state_ = HTTPRequestStates::Queued;
  HTTPTransport::Submit(std::move(transfer));
}

void HTTPRequest::Abort() {
  switch (state_) {
    case HTTPRequestStates::Initial: {
      // Never sent: ends Aborted without a transfer, and a later Send does nothing.
      state_ = HTTPRequestStates::Aborted;
      auto self = weak_from_this().lock();
      if (!self) return;  // nothing can keep the request alive until a callback
      // A blank transfer, never submitted: it only carries the owner to the completion, whose
      // callback gets a null response.
      transfer_ = std::make_shared<Transfer>();
      HTTPTransport::Own(*transfer_, std::move(self));
      HTTPTransport::PostCompletion(transfer_, true);
      return;
    }
    case HTTPRequestStates::Queued:
    case HTTPRequestStates::Processing:
      // Deliver discards an ordinary completion once it sees this state, so only the aborted one
      // posted below runs the callback.
      state_ = HTTPRequestStates::Aborted;
      HTTPTransport::Cancel(transfer_);
      HTTPTransport::PostCompletion(transfer_, true);
      return;
    // A second Abort lands here and posts no second completion.
    default:
      return;
  }
}

}  // namespace Engine
