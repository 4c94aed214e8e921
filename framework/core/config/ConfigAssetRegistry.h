#pragma once
// Configuration assets by type name: designer data files {"type","name","fields"} built into typed
// assets and registered in the container under the interfaces their type declares.
//
//   ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinitionCollection>();   // once
//   auto asset = ConfigAssetRegistry::Load("Environments");    // the data file Environments.json
//   ConfigAssetRegistry::RegisterUnderInterfaces(container, asset);
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/TypeName.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Core {

namespace internal {
template <class T>
concept DeclaresInterfaces = requires { typename T::Interfaces; };

template <class T, class List>
struct InterfaceRegistrar;
template <class T, class... Is>
struct InterfaceRegistrar<T, Deps<Is...>> {
  static void Register(DependencyContainer& container, const std::shared_ptr<T>& asset) {
    (container.RegisterSingleton(Engine::TypeOf<Is>(), ServiceInstance::Of<Is>(asset), Engine::TypeOf<T>()), ...);
  }
};
}  // namespace internal

class ConfigAssetRegistry {
 public:
  struct TypeEntry {
    std::function<std::shared_ptr<BaseConfigAsset>()> create;
    std::function<void(DependencyContainer&, const std::shared_ptr<BaseConfigAsset>&)> registerUnderInterfaces;
  };

  // Makes T constructible from data files that name its short type name.
  template <class T>
  static void RegisterType() {
    RegisterType<T>(Engine::ShortTypeName<T>());
  }
  // The same under `typeName`, for a type whose short name another family also uses.
  template <class T>
  static void RegisterType(const std::string& typeName) {
    static_assert(std::is_base_of_v<BaseConfigAsset, T>, "configuration assets derive from BaseConfigAsset");
    TypeEntry entry;
    entry.create = [] { return std::make_shared<T>(); };
    entry.registerUnderInterfaces = [](DependencyContainer& container, const std::shared_ptr<BaseConfigAsset>& asset) {
      if constexpr (internal::DeclaresInterfaces<T>)
        internal::InterfaceRegistrar<T, typename T::Interfaces>::Register(container, std::static_pointer_cast<T>(asset));
    };
    Add(typeName, Engine::TypeOf<T>(), std::move(entry));
  }

  // Builds the asset stored under `key`, or null when there is none. FormatException when the
  // file is malformed or names an unregistered type.
  static std::shared_ptr<BaseConfigAsset> Load(const std::string& key);
  // Builds an asset of the registered type `typeName` from `fields`.
  static std::shared_ptr<BaseConfigAsset> Create(const std::string& typeName, const Engine::AssetReader& fields,
                                                 const std::string& name);
  // Registers `asset` as a singleton under every interface its type declares.
  static void RegisterUnderInterfaces(DependencyContainer& container, const std::shared_ptr<BaseConfigAsset>& asset);
  static bool IsRegistered(const std::string& typeName);

 private:
  static void Add(const std::string& typeName, Engine::TypeId type, TypeEntry entry);
};

}  // namespace Orvex::Core
