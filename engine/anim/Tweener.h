#pragma once
// A tween of one value of type T (float, double, int32, int64, Vector2, Vector3, Color) through a
// getter and a setter; made by Tweening::To or the shortcuts of engine/anim/TweenShortcuts.h.
//
//   Tweening::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
//       .From(5.0f).SetEase(Ease::Linear);
//
// Typed settings (From, SetOptions) come first in a chain; the common ones return Tween&.
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenCore.h"
#include "engine/base/Exceptions.h"

namespace Engine {

template <class T>
class Tweener : public Tween {
 public:
  Tweener() = default;
  explicit Tweener(std::shared_ptr<TweenInternal::TweenerCore<T>> core) : Tween(core), typed_(std::move(core)) {}

  // Makes this a From tween: it goes from the given end value to the target's current value,
  // and the target shows the given end value at once (relative: current + end value).
  Tweener& From(bool isRelative = false) {
    auto& c = Editable();
    T current = c.getter();
    T from = isRelative ? TweenInternal::AddValues(current, c.endValue) : c.endValue;
    c.endValue = current;
    c.startValue = from;
    c.hasFrom = true;
    c.isRelative = false;
    c.setter(from);
    return *this;
  }
  // Starts from `fromValue` (relative: current + fromValue); with `setImmediately` the target
  // shows it at once, otherwise only when the tween starts.
  Tweener& From(T fromValue, bool setImmediately = true, bool isRelative = false) {
    auto& c = Editable();
    T from = isRelative ? TweenInternal::AddValues(c.getter(), fromValue) : fromValue;
    if (c.isRelative) {
      c.endValue = TweenInternal::AddValues(c.getter(), c.endValue);
      c.isRelative = false;
    }
    c.startValue = from;
    c.hasFrom = true;
    if (setImmediately) c.setter(from);
    return *this;
  }
  // Rounds the values to whole numbers (float, double, vectors).
  Tweener& SetOptions(bool snapping) {
    Editable().snapping = snapping;
    return *this;
  }
  // Animates one axis only (vectors).
  Tweener& SetOptions(AxisConstraint axisConstraint, bool snapping = false) {
    auto& c = Editable();
    c.axis = axisConstraint;
    c.snapping = snapping;
    return *this;
  }

  T StartValue() const { return typed_ ? typed_->startValue : T{}; }
  T EndValue() const { return typed_ ? typed_->endValue : T{}; }

 private:
  TweenInternal::TweenerCore<T>& Editable() {
    if (!typed_ || !typed_->active) throw InvalidOperationException("The tween is not active.");
    if (typed_->startupDone) throw InvalidOperationException("A tween cannot be changed after it has started.");
    return *typed_;
  }
  std::shared_ptr<TweenInternal::TweenerCore<T>> typed_;
};

}  // namespace Engine
