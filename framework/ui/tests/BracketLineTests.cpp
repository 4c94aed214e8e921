// Bracket line geometry and vertex data: bar lengths, corners, reveal data, the tip, halves and
// slot routing, and degenerate lines that must stay finite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/ui/VertexHelper.h"
#include "framework/ui/bracket/BracketLine.h"
#include "framework/ui/bracket/BracketLineStatic.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Engine::Vector2;
using Engine::Vector4;

// The bit pattern of a float, copied with memcpy so that no aliasing rule is broken. A packed
// value is two halves side by side, so its bits are what matters, not the number they form as a
// float.
std::uint32_t Bits(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

void ExpectVertex(const Engine::UIVertex& v, Vector2 p) {
  EXPECT_NEAR(v.position.x, p.x, 1e-3);
  EXPECT_NEAR(v.position.y, p.y, 1e-3);
  EXPECT_EQ(v.position.z, 0);
}

// Q0 (A.x, B.y), Q1 (B.x, B.y), Q2 (B.x, A.y), Q3 (A.x, A.y).
void ExpectBar(const BracketLine::Quad& q, Vector2 a, Vector2 b) {
  SCOPED_TRACE(testing::Message() << "bar (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ")");
  ExpectVertex(q[0], {a.x, b.y});
  ExpectVertex(q[1], {b.x, b.y});
  ExpectVertex(q[2], {b.x, a.y});
  ExpectVertex(q[3], {a.x, a.y});
}

void ExpectNear4(Vector4 got, Vector4 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
  EXPECT_NEAR(got.w, want.w, eps);
}

// True when the texture data and the positions of all vertices are finite. Positions have three
// components against four in the uv sets, so i % 3 simply looks at x a second time in the last
// round.
bool AllFinite(const BracketLine::Quads& quads) {
  for (const auto& q : quads)
    for (const auto& v : q)
      for (int i = 0; i < 4; ++i)
        if (!std::isfinite(v.uv0[i]) || !std::isfinite(v.uv1[i]) || !std::isfinite(v.position[i % 3])) return false;
  return true;
}

// Supplies a renderer that can be moved, because generated quads are relative to the renderer's
// world position.
class BracketLineTest : public Testing::UiComponentFixture {
 protected:
  std::shared_ptr<Engine::GameObject> canvas = MakeCanvas();
  std::shared_ptr<Engine::GameObject> rendererObject = MakeUi("Renderer", canvas.get());
  // Declared after rendererObject because members are initialised in declaration order and this
  // one refers into that object.
  Engine::RectTransform& renderer = RT(*rendererObject);

  // Puts the renderer's world position at `p` (root canvas 1080 × 1920, centred anchors).
  void PlaceRenderer(Vector2 p) { renderer.SetAnchoredPosition({p.x - 540, p.y - 960}); }
};

TEST_F(BracketLineTest, VerticalLineBarsRevealDataAndTip) {
  PlaceRenderer({10, 20});
  BracketLine line(&renderer, 8, 0.25f, false, Engine::Color::white());
  // The change point 0.25 puts the turn at a height of 50. With half the width added at the
  // corners, bar 1 is 50 + 4 = 54 long and bar 2 is 60 + 4 = 64; bar 3 covers the remaining 150.
  // Together they make 268.
  const auto l = BracketLine::GetDistanceLines({0, 0}, {60, 200}, false, 8, 0.25f);
  EXPECT_FLOAT_EQ(l.line1, 54);
  EXPECT_FLOAT_EQ(l.line2, 64);
  EXPECT_FLOAT_EQ(l.line3, 150);

  const auto quads = line.GenerateQuads({0, 0}, {60, 200}, 0.25f, 0.5f, 7);
  // The expected corners are world coordinates less the renderer's position (10, 20).
  ExpectBar(quads[0], {-4 - 10, 0 - 20}, {4 - 10, 58 - 20});
  ExpectBar(quads[1], {0 - 10, 50 - 20}, {64 - 10, 58 - 20});
  ExpectBar(quads[2], {56 - 10, 54 - 20}, {64 - 10, 200 - 20});

  // Unpacked: uv0 = (u, v, s, id), uv1 = reveal data, the same on the bar's four vertices.
  const float T = 268;
  // The third component is the distance along the line divided by the total. Bar 2 ends at 54 + 64
  // = 118, which is where the 118 / T of bar 3 comes from.
  ExpectNear4(quads[0][0].uv0, {1, 1, 54 / T, 7});
  ExpectNear4(quads[1][0].uv0, {0, 1, 54 / T - 8 / T, 7});
  ExpectNear4(quads[2][2].uv0, {0, 0, 118 / T - 4 / T, 7});
  for (int k = 0; k < 4; ++k) {
    // Lengths here are in half widths of 4. Bars 1 and 2 are complete: 1 - 54 / 4 = -12.5 with
    // length 13.5, and 1 - 64 / 4 = -15 with length 16. Half of 268 is 134, which is 16 past the
    // end of bar 2, so bar 3 has its front at -16 / 4 = -4 and a length of 150 / 4 = 37.5.
    ExpectNear4(quads[0][k].uv1, {-12.5f, 13.5f, 1, 0.5f});
    ExpectNear4(quads[1][k].uv1, {-15, 16, 1, 0.5f});
    ExpectNear4(quads[2][k].uv1, {-4, 37.5f, 1, 0.5f});
  }

  const Vector2 tip = line.GetCurrentLineEndPosition(0.5f, {0, 0}, {60, 200});
  // The tip is already on bar 3, so its x is that of the end point.
  EXPECT_NEAR(tip.x, 60, 1e-3);
  EXPECT_NEAR(tip.y, 69.573f, 1e-3);
  EXPECT_TRUE(Vector2::Exactly(line.GetCurrentLineEndPosition(1, {0, 0}, {60, 200}), {60, 200}));
}

TEST_F(BracketLineTest, HorizontalLineForwardAndFlipped) {
  BracketLine line(&renderer, 10, 0.5f, true, Engine::Color::white());
  PlaceRenderer({0, 0});
  const auto forward = line.GenerateQuads({0, 0}, {100, 50}, 0.5f, 1);
  ExpectBar(forward[0], {0, -5}, {55, 5});
  ExpectBar(forward[1], {45, 55}, {55, 0});
  ExpectBar(forward[2], {50, 45}, {100, 55});
  const auto l = BracketLine::GetDistanceLines({0, 0}, {100, 50}, true, 10, 0.5f);
  // 55 + 55 + 50: bars 1 and 2 each include half a width, 5, at a corner.
  EXPECT_FLOAT_EQ(std::fabs(l.line1) + std::fabs(l.line2) + std::fabs(l.line3), 160);

  // From E to S: bar 1 runs from x 100 to 45, bar 2 is centred on x 50.
  const auto back = line.GenerateQuads({100, 50}, {0, 0}, 0.5f, 1);
  // Corner 3 carries the x at which a bar starts and corner 1 the x at which it ends, so a line
  // running left has the larger value in corner 3. Bar 1 ends at 50 - 5 = 45.
  EXPECT_NEAR(back[0][3].position.x, 100, 1e-4);
  EXPECT_NEAR(back[0][1].position.x, 45, 1e-4);
  EXPECT_NEAR((back[1][0].position.x + back[1][1].position.x) / 2, 50, 1e-4);
  for (float t : {0.0f, 0.3f, 1.0f}) {
    const Vector2 tipBack = line.GetCurrentLineEndPosition(t, {100, 50}, {0, 0});
    EXPECT_TRUE(std::isfinite(tipBack.x) && std::isfinite(tipBack.y));
  }
  // At full progress the tip has to be the end point exactly, in either direction, hence the
  // comparison without a tolerance.
  EXPECT_TRUE(Vector2::Exactly(line.GetCurrentLineEndPosition(1, {100, 50}, {0, 0}), {0, 0}));
  EXPECT_TRUE(Vector2::Exactly(line.GetCurrentLineEndPosition(1, {0, 0}, {100, 50}), {100, 50}));
}

TEST_F(BracketLineTest, RevealStartsAtBarOneAndEndsWithEveryBarShown) {
  // The arguments are the half width, the progress, the total length and the three bar lengths as
  // fractions of that total. At progress 0 the front of bar 1 is at 1, and the flags of bars 2 and
  // 3 are 0.
  const auto start = BracketLine::GetLinesDataAsUV(5, 0, 160, 55 / 160.f, 55 / 160.f, 50 / 160.f);
  EXPECT_FLOAT_EQ(start[0].x, 1);
  EXPECT_EQ(start[1].z, 0);
  EXPECT_EQ(start[2].z, 0);
  const auto end = BracketLine::GetLinesDataAsUV(5, 1, 160, 55 / 160.f, 55 / 160.f, 50 / 160.f);
  EXPECT_EQ(end[0].z, 1);
  EXPECT_EQ(end[1].z, 1);
  EXPECT_EQ(end[2].z, 1);
  EXPECT_NEAR(end[0].x, -(55 - 5) / 5.f, 1e-5);
}

TEST_F(BracketLineTest, BarsAreAddedLastFirstAndNeverGeneratedLinesDrawNothing) {
  BracketLine line(&renderer, 8, 0.25f, false, Engine::Color::white());
  Engine::VertexHelper vh;
  // No lines have been generated yet, so nothing may be added to the helper.
  line.AddLineToVertexHelper(vh);
  EXPECT_EQ(vh.currentVertCount(), 0);

  line.GenerateLines({0, 0}, {60, 200});
  line.AddLineToVertexHelper(vh);
  ASSERT_EQ(vh.currentVertCount(), 12);
  EXPECT_TRUE(Vector4::Exactly(vh.PopulateUIVertex(0).uv0, line.line3()[0].uv0));
  EXPECT_TRUE(Vector4::Exactly(vh.PopulateUIVertex(4).uv0, line.line2()[0].uv0));
  EXPECT_TRUE(Vector4::Exactly(vh.PopulateUIVertex(8).uv0, line.line1()[0].uv0));
  // Each bar is two triangles over its own four vertices, 0 1 2 and 2 3 0, with the base moving up
  // by 4.
  EXPECT_EQ(vh.indices(), (std::vector<std::int32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8}));
}

