#pragma once
// Timeline clips that drive a tween instead of keyframes. The clip holds what to animate, its
// track (TweenTrack.h) binds the object, and a behaviour per clip instance
// (TweenClipBehaviour.h) builds the tween when the clip starts and scrubs it by the playhead.
//
//   TweenClip<>                                  the base: `ease`, loops and extrapolation
//   TweenClip<TValue, TTrackBinding, TBehaviour> adds fromValue / toValue, copied (with the ease)
//                                                into a new TBehaviour when its playable is made
//
// The ease reaches the behaviours but no generated tween applies it.
#include "engine/anim/Ease.h"
#include "engine/anim/PlayableAsset.h"
#include "engine/anim/ScriptPlayable.h"

namespace Orvex::UI {

template <class TValue = void, class TTrackBinding = void, class TBehaviour = void>
class TweenClip;

template <>
class TweenClip<void, void, void> : public Engine::PlayableAsset {
 public:
  Engine::Ease ease = Engine::Ease::Unset;
  Engine::ClipCaps clipCaps() const override { return Engine::ClipCaps::Looping | Engine::ClipCaps::Extrapolation; }
};

template <class TValue, class TTrackBinding, class TBehaviour>
class TweenClip : public TweenClip<> {
 public:
  TValue fromValue{};
  TValue toValue{};

  Engine::Playable CreatePlayable(Engine::PlayableGraph& graph, Engine::GameObject&) override {
    auto playable = Engine::ScriptPlayable<TBehaviour>::Create(graph, 0);
    TBehaviour* behaviour = playable.GetBehaviour();
    behaviour->fromValue = fromValue;
    behaviour->toValue = toValue;
    behaviour->ease = ease;
    return playable;
  }
};

}  // namespace Orvex::UI
