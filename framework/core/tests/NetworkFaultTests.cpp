// Network faults against the loopback stand-in server: a server that cuts answers off, answers too
// late, sends broken, undecodable or huge bodies, repeated or malformed headers or a clock header
// that is no number. For each, the caller gets the failure the status policy promises, every task
// completes, and what is stored on the device (tokens, preferences) stays as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/CredentialStore.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/json/Adapter.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/tests/ApiTestSupport.h"
#include "tools/standin/StandInServer.h"

using namespace Orvex::Core;
using namespace std::chrono_literals;
using Engine::Task;
using Reason = Orvex::Core::BadConnectionMessage::Reason;
using VNT::Tools::ScriptedAnswer;

using Orvex::Core::Testing::Record;

namespace {

using RecordPtr = std::shared_ptr<Record>;

constexpr auto kConnectTimeout = 300ms;
constexpr auto kProcessingTimeout = 300ms;
// Longer than the time-outs: such an answer only ever arrives after the client gave up.
constexpr auto kTooLate = 5s;

const char* const kAccessKey = "com.quorvane.accesstoken.127.0.0.1";
const char* const kRefreshKey = "com.quorvane.refreshtoken.127.0.0.1";

// The three ways a request reaches the server: the ordinary execution with its status policy, the
// token grant, and the registration (an ordinary POST whose answer becomes the token).
enum class Endpoint { Ordinary, Token, Register };
constexpr Endpoint kEndpoints[] = {Endpoint::Ordinary, Endpoint::Token, Endpoint::Register};

const char* NameOf(Endpoint endpoint) {
  switch (endpoint) {
    case Endpoint::Ordinary: return "GET api/v1/thing";
    case Endpoint::Token: return "POST api/token";
    case Endpoint::Register: return "POST api/register";
  }
  return "";
}
const char* MethodOf(Endpoint endpoint) { return endpoint == Endpoint::Ordinary ? "GET" : "POST"; }
const char* PathOf(Endpoint endpoint) {
  switch (endpoint) {
    case Endpoint::Ordinary: return "api/v1/thing";
    case Endpoint::Token: return "api/token";
    case Endpoint::Register: return "api/register";
  }
  return "";
}
// A body each endpoint accepts as a success.
const char* GoodBodyOf(Endpoint endpoint) {
  return endpoint == Endpoint::Ordinary ? R"({"value": 5})"
                                        : R"({"access_token": "fresh-access", "refresh_token": "fresh-refresh"})";
}

template <class T>
Task<void> Completion(Task<T> task) {
  co_await task;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the device holds: the tokens, the files behind the protected storage and the preferences
// (byte for byte, so any write shows), and the preferences the test put there.
struct StoredState {
  std::optional<std::string> accessToken;
  std::optional<std::string> refreshToken;
  std::string credentialsFile;
  std::string prefsDatabase;
  std::string prefsLog;
  std::string coachName;
  int launches = 0;
  float volume = 0;
  bool tokensInPrefs = false;

  static StoredState Read(const std::string& persistentPath) {
    StoredState s;
    s.accessToken = Engine::ProtectedCredentials::Get(kAccessKey);
    s.refreshToken = Engine::ProtectedCredentials::Get(kRefreshKey);
    s.credentialsFile = FileBytes(persistentPath + "/credentials.store");
    s.prefsDatabase = FileBytes(persistentPath + "/playerprefs.sqlite");
    s.prefsLog = FileBytes(persistentPath + "/playerprefs.sqlite-wal");
    s.coachName = Engine::PlayerPrefs::GetString("coach.name");
    s.launches = Engine::PlayerPrefs::GetInt("launches");
    s.volume = Engine::PlayerPrefs::GetFloat("volume");
    s.tokensInPrefs = Engine::PlayerPrefs::HasKey(kAccessKey) || Engine::PlayerPrefs::HasKey(kRefreshKey);
    return s;
  }
};

void ExpectPreferencesUnchanged(const StoredState& before, const StoredState& after) {
  EXPECT_TRUE(after.prefsDatabase == before.prefsDatabase) << "the preferences database was written";
  EXPECT_TRUE(after.prefsLog == before.prefsLog) << "the preferences were written";
  EXPECT_EQ(after.coachName, before.coachName);
  EXPECT_EQ(after.launches, before.launches);
  EXPECT_EQ(after.volume, before.volume);
  EXPECT_FALSE(after.tokensInPrefs) << "a token landed in the preferences";
}

void ExpectUnchanged(const StoredState& before, const StoredState& after) {
  EXPECT_EQ(after.accessToken, before.accessToken);
  EXPECT_EQ(after.refreshToken, before.refreshToken);
  EXPECT_TRUE(after.credentialsFile == before.credentialsFile) << "the protected storage was rewritten";
  ExpectPreferencesUnchanged(before, after);
}

class Announcements : public ISubscriber<ApiRequestStartedMessage>,
                      public ISubscriber<ApiRequestCompletedMessage>,
                      public ISubscriber<BadConnectionMessage>,
                      public ISubscriber<ServerTimestampUpdateMessage> {
 public:
  int started = 0;
  int completed = 0;
  std::vector<BadConnectionMessage> badConnections;
  std::vector<std::int64_t> serverTimes;

  void OnMessage(const ApiRequestStartedMessage&) override { ++started; }
  void OnMessage(const ApiRequestCompletedMessage&) override { ++completed; }
  void OnMessage(const BadConnectionMessage& m) override { badConnections.push_back(m); }
  void OnMessage(const ServerTimestampUpdateMessage& m) override { serverTimes.push_back(m.serverTimestamp); }
  void Clear() {
    started = completed = 0;
    badConnections.clear();
    serverTimes.clear();
  }
};

// A loopback listener whose accept queue is full: a connection attempt is never answered, which is
// how a server that cannot be reached in time looks on loopback.
class FullBacklogListener {
 public:
  FullBacklogListener() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd_, 0) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("cannot set up the loopback listener");
    port_ = ntohs(address.sin_port);
    for (int i = 0; i < 4; ++i) {
      int client = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
      clients_.push_back(client);
    }
    std::this_thread::sleep_for(20ms);  // lets the handshakes fill the queue
  }
  ~FullBacklogListener() {
    for (int client : clients_) ::close(client);
    ::close(fd_);
  }
  FullBacklogListener(const FullBacklogListener&) = delete;
  FullBacklogListener& operator=(const FullBacklogListener&) = delete;
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> clients_;
};

