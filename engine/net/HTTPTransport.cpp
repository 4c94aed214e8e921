// The transport: one thread running a curl multi handle. Requests reach it through Submit and
// Cancel (thread-safe); every change to a request happens on the main thread, through the main
// queue.
#include <curl/curl.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <iterator>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "engine/net/HTTPInternal.h"

namespace Engine {

std::atomic<std::size_t> HTTPTransport::owned{0};

namespace {

std::atomic<long> g_maxConnectionsPerHost{HTTPManager::kMaxConnectionsPerHost};

using Transfer = HTTPTransport::Transfer;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

bool HasHeader(const HeaderList& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (key.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < key.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(key[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return true;
  }
  return false;
}

// The per-host connection cap counts transfers to the same scheme, host and port.
std::string HostKey(const Uri& uri) { return uri.scheme + "://" + uri.host + ":" + std::to_string(uri.port); }

// What the transport thread keeps per transfer on the network.
struct Active {
  std::shared_ptr<Transfer> transfer;
  std::string host;  // HostKey of the transfer
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string url;
  char error[CURL_ERROR_SIZE] = {};
  HTTPResponse response;
  bool connected = false;     // the request was about to be sent on an open connection
  bool bodyTooLarge = false;  // the body passed the transfer's limit
};

// A status line's code: exactly three digits; anything else is 0 (no status).
int ParseStatusCode(std::string_view digits) {
  if (digits.size() != 3) return 0;
  int code = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    code = code * 10 + (c - '0');
  }
  return code;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& active = *static_cast<Active*>(user);
  auto& response = active.response;
  const size_t length = size * count;
  std::string_view raw(data, length);
  while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.remove_suffix(1);
  if (raw.empty()) return length;
  if (raw.substr(0, 5) == "HTTP/") {
    // A new status line: interim (100 Continue) or proxy blocks before it are dropped.
    response.Headers.clear();
    response.Message.clear();
    response.StatusCode = 0;
    const size_t codeStart = raw.find(' ');
    if (codeStart != std::string_view::npos) {
      std::string_view rest = raw.substr(codeStart + 1);
      const size_t codeEnd = rest.find(' ');
      response.StatusCode = ParseStatusCode(rest.substr(0, codeEnd));
      if (codeEnd != std::string_view::npos) response.Message = std::string(Trim(rest.substr(codeEnd + 1)));
    }
    return length;
  }
  if ((raw.front() == ' ' || raw.front() == '\t') && !response.Headers.empty()) {
    // A folded continuation of the previous header.
    auto& value = response.Headers.back().second;
    value += ' ';
    value += Trim(raw);
    return length;
  }
  const size_t colon = raw.find(':');
  if (colon == std::string_view::npos) return length;
  response.Headers.emplace_back(std::string(Trim(raw.substr(0, colon))), std::string(Trim(raw.substr(colon + 1))));
  return length;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& active = *static_cast<Active*>(user);
  const size_t length = size * count;
  const std::uint64_t limit = active.transfer->maxBodyBytes;
  if (limit > 0 && active.response.Data.size() + length > limit) {
    // A body without a (truthful) length: stop reading at the limit instead of holding it all.
    active.bodyTooLarge = true;
    return 0;
  }
  active.response.Data.append(data, length);
  return length;
}

// Whether this process has used up its file descriptors (curl then only says it could not connect).
bool AtOpenFileLimit(long osErrno) {
  if (osErrno == EMFILE || osErrno == ENFILE) return true;
  const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (probe >= 0) {
    ::close(probe);
    return false;
  }
  return errno == EMFILE || errno == ENFILE;
}

std::string OpenFileLimitMessage() {
  rlimit limit{};
  std::string text = "Too many open files: the process reached its limit of open files";
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    text += " (" + std::to_string(limit.rlim_cur) + ")";
  return text + ", so no connection could be opened.";
}

int OnPrereq(void* user, char*, char*, int, int) {
  static_cast<Active*>(user)->connected = true;
  return CURL_PREREQFUNC_OK;
}

std::vector<TimingEvent> TimingOf(CURL* easy) {
  curl_off_t lookup = 0, connect = 0, tls = 0, firstByte = 0, total = 0;
  curl_easy_getinfo(easy, CURLINFO_NAMELOOKUP_TIME_T, &lookup);
  curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connect);
  curl_easy_getinfo(easy, CURLINFO_APPCONNECT_TIME_T, &tls);
  curl_easy_getinfo(easy, CURLINFO_STARTTRANSFER_TIME_T, &firstByte);
  curl_easy_getinfo(easy, CURLINFO_TOTAL_TIME_T, &total);
  // No first byte: the whole rest was spent waiting.
  if (firstByte <= 0) {
    firstByte = total;
    total = 0;
  }
  const std::pair<const char*, curl_off_t> stages[] = {
      {"DNS Lookup", lookup},        {"TCP Connection", connect}, {"TLS Negotiation", tls},
      {"Waiting (TTFB)", firstByte}, {"Receiving", total},
  };
  std::vector<TimingEvent> events;
  curl_off_t previous = 0;
  for (const auto& [name, cumulative] : stages) {
    if (cumulative <= 0) continue;  // not reached (or no TLS)
    const curl_off_t spent = cumulative > previous ? cumulative - previous : 0;
    events.push_back({name, static_cast<double>(spent) / 1000.0});
    if (cumulative > previous) previous = cumulative;
  }
  return events;
}

class Worker {
 public:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    ApplyConnectionLimit();
    thread_ = std::thread([this] { Loop(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    // Process exit: what is still under way is abandoned, and its callback never runs.
    for (auto& transfer : abandoned_) HTTPTransport::Drop(*transfer);
    abandoned_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Submit(std::shared_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
  }

  void Cancel(std::shared_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex_);
      cancels_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
  }

 private:
  // Browsers' rule: a few connections per host, reused. Further transfers wait here, in order, and
  // are handed to curl as connections free: curl's own queue would run their time-outs while they
  // wait (a burst longer than a time-out failed its last requests as "Connection Timed Out!"),
  // and it lets a newcomer that finds an idle connection pass a waiting request, so a request
  // that needs a fresh connection (one that changes state) could be passed again and again.
  void ApplyConnectionLimit() {
    const long perHost = g_maxConnectionsPerHost.load();
    if (perHost == appliedPerHost_) return;
    appliedPerHost_ = perHost;
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, perHost);
    curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, std::max(4 * perHost, 24L));
  }

