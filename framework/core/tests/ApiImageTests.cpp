/*
 * Downloads images through ApiClient from a scripted local server and checks the decoded pixels,
 * the HTTP cache and the failures. Each test scripts one image path, asks for its full address and
 * counts the requests the server saw. A count that stays at one after a second download means that
 * the cached copy answered.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/tests/ApiTestSupport.h"
#include "tools/standin/StandInServer.h"

using namespace Orvex::Core;

namespace {
// A 2x1 RGBA PNG: one red pixel, one half-transparent blue one.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\x0d\x00\x0f\x7a\x03\x7e\x77"
    "\xe9\x7f\x97\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    71);

class ApiImageTest : public ::testing::Test {
 protected:
  void SetUp() override { server.Start(); }
  template <class T>
  Engine::Task<T> Run(Engine::Task<T> task) {
    return Testing::AwaitTask(engine, std::move(task));
  }
  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"c", "s"}};
  // The base address is not the test server's, since GetTexture2DAsync takes a complete address.
  // The initializers run in declaration order, so the engine exists before the client is built.
  std::shared_ptr<ApiClient> client = ApiClient::Create(
      "c", "s", "https://api.example.org/", 1, std::make_shared<TokenDataSource>(std::make_shared<PlayerPrefWrapper>()),
      std::make_shared<ApiRequestFactory>(), std::make_shared<MessageBus>(), "u");
};
}  // namespace

TEST_F(ApiImageTest, ImagesCarryNoHeadersAndAFreshCachedCopyAnswersWithoutARequest) {
  // max-age=600 keeps the copy fresh for 600 seconds, far longer than the test runs.
  server.Script("GET", "img/logo.png", {200, {{"Cache-Control", "max-age=600"}}, kPng, "image/png"});
  const std::string address = server.BaseUrl() + "img/logo.png";
  auto first = Run(client->GetTexture2DAsync(address));
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_EQ(first.Result()->Width(), 2);
  EXPECT_EQ(first.Result()->Pixels()[0], 255);  // red
  auto requests = server.RequestsTo("img/logo.png");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests[0].Header("Authorization").has_value());
  EXPECT_FALSE(requests[0].Header("AppVersion").has_value());

  auto second = Run(client->GetTexture2DAsync(address));
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(second.Result()->Height(), 1);
  EXPECT_EQ(server.RequestsTo("img/logo.png").size(), 1u);
  EXPECT_GT(client->GetHTTPCacheSizeAsync().Result(), 0u);

  auto clear = client->ClearHTTPCacheAsync();
  // Asked before the first clear is awaited, and the same task must come back.
  EXPECT_EQ(client->ClearHTTPCacheAsync(), clear);  // one clear for every caller
  Run(clear);
  EXPECT_TRUE(clear.Result());
  Run(client->GetTexture2DAsync(address));
  // The second request shows that the clear really emptied the cache.
  EXPECT_EQ(server.RequestsTo("img/logo.png").size(), 2u);
}

TEST_F(ApiImageTest, ABodyThatIsNoImageFailsTheDownload) {
  // The content type claims a PNG; the bytes decide.
  server.Script("GET", "img/broken.png", {200, {}, "not an image", "image/png"});
  auto task = Run(client->GetTexture2DAsync(server.BaseUrl() + "img/broken.png"));
  EXPECT_THROW(task.Result(), Engine::FormatException);
}

TEST_F(ApiImageTest, AnImageOverThePixelLimitFailsTheDownload) {
  // 16384 × 16384 grey pixels claimed by a head of a few dozen bytes.
  auto be32 = [](std::uint32_t v) {
    // Big-endian, as PNG stores its numbers: 16384 becomes the bytes 00 00 40 00.
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  std::string png("\x89PNG\r\n\x1a\n", 8);
  // The header chunk's 13 data bytes are width (4), height (4) and five more; be32(0) fills the
  // checksum field. No pixel data follows, so the 33 bytes claim 268,435,456 pixels.
  png += be32(13) + "IHDR" + be32(16384) + be32(16384) + std::string("\x08\x00\x00\x00\x00", 5) + be32(0);
  server.Script("GET", "img/huge.png", {200, {{"Cache-Control", "max-age=600"}}, png, "image/png"});
  for (int attempt = 0; attempt < 2; ++attempt) {  // from the network, then from the cached copy
    SCOPED_TRACE(attempt);
    auto task = Run(client->GetTexture2DAsync(server.BaseUrl() + "img/huge.png"));
    EXPECT_THROW(task.Result(), Engine::FormatException);
  }
  // One request for two attempts: the bytes were cached although decoding failed, and the limit
  // holds for the cached copy as well.
  EXPECT_EQ(server.RequestsTo("img/huge.png").size(), 1u);
}
