#pragma once
// The IUser the container hands out: a SessionVariable of the current user (see SessionVariable.h
// for when `onUpdated` is raised). Main thread.
#include <memory>

#include "app/startup/IUser.h"
#include "framework/presentation/presenters/SessionVariable.h"

namespace VNT::Startup {

class UserSessionVariable : public IUser {
 public:
  const std::shared_ptr<UserViewModel>& current() const override { return variable_.current(); }
  void SetCurrent(std::shared_ptr<UserViewModel> value) override { variable_.SetCurrent(std::move(value)); }
  Engine::Event<>& onUpdated() override { return variable_.onUpdated(); }
  void Reset() override { variable_.Reset(); }
  void NotifyListeners() { variable_.NotifyListeners(); }

 private:
  Orvex::Presentation::SessionVariable<std::shared_ptr<UserViewModel>> variable_;
};

}  // namespace VNT::Startup
