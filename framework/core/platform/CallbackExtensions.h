#pragma once
// Callbacks and engine objects, safely: free functions of Orvex::Core::Extensions (the platform's
// ActionExtensions, BoundEventExtensions, ComponentRoutineExtensions and ObjectExtensions).
//
//   SafeInvoke(onClosed);                        // std::function, 0 to 2 arguments
//   SafeInvoke(&onItemSelected, indexPath);      // an Engine::Event (a run-time bound event)
//   component->StartCoroutine(RunAtEndOfFrame(component, [this] { Relayout(); }));
//   if (IsNullOrDestroyed(listener)) ...
//
// SafeInvoke: no callback (an empty std::function, a null event) does nothing. A failure of the
// callback, or of any listener of the event (which stops the listeners after it, as raising the event
// does), is caught and logged with Log::Error on LogChannel::General as the failure's message alone,
// and SafeInvoke returns normally.
//
// Main thread.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {
class Component;
}

namespace Orvex::Core::Extensions {

namespace internal {
// Logs the failure being handled, by its message alone.
void LogInvokeFailure(std::exception_ptr failure);

template <class Invoke>
void InvokeLogged(Invoke&& invoke) {
  try {
    invoke();
  } catch (...) {
    LogInvokeFailure(std::current_exception());
  }
}
}  // namespace internal

// ---- Callbacks ---------------------------------------------------------------------------------

inline void SafeInvoke(const std::function<void()>& action) {
  if (action) internal::InvokeLogged([&] { action(); });
}
template <class T>
void SafeInvoke(const std::function<void(T)>& action, std::type_identity_t<T> param) {
  if (action) internal::InvokeLogged([&] { action(std::forward<T>(param)); });
}
template <class T1, class T2>
void SafeInvoke(const std::function<void(T1, T2)>& action, std::type_identity_t<T1> param1,
                std::type_identity_t<T2> param2) {
  if (action) internal::InvokeLogged([&] { action(std::forward<T1>(param1), std::forward<T2>(param2)); });
}

// ---- Bound events ------------------------------------------------------------------------------

template <class... Args>
  requires(sizeof...(Args) <= 2)
void SafeInvoke(const Engine::Event<Args...>* boundEvent, std::type_identity_t<Args>... params) {
  if (boundEvent) internal::InvokeLogged([&] { boundEvent->Raise(std::forward<Args>(params)...); });
}
template <class... Args>
  requires(sizeof...(Args) <= 2)
void SafeInvoke(const std::shared_ptr<Engine::Event<Args...>>& boundEvent, std::type_identity_t<Args>... params) {
  SafeInvoke(boundEvent.get(), std::forward<Args>(params)...);
}

// ---- Routines ----------------------------------------------------------------------------------

// A routine that waits for the end of the frame and then calls `completion`, unless `component` is
// gone or destroyed by then. Nothing runs until it is started, as a rule on `component` itself; a
// failure of `completion` goes to the routine runner (the error log).
Engine::Routine RunAtEndOfFrame(const std::shared_ptr<Engine::Component>& component, std::function<void()> completion);

// ---- Engine objects ----------------------------------------------------------------------------

// True for null and for an engine object (scene object, component, asset) that has been destroyed,
// also when it is held through one of its interfaces; false for anything else.
template <class T>
bool IsNullOrDestroyed(const T* obj) noexcept {
  if (obj == nullptr) return true;
  if constexpr (std::is_base_of_v<Engine::Object, T>) {
    return obj->IsDestroyed();
  } else if constexpr (std::is_polymorphic_v<T>) {
    const auto* engineObject = dynamic_cast<const Engine::Object*>(obj);
    return engineObject != nullptr && engineObject->IsDestroyed();
  } else {
    return false;
  }
}
template <class T>
bool IsNullOrDestroyed(const std::shared_ptr<T>& obj) noexcept {
  return Extensions::IsNullOrDestroyed(obj.get());
}

}  // namespace Orvex::Core::Extensions
