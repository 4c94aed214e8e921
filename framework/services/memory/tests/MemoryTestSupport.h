/*
 * Gives a test fixture, as a base class, an engine, a running local picture host and a cached
 * picture source that talks to it. A test asks the source for an address made by Url, pumps the
 * engine with Await until the task ends, and reads the host's request log through Downloads.
 */
#pragma once
// The remote pictures over a real client and the stand-in's picture host.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/services/RemoteTextureDataSource.h"
#include "framework/services/memory/RefSprite.h"
#include "framework/services/memory/RemoteTextureCachedDataSource.h"
#include "tools/standin/StandInServer.h"

namespace Orvex::Services::Testing {

class RemotePictures {
 public:
  RemotePictures() { server.Start(); }

  std::string Url(const std::string& file) const { return server.BaseUrl() + "images/" + file; }
  std::size_t Downloads(const std::string& file) const { return server.RequestsTo("images/" + file).size(); }

  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    // The engine has to be pumped for the download to go on. On a timeout the failure is recorded
    // and the unfinished task is still returned.
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the download never ended";
    return task;
  }

  // Order matters: members are built top down and destroyed bottom up, so the source is let go
  // before the client, the host and the engine.
  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"c", "s"}};
  std::shared_ptr<Core::MessageBus> bus = std::make_shared<Core::MessageBus>();
  std::shared_ptr<Core::ApiClient> client = Core::ApiClient::Create(
      "c", "s", "https://api.example.org/", 1,
      std::make_shared<Core::TokenDataSource>(std::make_shared<Core::PlayerPrefWrapper>()),
      std::make_shared<Core::ApiRequestFactory>(), bus, "u");
  std::shared_ptr<Core::InMemoryCache> cache = std::make_shared<Core::InMemoryCache>();
  std::shared_ptr<RemoteTextureCachedDataSource> source = std::make_shared<RemoteTextureCachedDataSource>(
      std::make_shared<RemoteTextureDataSource>(client), cache);
};

}  // namespace Orvex::Services::Testing
