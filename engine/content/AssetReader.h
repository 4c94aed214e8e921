#pragma once
// Designer data: configuration assets kept as JSON data files, one file per asset key, in the
// engine's content folder:
//
//   <contentPath>/<key>.json     {"type": "EnvironmentProfileDefinitionCollection",
//                                 "name": "Environments",
//                                 "fields": { ... the asset's serialised fields ... }}
//
// AssetReader reads an asset's fields with typed defaults; a field of the wrong type is a
// FormatException naming the asset and the field, never a silent default. Keys are plain names:
// a key that could leave the content folder is refused.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct AssetElement;

class AssetReader {
 public:
  AssetReader();
  ~AssetReader();
  AssetReader(const AssetReader&);
  AssetReader& operator=(const AssetReader&);

  // Reads a JSON object text; `origin` names it in errors. FormatException when it is no object.
  static AssetReader Parse(const std::string& json, std::string origin);

  bool Has(const std::string& field) const;
  std::string GetString(const std::string& field, std::string defaultValue = {}) const;
  bool GetBool(const std::string& field, bool defaultValue = false) const;
  std::int32_t GetInt(const std::string& field, std::int32_t defaultValue = 0) const;
  std::int64_t GetLong(const std::string& field, std::int64_t defaultValue = 0) const;
  float GetFloat(const std::string& field, float defaultValue = 0) const;
  double GetDouble(const std::string& field, double defaultValue = 0) const;
  std::vector<std::string> GetStringList(const std::string& field) const;
  // Whole numbers in the 64-bit range; anything else fails as the single values do.
  std::vector<std::int64_t> GetLongList(const std::string& field) const;
  // A nested object; an empty reader when the field is missing.
  AssetReader GetObject(const std::string& field) const;
  // The elements of an array of objects.
  std::vector<AssetReader> GetObjectList(const std::string& field) const;
  // Elements of an array that are texts (asset keys) or objects, in order. A text that is no valid
  // key (ConfigAssetFiles::IsValidKey) is a FormatException naming it.
  std::vector<AssetElement> GetElements(const std::string& field) const;
  // The object's text, for diagnostics and round trips.
  std::string Dump() const;
  const std::string& Origin() const;

 private:
  struct Impl;
  std::shared_ptr<const Impl> impl_;
};

struct AssetElement {
  std::optional<std::string> key;
  std::optional<AssetReader> object;
};

struct AssetDocument {
  std::string key;
  std::string type;  // the asset's type name, e.g. "EnvironmentProfileDefinition"
  std::string name;
  AssetReader fields;
};

namespace ConfigAssetFiles {
// The folder data files are read from (the engine sets it from its options).
void SetContentPath(std::string path);
std::string ContentPath();
// True for keys made of letters, digits, '_', '-', '.' and no "..".
bool IsValidKey(const std::string& key);
// The document stored under `key`, or nullopt when there is none. ArgumentException for an
// invalid key; FormatException for a file that is no asset document.
std::optional<AssetDocument> Load(const std::string& key);
}  // namespace ConfigAssetFiles

}  // namespace Engine
