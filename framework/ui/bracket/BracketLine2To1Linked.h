#pragma once
// A tournament join: lines from two boxes on the left run straight to the join's x and turn to
// its y (change-direction point 1), then one line runs on to the box on the right. The feeds are
// revealed during the first `transitionLeftToRightSide` of the animation, the outgoing line
// during the rest. Boxes are re-read at every mesh build.
//
// Mesh: feed 1's bars 1, 2, 3, feed 2's, then the outgoing line's. A transition of 0 or 1 leaves
// one phase without time: that phase counts as complete once the progress reaches it (0/0 would
// give no progress at all). A box that is gone draws nothing.
#include <array>
#include <optional>

#include "framework/ui/bracket/BracketLine.h"

namespace Orvex::UI {

class BracketLine2To1Linked : public BracketLine {
 public:
  struct AnchorPoints {
    Engine::Vector2 anchorPointBoxTopLeft;
    Engine::Vector2 anchorPointBoxBottomLeft;
    Engine::Vector2 anchorPointBoxMiddleRight;
    Engine::Vector2 middlePoint;
  };

  BracketLine2To1Linked(Engine::RectTransform* rendererTransform, float lineWidth, float transitionLeftToRight,
                        float changePoint, bool isHorizontal, Engine::Color color, Engine::RectTransform* topLeft,
                        Engine::RectTransform* bottomLeft, Engine::RectTransform* middleRight);

  float transitionLeftToRightSide = 0;
  Engine::ComponentRef<Engine::RectTransform> boxTopLeft;
  Engine::ComponentRef<Engine::RectTransform> boxBottomLeft;
  Engine::ComponentRef<Engine::RectTransform> boxMiddleRight;

  // None when a box is gone.
  virtual std::optional<AnchorPoints> GetAnchorPoints();
  void AddLineToVertexHelper(Engine::VertexHelper& vertexHelper) override;
  // Progress of the feeds and of the outgoing line at `lerp`, not clamped.
  std::pair<float, float> PhaseProgress() const;

 private:
  std::array<Engine::Vector3, 4> _worldCorners{};
};

}  // namespace Orvex::UI
