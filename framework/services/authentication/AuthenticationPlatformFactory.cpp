/*
 * Builds a table of platform handlers on waking and routes token, link and unlink requests through
 * it. A failed lookup or a throwing handler reaches the caller through the returned task, so
 * callers have one place to handle errors.
 */
#include "framework/services/authentication/AuthenticationPlatformFactory.h"

#include "engine/base/Exceptions.h"

namespace Orvex::Authentication {

namespace {
// Turns an exception thrown by the call itself into a failed task; a task that is returned
// normally passes through as it is.
template <class T, class F>
Engine::Task<T> Forward(F call) {
  try {
    return call();
  } catch (...) {
    return Engine::Task<T>::FromException(std::current_exception());
  }
}
}  // namespace

void AuthenticationPlatformFactory::Awake() {
  Core::PersistentSceneSingleton<AuthenticationPlatformFactory>::Awake();
  // The base Awake may have marked this instance as a surplus one, which must not collect
  // handlers.
  if (_isDestroyed) return;
  // Filled locally and moved into the member only when complete, so a duplicate platform leaves
  // the member untouched.
  std::map<AuthenticationPlatform, std::shared_ptr<IAuthenticationPlatformHandler>> handlers;
  for (auto& handler : GetGameObject()->GetComponentsInChildren<IAuthenticationPlatformHandler>(false)) {
    auto platform = handler->platform();
    if (!handlers.emplace(platform, handler).second)
      throw Engine::ArgumentException("An item with the same key has already been added. Key: " + ToString(platform));
  }
  _platformHandlers = std::move(handlers);
}

std::shared_ptr<IAuthenticationPlatformHandler> AuthenticationPlatformFactory::GetPlatform(
    AuthenticationPlatform platform) const {
  auto it = _platformHandlers.find(platform);
  if (it == _platformHandlers.end())
    throw Engine::KeyNotFoundException("The given key '" + ToString(platform) + "' was not present in the dictionary.");
  return it->second;
}

Engine::Task<std::optional<Core::OAuthToken>> AuthenticationPlatformFactory::GetTokenFromAuthenticationPlatformAsync(
    AuthenticationPlatform platform) {
  // The lambda may capture by reference because Forward runs it before returning.
  return Forward<std::optional<Core::OAuthToken>>([&] { return GetPlatform(platform)->GetAuthenticationTokenAsync(); });
}

Engine::Task<ExternalConnectionPtr> AuthenticationPlatformFactory::LinkAccountWithAuthenticationPlatform(
    AuthenticationPlatform platform) {
  return Forward<ExternalConnectionPtr>([&] { return GetPlatform(platform)->LinkAccountAsync(); });
}

Engine::Task<ExternalConnectionPtr> AuthenticationPlatformFactory::UnlinkAccountWithAuthenticationPlatform(
    AuthenticationPlatform platform) {
  return Forward<ExternalConnectionPtr>([&] { return GetPlatform(platform)->UnlinkAccountAsync(); });
}

}  // namespace Orvex::Authentication
