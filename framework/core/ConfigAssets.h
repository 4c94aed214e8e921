#pragma once
// Configuration assets by type name, and the generic building blocks around them.
//
//   ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinitionCollection>();   // once
//   auto asset = ConfigAssetRegistry::Load("Environments");    // the data file Environments.json
//   ConfigAssetRegistry::RegisterUnderInterfaces(container, asset);
//
// OrvexConfiguration<T>::instance() loads the asset whose key is T's short name, once.
// CollectionConfigAssetBase<T> holds an ordered list of T, read from the field "items" (each
// element an inline object or the key of another asset file).
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "engine/content/AssetReader.h"
#include "framework/core/BaseConfigAsset.h"
#include "framework/core/DependencyContainer.h"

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
    static_assert(std::is_base_of_v<BaseConfigAsset, T>, "configuration assets derive from BaseConfigAsset");
    TypeEntry entry;
    entry.create = [] { return std::make_shared<T>(); };
    entry.registerUnderInterfaces = [](DependencyContainer& container, const std::shared_ptr<BaseConfigAsset>& asset) {
      if constexpr (internal::DeclaresInterfaces<T>)
        internal::InterfaceRegistrar<T, typename T::Interfaces>::Register(container, std::static_pointer_cast<T>(asset));
    };
    Add(Engine::ShortTypeName<T>(), Engine::TypeOf<T>(), std::move(entry));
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

// An asset reached through a static accessor, loaded on first use by its type's short name.
template <class T>
class OrvexConfiguration : public BaseConfigAsset {
 public:
  // The asset, or null when no asset could be loaded (the next access tries again).
  static std::shared_ptr<T> instance() {
    auto& stored = Storage();
    if (!stored) stored = std::dynamic_pointer_cast<T>(ConfigAssetRegistry::Load(Engine::ShortTypeName<T>()));
    return stored;
  }

 private:
  static std::shared_ptr<T>& Storage() {
    static std::shared_ptr<T> instance;
    return instance;
  }
};

// An asset holding an ordered, designer-made list of T.
template <class T>
class CollectionConfigAssetBase : public BaseConfigAsset {
 public:
  // The list itself, not a copy.
  std::vector<std::shared_ptr<T>>& GetAll() { return _items; }

  void Deserialize(const Engine::AssetReader& fields) override {
    _items.clear();
    for (const auto& element : fields.GetElements("items")) {
      std::shared_ptr<T> item;
      if (element.key) {
        item = std::dynamic_pointer_cast<T>(ConfigAssetRegistry::Load(*element.key));
        if (!item)
          throw Engine::FormatException("Asset " + fields.Origin() + ": item '" + *element.key + "' is no " +
                                        Engine::ShortTypeName<T>() + ".");
      } else {
        item = std::make_shared<T>();
        item->Deserialize(*element.object);
      }
      _items.push_back(std::move(item));
    }
  }

 protected:
  std::vector<std::shared_ptr<T>> _items;
};

// The base of wrapper classes (the cached data sources wrap their API data sources).
template <class T>
class Decorator {
 protected:
  explicit Decorator(std::shared_ptr<T> innerComponent) : _innerComponent(std::move(innerComponent)) {
    if (!_innerComponent) throw Engine::ArgumentNullException("innerComponent");
  }
  std::shared_ptr<T> _innerComponent;
};

// A reference to a type by its full name, resolved at run time through the types registered here.
class SerializableSystemType {
 public:
  SerializableSystemType() = default;
  explicit SerializableSystemType(std::string assemblyQualifiedName)
      : m_AssemblyQualifiedName(std::move(assemblyQualifiedName)) {}

  template <class T>
  static void RegisterType() {
    Register(Engine::TypeOf<T>());
  }
  static void Register(Engine::TypeId type);

  // The named type, resolved on first success; null while the name matches no registered type.
  Engine::TypeId SystemType();
  Engine::TypeId GetSystemType() const;
  const std::string& AssemblyQualifiedName() const { return m_AssemblyQualifiedName; }

 private:
  std::string m_AssemblyQualifiedName;
  Engine::TypeId m_SystemType = nullptr;
};

}  // namespace Orvex::Core
