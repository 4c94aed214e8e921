// Skewed image views: corner moves inset and outset, texture coordinates, masks, and the banner
// that takes its label's layout sizes.
#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/skew/UISkewedImageView.h"
#include "framework/ui/skew/UISkewedImageViewText.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Corners = UISkewedImageView::SkewCorners;
using Engine::Vector2;

// Holds one 200 × 80 skewed view on a canvas. Tests change its fields, rebuild the mesh on demand
// and compare vertices, without running a frame for the geometry.
class SkewedImageViewTest : public Testing::UiComponentFixture {
 protected:
  std::shared_ptr<Engine::GameObject> canvas = MakeCanvas();
  std::shared_ptr<Engine::GameObject> object = MakeUi("Banner", canvas.get());
  std::shared_ptr<UISkewedImageView> view = object->AddComponent<UISkewedImageView>();

  SkewedImageViewTest() { RT(*object).SetSizeDelta({200, 80}); }  // centred pivot: rect (−100, −40)–(100, 40)

  // Rebuilds at once, so field changes made just before the call show in the result. The reference
  // is to the view's own mesh, so read what you need before building again.
  const Engine::Mesh& Build() {
    view->UpdateGeometryNow();
    return view->mesh();
  }
};

TEST_F(SkewedImageViewTest, ChosenCornersMoveByTheAngle) {
  struct Case {
    const char* name;
    float skewX, skewY;
    bool inset;
    Corners corners;
    Vector2 expected[4];  // bottom-left, top-left, top-right, bottom-right
  };
  // A corner moves by half the rectangle's other side times the tangent of the angle. Vertically
  // that is 100 × tan 30° = 57.735, so −40 becomes 17.735 inset or −97.735 outset. Horizontally it
  // is 40 × tan 30° = 23.094, so −100 becomes −76.906. The first case sets both angles but picks
  // no corner, so nothing moves.
  const Case cases[] = {
      {"none", 30, 30, true, Corners::None, {{-100, -40}, {-100, 40}, {100, 40}, {100, -40}}},
      {"bottom corners up", 0, 30, true, Corners::BottomLeft | Corners::BottomRight,
       {{-100, 17.735f}, {-100, 40}, {100, 40}, {100, 17.735f}}},
      {"bottom corners down", 0, 30, false, Corners::BottomLeft | Corners::BottomRight,
       {{-100, -97.735f}, {-100, 40}, {100, 40}, {100, -97.735f}}},
      {"opposite corners in", 30, 0, true, Corners::TopLeft | Corners::BottomRight,
       {{-100, -40}, {-76.906f, 40}, {100, 40}, {76.906f, -40}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view->_skewAmountX = c.skewX;
    view->_skewAmountY = c.skewY;
    view->_applyAsInset = c.inset;
    view->_corners = c.corners;
    const auto& mesh = Build();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(mesh.vertices[static_cast<size_t>(i)].position.x, c.expected[i].x, 1e-3) << i;
      EXPECT_NEAR(mesh.vertices[static_cast<size_t>(i)].position.y, c.expected[i].y, 1e-3) << i;
    }
    // Two triangles share the diagonal from bottom-left to top-right, whatever the skew, so moving
    // corners must not change the index order.
    EXPECT_EQ(mesh.indices, (std::vector<std::int32_t>{0, 1, 2, 2, 3, 0}));
  }
  // 45° on a 100-high rect moves the top-right corner 50 left, or 50 right outset.
  RT(*object).SetSizeDelta({200, 100});
  view->_skewAmountX = 45;
  view->_skewAmountY = 0;
  view->_corners = Corners::TopRight;
  view->_applyAsInset = true;
  // Half the height is 50 and tan 45° is 1, so x goes from 100 to 50; outset adds the same 50 and
  // leaves y alone.
  EXPECT_NEAR(Build().vertices[2].position.x, 50, 1e-3);
  view->_applyAsInset = false;
  EXPECT_NEAR(Build().vertices[2].position.x, 150, 1e-3);
  EXPECT_NEAR(Build().vertices[2].position.y, 50, 1e-3);
}

TEST_F(SkewedImageViewTest, TextureCoordinatesComeFromTheSpriteOrTheWholeTexture) {
  view->SetColor({1, 0, 0, 0.5f});
  // Builds anew on each call, so the same helper serves before and after a sprite change.
  auto uvsOf = [&] {
    std::vector<Vector2> out;
    for (const auto& v : Build().vertices) out.push_back({v.uv0.x, v.uv0.y});
    return out;
  };
  const std::vector<Vector2> full{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  EXPECT_EQ(uvsOf(), full);  // no sprite
  // An alpha of 0.5 is 127.5 out of 255 and is expected to round up to 128.
  EXPECT_EQ(Build().vertices[0].color, (Engine::Color32{255, 0, 0, 128}));

  // Entries 3, 0, 2, 1 go to bottom-left, top-left, top-right, bottom-right.
  view->SetSprite(Engine::Sprite::Create(
      {.name = "listed", .rect = {0, 0, 8, 8}, .uv = {{0.1f, 0.9f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.1f}}}));
  EXPECT_EQ(uvsOf(), (std::vector<Vector2>{{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.9f, 0.1f}}));

  // Fewer than four coordinates would be read past their end.
  view->SetSprite(Engine::Sprite::Create({.name = "short", .rect = {0, 0, 8, 8}, .uv = {{0.5f, 0.5f}}}));
  EXPECT_EQ(uvsOf(), full);
}

TEST_F(SkewedImageViewTest, DirtyMarksAndMasksNeverCull) {
  EXPECT_TRUE(view->isDirty());  // enabling marks everything dirty
  auto mask = MakeUi("Mask", canvas.get());
  RT(*mask).SetSizeDelta({100, 100});
  mask->AddComponent<Engine::RectMask2D>();
  auto inside = MakeUi("Inside", mask.get());
  auto skewed = inside->AddComponent<UISkewedImageView>();
  // Both views sit on the same object and share its rectangle, so only their class can explain a
  // different result. The plain image is the control: it shows that the mask does cull here.
  auto plain = inside->AddComponent<UIImageView>();
  RT(*inside).SetSizeDelta({50, 50});
  RT(*inside).SetAnchoredPosition({500, 500});  // wholly outside the mask
  engine.RunFrames(1);
  EXPECT_TRUE(plain->culled());
  EXPECT_FALSE(skewed->culled());
}

TEST_F(SkewedImageViewTest, BannerTakesItsLabelsWidthInALayout) {
  auto row = MakeUi("Row", canvas.get());
  RT(*row).SetSizeDelta({800, 100});
  auto group = row->AddComponent<Engine::HorizontalLayoutGroup>();
  group->SetChildControlWidth(true);
  // Without forced expansion the row gives the banner its preferred width instead of stretching it
  // over the spare part of 800, so the label's width can be seen in the banner's rectangle.
  group->SetChildForceExpandWidth(false);
  auto banner = MakeUi("Banner", row.get());
  banner->AddComponent<UISkewedImageView>();
  auto sizer = banner->AddComponent<UISkewedImageViewText>();
  auto labelObject = MakeUi("Label", banner.get());
  auto label = labelObject->AddComponent<UITextView>();
  label->SetFontSize(20);
  label->SetText("QUARTER FINAL");
  sizer->_textView = label.get();
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RT(*row));
  // Guards the comparisons below, which would also hold if both widths were zero.
  ASSERT_GT(label->preferredWidth(), 0);
  EXPECT_FLOAT_EQ(sizer->preferredWidth(), label->preferredWidth());
  EXPECT_FLOAT_EQ(RT(*banner).rect().width, label->preferredWidth());

  // With no label to ask, the sizer reports zero rather than its last width.
  sizer->_textView = nullptr;
  EXPECT_EQ(sizer->preferredWidth(), 0);
}

}  // namespace
}  // namespace Orvex::UI
