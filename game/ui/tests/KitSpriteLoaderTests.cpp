/*
 * Checks how a sprite loader component fades its image around a slow download, with the early fade
 * switched on and off. The fixture registers a sprite large enough to stay loading for many
 * frames, so a test can look at the image's alpha midway, at arrival and after the fade. Both
 * tests start a load, run part of the download, then run until the task completes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/VNTNonAtlassedSpriteAssetReferenceComponent.h"

namespace VNT::UI {
namespace {

using Engine::Color;

class KitSpriteLoaderTest : public ::testing::Test {
 protected:
  KitSpriteLoaderTest() {
    auto object = Engine::GameObject::Create("art");
    Engine::RectTransform::GetOrAdd(*object);
    image = object->AddComponent<Orvex::UI::UIImageView>();
    loader = object->AddComponent<VNTNonAtlassedSpriteAssetReferenceComponent>();
    loader->_component = image.get();
    Engine::ContentDelivery::SetDownloadBytesPerFrame(1000);
    Engine::AssetRegistry::Register<Engine::Sprite>("walkout", [this] { return sprite; },
                                                    {.guid = {}, .downloadSize = 30'000});  // 30 frames
  }
  ~KitSpriteLoaderTest() override {
    Engine::ContentDelivery::ResetAssets();
    // The download rate is global, so the slow value set in the constructor must not leak into
    // other tests.
    Engine::ContentDelivery::SetDownloadBytesPerFrame(1 << 20);
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::Sprite> sprite = Engine::Sprite::Create({.name = "walkout"});
  std::shared_ptr<Orvex::UI::UIImageView> image;
  std::shared_ptr<VNTNonAtlassedSpriteAssetReferenceComponent> loader;
};

TEST_F(KitSpriteLoaderTest, WithTheWillLoadFadeItBehavesAsTheFrameworkLoader) {
  auto load = loader->LoadAssetAsync(Orvex::UI::AssetReferenceSprite("walkout"));
  // Six of about thirty download frames: the load is still pending, so a visible alpha can only
  // come from the early fade.
  engine.RunFrames(6);
  EXPECT_GT(image->color().a, 0.0f) << "fading in while loading";
  engine.RunUntil([&] { return load.IsCompleted(); });
  EXPECT_EQ(image->sprite(), sprite);
  EXPECT_EQ(image->color(), Color::white());
}

TEST_F(KitSpriteLoaderTest, WithoutItTheImageStaysClearUntilTheSpriteArrivesAndThenFadesIn) {
  loader->_shouldFadeInOnWillLoad = false;
  auto load = loader->LoadAssetAsync(Orvex::UI::AssetReferenceSprite("walkout"));
  engine.RunFrames(20);
  EXPECT_EQ(image->color(), Color::clear()) << "transparent while loading";
  engine.RunUntil([&] { return load.IsCompleted(); });
  EXPECT_EQ(image->sprite(), sprite);
  // Checked right at completion, before further frames run; an image that jumped straight to
  // opaque would fail here.
  EXPECT_LT(image->color().a, 0.5f) << "the fade has only just started from transparent";
  engine.RunFrames(4);
  EXPECT_GT(image->color().a, 0.0f);
  EXPECT_LT(image->color().a, 1.0f);
  // The image must be fully opaque once this time has been added to the four frames above.
  engine.Advance(0.3);
  EXPECT_EQ(image->color(), Color::white());
}

}  // namespace
}  // namespace VNT::UI
