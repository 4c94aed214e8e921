#pragma once
// A clip that moves the anchored position of its track's rect transform towards
// `targetRectTransform`'s (an exposed reference resolved through the director), turning and
// scaling it too when enabled, over the clip's duration.
#include "engine/anim/ExposedReference.h"
#include "engine/anim/TweenTypes.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/timeline/TweenClip.h"

namespace Orvex::UI {

class RectTransformTweenClip : public TweenClip<> {
 public:
  Engine::ExposedReference<Engine::RectTransform> targetRectTransform;
  bool isAnchoredPositionEnabled = true;
  bool isRotationEnabled = false;
  bool isScaleEnabled = false;
  Engine::RotateMode rotationMode = Engine::RotateMode::Fast;
  Engine::AxisConstraint anchoredPositionAxisConstraints = Engine::AxisConstraint::None;
  Engine::AxisConstraint scaleAxisConstraints = Engine::AxisConstraint::None;

  Engine::Playable CreatePlayable(Engine::PlayableGraph& graph, Engine::GameObject& owner) override;
};

}  // namespace Orvex::UI
