#pragma once
// The session screens' contracts: the session window, the sign-in choice and account creation.
#include "framework/ui/contracts/IView.h"

namespace VNT::Shell {

class ISessionView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SessionDidComplete() = 0;
};

class ISessionApproveView : public virtual Orvex::Presentation::IView {};
class ISessionCreateView : public virtual Orvex::Presentation::IView {};

}  // namespace VNT::Shell
