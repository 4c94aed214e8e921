/*
 * Keeps the table of loadable assets and fills it from code or from JSON catalogue files.
 * LoadCatalog validates a whole catalogue, binds each item to the loader of its type, and passes
 * the results to Add; file contents are read only when an entry's load function runs. Lookups go
 * through Find, which strips a sub-object suffix and then tries keys before GUIDs. All functions
 * share one State without locking.
 */
#include "engine/content/AssetRegistry.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/FileBeneath.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/Texture2D.h"

namespace Engine::AssetRegistry {

namespace {

// The transparent comparator lets the maps be searched by string_view without building a string.
// Map nodes stay put, so entry pointers handed out survive later additions and last until Clear.
struct State {
  std::map<std::string, AssetEntry, std::less<>> entries;
  std::map<std::string, std::string, std::less<>> guids;  // guid -> key
  std::map<std::string, std::pair<TypeId, Loader>, std::less<>> loaders;
};

// Takes the state as a parameter because it runs while the static in Registry is being
// initialised; calling Registry from here would re-enter that initialisation.
void AddBuiltInLoaders(State& state) {
  state.loaders["TextAsset"] = {TypeOf<TextAsset>(), [](const std::string& bytes) -> std::shared_ptr<void> {
                                  return std::make_shared<TextAsset>(TextAsset{bytes});
                                }};
  state.loaders["Texture2D"] = {TypeOf<Texture2D>(),
                                [](const std::string& bytes) -> std::shared_ptr<void> { return Texture2D::Decode(bytes); }};
}

State& Registry() {
  static State state = [] {
    State s;
    AddBuiltInLoaders(s);
    return s;
  }();
  return state;
}

// A relative path of plain parts that stays inside its folder.
bool IsContainedPath(const std::string& path) {
  if (path.empty() || path.size() > 500 || path.front() == '/') return false;
  std::size_t start = 0;
  // The bound includes the size itself so that a trailing slash is caught: for "a/", start becomes
  // 2, the part is empty and the path is refused.
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    // Backslash and colon are not in the accepted set, so Windows separators and drive prefixes
    // fail here.
    for (unsigned char c : part)
      if (!std::isalnum(c) && c != '_' && c != '-' && c != '.' && c != ' ') return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

// The asset's file, opened beneath the catalogue's folder without following any link.
std::string ReadAssetFile(const std::string& folder, const std::string& path, const std::string& key) {
  FileBeneathRead read = ReadFileBeneath(folder, path, kMaxAssetFileBytes);
  switch (read.status) {
    case FileBeneathStatus::Ok:
      return std::move(read.bytes);
    case FileBeneathStatus::Refused:
      throw InvalidOperationException("Asset '" + key + "': " + path + " is no regular file inside the catalogue's folder.");
    case FileBeneathStatus::TooLarge:
      throw InvalidOperationException("Asset '" + key + "': " + path + " is larger than " +
                                      std::to_string(kMaxAssetFileBytes) + " bytes.");
    case FileBeneathStatus::Missing:
    case FileBeneathStatus::Failed:
      break;
  }
  throw InvalidOperationException("Asset '" + key + "': cannot read " + path + ".");
}

}  // namespace

void Add(AssetEntry entry) {
  if (entry.key.empty()) throw ArgumentException("An asset key cannot be empty.", "key");
  // Find cuts a key ending in ']' at its first '[', so a key holding that character could clash
  // with the sub-object form.
  if (entry.key.find('[') != std::string::npos) throw ArgumentException("An asset key cannot contain '['.", "key");
  auto& state = Registry();
  if (!entry.guid.empty()) state.guids[entry.guid] = entry.key;
  const std::string key = entry.key;
  // Adding an existing key replaces the whole entry, its sub-objects included. Pointers to the old
  // entry stay valid but now show the new contents.
  state.entries[key] = std::move(entry);
}

void RegisterLoader(std::string typeName, TypeId type, Loader loader) {
  Registry().loaders[std::move(typeName)] = {type, std::move(loader)};
}

namespace internal {
// An exact key wins over an equal GUID. A GUID leads to a key, which is then looked up in turn, so
// a GUID whose key has no entry yields nullptr.
AssetEntry* FindMutable(std::string_view key) {
  auto& state = Registry();
  if (auto it = state.entries.find(key); it != state.entries.end()) return &it->second;
  if (auto g = state.guids.find(key); g != state.guids.end())
    if (auto it = state.entries.find(g->second); it != state.entries.end()) return &it->second;
  return nullptr;
}
}  // namespace internal

const AssetEntry* Find(std::string_view key) {
  // "Atlas[icon]" is looked up as "Atlas". Whether the entry has a sub-object "icon" is not
  // checked, so Contains is true for any name in the brackets.
  if (!key.empty() && key.back() == ']') {
    const std::size_t open = key.find('[');
    if (open != std::string_view::npos) key = key.substr(0, open);
  }
  return internal::FindMutable(key);
}

bool Contains(std::string_view key) { return Find(key) != nullptr; }

std::vector<const AssetEntry*> WithLabel(std::string_view label) {
  std::vector<const AssetEntry*> found;
  for (const auto& [key, entry] : Registry().entries)
    for (const auto& own : entry.labels)
      if (own == label) {
        found.push_back(&entry);
        // Stops after the first match so that an entry repeating a label is listed once.
        break;
      }
  return found;
}

void Clear() {
  auto& state = Registry();
  state.entries.clear();
  state.guids.clear();
  state.loaders.clear();
  AddBuiltInLoaders(state);
}

void LoadCatalog(const std::string& file) {
  using Json = nlohmann::json;
  // Only builds the exception; each caller throws it.
  const auto fail = [&](const std::string& reason) { return FormatException("Catalogue " + file + ": " + reason + "."); };
  const auto limitDepth = [&](int depth, Json::parse_event_t event, Json&) {
    // The outermost container reports depth 0, so eight nested levels are accepted and a ninth is
    // refused while parsing, before a deep tree is built.
    if (depth >= 8 && (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
      throw fail("nested too deeply");
    return true;
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) throw fail("cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  Json document;
  try {
    document = Json::parse(text.str(), limitDepth);
  } catch (const Json::exception& e) {
    throw fail(std::string("not valid JSON: ") + e.what());
  }
  if (!document.is_object() || !document.contains("assets") || !document["assets"].is_array())
    throw fail("has no list 'assets'");
  std::string folder = std::filesystem::path(file).parent_path().string();
  // A bare "catalog.json" has an empty parent path, which stands for the current directory.
  if (folder.empty()) folder = ".";
  std::vector<AssetEntry> entries;
  for (const Json& item : document["assets"]) {
    // An optional field may be absent, but if present it must be a text; null is refused as well.
    const auto text = [&](const char* field, bool required) -> std::string {
      auto it = item.find(field);
      if (it == item.end()) {
        if (required) throw fail(std::string("an asset has no '") + field + "'");
        return {};
      }
      if (!it->is_string()) throw fail(std::string("'") + field + "' is not a text");
      return it->get<std::string>();
    };
    // Must precede the first text call, which would otherwise report a missing 'key' for an item
    // that is no object.
    if (!item.is_object()) throw fail("an asset is not an object");
    AssetEntry entry;
    entry.key = text("key", true);
    entry.guid = text("guid", false);
    const std::string type = text("type", true);
    const std::string path = text("path", true);
    if (entry.key.empty() || entry.key.find('[') != std::string::npos) throw fail("the key '" + entry.key + "' is not usable");
    if (!IsContainedPath(path)) throw fail("the path of '" + entry.key + "' leaves the catalogue's folder");
    // Custom types must be registered through RegisterLoader before the catalogue that uses them
    // is loaded.
    auto loader = Registry().loaders.find(type);
    if (loader == Registry().loaders.end()) throw fail("'" + entry.key + "' has the unknown type '" + type + "'");
    if (auto size = item.find("downloadSize"); size != item.end()) {
      if (!size->is_number_integer() || size->get<int64_t>() < 0) throw fail("the download size of '" + entry.key + "' is not a byte count");
      entry.downloadSize = size->get<int64_t>();
    }
    entry.type = loader->second.first;
    // Captures copies, including the loader itself, so the function outlives this call and keeps
    // working with the same loader if the type is registered anew. Read errors therefore surface
    // when the asset loads, not here.
    entry.load = [read = loader->second.second, folder, path, key = entry.key] {
      return read(ReadAssetFile(folder, path, key));
    };
    entries.push_back(std::move(entry));
  }
  // Registration waits until every item has passed, so a bad catalogue adds no entries. If a key
  // appears twice, the later item replaces the earlier one.
  for (auto& entry : entries) Add(std::move(entry));
  ContentDelivery::AddResourceLocator(file);
}

}  // namespace Engine::AssetRegistry
