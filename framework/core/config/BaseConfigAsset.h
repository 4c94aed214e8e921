#pragma once
#include "engine/core/Object.h"
#include "framework/core/container/InjectionUtils.h"

namespace Engine {
class AssetReader;
}

namespace Orvex::Core {

// A configuration asset: designer data loaded from a data file (see engine/content/AssetReader.h).
// It receives its collaborators when its owner calls Init. A type lists the interfaces it is
// registered under at start-up with `using Interfaces = Deps<IA, IB>;` and reads its fields in
// Deserialize. Register the type with ConfigAssetRegistry::RegisterType<T>() so data files can
// name it.
class BaseConfigAsset : public Engine::Object, public IInjectable {
 public:
  using Engine::Object::Object;
  void Init() { HandleInjection(); }
  // Reads the asset's serialised fields.
  virtual void Deserialize(const Engine::AssetReader& fields) {}

 private:
  void HandleInjection() { InjectionUtils::HandleConstructorInjection(*this); }
};

}  // namespace Orvex::Core
