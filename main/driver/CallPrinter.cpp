/*
 * Prints one line for each completed server call, with the time it took. The start message stores
 * the time in the session's map under the call's id, and the completion message looks it up,
 * removes it and prints. SubscribeCallPrinter connects the printer to the default bus and returns
 * the function that disconnects it.
 */
#include <memory>
#include <string>

#include "engine/net/HTTPRequest.h"
#include "framework/core/api/ApiMessages.h"
#include "framework/core/bus/MessageBus.h"
#include "main/driver/Printers.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

namespace {

using namespace Orvex::Core;

// The address without scheme, host and query.
std::string PathOf(const std::string& address) {
  std::string path = address;
  if (auto scheme = path.find("://"); scheme != std::string::npos) {
    // The search starts after the three characters of "://", so its own slashes are not taken for
    // the path. A host followed by /items?page=2 gives "/items"; a bare host gives "/".
    auto slash = path.find('/', scheme + 3);
    path = slash == std::string::npos ? "/" : path.substr(slash);
  }
  if (auto query = path.find('?'); query != std::string::npos) path.resize(query);
  return path;
}

// Each server call with its status and time; never headers or bodies.
class CallPrinter : public ISubscriber<ApiRequestStartedMessage>, public ISubscriber<ApiRequestCompletedMessage> {
 public:
  // Keeps a reference, so the session must outlive the printer.
  explicit CallPrinter(Session& session) : _session(session) {}
  void OnMessage(const ApiRequestStartedMessage& m) override { _session.calls[m.id] = Clock::now(); }
  void OnMessage(const ApiRequestCompletedMessage& m) override {
    auto found = _session.calls.find(m.id);
    // A completion without a recorded start prints 0 ms.
    const long ms = found == _session.calls.end() ? 0 : Milliseconds(Clock::now() - found->second);
    if (found != _session.calls.end()) _session.calls.erase(found);
    Print(std::string("server ") + Engine::MethodName(m.methodType) + " " + PathOf(m.path) + " " +
          std::to_string(m.responseCode) + (m.isFromCache ? " (cached)" : "") + ", " + std::to_string(ms) + " ms");
  }

 private:
  Session& _session;
};

}  // namespace

Unsubscribe SubscribeCallPrinter(Session& session) {
  auto printer = std::make_shared<CallPrinter>(session);
  MessageBus::Default()->Subscribe(printer);
  return [printer] { MessageBus::Default()->Unsubscribe(printer.get()); };
}

}  // namespace VNT::Driver
