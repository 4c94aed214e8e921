#pragma once
// Scrubs the bound value counter's timeline count (CreateTweenForTimeline). In editor preview a
// stopped graph makes the counter show its cached target text again.
#include "framework/ui/text/UITextViewValueCounterText.h"
#include "framework/ui/timeline/TweenClipBehaviour.h"

namespace Orvex::UI {

class UITextViewValueCounterTextClipBehaviour : public TweenClipBehaviour<UITextViewValueCounterText> {
 public:
  Engine::Tween GenerateTween() override;
  void OnGraphStop(Engine::Playable playable) override;
};

}  // namespace Orvex::UI
