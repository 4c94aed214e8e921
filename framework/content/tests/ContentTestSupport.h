#pragma once
// What the content catalogue's tests share: the stand-in server with its default data set and one
// signed-in account, a client for it, the one shared cache, and the registrators of the content
// core run in the application's order (segmentation, settings, settings presentation, content
// core) into the global container, which each test leaves empty.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "framework/content/settings/OrvexSettingsDependencyRegistrator.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "tools/standin/StandInServer.h"

namespace Orvex::Content::Testing {

class ContentServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.AddAccount("coach", "pw");
    server.Start();
    client = Core::ApiClient::Create("vnt-test", "test-secret", server.BaseUrl(), 1,
                                     std::make_shared<Core::TokenDataSource>(std::make_shared<Core::PlayerPrefWrapper>()),
                                     std::make_shared<Core::ApiRequestFactory>(), std::make_shared<Core::MessageBus>(), "u");
    auto token = client->AuthenticateAsync("coach", "pw");
    ASSERT_TRUE(engine.PumpUntil([&] { return token.IsCompleted(); }));
    ASSERT_TRUE(token.Result().has_value());
    server.ClearRecord();
  }
  void TearDown() override { Core::DependencyContainer::Instance().ClearAll(); }

  // Registers the client and the cache, then the content registrators in start-up order.
  Core::DependencyContainer& RegisterContent() {
    auto& container = Core::DependencyContainer::Instance();
    container.RegisterSingleton<Core::IApiClient>(client);
    container.RegisterSingleton<Core::ICache>(cache);
    OrvexSegmentationDependencyRegistrator().Register(container);
    OrvexSettingsDependencyRegistrator().Register(container);
    OrvexSettingsPresentationDependencyRegistrator().Register(container);
    OrvexContentCoreDependencyRegistrator().Register(container);
    return container;
  }

  // Pumps until `task` completes (real time passes: the stand-in answers on its own threads).
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }

  // The settings list the server answers from now on, for any version (a route: signed-out
  // requests are answered too, which no test here sends).
  void ServeSettings(const std::string& json) {
    server.Route("GET", "api/v1/configuration/settings", [json](const VNT::Tools::RecordedRequest&) {
      return VNT::Tools::ScriptedAnswer{.body = json};
    });
  }

  std::size_t RequestCount(const std::string& path) const { return server.RequestsTo(path).size(); }

  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Core::ApiClient> client;
  std::shared_ptr<Core::InMemoryCache> cache = std::make_shared<Core::InMemoryCache>();
};

// The failure a completed task holds, rethrown for EXPECT_THROW.
template <class T>
void Rethrow(const Engine::Task<T>& task) {
  (void)task.Result();
}

}  // namespace Orvex::Content::Testing
