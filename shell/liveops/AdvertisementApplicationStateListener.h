#pragma once
// Starts the rewarded-video provider once the player is known (user id first, the start not
// awaited: the provider decides whether and when its SDK starts) and tells it when the application
// goes to and comes back from the background. Before the user has loaded, no provider is called.
// Keeping the application from restarting while a video plays is not done here. Main thread.
#include <memory>

#include "startup/BaseUserApplicationStateListener.h"
#include "framework/services/ads/IAdProvider.h"

namespace VNT::LiveOps {

class AdvertisementApplicationStateListener : public Startup::BaseUserApplicationStateListener {
 public:
  void OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) override;
  void OnApplicationWillBackground() override;
  void OnApplicationDidForeground(bool willRestart) override;

 private:
  std::shared_ptr<Orvex::Ads::IAdProvider> provider;
};

}  // namespace VNT::LiveOps
