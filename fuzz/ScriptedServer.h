#pragma once
// The game-server client on scripted answers, for the status-policy and token-reply targets.
//
// A fuzz input is a first line of options, then the answers the server gives to the requests in
// the order they are sent, separated by lines "====". An answer reads like an HTTP response:
//
//   401
//   servertime: 1709555696
//
//   {"code":"x"}
//   ====
//   200 finished
//
//   {"access_token":"a","refresh_token":"r"}
//
// Its first line is the status code and optionally how the transfer ended ("finished", the
// default; "error", "aborted", "connect-timeout", "timeout"; "cached" for a finished answer from
// the response cache); header lines "name: value" follow up to an empty line; the rest is the body.
// A request sent after the last answer ends with a transport error.
//
// The real ApiClient runs over ScriptedRequestFactory: requests are built by the real
// ApiRequestFactory and awaited through the real HttpRequestTaskExtensions; only the transfer is
// replaced, through Engine's HTTPRequest test seam. Everything completes inside the call.
#include <strings.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "engine/net/HTTPRequest.h"
#include "engine/net/testing/HTTPRequestSeam.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/core/api/TokenDataSource.h"

namespace Fuzz {

struct Answer {
  Engine::HTTPRequestStates state = Engine::HTTPRequestStates::Finished;
  bool fromCache = false;
  int status = 0;
  Engine::HeaderList headers;
  std::string body;
};

inline std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

inline Answer ParseAnswer(std::string_view text) {
  Answer answer;
  std::string_view first = TakeLine(text);
  const std::size_t space = first.find(' ');
  const std::string_view code = first.substr(0, space);
  std::from_chars(code.data(), code.data() + code.size(), answer.status);
  const std::string_view how = space == std::string_view::npos ? std::string_view() : first.substr(space + 1);
  if (how == "error") answer.state = Engine::HTTPRequestStates::Error;
  else if (how == "aborted") answer.state = Engine::HTTPRequestStates::Aborted;
  else if (how == "connect-timeout") answer.state = Engine::HTTPRequestStates::ConnectionTimedOut;
  else if (how == "timeout") answer.state = Engine::HTTPRequestStates::TimedOut;
  else if (how == "cached") answer.fromCache = true;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    if (line.empty()) break;
    const std::size_t colon = line.find(':');
    std::string_view name = line.substr(0, colon);
    std::string_view value = colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
    if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    answer.headers.emplace_back(std::string(name), std::string(value));
  }
  answer.body = std::string(text);
  return answer;
}

// The options line, then the answers.
inline std::string_view ParseScript(std::string_view text, std::deque<Answer>& answers) {
  const std::string_view options = TakeLine(text);
  static constexpr std::string_view kSeparator = "\n====\n";
  while (!text.empty()) {
    const std::size_t end = text.find(kSeparator);
    answers.push_back(ParseAnswer(text.substr(0, end)));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + kSeparator.size());
  }
  return options;
}

class ScriptedRequestFactory final : public Orvex::Core::IRequestFactory {
 public:
  explicit ScriptedRequestFactory(std::deque<Answer> answers) : answers_(std::move(answers)) {}

  RequestPtr CreateRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                           const Orvex::Core::TextMap* headers) override {
    return real_.CreateRequest(baseURL, path, method, headers);
  }
  RequestPtr CreateFormDataRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                                   const Orvex::Core::TextMap* headers,
                                   const Orvex::Core::TextMap* parameters = nullptr) override {
    ++grants;
    return real_.CreateFormDataRequest(baseURL, path, method, headers, parameters);
  }
  RequestPtr CreateJsonRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                               const Orvex::Core::TextMap* headers, const nlohmann::ordered_json* data = nullptr) override {
    return real_.CreateJsonRequest(baseURL, path, method, headers, data);
  }
  RequestPtr CreateJsonRequest(const std::string& baseURL, const std::string& path, Engine::HTTPMethods method,
                               const Orvex::Core::TextMap* headers, const Orvex::Core::JsonBytes& data) override {
    return real_.CreateJsonRequest(baseURL, path, method, headers, data);
  }

  Engine::Task<std::string> GetAsStringAsync(RequestPtr request) override {
    Engine::Testing::HoldRequest(*request);
    auto text = Orvex::Core::HttpRequestTaskExtensions::GetStringAsync(request);
    if (answers_.empty()) {
      Engine::Testing::CompleteHeldRequest(*request, Engine::HTTPRequestStates::Error, nullptr,
                                           std::make_exception_ptr(Engine::Exception("Couldn't connect to server")));
      return text;
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    std::unique_ptr<Engine::HTTPResponse> response;
    if (answer.state == Engine::HTTPRequestStates::Finished) {
      response = std::make_unique<Engine::HTTPResponse>();
      response->StatusCode = answer.status;
      response->Message = "Status";
      response->Headers = answer.headers;
      response->Data = answer.body;
      response->IsFromCache = answer.fromCache;
    }
    std::exception_ptr error;
    if (answer.state == Engine::HTTPRequestStates::Error)
      error = std::make_exception_ptr(Engine::Exception("Failure when receiving data from the peer"));
    consumed.push_back(std::move(answer));
    Engine::Testing::CompleteHeldRequest(*request, consumed.back().state, std::move(response), error);
    return text;
  }

  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetAsTexture2DAsync(RequestPtr, Engine::CancellationToken) override {
    throw Engine::NotImplementedException();
  }

  std::vector<Answer> consumed;  // in the order they were given
  int grants = 0;                // token grants built (form-data requests)

 private:
  Orvex::Core::ApiRequestFactory real_;
  std::deque<Answer> answers_;
};

