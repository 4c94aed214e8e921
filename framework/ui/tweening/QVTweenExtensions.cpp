/*
 * Builds tweens from getter and setter lambdas over a transform or canvas group and returns them
 * for the caller to adjust further. The lambdas hold raw pointers, so each tween is linked to the
 * target's game object; a target that has no object must outlive its tween. The relative scale is
 * reduced to a plain scale tween, while the punch tweens a bare progress number and derives the
 * scale from it at every step.
 */
#include "framework/ui/tweening/QVTweenExtensions.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"

namespace Orvex::UI::QVTweenExtensions {

// With endValue 0.9, a 300 by 400 element has diagonal 500; on a 1080 by 1440 screen (diagonal
// 1800) the result is 0.9 + 0.1 * 500 / 1800, about 0.928.
float RelativeScale(const Engine::RectTransform& target, float endValue) {
  const float screenWidth = static_cast<float>(Engine::Screen::width());
  const float screenHeight = static_cast<float>(Engine::Screen::height());
  const Engine::Rect rect = target.rect();
  const float screenDiagonal = std::sqrt(screenWidth * screenWidth + screenHeight * screenHeight);
  const float targetDiagonal = std::sqrt(rect.width * rect.width + rect.height * rect.height);
  return endValue + (1 - endValue) * targetDiagonal / screenDiagonal;
}

Engine::Tweener<Engine::Vector3> DOScale(Engine::RectTransform& target, Engine::Vector3 endValue, float duration) {
  Engine::RectTransform* t = &target;
  auto tween = Engine::Tweening::To<Engine::Vector3>([t] { return t->localScale(); },
                                                     [t](Engine::Vector3 v) { t->SetLocalScale(v); }, endValue, duration);
  tween.SetTarget(t);
  if (auto* object = target.GetGameObject()) tween.SetLink(*object);
  return tween;
}

Engine::Tweener<Engine::Vector3> DORelativeScale(Engine::RectTransform& target, float endValue, float duration) {
  const float s = RelativeScale(target, endValue);
  return DOScale(target, {s, s, s}, duration);
}

namespace {
template <class Tw, class Target>
Tw Tie(Tw tween, Target* target) {
  tween.SetTarget(target);
  if (auto* object = target->GetGameObject()) tween.SetLink(*object);
  return tween;
}
}  // namespace

// The setter reads y afresh at every write; a y captured here would undo any vertical movement
// made while the tween runs.
Engine::Tweener<float> DOAnchorPosX(Engine::RectTransform& target, float endValue, float duration, bool snapping) {
  Engine::RectTransform* t = &target;
  auto tween = Engine::Tweening::To<float>([t] { return t->anchoredPosition().x; },
                                           [t](float x) { t->SetAnchoredPosition({x, t->anchoredPosition().y}); },
                                           endValue, duration);
  tween.SetOptions(snapping);
  return Tie(tween, t);
}

Engine::Tweener<float> DOFade(Engine::CanvasGroup& target, float endValue, float duration) {
  Engine::CanvasGroup* t = &target;
  auto tween = Engine::Tweening::To<float>([t] { return t->alpha(); }, [t](float a) { t->SetAlpha(a); }, endValue,
                                           duration);
  return Tie(tween, t);
}

float PunchFactor(float t, int vibrato, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  const int swings = vibrato < 1 ? 1 : vibrato;
  const float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings) * t);
  return (1.0f - t) * (wave < 0.0f ? wave * elasticity : wave);
}

Engine::Tweener<float> DOPunchScale(Engine::RectTransform& target, Engine::Vector3 punch, float duration, int vibrato,
                                    float elasticity) {
  Engine::RectTransform* t = &target;
  const Engine::Vector3 start = target.localScale();
  // Both lambdas outlive this call and need the same progress value, so it is shared between them.
  auto progress = std::make_shared<float>(0.0f);
  auto tween = Engine::Tweening::To<float>(
      [progress] { return *progress; },
      [t, start, punch, progress, vibrato, elasticity](float v) {
        *progress = v;
        t->SetLocalScale(start + punch * PunchFactor(v, vibrato, elasticity));
      },
      1.0f, duration);
  // PunchFactor already shapes the motion; another ease would bunch the evenly spaced swings
  // together.
  tween.SetEase(Engine::Ease::Linear);
  return Tie(tween, t);
}

}  // namespace Orvex::UI::QVTweenExtensions