  void Loop() {
    for (;;) {
      ApplyConnectionLimit();
      std::vector<std::shared_ptr<Transfer>> incoming, cancels;
      bool stopping;
      {
        std::lock_guard lock(mutex_);
        incoming.swap(incoming_);
        cancels.swap(cancels_);
        stopping = stopping_;
      }
      if (stopping) {
        for (auto& transfer : incoming) abandoned_.push_back(std::move(transfer));
        for (auto& [host, queue] : waiting_)
          for (auto& transfer : queue) abandoned_.push_back(std::move(transfer));
        waiting_.clear();
        while (!byTransfer_.empty()) abandoned_.push_back(Remove(byTransfer_.begin()->second));
        return;
      }
      for (auto& transfer : incoming) Begin(std::move(transfer));
      for (auto& transfer : cancels) {
        if (auto it = byTransfer_.find(transfer.get()); it != byTransfer_.end()) Remove(it->second);
        else ForgetWaiting(*transfer);
      }
      StartWaiting();

      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &left))
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
      // Transfers started now are due at once: curl's time-out for the poll says so.
      StartWaiting();
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

  void Begin(std::shared_ptr<Transfer> transfer) {
    if (!transfer->cacheDirectory.empty()) {
      const auto started = std::chrono::steady_clock::now();
      auto response = std::make_unique<HTTPResponse>();
      if (HTTPCacheStore::LoadFresh(transfer->cacheDirectory, transfer->uri, *response)) {
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
        transfer->state = HTTPRequestStates::Finished;
        transfer->response = std::move(response);
        transfer->timing = {{"Loading from cache", spent.count()}};
        HTTPTransport::PostProcessing(transfer);
        HTTPTransport::PostCompletion(std::move(transfer), false);
        return;
      }
    }
    std::string host = HostKey(transfer->uri);
    auto& queue = waiting_[host];
    if (!queue.empty() || Running(host) >= appliedPerHost_) {
      queue.push_back(std::move(transfer));  // stays Queued; its time-outs have not started
      return;
    }
    waiting_.erase(host);
    Start(std::move(transfer), std::move(host));
  }

