#pragma once
// A service as the container holds it: a shared object viewed as one static type.
#include <memory>

#include "engine/base/TypeName.h"
#include "engine/core/Object.h"
#include "framework/core/foundation/IDisposable.h"

namespace Orvex::Core {

// `Deps<A, B>` lists the interfaces a concrete type's constructor takes, in order, as
// std::shared_ptr<A>, std::shared_ptr<B>. A type declares it once:
//   class Wallet : public IWallet { public: using Dependencies = Deps<IMessageBus, ICache>; ... };
template <class... Ts>
struct Deps {};

struct ServiceInstance {
  std::shared_ptr<void> object;           // points at an object of static type `type`
  Engine::TypeId type = nullptr;
  IDisposable* disposable = nullptr;      // the same object, when it can be disposed
  const Engine::Object* engineObject = nullptr;  // the same object, when it is an engine object
  const void* identity = nullptr;         // the most-derived object, for identity tests

  explicit operator bool() const noexcept { return object != nullptr; }

  template <class T>
  static ServiceInstance Of(std::shared_ptr<T> object) {
    ServiceInstance out;
    out.type = Engine::TypeOf<T>();
    if (!object) return out;
    if constexpr (std::is_polymorphic_v<T>) {
      out.disposable = dynamic_cast<IDisposable*>(object.get());
      out.engineObject = dynamic_cast<const Engine::Object*>(object.get());
      out.identity = dynamic_cast<const void*>(object.get());
    } else {
      out.identity = object.get();
    }
    out.object = std::move(object);
    return out;
  }
};

}  // namespace Orvex::Core
