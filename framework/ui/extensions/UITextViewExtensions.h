#pragma once
// Fading a text view's colour alpha in or out (0.2 s, in-out-sine by default). Not animated, the
// fade is completed at once: the alpha jumps to its target and no tween is left running. Tweens
// already running on the text are not stopped. Main thread only.
#include "engine/anim/Ease.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::UI::UITextViewExtensions {

void FadeIn(UITextView& textView, bool animated, float duration = 0.2f, Engine::Ease ease = Engine::Ease::InOutSine,
            float delay = 0);
void FadeOut(UITextView& textView, bool animated, float duration = 0.2f, Engine::Ease ease = Engine::Ease::InOutSine,
             float delay = 0);

}  // namespace Orvex::UI::UITextViewExtensions