  // Hands waiting transfers to curl, oldest first, while their host has a connection to spare.
  void StartWaiting() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      auto& queue = it->second;
      while (!queue.empty() && Running(it->first) < appliedPerHost_) {
        std::shared_ptr<Transfer> next = std::move(queue.front());
        queue.pop_front();
        Start(std::move(next), it->first);
      }
      it = queue.empty() ? waiting_.erase(it) : std::next(it);
    }
  }

  long Running(const std::string& host) const {
    const auto it = running_.find(host);
    return it == running_.end() ? 0 : it->second;
  }

  void ForgetWaiting(const Transfer& transfer) {
    auto it = waiting_.find(HostKey(transfer.uri));
    if (it == waiting_.end()) return;
    std::erase_if(it->second, [&transfer](const std::shared_ptr<Transfer>& t) { return t.get() == &transfer; });
    if (it->second.empty()) waiting_.erase(it);
  }

  void Start(std::shared_ptr<Transfer> transfer, std::string host) {
    HTTPTransport::PostProcessing(transfer);
    auto active = std::make_unique<Active>();
    Active& a = *active;
    a.transfer = transfer;
    a.host = std::move(host);
    a.easy = curl_easy_init();
    if (!a.easy) {
      transfer->state = HTTPRequestStates::Error;
      transfer->exception = std::make_exception_ptr(HTTPTransportException("Cannot create a transfer."));
      HTTPTransport::PostCompletion(std::move(transfer), false);
      return;
    }
    const Uri& uri = transfer->uri;
    const bool defaultPort = (uri.scheme == "https" && uri.port == 443) || (uri.scheme == "http" && uri.port == 80);
    a.url = uri.scheme + "://" + uri.host + (defaultPort ? "" : ":" + std::to_string(uri.port)) + uri.pathAndQuery;

    CURL* e = a.easy;
    curl_easy_setopt(e, CURLOPT_URL, a.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &a);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, a.error);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &a);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &a);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &OnPrereq);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, &a);
    if (transfer->connectTimeoutMs > 0) curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, transfer->connectTimeoutMs);
    if (transfer->timeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, transfer->timeoutMs);
    // A HEAD answer states the length of a body it does not send.
    if (transfer->maxBodyBytes > 0 && transfer->method != HTTPMethods::Head)
      curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBodyBytes));

    switch (transfer->method) {
      case HTTPMethods::Get:
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        break;
      case HTTPMethods::Head:
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        break;
      case HTTPMethods::Post:
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        break;
      case HTTPMethods::Put:
      case HTTPMethods::Patch:
      case HTTPMethods::Delete:
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, MethodName(transfer->method));
        break;
    }
    // curl sends a request again, on a new connection, when a reused one closes before any answer:
    // the server may have read it and acted already, so a purchase or a grant would be made twice
    // without the caller knowing. A request that changes state therefore goes on a connection of
    // its own that nothing can have closed under it; a close then fails it as a network error, and
    // the caller's own rules decide. Reads keep the reuse and its silent retry.
    if (transfer->method != HTTPMethods::Get && transfer->method != HTTPMethods::Head)
      curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    if (transfer->body) {
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, transfer->body->data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body->size()));
    }

    for (const auto& [name, value] : transfer->headers) {
      // "Name;" is how curl sends a header with an empty value.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      a.headers = curl_slist_append(a.headers, line.c_str());
    }
    if (!HasHeader(transfer->headers, "Expect")) a.headers = curl_slist_append(a.headers, "Expect:");
    if (transfer->body && !HasHeader(transfer->headers, "Content-Type")) {
      // Form fields say what they are; a raw body goes with the caller's type or none (never
      // curl's default form type).
      a.headers = curl_slist_append(
          a.headers, transfer->bodyIsForm ? "Content-Type: application/x-www-form-urlencoded" : "Content-Type:");
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, a.headers);

    byTransfer_[transfer.get()] = &a;
    ++running_[a.host];
    actives_.emplace(&a, std::move(active));
    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
      Remove(&a);
      transfer->state = HTTPRequestStates::Error;
      transfer->exception = std::make_exception_ptr(HTTPTransportException("Cannot start a transfer."));
      HTTPTransport::PostCompletion(std::move(transfer), false);
    }
  }

  void Finish(CURL* easy, CURLcode result) {
    Active* a = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&a));
    Transfer& transfer = *a->transfer;
    transfer.timing = TimingOf(easy);
    transfer.sent = a->connected;
    if (result == CURLE_OK) {
      if (a->response.StatusCode == 0) {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        a->response.StatusCode = static_cast<int>(code);
      }
      transfer.state = HTTPRequestStates::Finished;
      transfer.response = std::make_unique<HTTPResponse>(std::move(a->response));
      if (!transfer.cacheDirectory.empty())
        HTTPCacheStore::StoreIfCacheable(transfer.cacheDirectory, transfer.uri, *transfer.response);
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      // curl applies the shorter of the two limits while connecting.
      const bool totalLimitFirst = transfer.timeoutMs > 0 && transfer.timeoutMs < transfer.connectTimeoutMs;
      transfer.state =
          a->connected || totalLimitFirst ? HTTPRequestStates::TimedOut : HTTPRequestStates::ConnectionTimedOut;
    } else if (a->bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      transfer.state = HTTPRequestStates::Error;
      transfer.exception = std::make_exception_ptr(HTTPTransportException(
          "The response body is larger than the limit of " + std::to_string(transfer.maxBodyBytes) + " bytes."));
    } else {
      transfer.state = HTTPRequestStates::Error;
      long osErrno = 0;
      curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osErrno);
      std::string text = a->error[0] ? std::string(a->error) : std::string(curl_easy_strerror(result));
      if (result == CURLE_COULDNT_CONNECT && AtOpenFileLimit(osErrno)) text = OpenFileLimitMessage();
      transfer.exception = std::make_exception_ptr(HTTPTransportException(text));
    }
    std::shared_ptr<Transfer> done = Remove(a);
    HTTPTransport::PostCompletion(std::move(done), false);
  }

  // Takes the transfer off the network and frees what the transport held for it.
  std::shared_ptr<Transfer> Remove(Active* a) {
    curl_multi_remove_handle(multi_, a->easy);
    curl_easy_cleanup(a->easy);
    curl_slist_free_all(a->headers);
    std::shared_ptr<Transfer> transfer = std::move(a->transfer);
    byTransfer_.erase(transfer.get());
    if (auto it = running_.find(a->host); it != running_.end() && --it->second == 0) running_.erase(it);
    actives_.erase(a);  // frees *a
    return transfer;
  }

  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> incoming_;  // guarded by mutex_
  std::vector<std::shared_ptr<Transfer>> cancels_;   // guarded by mutex_
  bool stopping_ = false;                            // guarded by mutex_

  // Transport thread only (then the destructor, after the join).
  CURLM* multi_ = nullptr;
  long appliedPerHost_ = -1;
  std::unordered_map<Active*, std::unique_ptr<Active>> actives_;
  std::unordered_map<Transfer*, Active*> byTransfer_;
  std::unordered_map<std::string, long> running_;  // transfers handed to curl, by host
  std::unordered_map<std::string, std::deque<std::shared_ptr<Transfer>>> waiting_;  // by host, oldest first
  std::vector<std::shared_ptr<Transfer>> abandoned_;
  std::thread thread_;
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

