#pragma once
// DependencyContainer: the one service container of the client.
//
// Every module registers its services once at start-up, under an interface type, with a scope;
// everything else obtains collaborators from it. A concrete type's constructor takes
// std::shared_ptr of each interface it needs and declares them once (`using Dependencies =
// Deps<IMessageBus, ICache>;`); a type without that declaration is default-constructed.
//
//   auto& container = DependencyContainer::Instance();
//   container.Register<IWallet, Wallet>(DependencyScope::Singleton);
//   std::shared_ptr<IWallet> wallet = container.Resolve<IWallet>();
//
// Scopes: PerResolve builds a new object on every resolve; FromSceneHierarchy finds the component
// in the loaded scenes and caches it until a scene unloads; PerScene builds once per scene
// lifetime; Singleton builds once (or takes the given instance) for the container's life. Caches
// are keyed by interface: two interfaces with one concrete singleton type get two instances.
//
// Errors: a second registration of an interface, a resolve of an unregistered one, a scene
// component not found, and a dependency cycle (which would otherwise recurse without end) are
// raised as exceptions; nothing is cached for a failed resolve.
//
// Threading: Instance() is guarded; registering, resolving and clearing are main-thread work,
// checked in Debug and sanitizer builds (engine/async/ThreadCheck.h: a call on another thread aborts).
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Core {

enum class DependencyScope : std::int32_t { PerResolve = 0, FromSceneHierarchy = 1, PerScene = 2, Singleton = 3 };

namespace internal {
template <class C>
concept DeclaresDependencies = requires { typename C::Dependencies; };

template <class C, class Deps>
struct ConstructWith;
}  // namespace internal

class DependencyContainer {
 public:
  struct DependencyRegistration {
    DependencyScope Scope = DependencyScope::PerResolve;
    // When present, builds the object instead of the constructor.
    std::function<ServiceInstance()> Factory;
    Engine::TypeId ConcreteType = nullptr;

    // How the concrete type is built and found; empty where the type does not allow it.
    std::function<ServiceInstance(DependencyContainer&)> construct;
    std::function<ServiceInstance()> addToNewObject;  // scene-component types only
    std::function<ServiceInstance(Engine::GameObject&)> findUnder;
    std::function<ServiceInstance()> findAnywhere;
  };

  DependencyContainer();
  ~DependencyContainer();
  DependencyContainer(const DependencyContainer&) = delete;
  DependencyContainer& operator=(const DependencyContainer&) = delete;

  // The process-wide container, created on first use.
  static DependencyContainer& Instance();

  // ---- Registration ---------------------------------------------------------------------------
  template <class TInterface, class TImplementation>
  void Register(DependencyScope scope = DependencyScope::PerResolve);

  // Registers `instance` as the Singleton of T. ArgumentNullException for a null instance.
  template <class T>
  void RegisterSingleton(std::shared_ptr<T> instance) {
    if (!instance) throw Engine::ArgumentNullException("instance");
    Engine::TypeId concrete = Engine::TypeOf<T>();
    if constexpr (std::is_polymorphic_v<T>) concrete = Engine::TypeOfDynamic(*instance);
    RegisterSingleton(Engine::TypeOf<T>(), ServiceInstance::Of(std::move(instance)), concrete);
  }
  // The type-value form: `instance` viewed as `interfaceType` (the start-up registers each
  // configuration asset under each of its interfaces this way).
  void RegisterSingleton(Engine::TypeId interfaceType, ServiceInstance instance, Engine::TypeId concreteType = nullptr);

  template <class T>
  void RegisterFactory(std::function<std::shared_ptr<T>()> factory, DependencyScope scope = DependencyScope::PerResolve) {
    DependencyRegistration registration;
    registration.Scope = scope;
    registration.ConcreteType = Engine::TypeOf<T>();
    registration.Factory = [factory = std::move(factory)] { return ServiceInstance::Of<T>(factory()); };
    RegisterFactoryRegistration(Engine::TypeOf<T>(), std::move(registration));
  }

  // ---- Resolution -----------------------------------------------------------------------------
  // The service registered for T, or null when its factory gave none; InvalidCastException when
  // the registered object is not a T.
  template <class T>
  std::shared_ptr<T> Resolve() {
    // A singleton already built is one lookup and one reference taken.
    if (const ServiceInstance* cached = CachedSingleton(Engine::TypeOf<T>())) return As<T>(*cached);
    return As<T>(Resolve(Engine::TypeOf<T>()));
  }
  ServiceInstance Resolve(Engine::TypeId type);

  bool IsRegistered(Engine::TypeId type) const { return registrations_.count(type) > 0; }

  // ---- Clearing -------------------------------------------------------------------------------
  void ClearScope(DependencyScope scope);
  // Removes every registration, disposes each cached singleton once, and empties every cache.
  void ClearAll();

 private:
  void ValidateRegistration(Engine::TypeId interfaceType) const;
  void AddRegistration(Engine::TypeId interfaceType, DependencyRegistration registration);
  void RegisterFactoryRegistration(Engine::TypeId interfaceType, DependencyRegistration registration);
  // The built singleton of `type`, or null. Main thread only.
  const ServiceInstance* CachedSingleton(Engine::TypeId type);
  template <class T>
  static std::shared_ptr<T> As(const ServiceInstance& instance) {
    if (!instance.object) return nullptr;
    if (instance.type != Engine::TypeOf<T>())
      throw Engine::InvalidCastException("Unable to cast object of type '" + instance.type->FullName() + "' to type '" +
                                         Engine::TypeName<T>() + "'.");
    return std::static_pointer_cast<T>(instance.object);
  }
  ServiceInstance ResolvePerResolve(Engine::TypeId type, const DependencyRegistration& registration);
  ServiceInstance ResolveFromScene(Engine::TypeId type, const DependencyRegistration& registration);
  ServiceInstance ResolveCached(Engine::TypeId type, const DependencyRegistration& registration,
                                std::unordered_map<Engine::TypeId, ServiceInstance>& cache,
                                std::vector<Engine::TypeId>* order);

  std::unordered_map<Engine::TypeId, DependencyRegistration> registrations_;
  std::unordered_map<Engine::TypeId, ServiceInstance> fromSceneObjects_;
  std::unordered_map<Engine::TypeId, ServiceInstance> perSceneObjects_;
  std::unordered_map<Engine::TypeId, ServiceInstance> singletons_;
  std::vector<Engine::TypeId> singletonOrder_;
  std::vector<Engine::TypeId> building_;  // interfaces under construction, for cycle detection
  Engine::Event<const Engine::Scene&>::Token sceneUnloadedToken_ = 0;
};

// ---- Template implementation -------------------------------------------------------------------

namespace internal {
template <class C, class... Ds>
struct ConstructWith<C, Deps<Ds...>> {
  static std::shared_ptr<C> Build(DependencyContainer& container) {
    // Braced initialisation resolves the parameters left to right, in declaration order.
    std::tuple<std::shared_ptr<Ds>...> args{container.Resolve<Ds>()...};
    return std::apply([](auto&&... a) { return std::make_shared<C>(std::move(a)...); }, std::move(args));
  }
};
}  // namespace internal

template <class TInterface, class TImplementation>
void DependencyContainer::Register(DependencyScope scope) {
  static_assert(std::is_convertible_v<TImplementation*, TInterface*>, "the implementation must implement the interface");
  using C = TImplementation;
  DependencyRegistration registration;
  registration.Scope = scope;
  registration.ConcreteType = Engine::TypeOf<C>();
  if constexpr (std::is_base_of_v<Engine::Component, C>) {
    registration.addToNewObject = [] {
      auto object = Engine::GameObject::Create(Engine::ShortTypeName<C>());
      return ServiceInstance::Of<TInterface>(object->template AddComponent<C>());
    };
    registration.findUnder = [](Engine::GameObject& root) {
      return ServiceInstance::Of<TInterface>(root.template GetComponentInChildren<C>(false));
    };
    registration.findAnywhere = [] { return ServiceInstance::Of<TInterface>(Engine::FindObjectOfType<C>()); };
  } else if constexpr (internal::DeclaresDependencies<C>) {
    registration.construct = [](DependencyContainer& container) {
      return ServiceInstance::Of<TInterface>(internal::ConstructWith<C, typename C::Dependencies>::Build(container));
    };
  } else if constexpr (std::is_default_constructible_v<C>) {
    registration.construct = [](DependencyContainer&) { return ServiceInstance::Of<TInterface>(std::make_shared<C>()); };
  }
  ValidateRegistration(Engine::TypeOf<TInterface>());
  AddRegistration(Engine::TypeOf<TInterface>(), std::move(registration));
}

}  // namespace Orvex::Core
