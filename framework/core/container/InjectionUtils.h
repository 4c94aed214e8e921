#pragma once
// Injection into objects the engine creates (scene components, configuration assets), which
// cannot receive collaborators through a constructor. Such a type lists its injection methods —
// by convention named Constructor — in CollectInjectionMethods, after its base's:
//
//   class BalanceView : public BaseInjectedComponent {
//    public:
//     void Constructor(std::shared_ptr<IMessageBus> bus, std::shared_ptr<ICache> cache);
//    protected:
//     void CollectInjectionMethods(InjectionMethods& methods) override {
//       BaseInjectedComponent::CollectInjectionMethods(methods);
//       methods.Add(&BalanceView::Constructor);
//     }
//   };
//
// HandleConstructorInjection calls every listed method (base and derived, each once) with
// arguments resolved from DependencyContainer::Instance(), in list order, and only while the
// application is playing. A method without parameters is never called. The list is built once
// per run-time type and cached. Main thread only.
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Core {

class IInjectable;

class InjectionMethods {
 public:
  struct Method {
    std::vector<Engine::TypeId> parameters;
    std::function<void(IInjectable& target, const std::vector<ServiceInstance>& arguments)> invoke;
  };

  template <class C, class... Ps>
  void Add(void (C::*method)(std::shared_ptr<Ps>...)) {
    if constexpr (sizeof...(Ps) > 0) {
      Method m;
      m.parameters = {Engine::TypeOf<Ps>()...};
      m.invoke = [method](IInjectable& target, const std::vector<ServiceInstance>& arguments) {
        C& self = dynamic_cast<C&>(target);
        Call(self, method, arguments, std::index_sequence_for<Ps...>{});
      };
      list_.push_back(std::move(m));
    }
  }

  const std::vector<Method>& List() const noexcept { return list_; }

 private:
  template <class C, class... Ps, size_t... I>
  static void Call(C& self, void (C::*method)(std::shared_ptr<Ps>...), const std::vector<ServiceInstance>& arguments,
                   std::index_sequence<I...>) {
    (self.*method)(Cast<Ps>(arguments[I])...);
  }
  template <class P>
  static std::shared_ptr<P> Cast(const ServiceInstance& argument) {
    if (argument.object && argument.type != Engine::TypeOf<P>())
      throw Engine::InvalidCastException("Unable to cast object of type '" + argument.type->FullName() + "' to type '" +
                                         Engine::TypeName<P>() + "'.");
    return std::static_pointer_cast<P>(argument.object);
  }

  std::vector<Method> list_;
};

// A type that receives collaborators through injection methods.
class IInjectable {
 public:
  virtual ~IInjectable() = default;
  // Lists the type's injection methods: call the base's first, then Add each of the type's own.
  virtual void CollectInjectionMethods(InjectionMethods& methods) {}
};

namespace InjectionUtils {

void HandleConstructorInjection(IInjectable& target);

// Creates T through its declared constructor dependencies (or its default constructor) with
// arguments resolved from the global container.
template <class T>
std::shared_ptr<T> CreateInstance() {
  if constexpr (internal::DeclaresDependencies<T>) {
    return internal::ConstructWith<T, typename T::Dependencies>::Build(DependencyContainer::Instance());
  } else {
    return std::make_shared<T>();
  }
}

// How many run-time types have a cached injection list (tests).
size_t CachedTypeCount();

}  // namespace InjectionUtils

}  // namespace Orvex::Core
