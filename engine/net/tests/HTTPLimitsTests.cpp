// What a server can make the client hold, and what the client lets go of when the engine stops.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/net/HTTPRequest.h"
#include "engine/net/tests/LoopbackServer.h"
#include "engine/testing/EngineHarness.h"
#include "tools/standin/StandInServer.h"

namespace {

using namespace std::chrono_literals;
namespace HTTPManager = Engine::HTTPManager;
using Engine::HTTPMethods;
using Engine::HTTPRequest;
using Engine::HTTPRequestStates;
using Engine::HTTPResponse;
using Engine::HTTPTransportException;
using Engine::Task;
using Engine::Testing::EngineHarness;
using Engine::Testing::LoopbackServer;

// An exception_ptr can only be looked into by throwing it again. A failure that is not an engine
// exception comes back as "?", so a comparison fails with something readable. Rethrowing a null
// pointer is undefined, so callers assert the Error state first.
std::string MessageOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Engine::Exception& e) {
    return e.Message();
  } catch (...) {
    return "?";
  }
}

// Each test gets its own engine and its own loopback server. The handlers run on server threads,
// while request callbacks run on the test thread as it pumps the engine.
class HTTPLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server_.server();
    s.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
      // Content given as a string goes out with a Content-Length, so the client can learn the size
      // before reading any of the body.
      res.set_content(std::string(std::stoul(req.get_param_value("bytes")), 'x'), "text/plain");
    });
    s.Get("/chunked", [](const httplib::Request& req, httplib::Response& res) {
      const size_t total = std::stoul(req.get_param_value("bytes"));
      // The provider is called again and again with the number of bytes already written. For
      // 200000 bytes it sends three pieces of 65536, then one of 3392, and the next call finds
      // offset equal to total and ends the body.
      res.set_chunked_content_provider("text/plain", [total](size_t offset, httplib::DataSink& sink) {
        if (offset >= total) {
          sink.done();
          return true;
        }
        const std::string piece(std::min<size_t>(64 * 1024, total - offset), 'y');
        return sink.write(piece.data(), piece.size());
      });
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Counted before the wait, so a test can tell that the request is in the server's hands
      // while no answer exists yet.
      ++slowArrived_;
      server_.gate.Wait();
      res.set_content("late", "text/plain");
    });
    // The routes are complete before the server starts listening, so no request can arrive at a
    // half-filled table.
    server_.Start();
    HTTPManager::Setup();
  }
  void TearDown() override {
    server_.Stop();
    // The default limit belongs to the process, not to the fixture, so a test that lowers it would
    // otherwise change the tests after it.
    HTTPManager::SetDefaultMaxResponseBodyBytes(HTTPManager::kDefaultMaxResponseBodyBytes);
    EXPECT_EQ(HTTPManager::ActiveRequestCount(), 0u);
  }

  // Takes one GET to its end. The optional setUp runs before Send, so limits set there apply to
  // the transfer; a Callback set there is replaced. Success and failure both count as done, which
  // leaves the state for the caller to check.
  std::shared_ptr<HTTPRequest> Run(const std::string& url, std::function<void(HTTPRequest&)> setUp = {}) {
    auto request = std::make_shared<HTTPRequest>(url, HTTPMethods::Get);
    if (setUp) setUp(*request);
    bool done = false;
    request->Callback = [&done](HTTPRequest&, HTTPResponse*) { done = true; };
    request->Send();
    EXPECT_TRUE(engine_->PumpUntil([&] { return done; }, 10s));
    return request;
  }

  // Held by pointer so that a test can stop the engine halfway and start another. Declared before
  // the server, it is destroyed after it.
  std::unique_ptr<EngineHarness> engine_ = std::make_unique<EngineHarness>();
  LoopbackServer server_;
  std::atomic<int> slowArrived_{0};
};

