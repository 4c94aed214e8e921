/*
 * Resolves services by type from a table of registrations, with separate caches for singletons,
 * per-scene objects and objects found in the scene. Resolve picks a path by the registration's
 * scope: cached scopes build on a miss through ResolvePerResolve, the scene scope searches the
 * active scene, and the per-resolve scope builds anew. A type has to be registered before it is
 * resolved. Unloading a scene empties the two scene caches but keeps the registrations, while
 * ClearAll disposes the singletons and empties the registrations and all three caches.
 */
#include "framework/core/container/DependencyContainer.h"

#include <algorithm>
#include <unordered_set>

#include "engine/async/ThreadCheck.h"
#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Orvex::Core {

using Engine::TypeId;

DependencyContainer::DependencyContainer() {
  sceneUnloadedToken_ = Engine::SceneManager::sceneUnloaded().Add([this](const Engine::Scene&) {
    ClearScope(DependencyScope::PerScene);
    ClearScope(DependencyScope::FromSceneHierarchy);
  });
}

// The handler captures this, so it must be removed before the container is gone.
DependencyContainer::~DependencyContainer() { Engine::SceneManager::sceneUnloaded().Remove(sceneUnloadedToken_); }

DependencyContainer& DependencyContainer::Instance() {
  static std::mutex lock;
  static DependencyContainer* instance = nullptr;
  std::lock_guard guard(lock);
  if (!instance) instance = new DependencyContainer();  // lives as long as the process
  return *instance;
}

void DependencyContainer::ValidateRegistration(TypeId interfaceType) const {
  if (registrations_.count(interfaceType))
    throw Engine::ArgumentException("Dependency " + interfaceType->FullName() + " already registered.");
}

void DependencyContainer::AddRegistration(TypeId interfaceType, DependencyRegistration registration) {
  VNT_EXPECT_MAIN_THREAD("DependencyContainer::Register");
  // emplace keeps an existing entry without a word, which is why callers check for duplicates
  // first.
  registrations_.emplace(interfaceType, std::move(registration));
}

void DependencyContainer::RegisterFactoryRegistration(TypeId interfaceType, DependencyRegistration registration) {
  if (registrations_.count(interfaceType)) throw Engine::ArgumentException("Dependency already registered");
  AddRegistration(interfaceType, std::move(registration));
}

void DependencyContainer::RegisterSingleton(TypeId interfaceType, ServiceInstance instance, TypeId concreteType) {
  // Both checks run before anything is stored, so a rejected call leaves the container unchanged.
  if (!instance.object) throw Engine::ArgumentNullException("instance");
  ValidateRegistration(interfaceType);
  DependencyRegistration registration;
  registration.Scope = DependencyScope::Singleton;
  registration.ConcreteType = concreteType ? concreteType : instance.type;
  AddRegistration(interfaceType, std::move(registration));
  // The instance goes straight into the cache, so Resolve returns it without needing a factory or
  // constructor.
  singletons_[interfaceType] = std::move(instance);
  singletonOrder_.push_back(interfaceType);
}

// Never builds: a singleton that is registered but not yet resolved gives nullptr. The pointer
// leads into the map; later insertions leave it valid, ClearAll does not.
const ServiceInstance* DependencyContainer::CachedSingleton(TypeId type) {
  VNT_EXPECT_MAIN_THREAD("DependencyContainer::Resolve");
  auto found = singletons_.find(type);
  return found == singletons_.end() ? nullptr : &found->second;
}

ServiceInstance DependencyContainer::Resolve(TypeId type) {
  VNT_EXPECT_MAIN_THREAD("DependencyContainer::Resolve");
  auto found = registrations_.find(type);
  if (found == registrations_.end())
    throw Engine::ArgumentException("Dependency of type: " + type->ShortName() + " not registered.");
  // This reference survives registrations made while the service is being built, because
  // unordered_map does not move its elements on insertion.
  const DependencyRegistration& registration = found->second;
  switch (registration.Scope) {
    case DependencyScope::PerResolve:
      return ResolvePerResolve(type, registration);
    case DependencyScope::FromSceneHierarchy:
      return ResolveFromScene(type, registration);
    case DependencyScope::PerScene:
      return ResolveCached(type, registration, perSceneObjects_, nullptr);
    case DependencyScope::Singleton:
      return ResolveCached(type, registration, singletons_, &singletonOrder_);
  }
  throw Engine::ArgumentOutOfRangeException("Scope", std::to_string(static_cast<int>(registration.Scope)));
}

