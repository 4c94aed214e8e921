#pragma once
// The account's presentation registrations, all singletons, in this order: the franchise, user and
// preference view-model mappers; the session variables IUser, IUserStrength, IFranchise; the
// support and feedback link actions.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Account {

class VNTAccountPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Account