// The limit is inclusive: 200000 bytes pass a limit of 200000, and 300000 do not. Both ways of
// learning the length must end in the same error, and no partial body may be handed out.
TEST_F(HTTPLimitsTest, ABodyOverTheLimitFailsWithAClearError) {
  struct Case {
    const char* name;
    std::string path;  // sized: with Content-Length; chunked: the length is learnt while reading
    std::uint64_t limit;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {.name = "declared length over", .path = "/sized?bytes=300000", .limit = 200000, .accepted = false},
      {.name = "chunked over", .path = "/chunked?bytes=3000000", .limit = 200000, .accepted = false},
      {.name = "exactly the limit", .path = "/chunked?bytes=200000", .limit = 200000, .accepted = true},
      {.name = "under", .path = "/sized?bytes=1000", .limit = 200000, .accepted = true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto request = Run(server_.Url(c.path), [&c](HTTPRequest& r) { r.MaxResponseBodyBytes = c.limit; });
    if (c.accepted) {
      ASSERT_EQ(request->State(), HTTPRequestStates::Finished);
      EXPECT_LE(request->Response()->Data.size(), c.limit);
    } else {
      ASSERT_EQ(request->State(), HTTPRequestStates::Error);
      EXPECT_EQ(request->Response(), nullptr);
      EXPECT_EQ(MessageOf(request->Exception()), "The response body is larger than the limit of 200000 bytes.");
    }
  }
}

TEST_F(HTTPLimitsTest, TheDefaultLimitIsTakenWhenARequestIsMade) {
  // Read straight from a new request that was not sent, which shows the constructor fills the
  // field.
  EXPECT_EQ(std::make_shared<HTTPRequest>(server_.Url("/"), HTTPMethods::Get)->MaxResponseBodyBytes,
            HTTPManager::kDefaultMaxResponseBodyBytes);
  HTTPManager::SetDefaultMaxResponseBodyBytes(1000);
  // Run builds its request after the default changed, so 5000 bytes now meet a limit of 1000. The
  // request below replaces that with 10000 and gets the same body whole.
  EXPECT_EQ(Run(server_.Url("/chunked?bytes=5000"))->State(), HTTPRequestStates::Error);
  // A request that expects more says so itself.
  auto large = Run(server_.Url("/chunked?bytes=5000"), [](HTTPRequest& r) { r.MaxResponseBodyBytes = 10000; });
  ASSERT_EQ(large->State(), HTTPRequestStates::Finished);
  EXPECT_EQ(large->Response()->Data.size(), 5000u);
}

// A status that is too long, too large for an int or not all digits must come out as 0, not as a
// number cut from its first digits: "2000" may not pass as 200.
TEST_F(HTTPLimitsTest, AStatusCodeIsThreeDigitsOrNone) {
  struct Case {
    const char* line;
    int status;
  };
  const std::vector<Case> cases = {
      {.line = "HTTP/1.1 200 OK", .status = 200},
      {.line = "HTTP/1.1 99999999999999999999999 OK", .status = 0},
      {.line = "HTTP/1.1 2000 OK", .status = 0},
      {.line = "HTTP/1.1 2x0 OK", .status = 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The responder sends these bytes as they stand, which allows status lines a proper HTTP
    // server would not produce.
    Engine::Testing::RawResponder peer(std::string(c.line) + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    auto request = Run(peer.Url("/"));
    // A malformed line may end either way, as a response with status 0 or as no response at all. A
    // valid line has to give a response.
    if (request->Response()) EXPECT_EQ(request->Response()->StatusCode, c.status);
    else EXPECT_EQ(c.status, 0) << "a valid status line gave no response";
  }
}

// Raises the soft open-file limit back when the test ends.
class OpenFileLimit {
 public:
  // Only the soft limit is changed. The hard limit stays as it was, so the process may raise the
  // soft one again without special rights.
  explicit OpenFileLimit(rlim_t soft) {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = soft;
    ::setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~OpenFileLimit() {
    for (int fd : held_) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved_);
  }
  // Opens descriptors until none is left.
  void Exhaust() {
    for (;;) {
      const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (fd < 0) return;
      held_.push_back(fd);
    }
  }

 private:
  rlimit saved_{};
  std::vector<int> held_;
};

TEST_F(HTTPLimitsTest, AtTheOpenFileLimitTheRealCauseIsReported) {
  // The sanitizers' first check of a type needs a pipe: take the paths once while there are files.
  Run(server_.Url("/sized?bytes=10"));
  // The closed port takes the failure path, as the request before it took the successful one.
  Run("http://127.0.0.1:" + std::to_string(Engine::Testing::ClosedPort()) + "/");
  auto request = std::make_shared<HTTPRequest>(server_.Url("/sized?bytes=10"), HTTPMethods::Get);
  bool done = false;
  request->Callback = [&done](HTTPRequest&, HTTPResponse*) { done = true; };
  {
    // The limit has to stay in force until the transfer has failed. The test therefore waits
    // without pumping for two entries in the main queue, the state change and the outcome, before
    // the scope gives the descriptors back.
    OpenFileLimit limit(1024);
    limit.Exhaust();
    request->Send();
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (Engine::MainThread::PendingCount() < 2 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(engine_->PumpUntil([&] { return done; }, 10s));
  ASSERT_EQ(request->State(), HTTPRequestStates::Error);
  EXPECT_NE(MessageOf(request->Exception()).find("Too many open files"), std::string::npos)
      << MessageOf(request->Exception());
}

// Records when the coroutine frame holding it is destroyed.
struct FrameProbe {
  std::shared_ptr<bool> destroyed;
  ~FrameProbe() {
    if (destroyed) *destroyed = true;
  }
};

// The usual bridge: only the request's callback holds the completion source.
Task<std::string> Fetch(const std::shared_ptr<HTTPRequest>& request) {
  Engine::TaskCompletionSource<std::string> source;
  // The lambda keeps a copy of the source, and the local one goes when Fetch returns. A missing
  // response becomes an empty string, so the awaiting side can't tell a failure from an empty
  // body.
  request->Callback = [source](HTTPRequest&, HTTPResponse* response) {
    source.TrySetResult(response ? response->Data : std::string());
  };
  request->Send();
  return source.Task();
}

// The request is taken by value so that the coroutine frame owns it. A reference would dangle once
// the caller's scope ends while the coroutine is suspended.
Task<std::string> AwaitBody(std::shared_ptr<HTTPRequest> request, FrameProbe probe, bool* resumed) {
  std::string body = co_await Fetch(request);
  *resumed = true;
  co_return body;
}

TEST_F(HTTPLimitsTest, StoppingTheEngineLetsGoOfEveryRequestAndItsWaiters) {
  auto destroyed = std::make_shared<bool>(false);
  bool resumed = false;
  std::weak_ptr<HTTPRequest> weak;
  {
    auto request = std::make_shared<HTTPRequest>(server_.Url("/slow"), HTTPMethods::Get);
    weak = request;
    AwaitBody(request, FrameProbe{destroyed}, &resumed).Forget();
  }
  // Wait until the server holds the request, so the engine is stopped with a transfer really under
  // way.
  ASSERT_TRUE(engine_->PumpUntil([&] { return slowArrived_ > 0; }, 5s));
  ASSERT_EQ(HTTPManager::ActiveRequestCount(), 1u);

  engine_.reset();
  // The cycle coroutine → request → callback → completion source is broken: all of it is gone.
  EXPECT_TRUE(*destroyed);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(HTTPManager::ActiveRequestCount(), 0u);

  // An answer arriving after the engine stopped never reaches the next one.
  engine_ = std::make_unique<EngineHarness>();
  server_.gate.Open();
  // The predicate is never true, so this simply runs frames for 300 ms and gives a late answer
  // time to show up.
  engine_->PumpUntil([] { return false; }, 300ms);
  EXPECT_FALSE(resumed);
}

TEST(HTTPConnectionsTest, AThousandConcurrentGetsAllSucceed) {
  VNT::Tools::StandInServer server({});
  server.Script("GET", "item", VNT::Tools::ScriptedAnswer{.body = R"({"ok":true})"});
  server.Start();
  EngineHarness engine;
  constexpr int kCount = 1000;
  std::vector<std::shared_ptr<HTTPRequest>> requests;
  int done = 0;
  // No frame runs inside this loop, so all 1000 requests are sent before the first callback can be
  // delivered.
  for (int i = 0; i < kCount; ++i) {
    auto request = std::make_shared<HTTPRequest>(server.BaseUrl() + "item?n=" + std::to_string(i), HTTPMethods::Get);
    request->Callback = [&done](HTTPRequest&, HTTPResponse*) { ++done; };
    request->Send();
    requests.push_back(std::move(request));
  }
  ASSERT_TRUE(engine.PumpUntil([&] { return done == kCount; }, 60s));
  // done counts failures too, so successes are counted separately. The server's own count then
  // shows that no request was lost or sent twice.
  int succeeded = 0;
  for (const auto& request : requests)
    if (request->State() == HTTPRequestStates::Finished && request->Response()->StatusCode == 200) ++succeeded;
  EXPECT_EQ(succeeded, kCount);
  EXPECT_EQ(server.RequestsTo("item").size(), static_cast<size_t>(kCount));
}

}  // namespace
