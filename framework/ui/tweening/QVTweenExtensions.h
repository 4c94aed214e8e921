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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Orvex::UI::QVTweenExtensions {

// The end scale DORelativeScale tweens to.
float RelativeScale(const Engine::RectTransform& target, float endValue);
Engine::Tweener<Engine::Vector3> DORelativeScale(Engine::RectTransform& target, float endValue, float duration);
// A tween of the local scale to `endValue`, targeted at and tied to the rect transform.
Engine::Tweener<Engine::Vector3> DOScale(Engine::RectTransform& target, Engine::Vector3 endValue, float duration);
// A tween of the anchored x alone (y is left to whoever else moves it); `snapping` rounds to whole
// units. Targeted at and tied to the rect transform.
Engine::Tweener<float> DOAnchorPosX(Engine::RectTransform& target, float endValue, float duration, bool snapping = false);
// A tween of the group's alpha, targeted at the group and tied to its object.
Engine::Tweener<float> DOFade(Engine::CanvasGroup& target, float endValue, float duration);
// A punch: the scale swings about its value at the call by `punch`, `vibrato` half-swings over
// `duration`, shrinking linearly to nothing, and ends exactly on that value (Complete lands there
// too). Swings against the punch are scaled by `elasticity` (0: never below the start, 1: as far
// back as forward). Linear; targeted at and tied to the rect transform.
Engine::Tweener<float> DOPunchScale(Engine::RectTransform& target, Engine::Vector3 punch, float duration,
                                    int vibrato = 10, float elasticity = 1);
// The punch's offset factor at progress t in [0, 1]: 0 at both ends.
float PunchFactor(float t, int vibrato, float elasticity);

}  // namespace Orvex::UI::QVTweenExtensions
