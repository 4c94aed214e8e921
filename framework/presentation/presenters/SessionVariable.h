#pragma once
// SessionVariable<T>: the base of every session variable.
//
//   class CurrentUser : public SessionVariable<std::shared_ptr<UserViewModel>>, public IUser {...};
//   user->onUpdated().Add([] { /* read user->current() */ });
//   user->SetCurrent(viewModel);   // raises onUpdated
//
// Writing a value raises `onUpdated` unless the value is null (a null pointer or an empty
// optional; every other value, a value type's default included, counts). Values are not compared:
// writing the same value again raises again. Reset() returns to the default value silently;
// NotifyListeners() raises without touching the value (for a variable that changed its object in
// place). For a pointer the variable holds the very object its readers receive.
//
// A raise calls the callbacks subscribed when it started, in subscription order, even if one of
// them unsubscribes meanwhile. Derived variables override SetCurrent and call this one. Main thread.
#include <memory>
#include <optional>
#include <type_traits>

#include "framework/presentation/presenters/ISessionVariable.h"

namespace Orvex::Presentation {

template <class T>
class SessionVariable : public ISessionVariable<T> {
 public:
  SessionVariable() = default;

  const T& current() const override { return _current; }

  void SetCurrent(T value) override {
    _current = std::move(value);
    if (!IsNull(_current)) _onUpdated.Raise();
  }

  Engine::Event<>& onUpdated() override { return _onUpdated; }

  void Reset() override { _current = T{}; }

  void NotifyListeners() { _onUpdated.Raise(); }

 private:
  template <class U>
  static bool IsNull(const U& value) {
    if constexpr (std::is_pointer_v<U> || std::is_null_pointer_v<U>) return value == nullptr;
    else if constexpr (requires { typename U::element_type; value == nullptr; }) return value == nullptr;
    else if constexpr (requires { value.has_value(); typename U::value_type; }) return !value.has_value();
    else return false;
  }

  T _current{};
  Engine::Event<> _onUpdated;
};

}  // namespace Orvex::Presentation
