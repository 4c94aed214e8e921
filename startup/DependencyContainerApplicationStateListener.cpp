/*
 * Wipes local data through services found in the container, so the container itself has to outlive
 * the other steps. A restart clears just the cache; a deleted account clears everything.
 */
#include "startup/DependencyContainerApplicationStateListener.h"

#include "engine/content/CredentialStore.h"
#include "engine/content/PlayerPrefs.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

namespace VNT::Startup {

void DependencyContainerApplicationStateListener::OnApplicationWillStart() {
  _dependencyContainer = &Orvex::Core::DependencyContainer::Instance();
}

void DependencyContainerApplicationStateListener::DeleteCache() {
  // Before will start has run the pointer is still null, so the global container is used; it is
  // the same object will start would have stored.
  auto* container = _dependencyContainer ? _dependencyContainer : &Orvex::Core::DependencyContainer::Instance();
  if (!container->IsRegistered(Engine::TypeOf<Orvex::Core::ICache>())) return;  // nothing cached, nothing to delete
  if (auto cache = container->Resolve<Orvex::Core::ICache>()) cache->DeleteAll();
}

void DependencyContainerApplicationStateListener::OnApplicationRestart() { DeleteCache(); }

void DependencyContainerApplicationStateListener::OnMessage(const UserDeletedMessage&) {
  auto* container = _dependencyContainer ? _dependencyContainer : &Orvex::Core::DependencyContainer::Instance();
  DeleteCache();
  // Uses the registered wrapper if there is one, otherwise the engine's preferences directly, so
  // the wipe does not depend on the registration.
  if (container->IsRegistered(Engine::TypeOf<Orvex::Core::IPlayerPrefWrapper>()))
    container->Resolve<Orvex::Core::IPlayerPrefWrapper>()->DeleteAll();
  else
    Engine::PlayerPrefs::DeleteAll();
  // The sign-in tokens live in the protected storage, not among the preferences: a deleted
  // account must not leave them behind.
  if (Engine::ProtectedCredentials::IsOpen()) Engine::ProtectedCredentials::Clear();
  // Must stay last: the cache and the preference wrapper above are resolved from this container.
  container->ClearAll();
}

}  // namespace VNT::Startup