TEST(BracketLineHalves, TruncateAndPack) {
  struct Case {
    float value;
    std::uint16_t half;
  };
  // The first value is 1 - 2^-12: cutting off the extra bits keeps 0x3BFF, where rounding would
  // reach 1. Values too large for a half become infinity of the same sign, 2^-14 is the smallest
  // normal half, and anything just below it becomes zero instead of a subnormal. Negative zero
  // keeps its sign.
  const Case cases[] = {
      {0.999755859375f, 0x3BFF}, {65536.0f, 0x7C00}, {0.00006103515625f /* 2^-14 */, 0x0400},
      {std::nextafter(0.00006103515625f, 0.0f), 0x0000}, {-0.0f, 0x8000}, {1.0f, 0x3C00}, {-2.0f, 0xC000},
      {-1e9f, 0xFC00},
  };
  for (const auto& c : cases) EXPECT_EQ(BracketLine::FloatToHalf(c.value), c.half) << c.value;
  // The first argument goes into the low 16 bits and the second into the high ones.
  EXPECT_EQ(Bits(BracketLine::PackFloats(1.0f, -2.0f)), 0xC0003C00u);
}

TEST_F(BracketLineTest, SlotsFollowTheLayoutPackedOrNot) {
  BracketLine line(&renderer, 8, 0.25f, false, Engine::Color{1, 0, 0, 1});
  // This layout reverses the eight values, so the reveal data ends up in uv0 and the first data in
  // uv1, each back to front.
  line.uvLayout = {7, 6, 5, 4, 3, 2, 1, 0};
  const auto plain = line.GenerateQuads({0, 0}, {60, 200}, 0.25f, 0.5f, 3);
  // Bar 1, Q0: first data (1, 1, d1, 3), reveal (−12.5, 13.5, 1, 0.5).
  ExpectNear4(plain[0][0].uv0, {0.5f, 1, 13.5f, -12.5f});
  ExpectNear4(plain[0][0].uv1, {3, 54 / 268.f, 1, 1});
  EXPECT_EQ(plain[0][0].color, (Engine::Color32{255, 0, 0, 255}));

  line.packUvValues = true;
  line.uvLayout = {0, 1, 2, 3, 4, 5, 6, 7};
  const auto packed = line.GenerateQuads({0, 0}, {60, 200}, 0.25f, 0.5f, 3);
  const auto& v = packed[0][0];
  // When packed, -12.5 appears twice, in uv0.w next to the id and in uv1.y next to the progress.
  // The progress 0.5 is also kept unpacked in uv1.z.
  EXPECT_EQ(Bits(v.uv0.w), Bits(BracketLine::PackFloats(3, -12.5f)));
  EXPECT_EQ(Bits(v.uv1.x), Bits(BracketLine::PackFloats(13.5f, 1)));
  EXPECT_EQ(Bits(v.uv1.y), Bits(BracketLine::PackFloats(0.5f, -12.5f)));
  EXPECT_EQ(v.uv1.z, 0.5f);
  EXPECT_EQ(v.uv1.w, 0);
  EXPECT_TRUE(Vector4::Exactly(v.uv2, {}) && Vector4::Exactly(v.uv3, {}));
}

