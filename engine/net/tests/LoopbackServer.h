#pragma once
// Loopback peers for the HTTP client's tests: a real HTTP server on 127.0.0.1 (cpp-httplib) and a
// few raw sockets for the cases a well-behaved server cannot show.
#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine::Testing {

// Holds slow handlers until the test lets them go (at the latest when the server stops).
class Gate {
 public:
  void Wait() {
    std::unique_lock lock(mutex_);
    opened_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
  }
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

class LoopbackServer {
 public:
  LoopbackServer() = default;
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return server_; }

  // Binds a free port and serves on a thread of its own.
  void Start() {
    // One request per connection: a kept-alive connection would hold Stop() for the server's
    // keep-alive time-out.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void Stop() {
    gate.Open();
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  Gate gate;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

inline int BoundSocket(sockaddr_in& address) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return fd;
}

// A port that nothing listens on (connections are refused at once).
inline int ClosedPort() {
  sockaddr_in address{};
  int fd = BoundSocket(address);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Accepts connections in the kernel but never reads or answers.
class SilentListener {
 public:
  SilentListener() {
    sockaddr_in address{};
    fd_ = BoundSocket(address);
    ::listen(fd_, 16);
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { ::close(fd_); }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A listener whose accept queue is full, so further connection attempts are never answered.
class FullBacklogListener {
 public:
  FullBacklogListener() {
    sockaddr_in address{};
    fd_ = BoundSocket(address);
    ::listen(fd_, 0);
    port_ = ntohs(address.sin_port);
    for (int i = 0; i < 4; ++i) {
      int client = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
      clients_.push_back(client);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let the queue fill
  }
  ~FullBacklogListener() {
    for (int client : clients_) ::close(client);
    ::close(fd_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> clients_;
};

// Answers one connection with canned bytes, whatever it was asked.
class RawResponder {
 public:
  explicit RawResponder(std::string reply) : reply_(std::move(reply)) {
    sockaddr_in address{};
    fd_ = BoundSocket(address);
    ::listen(fd_, 4);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawResponder() {
    ::shutdown(fd_, SHUT_RDWR);
    thread_.join();
    ::close(fd_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The request as it arrived on the wire.
  std::string Received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  void Serve() {
    int client = ::accept(fd_, nullptr, nullptr);
    if (client < 0) return;
    std::string request;
    char buffer[4096];
    auto receive = [&] {
      ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got > 0) request.append(buffer, static_cast<size_t>(got));
      return got > 0;
    };
    while (request.find("\r\n\r\n") == std::string::npos && receive()) {
    }
    const size_t headEnd = request.find("\r\n\r\n");
    size_t bodyLength = 0;
    std::string head = request.substr(0, headEnd);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (size_t at = head.find("\r\ncontent-length:"); at != std::string::npos)
      bodyLength = std::stoul(head.substr(at + 18));
    while (headEnd != std::string::npos && request.size() < headEnd + 4 + bodyLength && receive()) {
    }
    {
      std::lock_guard lock(mutex_);
      received_ = request;
    }
    ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    ::close(client);
  }

  std::string reply_;
  std::mutex mutex_;
  std::string received_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// A keep-alive server that answers GETs with "ok" on the same connection, and closes a connection
// without an answer once it has read a request of any other method (counted by method), or the
// first GET of "/drop-once". So a request sent on a reused connection meets a close before any
// answer, the case where a client may send it a second time.
class ClosingAfterWriteServer {
 public:
  ClosingAfterWriteServer() {
    sockaddr_in address{};
    fd_ = BoundSocket(address);
    ::listen(fd_, 16);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }
  ~ClosingAfterWriteServer() {
    ::shutdown(fd_, SHUT_RDWR);
    acceptor_.join();
    {
      std::lock_guard lock(mutex_);
      for (int client : clients_) ::shutdown(client, SHUT_RDWR);
    }
    for (auto& thread : connections_) thread.join();
    for (int client : clients_) ::close(client);
    ::close(fd_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // How many requests of `method` arrived, and how many connections were opened.
  int Arrived(const std::string& method) {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const auto& seen : methods_) count += seen == method ? 1 : 0;
    return count;
  }
  int Connections() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(clients_.size());
  }

 private:
  void Accept() {
    for (;;) {
      int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      std::lock_guard lock(mutex_);
      clients_.push_back(client);
      connections_.emplace_back([this, client] { Serve(client); });
    }
  }

  void Serve(int client) {
    std::string pending;
    char buffer[4096];
    for (;;) {
      size_t headEnd;
      while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        pending.append(buffer, static_cast<size_t>(got));
      }
      std::string head = pending.substr(0, headEnd);
      for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      size_t bodyLength = 0;
      if (size_t at = head.find("\r\ncontent-length:"); at != std::string::npos)
        bodyLength = std::stoul(head.substr(at + 18));
      while (pending.size() < headEnd + 4 + bodyLength) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        pending.append(buffer, static_cast<size_t>(got));
      }
      const std::string method = pending.substr(0, pending.find(' '));
      const size_t pathStart = method.size() + 1;
      const std::string path = pending.substr(pathStart, pending.find(' ', pathStart) - pathStart);
      pending.erase(0, headEnd + 4 + bodyLength);
      bool drop = method != "GET";
      {
        std::lock_guard lock(mutex_);
        methods_.push_back(method);
        if (method == "GET" && path == "/drop-once" && !droppedGet_) drop = droppedGet_ = true;
      }
      if (drop) {
        ::shutdown(client, SHUT_RDWR);
        return;
      }
      const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";
      ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
  }

  std::mutex mutex_;
  std::vector<int> clients_;              // guarded by mutex_
  std::vector<std::thread> connections_;  // guarded by mutex_ until the acceptor ends
  std::vector<std::string> methods_;      // guarded by mutex_
  bool droppedGet_ = false;               // guarded by mutex_
  int fd_ = -1;
  int port_ = 0;
  std::thread acceptor_;
};

}  // namespace Engine::Testing
