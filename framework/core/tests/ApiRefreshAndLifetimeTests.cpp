// The client under a burst of refusals, and objects that die while their request is in flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/WeakGuard.h"
#include "engine/base/Console.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/net/HTTPRequest.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/tests/ApiTestSupport.h"
#include "framework/core/time/ServerDateTime.h"
#include "tools/standin/StandInServer.h"

using namespace Orvex::Core;
using namespace std::chrono_literals;
using Engine::Task;
using Orvex::Core::Testing::Record;
using VNT::Tools::RecordedRequest;
using VNT::Tools::ScriptedAnswer;
using RecordPtr = std::shared_ptr<Record>;

namespace {

class ApiBurstTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.AddAccount("coach", "pw");
    server.Start();
    client = Testing::MakeTestApiClient(server.BaseUrl(), bus);
    auto token = Testing::AwaitTask(engine, client->AuthenticateAsync("coach", "pw"));
    ASSERT_TRUE(token.IsCompletedSuccessfully());
    server.ClearRecord();
  }
  void TearDown() override { Engine::HTTPManager::SetMaxConnectionsPerHost(Engine::HTTPManager::kMaxConnectionsPerHost); }

  size_t Refreshes() const {
    size_t count = 0;
    for (const auto& request : server.RequestsTo("api/token"))
      if (request.Field("grant_type") == "refresh_token") ++count;
    return count;
  }

  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<MessageBus> bus = std::make_shared<MessageBus>();
  std::shared_ptr<ApiClient> client;
};

TEST_F(ApiBurstTest, TwoHundredRefusalsOfOneTokenRefreshItOnce) {
  struct Case {
    const char* name;
    long connectionsPerHost;
    std::chrono::milliseconds spread;  // the refusals arrive over this time
  };
  const Case cases[] = {
      {.name = "together", .connectionsPerHost = Engine::HTTPManager::kMaxConnectionsPerHost, .spread = 0ms},
      {.name = "together, one connection each", .connectionsPerHost = 256, .spread = 0ms},
      {.name = "spread over a second", .connectionsPerHost = 256, .spread = 1000ms},
  };
  static constexpr int kRequests = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::HTTPManager::SetMaxConnectionsPerHost(c.connectionsPerHost);
    server.ClearRecord();
    // Every request that carries the token current now is refused once, after its share of the spread.
    const std::string refused = "Bearer " + client->CurrentToken().accessToken;
    const auto spread = c.spread;
    server.Route("GET", "api/v1/item", [refused, spread](const RecordedRequest& request) {
      if (request.Header("Authorization") != refused) return ScriptedAnswer{.body = R"({"value": 1})"};
      const int n = std::stoi(request.query.substr(2));
      return ScriptedAnswer{.status = 401, .delay = spread * n / kRequests};
    });
    std::vector<Task<RecordPtr>> tasks;
    for (int i = 0; i < kRequests; ++i) tasks.push_back(client->GetAsync<RecordPtr>("api/v1/item?n=" + std::to_string(i)));
    ASSERT_TRUE(engine.PumpUntil(
        [&] { return std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t.IsCompleted(); }); }, 60s));
    int succeeded = 0;
    for (const auto& task : tasks)
      if (task.IsCompletedSuccessfully() && task.Result() && task.Result()->value == 1) ++succeeded;
    EXPECT_EQ(succeeded, kRequests);
    EXPECT_EQ(Refreshes(), 1u);
    EXPECT_EQ(server.RequestsTo("api/v1/item").size(), 2u * kRequests);
  }
}

