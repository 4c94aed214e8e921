#pragma once
// Empties the data cache on a restart (without forwarding to children or touching the main-menu
// flag) and, when the account is deleted, wipes local state: the cache, every stored preference,
// the stored sign-in tokens, then the whole container (every later resolve fails until the next
// start). Main thread.
#include "startup/BaseApplicationStateListener.h"
#include "startup/UserDeletedMessage.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::Startup {

class DependencyContainerApplicationStateListener final : public BaseApplicationStateListener,
                                                          public Orvex::Core::ISubscriber<UserDeletedMessage> {
 public:
  void OnApplicationWillStart() override;
  void OnApplicationRestart() override;
  void OnMessage(const UserDeletedMessage&) override;

 private:
  void DeleteCache();
  Orvex::Core::DependencyContainer* _dependencyContainer = nullptr;
};

}  // namespace VNT::Startup
