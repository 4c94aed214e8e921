#pragma once
// A bracket line between two fixed points. Its quads are built by the constructor and by the
// calls below only, with the renderer's world position at that moment.
#include "framework/ui/bracket/BracketLine.h"

namespace Orvex::UI {

class BracketLineStatic : public BracketLine {
 public:
  BracketLineStatic(Engine::RectTransform* rendererTransform, float lineWidth, float changePoint, bool isHorizontal,
                    Engine::Color color, Engine::Vector2 startPos, Engine::Vector2 endPos)
      : BracketLine(rendererTransform, lineWidth, changePoint, isHorizontal, color), _startPos(startPos), _endPos(endPos) {
    GenerateLines(_startPos, _endPos);
  }

  void AnimateLine(float t) override {
    lerp = t;
    GenerateLines(_startPos, _endPos);
  }
  void UpdateStartPos(Engine::Vector2 p) {
    _startPos = p;
    GenerateLines(_startPos, _endPos);
  }
  void UpdateEndPos(Engine::Vector2 p) {
    _endPos = p;
    GenerateLines(_startPos, _endPos);
  }
  void UpdateBothPos(Engine::Vector2 s, Engine::Vector2 e) {
    _startPos = s;
    _endPos = e;
    GenerateLines(_startPos, _endPos);
  }

  Engine::Vector2 startPos() const noexcept { return _startPos; }
  Engine::Vector2 endPos() const noexcept { return _endPos; }

 private:
  Engine::Vector2 _startPos;
  Engine::Vector2 _endPos;
};

}  // namespace Orvex::UI
