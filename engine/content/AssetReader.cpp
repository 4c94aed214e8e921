/*
 * Parses JSON text into immutable readers with typed getters, and loads asset documents from a
 * configurable folder. Load checks the key, reads the file and hands the text to Parse; each
 * getter then looks its field up through Find and either converts the value, falls back to a
 * default or throws through Wrong. Nested readers get a copied subtree and an extended origin, so
 * an error deep in a document still tells where it arose. The content path is the one piece of
 * mutable global state, and a mutex guards it.
 */
#include "engine/content/AssetReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>

#include "engine/base/Exceptions.h"
#include "engine/json/OrderedJson.h"

namespace Engine {

// Readers hold this through a pointer to const, so copies of a reader share one tree that no
// longer changes once it is handed over. The default is an empty object rather than JSON null, so
// lookups work on a reader that was never parsed.
struct AssetReader::Impl {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  std::string origin;
};

namespace {

using Tree = nlohmann::ordered_json;

[[noreturn]] void Wrong(const std::string& origin, const std::string& field, const char* expected) {
  throw FormatException("Asset " + origin + ": field '" + field + "' is not " + expected + ".");
}

// An explicit null counts as missing, so callers fall back to their default for it. The pointer
// refers into the tree and lives only as long as the Impl that holds it.
const Tree* Find(const Tree& object, const std::string& field) {
  auto it = object.find(field);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Signed and unsigned storage are tested apart because comparing across them could wrap. For
// GetInt, 3000000000 stored as unsigned exceeds 2147483647 and is refused, while -5 takes the
// signed branch and passes. A number stored as floating point, such as 2.0, is refused even though
// it is whole.
template <class T>
T Integer(const Tree* value, T defaultValue, const std::string& origin, const std::string& field) {
  if (!value) return defaultValue;
  if (value->is_number_integer()) {
    if (value->is_number_unsigned()) {
      auto u = value->get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) Wrong(origin, field, "an integer in range");
      return static_cast<T>(u);
    }
    auto v = value->get<std::int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) Wrong(origin, field, "an integer in range");
    return static_cast<T>(v);
  }
  Wrong(origin, field, "an integer");
}

std::string g_contentPath;
std::mutex g_contentMutex;

}  // namespace

// impl_ is never null, so the getters dereference it unchecked. The declared copy operations also
// suppress implicit moves: std::move on a reader copies the shared pointer and leaves the source
// usable.
AssetReader::AssetReader() : impl_(std::make_shared<Impl>()) {}
AssetReader::~AssetReader() = default;
AssetReader::AssetReader(const AssetReader&) = default;
AssetReader& AssetReader::operator=(const AssetReader&) = default;

AssetReader AssetReader::Parse(const std::string& json, std::string origin) {
  auto impl = std::make_shared<Impl>();
  impl->origin = std::move(origin);
  // Reading nests without limit, but copying and writing a tree recurse once per level: refuse
  // nesting beyond what the JSON reader facade accepts before it can overflow the stack.
  constexpr int kMaxDepth = 1024;
  try {
    impl->object = Engine::Json::ParseOrdered(json, kMaxDepth, [&impl] {
      throw FormatException("Asset " + impl->origin + " nests deeper than " + std::to_string(kMaxDepth) + " levels.");
    });
  } catch (const Tree::exception& e) {
    throw FormatException("Asset " + impl->origin + " is not valid JSON: " + e.what());
  }
  // The root may parse as a list or a plain value, but the getters look fields up by name and need
  // an object.
  if (!impl->object.is_object()) throw FormatException("Asset " + impl->origin + " is not a JSON object.");
  AssetReader reader;
  reader.impl_ = std::move(impl);
  return reader;
}

// Unlike the getters, this sees a field whose value is null: for {"a": null} it returns true, yet
// GetString("a") gives the default.
bool AssetReader::Has(const std::string& field) const { return impl_->object.contains(field); }

std::string AssetReader::GetString(const std::string& field, std::string defaultValue) const {
  const Tree* v = Find(impl_->object, field);
  if (!v) return defaultValue;
  if (!v->is_string()) Wrong(impl_->origin, field, "a text");
  return v->get<std::string>();
}

bool AssetReader::GetBool(const std::string& field, bool defaultValue) const {
  const Tree* v = Find(impl_->object, field);
  if (!v) return defaultValue;
  if (!v->is_boolean()) Wrong(impl_->origin, field, "a boolean");
  return v->get<bool>();
}

std::int32_t AssetReader::GetInt(const std::string& field, std::int32_t defaultValue) const {
  return Integer<std::int32_t>(Find(impl_->object, field), defaultValue, impl_->origin, field);
}

std::int64_t AssetReader::GetLong(const std::string& field, std::int64_t defaultValue) const {
  return Integer<std::int64_t>(Find(impl_->object, field), defaultValue, impl_->origin, field);
}

double AssetReader::GetDouble(const std::string& field, double defaultValue) const {
  const Tree* v = Find(impl_->object, field);
  if (!v) return defaultValue;
  // Integers are accepted too, so 3 reads as 3.0, but the text "3" is refused.
  if (!v->is_number()) Wrong(impl_->origin, field, "a number");
  return v->get<double>();
}

