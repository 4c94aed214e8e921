/*
 * Drives a StandInServer through start, stop and destruction, and watches each step from the
 * client's side of real loopback connections. The fixture tests begin with a running server and a
 * ready client, while the LifecycleStates tests build their own server so that they decide when
 * Start() runs. Scripted answers, some with a very long delay, hold requests open while a client
 * times out or the server stops. A server starts at most once: after Stop(), even one that never
 * ran, Start() throws.
 */
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

// Far beyond the test timeout, so a delay that Stop() failed to cut short hangs the test visibly.
constexpr auto kEndlessDelay = std::chrono::minutes(30);

using Lifecycle = StandInFixture;

TEST_F(Lifecycle, BaseUrlNamesTheBoundLoopbackPort) {
  EXPECT_GT(server.Port(), 0);
  EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/");
}

TEST(LifecycleStates, PortBeforeStartAndSecondStartAreInvalid) {
  StandInServer server({.clientId = kClientId, .clientSecret = kClientSecret});
  EXPECT_THROW(server.Port(), Engine::InvalidOperationException);
  server.Start();
  EXPECT_THROW(server.Start(), Engine::InvalidOperationException);
  server.Stop();
  // A repeated Stop() must do nothing; an exception escaping here would fail the test.
  server.Stop();
  EXPECT_THROW(server.Start(), Engine::InvalidOperationException);
}

TEST(LifecycleStates, ServerThatNeverStartedStopsAndIsDestroyedQuietly) {
  // Declared outside the inner block so that it outlives the server and also catches what the
  // destructor prints.
  Engine::ConsoleCapture console;
  {
    StandInServer server({.clientId = kClientId, .clientSecret = kClientSecret});
    server.Stop();
    // Stopping did not bind anything: there is still no port, and a stopped server stays stopped.
    EXPECT_THROW(server.Port(), Engine::InvalidOperationException);
    EXPECT_THROW(server.Start(), Engine::InvalidOperationException);
  }
  EXPECT_TRUE(console.Entries().empty());
}

TEST(LifecycleStates, TakenPortCannotBeBound) {
  StandInServer first({.clientId = kClientId, .clientSecret = kClientSecret});
  first.Start();
  // first is still running and holds the port, so this bind has to fail.
  StandInServer second({.clientId = kClientId, .clientSecret = kClientSecret, .port = first.Port()});
  EXPECT_THROW(second.Start(), Engine::InvalidOperationException);
}

TEST_F(Lifecycle, DelayedAnswerStillArrives) {
  server.Script("GET", "api/v1/user", {.body = "late", .delay = std::chrono::milliseconds(30)});

  auto result = client->Get("/api/v1/user");

  ASSERT_TRUE(result);
  EXPECT_EQ(result->body, "late");
}

TEST_F(Lifecycle, ClientGivesUpOnAnAnswerThatIsStillDelayed) {
  server.Script("GET", "api/v1/user", {.delay = kEndlessDelay});
  auto impatient = MakeClient();
  // 0 s plus 100,000 µs gives 100 ms, far below the scripted delay.
  impatient->set_read_timeout(0, 100 * 1000);

  auto result = impatient->Get("/api/v1/user");

  EXPECT_FALSE(result);
  // Read, not a connection error: the request went out and only the answer was missing.
  EXPECT_EQ(result.error(), httplib::Error::Read);
}

TEST_F(Lifecycle, StopEndsPendingDelaysWithoutAnswers) {
  constexpr int kRequests = 12;  // more than a thread pool would serve at once
  server.Script("GET", "api/v1/user", {.delay = kEndlessDelay});
  // An empty optional means the thread stored nothing, which differs from false, no answer.
  // Elements are separate objects, so threads may write their own without a lock.
  std::vector<std::optional<bool>> answered(kRequests);
  std::vector<std::thread> threads;
  for (int i = 0; i < kRequests; ++i) {
    threads.emplace_back([this, &answered, i] {
      auto patient = MakeClient(3600);
      answered[i] = static_cast<bool>(patient->Get("/api/v1/user"));
    });
  }

  // Stopping earlier could turn late requests away at connect, and they would count as unanswered
  // for the wrong reason.
  ASSERT_TRUE(server.WaitForRequests(kRequests, std::chrono::seconds(30)));
  server.Stop();
  for (auto& thread : threads) thread.join();

  for (const auto& outcome : answered) EXPECT_EQ(outcome, false);
}

TEST_F(Lifecycle, StopClosesIdleKeepAliveConnections) {
  server.Script("GET", "api/v1/user", ScriptedAnswer{});
  client->set_keep_alive(true);
  ASSERT_TRUE(client->Get("/api/v1/user"));

  server.Stop();

  EXPECT_FALSE(client->Get("/api/v1/user"));
}

TEST_F(Lifecycle, KeepAliveConnectionServesSeveralRequests) {
  server.Script("GET", "api/v1/user", {.body = "me"});
  client->set_keep_alive(true);

  for (int i = 0; i < 3; ++i) {
    auto result = client->Get("/api/v1/user");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "me");
  }
  // Two requests sent back to back on one connection get two answers in order.
  RawReply reply = RawExchange(server.Port(),
                               "GET /api/v1/user HTTP/1.1\r\nHost: x\r\n\r\n"
                               "GET /api/v1/nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_TRUE(reply.closedByServer);
  auto second = reply.bytes.find("HTTP/1.1 404 Not Found\r\n");
  EXPECT_EQ(reply.bytes.find("HTTP/1.1 200 OK\r\n"), 0u);
  EXPECT_NE(second, std::string::npos);
  // Searching only the bytes before the second status line proves that "me" belongs to the first
  // answer.
  EXPECT_NE(reply.bytes.substr(0, second).find("\r\n\r\nme"), std::string::npos);
}

}  // namespace
}  // namespace VNT::Tools::Testing
