// The transform and rect-transform clips and their behaviours.
#include <cmath>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweening.h"
#include "framework/ui/timeline/RectTransformTweenClip.h"
#include "framework/ui/timeline/RectTransformTweenClipBehaviour.h"
#include "framework/ui/timeline/TimelineTweens.h"
#include "framework/ui/timeline/TransformTweenClip.h"
#include "framework/ui/timeline/TransformTweenClipBehaviour.h"

namespace Orvex::UI {

namespace {

// fmod keeps the sign of its input, hence the added turn for negative results: 450 gives 90, while
// -90 stays -90 and becomes 270.
float Degrees0To360(float a) {
  float r = std::fmod(a, 360.0f);
  return r < 0 ? r + 360.0f : r;
}

// Wraps each axis on its own, so the stored angles may differ in number from what the transform
// reported but describe the same orientation.
Engine::Vector3 EulerIn0To360(const Engine::RectTransform& t) {
  const Engine::Vector3 e = t.localEulerAngles();
  return {Degrees0To360(e.x), Degrees0To360(e.y), Degrees0To360(e.z)};
}

}  // namespace

// ---- Clips ----------------------------------------------------------------------------------------

Engine::Playable TransformTweenClip::CreatePlayable(Engine::PlayableGraph& graph, Engine::GameObject&) {
  // The settings are copied into a behaviour made for this graph, so what happens during playback
  // does not write to the clip. A setting added to the clip needs its own line here, or the
  // behaviour keeps its default.
  auto playable = Engine::ScriptPlayable<TransformTweenClipBehaviour>::Create(graph, 0);
  TransformTweenClipBehaviour* b = playable.GetBehaviour();
  b->isPositionEnabled = isPositionEnabled;
  b->positionAxisConstraint = positionAxisConstraint;
  b->isRotationEnabled = isRotationEnabled;
  b->rotationMode = rotationMode;
  b->isScaleEnabled = isScaleEnabled;
  b->scaleAxisConstraints = scaleAxisConstraints;
  // Resolved once, while the graph is being built. The object may be missing now or gone later, so
  // GenerateTween tests it again before use.
  b->targetTransform = targetTransform.Resolve(graph);
  b->ease = ease;
  return playable;
}

// Same copying as for the transform clip, with the anchored position's switch and constraint in
// place of the local position's.
Engine::Playable RectTransformTweenClip::CreatePlayable(Engine::PlayableGraph& graph, Engine::GameObject&) {
  auto playable = Engine::ScriptPlayable<RectTransformTweenClipBehaviour>::Create(graph, 0);
  RectTransformTweenClipBehaviour* b = playable.GetBehaviour();
  b->isAnchoredPositionEnabled = isAnchoredPositionEnabled;
  b->anchoredPositionAxisConstraints = anchoredPositionAxisConstraints;
  b->isRotationEnabled = isRotationEnabled;
  b->rotationMode = rotationMode;
  b->isScaleEnabled = isScaleEnabled;
  b->scaleAxisConstraints = scaleAxisConstraints;
  b->targetRectTransform = targetRectTransform.Resolve(graph);
  b->ease = ease;
  return playable;
}

// ---- Transform ----------------------------------------------------------------------------------------

void TransformTweenClipBehaviour::Initialize(Engine::TimelineClip* clip, Engine::RectTransform* binding,
                                             Engine::GameObject* owner) {
  TweenClipBehaviour::Initialize(clip, binding, owner);
  // Without a binding the starting pose keeps its default values; GenerateTween and OnGraphStop
  // both return before reading it when there is no bound object.
  if (!binding) return;
  _startingScale = binding->localScale();
  _startingRotation = EulerIn0To360(*binding);
  const Engine::Vector3 p = binding->localPosition();
  // Only x and y are kept. A binding at (10, 20, 5) is stored as (10, 20), and both the tween's
  // start and the restore use (10, 20, 0).
  _startingPosition = {p.x, p.y};
}

// The target's pose is read when the tween is built, so a target that moves afterwards is not
// followed. Values are taken as local ones with no conversion between parents: a target at local
// (5, 0, 0) sends the bound object to its own local (5, 0, 0).
Engine::Tween TransformTweenClipBehaviour::GenerateTween() {
  Engine::RectTransform* bound = _trackBinding.get();
  Engine::RectTransform* target = targetTransform.get();
  if (!bound || !target) return {};
  const float d = ClipDuration();
  Engine::Sequence s = Engine::Tweening::Sequence();
  // Every part is inserted at time 0 with the full clip duration, so the enabled parts run side by
  // side. From pins the start to the pose stored by Initialize; otherwise a rebuilt tween would
  // begin wherever the last one left the object.
  if (isPositionEnabled)
    s.Insert(0, TimelineTweens::LocalMove(*bound, target->localPosition(), d)
                    .From(Engine::Vector3{_startingPosition.x, _startingPosition.y, 0})
                    .SetOptions(positionAxisConstraint));
  if (isRotationEnabled)
    s.Insert(0, TimelineTweens::LocalRotateFast(*bound, target->localEulerAngles(), d).From(_startingRotation));
  if (isScaleEnabled)
    s.Insert(0, TimelineTweens::Scale(*bound, target->localScale(), d).From(_startingScale).SetOptions(scaleAxisConstraints));
  // With all three switches off this is a sequence with nothing in it, unlike the empty tween
  // returned when the object or target is missing.
  return s;
}

// Scale, rotation and position are all written back whatever the switches say, so a change made
// elsewhere to a disabled part since Initialize is overwritten as well.
void TransformTweenClipBehaviour::OnGraphStop(Engine::Playable playable) {
  TweenClipBehaviour::OnGraphStop(playable);
  Engine::RectTransform* bound = _trackBinding.get();
  if (!bound) return;
  bound->SetLocalScale(_startingScale);
  bound->SetLocalEulerAngles(_startingRotation);
  bound->SetLocalPosition({_startingPosition.x, _startingPosition.y, 0});
}

// ---- Rect transform ----------------------------------------------------------------------------------

void RectTransformTweenClipBehaviour::Initialize(Engine::TimelineClip* clip, Engine::RectTransform* binding,
                                                 Engine::GameObject* owner) {
  TweenClipBehaviour::Initialize(clip, binding, owner);
  if (!binding) return;
  _startingScale = binding->localScale();
  _startingRotation = EulerIn0To360(*binding);
  // The anchored position is two-dimensional already, so it is stored whole, with no z to drop.
  _startingAnchoredPosition = binding->anchoredPosition();
}

// Built like the transform version: parts side by side, starting from the stored pose. The
// target's anchored position is used as a plain number pair, without allowing for different
// anchors or parents.
Engine::Tween RectTransformTweenClipBehaviour::GenerateTween() {
  Engine::RectTransform* bound = _trackBinding.get();
  Engine::RectTransform* target = targetRectTransform.get();
  if (!bound || !target) return {};
  const float d = ClipDuration();
  Engine::Sequence s = Engine::Tweening::Sequence();
  if (isAnchoredPositionEnabled)
    s.Insert(0, TimelineTweens::AnchorPos(*bound, target->anchoredPosition(), d)
                    .From(_startingAnchoredPosition)
                    .SetOptions(anchoredPositionAxisConstraints));
  if (isRotationEnabled)
    s.Insert(0, TimelineTweens::LocalRotateFast(*bound, target->localEulerAngles(), d).From(_startingRotation));
  if (isScaleEnabled)
    s.Insert(0, TimelineTweens::Scale(*bound, target->localScale(), d).From(_startingScale).SetOptions(scaleAxisConstraints));
  return s;
}

// Restores all three parts regardless of the switches, after the base class has handled the stop.
// The position goes back through the anchored position, the same property the tween drives.
void RectTransformTweenClipBehaviour::OnGraphStop(Engine::Playable playable) {
  TweenClipBehaviour::OnGraphStop(playable);
  Engine::RectTransform* bound = _trackBinding.get();
  if (!bound) return;
  bound->SetLocalScale(_startingScale);
  bound->SetLocalEulerAngles(_startingRotation);
  bound->SetAnchoredPosition(_startingAnchoredPosition);
}

}  // namespace Orvex::UI
