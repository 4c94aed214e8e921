#include <gtest/gtest.h>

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
