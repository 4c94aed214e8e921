/*
 * Checks the reference-counted sprite holder alone, then the cached source that hands holders out,
 * then the actions and the registrator built on that source. A holder starts with one user; a
 * cache hit adds one, and the release that brings the count to 0 destroys sprite and texture. The
 * source tests run against a local picture host, whose request log tells a cache hit from a new
 * download.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/content/Texture2D.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/services/memory/OrvexMemoryDependencyRegistrator.h"
#include "framework/services/memory/RemoteTextureGetAction.h"
#include "framework/services/memory/tests/MemoryTestSupport.h"

namespace Orvex::Services {
namespace {

// Wraps a fresh 1x1 texture in a new holder, since the tests destroy what they are given. The four
// bytes make up the single pixel.
std::shared_ptr<RefSprite> MakeHolder(bool locked) {
  auto texture = std::make_shared<Engine::Texture2D>(1, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
  return std::make_shared<RefSprite>(Engine::Sprite::Create({.texture = texture, .rect = {0, 0, 1, 1}}), locked);
}

// What a series of releases does to a holder: 'S' shares, 'r' releases, 'F' forces a release.
struct CountCase {
  const char* name;
  bool locked;
  // Applied left to right to a holder that starts at count 1: Sr goes 1, 2, 1 and leaves the
  // sprite alive, SSrrr goes 1, 2, 3, 2, 1, 0 and destroys it.
  std::string steps;
  bool destroyed;
  // Separate from destroyed: after a forced release the sprite is dead while the holder still
  // calls itself valid.
  bool valid;
};

TEST(RefSpriteTest, CountsSharesAndReleases) {
  const CountCase cases[] = {
      {"the last release destroys", false, "r", true, false},
      {"a shared holder outlives one release", false, "Sr", false, true},
      {"two shares, three releases", false, "SSrrr", true, false},
      {"a forced release destroys at once and stays valid", false, "SF", true, true},
      {"locked holders never die", true, "rrrF", false, true},
      {"locked and forced", true, "F", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto holder = MakeHolder(c.locked);
    auto sprite = holder->RefObject();
    auto texture = sprite->texture();
    for (char step : c.steps) {
      if (step == 'S') holder->Share();
      if (step == 'r') holder->Release(false);
      if (step == 'F') holder->Release(true);
    }
    EXPECT_EQ(sprite->IsDestroyed(), c.destroyed);
    EXPECT_EQ(texture->IsDestroyed(), c.destroyed) << "the texture dies with its sprite";
    EXPECT_EQ(holder->IsValid(), c.valid);
  }
}

TEST(RefSpriteTest, DisposeDestroysWhateverTheCountAndAReleaseAfterDeathDoesNothing) {
  auto holder = MakeHolder(false);
  holder->Share();
  holder->Share();
  holder->Dispose();
  EXPECT_TRUE(holder->RefObject()->IsDestroyed());
  EXPECT_TRUE(holder->RefObject()->texture()->IsDestroyed());
  EXPECT_TRUE(holder->IsValid());
  // One for the maker and two shares; Dispose leaves the count as it was.
  EXPECT_EQ(holder->RefCountValue(), 3);
  holder->Release(false);
  EXPECT_EQ(holder->RefCountValue(), 2) << "counted, but nothing to destroy twice";
  // A holder without a sprite is valid too, so validity says nothing about having a picture.
  EXPECT_TRUE(std::make_shared<RefSprite>(nullptr, false)->IsValid());
}

class RemoteSpriteSourceTest : public ::testing::Test, public Testing::RemotePictures {};

TEST_F(RemoteSpriteSourceTest, OneAddressIsDownloadedOnceAndSharedUntilItsLastUserLetsGo) {
  const std::string url = Url("portrait-red.png");
  auto first = Await(source->GetSpriteReferenceAsync(url)).Result();
  ASSERT_NE(first, nullptr);
  const auto& sprite = first->RefObject();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect(), Engine::Rect(0, 0, 4, 2));
  // The pivot is in pixels: half of 4x2 is (2, 1).
  EXPECT_EQ(sprite->pivot(), Engine::Vector2(2, 1)) << "the centre";
  EXPECT_EQ(sprite->pixelsPerUnit(), 100);
  EXPECT_EQ(sprite->texture()->Width(), 4);
  EXPECT_EQ(cache->Get<std::shared_ptr<RefSprite>>("Sprite/" + url), first);

  auto second = source->GetSpriteReferenceAsync(url);
  ASSERT_TRUE(second.IsCompleted()) << "a cache hit answers within the call";
  EXPECT_EQ(second.Result(), first);
  EXPECT_EQ(first->RefCountValue(), 2);
  EXPECT_EQ(Downloads("portrait-red.png"), 1u);

  // The two users let go one by one, 2 to 1 to 0; only the second release destroys.
  first->Release(false);
  EXPECT_FALSE(sprite->IsDestroyed());
  first->Release(false);
  EXPECT_TRUE(sprite->IsDestroyed());
  EXPECT_TRUE(sprite->texture()->IsDestroyed());

  auto again = Await(source->GetSpriteReferenceAsync(url)).Result();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);
  EXPECT_EQ(Downloads("portrait-red.png"), 2u) << "a destroying holder counts as missing";
}

TEST_F(RemoteSpriteSourceTest, AForcedReleaseMakesTheCachedHolderMissing) {
  const std::string url = Url("banner-blue.png");
  auto holder = Await(source->GetSpriteReferenceAsync(url)).Result();
  ASSERT_NE(holder, nullptr);
  holder->Release(true);
  // The holder claims to be valid, so the source cannot go by IsValid alone when it looks in the
  // cache; the new holder and the second download prove that it does not.
  EXPECT_TRUE(holder->IsValid());
  auto fresh = Await(source->GetSpriteReferenceAsync(url)).Result();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, holder) << "a dead sprite is never handed out again";
  EXPECT_FALSE(fresh->RefObject()->IsDestroyed());
  EXPECT_EQ(Downloads("banner-blue.png"), 2u);
}

TEST_F(RemoteSpriteSourceTest, FailedDownloadsGiveNoHolderAndAreTriedAgain) {
  const std::string url = Url("missing.png");
  server.Script("GET", "images/broken.png", {.body = "not an image", .contentType = "image/png"});
  // Three ways to fail: a file the host does not have, a body that does not decode, and a host
  // name under invalid, which is reserved and never resolves.
  for (const std::string& address : {url, Url("broken.png"), std::string("http://images.invalid/a.png")}) {
    SCOPED_TRACE(address);
    auto task = Await(source->GetSpriteReferenceAsync(address));
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << "download failures never surface";
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(cache->Get<std::shared_ptr<RefSprite>>("Sprite/" + address), nullptr);
  }
  // The loop asked once; this second request reaches the host only because no failure was cached.
  Await(source->GetSpriteReferenceAsync(url));
  EXPECT_EQ(Downloads("missing.png"), 2u);
  EXPECT_TRUE(server.RequestsTo("a.png").empty());
}

TEST_F(RemoteSpriteSourceTest, TexturesAreCachedUncountedAndFailuresFailTheTask) {
  const std::string url = Url("portrait-green.png");
  auto texture = Await(source->GetTexture2DAsync(url)).Result();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Height(), 5);
  EXPECT_EQ(cache->Get<std::shared_ptr<Engine::Texture2D>>("Texture2D/" + url), texture);
  EXPECT_EQ(source->GetTexture2DAsync(url).Result(), texture);
  EXPECT_EQ(Downloads("portrait-green.png"), 1u);

  // A sprite miss for the same address forgets the texture entry without destroying it.
  auto holder = Await(source->GetSpriteReferenceAsync(url)).Result();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(texture->IsDestroyed());

  // Unlike the sprite call, which completes with null, the texture call hands the failure on in
  // its task.
  auto missing = Await(source->GetTexture2DAsync(Url("missing.png")));
  EXPECT_FALSE(missing.IsCompletedSuccessfully());
}

TEST_F(RemoteSpriteSourceTest, PicturesNeverCarryTheGameServersToken) {
  // The message names the picture host itself, so the missing header below cannot come from the
  // host being a different one.
  client->OnMessage(Core::ApiTokenUpdatedMessage{{}, {"secret-access", "secret-refresh"}, server.BaseUrl()});
  // Without a token in the client, a request without the header would prove nothing.
  ASSERT_TRUE(client->IsAuthenticated());
  auto holder = Await(source->GetSpriteReferenceAsync(Url("portrait-red.png"))).Result();
  ASSERT_NE(holder, nullptr);
  auto requests = server.RequestsTo("images/portrait-red.png");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests[0].Header("Authorization").has_value());
}

class RemoteTextureActionTest : public RemoteSpriteSourceTest {
 protected:
  // Declared before getAll, which is built from it; the base fixture has made source by then.
  std::shared_ptr<RemoteTextureGetAction> get = std::make_shared<RemoteTextureGetAction>(source);
  RemoteTextureGetAllAction getAll{get};
};

TEST_F(RemoteTextureActionTest, GetAllAnswersOneSpritePerAddressInOrderAndFailsAsAWhole) {
  std::vector<std::string> urls = {Url("banner-blue.png"), Url("portrait-red.png"), Url("portrait-green.png")};
  auto sprites = Await(getAll.ProcessAsync(urls)).Result();
  ASSERT_EQ(sprites.size(), 3u);
  // The three widths differ, so they prove that the answers keep the order of the addresses.
  EXPECT_EQ(sprites[0]->rect().width, 8);
  EXPECT_EQ(sprites[1]->rect().width, 4);
  EXPECT_EQ(sprites[2]->rect().width, 3);
  // The action keeps its references: the cached holders stay alive.
  EXPECT_EQ(cache->Get<std::shared_ptr<RefSprite>>("Sprite/" + urls[1])->RefCountValue(), 1);

  EXPECT_TRUE(Await(getAll.ProcessAsync({})).Result().empty());

  auto failing = Await(getAll.ProcessAsync({Url("banner-blue.png"), Url("missing.png")}));
  // Await only waits; the exception comes out when the result is read. The source's null answer
  // has become an error here.
  EXPECT_THROW(failing.Result(), Engine::InvalidOperationException);
  auto single = Await(get->ProcessAsync(Url("missing.png")));
  EXPECT_THROW(single.Result(), Engine::InvalidOperationException);
}

TEST_F(RemoteSpriteSourceTest, TheRegistratorSharesOneCachedSourceAndTheActions) {
  auto& container = Core::DependencyContainer::Instance();
  container.ClearAll();
  container.RegisterSingleton<Core::IApiClient>(client);
  container.RegisterSingleton<Core::ICache>(cache);
  OrvexMemoryDependencyRegistrator().Register(container);
  auto registered = container.Resolve<IRemoteTextureDataSource>();
  EXPECT_NE(std::dynamic_pointer_cast<RemoteTextureCachedDataSource>(registered), nullptr);
  EXPECT_EQ(container.Resolve<IRemoteTextureDataSource>(), registered);
  EXPECT_EQ(container.Resolve<IRemoteTextureGetAllAction>(), container.Resolve<IRemoteTextureGetAllAction>());
  auto sprites = Await(container.Resolve<IRemoteTextureGetAllAction>()->ProcessAsync({Url("portrait-red.png")})).Result();
  ASSERT_EQ(sprites.size(), 1u);
  // The sprite is found in the fixture's own cache, so the registered source uses the cache from
  // the container.
  EXPECT_EQ(cache->Get<std::shared_ptr<RefSprite>>("Sprite/" + Url("portrait-red.png"))->RefObject(), sprites[0]);
  container.ClearAll();
}

}  // namespace
}  // namespace Orvex::Services
