#pragma once
// A clip that moves, turns and scales its track's transform towards `targetTransform` (an exposed
// reference resolved through the director) over the clip's duration.
#include "engine/anim/ExposedReference.h"
#include "engine/anim/TweenTypes.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/timeline/TweenClip.h"

namespace Orvex::UI {

class TransformTweenClip : public TweenClip<> {
 public:
  bool isPositionEnabled = true;
  bool isRotationEnabled = false;
  bool isScaleEnabled = false;
  Engine::AxisConstraint positionAxisConstraint = Engine::AxisConstraint::None;
  Engine::RotateMode rotationMode = Engine::RotateMode::Fast;
  Engine::AxisConstraint scaleAxisConstraints = Engine::AxisConstraint::None;
  Engine::ExposedReference<Engine::RectTransform> targetTransform;

  Engine::Playable CreatePlayable(Engine::PlayableGraph& graph, Engine::GameObject& owner) override;
};

}  // namespace Orvex::UI
