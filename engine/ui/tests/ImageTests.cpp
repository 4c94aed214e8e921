/*
 * Checks the vertices, UVs, preferred sizes and hit tests of Image for simple, sliced, tiled and
 * filled sprites, then RawImage, the UVs of a Sprite and the registration of a SpriteAtlas. Image
 * tests build a texture with chosen alpha, wrap it in a sprite and set it on an image under the
 * fixture's canvas; after a frame, or a direct UpdateGeometryNow, the mesh is compared with
 * worked-out numbers. A quad is four vertices, bottom-left, top-left, top-right, bottom-right, and
 * the checks index the vertex list by that rule. Raycast points are counted from the canvas centre
 * at (500, 1000).
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/content/Texture2D.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Engine::UiTest::ExpectNear;

namespace {

// Makes a white texture whose alpha comes from the callback. Texture2D takes its rows from the
// top, while the callback gets y from the bottom, hence h - 1 - row: with h = 4 the first stored
// row is y = 3. The name matters too, since the error about an unreadable texture quotes it.
std::shared_ptr<Texture2D> MakeTexture(int w, int h, const std::function<std::uint8_t(int x, int yFromBottom)>& alpha) {
  // Filled with 255, so the loop has to write only the fourth byte of each pixel. The cast comes
  // before the multiplication so that the product is worked out in size_t, not int.
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) rgba[(static_cast<size_t>(row) * w + x) * 4 + 3] = alpha(x, h - 1 - row);
  auto t = std::make_shared<Texture2D>(w, h, std::move(rgba));
  t->SetName("tex");
  return t;
}

class ImageTest : public UiTest::UiFixture {
 protected:
  std::shared_ptr<GameObject> canvas = MakeCanvas();

  // The default pivot at the bottom left makes local mesh positions run from 0 to the size, and
  // puts the image's lower left corner on the canvas centre. Hit tests and aspect tests that need
  // a centred image pass (0.5, 0.5).
  std::shared_ptr<Image> MakeImage(Vector2 size, Vector2 pivot = {0, 0}) {
    auto o = MakeChild(*canvas, "Image");
    RT(*o).SetSizeDelta(size);
    RT(*o).SetPivot(pivot);
    return o->AddComponent<Image>();
  }
  // The sprite covers the whole texture, so its outer UVs are 0 to 1. The border is left, bottom,
  // right, top in pixels, and none by default.
  static std::shared_ptr<Sprite> MakeSprite(std::shared_ptr<Texture2D> texture, Vector4 border = {}) {
    // Worked out before the call below, because the texture pointer is moved from there.
    Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Sprite::Create({.name = "sprite", .texture = std::move(texture), .rect = rect, .border = border});
  }
  static std::vector<Vector2> Positions(const Image& image) {
    std::vector<Vector2> out;
    for (const auto& v : image.mesh().vertices) out.push_back(v.position.xy());
    return out;
  }
};

// The size check returns from this helper before the loop can index past the shorter list, but it
// does not stop the calling test. The tolerance of 0.002 leaves room for rounding in the
// tangent-based positions of radial fills.
void ExpectPositions(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("vertex " + std::to_string(i));
    ExpectNear(actual[i], expected[i], 2e-3f);
  }
}

// Borders of 10 on a 30 × 30 sprite put the UV cuts at 1/3 and 2/3, while on the 100 × 60 image
// they stay 10 units wide and the middle stretches to 80 × 40. Nine cells of four vertices make
// 36.
TEST_F(ImageTest, SlicedImageKeepsCornersAndStretchesTheRest) {
  auto image = MakeImage({100, 60});
  image->SetSprite(MakeSprite(MakeTexture(30, 30, [](int, int) { return 255; }), {10, 10, 10, 10}));
  image->SetType(Image::Type::Sliced);
  engine.RunFrames(1);

  // Cells column by column, each bottom to top: position min/max and UV min/max.
  struct Cell {
    Vector2 posMin, posMax, uvMin, uvMax;
  };
  const float a = 1.0f / 3, b = 2.0f / 3;
  const std::vector<Cell> cells = {
      {{0, 0}, {10, 10}, {0, 0}, {a, a}},     {{0, 10}, {10, 50}, {0, a}, {a, b}},
      {{0, 50}, {10, 60}, {0, b}, {a, 1}},    {{10, 0}, {90, 10}, {a, 0}, {b, a}},
      {{10, 10}, {90, 50}, {a, a}, {b, b}},   {{10, 50}, {90, 60}, {a, b}, {b, 1}},
      {{90, 0}, {100, 10}, {b, 0}, {1, a}},   {{90, 10}, {100, 50}, {b, a}, {1, b}},
      {{90, 50}, {100, 60}, {b, b}, {1, 1}},
  };
  const auto& m = image->mesh();
  ASSERT_EQ(m.vertices.size(), 36u);
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE("cell " + std::to_string(i));
    const auto& c = cells[i];
    const auto* v = &m.vertices[i * 4];
    ExpectNear(v[0].position.xy(), c.posMin);
    ExpectNear(v[1].position.xy(), {c.posMin.x, c.posMax.y});
    ExpectNear(v[2].position.xy(), c.posMax);
    ExpectNear(v[3].position.xy(), {c.posMax.x, c.posMin.y});
    ExpectNear(Vector2{v[0].uv0.x, v[0].uv0.y}, c.uvMin);
    ExpectNear(Vector2{v[2].uv0.x, v[2].uv0.y}, c.uvMax);
    // Each quad's indices are offset by its first vertex; the second triangle starts at the
    // top-right corner, vertex 2 of the quad.
    EXPECT_EQ(m.indices[i * 6], static_cast<int>(i * 4));
    EXPECT_EQ(m.indices[i * 6 + 3], static_cast<int>(i * 4 + 2));
  }

  // Without its centre there are eight cells; the hole is the centre cell.
  image->SetFillCenter(false);
  engine.RunFrames(1);
  ASSERT_EQ(image->mesh().vertices.size(), 32u);
  // Only the centre cell has its bottom-left vertex at (10, 10), so looking at the first vertex of
  // each quad is enough to show that it is gone.
  for (size_t q = 0; q < 8; ++q) EXPECT_FALSE(image->mesh().vertices[q * 4].position.xy() == (Vector2{10, 10}));

  // Narrower than two borders: both shrink in proportion and meet.
  RT(*image->GetGameObject()).SetSizeDelta({15, 60});
  image->SetFillCenter(true);
  engine.RunFrames(1);
  auto p = Positions(*image);
  ExpectNear(p[0], {0, 0});
  ExpectNear(p[2], {7.5f, 10});
  ExpectNear(p[12], {7.5f, 0});   // the middle column has no width
  ExpectNear(p[14], {7.5f, 10});
  ExpectNear(p[26], {15, 10});
}

// Amount 0 gives no vertices and amount 1 the plain quad, whatever the method. A radial cut keeps
// four vertices per quad and lets two of them coincide when the shape is a triangle.
TEST_F(ImageTest, FilledImageVerticesPerMethodOriginAndAmount) {
  // 100 × 100 from the origin, a full-texture sprite: each vertex's UV is its position / 100.
  using M = Image::FillMethod;
  struct Case {
    std::string name;
    M method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<Vector2> expected;
  };
  // Shared by the cases with amount 1, since a full fill must not be split into halves or
  // quarters.
  const std::vector<Vector2> whole = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  // A quarter turn of 90° filled to 0.25 stands at 22.5° from its starting edge, so it meets the
  // far side of the 100-unit square at this distance.
  const float k = 41.42136f;  // 100 × tan 22.5°
  // Radial 180 and 360 work on halves and quarters of the rect, and the cut follows their
  // proportions. Radial 180 from the bottom at 0.25 is half of the left 50 × 100 part, so it is
  // cut along that part's diagonal from (50, 0) to (0, 100), not at a true 45°. Radial 360 at 0.5
  // fills two whole quarters and so gives eight vertices.
  const std::vector<Case> cases = {
      {"horizontal 0", M::Horizontal, 0, true, 0, {}},
      {"horizontal from the left 0.5", M::Horizontal, 0, true, 0.5f, {{0, 0}, {0, 100}, {50, 100}, {50, 0}}},
      {"horizontal from the right 0.5", M::Horizontal, 1, true, 0.5f, {{50, 0}, {50, 100}, {100, 100}, {100, 0}}},
      {"horizontal 1", M::Horizontal, 0, true, 1, whole},
      {"vertical 0", M::Vertical, 0, true, 0, {}},
      {"vertical from the bottom 0.5", M::Vertical, 0, true, 0.5f, {{0, 0}, {0, 50}, {100, 50}, {100, 0}}},
      {"vertical from the top 0.5", M::Vertical, 1, true, 0.5f, {{0, 50}, {0, 100}, {100, 100}, {100, 50}}},
      {"vertical 1", M::Vertical, 0, true, 1, whole},
      {"radial 90 0", M::Radial90, 0, true, 0, {}},
      {"radial 90 bottom-left clockwise 0.25", M::Radial90, 0, true, 0.25f, {{0, 0}, {0, 100}, {k, 100}, {k, 100}}},
      {"radial 90 bottom-left clockwise 0.5", M::Radial90, 0, true, 0.5f, {{0, 0}, {0, 100}, {100, 100}, {100, 100}}},
      {"radial 90 bottom-left clockwise 0.75", M::Radial90, 0, true, 0.75f, {{0, 0}, {0, 100}, {100, 100}, {100, k}}},
      {"radial 90 bottom-left counter-clockwise 0.25", M::Radial90, 0, false, 0.25f,
       {{0, 0}, {100, k}, {100, k}, {100, 0}}},
      {"radial 90 top-right clockwise 0.5", M::Radial90, 2, true, 0.5f, {{0, 0}, {0, 0}, {100, 100}, {100, 0}}},
      {"radial 90 1", M::Radial90, 0, true, 1, whole},
      {"radial 180 0", M::Radial180, 0, true, 0, {}},
      {"radial 180 bottom clockwise 0.25", M::Radial180, 0, true, 0.25f, {{0, 0}, {0, 100}, {0, 100}, {50, 0}}},
      {"radial 180 bottom clockwise 0.5", M::Radial180, 0, true, 0.5f, {{0, 0}, {0, 100}, {50, 100}, {50, 0}}},
      {"radial 180 bottom counter-clockwise 0.5", M::Radial180, 0, false, 0.5f,
       {{50, 0}, {50, 100}, {100, 100}, {100, 0}}},
      {"radial 180 left clockwise 0.5", M::Radial180, 1, true, 0.5f, {{0, 50}, {0, 100}, {100, 100}, {100, 50}}},
      {"radial 180 1", M::Radial180, 0, true, 1, whole},
      {"radial 360 0", M::Radial360, 0, true, 0, {}},
      {"radial 360 bottom clockwise 0.125", M::Radial360, 0, true, 0.125f, {{0, 0}, {0, 0}, {50, 50}, {50, 0}}},
      {"radial 360 bottom clockwise 0.5", M::Radial360, 0, true, 0.5f,
       {{0, 0}, {0, 50}, {50, 50}, {50, 0}, {0, 50}, {0, 100}, {50, 100}, {50, 50}}},
      {"radial 360 top clockwise 0.5", M::Radial360, 2, true, 0.5f,
       {{50, 50}, {50, 100}, {100, 100}, {100, 50}, {50, 0}, {50, 50}, {100, 50}, {100, 0}}},
      {"radial 360 1", M::Radial360, 0, true, 1, whole},
  };
  auto image = MakeImage({100, 100});
  image->SetSprite(MakeSprite(MakeTexture(4, 4, [](int, int) { return 255; })));
  image->SetType(Image::Type::Filled);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    // Rebuilds the mesh at once, so the table runs through without a frame per case.
    image->UpdateGeometryNow();
    ExpectPositions(Positions(*image), c.expected);
    // Cutting must move the UVs along with the positions, or the picture would be squeezed into
    // the filled part instead of being cut off.
    for (const auto& v : image->mesh().vertices) ExpectNear(Vector2{v.uv0.x, v.uv0.y}, v.position.xy() / 100, 1e-4f);
    EXPECT_EQ(image->mesh().indices.size(), c.expected.size() / 4 * 6);
  }
}

// The 30 × 15 sprite is twice as wide as it is high, so in a 100 × 100 rect it keeps the width and
// takes a height of 50. The pivot decides where the spare height goes: centred it leaves −25..25,
// at the bottom it leaves 0..50.
TEST_F(ImageTest, SimpleImagePreservesTheSpriteAspectByThePivot) {
  auto image = MakeImage({100, 100}, {0.5f, 0.5f});
  image->SetSprite(MakeSprite(MakeTexture(30, 15, [](int, int) { return 255; })));
  engine.RunFrames(1);
  ExpectPositions(Positions(*image), {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}});
  image->SetPreserveAspect(true);
  engine.RunFrames(1);
  ExpectPositions(Positions(*image), {{-50, -25}, {-50, 25}, {50, 25}, {50, -25}});
  RT(*image->GetGameObject()).SetPivot({0, 0});
  engine.RunFrames(1);
  ExpectPositions(Positions(*image), {{0, 0}, {0, 50}, {100, 50}, {100, 0}});
}

// The same tiling takes two forms, chosen by the texture's wrap mode: a repeating texture can
// leave the work to UVs beyond 1, while a clamping one needs a quad for each tile. The first half
// relies on a new texture repeating by default.
TEST_F(ImageTest, TiledImageRepeatsOrCutsTiles) {
  auto texture = MakeTexture(20, 20, [](int, int) { return 255; });
  auto image = MakeImage({50, 30});
  image->SetSprite(MakeSprite(texture));
  image->SetType(Image::Type::Tiled);
  engine.RunFrames(1);
  // A repeating texture: one quad whose UVs run 2.5 × 1.5 tiles.
  ExpectPositions(Positions(*image), {{0, 0}, {0, 30}, {50, 30}, {50, 0}});
  EXPECT_FLOAT_EQ(image->mesh().vertices[2].uv0.x, 2.5f);
  EXPECT_FLOAT_EQ(image->mesh().vertices[2].uv0.y, 1.5f);

  // A clamping texture: 3 × 2 quads, the last row and column cut with their UVs.
  texture->SetWrapMode(TextureWrapMode::Clamp);
  // The wrap mode was changed on the texture, so the image is marked here for a rebuild.
  image->SetVerticesDirty();
  engine.RunFrames(1);
  const auto& m = image->mesh();
  ASSERT_EQ(m.vertices.size(), 24u);
  // The sixth quad is the top-right tile. It starts at (40, 20) and only 10 of its 20 units fit
  // each way, so its UVs stop at 0.5.
  const auto* last = &m.vertices[20];
  ExpectNear(last[0].position.xy(), {40, 20});
  ExpectNear(last[2].position.xy(), {50, 30});
  ExpectNear(Vector2{last[2].uv0.x, last[2].uv0.y}, {0.5f, 0.5f});
}

// Clamping forces one quad per tile, which here would be 10,000 each way. The mesh must stay
// within 65,000 vertices yet still come close to that limit, and the rebuild logs a single error.
TEST_F(ImageTest, TinyTilesAreCappedWithAnError) {
  auto texture = MakeTexture(1, 1, [](int, int) { return 255; });
  texture->SetWrapMode(TextureWrapMode::Clamp);
  auto image = MakeImage({100, 100});
  image->SetSprite(MakeSprite(texture));
  image->SetType(Image::Type::Tiled);
  image->SetPixelsPerUnitMultiplier(100);  // tiles of 0.01 units: 10^8 of them
  ConsoleCapture console;
  engine.RunFrames(1);
  EXPECT_LE(image->mesh().vertices.size(), 65000u);
  EXPECT_GT(image->mesh().vertices.size(), 60000u);
  ASSERT_EQ(console.Texts(LogType::Error).size(), 1u);
  EXPECT_NE(console.Texts(LogType::Error)[0].find("Too many sprite tiles on Image"), std::string::npos);
}

// A simple image prefers the sprite's size, a sliced one just its borders: 4 + 8 = 12 wide and 6 +
// 10 = 16 high. When pixelsPerUnit reads 2, the 12 pixels become 6 units and the native size of 30
// × 40 becomes 15 × 20.
TEST_F(ImageTest, PreferredSizeFollowsSpriteTypeAndPixelsPerUnit) {
  auto image = MakeImage({100, 100});
  image->SetSprite(MakeSprite(MakeTexture(30, 40, [](int, int) { return 255; }), {4, 6, 8, 10}));
  EXPECT_FLOAT_EQ(image->preferredWidth(), 30);
  EXPECT_FLOAT_EQ(image->preferredHeight(), 40);
  image->SetType(Image::Type::Sliced);
  EXPECT_FLOAT_EQ(image->preferredWidth(), 12);
  EXPECT_FLOAT_EQ(image->preferredHeight(), 16);
  auto scaler = canvas->AddComponent<CanvasScaler>();
  scaler->referencePixelsPerUnit = 50;
  // Applies the scaler's settings directly, so no frame is needed before the sizes are read.
  scaler->Handle();
  EXPECT_FLOAT_EQ(image->pixelsPerUnit(), 2);
  EXPECT_FLOAT_EQ(image->preferredWidth(), 6);
  // Zero is raised to the lower limit of 0.01, which keeps the multiplier usable as a divisor.
  image->SetPixelsPerUnitMultiplier(0);
  EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 0.01f);
  image->SetType(Image::Type::Simple);
  image->SetPixelsPerUnitMultiplier(1);
  image->SetNativeSize();
  ExpectNear(RT(*image->GetGameObject()).sizeDelta(), {15, 20});
}

// At u 0.5 the sample position is 0.5 × 4 − 0.5 = 1.5, midway between a clear and an opaque
// column, so alpha is 0.5. It hits at a threshold of 0.5 and misses at 0.6: the comparison
// includes equality.
TEST_F(ImageTest, AlphaHitTestSamplesTheSpriteTexture) {
  // 4 × 4 texture: the left two columns clear, the right two opaque. Image 100 × 100 centred at
  // (500, 1000): screen x 450..550 maps to u 0..1.
  auto texture = MakeTexture(4, 4, [](int x, int) { return x < 2 ? 0 : 255; });
  auto image = MakeImage({100, 100}, {0.5f, 0.5f});
  image->SetSprite(MakeSprite(texture));
  struct Case {
    float threshold;
    float x;
    bool hit;
  };
  const std::vector<Case> cases = {
      {0, 460, true},      // no threshold: the whole rect
      {0.5f, 470, false},  // u 0.2: clear texels
      {0.5f, 530, true},   // u 0.8: opaque texels
      {0.5f, 500, true},   // u 0.5: halfway between, alpha 0.5
      {0.6f, 500, false},
      {1.5f, 530, false},  // above 1 never hits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.threshold) + " at " + std::to_string(c.x));
    image->SetAlphaHitTestMinimumThreshold(c.threshold);
    EXPECT_EQ(image->Raycast({c.x, 1000}), c.hit);
  }

  // An unreadable texture cannot be tested: the error is logged and the point counts as a hit.
  texture->SetReadable(false);
  image->SetAlphaHitTestMinimumThreshold(0.5f);
  ConsoleCapture console;
  // The same point missed at this threshold while the texture was readable, so the hit here comes
  // from the fallback.
  EXPECT_TRUE(image->Raycast({470, 1000}));
  auto errors = console.Texts(LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be "
                           "read. Texture 'tex' is not readable. Also make sure to disable sprite packing for this "
                           "sprite."),
            std::string::npos);
}

// A screen point is first turned into a sprite pixel. At x 505 it lies 5 units into the left
// border, which is pixel 5. At 650 it is local 150, halfway through the centre's 10..290, which
// maps back to pixel 15. At 795 it is 5 units from the right edge, which is pixel 25.
TEST_F(ImageTest, SlicedHitTestMapsTheStretchedCentreBackToTheSprite) {
  // 30 × 30 texture: only the centre texel column band x 10..19 is opaque; border 10.
  auto texture = MakeTexture(30, 30, [](int x, int) { return x >= 10 && x < 20 ? 255 : 0; });
  auto image = MakeImage({300, 100}, {0, 0});
  image->SetSprite(MakeSprite(texture, {10, 10, 10, 10}));
  image->SetType(Image::Type::Sliced);
  image->SetAlphaHitTestMinimumThreshold(0.5f);
  // The canvas centre is (500, 1000) and the image starts there.
  EXPECT_FALSE(image->Raycast({505, 1050}));  // left border: clear
  EXPECT_TRUE(image->Raycast({650, 1050}));   // the stretched centre
  EXPECT_FALSE(image->Raycast({795, 1050}));  // right border: clear
}

// The UV rect is x, y, width, height, so its far corner is (0.25 + 0.5, 0.5 + 0.25) = (0.75,
// 0.75). The preferred size counts just the part shown: 8 × 0.5 = 4 and 4 × 0.25 = 1.
TEST_F(ImageTest, RawImageDrawsItsUvRect) {
  auto o = MakeChild(*canvas, "Raw");
  RT(*o).SetPivot({0, 0});
  RT(*o).SetSizeDelta({40, 20});
  auto raw = o->AddComponent<RawImage>();
  raw->SetTexture(MakeTexture(8, 4, [](int, int) { return 255; }));
  raw->SetUVRect({0.25f, 0.5f, 0.5f, 0.25f});
  engine.RunFrames(1);
  const auto& v = raw->mesh().vertices;
  ASSERT_EQ(v.size(), 4u);
  ExpectNear(v[0].position.xy(), {0, 0});
  ExpectNear(v[2].position.xy(), {40, 20});
  ExpectNear(Vector2{v[0].uv0.x, v[0].uv0.y}, {0.25f, 0.5f});
  ExpectNear(Vector2{v[2].uv0.x, v[2].uv0.y}, {0.75f, 0.75f});
  EXPECT_FLOAT_EQ(raw->preferredWidth(), 4);
  EXPECT_FLOAT_EQ(raw->preferredHeight(), 1);
}

// UVs are the rect's edges divided by the texture size: 16 / 64 and 8 / 32 up to 48 / 64 and 24 /
// 32, with the border moved inwards for the inner ones. The pivot is given as a fraction but read
// back in pixels: 0.25 × 32 = 8 and 0.5 × 16 = 8.
TEST_F(ImageTest, SpriteUvsComeFromItsTextureRect) {
  auto atlas = MakeTexture(64, 32, [](int, int) { return 255; });
  auto s = Sprite::Create({.name = "icon", .texture = atlas, .rect = {16, 8, 32, 16}, .pivot = {0.25f, 0.5f},
                           .border = {4, 2, 4, 2}});
  EXPECT_EQ(s->outerUV(), (Vector4{0.25f, 0.25f, 0.75f, 0.75f}));
  EXPECT_EQ(s->innerUV(), (Vector4{20.0f / 64, 10.0f / 32, 44.0f / 64, 22.0f / 32}));
  ExpectNear(s->pivot(), {8, 8});
  ExpectNear(s->minSize(), {8, 4});
  // A sprite may exist before its texture. Its UVs are zero until SetTexture supplies the size to
  // divide by, then 8 / 64 and 8 / 32.
  auto waiting = Sprite::Create({.name = "late", .rect = {0, 0, 8, 8}});
  EXPECT_EQ(waiting->outerUV(), Vector4{});
  waiting->SetTexture(atlas);
  EXPECT_EQ(waiting->outerUV(), (Vector4{0, 0, 0.125f, 0.25f}));
}

}  // namespace

namespace {

// Registering hands the atlas texture to the sprites listed in it, so coin gets UVs up to 4 / 8 =
// 0.5, while other, which is not listed, stays without a texture.
TEST(SpriteAtlasTest, RegisteringGivesItsSpritesTheTextureAndTellsListeners) {
  auto texture = std::make_shared<Texture2D>(8, 8, std::vector<std::uint8_t>(256, 255));
  auto coin = Sprite::Create({.name = "coin", .rect = {0, 0, 4, 4}});
  auto other = Sprite::Create({.name = "other", .rect = {0, 0, 4, 4}});
  auto atlas = std::make_shared<SpriteAtlas>("Icons", texture, std::vector{coin});
  std::vector<std::string> heard;
  auto token = SpriteAtlasManager::atlasRegistered().Add([&](std::shared_ptr<SpriteAtlas> a) {
    heard.push_back(a->name() + (a->CanBindTo(coin.get()) ? " binds coin" : ""));
  });
  SpriteAtlasManager::Register(atlas);
  // The manager's event is static and the listener refers to locals, so it is removed before they
  // go out of scope.
  SpriteAtlasManager::atlasRegistered().Remove(token);
  EXPECT_EQ(coin->texture(), texture);
  EXPECT_EQ(coin->outerUV(), (Vector4{0, 0, 0.5f, 0.5f}));
  EXPECT_EQ(other->texture(), nullptr);
  EXPECT_FALSE(atlas->CanBindTo(other.get()));
  EXPECT_EQ(heard, (std::vector<std::string>{"Icons binds coin"}));
}

}  // namespace
