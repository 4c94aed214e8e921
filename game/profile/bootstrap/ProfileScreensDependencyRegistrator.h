#pragma once
// The user rename's INameChangePresenter<UserViewModel> and the logo change's
// IUserLogoChangePresenter, each made anew for every screen (per resolve). Needs the account,
// economy and collectible registrations first.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Profile {

class ProfileScreensDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Profile
