#pragma once
// A listener that also hears, once per process, that the current user is known. One that the
// manager calls directly, after did start, waits for the first update of the IUser session variable, calls OnApplicationDidLoadUser with
// its value and stops listening. The call is forwarded only to children that are user listeners
// themselves; a user listener under a plain listener never hears it.
#include <memory>

#include "startup/BaseApplicationStateListener.h"
#include "startup/IUser.h"
#include "engine/base/Event.h"

namespace VNT::Startup {

class BaseUserApplicationStateListener : public BaseApplicationStateListener {
 public:
  void OnApplicationDidStart() override;
  virtual void OnApplicationDidLoadUser(std::shared_ptr<UserViewModel> user);

 protected:
  void OnDestroy() override;
  std::shared_ptr<IUser> _user;

 private:
  void Unsubscribe();
  Engine::Event<>::Token subscription_ = 0;  // 0: not listening
};

}  // namespace VNT::Startup
