/*
 * Rebuilds the join from the boxes' current corners at each mesh build. GetAnchorPoints turns the
 * three boxes into edge midpoints and a shared meeting point, PhaseProgress splits the inherited
 * lerp into one progress value for the feeds and one for the outgoing line, and
 * AddLineToVertexHelper passes both to GenerateQuads and appends the results. No geometry carries
 * over from one build to the next.
 */
#include "framework/ui/bracket/BracketLine2To1Linked.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/VertexHelper.h"

namespace Orvex::UI {

using Engine::Vector2;

BracketLine2To1Linked::BracketLine2To1Linked(Engine::RectTransform* rendererTransform, float lineWidth,
                                             float transitionLeftToRight, float changePoint, bool isHorizontal,
                                             Engine::Color color, Engine::RectTransform* topLeft,
                                             Engine::RectTransform* bottomLeft, Engine::RectTransform* middleRight)
    : BracketLine(rendererTransform, lineWidth, changePoint, isHorizontal, color),
      transitionLeftToRightSide(transitionLeftToRight),
      boxTopLeft(topLeft),
      boxBottomLeft(bottomLeft),
      boxMiddleRight(middleRight) {}

std::optional<BracketLine2To1Linked::AnchorPoints> BracketLine2To1Linked::GetAnchorPoints() {
  const Engine::RectTransform* topLeft = boxTopLeft.get();
  const Engine::RectTransform* bottomLeft = boxBottomLeft.get();
  const Engine::RectTransform* middleRight = boxMiddleRight.get();
  // The meeting point depends on every box, so a single missing one drops the whole join, not just
  // its own line.
  if (!topLeft || !bottomLeft || !middleRight) return std::nullopt;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  auto middle = [](Engine::Vector3 a, Engine::Vector3 b) { return Vector2{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
  AnchorPoints p;
  _worldCorners = topLeft->GetWorldCorners();
  // Corners 2 and 3 span a box's right edge, where a feed leaves; corners 0 and 1 below span the
  // left edge, where the outgoing line arrives. _worldCorners is scratch space, overwritten for
  // each box.
  p.anchorPointBoxTopLeft = middle(_worldCorners[2], _worldCorners[3]);
  _worldCorners = bottomLeft->GetWorldCorners();
  p.anchorPointBoxBottomLeft = middle(_worldCorners[2], _worldCorners[3]);
  _worldCorners = middleRight->GetWorldCorners();
  p.anchorPointBoxMiddleRight = middle(_worldCorners[0], _worldCorners[1]);
  // Measuring from the further right of the two left anchors keeps the meeting point from falling
  // behind either box. With left anchors at x 100 and 120, the right one at 320 and a transition
  // of 0.25, it lies at 120 + 0.25 × 200 = 170.
  const float m = std::max(p.anchorPointBoxTopLeft.x, p.anchorPointBoxBottomLeft.x);
  p.middlePoint = {m + transitionLeftToRightSide * std::fabs(p.anchorPointBoxMiddleRight.x - m),
                   (p.anchorPointBoxTopLeft.y + p.anchorPointBoxBottomLeft.y) / 2};
  return p;
}

std::pair<float, float> BracketLine2To1Linked::PhaseProgress() const {
  // Remap(lerp, from, to, 0, 1); a phase without time is complete once the progress reaches it.
  auto phase = [this](float from, float to) {
    // Also keeps the division below away from a zero or negative span.
    if (to - from <= 0) return lerp >= from ? 1.0f : 0.0f;
    return (lerp - from) / (to - from);
  };
  return {phase(0, transitionLeftToRightSide), phase(transitionLeftToRightSide, 1)};
}

void BracketLine2To1Linked::AddLineToVertexHelper(Engine::VertexHelper& vh) {
  const auto anchors = GetAnchorPoints();
  if (!anchors) return;
  const auto [t1, t2] = PhaseProgress();
  AppendQuads(vh, GenerateQuads(anchors->anchorPointBoxTopLeft, anchors->middlePoint, 1, t1), true);
  AppendQuads(vh, GenerateQuads(anchors->anchorPointBoxBottomLeft, anchors->middlePoint, 1, t1), true);
  AppendQuads(vh, GenerateQuads(anchors->middlePoint, anchors->anchorPointBoxMiddleRight, changeDirectionPoint, t2), true);
}

}  // namespace Orvex::UI