class MemoryTokenStore final : public Orvex::Core::ITokenDataSource {
 public:
  Orvex::Core::OAuthToken GetToken(const std::string&) override { return token; }
  void SetToken(const std::string&, const Orvex::Core::OAuthToken& value) override {
    token = value;
    ++writes;
  }
  void RemoveToken(const std::string&) override { token = {}; }

  Orvex::Core::OAuthToken token{"access-0", "refresh-0"};
  int writes = 0;
};

class Recorder final : public Orvex::Core::ISubscriber<Orvex::Core::ServerTimestampUpdateMessage>,
                       public Orvex::Core::ISubscriber<Orvex::Core::ApiTokenUpdatedMessage> {
 public:
  void OnMessage(const Orvex::Core::ServerTimestampUpdateMessage& message) override {
    serverTimes.push_back(message.serverTimestamp);
  }
  void OnMessage(const Orvex::Core::ApiTokenUpdatedMessage& message) override { tokens.push_back(message.token); }

  std::vector<std::int64_t> serverTimes;
  std::vector<Orvex::Core::OAuthToken> tokens;
};

// One engine for the whole run (the client reads the application's version from it); its console
// is captured, and emptied for each input, so logged failures neither flood the output nor pile up.
class Environment {
 public:
  static Environment& Get() {
    static Environment environment;
    return environment;
  }
  void BeginInput() { console_.Clear(); }

  // Steps frames until `done` (work that hops to a worker and back); false after 10 s.
  template <class Done>
  bool Pump(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      harness_.RunFrames(1, 0.0);
      std::this_thread::yield();
    }
    return true;
  }

 private:
  Environment() = default;
  Engine::Testing::EngineHarness harness_;
  Engine::ConsoleCapture console_;
};

// The client, its bus and its collaborators for one input.
struct ClientUnderTest {
  explicit ClientUnderTest(std::deque<Answer> answers)
      : bus(std::make_shared<Orvex::Core::MessageBus>()),
        factory(std::make_shared<ScriptedRequestFactory>(std::move(answers))),
        tokens(std::make_shared<MemoryTokenStore>()),
        recorder(std::make_shared<Recorder>()) {
    bus->Subscribe(recorder);
    client = Orvex::Core::ApiClient::Create("client-id", "client-secret", "https://game.example/", 1, tokens, factory, bus,
                                            "device-user");
  }

  // Every published server time is the number in a "servertime" header of a live answer.
  bool ServerTimesComeFromHeaders() const {
    for (std::int64_t published : recorder->serverTimes) {
      bool found = false;
      for (const Answer& answer : factory->consumed) {
        if (answer.fromCache) continue;
        for (const auto& [name, value] : answer.headers) {
          std::int64_t number = 0;
          const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
          if (strcasecmp(name.c_str(), "servertime") == 0 && error == std::errc() && end == value.data() + value.size() &&
              number == published)
            found = true;
        }
      }
      if (!found) return false;
    }
    return true;
  }

  std::shared_ptr<Orvex::Core::MessageBus> bus;
  std::shared_ptr<ScriptedRequestFactory> factory;
  std::shared_ptr<MemoryTokenStore> tokens;
  std::shared_ptr<Recorder> recorder;
  std::shared_ptr<Orvex::Core::ApiClient> client;
};

}  // namespace Fuzz
