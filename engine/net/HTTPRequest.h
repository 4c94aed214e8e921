#pragma once
// The engine's HTTP client (on libcurl). A request is built on the main thread, sent once, and
// completes on the main thread: its callback is delivered through the main-thread queue, so the
// awaiting code continues there. The transfer itself runs on the client's own thread.
//
//   auto request = std::make_shared<HTTPRequest>("https://host/api/v1/user", HTTPMethods::Get);
//   request->SetHeader("Authorization", "Bearer …");
//   request->Callback = [](HTTPRequest& r, HTTPResponse* response) { … };   // on the main thread
//   request->Send();
//
// States: Initial → Queued → Processing → one final state: Finished (a response arrived, whatever
// its status), Error (the transfer failed; Exception holds why), Aborted, ConnectionTimedOut (no
// connection within ConnectTimeout), TimedOut (no complete answer within Timeout). The response
// stays attached to the request after a failure status, so callers can read status, headers and
// body. Defaults: ConnectTimeout 5 s, Timeout 12 s for the whole answer (HTTPManager::SetDefaultTimeouts changes them
// for requests made afterwards). Thread-safety: use a request from the main thread only. Create
// requests with std::make_shared: a sent request keeps itself alive until its callback ran. No
// redirect is followed (a 3xx is an answer like any other).
//
// Limits: a response body larger than MaxResponseBodyBytes (HTTPManager's default, 16 MiB, unless
// changed) ends the request in Error with a message naming the limit; nothing more of it is held.
// At most HTTPManager::MaxConnectionsPerHost() connections (6) are open to one host: further requests
// wait for one of them (connections are reused), so their time-outs include that wait.
//
// Shutdown: when the engine stops, every request still under way is aborted on the network and let
// go without its callback (the callback is destroyed, so whatever waits on it is abandoned), and
// completions arriving later are discarded, never delivered to a later engine. Transfers still
// under way at process exit are abandoned the same way.
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"

namespace Engine {

enum class HTTPMethods { Get, Head, Post, Put, Delete, Patch };
const char* MethodName(HTTPMethods method);  // "GET", "POST", …

enum class HTTPRequestStates { Initial, Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

// An absolute http(s) address. Parse fails with FormatException for anything else.
struct Uri {
  std::string text;    // as given
  std::string scheme;  // "http" / "https"
  std::string host;    // without port
  int port = 0;        // explicit or the scheme's default
  std::string pathAndQuery;  // "/" at least
  static Uri Parse(const std::string& text);
  std::string Path() const;  // pathAndQuery without the query
  bool IsLoopback() const;   // 127.0.0.0/8, ::1, "localhost"
};

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// The timing events of one transfer (name lookup, connect, TLS, waiting for the first byte,
// receiving, loading from cache), in milliseconds.
struct TimingEvent {
  std::string name;
  double milliseconds = 0;
};

class HTTPResponse {
 public:
  int StatusCode = 0;
  std::string Message;    // the status text, e.g. "Not Found"
  HeaderList Headers;     // in arrival order; names as sent
  std::string Data;       // the body bytes
  bool IsFromCache = false;

  bool IsSuccess() const { return (StatusCode >= 200 && StatusCode < 300) || StatusCode == 304; }
  const std::string& DataAsText() const { return Data; }
  // Header lookups ignore the case of the name.
  std::optional<std::string> GetFirstHeaderValue(const std::string& name) const;
  std::vector<std::string> GetHeaderValues(const std::string& name) const;
};

class HTTPRequest : public std::enable_shared_from_this<HTTPRequest> {
 public:
  using OnRequestFinished = std::function<void(HTTPRequest& request, HTTPResponse* response)>;

  // FormatException when `uri` is not an absolute http(s) address.
  HTTPRequest(const std::string& uri, HTTPMethods method);
  ~HTTPRequest();

  const Uri& GetUri() const { return uri_; }
  HTTPMethods MethodType() const { return method_; }
  std::string Tag;  // the caller's id for the request

  // Headers are sent in the order set; SetHeader replaces every value of that name (ignoring case).
  void SetHeader(const std::string& name, const std::string& value);
  void AddHeader(const std::string& name, const std::string& value);
  const HeaderList& Headers() const { return headers_; }

  // Form fields, sent URL-encoded ("application/x-www-form-urlencoded" unless a Content-Type is set)
  // in the order added. GET and HEAD send no body at all.
  void AddField(const std::string& name, const std::string& value);
  const HeaderList& FormFields() const { return fields_; }
  bool HasFormFields() const { return !fields_.empty(); }
  // A raw body; replaces form fields when both are set. Sent with the caller's Content-Type, or none.
  std::optional<std::string> RawData;

  // Taken from HTTPManager::DefaultTimeouts() when the request is made.
  std::chrono::milliseconds ConnectTimeout;
  std::chrono::milliseconds Timeout;
  // The largest body accepted (HTTPManager::DefaultMaxResponseBodyBytes() when made).
  std::uint64_t MaxResponseBodyBytes;
  // When false (GET only), a fresh cached copy (see HTTPCache) answers instead of the network, and a
  // cacheable 200 answer is stored.
  bool DisableCache = true;

