#pragma once
// The account module's data and logic registrations, in this order (all singletons): the device
// source; the franchise, user and preference sources, each its cached source around the server
// one; the install-attribution id source; then the actions: user get-current, franchise create,
// franchise rename, user create, user delete, preference get-all, get and save, user rename,
// franchise by id, franchise by user, user by id, user by franchise, user logo change, attribution
// id update. Needs IApiClient and ICache, registered earlier by the framework.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Account {

class VNTAccountDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Account
