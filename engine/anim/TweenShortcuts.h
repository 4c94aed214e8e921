#pragma once
// Tween shortcuts on objects: alpha, colour, scale, rotation, position, anchored position and size.
//
//   DOFade(canvasGroup, 0, 0.2f).SetEase(Ease::InOutSine).SetLink(*canvasGroup.GetGameObject());
//   DOScale(rect, 1.05f, 0.2f).SetEase(Ease::OutBack);
//   DOKill(canvasGroup, true);   // completes, then kills, every tween whose target it is
//
// The tween's target is the address of the object passed, so Tweening::Kill(&object) finds it.
// When the object is an engine object (engine/core/Object.h), its destruction kills the tween
// without completion before anything is set on it.
//
// Which types qualify: a type reaches a property through the matching `…Property<T>` trait below.
// The primary traits use the member names shown beside them; a type with other names specialises
// the trait beside its own definition (engine/anim never depends on the UI module):
//
//   template <> struct Engine::AlphaProperty<CanvasGroup> {
//     static float Get(const CanvasGroup& g) { return g.alpha(); }
//     static void Set(CanvasGroup& g, float v) { g.set_alpha(v); }
//   };
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/anim/Tweening.h"

namespace Engine {

// Alpha()/SetAlpha(float): a canvas group's opacity.
template <class T>
struct AlphaProperty;
template <class T>
  requires requires(T& t, float v) {
    { std::as_const(t).Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(v);
  }
struct AlphaProperty<T> {
  static float Get(const T& t) { return t.Alpha(); }
  static void Set(T& t, float v) { t.SetAlpha(v); }
};

// GetColor()/SetColor(Color): a graphic's or text's colour.
template <class T>
struct ColorProperty;
template <class T>
  requires requires(T& t, Color v) {
    { std::as_const(t).GetColor() } -> std::convertible_to<Color>;
    t.SetColor(v);
  }
struct ColorProperty<T> {
  static Color Get(const T& t) { return t.GetColor(); }
  static void Set(T& t, Color v) { t.SetColor(v); }
};

// LocalScale()/SetLocalScale(Vector3).
template <class T>
struct LocalScaleProperty;
template <class T>
  requires requires(T& t, Vector3 v) {
    { std::as_const(t).LocalScale() } -> std::convertible_to<Vector3>;
    t.SetLocalScale(v);
  }
struct LocalScaleProperty<T> {
  static Vector3 Get(const T& t) { return t.LocalScale(); }
  static void Set(T& t, Vector3 v) { t.SetLocalScale(v); }
};

// LocalEulerAngles()/SetLocalEulerAngles(Vector3), degrees.
template <class T>
struct LocalEulerAnglesProperty;
template <class T>
  requires requires(T& t, Vector3 v) {
    { std::as_const(t).LocalEulerAngles() } -> std::convertible_to<Vector3>;
    t.SetLocalEulerAngles(v);
  }
struct LocalEulerAnglesProperty<T> {
  static Vector3 Get(const T& t) { return t.LocalEulerAngles(); }
  static void Set(T& t, Vector3 v) { t.SetLocalEulerAngles(v); }
};

// LocalPosition()/SetLocalPosition(Vector3).
template <class T>
struct LocalPositionProperty;
template <class T>
  requires requires(T& t, Vector3 v) {
    { std::as_const(t).LocalPosition() } -> std::convertible_to<Vector3>;
    t.SetLocalPosition(v);
  }
struct LocalPositionProperty<T> {
  static Vector3 Get(const T& t) { return t.LocalPosition(); }
  static void Set(T& t, Vector3 v) { t.SetLocalPosition(v); }
};

// AnchoredPosition()/SetAnchoredPosition(Vector2): a rect transform's anchored position.
template <class T>
struct AnchoredPositionProperty;
template <class T>
  requires requires(T& t, Vector2 v) {
    { std::as_const(t).AnchoredPosition() } -> std::convertible_to<Vector2>;
    t.SetAnchoredPosition(v);
  }
struct AnchoredPositionProperty<T> {
  static Vector2 Get(const T& t) { return t.AnchoredPosition(); }
  static void Set(T& t, Vector2 v) { t.SetAnchoredPosition(v); }
};

// SizeDelta()/SetSizeDelta(Vector2): a rect transform's size delta.
template <class T>
struct SizeDeltaProperty;
template <class T>
  requires requires(T& t, Vector2 v) {
    { std::as_const(t).SizeDelta() } -> std::convertible_to<Vector2>;
    t.SetSizeDelta(v);
  }
struct SizeDeltaProperty<T> {
  static Vector2 Get(const T& t) { return t.SizeDelta(); }
  static void Set(T& t, Vector2 v) { t.SetSizeDelta(v); }
};

template <template <class> class Property, class T, class V>
concept TweenProperty = requires(T& t, V v) {
  { Property<T>::Get(std::as_const(t)) } -> std::convertible_to<V>;
  Property<T>::Set(t, v);
};

namespace TweenInternal {

template <class T>
const Object* AsEngineObject(const T& target) {
  if constexpr (std::is_base_of_v<Object, T>) return &static_cast<const Object&>(target);
  else return nullptr;
}

template <template <class> class Property, class V, class T>
Tweener<V> PropertyTween(T& target, V endValue, float duration) {
  T* t = &target;
  auto tween = Tweening::To<V>([t] { return static_cast<V>(Property<T>::Get(*t)); },
                               [t](V v) { Property<T>::Set(*t, v); }, endValue, duration);
  BindTarget(*TweenAccess::Core(tween), t, AsEngineObject(target));
  return tween;
}

}  // namespace TweenInternal

template <class T>
  requires TweenProperty<AlphaProperty, T, float>
Tweener<float> DOFade(T& target, float endValue, float duration) {
  return TweenInternal::PropertyTween<AlphaProperty, float>(target, endValue, duration);
}

// Fades a graphic: only the alpha of its colour moves.
template <class T>
  requires(!TweenProperty<AlphaProperty, T, float> && TweenProperty<ColorProperty, T, Color>)
Tweener<float> DOFade(T& target, float endValue, float duration) {
  T* t = &target;
  auto tween = Tweening::ToAlpha([t] { return static_cast<Color>(ColorProperty<T>::Get(*t)); },
                                 [t](Color c) { ColorProperty<T>::Set(*t, c); }, endValue, duration);
  TweenInternal::BindTarget(*TweenAccess::Core(tween), t, TweenInternal::AsEngineObject(target));
  return tween;
}

template <class T>
  requires TweenProperty<ColorProperty, T, Color>
Tweener<Color> DOColor(T& target, Color endValue, float duration) {
  return TweenInternal::PropertyTween<ColorProperty, Color>(target, endValue, duration);
}

template <class T>
  requires TweenProperty<LocalScaleProperty, T, Vector3>
Tweener<Vector3> DOScale(T& target, Vector3 endValue, float duration) {
  return TweenInternal::PropertyTween<LocalScaleProperty, Vector3>(target, endValue, duration);
}

// Uniform scale on all three axes.
template <class T>
  requires TweenProperty<LocalScaleProperty, T, Vector3>
Tweener<Vector3> DOScale(T& target, float endValue, float duration) {
  return DOScale(target, Vector3{endValue, endValue, endValue}, duration);
}

template <class T>
  requires TweenProperty<LocalEulerAnglesProperty, T, Vector3>
Tweener<Vector3> DOLocalRotate(T& target, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast) {
  auto tween = TweenInternal::PropertyTween<LocalEulerAnglesProperty, Vector3>(target, endValue, duration);
  auto& core = *TweenAccess::Core(tween);
  core.isRotation = true;
  core.rotateMode = mode;
  return tween;
}

template <class T>
  requires TweenProperty<LocalPositionProperty, T, Vector3>
Tweener<Vector3> DOLocalMove(T& target, Vector3 endValue, float duration, bool snapping = false) {
  auto tween = TweenInternal::PropertyTween<LocalPositionProperty, Vector3>(target, endValue, duration);
  tween.SetOptions(snapping);
  return tween;
}

template <class T>
  requires TweenProperty<AnchoredPositionProperty, T, Vector2>
Tweener<Vector2> DOAnchorPos(T& target, Vector2 endValue, float duration, bool snapping = false) {
  auto tween = TweenInternal::PropertyTween<AnchoredPositionProperty, Vector2>(target, endValue, duration);
  tween.SetOptions(snapping);
  return tween;
}

template <class T>
  requires TweenProperty<SizeDeltaProperty, T, Vector2>
Tweener<Vector2> DOSizeDelta(T& target, Vector2 endValue, float duration, bool snapping = false) {
  auto tween = TweenInternal::PropertyTween<SizeDeltaProperty, Vector2>(target, endValue, duration);
  tween.SetOptions(snapping);
  return tween;
}

// Kills every top-level tween whose target is `target` (completing each first when asked).
template <class T>
int DOKill(T& target, bool complete = false) {
  return Tweening::Kill(static_cast<const void*>(&target), complete);
}

}  // namespace Engine
