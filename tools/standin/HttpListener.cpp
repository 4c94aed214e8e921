#include "tools/standin/HttpListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <httplib.h>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"

namespace VNT::Tools::internal {

// The sizes are compared first because std::equal takes its length from a alone and would read
// past a shorter b.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

namespace {

// The hundredth request on a connection is handled with keepAlive false, and the connection closes
// after it.
constexpr std::size_t kRequestsPerConnection = 100;
// How long an idle connection may wait for its next request to begin.
constexpr int kKeepAliveMilliseconds = 5000;
// Limits a single wait, not a whole transfer: a slow peer that keeps moving bytes starts it anew
// each time.
constexpr int kIoTimeoutMilliseconds = 5000;

// The callers here test only for Yes, so a timeout and a stop end their work in the same way.
enum class Ready { Yes, TimedOut, Stopping };

// Waits for `events` on `fd`, or for the stop signal, whichever comes first. Errors and hang-ups on
// `fd` count as ready: the following read or write reports them.
Ready WaitFor(int fd, short events, int stopFd, int timeoutMilliseconds) {
  pollfd fds[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
  for (;;) {
    int rc = ::poll(fds, 2, timeoutMilliseconds);
    // An interrupted poll starts over with the full timeout, so signals can lengthen the wait.
    if (rc < 0 && errno == EINTR) continue;
    // A failing poll is treated as a stop, so that callers give up instead of looping on the
    // error.
    if (rc < 0) return Ready::Stopping;
    if (rc == 0) return Ready::TimedOut;
    // Checked before the socket: when both are ready the stop wins, and a busy client cannot hold
    // up the shutdown.
    if (fds[1].revents != 0) return Ready::Stopping;
    return Ready::Yes;
  }
}

// Also drops a carriage return, but only at the end. The result is a view into the caller's text
// and must not outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// application/x-www-form-urlencoded decoding; a broken escape stays as it was sent.
std::string FormDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // For "%2F" this is 2 * 16 + 15 = 47, the slash. A "%4" at the very end fails the length
      // test above and is copied as it stands.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      // Skips the two hex digits; the loop's own increment steps past the percent sign.
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Splits before decoding, so an escaped "%26" or "%3D" ends up inside a name or value and
// separates nothing. "a=1&&b&c=x=y" gives a with "1", b with an empty value and c with "x=y".
// Order and repeated names are kept.
HeaderList ParseForm(std::string_view body) {
  HeaderList fields;
  while (!body.empty()) {
    std::size_t amp = body.find('&');
    std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    if (pair.empty()) continue;
    std::size_t eq = pair.find('=');
    std::string_view name = pair.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
    fields.emplace_back(FormDecode(name), FormDecode(value));
  }
  return fields;
}

bool StartsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreAsciiCase(text.substr(0, prefix.size()), prefix);
}

// Takes the request line and header lines apart exactly as they arrived.
void ParseHead(std::string_view head, RecordedRequest& request, std::string& version) {
  bool first = true;
  while (!head.empty()) {
    std::size_t end = head.find('\n');
    std::string_view line = head.substr(0, end);
    head = end == std::string_view::npos ? std::string_view{} : head.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      first = false;
      // The first and last spaces bound the target: "GET /api/v1/user?x=1 HTTP/1.1" gives the path
      // "api/v1/user" and the query "x=1". With a single space both positions are equal and the
      // target is empty.
      std::size_t sp1 = line.find(' ');
      std::size_t sp2 = line.rfind(' ');
      request.method = std::string(line.substr(0, sp1));
      std::string_view target = sp1 == sp2 ? std::string_view{} : line.substr(sp1 + 1, sp2 - sp1 - 1);
      // On a line without a space sp2 is npos, and npos + 1 wraps to 0: the whole line becomes the
      // version and substr does not throw.
      version = std::string(line.substr(sp2 + 1));
      std::size_t q = target.find('?');
      std::string_view path = target.substr(0, q);
      // One leading slash is dropped, because the route tables hold paths without it. Escapes in
      // the path and query are left undecoded.
      if (!path.empty() && path.front() == '/') path.remove_prefix(1);
      request.path = std::string(path);
      request.query = q == std::string_view::npos ? std::string{} : std::string(target.substr(q + 1));
      continue;
    }
    // The blank line ends the head; anything captured after it is not read as a header.
    if (line.empty()) break;
    if ((line.front() == ' ' || line.front() == '\t') && !request.headers.empty()) {
      // An obsolete folded continuation line belongs to the header before it.
      request.headers.back().second += " ";
      request.headers.back().second += std::string(Trim(line));
      continue;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    // Only the value is trimmed. Repeated headers stay separate entries in the order they arrived.
    request.headers.emplace_back(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
  }
}

// With repeated headers the first one counts; none is told apart from an empty value.
std::optional<std::string> FirstHeader(const HeaderList& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreAsciiCase(key, name)) return value;
  }
  return std::nullopt;
}

// One accepted connection. cpp-httplib reads requests through it; the head of each request is
// captured on the way. Once the handler has taken a request, whatever cpp-httplib would answer is
// dropped: the handler writes the answer (or none) itself through the Exchange side.
class Connection final : public httplib::Stream, public Exchange {
 public:
  // Both descriptors are borrowed: process_and_close_socket closes the socket and Impl closes the
  // stop signal.
  Connection(int sock, int stopFd) : sock_(sock), stopFd_(stopFd) {}

