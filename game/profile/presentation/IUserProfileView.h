#pragma once
// The profile screen's view as UserProfilePresenter drives it. The presenter calls all but the two
// franchise-style callbacks. Main thread.
#include <memory>

#include "startup/account/presentation/AccountViewModels.h"
#include "startup/account/presentation/UserViewModel.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Profile {

class IUserProfileView : public virtual Orvex::Presentation::IView {
 public:
  using UserViewModelPtr = std::shared_ptr<Account::UserViewModel>;
  using FranchiseViewModelPtr = std::shared_ptr<Account::FranchiseViewModel>;

  virtual void DidLoadData(UserViewModelPtr user, FranchiseViewModelPtr franchise) = 0;
  virtual void DidChangeFranchiseStyle(UserViewModelPtr user, FranchiseViewModelPtr franchise) = 0;
  virtual void DidFailToChangeFranchiseStyle() = 0;
  virtual void DidChangeFranchiseName(UserViewModelPtr user, FranchiseViewModelPtr franchise) = 0;
  virtual void DidChangeUserName(UserViewModelPtr user, FranchiseViewModelPtr franchise) = 0;
  virtual void DidLoadDailyReward(bool isEnabled) = 0;
};

}  // namespace VNT::Profile
