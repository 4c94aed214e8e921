#pragma once
// The session screens' contracts: the session window, the sign-in choice and account creation.
#include <functional>
#include <string>

#include "framework/services/authentication/AuthenticationPlatform.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Shell {

class ISessionView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SessionDidComplete() = 0;
};

// The sign-in choice: busy while a sign-in runs, restored when it failed, and its leave animation
// before the route the sign-in chose.
class ISessionApproveView : public virtual Orvex::Presentation::IView {
 public:
  virtual void ShowExternalIndicator() = 0;
  virtual void DidFailToAuthenticate(Orvex::Authentication::AuthenticationPlatform platform) = 0;
  virtual void Disappear(std::function<void()> completion) = 0;
};

// Account creation: the names of what already exists, the outcome of a creation and of each name check.
class ISessionCreateView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetUserName(const std::string& name) = 0;
  virtual void SetFranchiseName(const std::string& name) = 0;
  virtual void DidCreateAsync() = 0;
  virtual void DidFailToValidateUsernameAsync() = 0;
  virtual void DidFailToValidateFranchiseNameAsync() = 0;
  virtual void DidFailToCreateAsync() = 0;
};

}  // namespace VNT::Shell
