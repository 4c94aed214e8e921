/*
 * Forwards the user id and the pause state to the ad provider, which it holds from the first user
 * load on, so earlier background changes reach nobody.
 */
#include "shell/liveops/AdvertisementApplicationStateListener.h"

#include "framework/core/container/DependencyContainer.h"

namespace VNT::LiveOps {

void AdvertisementApplicationStateListener::OnApplicationDidLoadUser(std::shared_ptr<Startup::UserViewModel> user) {
  BaseUserApplicationStateListener::OnApplicationDidLoadUser(user);
  provider = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Ads::IAdProvider>();
  // The id is set before InitializeAsync starts; without a user it is 0. A later load resolves the
  // provider again.
  provider->SetUserId(user ? user->id : 0);
  provider->InitializeAsync().Forget();
}

void AdvertisementApplicationStateListener::OnApplicationWillBackground() {
  BaseUserApplicationStateListener::OnApplicationWillBackground();
  if (provider) provider->SetOnApplicationPaused(true);
}

void AdvertisementApplicationStateListener::OnApplicationDidForeground(bool willRestart) {
  BaseUserApplicationStateListener::OnApplicationDidForeground(willRestart);
  if (provider) provider->SetOnApplicationPaused(false);
}

}  // namespace VNT::LiveOps
