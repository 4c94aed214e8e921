#pragma once
// As TransformTweenClipBehaviour, with the anchored position in place of the local position: the
// bound rect transform moves its anchored position towards the target's, turns and scales, and
// gets its starting anchored position, rotation and scale back when the graph stops.
#include "engine/anim/TweenTypes.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/timeline/TweenClipBehaviour.h"

namespace Orvex::UI {

class RectTransformTweenClipBehaviour : public TweenClipBehaviour<Engine::RectTransform> {
 public:
  bool isAnchoredPositionEnabled = true;
  Engine::AxisConstraint anchoredPositionAxisConstraints = Engine::AxisConstraint::None;
  bool isRotationEnabled = false;
  // Carried from the clip; the rotation always takes the fast mode.
  Engine::RotateMode rotationMode = Engine::RotateMode::Fast;
  bool isScaleEnabled = false;
  Engine::AxisConstraint scaleAxisConstraints = Engine::AxisConstraint::None;
  Engine::ComponentRef<Engine::RectTransform> targetRectTransform;

  void Initialize(Engine::TimelineClip* clip, Engine::RectTransform* trackBinding, Engine::GameObject* owner) override;
  Engine::Tween GenerateTween() override;
  void OnGraphStop(Engine::Playable playable) override;

 private:
  Engine::Vector3 _startingScale;
  Engine::Vector3 _startingRotation;
  Engine::Vector2 _startingAnchoredPosition;
  // Declared beside the resolved target and never set.
  Engine::ComponentRef<Engine::RectTransform> _targetRectTransform;
};

}  // namespace Orvex::UI