  // Must run before cpp-httplib reads the request, or the start of its head would be missing. It
  // also lets cpp-httplib write again, for answers to requests that never reach the handler.
  // closeAfter_ is not reset: once closing is asked for, it stays so.
  void BeginRequest(bool last) {
    head_.clear();
    capturing_ = true;
    discarding_ = false;
    last_ = last;
  }
  // Runs between the headers and the body, so body bytes do not pile up in head_.
  void EndOfHead() { capturing_ = false; }

  // From here on cpp-httplib's own answer is swallowed, so a handler that sends nothing leaves the
  // client without an answer.
  IncomingRequest TakeRequest(const std::string& body) {
    discarding_ = true;
    IncomingRequest incoming;
    std::string version;
    ParseHead(head_, incoming.request, version);
    incoming.request.body = body;
    auto contentType = FirstHeader(incoming.request.headers, "Content-Type");
    // Compared by prefix so that a parameter such as "; charset=utf-8" does not matter. The raw
    // body is kept beside the parsed form.
    if (contentType && StartsWithIgnoreAsciiCase(*contentType, "application/x-www-form-urlencoded")) {
      incoming.request.form = ParseForm(body);
    }
    std::string connection = FirstHeader(incoming.request.headers, "Connection").value_or("");
    // HTTP/1.0 closes unless the client asks to keep the connection, while later versions keep it
    // unless told to close.
    bool clientCloses = EqualsIgnoreAsciiCase(connection, "close") ||
                        (version == "HTTP/1.0" && !EqualsIgnoreAsciiCase(connection, "keep-alive"));
    incoming.keepAlive = !clientCloses && !last_;
    if (!incoming.keepAlive) closeAfter_ = true;
    return incoming;
  }

  bool CloseRequested() const { return closeAfter_; }

  // httplib::Stream
  bool is_readable() const override {
    return WaitFor(sock_, POLLIN, stopFd_, kIoTimeoutMilliseconds) == Ready::Yes;
  }
  bool is_writable() const override {
    // While output is being dropped the socket's state does not matter, so no time is spent
    // waiting for it.
    return discarding_ || WaitFor(sock_, POLLOUT, stopFd_, kIoTimeoutMilliseconds) == Ready::Yes;
  }
  ssize_t read(char* ptr, size_t size) override {
    if (WaitFor(sock_, POLLIN, stopFd_, kIoTimeoutMilliseconds) != Ready::Yes) return -1;
    ssize_t n;
    do {
      n = ::recv(sock_, ptr, size, 0);
    } while (n < 0 && errno == EINTR);
    if (n > 0 && capturing_) head_.append(ptr, static_cast<std::size_t>(n));
    return n;
  }
  ssize_t write(const char* ptr, size_t size) override {
    // Reports everything as written, so cpp-httplib takes its answer as sent and does not treat
    // the connection as failed.
    if (discarding_) return static_cast<ssize_t>(size);
    return SendAll(ptr, size) ? static_cast<ssize_t>(size) : -1;
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Name(::getsockname, ip, port); }
  socket_t socket() const override { return sock_; }

  // Exchange
  bool Send(std::string_view bytes) override { return SendAll(bytes.data(), bytes.size()); }
  void CloseAfterAnswer() override { closeAfter_ = true; }
  // True means the full time has passed, false that a stop cut it short.
  bool Sleep(std::chrono::milliseconds duration) override {
    // The fixed end time lets the loop wait only for what is left after an interrupted or
    // shortened poll.
    auto until = std::chrono::steady_clock::now() + duration;
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return true;
      pollfd fd{stopFd_, POLLIN, 0};
      // poll takes an int, so a longer delay is clamped and finished in further rounds.
      int rc = ::poll(&fd, 1, static_cast<int>(std::min<std::int64_t>(left.count(), INT_MAX)));
      if (rc > 0) return false;
    }
  }

