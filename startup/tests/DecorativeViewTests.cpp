// The parallax offset, the tiled pattern's material values and the border corner's sprite.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "startup/effects/DecorativeViews.h"
#include "engine/base/Vector4.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace VNT::Effects {
namespace {

class DecorativeViewTest : public ::testing::Test {
 protected:
  // The list keeps a reference to each object until the test ends.
  std::shared_ptr<Engine::GameObject> Object(const std::string& name) {
    auto object = Engine::GameObject::Create(name);
    Engine::RectTransform::GetOrAdd(*object);
    objects.push_back(object);
    return object;
  }

  Engine::Testing::EngineHarness engine;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(DecorativeViewTest, ParallaxMovesByTheOffsetShareLeftByTheClampedValue) {
  auto object = Object("parallax");
  object->SetActive(false);
  auto& rect = Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<ParallaxView>();
  view->_min = 0;
  // The multiplier is one over the width of the range: 1 ÷ (2 − 0) = 0.5.
  view->_max = 2;
  view->_offset = {40, 0};
  object->SetActive(true);
  rect.SetAnchoredPosition({100, 50});  // laid out after waking, before the first render
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(view->multiplier(), 0.5f);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 60) << "value 0 once the place is recorded";
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 50);

  struct Case {
    float value, x, stored;
  };
  // With a minimum of 0, x = 100 − 40 × (1 − value × 0.5): value 1 gives 80. The value is clamped
  // first, so 3 counts as 2 and gives 100, and -1 counts as 0 and gives 60.
  for (const Case c : {Case{1, 80, 1}, Case{3, 100, 2}, Case{0, 60, 0}, Case{-1, 60, 0}}) {
    SCOPED_TRACE(c.value);
    view->SetValue(c.value);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, c.x);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 50);
    EXPECT_FLOAT_EQ(view->value(), c.stored);
  }
  // Recording the place again would take 60 as the base and move the view on to 20.
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 60) << "the place is recorded once";

  // An empty range has no width to divide by, so the multiplier becomes 0.
  view->SetClamp(0, 0);
  EXPECT_FLOAT_EQ(view->multiplier(), 0);
  view->SetClamp(0, 1);
  view->SetValue(0.5f);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 80);
}

TEST_F(DecorativeViewTest, TiledPatternFollowsItsRectangle) {
  auto object = Object("pattern");
  auto& rect = Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<TiledPatternImageView>();
  auto material = std::make_shared<Engine::Material>("Pattern");
  view->SetMaterial(material);
  struct Case {
    float w, h, perTile;
    Engine::Vector4 ratio;
    float tiling;
  };
  // The longer side is divided by the shorter, which stays at 1: 800 ÷ 200 gives (4, 1), 600 ÷ 300
  // gives (1, 2). The tiling is the shorter side divided by the tile size: 200 ÷ 100 = 2, 300 ÷
  // 200 = 1.5.
  for (const Case c : {Case{800, 200, 100, {4, 1, 0, 0}, 2}, Case{300, 600, 200, {1, 2, 0, 0}, 1.5f},
                       Case{500, 500, 100, {1, 1, 0, 0}, 5}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    // Set before the resize, because the change of size is what makes the view write the material,
    // with no frame in between.
    view->_heightPerTile = c.perTile;
    rect.SetSizeDelta({c.w, c.h});
    const auto ratio = material->GetVector("_TilingRatio");
    EXPECT_FLOAT_EQ(ratio.x, c.ratio.x);
    EXPECT_FLOAT_EQ(ratio.y, c.ratio.y);
    EXPECT_FLOAT_EQ(ratio.z, 0);
    EXPECT_FLOAT_EQ(ratio.w, 0);
    EXPECT_FLOAT_EQ(material->GetFloat("_Tiling"), c.tiling);
  }
  // A zero-sized rectangle would divide 0 by 0: the material keeps its last values.
  rect.SetSizeDelta({0, 200});
  // Both values are still those of the 500 x 500 case.
  EXPECT_FLOAT_EQ(material->GetVector("_TilingRatio").x, 1);
  EXPECT_FLOAT_EQ(material->GetFloat("_Tiling"), 5);
}

TEST_F(DecorativeViewTest, BorderCornerShowsTheAngledOrTheNormalSprite) {
  auto object = Object("corner");
  auto corner = object->AddComponent<BorderCornerView>();
  auto image = object->AddComponent<Orvex::UI::UIImageView>();
  corner->_imageView = image.get();
  // Two separate sprites made from the same input, so the checks compare which object is shown,
  // not what it looks like.
  corner->_normalSprite = Engine::Sprite::Create({});
  corner->_angledSprite = Engine::Sprite::Create({});
  corner->SetAngled(true);
  EXPECT_EQ(image->sprite(), corner->_angledSprite);
  corner->SetAngled(false);
  EXPECT_EQ(image->sprite(), corner->_normalSprite);
}

}  // namespace
}  // namespace VNT::Effects