// Lines whose bars or total vanish: the remapped forms divide 0 by 0 there.
TEST_F(BracketLineTest, DegenerateLinesStayFinite) {
  struct Case {
    const char* name;
    bool horizontal;
    float width, change;
    Vector2 s, e;
  };
  // A change point of 1 moves the turn to the end and leaves bar 3 without length; a change point
  // of 0 moves it to the start and leaves bar 1 only half a width. Equal end points with zero
  // width make the total length 0 as well.
  const Case cases[] = {
      {"feed of a join (c = 1), vertical", false, 8, 1, {0, 0}, {60, 200}},
      {"feed of a join (c = 1), horizontal", true, 10, 1, {0, 0}, {100, 50}},
      {"c = 0, bar 1 half a width long", false, 8, 0, {0, 0}, {60, 200}},
      {"c = 0, horizontal falling", true, 10, 0, {0, 50}, {100, 0}},
      {"zero length, zero width", true, 0, 0.5f, {30, 30}, {30, 30}},
      {"zero width", false, 0, 0.5f, {0, 0}, {60, 200}},
  };
  BracketLine line(&renderer, 8, 0.5f, false, Engine::Color::white());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    line.isHorizontalLine = c.horizontal;
    line.width = c.width;
    for (bool packed : {false, true}) {
      line.packUvValues = packed;
      // Besides both ends, 0.999 tests the stretch just before completion, where a very short last
      // bar is easily passed over.
      for (float t : {0.0f, 0.25f, 0.5f, 0.999f, 1.0f}) {
        EXPECT_TRUE(AllFinite(line.GenerateQuads(c.s, c.e, c.change, t))) << "t " << t;
        const Vector2 tip = line.GetCurrentLineEndPosition(t, c.s, c.e, c.horizontal, c.width, c.change);
        EXPECT_TRUE(std::isfinite(tip.x) && std::isfinite(tip.y)) << "t " << t;
      }
    }
    // However short its bars are, a line at full progress must have its tip at the end point.
    const Vector2 end = line.GetCurrentLineEndPosition(1, c.s, c.e, c.horizontal, c.width, c.change);
    EXPECT_NEAR(end.x, c.e.x, 1e-3);
    EXPECT_NEAR(end.y, c.e.y, 1e-3);
  }
  // An empty last bar is complete at full progress: bar 3 may show and its front is 0.
  line.packUvValues = false;
  // The loop leaves the settings of the last case behind, among them a width of 0, so they are set
  // again here.
  line.isHorizontalLine = false;
  line.width = 8;
  const auto full = line.GenerateQuads({0, 0}, {60, 200}, 1, 1);
  ExpectNear4(full[2][0].uv1, {0, 0, 1, 1});
}

