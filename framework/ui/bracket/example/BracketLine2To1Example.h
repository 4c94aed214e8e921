#pragma once
// Demonstration: a horizontal 2-to-1 join between three boxes that circle around where they
// started, its reveal running back and forth once every two seconds. Wake creates and registers
// the line; Update moves the boxes (phases 0, π/2, π) and sets the line's lerp to
// |(time mod 2) − 1|; OnValidate copies edited values into the line.
#include <array>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/bracket/BracketLine2To1Linked.h"
#include "framework/ui/bracket/BracketLineRenderer.h"

namespace Orvex::UI::Example {

class BracketLine2To1Example : public Engine::Component {
 public:
  Engine::ComponentRef<Engine::RectTransform> _startBox;
  Engine::ComponentRef<Engine::RectTransform> _startBox2;
  Engine::ComponentRef<Engine::RectTransform> _endBox;
  Engine::ComponentRef<BracketLineRenderer> _bracketLineRenderer;
  float _width = 10;
  Engine::Color _color = Engine::Color::white();
  float _directionPoint = 0.5f;
  float _transitionPoint = 0;
  float _circleRadius = 100;

  void OnValidate();
  const std::shared_ptr<BracketLine2To1Linked>& line() const noexcept { return _bracketLine2To1; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<BracketLine2To1Linked> _bracketLine2To1;
  std::array<Engine::Vector3, 3> _originalPositions{};
};

}  // namespace Orvex::UI::Example
