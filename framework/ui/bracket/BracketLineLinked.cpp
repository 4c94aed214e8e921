/*
 * Derives the line's two end points from its boxes whenever they are needed and leaves quad
 * generation and output to BracketLine. Drawing and the tip query both go through GetStartEndPos,
 * so they use the same edges.
 */
#include "framework/ui/bracket/BracketLineLinked.h"

#include <algorithm>

#include "engine/ui/VertexHelper.h"

namespace Orvex::UI {

using Engine::Vector2;

BracketLineLinked::BracketLineLinked(Engine::RectTransform* rendererTransform, float lineWidth, float changePoint,
                                     bool isHorizontal, Engine::Color color, Engine::RectTransform* startBox,
                                     Engine::RectTransform* endBox)
    : BracketLine(rendererTransform, lineWidth, changePoint, isHorizontal, color), _startBox(startBox), _endBox(endBox) {
  packUvValues = true;
  uvLayout = {0, 1, 3, 4, 0, 0, 0, 0};
}

std::optional<std::pair<Vector2, Vector2>> BracketLineLinked::GetStartEndPos() const {
  const Engine::RectTransform* start = _startBox.get();
  const Engine::RectTransform* end = _endBox.get();
  if (!start || !end) return std::nullopt;
  const Engine::Vector3 s = start->position(), e = end->position();
  const Engine::Rect sr = start->rect(), er = end->rect();
  // A start box at x 100 and an end box at x 400, both with xMax 50, give a line from 150 to 350.
  // Subtracting xMax lands on the left edge for a rect centred on its position.
  if (isHorizontalLine) return std::pair{Vector2{s.x + sr.xMax(), s.y}, Vector2{e.x - er.xMax(), e.y}};
  return std::pair{Vector2{s.x, s.y + sr.yMax()}, Vector2{e.x, e.y - er.yMax()}};
}

void BracketLineLinked::AddLineToVertexHelper(Engine::VertexHelper& vh) {
  const auto ends = GetStartEndPos();
  if (!ends) {
    // Clears the inherited flag so that quads from an earlier build no longer count as present.
    _hasLines = false;
    return;
  }
  // Must come before the base call, which emits what was generated here.
  GenerateLines(ends->first, ends->second);
  BracketLine::AddLineToVertexHelper(vh);
}

Vector2 BracketLineLinked::GetCurrentLineEndPosition(float t) {
  const auto ends = GetStartEndPos();
  if (!ends) return {};
  return BracketLine::GetCurrentLineEndPosition(t, ends->first, ends->second);
}

}  // namespace Orvex::UI