// At full progress the remapped R1 of this line is 0.99999994, which an equality test misses.
TEST_F(BracketLineTest, MiddleBarShowsAtFullProgressDespiteRounding) {
  // The bars are 15, 35 and 10 long and add up to 60. At progress 1 the front is past the end of
  // bar 2 at 50, so the flags of bars 2 and 3 must both be exactly 1.
  const auto data = BracketLine::GetLinesDataAsUV(5, 1, 60, 15 / 60.f, 35 / 60.f, 10 / 60.f);
  EXPECT_EQ(data[1].z, 1);
  EXPECT_EQ(data[2].z, 1);
}

TEST_F(BracketLineTest, StaticLineRegeneratesOnlyWhenTold) {
  PlaceRenderer({0, 0});
  BracketLineStatic line(&renderer, 10, 0.5f, true, Engine::Color::white(), {0, 0}, {100, 50});
  ASSERT_TRUE(line.hasGeneratedLines());
  // A static line generates its quads in the constructor, at full progress.
  EXPECT_EQ(line.line1()[0].uv1.w, 1);
  PlaceRenderer({20, 0});  // the quads keep the renderer position of their generation
  EXPECT_NEAR(line.line1()[3].position.x, 0, 1e-4);
  line.AnimateLine(0.25f);
  EXPECT_EQ(line.line1()[0].uv1.w, 0.25f);
  // Animating regenerates the quads against the renderer's present position, so the start at x 0
  // is now 0 - 20 = -20.
  EXPECT_NEAR(line.line1()[3].position.x, -20, 1e-4);
  line.UpdateEndPos({100, 100});
  // Moving the end point regenerates as well: the upper edge of bar 3 is half the width above it,
  // 100 + 5 = 105.
  EXPECT_NEAR(line.line3()[1].position.y, 105, 1e-4);
}

}  // namespace
}  // namespace Orvex::UI
