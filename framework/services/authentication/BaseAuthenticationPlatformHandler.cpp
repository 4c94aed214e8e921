/*
 * Implements sign-in, linking and unlinking for platform handlers on top of the credentials a
 * derived class supplies. The handler's methods start the authentication and pass its task, the
 * injected actions and the platform to free coroutines, which do the waiting and touch no handler
 * state. Failures are caught, sorted by type and then either rethrown as they are or wrapped with
 * a readable message. The actions must have been injected before a request is made.
 */
#include "framework/services/authentication/BaseAuthenticationPlatformHandler.h"

#include <nlohmann/json.hpp>

#include "framework/core/api/ApiExceptions.h"
#include "framework/services/authentication/logic/AuthenticationException.h"

namespace Orvex::Authentication {

namespace {

// An exception_ptr reveals its type only by being rethrown, so this and the next two tests throw
// and catch it locally. The pointer must not be null.
bool IsCancellation(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Engine::OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

bool IsNotFound(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Core::NotFoundException&) {
    return true;
  } catch (...) {
    return false;
  }
}

bool IsServerRefusal(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Core::ApiValidationException&) {
    return true;
  } catch (...) {
    return false;
  }
}

// Shared ownership keeps the actions alive for as long as the coroutine that holds this struct.
struct SignInActions {
  std::shared_ptr<ITokenGetByPlatformAction> tokenGetByPlatform;
  std::shared_ptr<ITokenCreateAction> tokenCreate;
  std::shared_ptr<IExternalConnectionCreateAction> connectionCreate;
};

// The parameters are taken by value so that they live in the coroutine's frame across its waits.
Engine::Task<std::optional<Core::OAuthToken>> SignIn(Engine::Task<Credentials> authentication, SignInActions actions,
                                                     AuthenticationPlatform platform) {
  // The failure is stored and dealt with after the catch block because co_await is not allowed
  // inside a handler.
  std::exception_ptr failure;
  std::optional<Core::OAuthToken> token;
  Credentials credentials;
  try {
    // Kept outside the try block, since the same credentials are needed again for the link.
    credentials = co_await authentication;
    // Inputs are named: gcc 12 destroys a braced temporary inside co_await twice.
    const PlatformCredentials byPlatform{platform, credentials};
    token = co_await actions.tokenGetByPlatform->ProcessAsync(byPlatform);
    co_return token;
  } catch (...) {
    failure = std::current_exception();
  }
  // A 404 from any step of the first attempt leads here. The fallback runs once: a 404 inside it
  // is stored as the new failure and ends up wrapped.
  if (IsNotFound(failure)) {
    failure = nullptr;
    try {
      // The server knows no account for this identity: a device account, then the identity linked.
      token = co_await actions.tokenCreate->ProcessAsync();
      const PlatformCredentials link{platform, credentials};
      // If this link fails, the whole sign-in fails and the token is not returned, although the
      // device account has already been created.
      co_await actions.connectionCreate->ProcessAsync(link);
      co_return token;
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // Rethrown with its own type, so callers can tell a cancelled sign-in from a failed one.
  if (IsCancellation(failure)) std::rethrow_exception(failure);
  throw AuthenticationException(FailureMessage(failure), failure);
}

Engine::Task<ExternalConnectionPtr> Link(Engine::Task<Credentials> authentication,
                                         std::shared_ptr<IExternalConnectionCreateAction> connectionCreate,
                                         AuthenticationPlatform platform) {
  std::exception_ptr failure;
  try {
    Credentials credentials = co_await authentication;
    const PlatformCredentials input{platform, std::move(credentials)};
    ExternalConnectionPtr link = co_await connectionCreate->ProcessAsync(input);
    co_return link;
  } catch (...) {
    failure = std::current_exception();
  }
  // Unlike SignIn, this does not ask for a cancellation, so one is wrapped here like other
  // failures.
  if (IsServerRefusal(failure)) std::rethrow_exception(failure);
  throw AuthenticationException(FailureMessage(failure), failure);
}

}  // namespace

// Needs a non-null pointer, as it also rethrows to find the type. Something thrown that is neither
// kind of exception gets the fixed text.
std::string FailureMessage(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Engine::Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown failure.";
  }
}

void BaseAuthenticationPlatformHandler::Constructor(
    std::shared_ptr<ITokenCreateAction> tokenCreateAction, std::shared_ptr<ITokenGetByPlatformAction> tokenGetByPlatformAction,
    std::shared_ptr<IExternalConnectionCreateAction> externalConnectionCreateAction,
    std::shared_ptr<IExternalConnectionDeleteAction> externalConnectionDeleteAction) {
  _tokenCreateAction = std::move(tokenCreateAction);
  _tokenGetByPlatformAction = std::move(tokenGetByPlatformAction);
  _externalConnectionCreateAction = std::move(externalConnectionCreateAction);
  _externalConnectionDeleteAction = std::move(externalConnectionDeleteAction);
}

// Constructor is an ordinary method despite its name; registering it here, after those of the
// base, is what gets it called with the actions.
void BaseAuthenticationPlatformHandler::CollectInjectionMethods(Core::InjectionMethods& methods) {
  BaseInjectedComponent::CollectInjectionMethods(methods);
  methods.Add(&BaseAuthenticationPlatformHandler::Constructor);
}

Engine::Task<std::optional<Core::OAuthToken>> BaseAuthenticationPlatformHandler::GetAuthenticationTokenAsync() {
  // The braces fill SignInActions in field order, with the token lookup before the token creation,
  // which is the reverse of Constructor's parameter order.
  return SignIn(StartAuthentication(),
                {_tokenGetByPlatformAction, _tokenCreateAction, _externalConnectionCreateAction}, platform());
}

Engine::Task<ExternalConnectionPtr> BaseAuthenticationPlatformHandler::LinkAccountAsync() {
  return Link(StartAuthentication(), _externalConnectionCreateAction,
              platform());
}

// Without this, a throw from AuthenticateAsync before it returns a task would leave the handler
// directly and skip the sorting and wrapping in SignIn and Link.
Engine::Task<Credentials> BaseAuthenticationPlatformHandler::StartAuthentication() {
  try {
    return AuthenticateAsync();
  } catch (...) {
    return Engine::Task<Credentials>::FromException(std::current_exception());
  }
}

Engine::Task<ExternalConnectionPtr> BaseAuthenticationPlatformHandler::UnlinkAccountAsync() {
  return _externalConnectionDeleteAction->ProcessAsync(platform());
}

}  // namespace Orvex::Authentication
