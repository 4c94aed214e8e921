#pragma once
// A tween of one value of type T (float, double, int32, int64, Vector2, Vector3, Color) through a
// getter and a setter; made by Tweening::To or the shortcuts of engine/anim/TweenShortcuts.h.
//
//   Tweening::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
//       .From(5.0f).SetEase(Ease::Linear);
//
// Typed settings (From, SetOptions) come first in a chain; the common ones return Tween&.
#include <cstdint>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenCore.h"
#include "engine/base/Exceptions.h"

namespace Engine {

template <class T>
class Tweener : public Tween {
 public:
  Tweener() = default;

  // Makes this a From tween: it goes from the given end value to the target's current value,
  // and the target shows the given end value at once (relative: current + end value).
  Tweener& From(bool isRelative = false) {
    auto& c = Editable();
    T current = Ops::GetterOf(c)();
    T from = isRelative ? TweenInternal::AddValues(current, Ops::EndOf(c)) : Ops::EndOf(c);
    TweenInternal::Store(c.endValue, current);
    TweenInternal::Store(c.startValue, from);
    c.hasFrom = true;
    c.isRelative = false;
    Ops::SetterOf(c)(from);
    return *this;
  }
  // Starts from `fromValue` (relative: current + fromValue); with `setImmediately` the target
  // shows it at once, otherwise only when the tween starts.
  Tweener& From(T fromValue, bool setImmediately = true, bool isRelative = false) {
    auto& c = Editable();
    T from = isRelative ? TweenInternal::AddValues(Ops::GetterOf(c)(), fromValue) : fromValue;
    if (c.isRelative) {
      TweenInternal::Store(c.endValue, TweenInternal::AddValues(Ops::GetterOf(c)(), Ops::EndOf(c)));
      c.isRelative = false;
    }
    TweenInternal::Store(c.startValue, from);
    c.hasFrom = true;
    if (setImmediately) Ops::SetterOf(c)(from);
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

  T StartValue() const {
    auto* c = Core();
    return c ? Ops::StartOf(*c) : T{};
  }
  T EndValue() const {
    auto* c = Core();
    return c ? Ops::EndOf(*c) : T{};
  }

 private:
  using Ops = TweenInternal::Typed<T>;
  friend struct TweenAccess;
  Tweener(std::uint32_t slot, std::uint32_t generation) noexcept : Tween(slot, generation) {}

  TweenInternal::TweenCore& Editable() {
    auto* c = Core();
    if (!c || !c->active) throw InvalidOperationException("The tween is not active.");
    if (c->startupDone) throw InvalidOperationException("A tween cannot be changed after it has started.");
    return *c;
  }
};

}  // namespace Engine
