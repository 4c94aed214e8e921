#pragma once
// What the game-server client's tests share: a client for the stand-in server's test credentials,
// and waiting for a request with real time passing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/json/Adapter.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"

namespace Orvex::Core::Testing {

// The model the tests' answers decode into: {"value": N}.
struct Record {
  int value = 0;
};

inline std::shared_ptr<ApiClient> MakeTestApiClient(const std::string& baseUrl, std::shared_ptr<IMessageBus> bus,
                                                    const std::string& clientId = "vnt-test",
                                                    const std::string& clientSecret = "test-secret") {
  return ApiClient::Create(clientId, clientSecret, baseUrl, 1,
                           std::make_shared<TokenDataSource>(std::make_shared<PlayerPrefWrapper>()),
                           std::make_shared<ApiRequestFactory>(), std::move(bus), "ewj441");
}

inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pumps frames until `task` completes; a task that never completes fails the test.
template <class T>
Engine::Task<T> AwaitTask(Engine::Testing::EngineHarness& engine, Engine::Task<T> task) {
  EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
  return task;
}

}  // namespace Orvex::Core::Testing

template <>
struct Engine::Json::Adapter<Orvex::Core::Testing::Record> {
  static void Read(ObjectReader& object, Orvex::Core::Testing::Record& out) { object.Read("value", out.value); }
};
