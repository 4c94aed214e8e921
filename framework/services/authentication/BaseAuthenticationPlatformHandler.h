#pragma once
// The common part of the platform handlers (scene components on the factory's object or its
// children; they receive their four actions by method injection when they wake).
//
// A token: the platform's credentials (AuthenticateAsync, one new map per attempt), exchanged at
// the platform's token path. A 404 there means the server knows no account for the identity: a
// new device account is made (its token stored, so what follows is sent as that account) and the
// identity linked to it, and the device account's token is the answer. A cancellation passes
// unchanged; any other failure becomes an AuthenticationException with its message.
//
// Linking: the credentials, then the link; a server refusal (ApiValidationException) passes
// unchanged, any other failure, a cancellation included, becomes an AuthenticationException.
// Unlinking: the delete action of the platform, failures unchanged.
//
// Lifetime: the actions are taken into the running attempt before its first wait, so an attempt
// does not need the handler to outlive it.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/services/authentication/IAuthenticationPlatformHandler.h"
#include "framework/services/authentication/logic/ExternalConnectionCreateAction.h"
#include "framework/services/authentication/logic/ExternalConnectionDeleteAction.h"
#include "framework/services/authentication/logic/TokenCreateAction.h"
#include "framework/services/authentication/logic/TokenGetByPlatformAction.h"

namespace Orvex::Authentication {

class BaseAuthenticationPlatformHandler : public Core::BaseInjectedComponent, public IAuthenticationPlatformHandler {
 public:
  void Constructor(std::shared_ptr<ITokenCreateAction> tokenCreateAction,
                   std::shared_ptr<ITokenGetByPlatformAction> tokenGetByPlatformAction,
                   std::shared_ptr<IExternalConnectionCreateAction> externalConnectionCreateAction,
                   std::shared_ptr<IExternalConnectionDeleteAction> externalConnectionDeleteAction);

  Engine::Task<std::optional<Core::OAuthToken>> GetAuthenticationTokenAsync() override;
  Engine::Task<ExternalConnectionPtr> LinkAccountAsync() final;
  Engine::Task<ExternalConnectionPtr> UnlinkAccountAsync() override;

 protected:
  // The platform's credentials, a new map per call.
  virtual Engine::Task<Credentials> AuthenticateAsync() = 0;
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

  std::shared_ptr<ITokenGetByPlatformAction> _tokenGetByPlatformAction;
  std::shared_ptr<ITokenCreateAction> _tokenCreateAction;
  std::shared_ptr<IExternalConnectionCreateAction> _externalConnectionCreateAction;
  std::shared_ptr<IExternalConnectionDeleteAction> _externalConnectionDeleteAction;

 private:
  // AuthenticateAsync, with a throw at the call carried in the task.
  Engine::Task<Credentials> StartAuthentication();
};

// The message of a failure, as the player is shown it.
std::string FailureMessage(const std::exception_ptr& failure);

}  // namespace Orvex::Authentication
