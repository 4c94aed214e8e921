#include "startup/BaseUserApplicationStateListener.h"

#include "startup/ApplicationStateManager.h"

#include <exception>

#include "engine/async/WeakGuard.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::Startup {

void BaseUserApplicationStateListener::OnApplicationDidStart() {
  // Only a listener the manager calls itself listens for the user; its user children hear it
  // forwarded, so each hears it once and a user listener under a plain one never does.
  const bool forwarded = IsForwardedCall();
  BaseApplicationStateListener::OnApplicationDidStart();
  if (forwarded) return;
  _user = Orvex::Core::DependencyContainer::Instance().Resolve<IUser>();
  Engine::WeakGuard guard(this);
  subscription_ = _user->onUpdated().Add([guard] {
    auto self = guard.Lock();
    if (!self) return;
    // Once per process: stop listening before the call, so a listener that sets the user
    // while it handles the call does not hear it again.
    self->Unsubscribe();
    try {
      self->OnApplicationDidLoadUser(self->_user->current());
    } catch (...) {
      auto& failed = ApplicationStateManager::ListenerFailed();
      if (failed.Count() > 0)
        failed.Raise(ApplicationStateManager::ListenerName(*self), "OnApplicationDidLoadUser", std::current_exception());
      throw;
    }
  });
}

void BaseUserApplicationStateListener::OnApplicationDidLoadUser(std::shared_ptr<UserViewModel> user) {
  ForEachChild([&user](BaseApplicationStateListener& c) {
    if (auto* userListener = dynamic_cast<BaseUserApplicationStateListener*>(&c)) userListener->OnApplicationDidLoadUser(user);
  });
}

void BaseUserApplicationStateListener::Unsubscribe() {
  if (_user && subscription_ != 0) _user->onUpdated().Remove(subscription_);
  subscription_ = 0;
}

void BaseUserApplicationStateListener::OnDestroy() {
  Unsubscribe();
  BaseApplicationStateListener::OnDestroy();
}

}  // namespace VNT::Startup
