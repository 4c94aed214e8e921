/*
 * Checks a nine-sliced image that can be partly filled from any side: the mesh it builds, its
 * sizes, its hit test and its wait for a sprite atlas. The fixture puts a 100 × 40 image at the
 * canvas's lower-left corner and most tests give it a bordered sprite, so expected edges can be
 * worked out by hand. Tests set properties, force a geometry update and read back the quads, which
 * come column by column from the left and bottom to top within a column. A mesh reference is only
 * good until the next update, so results are read before the image is drawn again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/content/Texture2D.h"
#include "engine/base/Console.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "framework/ui/images/UISlicedFilledImageView.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

struct Box {
  float xMin, yMin, xMax, yMax;
};

// Fills all four bytes of each pixel with 255, so alpha is full everywhere and hit tests on this
// texture depend on the fill alone.
std::shared_ptr<Engine::Texture2D> Opaque(int w, int h) {
  return std::make_shared<Engine::Texture2D>(w, h, std::vector<std::uint8_t>(static_cast<size_t>(w * h * 4), 255));
}

class SlicedFilledImageTest : public Testing::UiComponentFixture {
 protected:
  // Anchors and pivot at the lower left make the local rectangle (0, 0)–(100, 40), so mesh
  // positions and hit points can be written as plain distances from that corner.
  SlicedFilledImageTest() : canvas(MakeCanvas()), object(MakeUi("fill", canvas.get())) {
    auto& t = RT(*object);
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0, 0});
    t.SetAnchoredPosition({0, 0});
    t.SetSizeDelta({100, 40});
    image = object->AddComponent<UISlicedFilledImageView>();
  }

  // A 40 × 40 sprite with 10-pixel borders: grid lines at x 0, 10, 90, 100 and y 0, 10, 30, 40.
  std::shared_ptr<Engine::Sprite> Bordered(std::shared_ptr<Engine::Texture2D> texture) {
    return Engine::Sprite::Create(
        {.name = "frame", .texture = std::move(texture), .rect = {0, 0, 40, 40}, .border = {10, 10, 10, 10}});
  }

  const Engine::Mesh& Draw() {
    image->UpdateGeometryNow();
    return image->mesh();
  }
  // Relies on quads not sharing vertices: four per quad, so a full nine-slice has 36.
  static int Quads(const Engine::Mesh& mesh) { return static_cast<int>(mesh.vertices.size()) / 4; }
  // Starts from an inverted box that the first vertex replaces. With no vertices the box stays
  // inverted, so callers check the quad count first. Quad q is the range starting at q × 4 with a
  // count of 4.
  static Box Bounds(const Engine::Mesh& mesh, size_t firstVertex = 0, size_t count = SIZE_MAX) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t i = firstVertex; i < std::min(mesh.vertices.size(), firstVertex + count); ++i) {
      const auto& p = mesh.vertices[i].position;
      b = {std::min(b.xMin, p.x), std::min(b.yMin, p.y), std::max(b.xMax, p.x), std::max(b.yMax, p.y)};
    }
    return b;
  }

  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<UISlicedFilledImageView> image;
};

TEST_F(SlicedFilledImageTest, FillsEachDirectionKeepingBordersWhole) {
  struct Case {
    FillDirection direction;
    float fill;
    int quads;
    Box bounds;
  };
  // At half fill to the right the line is at x 50: the left column is whole, the centre column is
  // cut and the right one is absent, so 6 quads remain. Vertically the line is at y 20, which
  // keeps one border row and part of the centre row, again 6.
  const Case cases[] = {
      {.direction = FillDirection::Right, .fill = 0, .quads = 0, .bounds = {}},
      {.direction = FillDirection::Right, .fill = 0.5f, .quads = 6, .bounds = {0, 0, 50, 40}},
      {.direction = FillDirection::Right, .fill = 1, .quads = 9, .bounds = {0, 0, 100, 40}},
      {.direction = FillDirection::Left, .fill = 0, .quads = 0, .bounds = {}},
      {.direction = FillDirection::Left, .fill = 0.5f, .quads = 6, .bounds = {50, 0, 100, 40}},
      {.direction = FillDirection::Left, .fill = 1, .quads = 9, .bounds = {0, 0, 100, 40}},
      {.direction = FillDirection::Up, .fill = 0, .quads = 0, .bounds = {}},
      {.direction = FillDirection::Up, .fill = 0.5f, .quads = 6, .bounds = {0, 0, 100, 20}},
      {.direction = FillDirection::Up, .fill = 1, .quads = 9, .bounds = {0, 0, 100, 40}},
      {.direction = FillDirection::Down, .fill = 0, .quads = 0, .bounds = {}},
      {.direction = FillDirection::Down, .fill = 0.5f, .quads = 6, .bounds = {0, 20, 100, 40}},
      {.direction = FillDirection::Down, .fill = 1, .quads = 9, .bounds = {0, 0, 100, 40}},
  };
  image->SetSprite(Bordered(Opaque(40, 40)));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.direction) << " fill " << c.fill);
    image->SetFillDirection(c.direction);
    image->SetFillAmount(c.fill);
    const auto& mesh = Draw();
    ASSERT_EQ(Quads(mesh), c.quads);
    ASSERT_EQ(mesh.indices.size(), static_cast<size_t>(c.quads) * 6);
    // An empty mesh has no bounds to compare.
    if (c.quads == 0) continue;
    Box b = Bounds(mesh);
    EXPECT_FLOAT_EQ(b.xMin, c.bounds.xMin);
    EXPECT_FLOAT_EQ(b.yMin, c.bounds.yMin);
    EXPECT_FLOAT_EQ(b.xMax, c.bounds.xMax);
    EXPECT_FLOAT_EQ(b.yMax, c.bounds.yMax);
    // Every corner cell that is drawn is drawn whole: 10 × 10.
    for (int q = 0; q < c.quads; ++q) {
      Box cell = Bounds(mesh, static_cast<size_t>(q) * 4, 4);
      // A cell is a corner when it lies in an outer column and an outer row. The centre column cut
      // at 50 spans 10–50 and so is skipped.
      bool cornerX = cell.xMax <= 10 || cell.xMin >= 90;
      bool cornerY = cell.yMax <= 10 || cell.yMin >= 30;
      if (!cornerX || !cornerY) continue;
      EXPECT_FLOAT_EQ(cell.xMax - cell.xMin, 10);
      EXPECT_FLOAT_EQ(cell.yMax - cell.yMin, 10);
    }
  }
}

TEST_F(SlicedFilledImageTest, CutCellsCutTheirTextureCoordinatesAndKeepQuadOrder) {
  image->SetSprite(Bordered(Opaque(40, 40)));
  image->SetFillAmount(0.5f);
  const auto& mesh = Draw();
  // Cells: left column (3), then the centre column (3); the centre's bottom cell is the fourth quad.
  ASSERT_EQ(Quads(mesh), 6);
  // Three quads of the left column come first, so the fourth starts at vertex 3 × 4 = 12 and at
  // index 3 × 6 = 18.
  const auto* v = &mesh.vertices[12];
  EXPECT_FLOAT_EQ(v[0].position.x, 10);  // bottom-left
  EXPECT_FLOAT_EQ(v[1].position.y, 10);  // top-left
  EXPECT_FLOAT_EQ(v[2].position.x, 50);  // top-right
  EXPECT_FLOAT_EQ(v[3].position.y, 0);   // bottom-right
  // The border is 10 of the sprite's 40 pixels, so the inner coordinates are 0.25 and 0.75. The
  // cut at 50 is halfway along 10–90, and the coordinate has to stop halfway as well or the
  // picture would be squeezed into the smaller cell.
  EXPECT_FLOAT_EQ(v[0].uv0.x, 0.25f);
  EXPECT_FLOAT_EQ(v[2].uv0.x, 0.5f);  // halfway between the inner 0.25 and 0.75
  EXPECT_EQ(std::vector<int>(mesh.indices.begin() + 18, mesh.indices.begin() + 24),
            (std::vector<int>{12, 13, 14, 14, 15, 12}));
}

TEST_F(SlicedFilledImageTest, FillThresholdAndSmallFills) {
  image->SetSprite(Bordered(Opaque(40, 40)));
  // The two fills sit on either side of the limit: 0.0005 draws nothing, while 0.001 itself
  // already draws.
  image->SetFillAmount(0.0005f);
  EXPECT_EQ(Quads(Draw()), 0);
  image->SetFillAmount(0.001f);
  EXPECT_GT(Quads(Draw()), 0);

  // Fill 0.05 over a left cell spanning 0..0.1: only the left column, each cell half its width.
  image->SetFillAmount(0.05f);
  const auto& mesh = Draw();
  ASSERT_EQ(Quads(mesh), 3);
  EXPECT_FLOAT_EQ(Bounds(mesh).xMax, 5);

  // Left at 0.3: the right column whole and part of the centre, never the left column.
  image->SetFillDirection(FillDirection::Left);
  image->SetFillAmount(0.3f);
  const auto& left = Draw();
  ASSERT_EQ(Quads(left), 6);
  // The right column uses 0.1 of the fill, leaving 0.2 of the centre's 0.8. That is a quarter of
  // 80, so the edge is 90 − 20 = 70, the same as 100 − 30.
  EXPECT_NEAR(Bounds(left).xMin, 90 - 80 * (0.2f / 0.8f), 1e-4);
}

TEST_F(SlicedFilledImageTest, WithoutCentreLeavesAHole) {
  image->SetSprite(Bordered(Opaque(40, 40)));
  image->SetFillCenter(false);
  const auto& mesh = Draw();
  ASSERT_EQ(Quads(mesh), 8);
  for (int q = 0; q < 8; ++q) {
    Box cell = Bounds(mesh, static_cast<size_t>(q) * 4, 4);
    // The centre cell is the one whose lower-left corner is at (10, 10); a border cell shares at
    // most one of those two values.
    EXPECT_FALSE(cell.xMin == 10 && cell.yMin == 10) << "centre cell drawn";
  }
}

TEST_F(SlicedFilledImageTest, SpriteWithoutBorderIsOneQuadInsideItsPadding) {
  image->SetSprite(Engine::Sprite::Create(
      {.name = "plain", .texture = Opaque(40, 40), .rect = {0, 0, 40, 40}, .padding = {4, 0, 4, 0}}));
  const auto& whole = Draw();
  ASSERT_EQ(Quads(whole), 1);
  // Padding is scaled with the sprite: 4 of 40 pixels is a tenth, which is 10 of the 100 units on
  // the left and on the right.
  EXPECT_FLOAT_EQ(Bounds(whole).xMin, 10);
  EXPECT_FLOAT_EQ(Bounds(whole).xMax, 90);
  image->SetFillAmount(0.5f);
  EXPECT_FLOAT_EQ(Bounds(Draw()).xMax, 50);
}

TEST_F(SlicedFilledImageTest, NarrowRectangleShrinksBordersInProportion) {
  RT(*object).SetSizeDelta({15, 40});
  image->SetSprite(Bordered(Opaque(40, 40)));
  // The side borders need 10 + 10 = 20 but the width is 15, so both shrink by 15 / 20 to 7.5. The
  // height of 40 has room for 20, so the vertical borders keep their size.
  Engine::Vector4 b = image->GetAdjustedBorders({10, 10, 10, 10}, image->GetPixelAdjustedRect());
  EXPECT_FLOAT_EQ(b.x, 7.5f);
  EXPECT_FLOAT_EQ(b.z, 7.5f);
  EXPECT_FLOAT_EQ(b.y, 10);
  const auto& mesh = Draw();
  // The centre column has no width left, yet its cells are still emitted, so the count stays at
  // nine.
  ASSERT_EQ(Quads(mesh), 9);
  EXPECT_FLOAT_EQ(Bounds(mesh, 0, 4).xMax, 7.5f);  // the left cells meet the right ones
}

TEST_F(SlicedFilledImageTest, PropertiesCompareBeforeMarkingDirty) {
  auto sprite = Bordered(Opaque(40, 40));
  image->SetSprite(sprite);
  EXPECT_EQ(image->overrideSprite(), sprite);  // no override: the sprite
  image->SetPixelsPerUnitMultiplier(0);
  // Zero is raised to a small positive value, which keeps later divisions by pixels per unit
  // finite.
  EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 0.01f);
  image->SetFillAmount(3);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);

  // Drawing clears the vertex mark, so the check below sees only what the next four setters do.
  // They repeat values already held, the fill being 1 after clamping.
  Draw();
  image->SetFillAmount(1);
  image->SetFillDirection(FillDirection::Right);
  image->SetFillCenter(true);
  image->SetSprite(sprite);
  EXPECT_FALSE(image->verticesDirty());
  image->SetFillAmount(0.4f);
  EXPECT_TRUE(image->verticesDirty());

  // Preferred size: the border sums over pixelsPerUnit.
  image->SetPixelsPerUnitMultiplier(2);
  // The side borders add up to 20, and 20 / 2 = 10. The fill amount of 0.4 plays no part in it.
  EXPECT_FLOAT_EQ(image->preferredWidth(), 10);
  EXPECT_FLOAT_EQ(image->minWidth(), 0);
  EXPECT_FLOAT_EQ(image->flexibleHeight(), -1);
}

TEST_F(SlicedFilledImageTest, HitTestCountsOnlyTheFilledPart) {
  image->SetSprite(Bordered(Opaque(40, 40)));
  image->alphaHitTestMinimumThreshold = 0.5f;
  image->SetFillAmount(0.5f);
  EXPECT_TRUE(image->IsRaycastLocationValid({25, 20}));
  EXPECT_FALSE(image->IsRaycastLocationValid({75, 20}));  // opaque, but beyond the fill line
  image->SetFillDirection(FillDirection::Down);
  // Filling down starts at the top, so half fill covers y 20–40: 35 is inside and 5 is not.
  EXPECT_TRUE(image->IsRaycastLocationValid({50, 35}));
  EXPECT_FALSE(image->IsRaycastLocationValid({50, 5}));

  // A threshold of zero turns the whole test off, including the fill check, so a point outside the
  // filled part is accepted. Above 1 no alpha can reach it, so even a filled, opaque point is
  // refused.
  image->alphaHitTestMinimumThreshold = 0;
  EXPECT_TRUE(image->IsRaycastLocationValid({50, 5}));
  image->alphaHitTestMinimumThreshold = 1.5f;
  EXPECT_FALSE(image->IsRaycastLocationValid({50, 35}));
}

TEST_F(SlicedFilledImageTest, HitTestOnTransparentPixelsAndUnreadableTextures) {
  // Left half transparent, right half opaque.
  std::vector<std::uint8_t> rgba(40 * 40 * 4, 255);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 20; ++x) rgba[static_cast<size_t>((y * 40 + x) * 4 + 3)] = 0;
  auto texture = std::make_shared<Engine::Texture2D>(40, 40, std::move(rgba));
  image->SetSprite(Bordered(texture));
  image->alphaHitTestMinimumThreshold = 0.5f;
  // A hit at x 20 is pixel 12.5 by the sliced mapping or 8 by plain stretching, and x 80 is 27.5
  // or 32, so either way the points fall on opposite sides of pixel 20.
  EXPECT_FALSE(image->IsRaycastLocationValid({20, 20}));
  EXPECT_TRUE(image->IsRaycastLocationValid({80, 20}));

  texture->SetReadable(false);
  // Capture starts just before the hit test, so the single error expected comes from that call. An
  // unreadable texture accepts the point that was refused a moment ago.
  Engine::ConsoleCapture console;
  EXPECT_TRUE(image->IsRaycastLocationValid({20, 20}));
  const auto errors = console.Texts(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be "
                            "read. ",
                            0),
            0u);
}

TEST_F(SlicedFilledImageTest, WaitsForTheAtlasOfATexturelessSprite) {
  auto sprite = Bordered(nullptr);
  // The count is shared by all views of this class, so the test compares against its value at the
  // start instead of assuming zero.
  size_t before = UISlicedFilledImageView::trackedCount();
  image->SetSprite(sprite);
  EXPECT_EQ(UISlicedFilledImageView::trackedCount(), before + 1);
  // Clears the vertex mark left by setting the sprite; the mark seen after registration then comes
  // from the atlas.
  Draw();
  auto atlas = std::make_shared<Engine::SpriteAtlas>("Frames", Opaque(40, 40), std::vector{sprite});
  Engine::SpriteAtlasManager::Register(atlas);
  EXPECT_EQ(UISlicedFilledImageView::trackedCount(), before);
  EXPECT_TRUE(image->verticesDirty());
  EXPECT_TRUE(image->materialDirty());

  // Disabling takes a waiting image off the list.
  image->SetOverrideSprite(Bordered(nullptr));
  EXPECT_EQ(UISlicedFilledImageView::trackedCount(), before + 1);
  image->SetEnabled(false);
  EXPECT_EQ(UISlicedFilledImageView::trackedCount(), before);
}

}  // namespace
}  // namespace Orvex::UI
