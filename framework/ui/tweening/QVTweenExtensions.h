#pragma once
// Tween operations of the framework.
//
// DORelativeScale: a uniform scale tween whose end scale depends on how large the element is
// against the screen, s = e + (1 − e) × d / D with d the element's diagonal (its rect, in its own
// units) and D the screen's diagonal in pixels: an element as large as the screen keeps scale 1,
// a small one shrinks to nearly e. Press animations and screen transitions use it.
//
//   QVTweenExtensions::DORelativeScale(rect, 0.95f, 0.15f).SetEase(Engine::Ease::OutBack);
//
// The tween targets the rect transform and is tied to its object. Main thread only.
#include "engine/anim/Tweener.h"
#include "engine/base/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Orvex::UI::QVTweenExtensions {

// The end scale DORelativeScale tweens to.
float RelativeScale(const Engine::RectTransform& target, float endValue);
Engine::Tweener<Engine::Vector3> DORelativeScale(Engine::RectTransform& target, float endValue, float duration);
// A tween of the local scale to `endValue`, targeted at and tied to the rect transform.
Engine::Tweener<Engine::Vector3> DOScale(Engine::RectTransform& target, Engine::Vector3 endValue, float duration);

}  // namespace Orvex::UI::QVTweenExtensions
