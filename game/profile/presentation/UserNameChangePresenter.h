#pragma once
// UserNameChangePresenter: renames the coach (BaseNameChangePresenter.h for loading).
//
// ChangeNameAsync(name, currency):
//   - the view's refill timer runs: the time-remaining toast (id
//     "FranchiseNameChangePresenter.TimeRemaining", shared with the franchise rename so the two
//     never stand side by side), DidFailToChangeName, no request;
//   - otherwise IUserChangeNameAction (user id, franchise id, name) through the task policy: a user
//     back gives DidChangeName and then spends one token (IBalanceAssignAction (currency, −1), not
//     awaited: the screen may already be closing); an empty answer DidFailToChangeName and nothing
//     spent; a ValidationException (its text already shown by the policy) DidFailToValidateName;
//     any other failure DidFailToChangeName.
#include <memory>
#include <string>

#include "startup/UserViewModel.h"
#include "startup/account/logic/UserActions.h"
#include "game/profile/presentation/BaseNameChangePresenter.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/economy/logic/BalanceActions.h"

namespace VNT::Profile {

using Account::IUserChangeNameAction;
using Account::UserChangeNameInput;
using Account::UserPtr;
using Startup::IUser;
using Startup::UserViewModel;

class UserNameChangePresenter final : public BaseNameChangePresenter<UserViewModel> {
 public:
  static constexpr const char* kTimeRemainingToastId = "FranchiseNameChangePresenter.TimeRemaining";

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Economy::IUserBalances, IFranchise, IUser,
                                         IUserChangeNameAction, Orvex::Economy::IBalanceAssignAction>;
  UserNameChangePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                          std::shared_ptr<Orvex::Economy::IUserBalances> userBalances, std::shared_ptr<IFranchise> franchise,
                          std::shared_ptr<IUser> user, std::shared_ptr<IUserChangeNameAction> userChangeNameAction,
                          std::shared_ptr<Orvex::Economy::IBalanceAssignAction> balanceAssignAction)
      : BaseNameChangePresenter(std::move(messageBus), std::move(userBalances), std::move(franchise), std::move(user)),
        userChangeNameAction(std::move(userChangeNameAction)),
        balanceAssignAction(std::move(balanceAssignAction)) {}

  Engine::Task<void> ChangeNameAsync(std::string name, std::int32_t currencyId) override;

 protected:
  std::string GetCurrentName() override;

 private:
  std::shared_ptr<IUserChangeNameAction> userChangeNameAction;
  std::shared_ptr<Orvex::Economy::IBalanceAssignAction> balanceAssignAction;
};

}  // namespace VNT::Profile
