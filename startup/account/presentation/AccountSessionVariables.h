#pragma once
// The account's session variables, container singletons for the whole run:
//   IUser          the signed-in user      (UserSessionVariable)
//   IFranchise     the player's franchise  (FranchiseSessionVariable)
//   IUserStrength  the roster's figures    (UserStrengthSessionVariable)
// Writing a user or franchise first marks it as the player's own (isOwn), then raises onUpdated;
// writing none stores it silently. Reset() empties silently; NotifyListeners() raises without a
// change (for writers that changed the held object in place). Main thread.
#include <memory>

#include "startup/account/presentation/AccountViewModels.h"
#include "startup/account/presentation/UserViewModel.h"
#include "framework/presentation/presenters/SessionVariable.h"

namespace VNT::Account {

class IUser : public Orvex::Presentation::ISessionVariable<std::shared_ptr<UserViewModel>> {};
class IFranchise : public Orvex::Presentation::ISessionVariable<std::shared_ptr<FranchiseViewModel>> {};
class IUserStrength : public Orvex::Presentation::ISessionVariable<std::shared_ptr<UserStrengthViewModel>> {
 public:
  // Writes the figure into the current value and raises onUpdated, changed or not. Mended: with no
  // current value an empty one is made first (as written, the call needs a value and fails).
  virtual void UpdateStrength(float strength) = 0;
  virtual void UpdateFocus(float focus) = 0;
};

namespace internal {
// Forwards the session-variable contract to a SessionVariable; `TInterface` adds nothing more.
template <class TInterface, class TModel>
class SessionVariableOf : public TInterface {
 public:
  using Value = std::shared_ptr<TModel>;
  const Value& current() const override { return _variable.current(); }
  void SetCurrent(Value value) override { _variable.SetCurrent(std::move(value)); }
  Engine::Event<>& onUpdated() override { return _variable.onUpdated(); }
  void Reset() override { _variable.Reset(); }
  void NotifyListeners() { _variable.NotifyListeners(); }

 protected:
  Orvex::Presentation::SessionVariable<Value> _variable;
};

template <class TInterface, class TModel>
class OwnedSessionVariable : public SessionVariableOf<TInterface, TModel> {
 public:
  void SetCurrent(std::shared_ptr<TModel> value) override {
    if (value) value->isOwn = true;
    this->_variable.SetCurrent(std::move(value));
  }
};
}  // namespace internal

class UserSessionVariable final : public internal::OwnedSessionVariable<IUser, UserViewModel> {};
class FranchiseSessionVariable final : public internal::OwnedSessionVariable<IFranchise, FranchiseViewModel> {};

class UserStrengthSessionVariable final : public IUserStrength {
 public:
  const std::shared_ptr<UserStrengthViewModel>& current() const override { return _current; }
  void SetCurrent(std::shared_ptr<UserStrengthViewModel> value) override {
    _current = std::move(value);
    if (_current) _onUpdated.Raise();
  }
  Engine::Event<>& onUpdated() override { return _onUpdated; }
  void Reset() override { _current = nullptr; }
  void NotifyListeners() { _onUpdated.Raise(); }

  void UpdateStrength(float strength) override {
    Current().strength = strength;
    _onUpdated.Raise();
  }
  void UpdateFocus(float focus) override {
    Current().focus = focus;
    _onUpdated.Raise();
  }

 private:
  UserStrengthViewModel& Current() {
    if (!_current) _current = std::make_shared<UserStrengthViewModel>();
    return *_current;
  }

  std::shared_ptr<UserStrengthViewModel> _current;
  Engine::Event<> _onUpdated;
};

}  // namespace VNT::Account