// What the caller must get.
enum class Outcome {
  Success,
  TransferFailed,         // a transport error from the transfer itself (no response)
  ProcessingTimedOut,     // the transport error "Processing the request Timed Out!"
  ConnectionTimedOut,     // the transport error "Connection Timed Out!"
  DecodeFailed,           // the decoding error (a FormatException)
  TransferOrDecodeFailed, // either, as the transport reads the answer; never a value
};

class NetworkFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    defaults_ = Engine::HTTPManager::DefaultTimeouts();
    Engine::HTTPManager::SetDefaultTimeouts(kConnectTimeout, kProcessingTimeout);
    server.AddAccount("coach", "pw");
    server.Start();
    bus->Subscribe(seen);
    Engine::PlayerPrefs::SetString("coach.name", "Ada");
    Engine::PlayerPrefs::SetInt("launches", 3);
    Engine::PlayerPrefs::SetFloat("volume", 0.5f);
    client = MakeClient(server.BaseUrl());
    SignIn();
    ASSERT_FALSE(Stored().prefsDatabase.empty()) << "the preferences file is not where the checks look";
  }

  void TearDown() override {
    server.Stop();  // ends the answers still held back
    Engine::HTTPManager::SetDefaultTimeouts(defaults_.connect, defaults_.processing);
  }

  std::shared_ptr<ApiClient> MakeClient(const std::string& baseUrl) { return Testing::MakeTestApiClient(baseUrl, bus); }

  template <class T>
  Task<T> Run(Task<T> task) {
    return Testing::AwaitTask(engine, std::move(task));
  }

  void SignIn() {
    auto token = Run(client->AuthenticateAsync("coach", "pw"));
    ASSERT_TRUE(token.IsCompletedSuccessfully());
    ASSERT_TRUE(token.Result().has_value());
    server.ClearRecord();
  }

  Task<void> Start(ApiClient& api, Endpoint endpoint) {
    switch (endpoint) {
      case Endpoint::Ordinary: return Completion(api.GetAsync<RecordPtr>("api/v1/thing"));
      case Endpoint::Token: return Completion(api.ReAuthenticateAsync());
      case Endpoint::Register: return Completion(api.RegisterAsync());
    }
    return Task<void>::FromException(Engine::InvalidOperationException("no such endpoint"));
  }

  StoredState Stored() const { return StoredState::Read(engine.PersistentPath()); }

  // The task ended as `outcome` says, with the bad-connection message `reason` (or none) for
  // `address`, every started request completed, and nothing left under way.
  void ExpectOutcome(const Task<void>& task, Outcome outcome, std::optional<Reason> reason, const std::string& address) {
    ASSERT_TRUE(task.IsCompleted());
    // Plain values, not the optional: gcc 12 at -O2 takes its unread payload for a read.
    bool badConnection = reason.has_value();
    Reason expectedReason = reason.value_or(Reason::Error);
    auto transportMessage = [&]() -> std::optional<std::string> {
      try {
        task.Result();
      } catch (const Engine::HTTPTransportException& e) {
        EXPECT_EQ(e.StatusCode, 0) << "a transfer failure carries no response";
        return e.Message();
      } catch (...) {
      }
      return std::nullopt;
    };
    switch (outcome) {
      case Outcome::Success:
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        if (task.IsFaulted()) {
          try {
            task.Result();
          } catch (const std::exception& e) {
            ADD_FAILURE() << "failed: " << e.what();
          }
        }
        break;
      case Outcome::TransferFailed: {
        auto message = transportMessage();
        ASSERT_TRUE(message.has_value()) << "not a transport error";
        EXPECT_FALSE(message->empty());
        EXPECT_NE(*message, "Request finished Successfully, but the server sent an error.");
        break;
      }
      case Outcome::ProcessingTimedOut:
        EXPECT_EQ(transportMessage(), "Processing the request Timed Out!");
        break;
      case Outcome::ConnectionTimedOut:
        EXPECT_EQ(transportMessage(), "Connection Timed Out!");
        break;
      case Outcome::DecodeFailed:
        EXPECT_TRUE(task.IsFaulted());
        try {
          task.Result();
        } catch (const Engine::FormatException&) {
        } catch (...) {
          ADD_FAILURE() << "not the decoding error";
        }
        break;
      case Outcome::TransferOrDecodeFailed:
        EXPECT_TRUE(task.IsFaulted());
        try {
          task.Result();
        } catch (const Engine::HTTPTransportException& e) {
          EXPECT_EQ(e.StatusCode, 0);
          badConnection = true;
          expectedReason = Reason::Error;
        } catch (const Engine::FormatException&) {
          badConnection = false;
        } catch (...) {
          ADD_FAILURE() << "neither a transport error nor the decoding error";
        }
        break;
    }
    if (badConnection) {
      EXPECT_EQ(seen->badConnections, std::vector<BadConnectionMessage>{BadConnectionMessage(expectedReason, address)});
    } else {
      EXPECT_TRUE(seen->badConnections.empty());
    }
    EXPECT_EQ(seen->started, seen->completed) << "a request without its completed message";
    EXPECT_EQ(Engine::HTTPManager::ActiveRequestCount(), 0u) << "a request still under way";
  }

  // The client is still signed in with the same token and serves the next request.
  void ExpectStillWorking(ApiClient& api) {
    server.Script("GET", "api/v1/me", {.body = R"({"value": 1})", .times = 1, .requireAuth = true});
    auto next = Run(api.GetAsync<RecordPtr>("api/v1/me"));
    ASSERT_TRUE(next.IsCompletedSuccessfully()) << "the client no longer works";
    EXPECT_EQ(next.Result()->value, 1);
  }

  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<MessageBus> bus = std::make_shared<MessageBus>();
  std::shared_ptr<Announcements> seen = std::make_shared<Announcements>();
  std::shared_ptr<ApiClient> client;

 private:
  Engine::HTTPManager::Timeouts defaults_;
};

