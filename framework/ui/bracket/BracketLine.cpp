/*
 * Builds the mesh of one elbowed bracket line. The signed bar lengths come first; their shares of
 * the total then drive both the corner positions and the reveal data, which are written together
 * into three quads. GenerateLines stores the quads for AddLineToVertexHelper, while GenerateQuads
 * returns them and leaves the stored ones alone. GetCurrentLineEndPosition works from the same
 * lengths and shares, so the tip it reports keeps pace with the reveal.
 */
#include "framework/ui/bracket/BracketLine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/VertexHelper.h"

namespace Orvex::UI {

using Engine::Vector2;
using Engine::Vector4;

namespace {

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// How far a bar spanning [from, to] of the progress is revealed at `t`. A bar without length
// counts as revealed once the progress reaches it; dividing by its empty span would give 0/0.
float BarProgress(float t, float from, float to, float fraction) {
  const float span = to - from;
  // Rounding can push `from` slightly above 1 for an empty last bar; the min still lets it count
  // as revealed at progress 1.
  if (fraction <= 0 || span <= 0) return t >= std::min(from, 1.0f) ? 1.0f : 0.0f;
  return Clamp01((t - from) / span);
}

// x in half-widths; a line of no width has no meaningful ratio, and 0 keeps the slot finite.
float InHalfWidths(float x, float halfWidth) { return halfWidth > 0 ? x / halfWidth : 0.0f; }

struct Fractions {
  float total = 0, d1 = 0, d2 = 0, d3 = 0;
};

// Lengths are signed by direction, so their absolute values are summed; otherwise a line running
// left or down would cancel parts of itself.
Fractions FractionsOf(const BracketLine::DistanceLines& l) {
  Fractions f;
  f.total = std::fabs(l.line1) + std::fabs(l.line2) + std::fabs(l.line3);
  if (f.total > 0) {
    f.d1 = std::fabs(l.line1) / f.total;
    f.d2 = std::fabs(l.line2) / f.total;
    f.d3 = std::fabs(l.line3) / f.total;
  }
  return f;
}

// Corners A and B → Q0 (A.x, B.y), Q1 (B.x, B.y), Q2 (B.x, A.y), Q3 (A.x, A.y), less the renderer.
std::array<Vector2, 4> Corners(Vector2 a, Vector2 b, Vector2 renderer) {
  return {Vector2{a.x, b.y} - renderer, Vector2{b.x, b.y} - renderer, Vector2{b.x, a.y} - renderer,
          Vector2{a.x, a.y} - renderer};
}

}  // namespace

BracketLine::BracketLine(Engine::RectTransform* rendererTransform, float lineWidth, float changePoint,
                         bool isHorizontal, Engine::Color color)
    : changeDirectionPoint(changePoint),
      isHorizontalLine(isHorizontal),
      lineColor(color),
      width(lineWidth),
      lineRendererTransform(rendererTransform) {}

BracketLine::DistanceLines BracketLine::GetDistanceLines(Vector2 s, Vector2 e, bool isHorizontal, float lineWidth,
                                                         float c) {
  const float h = lineWidth / 2;
  const float dx = e.x - s.x, dy = e.y - s.y;
  // The half widths make the bars overlap at the turns, so the corners come out square. From (0,
  // 0) to (100, 50) with width 10 and change point 0.5 the bars are 55, 55 and 50 long, a total of
  // 160 for a path of 150.
  if (isHorizontal) return {.line1 = h + c * dx, .line2 = dy + GetWidthOffset(s, e, lineWidth), .line3 = (1 - c) * dx};
  return {.line1 = h + c * dy, .line2 = dx + h, .line3 = (1 - c) * dy};
}

bool BracketLine::ArePositionsFlipped(Vector2 s, Vector2 e, bool isHorizontal) {
  return isHorizontal ? s.x > e.x : s.y > e.y;
}

float BracketLine::GetWidthOffset(Vector2 s, Vector2 e, float lineWidth) {
  // A level line takes the negative branch, so in a horizontal line its middle bar has length −5
  // at width 10, not 0.
  return s.y < e.y ? lineWidth / 2 : -lineWidth / 2;
}

std::array<Vector4, 3> BracketLine::GetLinesDataAsUV(float h, float lerpT, float total, float d1, float d2,
                                                     float d3) {
  const float c1 = BarProgress(lerpT, 0, d1, d1);
  const float c2 = BarProgress(lerpT, d1, d1 + d2, d2);
  // The end is the literal 1 rather than the sum of the fractions, so that progress 1 completes
  // the bar even when that sum is rounded.
  const float c3 = BarProgress(lerpT, d1 + d2, 1, d3);
  const float l1 = total * d1, l2 = total * d2, l3 = total * d3;
  // The fronts in closed form: equal to the remapped forms, without their divisions by a − d,
  // which vanish for a bar exactly half a width long. Bar 2 may show once bar 1 is complete;
  // asking c1 rather than a remapped value equal to 1 survives rounding.
  return {Vector4{1 - InHalfWidths(c1 * l1, h), InHalfWidths(l1, h), 1, lerpT},
          Vector4{-c2 * InHalfWidths(l2 - h, h), InHalfWidths(l2, h), c1 == 1 ? 1.0f : 0.0f, lerpT},
          Vector4{-InHalfWidths(c3 * l3, h), InHalfWidths(l3, h), c2 == 1 ? 1.0f : 0.0f, lerpT}};
}

std::uint16_t BracketLine::FloatToHalf(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const auto sign = static_cast<std::uint16_t>((bits >> 16) & 0x8000u);
  const std::uint32_t exponent = (bits >> 23) & 0xFFu;
  // 143 is the float exponent of 65536, the first power of two beyond half range; NaN also lands
  // here and becomes infinity.
  if (exponent >= 143) return static_cast<std::uint16_t>(sign | 0x7C00u);
  // Values below 2^-14 become zero, as no half subnormals are produced.
  if (exponent <= 112) return sign;
  // Moving from bias 127 to bias 15 subtracts 112: 1.0 has exponent 127, which becomes 15 and
  // gives 0x3C00.
  return static_cast<std::uint16_t>(sign | ((exponent - 112) << 10) | ((bits >> 13) & 0x3FFu));
}

float BracketLine::PackFloats(float a, float b) {
  const std::uint32_t bits = static_cast<std::uint32_t>(FloatToHalf(a)) | (static_cast<std::uint32_t>(FloatToHalf(b)) << 16);
  float out;
  // The result is only a carrier of bits; arithmetic on it would destroy both halves.
  std::memcpy(&out, &bits, sizeof out);
  return out;
}

Vector2 BracketLine::RendererPosition() const {
  if (const Engine::RectTransform* t = lineRendererTransform.get()) {
    const Engine::Vector3 p = t->position();
    return {p.x, p.y};
  }
  return {};
}

void BracketLine::GenerateLines(Vector2 startPos, Vector2 endPos) {
  // The current lerp, id, colour and width are baked into the vertices, so a change to any of
  // them, AnimateLine included, shows only after the lines are generated again.
  GenerateQuadsInto(_line1, _line2, _line3, startPos, endPos, changeDirectionPoint, lerp, id);
  _hasLines = true;
}

BracketLine::Quads BracketLine::GenerateQuads(Vector2 s, Vector2 e, float c, float lerpT) const {
  return GenerateQuads(s, e, c, lerpT, id);
}

BracketLine::Quads BracketLine::GenerateQuads(Vector2 s, Vector2 e, float c, float lerpT, float lineId) const {
  Quads out;
  GenerateQuadsInto(out[0], out[1], out[2], s, e, c, lerpT, lineId);
  return out;
}

void BracketLine::GenerateQuadsInto(Quad& bar1, Quad& bar2, Quad& bar3, Vector2 s, Vector2 e, float c, float lerpT,
                                    float lineId) const {
  const float w = width, h = width / 2;
  const DistanceLines l = GetDistanceLines(s, e, isHorizontalLine, w, c);
  const Fractions f = FractionsOf(l);
  const float T = f.total, d1 = f.d1, d2 = f.d2, d3 = f.d3;
  // Width and half width as shares of the total, used to start bars 2 and 3 back inside the
  // overlap.
  const float wT = T > 0 ? w / T : 0, hT = T > 0 ? h / T : 0;
  const bool flipped = ArePositionsFlipped(s, e, isHorizontalLine);
  const float F = flipped ? w : 0;
  const Vector2 r = RendererPosition();

  std::array<std::array<Vector2, 4>, 3> corners;
  // (u, v, s) per vertex of each bar; the fourth value is the id.
  std::array<std::array<Engine::Vector3, 4>, 3> first;
  const float s12 = d1 + d2, s123 = d1 + d2 + d3;
  if (isHorizontalLine) {
    // x1 is the right edge of bar 2 in either direction. From (100, 0) to (0, 50) with width 10 it
    // is still 55, and subtracting F carries bar 1 on to 45, the far edge of the turn.
    const float x1 = s.x + l.line1;
    corners[0] = Corners({s.x, s.y - h}, {x1 - F, s.y + h}, r);
    corners[1] = Corners({x1 - w, s.y + l.line2}, {x1, s.y}, r);
    corners[2] = Corners({x1 - h, e.y - h}, {x1 - h + l.line3, e.y + h}, r);
    // In each bar u runs along the direction of travel, v across it, and s is the position along
    // the whole line. With a total of 160 and width 10, bar 2 covers 0.28125 to 0.6875 and bar 3
    // covers 0.65625 to 1.
    first[0] = {{{0, 1, 0}, {1, 1, d1}, {1, 0, d1}, {0, 0, 0}}};
    first[1] = {{{0, 0, d1 - wT}, {0, 1, d1 - wT}, {1, 1, s12}, {1, 0, s12}}};
    first[2] = {{{0, 1, s12 - hT}, {1, 1, s123}, {1, 0, s123}, {0, 0, s12 - hT}}};
  } else {
    const float y1 = s.y + l.line1;
    // The x of s.x + line2 is the right edge of bar 3 whichever way the line runs, so a line going
    // left needs one more width to fill the corner.
    const float G = s.x < e.x ? 0 : w;
    corners[0] = Corners({s.x - h, s.y}, {s.x + h, y1 + h}, r);
    corners[1] = Corners({s.x, y1 - h + F}, {s.x + l.line2 - G, y1 + h + F}, r);
    corners[2] = Corners({s.x + l.line2 - w, y1 + F}, {s.x + l.line2, e.y}, r);
    first[0] = {{{1, 1, d1}, {1, 0, d1}, {0, 0, 0}, {0, 1, 0}}};
    first[1] = {{{0, 1, d1 - wT}, {1, 1, s12}, {1, 0, s12}, {0, 0, d1 - wT}}};
    first[2] = {{{1, 1, s123}, {1, 0, s123}, {0, 0, s12 - hT}, {0, 1, s12 - hT}}};
  }

  const std::array<Vector4, 3> reveal = GetLinesDataAsUV(h, lerpT, T, d1, d2, d3);
  const Engine::Color32 color(lineColor);
  std::array<int, 8> layout;
  // Each entry names the slot that feeds one output component; clamping keeps a bad entry from
  // reading outside the eight slots.
  for (size_t i = 0; i < 8; ++i) layout[i] = std::clamp(uvLayout[i], 0, 7);
  Quad* bars[3] = {&bar1, &bar2, &bar3};
  for (size_t bar = 0; bar < 3; ++bar) {
    const Vector4 x = reveal[bar];
    // Slots 3..7 are the same on the bar's four vertices.
    std::array<float, 8> slots;
    // Packed halves carry 11 significant bits, so whole ids are exact only up to 2048: 2049 would
    // arrive as 2048. Front and progress each appear twice in this form.
    if (packUvValues) slots = {0, 0, 0, PackFloats(lineId, x.x), PackFloats(x.y, x.z), PackFloats(x.w, x.x), x.w, 0};
    else slots = {0, 0, 0, lineId, x.x, x.y, x.z, x.w};
    for (size_t k = 0; k < 4; ++k) {
      const Engine::Vector3 u = first[bar][k];
      slots[0] = u.x;
      slots[1] = u.y;
      slots[2] = u.z;
      Engine::UIVertex& v = (*bars[bar])[k];
      const Vector2 p = corners[bar][k];
      v.position = {p.x, p.y, 0};
      v.color = color;
      v.uv0 = {slots[static_cast<size_t>(layout[0])], slots[static_cast<size_t>(layout[1])],
               slots[static_cast<size_t>(layout[2])], slots[static_cast<size_t>(layout[3])]};
      v.uv1 = {slots[static_cast<size_t>(layout[4])], slots[static_cast<size_t>(layout[5])],
               slots[static_cast<size_t>(layout[6])], slots[static_cast<size_t>(layout[7])]};
      v.uv2 = {};
      v.uv3 = {};
    }
  }
}

void BracketLine::AppendQuads(Engine::VertexHelper& vh, const Quads& quads, bool firstBarFirst) const {
  // Quads added later are drawn over earlier ones, so the flag decides which bar covers the
  // overlaps at the turns.
  if (firstBarFirst) {
    for (const Quad& q : quads) vh.AddUIVertexQuad(q);
  } else {
    for (auto it = quads.rbegin(); it != quads.rend(); ++it) vh.AddUIVertexQuad(*it);
  }
}

void BracketLine::AddLineToVertexHelper(Engine::VertexHelper& vh) {
  // Drawing quads that were never generated would draw garbage; such a line has nothing to show.
  if (!_hasLines) return;
  vh.AddUIVertexQuad(_line3);
  vh.AddUIVertexQuad(_line2);
  vh.AddUIVertexQuad(_line1);
}

Vector2 BracketLine::GetCurrentLineEndPosition(float t, Vector2 s, Vector2 e) {
  return GetCurrentLineEndPosition(t, s, e, isHorizontalLine, width, changeDirectionPoint);
}

Vector2 BracketLine::GetCurrentLineEndPosition(float t, Vector2 s, Vector2 e, bool isHorizontal, float lineWidth,
                                               float c) {
  const float h = lineWidth / 2;
  const DistanceLines l = GetDistanceLines(s, e, isHorizontal, lineWidth, c);
  const Fractions f = FractionsOf(l);
  const bool flipped = ArePositionsFlipped(s, e, isHorizontal);
  const float F = flipped ? lineWidth : 0;
  const float k = flipped ? h : -h;
  const float c1 = BarProgress(t, 0, f.d1, f.d1);
  const float c2 = BarProgress(t, f.d1, f.d1 + f.d2, f.d2);
  const float c3 = BarProgress(t, f.d1 + f.d2, 1, f.d3);
  // The tip starts half a width before the start point and lands exactly on the end point. For (0,
  // 0) to (100, 50) with width 10, x is −5 at progress 0, 50 once bar 1 is complete and 100 at
  // progress 1.
  if (isHorizontal) return {s.x + k + c1 * (l.line1 - F) + c3 * l.line3, s.y + c2 * (e.y - s.y)};
  // Bar 2's centre lies at h + line1 from the tip's start here, so bar 3's share is shortened by h
  // and F to finish on e.y.
  return {s.x + c2 * (e.x - s.x), s.y + k + c1 * (h + l.line1) + c3 * (l.line3 - h - F)};
}

}  // namespace Orvex::UI
