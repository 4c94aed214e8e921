#pragma once
// One elbowed connector of a tournament bracket: from a start point along one axis, a turn at the
// change-direction point, along the other axis, a turn, and on to the end point. The line is three
// axis-aligned bars (quads) of `width`; every vertex carries the data a line shader needs to reveal
// the line from start to end as `lerp` runs from 0 to 1.
//
//   BracketLine line(renderer, 10, 0.5f, true, Color::white());
//   line.GenerateLines({0, 0}, {100, 50});   // stores the three quads
//   line.AddLineToVertexHelper(vh);          // bar 3, bar 2, then bar 1 (drawn on top)
//
// Positions are relative to the renderer's world position at generation time (z always 0). Vertex
// data: uv0/uv1 take the eight slots (u, v, s, id, front, length, may-show, progress) through
// `uvLayout`; with `packUvValues` pairs travel as half floats packed into one float.
//
// Degenerate lines are drawn without NaN: an empty bar (no length along the line) counts as
// revealed once the progress reaches it, a zero total length gives zero fractions, and a width of
// 0 gives zero half-width ratios. A line whose quads were never generated draws nothing.
// Main thread only (mesh building runs in the canvas update).
#include <array>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector4.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIVertex.h"

namespace Engine {
class VertexHelper;
}

namespace Orvex::UI {

class BracketLine {
 public:
  using Quad = std::array<Engine::UIVertex, 4>;
  // The three bars of one line, bar 1 first.
  using Quads = std::array<Quad, 3>;
  // Signed bar lengths along the line.
  struct DistanceLines {
    float line1 = 0;
    float line2 = 0;
    float line3 = 0;
  };

  BracketLine(Engine::RectTransform* lineRendererTransform, float width, float changeDirectionPoint,
              bool isHorizontalLine, Engine::Color lineColor);
  virtual ~BracketLine() = default;

  float id = 0;
  float lerp = 1;
  float changeDirectionPoint = 0;
  bool isHorizontalLine = false;
  Engine::Color lineColor;
  float width = 0;
  Engine::ComponentRef<Engine::RectTransform> lineRendererTransform;
  std::array<int, 8> uvLayout{0, 1, 2, 3, 4, 5, 6, 7};
  bool packUvValues = false;

  virtual void AnimateLine(float t) { lerp = t; }
  // Appends the last generated quads: bar 3, bar 2, bar 1. Nothing when none were generated.
  virtual void AddLineToVertexHelper(Engine::VertexHelper& vertexHelper);
  virtual Engine::Vector2 GetCurrentLineEndPosition(float t, Engine::Vector2 startPos, Engine::Vector2 endPos);
  virtual Engine::Vector2 GetCurrentLineEndPosition(float t, Engine::Vector2 startPos, Engine::Vector2 endPos,
                                                    bool isHorizontal, float lineWidth, float changePoint);

  void SetID(float value) { id = value; }
  // Generates with the line's own settings and stores the quads.
  void GenerateLines(Engine::Vector2 startPos, Engine::Vector2 endPos);
  Quads GenerateQuads(Engine::Vector2 startPos, Engine::Vector2 endPos, float changePoint, float lerpT) const;
  Quads GenerateQuads(Engine::Vector2 startPos, Engine::Vector2 endPos, float changePoint, float lerpT,
                      float lineId) const;
  bool hasGeneratedLines() const noexcept { return _hasLines; }
  const Quad& line1() const noexcept { return _line1; }
  const Quad& line2() const noexcept { return _line2; }
  const Quad& line3() const noexcept { return _line3; }

  // ---- Pure geometry and vertex data ------------------------------------------------------------
  static DistanceLines GetDistanceLines(Engine::Vector2 startPos, Engine::Vector2 endPos, bool isHorizontal,
                                        float lineWidth, float changePoint);
  static bool ArePositionsFlipped(Engine::Vector2 startPos, Engine::Vector2 endPos, bool isHorizontal);
  // ±half the width, with the sign of the vertical movement (+ when rising).
  static float GetWidthOffset(Engine::Vector2 startPos, Engine::Vector2 endPos, float lineWidth);
  // Reveal data (front, length, may-show, progress) of bars 1, 2 and 3.
  static std::array<Engine::Vector4, 3> GetLinesDataAsUV(float halfWidth, float lerpT, float totalDistance, float d1,
                                                         float d2, float d3);
  // Half-precision form: sign kept, exponent rebiased, mantissa truncated; overflow gives
  // infinity, underflow a signed zero.
  static std::uint16_t FloatToHalf(float value);
  // The float whose bits hold half(a) low and half(b) high.
  static float PackFloats(float a, float b);

 protected:
  // The renderer's world position, or the origin when it is gone.
  Engine::Vector2 RendererPosition() const;
  void AppendQuads(Engine::VertexHelper& vertexHelper, const Quads& quads, bool firstBarFirst) const;
  void GenerateQuadsInto(Quad& bar1, Quad& bar2, Quad& bar3, Engine::Vector2 startPos, Engine::Vector2 endPos,
                         float changePoint, float lerpT, float lineId) const;

  Quad _line1{};
  Quad _line2{};
  Quad _line3{};
  bool _hasLines = false;
};

}  // namespace Orvex::UI
