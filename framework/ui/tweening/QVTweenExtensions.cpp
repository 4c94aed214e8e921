#include "framework/ui/tweening/QVTweenExtensions.h"

#include <cmath>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"

namespace Orvex::UI::QVTweenExtensions {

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

}  // namespace Orvex::UI::QVTweenExtensions
