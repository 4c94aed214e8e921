#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/ApiMessages.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/services/RemoteTextureDataSource.h"
#include "tools/standin/StandInServer.h"

namespace Orvex::Services {
namespace {

// A 2x1 RGBA PNG: one red pixel, one half-transparent blue one.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\x0d\x00\x0f\x7a\x03\x7e\x77"
    "\xe9\x7f\x97\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    71);

class RequestCounter : public Core::ISubscriber<Core::ApiRequestStartedMessage> {
 public:
  void OnMessage(const Core::ApiRequestStartedMessage&) override { ++started; }
  int started = 0;
};

class RemoteTextureDataSourceTest : public ::testing::Test {
 protected:
  RemoteTextureDataSourceTest() {
    server.Start();
    bus->Subscribe(counter);
  }
  template <class T>
  Engine::Task<T> Run(Engine::Task<T> task) {
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void; after a timeout
    // the unfinished task still goes back to the test.
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the download never ended";
    return task;
  }

  // Members are built in this order and destroyed in reverse: the client needs the bus, the source
  // needs the client, and the engine outlives them all.
  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"c", "s"}};
  std::shared_ptr<Core::MessageBus> bus = std::make_shared<Core::MessageBus>();
  std::shared_ptr<RequestCounter> counter = std::make_shared<RequestCounter>();
  std::shared_ptr<Core::ApiClient> client = Core::ApiClient::Create(
      "c", "s", "https://api.example.org/", 1,
      std::make_shared<Core::TokenDataSource>(std::make_shared<Core::PlayerPrefWrapper>()),
      std::make_shared<Core::ApiRequestFactory>(), bus, "u");
  RemoteTextureDataSource source{client};
};

TEST_F(RemoteTextureDataSourceTest, DownloadsThePictureThroughTheClient) {
  server.Script("GET", "img/popup.png", {.body = kPng, .contentType = "image/png"});
  auto task = Run(source.GetTexture2DAsync(server.BaseUrl() + "img/popup.png"));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  ASSERT_NE(task.Result(), nullptr);
  EXPECT_EQ(task.Result()->Width(), 2);
  // Exactly one request: a repeated download would fail here.
  EXPECT_EQ(server.RequestsTo("img/popup.png").size(), 1u);
}

TEST_F(RemoteTextureDataSourceTest, FailedDownloadsFailTheTask) {
  server.Script("GET", "img/broken.png", {.body = "no image", .contentType = "image/png"});
  // No script was set for this path, unlike broken.png, which is served but whose body cannot be
  // decoded despite its image/png type.
  auto missing = Run(source.GetTexture2DAsync(server.BaseUrl() + "img/missing.png"));
  EXPECT_FALSE(missing.IsCompletedSuccessfully());
  auto broken = Run(source.GetTexture2DAsync(server.BaseUrl() + "img/broken.png"));
  EXPECT_THROW(broken.Result(), Engine::FormatException);
}

TEST_F(RemoteTextureDataSourceTest, PlainHttpToAnotherMachineFailsWithoutARequest) {
  // Not passed through Run: the task must already be complete on return, without a single pump of
  // the engine.
  auto task = source.GetTexture2DAsync("http://images.invalid/popup.png");
  ASSERT_TRUE(task.IsCompleted()) << "refused before any connection";
  EXPECT_THROW(task.Result(), Engine::ArgumentException);
  EXPECT_EQ(counter->started, 0);
}

}  // namespace
}  // namespace Orvex::Services