ScriptedAnswer Body(std::string body) {
  ScriptedAnswer answer;
  answer.body = std::move(body);
  return answer;
}

}  // namespace

// ---- Answers that must fail the caller ----------------------------------------------------------

TEST_F(NetworkFaultTest, BrokenAnswersFailTheCallerAndChangeNothingStored) {
  struct Case {
    const char* name;
    ScriptedAnswer answer;
    Outcome outcome;
    std::optional<Reason> reason;
    // Huge bodies take their time on a loaded machine; only their decoding is under test.
    std::chrono::milliseconds processingTimeout = kProcessingTimeout;
  };
  ScriptedAnswer cutOff = Body(R"({"access_token": "fresh-access", "refresh_token": "fre)");
  cutOff.headers = {{"Content-Length", "4096"}};
  ScriptedAnswer cutOffStream;
  cutOffStream.headers = {{"Content-Length", "50000000"}};
  cutOffStream.streamedBodyBytes = 2'000'000;
  ScriptedAnswer slow = Body(R"({"value": 5})");
  slow.delay = kTooLate;
  ScriptedAnswer hugeNested = Body("[");
  hugeNested.streamedBodyBytes = 12'000'000;  // under the body limit: only the decoder is tried
  ScriptedAnswer overLimit = Body("[");
  overLimit.streamedBodyBytes = Engine::HTTPManager::kDefaultMaxResponseBodyBytes + 1;
  const Case cases[] = {
      {"connection closed mid-body", cutOff, Outcome::TransferFailed, Reason::Error},
      {"connection closed mid-way through a long body", cutOffStream, Outcome::TransferFailed, Reason::Error},
      {"connection closed without an answer", {.noAnswer = true}, Outcome::TransferFailed, Reason::Error},
      {"answer slower than the time-out", slow, Outcome::ProcessingTimedOut, Reason::TimedOut},
      {"truncated JSON", Body(R"({"access_token": "fresh-access", "refresh_tok)"), Outcome::DecodeFailed, {}},
      {"not UTF-8", Body("{\"access_token\": \"fr\xff\xfe\", \"refresh_token\": \"r\", \"value\": 5}"),
       Outcome::DecodeFailed, {}},
      {"Latin-1 text", Body("{\"access_token\": \"caf\xe9\", \"refresh_token\": \"r\", \"value\": 5}"),
       Outcome::DecodeFailed, {}},
      {"huge body nested without end", hugeNested, Outcome::DecodeFailed, {}, 5s},
      {"body over the size limit", overLimit, Outcome::TransferFailed, Reason::Error, 5s},
  };
  for (Endpoint endpoint : kEndpoints) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(NameOf(endpoint)) + ": " + c.name);
      // Every attempt gets the fault: the transport may send again once on a fresh connection when
      // a reused one closes before the first byte.
      server.ClearScripts();
      server.Script(MethodOf(endpoint), PathOf(endpoint), c.answer);
      Engine::HTTPManager::SetDefaultTimeouts(kConnectTimeout, c.processingTimeout);
      const OAuthToken token = client->CurrentToken();
      const StoredState before = Stored();
      seen->Clear();

      auto task = Run(Start(*client, endpoint));
      ExpectOutcome(task, c.outcome, c.reason, server.BaseUrl() + PathOf(endpoint));
      EXPECT_EQ(client->CurrentToken(), token);
      ExpectUnchanged(before, Stored());
    }
    server.ClearScripts();
    ExpectStillWorking(*client);
  }
}

