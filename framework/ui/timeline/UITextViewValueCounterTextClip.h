#pragma once
// A clip that counts its track's value counter over the clip's duration. It extrapolates but does
// not loop.
#include "engine/anim/PlayableAsset.h"
#include "framework/ui/timeline/UITextViewValueCounterTextClipBehaviour.h"

namespace Orvex::UI {

class UITextViewValueCounterTextClip : public Engine::PlayableAsset {
 public:
  Engine::ClipCaps clipCaps() const override { return Engine::ClipCaps::Extrapolation; }
  Engine::Playable CreatePlayable(Engine::PlayableGraph& graph, Engine::GameObject& owner) override;
};

}  // namespace Orvex::UI