ServiceInstance DependencyContainer::ResolvePerResolve(TypeId type, const DependencyRegistration& registration) {
  // building_ holds the types under construction, outermost first. If A needs B and B needs A, it
  // is A, B when A comes up again, and the message reads "A -> B -> A".
  if (std::find(building_.begin(), building_.end(), type) != building_.end()) {
    std::string chain;
    for (auto it = std::find(building_.begin(), building_.end(), type); it != building_.end(); ++it)
      chain += (*it)->FullName() + " -> ";
    throw Engine::InvalidOperationException("Dependency cycle: " + chain + type->FullName());
  }
  building_.push_back(type);
  // Takes the type off on return and on a throw alike, so a failed build is not reported as a
  // cycle the next time.
  struct Pop {
    std::vector<TypeId>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{building_};

  // The first source that is set wins: addToNewObject, then Factory, then construct. The last one
  // receives the container and can resolve further types through it, which is how building_ grows
  // deeper.
  if (registration.addToNewObject) return registration.addToNewObject();
  if (registration.Factory) return registration.Factory();
  if (!registration.construct) {
    const std::string text = type->ShortName() + " : " + registration.ConcreteType->ShortName() + " has no public constructor";
    Engine::Console::LogError(text);
    throw Engine::InvalidOperationException(text);
  }
  return registration.construct(*this);
}

ServiceInstance DependencyContainer::ResolveFromScene(TypeId type, const DependencyRegistration& registration) {
  if (auto cached = fromSceneObjects_.find(type); cached != fromSceneObjects_.end()) {
    // The engine can destroy an object while it is still cached here, so such an entry is dropped
    // and the search starts again.
    if (!Engine::IsNullOrDestroyed(cached->second.engineObject)) return cached->second;
    fromSceneObjects_.erase(cached);
  }
  ServiceInstance found;
  Engine::Scene& active = Engine::SceneManager::GetActiveScene();
  if (registration.findUnder) {
    // Loops over a vector of its own, so a change to the scene's root list during findUnder cannot
    // upset the iteration.
    for (const auto& root : std::vector(active.GetRootGameObjects())) {
      found = registration.findUnder(*root);
      if (found.object) break;
    }
    // The wider search is a fallback for when no root of the active scene has the object, and it
    // runs only in play mode.
    if (!found.object && Engine::Application::isPlaying()) found = registration.findAnywhere();
  }
  if (!found.object)
    throw Engine::ArgumentException("Dependency of " + type->FullName() + " not found in " + active.Name());
  // Reached only with an object in hand; a failed search caches nothing, so the next resolve looks
  // again.
  fromSceneObjects_[type] = found;
  return found;
}

ServiceInstance DependencyContainer::ResolveCached(TypeId type, const DependencyRegistration& registration,
                                                   std::unordered_map<TypeId, ServiceInstance>& cache,
                                                   std::vector<TypeId>* order) {
  if (auto cached = cache.find(type); cached != cache.end()) return cached->second;
  // Cached only once the build has succeeded, so after a throw the next resolve tries again. When
  // building singleton A resolves singleton B, B finishes first and stands before A in the order.
  ServiceInstance built = ResolvePerResolve(type, registration);
  cache[type] = built;
  if (order) order->push_back(type);
  return built;
}

// Singleton and PerResolve fall through without effect; singletons are released by ClearAll.
void DependencyContainer::ClearScope(DependencyScope scope) {
  VNT_EXPECT_MAIN_THREAD("DependencyContainer::ClearScope");
  if (scope == DependencyScope::PerScene) perSceneObjects_.clear();
  else if (scope == DependencyScope::FromSceneHierarchy) fromSceneObjects_.clear();
}

void DependencyContainer::ClearAll() {
  VNT_EXPECT_MAIN_THREAD("DependencyContainer::ClearAll");
  // Goes first, so a Dispose below that calls Resolve gets the "not registered" exception instead
  // of a new object.
  registrations_.clear();
  // One object registered under several interfaces is disposed once.
  std::unordered_set<const void*> disposed;
  for (TypeId type : singletonOrder_) {
    auto it = singletons_.find(type);
    if (it == singletons_.end() || !it->second.disposable) continue;
    if (!disposed.insert(it->second.identity).second) continue;
    it->second.disposable->Dispose();
  }
  // The caches are emptied after the loop because it reads the singletons from them.
  singletons_.clear();
  singletonOrder_.clear();
  perSceneObjects_.clear();
  fromSceneObjects_.clear();
}

}  // namespace Orvex::Core
