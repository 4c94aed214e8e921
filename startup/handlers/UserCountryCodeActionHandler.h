#pragma once
// Fills in the player's country code after each preload of the user's data (a handler of the user
// preload group). The user view model is taken before the request, so the answer lands on it even
// when the current user changed meanwhile; only the field is written, the session variable
// announces nothing. The country-code action answers "ZZ" when its request fails.
// Mended: with no current user there is nothing to write to, so the request is skipped.
#include <memory>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"

namespace VNT::Startup {

class UserCountryCodeActionHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Authentication::ICountryCodeGetAction, Account::IUser>;
  UserCountryCodeActionHandler(std::shared_ptr<Orvex::Authentication::ICountryCodeGetAction> countryCodeGetAction,
                               std::shared_ptr<Account::IUser> user)
      : _countryCodeGetAction(std::move(countryCodeGetAction)), _user(std::move(user)) {}

  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<Orvex::Authentication::ICountryCodeGetAction> _countryCodeGetAction;
  std::shared_ptr<Account::IUser> _user;
};

}  // namespace VNT::Startup
