#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDump.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;

namespace {

class MaskTest : public UiTest::UiFixture {
 protected:
  std::shared_ptr<GameObject> canvas = MakeCanvas();

  // A graphic of `size` at `position` (anchored from the parent's centre).
  std::shared_ptr<Image> MakeImage(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    auto o = MakeChild(parent, name);
    RT(*o).SetAnchoredPosition(position);
    RT(*o).SetSizeDelta(size);
    return o->AddComponent<Image>();
  }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST_F(MaskTest, MaskClipsAndCullsTheGraphicsBelowIt) {
  // The mask: 200 × 100 at the canvas centre, i.e. (−100, −50)–(100, 50) in canvas space.
  auto maskObject = MakeChild(*canvas, "Mask");
  RT(*maskObject).SetSizeDelta({200, 100});
  auto mask = maskObject->AddComponent<RectMask2D>();
  mask->SetPadding({10, 5, 20, 0});
  mask->SetSoftness({4, 2});
  auto inside = MakeImage(*maskObject, "Inside", {0, 0}, {50, 50});
  auto outside = MakeImage(*maskObject, "Outside", {300, 0}, {50, 50});
  auto unmasked = MakeImage(*maskObject, "Unmasked", {0, 0}, {50, 50});
  unmasked->SetMaskable(false);
  auto free = MakeImage(*canvas, "Free", {0, 0}, {50, 50});

  engine.RunFrames(1);
  EXPECT_TRUE(inside->hasClipRect());
  ExpectRect(inside->clipRect(), Rect::MinMaxRect(-90, -45, 80, 50));
  EXPECT_EQ(inside->clipSoftness(), (Vector2{4, 2}));
  EXPECT_FALSE(inside->culled());
  EXPECT_TRUE(outside->culled());
  EXPECT_FALSE(outside->Raycast({800, 1000}));
  EXPECT_FALSE(unmasked->hasClipRect());
  EXPECT_FALSE(free->hasClipRect());

  // A nested mask clips with the intersection, and takes its graphics from the outer one.
  auto innerObject = MakeChild(*maskObject, "Inner");
  RT(*innerObject).SetAnchoredPosition({75, 0});
  RT(*innerObject).SetSizeDelta({50, 200});
  innerObject->AddComponent<RectMask2D>();
  auto nested = MakeImage(*innerObject, "Nested", {0, 0}, {10, 10});
  engine.RunFrames(1);
  ExpectRect(nested->clipRect(), Rect::MinMaxRect(50, -45, 80, 50));
  auto targets = mask->clipTargets();
  EXPECT_EQ(std::count(targets.begin(), targets.end(), nested.get()), 0);

  // Moved out of the mask, a graphic is no longer clipped; disabling the mask clears its graphics.
  outside->GetGameObject()->SetParent(canvas.get());
  engine.RunFrames(1);
  EXPECT_FALSE(outside->hasClipRect());
  EXPECT_FALSE(outside->culled());
  mask->SetEnabled(false);
  EXPECT_FALSE(inside->hasClipRect());
}

// A mask skips its pass while nothing it reads changes; each change below must still reach the
// graphics on the next frame, after frames in which the mask had nothing to do.
TEST_F(MaskTest, KeptClippingFollowsEveryChangeItDependsOn) {
  auto outerObject = MakeChild(*canvas, "Outer");
  RT(*outerObject).SetSizeDelta({400, 400});
  auto outer = outerObject->AddComponent<RectMask2D>();
  auto maskObject = MakeChild(*outerObject, "Mask");
  RT(*maskObject).SetSizeDelta({200, 100});
  auto mask = maskObject->AddComponent<RectMask2D>();
  auto image = MakeImage(*maskObject, "Image", {0, 0}, {50, 50});
  auto settle = [&] { engine.RunFrames(3); };
  settle();
  ExpectRect(image->clipRect(), Rect::MinMaxRect(-100, -50, 100, 50));

  // The mask moves: the clip rectangle follows.
  RT(*maskObject).SetAnchoredPosition({30, 0});
  settle();
  ExpectRect(image->clipRect(), Rect::MinMaxRect(-70, -50, 130, 50));

  // The graphic moves out of the rectangle and back: culled, then not.
  RT(*image->GetGameObject()).SetAnchoredPosition({500, 0});
  settle();
  EXPECT_TRUE(image->culled());
  RT(*image->GetGameObject()).SetAnchoredPosition({0, 0});
  settle();
  EXPECT_FALSE(image->culled());

  // Padding and softness of the mask, and the padding of the mask above it.
  mask->SetPadding({10, 0, 0, 0});
  mask->SetSoftness({3, 3});
  settle();
  ExpectRect(image->clipRect(), Rect::MinMaxRect(-60, -50, 130, 50));
  EXPECT_EQ(image->clipSoftness(), (Vector2{3, 3}));
  outer->SetPadding({0, 0, 100, 0});
  settle();
  ExpectRect(image->clipRect(), Rect::MinMaxRect(-60, -50, 100, 50));

  // Disabled, the graphic loses its clipping; re-enabled, it is clipped again.
  image->SetEnabled(false);
  settle();
  EXPECT_FALSE(image->hasClipRect());
  image->SetEnabled(true);
  settle();
  EXPECT_TRUE(image->hasClipRect());

  // Made unmaskable and maskable again; clip state cleared from outside is written again.
  image->SetMaskable(false);
  settle();
  EXPECT_FALSE(image->hasClipRect());
  image->SetMaskable(true);
  settle();
  EXPECT_TRUE(image->hasClipRect());
  image->SetClipRect({}, false);
  settle();
  ExpectRect(image->clipRect(), Rect::MinMaxRect(-60, -50, 100, 50));

  // The inner mask turned off: the outer one takes the graphic; back on, the inner one does.
  mask->SetEnabled(false);
  settle();
  ExpectRect(image->clipRect(), Rect::MinMaxRect(-200, -200, 100, 200));
  mask->SetEnabled(true);
  settle();
  ExpectRect(image->clipRect(), Rect::MinMaxRect(-60, -50, 100, 50));
  auto outerTargets = outer->clipTargets();
  EXPECT_EQ(std::count(outerTargets.begin(), outerTargets.end(), image.get()), 0);

  // A graphic moved from the inner mask to the outer one keeps the outer one's clipping, whichever
  // of the two runs first.
  image->GetGameObject()->SetParent(outerObject.get());
  settle();
  ExpectRect(image->clipRect(), Rect::MinMaxRect(-200, -200, 100, 200));
  image->GetGameObject()->SetParent(maskObject.get());
  settle();
  ExpectRect(image->clipRect(), Rect::MinMaxRect(-60, -50, 100, 50));
}

TEST_F(MaskTest, MaskStopsPointersOutsideItsPaddedRect) {
  auto maskObject = MakeChild(*canvas, "Mask");
  RT(*maskObject).SetSizeDelta({200, 100});
  auto mask = maskObject->AddComponent<RectMask2D>();
  mask->SetPadding({0, 0, 50, 0});
  auto wide = MakeImage(*maskObject, "Wide", {0, 0}, {400, 50});
  EXPECT_TRUE(wide->Raycast({500, 1000}));
  EXPECT_FALSE(wide->Raycast({560, 1000}));  // inside the graphic, in the mask's right padding
  EXPECT_FALSE(wide->Raycast({650, 1000}));  // beyond the mask
  mask->SetEnabled(false);
  EXPECT_TRUE(wide->Raycast({650, 1000}));
}

TEST_F(MaskTest, DumpListsTheTreeWithRectsStatesAndDescriptions) {
  auto panel = MakeChild(*canvas, "Panel");
  RT(*panel).SetAnchoredPosition({-200, 300});
  RT(*panel).SetSizeDelta({300, 400.5f});
  auto group = panel->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  group->SetInteractable(false);
  auto texture = std::make_shared<Texture2D>(2, 2, std::vector<std::uint8_t>(16, 255));
  auto image = panel->AddComponent<Image>();
  image->SetSprite(Sprite::Create({.name = "bg", .texture = texture, .rect = {0, 0, 2, 2}}));
  image->SetType(Image::Type::Sliced);
  auto bar = MakeChild(*panel, "Bar");
  auto fill = bar->AddComponent<Image>();
  fill->SetType(Image::Type::Filled);
  fill->SetFillAmount(0.25f);
  auto hidden = MakeChild(*panel, "Hidden");
  MakeChild(*hidden, "NotListed");
  hidden->SetActive(false);
  auto popup = MakeChild(*canvas, "Popup");
  popup->AddComponent<Canvas>()->SetEnabled(false);

  EXPECT_EQ(UIDump::Describe(*canvas),
            "Canvas [0,0 1000x2000]\n"
            "  Panel [150,1099.75 300x400.5] alpha=0.5 (not interactable) | image sprite='bg' sliced\n"
            "    Bar [250,1250 100x100] | image sprite=none filled fill=0.25\n"
            "    Hidden (inactive)\n"
            "  Popup [450,950 100x100] (hidden)\n");
}

}  // namespace