// A posted completion. When the main queue drops it unrun (engine shutdown), the request is let go
// without its callback.
struct PendingCompletion {
  std::shared_ptr<Transfer> transfer;
  bool aborted = false;
  bool ran = false;
  ~PendingCompletion() {
    if (!ran) HTTPTransport::Drop(*transfer);
  }
};

}  // namespace

std::string HTTPTransport::EncodeForm(const HeaderList& fields) {
  auto escape = [](const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
  };
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += escape(name);
    body += '=';
    body += escape(value);
  }
  return body;
}

void HTTPTransport::Start() {
  TheWorker();
}

void HTTPTransport::Submit(std::shared_ptr<Transfer> transfer) {
  TheWorker().Submit(std::move(transfer));
}

void HTTPTransport::Cancel(std::shared_ptr<Transfer> transfer) {
  TheWorker().Cancel(std::move(transfer));
}

void HTTPTransport::PostProcessing(std::shared_ptr<Transfer> transfer) {
  MainThread::Post([transfer = std::move(transfer)] { MarkProcessing(*transfer); });
}

void HTTPTransport::PostCompletion(std::shared_ptr<Transfer> transfer, bool aborted) {
  auto pending = std::make_shared<PendingCompletion>();
  pending->transfer = std::move(transfer);
  pending->aborted = aborted;
  MainThread::Post([pending = std::move(pending)] {
    pending->ran = true;
    Deliver(*pending->transfer, pending->aborted);
  });
}

