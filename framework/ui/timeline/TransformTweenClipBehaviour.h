#pragma once
// Scrubs a sequence moving, turning and scaling the bound transform towards a target transform's
// local position, rotation and scale, starting from the pose the bound object had when the graph
// was built. When the graph stops (also while the game runs) the bound object gets its starting
// scale, rotation and (x, y, 0) local position back, so the animation never outlives the timeline.
// No target (unbound, gone, or not a transform) gives no tween.
#include "engine/anim/TweenTypes.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/timeline/TweenClipBehaviour.h"

namespace Orvex::UI {

class TransformTweenClipBehaviour : public TweenClipBehaviour<Engine::RectTransform> {
 public:
  bool isPositionEnabled = true;
  Engine::AxisConstraint positionAxisConstraint = Engine::AxisConstraint::None;
  bool isRotationEnabled = false;
  // Carried from the clip; the rotation always takes the fast mode.
  Engine::RotateMode rotationMode = Engine::RotateMode::Fast;
  bool isScaleEnabled = false;
  Engine::AxisConstraint scaleAxisConstraints = Engine::AxisConstraint::None;
  Engine::ComponentRef<Engine::RectTransform> targetTransform;

  void Initialize(Engine::TimelineClip* clip, Engine::RectTransform* trackBinding, Engine::GameObject* owner) override;
  Engine::Tween GenerateTween() override;
  void OnGraphStop(Engine::Playable playable) override;

 private:
  Engine::Vector3 _startingScale;
  Engine::Vector3 _startingRotation;
  Engine::Vector2 _startingPosition;
};

}  // namespace Orvex::UI
