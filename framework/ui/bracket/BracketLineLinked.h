#pragma once
// A bracket line from the edge of one box to the edge of another, re-read at every mesh build:
// horizontal lines run from the middle of the start box's right edge to the middle of the end
// box's left edge (x from the world position ± the local rect's xMax), vertical ones from the top
// edge to the bottom edge. Vertex data is packed: uv0 = (u, v, half(id, front), half(length,
// may-show)), uv1 four copies of u.
//
// A box that is gone (destroyed, or never set) leaves the line with no end points: it draws
// nothing and its tip is the origin.
#include <optional>
#include <utility>

#include "framework/ui/bracket/BracketLine.h"

namespace Orvex::UI {

class BracketLineLinked : public BracketLine {
 public:
  BracketLineLinked(Engine::RectTransform* rendererTransform, float lineWidth, float changePoint, bool isHorizontal,
                    Engine::Color color, Engine::RectTransform* startBox, Engine::RectTransform* endBox);

  void AddLineToVertexHelper(Engine::VertexHelper& vertexHelper) override;
  using BracketLine::GetCurrentLineEndPosition;
  // The tip for the boxes' current edges.
  Engine::Vector2 GetCurrentLineEndPosition(float t);
  // Start and end for the boxes as they are now; none when a box is gone.
  std::optional<std::pair<Engine::Vector2, Engine::Vector2>> GetStartEndPos() const;

  Engine::ComponentRef<Engine::RectTransform> _startBox;
  Engine::ComponentRef<Engine::RectTransform> _endBox;
};

}  // namespace Orvex::UI
