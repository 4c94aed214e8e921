#pragma once
// Internal to the stand-in server: the HTTP/1.1 listener. It takes requests apart with cpp-httplib
// but keeps the request head as it arrived (header order and spelling) and hands the socket to the
// handler, which writes every answer byte itself. That is what lets the stand-in send duplicate,
// malformed or cut-off answers, or none at all, which a well-behaved server library refuses to do.
#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "tools/standin/StandInServer.h"

namespace VNT::Tools::internal {

struct IncomingRequest {
  RecordedRequest request;
  bool keepAlive = true;  // false: the client asked to close, or the connection is at its limit
};

// The way back to the client of one request. Writing nothing closes the connection unanswered.
class Exchange {
 public:
  virtual ~Exchange() = default;
  // Writes the bytes; false when the client is gone or the server is stopping.
  virtual bool Send(std::string_view bytes) = 0;
  // Closes the connection once the handler returns.
  virtual void CloseAfterAnswer() = 0;
  // Waits; false when the server began to stop before the time was up.
  virtual bool Sleep(std::chrono::milliseconds duration) = 0;
};

using RequestHandler = std::function<void(const IncomingRequest&, Exchange&)>;

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

class HttpListener {
 public:
  explicit HttpListener(RequestHandler handler);
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  // Binds 127.0.0.1:port (0: any free port) and serves; returns the bound port.
  // InvalidOperationException when the port cannot be bound.
  int Start(int port);
  // Ends every connection and sleep and joins all threads. Idempotent.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace VNT::Tools::internal
