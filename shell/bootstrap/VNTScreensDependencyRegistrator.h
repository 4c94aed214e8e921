#pragma once
// The start-up screens' presenters, each made anew for every screen (per resolve): the settings
// screen's ISettingPresenter, then the user rename's INameChangePresenter<UserViewModel> and the
// logo change's IUserLogoChangePresenter, through the settings and profile modules' registrators.
// Needs the account, authentication, localization, consent, performance, economy and collectible
// registrations first.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Shell {

class VNTScreensDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Shell
