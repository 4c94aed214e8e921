/*
 * Keeps one process-wide table of type entries behind a mutex and builds assets from data files
 * through it. Load fetches the document for a key and passes its type name to Create, which runs
 * the stored factory, names the asset and lets it read its fields; a collection calls back into
 * Load at that point. RegisterUnderInterfaces goes the other way, from the asset's dynamic type to
 * its name and on to its entry.
 */
#include "framework/core/config/ConfigAssetRegistry.h"

#include <mutex>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Orvex::Core {

namespace {
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, ConfigAssetRegistry::TypeEntry> byName;
  std::unordered_map<Engine::TypeId, std::string> nameOf;
};
Registry& Types() {
  static Registry registry;
  return registry;
}

}  // namespace

// Adding a name again replaces its entry. A type added under a second name can still be built by
// the first, but nameOf then holds the second.
void ConfigAssetRegistry::Add(const std::string& typeName, Engine::TypeId type, TypeEntry entry) {
  auto& r = Types();
  std::lock_guard lock(r.mutex);
  r.byName[typeName] = std::move(entry);
  r.nameOf[type] = typeName;
}

bool ConfigAssetRegistry::IsRegistered(const std::string& typeName) {
  auto& r = Types();
  std::lock_guard lock(r.mutex);
  return r.byName.count(typeName) > 0;
}

std::shared_ptr<BaseConfigAsset> ConfigAssetRegistry::Create(const std::string& typeName,
                                                              const Engine::AssetReader& fields,
                                                              const std::string& name) {
  // The entry is copied so the lock is gone before create and Deserialize run: a collection's
  // Deserialize gets back here through Load, and std::mutex cannot be locked twice by one thread.
  TypeEntry entry;
  {
    auto& r = Types();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(typeName);
    if (it == r.byName.end())
      throw Engine::FormatException("Asset " + fields.Origin() + " names the unknown type '" + typeName + "'.");
    entry = it->second;
  }
  auto asset = entry.create();
  asset->SetName(name);
  asset->Deserialize(fields);
  return asset;
}

std::shared_ptr<BaseConfigAsset> ConfigAssetRegistry::Load(const std::string& key) {
  // Collections load their items by key while they load: an asset reached again through its own
  // items would recurse until the stack overflows.
  thread_local std::vector<std::string> loading;
  // If A lists B and B lists A, the stack is A, B when A is asked for again, and this throws.
  if (std::find(loading.begin(), loading.end(), key) != loading.end())
    throw Engine::FormatException("Asset " + key + " refers to itself through its items.");
  auto document = Engine::ConfigAssetFiles::Load(key);
  if (!document) return nullptr;
  loading.push_back(key);
  // Pops the key also when Create throws; otherwise a later load of it on this thread would be
  // taken for a cycle.
  struct Done {
    ~Done() { loading.pop_back(); }
  } done;
  return Create(document->type, document->fields, document->name);
}

void ConfigAssetRegistry::RegisterUnderInterfaces(DependencyContainer& container,
                                                  const std::shared_ptr<BaseConfigAsset>& asset) {
  if (!asset) throw Engine::ArgumentNullException("asset");
  TypeEntry entry;
  {
    auto& r = Types();
    std::lock_guard lock(r.mutex);
    auto name = r.nameOf.find(Engine::TypeOfDynamic(*asset));
    if (name == r.nameOf.end())
      throw Engine::InvalidOperationException("Configuration asset type " + Engine::TypeOfDynamic(*asset)->FullName() +
                                              " is not registered.");
    // The name is present in byName, since Add writes both maps under one lock and no name is
    // removed.
    entry = r.byName.at(name->second);
  }
  entry.registerUnderInterfaces(container, asset);
}

}  // namespace Orvex::Core
