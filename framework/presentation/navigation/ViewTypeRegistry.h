#pragma once
// Which view types a stored type name stands for. A deep-link definition names its view type by
// full name (SerializableSystemType); look-ups by type ask whether the requested view type is
// assignable from it. There is no reflection, so each view class declares what it implements once:
//
//   ViewTypeRegistry::Register<ShopView, IShopView>();   // ShopView is a ShopView and an IShopView
//
// Register also makes the class resolvable by name. Process-wide; main thread.
#include "engine/base/TypeName.h"
#include "framework/core/config/SerializableSystemType.h"

namespace Orvex::Presentation::ViewTypeRegistry {

void AddAssignable(Engine::TypeId type, Engine::TypeId assignableTo);
// Whether a value of `type` may be held as `target` (the same type, or registered as deriving from
// or implementing it). A null `type` never is.
bool IsAssignableFrom(Engine::TypeId target, Engine::TypeId type);

template <class T, class... Bases>
void Register() {
  static_assert((std::is_base_of_v<Bases, T> && ...), "a view type is registered under its own bases");
  Core::SerializableSystemType::RegisterType<T>();
  (AddAssignable(Engine::TypeOf<T>(), Engine::TypeOf<Bases>()), ...);
}

}  // namespace Orvex::Presentation::ViewTypeRegistry