std::unordered_set<Transfer*>& HTTPTransport::Owned() {
  static auto* set = new std::unordered_set<Transfer*>();
  return *set;
}

void HTTPTransport::Own(Transfer& transfer, std::shared_ptr<HTTPRequest> request) {
  static const bool hooked = [] {
    Runtime::AddShutdownHook(&HTTPTransport::AbortAll);
    return true;
  }();
  (void)hooked;
  transfer.owner = std::move(request);
  Owned().insert(&transfer);
  ++owned;
}

void HTTPTransport::Drop(Transfer& transfer) {
  if (!transfer.owner) return;
  std::shared_ptr<HTTPRequest> request = std::move(transfer.owner);
  Owned().erase(&transfer);
  --owned;
  request->transfer_.reset();
  // A callback that will never run still holds what its waiters wait on (a completion source),
  // often with the request held by the waiting frame: destroying it breaks that cycle, so the
  // waiters are abandoned (destroyed) instead of leaking. It goes last: its destruction may run
  // destructors that reach the transport again.
  HTTPRequest::OnRequestFinished callback = std::move(request->Callback);
  request->Callback = nullptr;
  callback = nullptr;
}

void HTTPTransport::AbortAll() {
  std::vector<std::shared_ptr<HTTPRequest>> requests;
  std::vector<Transfer*> transfers(Owned().begin(), Owned().end());
  for (Transfer* transfer : transfers) {
    if (!Owned().contains(transfer)) continue;  // let go of while an earlier callback was destroyed
    std::shared_ptr<HTTPRequest> request = transfer->owner;
    if (request->transfer_) Cancel(request->transfer_);
    if (request->state_ != HTTPRequestStates::Initial && request->state_ <= HTTPRequestStates::Processing)
      request->state_ = HTTPRequestStates::Aborted;
    Drop(*transfer);
    requests.push_back(std::move(request));  // freed together, after every callback is gone
  }
}

void HTTPTransport::MarkProcessing(Transfer& transfer) {
  if (transfer.owner && transfer.owner->state_ == HTTPRequestStates::Queued)
    transfer.owner->state_ = HTTPRequestStates::Processing;
}

void HTTPTransport::Deliver(Transfer& transfer, bool aborted) {
  if (!transfer.owner) return;
  // An Abort on the main thread wins over an outcome already on its way; its own completion follows.
  if (!aborted && transfer.owner->state_ == HTTPRequestStates::Aborted) return;
  std::shared_ptr<HTTPRequest> request = std::move(transfer.owner);
  Owned().erase(&transfer);
  --owned;
  HTTPRequest& r = *request;
  if (!aborted) {
    r.state_ = transfer.state;
    r.sent_ = transfer.sent;
    r.response_ = std::move(transfer.response);
    r.exception_ = transfer.exception;
    r.timing_ = std::move(transfer.timing);
  }
  r.transfer_.reset();
  if (!r.Callback) return;
  auto callback = r.Callback;  // the callback may replace itself
  try {
    callback(r, r.response_.get());
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

namespace HTTPManager {
void Setup() {
  HTTPTransport::Start();
  HTTPCacheStore::Open(HTTPCacheStore::Directory());
}
void SetMaxConnectionsPerHost(long connections) {
  g_maxConnectionsPerHost = std::max(1L, connections);
}
long MaxConnectionsPerHost() {
  return g_maxConnectionsPerHost.load();
}
void AbortAllForShutdown() {
  HTTPTransport::AbortAll();
}
size_t ActiveRequestCount() {
  return HTTPTransport::owned.load();
}
}  // namespace HTTPManager

}  // namespace Engine