 private:
  bool SendAll(const char* data, std::size_t size) {
    while (size > 0) {
      if (WaitFor(sock_, POLLOUT, stopFd_, kIoTimeoutMilliseconds) != Ready::Yes) return false;
      // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that could
      // end the process. MSG_DONTWAIT keeps send from blocking, so waiting happens in WaitFor,
      // where the stop signal is seen.
      ssize_t n = ::send(sock_, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0) {
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        return false;
      }
      // send may take only a part: of 10 bytes with 4 taken, the next round sends the other 6.
      // After a failure some bytes may therefore already be out.
      data += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  template <typename NameFunction>
  void Name(NameFunction function, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    // Set before the call, so a failure leaves an empty address and port -1.
    ip.clear();
    port = -1;
    if (function(sock_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
      auto* in = reinterpret_cast<sockaddr_in*>(&address);
      ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text));
      port = ntohs(in->sin_port);
    } else if (address.ss_family == AF_INET6) {
      auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
      ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof(text));
      port = ntohs(in6->sin6_port);
    }
    ip = text;
  }

  int sock_;
  int stopFd_;
  std::string head_;
  bool capturing_ = false;
  bool discarding_ = false;
  bool last_ = false;
  bool closeAfter_ = false;
};

// The connection whose request this thread is handling; each connection lives on one thread.
thread_local Connection* t_connection = nullptr;

// One thread per connection, so any number of delayed answers can be pending at once (a pool
// would stall once its threads were all asleep in delays).
class ThreadPerConnection final : public httplib::TaskQueue {
 public:
  // Finished threads are joined here, at the next connection, so they do not add up over a long
  // run. done is set as the thread's last step, which keeps that join short.
  void enqueue(std::function<void()> fn) override {
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (it->done->load()) {
        it->thread.join();
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    workers_.push_back({std::thread([fn = std::move(fn), done] {
                          fn();
                          done->store(true);
                        }),
                        done});
  }

  void shutdown() override {
    std::list<Worker> workers;
    {
      // The list is swapped out under the lock and joined outside it, so a slow connection does
      // not hold the mutex. It returns once the last worker has ended.
      std::lock_guard lock(mutex_);
      workers.swap(workers_);
    }
    for (auto& worker : workers) worker.thread.join();
  }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex mutex_;
  std::list<Worker> workers_;
};

class Server final : public httplib::Server {
 public:
  Server(int stopFd, RequestHandler handler) : stopFd_(stopFd), handler_(std::move(handler)) {
    // cpp-httplib takes ownership of the queue returned here and deletes it.
    new_task_queue = [] { return new ThreadPerConnection(); };
    // cpp-httplib's default adds SO_REUSEPORT, which would let a second server share a fixed
    // port silently instead of failing to bind it.
    set_socket_options([this](socket_t sock) {
      int yes = 1;
      ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
      // Kept for WidenListenQueue, which needs the descriptor after binding.
      listenFd_ = sock;
    });
    auto handle = [this](const httplib::Request& request, httplib::Response&) { Handle(request); };
    Get(".*", handle);
    Post(".*", handle);
    Put(".*", handle);
    Patch(".*", handle);
    Delete(".*", handle);
    Options(".*", handle);
  }

 private:
  void Handle(const httplib::Request& request) {
    Connection* connection = t_connection;
    // The pointer is set only while process_and_close_socket runs on this thread.
    if (connection == nullptr) return;
    IncomingRequest incoming = connection->TakeRequest(request.body);
    try {
      handler_(incoming, *connection);
    } catch (...) {
      // A broken script or route must show in the test's output, not only as a closed connection.
      std::string reason = "unknown error";
      try {
        // Rethrows the current exception to sort it by type; Engine::Exception comes first so that
        // its own Message() is used.
        throw;
      } catch (const Engine::Exception& e) {
        reason = e.Message();
      } catch (const std::exception& e) {
        reason = e.what();
      } catch (...) {
      }
      Engine::Console::LogError("Stand-in server: the handler of " + incoming.request.method + " /" +
                                incoming.request.path + " failed: " + reason);
      // The handler may have sent part of an answer, so the connection cannot carry another one.
      connection->CloseAfterAnswer();
    }
  }

