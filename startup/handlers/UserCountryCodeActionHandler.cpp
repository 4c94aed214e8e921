/*
 * Requests a country code and writes it to the user who was current beforehand.
 */
#include "startup/handlers/UserCountryCodeActionHandler.h"

namespace VNT::Startup {

namespace {
// Both parameters are taken by value, so the coroutine keeps them alive across the await.
Engine::Task<void> WriteCountryCode(Engine::Task<std::string> request, std::shared_ptr<Account::UserViewModel> user) {
  std::string code = co_await request;
  user->countryCode = std::move(code);
}
}  // namespace

Engine::Task<void> UserCountryCodeActionHandler::HandleAsync() {
  std::shared_ptr<Account::UserViewModel> user = _user ? _user->current() : nullptr;
  if (!user) return Engine::CompletedTask();
  return WriteCountryCode(_countryCodeGetAction->ProcessAsync(), std::move(user));
}

}  // namespace VNT::Startup