  OnRequestFinished Callback;

  // Starts the transfer; nothing when the request is not in its initial state.
  // InvalidOperationException when the request is not owned by a std::shared_ptr.
  void Send();
  // Ends the request as Aborted at once (the callback still runs, on the main thread), also when
  // its outcome is already on the way. A request not yet sent ends Aborted without a transfer (a
  // later Send does nothing); a request already in a final state is left as it is.
  void Abort();

  HTTPRequestStates State() const { return state_; }
  HTTPResponse* Response() const { return response_.get(); }
  std::exception_ptr Exception() const { return exception_; }
  const std::vector<TimingEvent>& Timing() const { return timing_; }
  // True once the request went out on an open connection: a failure after that (a time-out, a
  // reset, no answer) leaves open whether the server acted on it. False for a request that never
  // connected (refused, no connection within ConnectTimeout) or was answered from the cache.
  bool WasSent() const { return sent_; }

 private:
  friend struct HTTPTransport;
  Uri uri_;
  HTTPMethods method_;
  HeaderList headers_;
  HeaderList fields_;
  HTTPRequestStates state_ = HTTPRequestStates::Initial;
  bool sent_ = false;
  std::unique_ptr<HTTPResponse> response_;
  std::exception_ptr exception_;
  std::vector<TimingEvent> timing_;
  struct Transfer;
  std::shared_ptr<Transfer> transfer_;
};

// The transport error: a message and, when built from a response, that response's status code,
// status text and body.
class HTTPTransportException : public Exception {
 public:
  explicit HTTPTransportException(std::string message, std::exception_ptr inner = nullptr)
      : Exception(std::move(message), std::move(inner)) {}
  HTTPTransportException(std::string message, const HTTPResponse& response)
      : Exception(std::move(message)), StatusCode(response.StatusCode), StatusMessage(response.Message),
        Body(response.Data) {}
  int StatusCode = 0;
  std::string StatusMessage;
  std::string Body;
  // The request had gone out before it failed without an answer (HTTPRequest::WasSent): whether
  // the server acted on it is unknown.
  bool RequestSent = false;
};

namespace HTTPManager {
// A dead server must end a start with its clear error before the loading screen's taking-too-long
// watch (30 s by default) and well within 20 s: connecting gets a few seconds, the whole answer 12.
struct Timeouts {
  std::chrono::milliseconds connect{5000};
  std::chrono::milliseconds processing{12000};
};
// One-time set-up of the transport (nothing after the first call).
void Setup();
// The time-outs every request takes when it is made (5 s / 12 s unless changed), so that tests
// can provoke time-outs without waiting that long. Requests already made keep theirs. Main thread.
void SetDefaultTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds processing);
Timeouts DefaultTimeouts();
// The body limit every request takes when it is made. Main thread.
constexpr std::uint64_t kDefaultMaxResponseBodyBytes = 16ull << 20;
void SetDefaultMaxResponseBodyBytes(std::uint64_t bytes);
std::uint64_t DefaultMaxResponseBodyBytes();
// Connections open at once to one host (as browsers do); the rest queue and reuse them. The
// setting applies from the transport's next turn (tests and benchmarks widen it to compare).
constexpr long kMaxConnectionsPerHost = 6;
void SetMaxConnectionsPerHost(long connections);
long MaxConnectionsPerHost();
// Aborts every request under way without running its callback (the engine calls this when it
// stops). Main thread.
void AbortAllForShutdown();
// Requests sent (or aborted before sending) whose callback has not run yet (tests).
size_t ActiveRequestCount();
}  // namespace HTTPManager

// The response cache for downloads (images): entries by address with an expiry from the response's
// Cache-Control max-age / Expires, kept under <temporaryCachePath>/http-cache (the user's own cache
// folder unless the engine is given another), a folder of mode 0700 that is used only while it is
// this user's. Entries are stored for GETs with DisableCache false that get a 200 with a future
// expiry ("no-store" and "no-cache" answers are not stored). The cache holds at most MaxBytes()
// (least recently used entries go first); expired entries are removed when a lookup meets them.
// Main thread.
namespace HTTPCache {
constexpr std::uint64_t kDefaultMaxBytes = 50ull << 20;
void SetMaxBytes(std::uint64_t bytes);
std::uint64_t MaxBytes();
bool IsSupported();  // an engine runs (the cache lives under its temporary folder)
bool IsCachedEntityExpiresInTheFuture(const Uri& uri);
// Fills `response` (IsFromCache set) from an intact, unexpired entry; false when there is none.
// A corrupted or expired entry counts as missing and is removed; so does (without removal) a file
// that is not a regular file of this user's.
bool TryLoadFromCache(const Uri& uri, HTTPResponse& response);
std::uint64_t GetCacheSize();
// Starts clearing in the background; `onIndexSaved` runs on the main thread when done.
void BeginClear(std::function<void()> onIndexSaved);
}  // namespace HTTPCache

}  // namespace Engine
