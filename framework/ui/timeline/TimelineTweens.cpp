/*
 * Builds tweens that drive one property of a UI object through a getter and a setter. Each
 * function with a target hands its property's pair to Make, which creates the tween and binds it
 * to that object; the rotation variant then also marks the tween's core. No start value is taken
 * here, so a caller that needs a fixed one chains From, as the transform clips do.
 */
#include "framework/ui/timeline/TimelineTweens.h"

#include "engine/anim/TweenCore.h"

namespace Orvex::UI::TimelineTweens {

namespace {

// V comes first because callers name it explicitly, while T, Get and Set are deduced from the
// arguments.
template <class V, class T, class Get, class Set>
Engine::Tweener<V> Make(T& target, Get get, Set set, V endValue, float duration) {
  // The closures outlive this call and hold a raw pointer, which does not keep the object alive.
  // The binding two lines down ties the tween to the object's lifetime; without it a later update
  // could call the accessors on a destroyed object.
  T* t = &target;
  auto tween = Engine::Tweening::To<V>([t, get] { return get(*t); }, [t, set](V v) { set(*t, v); }, endValue, duration);
  Engine::TweenInternal::BindTarget(*Engine::TweenAccess::Core(tween), t, t);
  return tween;
}

}  // namespace

Engine::Tweener<Engine::Vector3> LocalMove(Engine::RectTransform& target, Engine::Vector3 endValue, float duration) {
  return Make<Engine::Vector3>(
      target, [](const Engine::RectTransform& t) { return t.localPosition(); },
      [](Engine::RectTransform& t, Engine::Vector3 v) { t.SetLocalPosition(v); }, endValue, duration);
}

Engine::Tweener<Engine::Vector2> AnchorPos(Engine::RectTransform& target, Engine::Vector2 endValue, float duration) {
  return Make<Engine::Vector2>(
      target, [](const Engine::RectTransform& t) { return t.anchoredPosition(); },
      [](Engine::RectTransform& t, Engine::Vector2 v) { t.SetAnchoredPosition(v); }, endValue, duration);
}

Engine::Tweener<Engine::Vector3> LocalRotateFast(Engine::RectTransform& target, Engine::Vector3 endValue,
                                                 float duration) {
  auto tween = Make<Engine::Vector3>(
      target, [](const Engine::RectTransform& t) { return t.localEulerAngles(); },
      [](Engine::RectTransform& t, Engine::Vector3 v) { t.SetLocalEulerAngles(v); }, endValue, duration);
  // Marked before the tween is returned, so a caller's From already acts on a rotation tween.
  // Going from 350 to 10 degrees then turns 20 degrees through zero, not 340 back.
  auto& core = *Engine::TweenAccess::Core(tween);
  core.isRotation = true;
  core.rotateMode = Engine::RotateMode::Fast;
  return tween;
}

Engine::Tweener<Engine::Vector3> Scale(Engine::RectTransform& target, Engine::Vector3 endValue, float duration) {
  return Make<Engine::Vector3>(
      target, [](const Engine::RectTransform& t) { return t.localScale(); },
      [](Engine::RectTransform& t, Engine::Vector3 v) { t.SetLocalScale(v); }, endValue, duration);
}

Engine::Tweener<Engine::Color> Color(Engine::Graphic& target, Engine::Color endValue, float duration) {
  return Make<Engine::Color>(
      target, [](const Engine::Graphic& g) { return g.color(); },
      [](Engine::Graphic& g, Engine::Color v) { g.SetColor(v); }, endValue, duration);
}

Engine::Tweener<float> Fade(Engine::CanvasGroup& target, float endValue, float duration) {
  return Make<float>(
      target, [](const Engine::CanvasGroup& g) { return g.alpha(); },
      [](Engine::CanvasGroup& g, float v) { g.SetAlpha(v); }, endValue, duration);
}

}  // namespace Orvex::UI::TimelineTweens