TEST_F(NetworkFaultTest, UnreachableServerIsAConnectTimeoutAndChangesNothingStored) {
  FullBacklogListener unreachable;
  auto api = MakeClient(unreachable.BaseUrl());  // same host: it starts with the stored token
  const StoredState before = Stored();
  seen->Clear();
  std::vector<Task<void>> tasks;
  for (Endpoint endpoint : kEndpoints) tasks.push_back(Start(*api, endpoint));  // all at once
  ASSERT_TRUE(engine.PumpUntil([&] {
    return std::all_of(tasks.begin(), tasks.end(), [](const Task<void>& t) { return t.IsCompleted(); });
  })) << "a task never completed";

  std::vector<BadConnectionMessage> expected;
  for (size_t i = 0; i < tasks.size(); ++i) {
    SCOPED_TRACE(NameOf(kEndpoints[i]));
    try {
      tasks[i].Result();
      ADD_FAILURE() << "succeeded";
    } catch (const Engine::HTTPTransportException& e) {
      EXPECT_EQ(e.Message(), "Connection Timed Out!");
    } catch (...) {
      ADD_FAILURE() << "not a transport error";
    }
    expected.emplace_back(Reason::ConnectionTimedOut, unreachable.BaseUrl() + PathOf(kEndpoints[i]));
  }
  auto byPath = [](const BadConnectionMessage& x, const BadConnectionMessage& y) { return x.path < y.path; };
  std::sort(expected.begin(), expected.end(), byPath);
  std::sort(seen->badConnections.begin(), seen->badConnections.end(), byPath);
  EXPECT_EQ(seen->badConnections, expected);
  EXPECT_EQ(seen->started, seen->completed);
  EXPECT_EQ(Engine::HTTPManager::ActiveRequestCount(), 0u);
  EXPECT_EQ(api->CurrentToken(), client->CurrentToken());
  ExpectUnchanged(before, Stored());
  ExpectStillWorking(*client);
}