float AssetReader::GetFloat(const std::string& field, float defaultValue) const {
  return static_cast<float>(GetDouble(field, defaultValue));
}

std::vector<std::string> AssetReader::GetStringList(const std::string& field) const {
  std::vector<std::string> out;
  const Tree* v = Find(impl_->object, field);
  if (!v) return out;
  if (!v->is_array()) Wrong(impl_->origin, field, "a list");
  for (const auto& e : *v) {
    if (!e.is_string()) Wrong(impl_->origin, field, "a list of texts");
    out.push_back(e.get<std::string>());
  }
  return out;
}

std::vector<std::int64_t> AssetReader::GetLongList(const std::string& field) const {
  std::vector<std::int64_t> out;
  const Tree* v = Find(impl_->object, field);
  if (!v) return out;
  if (!v->is_array()) Wrong(impl_->origin, field, "a list");
  // The element pointer is never null, so the 0 is never used as a default; a null element fails
  // as no integer.
  for (const auto& e : *v) out.push_back(Integer<std::int64_t>(&e, 0, impl_->origin, field));
  return out;
}

// The subtree is copied, so the result does not depend on the parent's lifetime. Under origin
// "Tips", the field "fields" gives the origin "Tips.fields".
AssetReader AssetReader::GetObject(const std::string& field) const {
  AssetReader reader;
  auto impl = std::make_shared<Impl>();
  impl->origin = impl_->origin + "." + field;
  if (const Tree* v = Find(impl_->object, field)) {
    if (!v->is_object()) Wrong(impl_->origin, field, "an object");
    impl->object = *v;
  }
  reader.impl_ = std::move(impl);
  return reader;
}

std::vector<AssetElement> AssetReader::GetElements(const std::string& field) const {
  std::vector<AssetElement> out;
  const Tree* v = Find(impl_->object, field);
  if (!v) return out;
  if (!v->is_array()) Wrong(impl_->origin, field, "a list");
  // Counts texts and objects alike, so the number in a message or origin, as in "Tips.items[2]",
  // is the zero-based position in the JSON list.
  size_t index = 0;
  for (const auto& e : *v) {
    AssetElement element;
    if (e.is_string()) {
      // Checked here, where the document is read: an element naming no asset is bad data in this
      // document, not a bad argument of whoever loads the key later.
      std::string key = e.get<std::string>();
      if (!ConfigAssetFiles::IsValidKey(key))
        throw FormatException("Asset " + impl_->origin + ": field '" + field + "' element " + std::to_string(index) +
                              " is no valid asset key: '" + key + "'.");
      element.key = std::move(key);
    } else if (e.is_object()) {
      auto impl = std::make_shared<Impl>();
      impl->origin = impl_->origin + "." + field + "[" + std::to_string(index) + "]";
      impl->object = e;
      AssetReader reader;
      reader.impl_ = std::move(impl);
      element.object = std::move(reader);
    } else {
      Wrong(impl_->origin, field, "a list of asset keys or objects");
    }
    out.push_back(std::move(element));
    ++index;
  }
  return out;
}

std::vector<AssetReader> AssetReader::GetObjectList(const std::string& field) const {
  std::vector<AssetReader> out;
  for (auto& e : GetElements(field)) {
    // Texts that are valid keys get through GetElements and are refused here; invalid ones have
    // already failed there.
    if (!e.object) Wrong(impl_->origin, field, "a list of objects");
    out.push_back(std::move(*e.object));
  }
  return out;
}

std::string AssetReader::Dump() const { return impl_->object.dump(); }
const std::string& AssetReader::Origin() const { return impl_->origin; }

namespace ConfigAssetFiles {

void SetContentPath(std::string path) {
  std::lock_guard lock(g_contentMutex);
  g_contentPath = std::move(path);
}

std::string ContentPath() {
  // Returns a copy, since a reference would be read after the lock is released.
  std::lock_guard lock(g_contentMutex);
  return g_contentPath;
}

bool IsValidKey(const std::string& key) {
  // With separators excluded below, a key is always a single file name. The ".." test also refuses
  // harmless names such as "a..b".
  if (key.empty() || key.size() > 200 || key.find("..") != std::string::npos || key.front() == '.') return false;
  // The unsigned type matters: isalnum is undefined for negative char values, which bytes above
  // 127 can be.
  for (unsigned char c : key)
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

std::optional<AssetDocument> Load(const std::string& key) {
  if (!IsValidKey(key)) throw ArgumentException("Invalid asset key '" + key + "'.", "key");
  const std::filesystem::path file = std::filesystem::path(ContentPath()) / (key + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  AssetReader document = AssetReader::Parse(text.str(), key);
  AssetDocument out;
  out.key = key;
  out.type = document.GetString("type");
  // The key stands in only for a missing or null name; an empty text is kept.
  out.name = document.GetString("name", key);
  if (out.type.empty()) throw FormatException("Asset " + key + " names no type.");
  out.fields = document.GetObject("fields");
  return out;
}

}  // namespace ConfigAssetFiles

}  // namespace Engine
