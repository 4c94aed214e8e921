/*
 * Starts a tween on a text view's alpha, towards 1 for FadeIn and 0 for FadeOut, both through the
 * same helper. The tween is linked to the view's object, if it has one.
 */
#include "framework/ui/extensions/UITextViewExtensions.h"

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"

namespace Orvex::UI::UITextViewExtensions {

namespace {
void Fade(UITextView& textView, float alpha, bool animated, float duration, Engine::Ease ease, float delay) {
  UITextView* target = &textView;
  auto tween = Engine::Tweening::ToAlpha([target] { return target->color(); },
                                         [target](Engine::Color c) { target->SetColor(c); }, alpha, duration);
  tween.SetEase(ease).SetDelay(delay).SetTarget(target);
  if (auto* object = textView.GetGameObject()) tween.SetLink(*object);
  // The tween is built in either case; completing it here also skips the delay.
  if (!animated) tween.Complete();
}
}  // namespace

void FadeIn(UITextView& textView, bool animated, float duration, Engine::Ease ease, float delay) {
  Fade(textView, 1, animated, duration, ease, delay);
}
void FadeOut(UITextView& textView, bool animated, float duration, Engine::Ease ease, float delay) {
  Fade(textView, 0, animated, duration, ease, delay);
}

}  // namespace Orvex::UI::UITextViewExtensions
