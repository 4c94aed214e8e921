#pragma once
// The behaviour of one tween clip instance: builds its tween when the playhead enters the clip and
// moves it to the clip's local time at every evaluated frame, so the animation scrubs, pauses,
// loops and holds exactly with the timeline. The tween is never played by the tween clock.
//
// Hooks, in the order the timeline calls them (engine/anim/PlayableBehaviour.h):
//   Initialize        by the track when the graph is built: clip, bound object, director's object
//   OnBehaviourPlay   a new paused tween (GenerateTween); post-extrapolation Loop loops it
//                     endlessly restarting, PingPong back and forth. The previous play's tween is
//                     killed first (not completed), so replays never pile up in the tween list
//   ProcessFrame      Goto(local time)
//   OnBehaviourPause  at the clip's end (relative 1e-6): the end state; else with pre-extrapolation
//                     Hold: the start state; else left as it is
//   OnPlayableDestroy the tween is killed (not completed)
// A missing bound object (the track's binding absent or of another type) gives no tween: every
// hook then does nothing. Main thread only, inside the director's evaluation.
//
//   TweenClipBehaviour<TTrackBinding>          bound object and tween
//   TweenClipBehaviour<TTrackBinding, TValue>  adds fromValue / toValue and the bound object's
//                                              value at Initialize (`_startingValue`)
#include <cmath>
#include <limits>

#include "engine/anim/Ease.h"
#include "engine/anim/PlayableBehaviour.h"
#include "engine/anim/TimelineClip.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRef.h"

namespace Orvex::UI {

template <class TTrackBinding, class TValue = void>
class TweenClipBehaviour;

template <class TTrackBinding>
class TweenClipBehaviour<TTrackBinding, void> : public Engine::PlayableBehaviour {
 public:
  Engine::Ease ease = Engine::Ease::Unset;

  virtual void Initialize(Engine::TimelineClip* clip, TTrackBinding* trackBinding, Engine::GameObject* owner) {
    _clip = clip;
    _trackBinding = trackBinding;
    _owner = owner;
  }
  // A new tween of the bound object for the clip, or an empty handle when there is nothing to
  // animate.
  virtual Engine::Tween GenerateTween() = 0;

  void OnBehaviourPlay(Engine::Playable playable, const Engine::FrameData& info) override {
    Engine::PlayableBehaviour::OnBehaviourPlay(playable, info);
    KillTween();
    if (!_clip || !_trackBinding.get()) return;
    _tween = GenerateTween();
    if (!_tween) return;
    _tween.Pause();
    if (_clip->postExtrapolationMode == Engine::ClipExtrapolation::Loop) _tween.SetLoops(-1, Engine::LoopType::Restart);
    else if (_clip->postExtrapolationMode == Engine::ClipExtrapolation::PingPong) _tween.SetLoops(-1, Engine::LoopType::Yoyo);
  }

  void ProcessFrame(Engine::Playable playable, const Engine::FrameData& info, Engine::Object* playerData) override {
    if (_tween) _tween.Goto(static_cast<float>(playable.GetTime()));
    Engine::PlayableBehaviour::ProcessFrame(playable, info, playerData);
  }

  void OnBehaviourPause(Engine::Playable playable, const Engine::FrameData& info) override {
    Engine::PlayableBehaviour::OnBehaviourPause(playable, info);
    if (!_tween || !_clip) return;
    const float t = static_cast<float>(playable.GetTime());
    const float d = static_cast<float>(_clip->duration);
    constexpr float kFloor = std::numeric_limits<float>::denorm_min() * 8;
    if (std::fabs(d - t) < std::fmax(1e-6f * std::fmax(std::fabs(t), std::fabs(d)), kFloor)) {
      _tween.Goto(d);
    } else if (_clip->preExtrapolationMode == Engine::ClipExtrapolation::Hold) {
      _tween.Goto(0);
    }
  }

  void OnPlayableDestroy(Engine::Playable playable) override {
    KillTween();
    Engine::PlayableBehaviour::OnPlayableDestroy(playable);
  }

  const Engine::Tween& tween() const noexcept { return _tween; }
  TTrackBinding* trackBinding() const { return _trackBinding.get(); }

 protected:
  float ClipDuration() const { return _clip ? static_cast<float>(_clip->duration) : 0.0f; }
  void KillTween() {
    if (_tween) _tween.Kill(false);
    _tween = {};
  }

  Engine::TimelineClip* _clip = nullptr;
  Engine::ComponentRef<TTrackBinding> _trackBinding;
  Engine::GameObject* _owner = nullptr;
  Engine::Tween _tween;
};

template <class TTrackBinding, class TValue>
class TweenClipBehaviour : public TweenClipBehaviour<TTrackBinding, void> {
 public:
  TValue fromValue{};
  TValue toValue{};

  void Initialize(Engine::TimelineClip* clip, TTrackBinding* trackBinding, Engine::GameObject* owner) override {
    TweenClipBehaviour<TTrackBinding, void>::Initialize(clip, trackBinding, owner);
    if (trackBinding) _startingValue = GetValueFromBinding(*trackBinding);
  }
  virtual TValue GetValueFromBinding(TTrackBinding& trackBinding) = 0;

 protected:
  TValue _startingValue{};
};

}  // namespace Orvex::UI
