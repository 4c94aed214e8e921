#pragma once
// Demonstration: two static lines between four circling boxes (phases 0, π/2, π, 3π/2), revealed
// back and forth half a cycle apart. Static lines do not follow their boxes by themselves:
// UpdatePositions() re-reads the boxes and regenerates both. OnValidate copies edited values into
// both lines.
#include <array>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/bracket/BracketLineRenderer.h"
#include "framework/ui/bracket/BracketLineStatic.h"

namespace Orvex::UI::Example {

class BracketLineStaticExample : public Engine::Component {
 public:
  Engine::ComponentRef<Engine::RectTransform> _startBox;
  Engine::ComponentRef<Engine::RectTransform> _startBox2;
  Engine::ComponentRef<Engine::RectTransform> _endBox;
  Engine::ComponentRef<Engine::RectTransform> _endBox2;
  Engine::ComponentRef<BracketLineRenderer> _bracketLineRenderer;
  float _width = 10;
  float _directionPoint = 0.5f;
  Engine::Color _color = Engine::Color::white();
  bool _isHorizontalLine = false;
  float _circleRadius = 100;

  void UpdatePositions();
  void OnValidate();
  const std::shared_ptr<BracketLineStatic>& line() const noexcept { return _bracketLineStatic; }
  const std::shared_ptr<BracketLineStatic>& line2() const noexcept { return _bracketLineStatic2; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<BracketLineStatic> _bracketLineStatic;
  std::shared_ptr<BracketLineStatic> _bracketLineStatic2;
  std::array<Engine::Vector3, 4> _originalPositions{};
};

}  // namespace Orvex::UI::Example