TEST_F(ApiBurstTest, TwoHundredRequestsWithAnExpiredTokenAllSucceedOnOneRefresh) {
  // The server has forgotten the access token: all 200 are refused, share one refresh and are sent
  // again, on the usual per-host connection cap. Each answer to the new token takes 200 ms, so the
  // last retries wait over six seconds for a connection, twice the time-out of a request: waiting
  // for a connection is not processing and must not count against it.
  static constexpr int kRequests = 200;
  const auto defaults = Engine::HTTPManager::DefaultTimeouts();
  Engine::HTTPManager::SetDefaultTimeouts(defaults.connect, 3s);
  server.Script("GET", "api/v1/item", {.body = R"({"value": 1})", .delay = 200ms, .requireAuth = true});
  server.ExpireAccessTokens();
  std::vector<Task<RecordPtr>> tasks;
  for (int i = 0; i < kRequests; ++i) tasks.push_back(client->GetAsync<RecordPtr>("api/v1/item?n=" + std::to_string(i)));
  const bool done = engine.PumpUntil(
      [&] { return std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t.IsCompleted(); }); }, 120s);
  Engine::HTTPManager::SetDefaultTimeouts(defaults.connect, defaults.processing);
  ASSERT_TRUE(done);
  int succeeded = 0;
  std::string firstFailure;
  for (const auto& task : tasks) {
    if (task.IsCompletedSuccessfully() && task.Result() && task.Result()->value == 1) ++succeeded;
    else if (firstFailure.empty() && task.IsFaulted()) firstFailure = Engine::DescribeException(task.Exception());
  }
  EXPECT_EQ(succeeded, kRequests) << firstFailure;
  EXPECT_EQ(Refreshes(), 1u);
  EXPECT_EQ(server.RequestsTo("api/v1/item").size(), 2u * kRequests);
}

TEST_F(ApiBurstTest, ARefusalOfTheNewTokenRefreshesAgain) {
  // Sharing is per token: once the refreshed token is refused too, that is a new refresh.
  server.Script("GET", "api/v1/me", {.status = 401, .times = 1});
  Testing::AwaitTask(engine, client->GetAsync<RecordPtr>("api/v1/me"));
  server.Script("GET", "api/v1/me", {.status = 401, .times = 1});
  auto second = Testing::AwaitTask(engine, client->GetAsync<RecordPtr>("api/v1/me"));
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(Refreshes(), 2u);
}

TEST_F(ApiBurstTest, ARefreshRefusedAsAnInvalidGrantIsToldApartAndItsPairCanBeKeptAside) {
  struct Case {
    const char* code;
    bool invalidGrant;
  };
  for (const Case c : {Case{"authentication-invalidgrant", true}, Case{"authentication-invalidclient", false}}) {
    SCOPED_TRACE(c.code);
    server.Script("POST", "api/token",
                  {.status = 400, .body = std::string(R"({"code":")") + c.code + R"("})", .times = 1});
    auto refresh = Testing::AwaitTask(engine, client->ReAuthenticateAsync());
    ASSERT_TRUE(refresh.IsFaulted());
    bool toldApart = false;
    try {
      refresh.Result();
    } catch (const ApiInvalidGrantException& e) {
      toldApart = true;
      EXPECT_EQ(e.errorCode(), "api-generic");  // as every other refusal to whoever catches those
    } catch (const ApiValidationException& e) {
      EXPECT_EQ(e.errorCode(), "api-generic");
    }
    EXPECT_EQ(toldApart, c.invalidGrant);
    EXPECT_TRUE(client->IsAuthenticated());  // refusing changes nothing by itself
  }

  const std::string store = engine.PersistentPath() + "/credentials.store";
  const std::string kept = Testing::FileText(store);
  client->DiscardStoredToken();
  EXPECT_FALSE(client->IsAuthenticated());
  std::vector<std::string> aside;
  for (const auto& entry : std::filesystem::directory_iterator(engine.PersistentPath()))
    if (entry.path().filename().string().rfind("credentials.store.damaged-", 0) == 0) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Testing::FileText(aside[0]), kept);  // kept whole
  // The store in place is empty: a client made now starts signed out, and signing in works.
  auto fresh = Testing::MakeTestApiClient(server.BaseUrl(), bus);
  EXPECT_FALSE(fresh->IsAuthenticated());
  EXPECT_TRUE(Testing::AwaitTask(engine, fresh->AuthenticateAsync("coach", "pw")).IsCompletedSuccessfully());
}

