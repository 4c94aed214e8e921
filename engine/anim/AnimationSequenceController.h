#pragma once
// The designer-data animation-sequence controller: a component that builds its sequences from an
// AnimationSequenceDefinition, reaching the animated objects through targets bound in code.
//
//   auto controller = object->AddComponent<AnimationSequenceController>();
//   controller->SetDefinition(AnimationSequenceDefinition::FromAsset(document.fields));
//   controller->BindValue<float>("fade", [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); });
//   controller->onStepEvent().Add([](const std::string& name) { ... });   // callback steps
//   controller->onProgress().Add([](float progress) { ... });             // each playback update
//   controller->Play();
//
// Steps are placed in order (append, join, insert); a tween step whose target is not bound keeps
// its place as an interval and logs an error naming it. Every sequence it makes is linked to the
// controller's object (destroying it kills them without completion) and targeted at the
// controller (Tweening::Kill(controller) ends them). Callback steps raise onStepEvent with their
// event name. onProgress is raised with GetProgress() after every update of the controller's own
// playback (not of generated sequences). When the component is destroyed its playback is killed
// without completion.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationSequenceDefinition.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"

namespace Engine {

class AnimationSequenceController : public Component, public IAnimationSequenceController {
 public:
  // Makes the tween of one step; the step carries duration, values and settings.
  using TargetFactory = std::function<Tween(const AnimationStep& step)>;

  AnimationSequenceController() = default;

  void SetDefinition(AnimationSequenceDefinition definition) { definition_ = std::move(definition); }
  const AnimationSequenceDefinition& definition() const noexcept { return definition_; }

  void BindTarget(const std::string& name, TargetFactory factory) { targets_[name] = std::move(factory); }
  // A value target: steps tween it to their `to` (and from their `from`, set at once).
  template <class T>
  void BindValue(const std::string& name, std::function<T()> getter, std::function<void(T)> setter);
  Event<std::string>& onStepEvent() noexcept { return stepEvent_; }
  Event<float>& onProgress() noexcept { return progressEvent_; }

  // ---- IAnimationSequenceController --------------------------------------------------------
  Sequence GenerateSequence() override;
  void Play(TweenCallback onComplete = {}) override;
  void PlayForward(bool resetFirst = true, TweenCallback onComplete = {}) override;
  void PlayBackwards(bool completeFirst = true, TweenCallback onComplete = {}) override;
  void Pause() override;
  void Resume() override;
  void Complete() override;
  void Kill(bool complete = false) override;
  bool IsPlaying() const override;
  float GetProgress() const override;
  void SetProgress(float progress) override;
  Sequence PlayingSequence() const override { return playback_; }

 protected:
  void OnDestroy() override;

 private:
  std::weak_ptr<AnimationSequenceController> Self();
  Sequence Build();
  Sequence& EnsurePlayback();

  AnimationSequenceDefinition definition_;
  std::map<std::string, TargetFactory> targets_;
  Event<std::string> stepEvent_;
  Event<float> progressEvent_;
  Sequence playback_;
  TweenCallback pendingCompletion_;
};

namespace AnimationStepValues {
inline float As(const StepValue& v, float*) { return v.x; }
inline double As(const StepValue& v, double*) { return v.x; }
inline std::int32_t As(const StepValue& v, std::int32_t*) { return TweenInternal::SaturatedInt<std::int32_t>(v.x); }
inline std::int64_t As(const StepValue& v, std::int64_t*) { return TweenInternal::SaturatedInt<std::int64_t>(v.x); }
inline Vector2 As(const StepValue& v, Vector2*) { return {v.x, v.y}; }
inline Vector3 As(const StepValue& v, Vector3*) { return {v.x, v.y, v.z}; }
inline Color As(const StepValue& v, Color*) { return {v.x, v.y, v.z, v.w}; }
}  // namespace AnimationStepValues

template <class T>
void AnimationSequenceController::BindValue(const std::string& name, std::function<T()> getter,
                                            std::function<void(T)> setter) {
  BindTarget(name, [getter = std::move(getter), setter = std::move(setter)](const AnimationStep& step) -> Tween {
    T* tag = nullptr;
    auto tween = Tweening::To<T>(getter, setter, AnimationStepValues::As(step.to, tag), step.duration);
    if (step.from) tween.From(AnimationStepValues::As(*step.from, tag));
    tween.SetRelative(step.relative);
    return tween;
  });
}

}  // namespace Engine