// ---- Headers ------------------------------------------------------------------------------------

namespace {

// What a successful answer at `endpoint` leaves: the value for the ordinary request, the new token
// (current and stored) for the grants, and the preferences as they were.
void ExpectAnswerTaken(ApiClient& client, Endpoint endpoint, const StoredState& before, const StoredState& after) {
  if (endpoint == Endpoint::Ordinary) {
    ExpectUnchanged(before, after);
  } else {
    EXPECT_EQ(client.CurrentToken(), (OAuthToken{"fresh-access", "fresh-refresh"}));
    EXPECT_EQ(after.accessToken, "fresh-access");
    EXPECT_EQ(after.refreshToken, "fresh-refresh");
    ExpectPreferencesUnchanged(before, after);
  }
}

}  // namespace

TEST_F(NetworkFaultTest, RepeatedAndMalformedHeaders) {
  struct Case {
    const char* name;
    VNT::Tools::HeaderList headers;      // "LENGTH" stands for the body's real length
    std::vector<std::string> rawLines;   // written verbatim
    Outcome outcome;
  };
  const Case cases[] = {
      // Read as sent: the client looks at no header but "servertime".
      {"repeated Content-Type", {{"Content-Type", "application/json"}, {"Content-Type", "text/plain"}}, {},
       Outcome::Success},
      {"repeated header", {{"X-Request-Id", "a"}, {"X-Request-Id", "b"}}, {}, Outcome::Success},
      {"repeated Content-Length of one value", {{"Content-Length", "LENGTH"}, {"Content-Length", "LENGTH"}}, {},
       Outcome::Success},
      {"line with an empty name", {}, {": value", ":"}, Outcome::Success},
      {"name with spaces", {}, {"Bad Name: v"}, Outcome::Success},
      {"control bytes", {}, {"X-Control\x01: v\x02\x7f"}, Outcome::Success},
      {"bytes that are not UTF-8", {}, {"X-\x80\xff: \xfe\xc3"}, Outcome::Success},
      {"continuation line", {}, {"X-Folded: a", "  b"}, Outcome::Success},
      {"bare LF inside a line", {}, {"X-A: 1\nX-B: 2"}, Outcome::Success},
      {"header of 70 KB", {}, {"X-Long: " + std::string(70'000, 'a')}, Outcome::Success},
      // Refused by the transport: the answer cannot be trusted at all.
      {"line without a colon", {}, {"no colon here"}, Outcome::TransferFailed},
      {"a second status line", {}, {"HTTP/1.1 503 Service Unavailable"}, Outcome::TransferFailed},
      {"NUL byte", {}, {std::string("X-Nul: a\0b", 10)}, Outcome::TransferFailed},
      {"header over 100 KB", {}, {"X-Long: " + std::string(200'000, 'a')}, Outcome::TransferFailed},
      {"Content-Length not a number", {{"Content-Length", "twelve"}}, {}, Outcome::TransferFailed},
      {"negative Content-Length", {{"Content-Length", "-5"}}, {}, Outcome::TransferFailed},
      {"chunked framing that is not", {}, {"Transfer-Encoding: chunked"}, Outcome::TransferFailed},
      // This transport takes the last length, which cuts the body short; stricter ones refuse it.
      {"conflicting Content-Length", {{"Content-Length", "LENGTH"}, {"Content-Length", "3"}}, {},
       Outcome::TransferOrDecodeFailed},
  };
  for (Endpoint endpoint : kEndpoints) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(NameOf(endpoint)) + ": " + c.name);
      server.ClearScripts();
      ScriptedAnswer answer = Body(GoodBodyOf(endpoint));
      for (auto [name, value] : c.headers)
        answer.headers.emplace_back(name, value == "LENGTH" ? std::to_string(answer.body.size()) : value);
      answer.rawHeaderLines = c.rawLines;
      server.Script(MethodOf(endpoint), PathOf(endpoint), answer);
      const OAuthToken token = client->CurrentToken();
      const StoredState before = Stored();
      seen->Clear();

      auto task = Run(Start(*client, endpoint));
      const bool transferFailed = c.outcome == Outcome::TransferFailed;
      ExpectOutcome(task, c.outcome, transferFailed ? std::optional(Reason::Error) : std::nullopt,
                    server.BaseUrl() + PathOf(endpoint));
      if (c.outcome == Outcome::Success) {
        ExpectAnswerTaken(*client, endpoint, before, Stored());
      } else {
        EXPECT_EQ(client->CurrentToken(), token);
        ExpectUnchanged(before, Stored());
      }
    }
  }
}

TEST_F(NetworkFaultTest, ServerTimeThatIsNoNumberIsIgnored) {
  struct Case {
    const char* name;
    std::vector<std::string> values;  // one "servertime" header each, in this order
    std::vector<std::int64_t> published;
    bool everyEndpoint = false;       // otherwise the ordinary request only: they share the reading
  };
  const Case cases[] = {
      {"a number", {"1700000000"}, {1700000000}, true},
      {"blanks around a number", {"  1700000000 "}, {1700000000}},
      {"a word", {"soon"}, {}, true},
      {"empty", {""}, {}},
      {"a number and more", {"1700000000abc"}, {}},
      {"a fraction", {"1700000000.5"}, {}},
      {"an exponent", {"1.7e9"}, {}},
      {"hexadecimal", {"0x6553F100"}, {}},
      {"a plus sign", {"+1700000000"}, {}},
      {"a lone minus", {"-"}, {}},
      {"beyond 64 bits", {"99999999999999999999"}, {}},
      {"repeated: the first counts", {"1700000000", "1800000000"}, {1700000000}, true},
      {"repeated: a number after a word", {"soon", "1700000000"}, {}},
      {"repeated: a word after a number", {"1700000000", "soon"}, {1700000000}},
  };
  for (Endpoint endpoint : kEndpoints) {
    for (const auto& c : cases) {
      if (endpoint != Endpoint::Ordinary && !c.everyEndpoint) continue;
      SCOPED_TRACE(std::string(NameOf(endpoint)) + ": " + c.name);
      server.ClearScripts();
      ScriptedAnswer answer = Body(GoodBodyOf(endpoint));
      for (const auto& value : c.values) answer.headers.emplace_back("servertime", value);
      server.Script(MethodOf(endpoint), PathOf(endpoint), answer);
      const StoredState before = Stored();
      seen->Clear();

      auto task = Run(Start(*client, endpoint));
      ExpectOutcome(task, Outcome::Success, std::nullopt, server.BaseUrl() + PathOf(endpoint));
      // The grant's answer never sets the clock.
      EXPECT_EQ(seen->serverTimes, endpoint == Endpoint::Token ? std::vector<std::int64_t>{} : c.published);
      ExpectAnswerTaken(*client, endpoint, before, Stored());
    }
  }
}

// ---- Token replies ------------------------------------------------------------------------------

// Regression: such a token used to be stored, and every later request (the grants that could
// replace it included) then failed at once with "Invalid HTTP header 'Authorization'.".
TEST_F(NetworkFaultTest, AccessTokenThatCannotBeSentIsRefusedAndNotStored) {
  const char* const bodies[] = {
      R"({"access_token": "abc\r\nX-Injected: 1", "refresh_token": "fresh-refresh"})",
      R"({"access_token": "abc\n", "refresh_token": "fresh-refresh"})",
      R"({"access_token": "a\u0000b", "refresh_token": "fresh-refresh"})",
  };
  for (Endpoint endpoint : {Endpoint::Token, Endpoint::Register}) {
    for (const char* body : bodies) {
      SCOPED_TRACE(std::string(NameOf(endpoint)) + ": " + body);
      server.ClearScripts();
      server.Script(MethodOf(endpoint), PathOf(endpoint), Body(body));
      const OAuthToken token = client->CurrentToken();
      const StoredState before = Stored();
      seen->Clear();

      auto task = Run(Start(*client, endpoint));
      ExpectOutcome(task, Outcome::DecodeFailed, std::nullopt, server.BaseUrl() + PathOf(endpoint));
      EXPECT_EQ(client->CurrentToken(), token);
      ExpectUnchanged(before, Stored());
      server.ClearScripts();
      ExpectStillWorking(*client);
    }
  }
}

// ---- Faults during a refresh --------------------------------------------------------------------

TEST_F(NetworkFaultTest, RefreshThatTimesOutFailsEveryRefusedRequestAndTheNextRefreshRuns) {
  for (const char* path : {"api/v1/a", "api/v1/b"}) {
    server.Script("GET", path, {.status = 401, .times = 1});
    server.Script("GET", path, {.body = R"({"value": 2})", .times = 1});
  }
  ScriptedAnswer slow = Body(GoodBodyOf(Endpoint::Token));
  slow.delay = kTooLate;
  slow.times = 1;
  server.Script("POST", "api/token", slow);
  const OAuthToken token = client->CurrentToken();
  const StoredState before = Stored();
  seen->Clear();

  auto a = Completion(client->GetAsync<RecordPtr>("api/v1/a"));
  auto b = Completion(client->GetAsync<RecordPtr>("api/v1/b"));
  Run(a);
  Run(b);
  // Both waited for the one refresh and end with its error.
  ExpectOutcome(a, Outcome::ProcessingTimedOut, Reason::TimedOut, server.BaseUrl() + "api/token");
  ExpectOutcome(b, Outcome::ProcessingTimedOut, Reason::TimedOut, server.BaseUrl() + "api/token");
  EXPECT_EQ(server.RequestsTo("api/token").size(), 1u);
  EXPECT_EQ(client->CurrentToken(), token);
  ExpectUnchanged(before, Stored());

  // The failed refresh is not kept: the next refusal refreshes again, and that one succeeds.
  server.Script("GET", "api/v1/c", {.status = 401, .times = 1});
  server.Script("GET", "api/v1/c", {.body = R"({"value": 3})", .times = 1});
  auto c = Run(client->GetAsync<RecordPtr>("api/v1/c"));
  ASSERT_TRUE(c.IsCompletedSuccessfully());
  EXPECT_EQ(c.Result()->value, 3);
  EXPECT_EQ(server.RequestsTo("api/token").size(), 2u);
  EXPECT_NE(client->CurrentToken(), token);
  EXPECT_EQ(Engine::ProtectedCredentials::Get(kAccessKey), client->CurrentToken().accessToken);
  ExpectPreferencesUnchanged(before, Stored());
}

TEST_F(NetworkFaultTest, ResentRequestCutOffAfterARefreshIsABadConnectionAndKeepsTheNewToken) {
  ScriptedAnswer cutOff = Body(R"({"value": )");
  cutOff.headers = {{"Content-Length", "100"}};
  server.Script("POST", "api/v1/lineup", {.status = 401, .times = 1});
  server.Script("POST", "api/v1/lineup", cutOff);
  const OAuthToken token = client->CurrentToken();
  const StoredState before = Stored();
  seen->Clear();

  nlohmann::ordered_json body = {{"slot", 3}};
  auto task = Run(Completion(client->PostAsync<RecordPtr>("api/v1/lineup", &body)));
  ExpectOutcome(task, Outcome::TransferFailed, Reason::Error, server.BaseUrl() + "api/v1/lineup");
  // The refresh itself succeeded: its token is current and stored.
  EXPECT_NE(client->CurrentToken(), token);
  EXPECT_EQ(Engine::ProtectedCredentials::Get(kAccessKey), client->CurrentToken().accessToken);
  EXPECT_EQ(Engine::ProtectedCredentials::Get(kRefreshKey), client->CurrentToken().refreshToken);
  ExpectPreferencesUnchanged(before, Stored());
  server.ClearScripts();
  ExpectStillWorking(*client);
}
