#pragma once
// What the content-delivery system can load by key: the asset locations that tests and catalogue
// data files register. Each entry has a key, an optional GUID (also a key), the asset's type, a
// factory that makes the asset, optionally sub-objects (loaded as "<key or GUID>[<name>]") and how
// to instantiate it, and the bytes of remote content it needs ("downloadSize"; 0 = shipped).
//
//   AssetRegistry::Register<Texture2D>("Background", [] { return MakeTexture(); },
//                                      {.guid = "3f2a…", .downloadSize = 1'572'864});
//   AssetRegistry::RegisterPrefab<GameObject>("Popup", [] { return BuildPopup(); });
//   AssetRegistry::LoadCatalog("data/content/catalog.json");
//
// Catalogue file: {"assets": [{"key": "Tips", "guid": "…", "type": "TextAsset", "path": "tips.txt",
//                               "downloadSize": 0}]}
// "path" is relative to the catalogue's folder and read when the asset loads; it may not leave that
// folder, go through a symbolic link or name anything but a regular file of at most
// kMaxAssetFileBytes (ReadFileBeneath). Types by name: "TextAsset" (the file's text) and "Texture2D" (PNG or JPEG), others through
// RegisterLoader. LoadCatalog throws FormatException naming the file for anything else.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"

namespace Engine {

// The text of a catalogue "TextAsset".
struct TextAsset {
  std::string text;
};

struct AssetOptions {
  std::string guid{};
  int64_t downloadSize = 0;
  std::vector<std::string> labels{};  // the catalogue's labels, for location queries by label
};

struct AssetEntry {
  std::string key;
  std::string guid;
  TypeId type = nullptr;
  std::function<std::shared_ptr<void>()> load;
  std::map<std::string, std::pair<TypeId, std::function<std::shared_ptr<void>()>>, std::less<>> subObjects;
  // A new instance from the loaded asset (prefabs); empty: the asset cannot be instantiated.
  std::function<std::shared_ptr<void>(const std::shared_ptr<void>& asset)> instantiate;
  std::function<void(const std::shared_ptr<void>& instance)> destroyInstance;
  int64_t downloadSize = 0;
  std::vector<std::string> labels;
};

namespace AssetRegistry {

// The largest asset file a catalogue entry may name.
inline constexpr std::uint64_t kMaxAssetFileBytes = std::uint64_t{64} << 20;

void Add(AssetEntry entry);

template <class T>
void Register(std::string key, std::function<std::shared_ptr<T>()> factory, AssetOptions options = {}) {
  AssetEntry entry;
  entry.key = std::move(key);
  entry.guid = std::move(options.guid);
  entry.type = TypeOf<T>();
  entry.load = [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); };
  entry.downloadSize = options.downloadSize;
  entry.labels = std::move(options.labels);
  Add(std::move(entry));
}

// A sub-object of a registered entry (a sprite of an atlas), loaded as "key[name]".
template <class T>
void RegisterSubObject(const std::string& key, std::string name, std::function<std::shared_ptr<T>()> factory);

// A template asset: loading it gives the template, instantiating it calls `instantiate` each time;
// `destroy` (optional) runs when an instance is released.
template <class T>
void RegisterPrefab(std::string key, std::function<std::shared_ptr<T>()> instantiate,
                    std::function<void(const std::shared_ptr<T>&)> destroy = {}, AssetOptions options = {}) {
  AssetEntry entry;
  entry.key = std::move(key);
  entry.guid = std::move(options.guid);
  entry.type = TypeOf<T>();
  entry.load = [] { return std::shared_ptr<void>(std::make_shared<int>(0)); };
  entry.instantiate = [instantiate = std::move(instantiate)](const std::shared_ptr<void>&) -> std::shared_ptr<void> {
    return instantiate();
  };
  if (destroy)
    entry.destroyInstance = [destroy = std::move(destroy)](const std::shared_ptr<void>& instance) {
      destroy(std::static_pointer_cast<T>(instance));
    };
  entry.downloadSize = options.downloadSize;
  Add(std::move(entry));
}

using Loader = std::function<std::shared_ptr<void>(const std::string& bytes)>;
void RegisterLoader(std::string typeName, TypeId type, Loader loader);

// Reads a catalogue file and registers its entries; the catalogue joins the resource locators.
void LoadCatalog(const std::string& file);

// The entry answering `key` (a key, a GUID, or "<key>[<sub-object>]" for sub-objects); nullptr when none.
const AssetEntry* Find(std::string_view key);
bool Contains(std::string_view key);
// The entries carrying `label` (exact, case-sensitive), in key order.
std::vector<const AssetEntry*> WithLabel(std::string_view label);
// Forgets every entry and loader but the built-in ones (tests).
void Clear();

namespace internal {
AssetEntry* FindMutable(std::string_view key);
}

template <class T>
void RegisterSubObject(const std::string& key, std::string name, std::function<std::shared_ptr<T>()> factory) {
  AssetEntry* entry = internal::FindMutable(key);
  if (!entry) throw ArgumentException("No asset is registered under the key '" + key + "'.", "key");
  entry->subObjects[std::move(name)] = {TypeOf<T>(), [factory = std::move(factory)]() -> std::shared_ptr<void> {
                                          return factory();
                                        }};
}

}  // namespace AssetRegistry

}  // namespace Engine