TEST_F(ApiBurstTest, ImagesFromAnotherMachineMustUseHttps) {
  // The address is never looked up: the request is refused before it is sent.
  auto task = client->GetTexture2DAsync("http://images.example.invalid/logo.png");
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_THROW(task.Result(), Engine::ArgumentException);
  EXPECT_EQ(Engine::HTTPManager::ActiveRequestCount(), 0u);
}

// A receiver of the server clock that fails.
class BrokenClock : public ISubscriber<ServerTimestampUpdateMessage> {
 public:
  void OnMessage(const ServerTimestampUpdateMessage&) override { throw Engine::InvalidOperationException("clock broken"); }
};

TEST_F(ApiBurstTest, AFailingServerTimeReceiverIsLoggedAndTheRequestSucceeds) {
  auto broken = std::make_shared<BrokenClock>();
  bus->Subscribe(broken);
  server.Script("GET", "api/v1/t", {.body = R"({"value": 3})"});
  Engine::ConsoleCapture console;
  auto task = Testing::AwaitTask(engine, client->GetAsync<RecordPtr>("api/v1/t"));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result()->value, 3);
  bool logged = false;
  for (const auto& text : console.Texts(Engine::LogType::Error))
    logged = logged || text.find("ServerTimestampUpdateMessage") != std::string::npos;
  EXPECT_TRUE(logged);
}

// A component that loads a record into itself: its member coroutine holds it weakly across the wait.
class RecordView : public Engine::Component {
 public:
  // `stopped` belongs to the caller, not to the view that may be gone.
  void Load(std::shared_ptr<IApiClient> api, std::shared_ptr<int> stopped) { LoadAsync(std::move(api), std::move(stopped)).Forget(); }
  int shown = 0;

 private:
  Task<void> LoadAsync(std::shared_ptr<IApiClient> api, std::shared_ptr<int> stopped) {
    Engine::WeakGuard guard(this);
    RecordPtr record = co_await api->GetAsync<RecordPtr>("api/v1/slow");
    auto self = guard.Lock();
    if (!self) {
      ++*stopped;
      co_return;
    }
    self->shown = record ? record->value : -1;
  }
};

TEST_F(ApiBurstTest, AComponentDestroyedWhileItsRequestIsInFlightIsNotTouched) {
  server.Script("GET", "api/v1/slow", {.body = R"({"value": 8})", .delay = 200ms});
  auto stopped = std::make_shared<int>(0);
  auto object = Engine::GameObject::Create("view");
  auto view = object->AddComponent<RecordView>();
  view->Load(client, stopped);
  ASSERT_TRUE(server.WaitForRequests(1, 5s));

  std::weak_ptr<RecordView> weak = view;
  view.reset();
  Engine::DestroyImmediate(object.get());
  object.reset();
  EXPECT_TRUE(weak.expired());  // freed: only the guard's test is left to tell

  ASSERT_TRUE(engine.PumpUntil([&] { return *stopped == 1; }, 5s));

  // The same view kept alive sees its record.
  auto kept = Engine::GameObject::Create("kept");
  auto shownView = kept->AddComponent<RecordView>();
  shownView->Load(client, stopped);
  ASSERT_TRUE(engine.PumpUntil([&] { return shownView->shown == 8; }, 5s));
  EXPECT_EQ(*stopped, 1);
}

TEST_F(ApiBurstTest, AClientDestroyedWhileARequestIsInFlightCancelsIt) {
  server.Script("GET", "api/v1/slow", {.body = R"({"value": 8})", .delay = 200ms});
  auto task = client->GetAsync<RecordPtr>("api/v1/slow");
  ASSERT_TRUE(server.WaitForRequests(1, 5s));
  client.reset();
  ASSERT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }, 5s));
  EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
