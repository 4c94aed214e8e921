/*
 * Connects the sign-in module to the rest of the program in two steps. Register fills the
 * container: it builds the link data source by hand from services already present, then registers
 * the actions and the platform factory by type. RegisterHandlers attaches follow-up work to those
 * actions, so that a finished run publishes a message or starts another action. The actions
 * themselves therefore hold no publishing code, and a change to what follows a run belongs here.
 */
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/storage/ICache.h"
#include "framework/services/authentication/AuthenticationPlatformFactory.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationDependencyRegistrator.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationScriptableActionHandlerRegistrator.h"
#include "framework/services/authentication/data/ExternalConnectionCachedDataSource.h"
#include "framework/services/authentication/data/ExternalConnectionDataSource.h"
#include "framework/services/authentication/logic/AcceptTermsAndPrivacyAction.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"
#include "framework/services/authentication/logic/ExternalConnectionCreateAction.h"
#include "framework/services/authentication/logic/ExternalConnectionDeleteAction.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"
#include "framework/services/authentication/logic/ExternalConnectionMessages.h"
#include "framework/services/authentication/logic/IsAuthenticatedAction.h"
#include "framework/services/authentication/logic/TermsAndPrivacyAcceptedMessage.h"
#include "framework/services/authentication/logic/TokenCreateAction.h"
#include "framework/services/authentication/logic/TokenGetByPlatformAction.h"

namespace Orvex::Authentication {

void OrvexAuthenticationDependencyRegistrator::Register(Core::DependencyContainer& container) {
  // Both services are resolved right here and not on first use, so they must be in the container
  // before this method runs.
  auto apiClient = container.Resolve<Core::IApiClient>();
  auto cache = container.Resolve<Core::ICache>();
  auto dataSource = std::make_shared<ExternalConnectionDataSource>(apiClient);
  // Only the cached decorator is registered under the interface. The plain server source stays
  // reachable through it alone, so adds and deletes made through the interface also update the
  // cached list.
  container.RegisterSingleton<IExternalConnectionDataSource>(
      std::make_shared<ExternalConnectionCachedDataSource>(dataSource, cache));

  using Core::DependencyScope;
  // These are registered by type, and each action shown names its constructor's services in its
  // Dependencies alias. Keep the alias and the constructor parameters in step.
  container.Register<IAcceptTermsAndPrivacyAction, AcceptTermsAndPrivacyAction>(DependencyScope::Singleton);
  container.Register<ICountryCodeGetAction, CountryCodeGetAction>(DependencyScope::Singleton);
  container.Register<IExternalConnectionGetAllAction, ExternalConnectionGetAllAction>(DependencyScope::Singleton);
  container.Register<IExternalConnectionCreateAction, ExternalConnectionCreateAction>(DependencyScope::Singleton);
  container.Register<IExternalConnectionDeleteAction, ExternalConnectionDeleteAction>(DependencyScope::Singleton);
  container.Register<ITokenGetByPlatformAction, TokenGetByPlatformAction>(DependencyScope::Singleton);
  container.Register<ITokenCreateAction, TokenCreateAction>(DependencyScope::Singleton);
  container.Register<IIsAuthenticatedAction, IsAuthenticatedAction>(DependencyScope::Singleton);

  // The scope differs from the actions above: the factory is looked up among scene objects, so
  // resolving it depends on a loaded scene that contains one.
  container.Register<IAuthenticationPlatformFactory, AuthenticationPlatformFactory>(DependencyScope::FromSceneHierarchy);
}

void OrvexAuthenticationScriptableActionHandlerRegistrator::RegisterHandlers(Core::DependencyContainer&) {
  // The action returns its input, so the predicate sees the player's choice. With false, the
  // refusal is still stored but no message goes out.
  Actions::AddHandlers<IAcceptTermsAndPrivacyAction, AcceptTermsAndPrivacyAction, bool, bool>(this)
      .AddConditionalPublishMessageHandler<TermsAndPrivacyAcceptedMessage>([](const bool& accepted) { return accepted; });

  Actions::AddHandlers<IExternalConnectionCreateAction, ExternalConnectionCreateAction, PlatformCredentials,
                       ExternalConnectionPtr>(this)
      .AddPublishMessageHandler<ExternalConnectionCreatedMessage>(
          [](ExternalConnectionCreatedMessage& message, const ExternalConnectionPtr& link) {
            // The values come from the server's answer, not from the request. A link with id 4021,
            // userId 17 and externalUserId "001234.abcd" is announced with "001234.abcd"; neither
            // number is passed on.
            message.externalAccountId = link->externalUserId;
            message.authenticationPlatform = link->platformId;
          });

  // The input is just a platform, while the output is the link that was removed, and the message
  // is filled from that output.
  Actions::AddHandlers<IExternalConnectionDeleteAction, ExternalConnectionDeleteAction, AuthenticationPlatform,
                       ExternalConnectionPtr>(this)
      .AddPublishMessageHandler<ExternalConnectionDeletedMessage>(
          [](ExternalConnectionDeletedMessage& message, const ExternalConnectionPtr& link) {
            message.authenticationPlatform = link->platformId;
          });

  // This action has no input, so only its output type is listed. The lambda turns that output into
  // the input of the terms action; it ignores the token, so an empty optional also records an
  // acceptance.
  Actions::AddHandlers<ITokenCreateAction, TokenCreateAction, std::optional<Core::OAuthToken>>(this)
      .AddExecuteInnerActionHandler<IAcceptTermsAndPrivacyAction, bool, bool>(
          [](const std::optional<Core::OAuthToken>&) { return true; });
}

}  // namespace Orvex::Authentication
