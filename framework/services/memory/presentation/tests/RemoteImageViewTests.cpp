/*
 * Binds real RemoteImageView components to pictures of a local host and checks which picture each
 * view shows and how many users its holder counts. The fixture registers the cached source in the
 * global container before a view is made, so views and tests look at the same cache. A bind is
 * started, awaited by pumping the engine, and then compared with the holder cached for the
 * address.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/services/memory/presentation/RemoteImageView.h"
#include "framework/services/memory/tests/MemoryTestSupport.h"

namespace Orvex::Services {
namespace {

// A 2x1 RGBA PNG, for answers the test delays.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\x0d\x00\x0f\x7a\x03\x7e\x77"
    "\xe9\x7f\x97\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    71);

// RemotePictures is a base, so its server, cache and source are ready before the constructor's
// body registers and scripts them. The container is one shared instance, so it is emptied before
// and after each test to keep registrations from leaking into the next.
class RemoteImageViewTest : public ::testing::Test, public Testing::RemotePictures {
 protected:
  RemoteImageViewTest() {
    auto& container = Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<IRemoteTextureDataSource>(source);
    server.Script("GET", "images/slow.png",
                  {.body = kPng, .contentType = "image/png", .delay = std::chrono::milliseconds(300)});
  }
  ~RemoteImageViewTest() override { Core::DependencyContainer::Instance().ClearAll(); }

  std::shared_ptr<RemoteImageView> View() {
    auto object = Engine::GameObject::Create("picture");
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<RemoteImageView>();
  }
  // Looks up the holder under the source's own key for sprites; null when nothing is cached for
  // the address.
  std::shared_ptr<RefSprite> Cached(const std::string& url) {
    return cache->Get<std::shared_ptr<RefSprite>>("Sprite/" + url);
  }
  // A failed ASSERT leaves only this helper, not the test that called it. The opaque white colour
  // separates a shown picture from the cleared view, which is transparent.
  void Shows(const std::shared_ptr<RemoteImageView>& view, const std::string& url) {
    auto holder = Cached(url);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(view->sprite(), holder->RefObject());
    EXPECT_EQ(view->color(), Engine::Color(1, 1, 1, 1));
  }
  // Destroys at once instead of at the end of the frame, so a test can check the released picture
  // on its next line.
  void Destroy(const std::shared_ptr<RemoteImageView>& view) { Engine::DestroyImmediate(view->GetGameObject()); }

  std::shared_ptr<Engine::Sprite> placeholder =
      Engine::Sprite::Create({.texture = Engine::Texture2D::whiteTexture(), .rect = {0, 0, 4, 4}});
};

TEST_F(RemoteImageViewTest, ViewsOfOneAddressShareOnePictureThatDiesWithTheLast) {
  const std::string url = Url("portrait-red.png");
  auto first = View();
  bool shownInCallback = false;
  auto bound = first->Bind(url, placeholder, [&] { shownInCallback = first->sprite() == Cached(url)->RefObject(); });
  EXPECT_EQ(first->sprite(), placeholder) << "the placeholder shows while loading";
  Await(bound);
  EXPECT_TRUE(shownInCallback) << "onBind runs with the picture shown";
  Shows(first, url);

  auto second = View();
  EXPECT_TRUE(second->Bind(url, nullptr, nullptr).IsCompleted()) << "a shown address binds within the call";
  Shows(second, url);
  auto holder = Cached(url);
  EXPECT_EQ(holder->RefCountValue(), 2);
  EXPECT_EQ(Downloads("portrait-red.png"), 1u);

  // Re-binding the shown address keeps the count and the picture.
  EXPECT_TRUE(second->Bind(url, second->sprite(), nullptr).IsCompleted());
  EXPECT_EQ(holder->RefCountValue(), 2);
  Shows(second, url);

  // These pointers keep the objects' memory alive past the views, so IsDestroyed can still be
  // asked after the count went from 2 over 1 to 0.
  auto sprite = holder->RefObject();
  auto texture = sprite->texture();
  Destroy(first);
  EXPECT_FALSE(sprite->IsDestroyed());
  Shows(second, url);
  Destroy(second);
  EXPECT_TRUE(texture->IsDestroyed());
  EXPECT_TRUE(sprite->IsDestroyed());

  auto third = View();
  Await(third->Bind(url, nullptr, nullptr));
  Shows(third, url);
  EXPECT_EQ(Downloads("portrait-red.png"), 2u);
}

TEST_F(RemoteImageViewTest, OnlyTheNewestBindShowsAndOlderAnswersAreGivenBack) {
  auto view = View();
  auto slow = view->Bind(Url("slow.png"), placeholder, [] { ADD_FAILURE() << "an older bind must not show"; });
  Await(view->Bind(Url("portrait-green.png"), placeholder, nullptr));
  // The older answer comes some 300 ms after its request; without this wait the checks below could
  // run before it was given back.
  Await(slow);
  Shows(view, Url("portrait-green.png"));
  auto given = Cached(Url("slow.png"));
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(given->RefCountValue(), 0);
  EXPECT_TRUE(given->RefObject()->IsDestroyed());
  EXPECT_FALSE(given->IsValid()) << "the cache then counts it as missing";
  EXPECT_EQ(Cached(Url("portrait-green.png"))->RefCountValue(), 1);
}

TEST_F(RemoteImageViewTest, AViewDestroyedWhileLoadingShowsNothingAndGivesTheAnswerBackOnce) {
  auto view = View();
  Await(view->Bind(Url("portrait-red.png"), nullptr, nullptr));
  auto shown = Cached(Url("portrait-red.png"));
  auto loading = view->Bind(Url("slow.png"), nullptr, nullptr);
  Destroy(view);
  EXPECT_TRUE(shown->RefObject()->IsDestroyed()) << "the shown picture is given back with the view";
  Await(loading);
  auto given = Cached(Url("slow.png"));
  ASSERT_NE(given, nullptr);
  // Releases go on counting after the sprite is destroyed, so a second one would move the count
  // away from 0.
  EXPECT_EQ(given->RefCountValue(), 0) << "once, not twice";
  EXPECT_TRUE(given->RefObject()->IsDestroyed());
}

TEST_F(RemoteImageViewTest, AFailedAddressShowsThePlaceholderOrNothingAndIsTriedAgain) {
  struct Case {
    const char* name;
    bool withPlaceholder;
    Engine::Color color;
  } cases[] = {{"with a placeholder", true, Engine::Color(1, 1, 1, 1)},
               {"without one", false, Engine::Color(0, 0, 0, 0)}};
  // Runs over both cases, as the host's log does: 1 request after the first view, 2 after the
  // second.
  std::size_t attempts = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = View();
    auto shown = c.withPlaceholder ? placeholder : nullptr;
    bool called = false;
    auto task = Await(view->Bind(Url("missing.png"), shown, [&] { called = true; }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(called);
    EXPECT_EQ(view->sprite(), shown);
    EXPECT_EQ(view->color(), c.color);
    EXPECT_EQ(view->currentUrl(), "");
    EXPECT_EQ(view->refSprite(), nullptr);
    EXPECT_EQ(Downloads("missing.png"), ++attempts) << "forgotten, so asked again";
  }
}

}  // namespace
}  // namespace Orvex::Services
