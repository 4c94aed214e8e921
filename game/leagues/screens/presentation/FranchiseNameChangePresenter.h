#pragma once
// FranchiseNameChangePresenter: renames the own franchise (BaseNameChangePresenter.h for loading).
//
// ChangeNameAsync(name, currency):
//   - the view's refill timer runs: the toast "FranchiseNameChangePresenter.TimeRemaining" (priority
//     Low, "NameChange_Input_Validate_Franchise_TimeRemaining_Toast" of "UserProfile"),
//     DidFailToChangeName, no request;
//   - otherwise IFranchiseChangeNameAction (current user id, name) through the task policy (its
//     handlers rewrite the league's cached franchise list and publish FranchiseUpdatedMessage): a
//     franchise back gives DidChangeName, then HandleBalanceChange; none gives DidFailToChangeName
//     and nothing spent; a ValidationException (its text shown by the policy) DidFailToValidateName;
//     any other failure DidFailToChangeName.
//   HandleBalanceChange(currency)  IBalanceAssignAction (currency, −1) through the task policy,
//     without callbacks and unawaited: the server has taken its unit, the local mirror follows.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/container/ServiceInstance.h"
#include "framework/economy/logic/BalanceActions.h"
#include "game/profile/presentation/BaseNameChangePresenter.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/presentation/AccountViewModels.h"

namespace VNT::Leagues {

class FranchiseNameChangePresenter final : public Profile::BaseNameChangePresenter<Account::FranchiseViewModel> {
 public:
  static constexpr const char* kTimeRemainingToastId = "FranchiseNameChangePresenter.TimeRemaining";

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Economy::IUserBalances, Account::IFranchise,
                                         Account::IUser, Account::IFranchiseChangeNameAction,
                                         Orvex::Economy::IBalanceAssignAction>;
  FranchiseNameChangePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                               std::shared_ptr<Orvex::Economy::IUserBalances> userBalances,
                               std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IUser> user,
                               std::shared_ptr<Account::IFranchiseChangeNameAction> franchiseChangeNameAction,
                               std::shared_ptr<Orvex::Economy::IBalanceAssignAction> balanceAssignAction)
      : BaseNameChangePresenter(std::move(messageBus), std::move(userBalances), std::move(franchise), std::move(user)),
        _franchiseChangeNameAction(std::move(franchiseChangeNameAction)),
        _balanceAssignAction(std::move(balanceAssignAction)) {}

  Engine::Task<void> ChangeNameAsync(std::string name, std::int32_t currencyId) override;
  void HandleBalanceChange(std::int32_t currencyId);

 protected:
  std::string GetCurrentName() override;

 private:
  std::shared_ptr<Account::IFranchiseChangeNameAction> _franchiseChangeNameAction;
  std::shared_ptr<Orvex::Economy::IBalanceAssignAction> _balanceAssignAction;
};

}  // namespace VNT::Leagues