 public:
  // cpp-httplib listens with a queue of 5, which refuses bursts of connections: widen it to the
  // system's maximum once bound (listen again on a listening socket only changes its queue).
  void WidenListenQueue() {
    if (listenFd_ >= 0) ::listen(listenFd_, SOMAXCONN);
  }

 private:

  bool process_and_close_socket(socket_t sock) override {
    // Heads and bodies go out in separate writes: without this the body waits for the client's
    // delayed acknowledgement (about 40 ms an answer).
    int yes = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    Connection connection(sock, stopFd_);
    t_connection = &connection;
    for (std::size_t left = kRequestsPerConnection; left > 0; --left) {
      if (WaitFor(sock, POLLIN, stopFd_, kKeepAliveMilliseconds) != Ready::Yes) break;
      // left == 1 marks the last request allowed, which TakeRequest turns into keepAlive false.
      connection.BeginRequest(left == 1);
      bool clientClosed = false;
      bool ok = process_request(connection, left == 1, clientClosed,
                                [&connection](httplib::Request&) { connection.EndOfHead(); });
      if (!ok || clientClosed || connection.CloseRequested()) break;
    }
    // Cleared before connection goes out of scope, so the thread keeps no dangling pointer.
    t_connection = nullptr;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
  }

  int stopFd_;
  RequestHandler handler_;
  int listenFd_ = -1;
};

}  // namespace

struct HttpListener::Impl {
  // stopFd must stay declared above server: members are initialised in that order, and server is
  // given its value.
  explicit Impl(RequestHandler handler) : stopFd(::eventfd(0, EFD_CLOEXEC)), server(stopFd, std::move(handler)) {}
  // Relies on Stop having joined the listening thread; closing the signal earlier would pull it
  // away from waits still using it.
  ~Impl() {
    if (stopFd >= 0) ::close(stopFd);
  }

  int stopFd;
  Server server;
  std::thread thread;
  // Set when listening ends for whatever reason, so that Start does not wait forever for a server
  // that never ran.
  std::atomic<bool> finished{false};
  std::mutex mutex;
  bool started = false;
  bool stopped = false;
};

HttpListener::HttpListener(RequestHandler handler) : impl_(std::make_unique<Impl>(std::move(handler))) {
  if (impl_->stopFd < 0) throw Engine::InvalidOperationException("Could not create the stop signal of the stand-in server.");
}

HttpListener::~HttpListener() { Stop(); }

int HttpListener::Start(int port) {
  std::lock_guard lock(impl_->mutex);
  // A stopped listener is refused even if it was never started.
  if (impl_->started || impl_->stopped) {
    throw Engine::InvalidOperationException("The stand-in server starts only once.");
  }
  int bound = -1;
  if (port == 0) {
    // Port 0 lets the system pick a free port, and the number returned is the one to connect to.
    bound = impl_->server.bind_to_any_port("127.0.0.1");
  } else if (impl_->server.bind_to_port("127.0.0.1", port)) {
    bound = port;
  }
  // started is still false here, so a failed bind leaves no thread for Stop to join.
  if (bound <= 0) {
    throw Engine::InvalidOperationException("Could not listen on 127.0.0.1:" + std::to_string(port) + ".");
  }
  impl_->server.WidenListenQueue();
  impl_->started = true;
  // The thread holds a bare pointer to Impl, which stays valid because the destructor calls Stop,
  // and that joins it first.
  impl_->thread = std::thread([impl = impl_.get()] {
    impl->server.listen_after_bind();
    impl->finished = true;
  });
  // Stop() only reaches a listener that is already running, so do not return before it is.
  while (!impl_->server.is_running() && !impl_->finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return bound;
}

// May be called repeatedly; a second caller waits on the mutex until the first is done. A handler
// must not call it, since the join below waits for the handler's own thread.
void HttpListener::Stop() {
  std::lock_guard lock(impl_->mutex);
  if (impl_->stopped) return;
  impl_->stopped = true;
  if (!impl_->started) return;
  // An eventfd takes exactly eight bytes. Nothing here reads it back, so its count stays above
  // zero and later polls see it too.
  std::uint64_t one = 1;
  // Wakes every connection, every read and every delay at once; it stays signalled.
  [[maybe_unused]] auto written = ::write(impl_->stopFd, &one, sizeof(one));
  impl_->server.stop();
  // The listening thread ends only after the task queue has joined the connection threads, so no
  // handler is running once this returns.
  if (impl_->thread.joinable()) impl_->thread.join();
}

}  // namespace VNT::Tools::internal
