/*
 * Converts named asset fields into the sprites, texts, colours and metadata that definitions hold.
 * Metadata is extensible: RegisterMetadataType stores a reader per type name in one process-wide
 * table, and ReadMetadata picks a reader by each entry's "type". A type must therefore be
 * registered before an asset that uses it is read.
 */
#include "framework/content/presentation/core/DefinitionFields.h"

#include <map>
#include <mutex>

#include "engine/base/Exceptions.h"
#include "framework/services/localization/TimeSpanFormatterSettings.h"

namespace Orvex::Content {

namespace {
struct MetadataTypes {
  std::mutex mutex;
  std::map<std::string, MetadataReader> readers;
};
MetadataTypes& Types() {
  // Built on first use, so a registration made during another translation unit's static
  // initialisation still finds a constructed table.
  static MetadataTypes types;
  return types;
}
}  // namespace

std::shared_ptr<Engine::Sprite> ReadSprite(const Engine::AssetReader& fields, const std::string& field) {
  std::string name = fields.GetString(field);
  if (name.empty()) return nullptr;
  return Engine::Sprite::Create({.name = std::move(name)});
}

Engine::LocalizedString ReadLocalizedString(const Engine::AssetReader& fields, const std::string& field) {
  return Localization::ReadLocalizedStringReference(fields, field);
}

Engine::Color ReadColor(const Engine::AssetReader& fields, const std::string& field) {
  // A missing field gives a default-constructed colour; the alpha default of 1 below applies only
  // when the field is present.
  if (!fields.Has(field)) return {};
  const auto colour = fields.GetObject(field);
  return {colour.GetFloat("r"), colour.GetFloat("g"), colour.GetFloat("b"), colour.GetFloat("a", 1)};
}

Core::OrvexMetadataCollection ReadMetadata(const Engine::AssetReader& fields, const std::string& field) {
  Core::OrvexMetadataCollection metadata;
  for (const auto& entry : fields.GetObjectList(field)) {
    const std::string type = entry.GetString("type");
    // The reader is copied under the lock and called after its release, so a reader that itself
    // calls ReadMetadata or RegisterMetadataType does not deadlock on the non-recursive mutex.
    MetadataReader reader;
    {
      std::lock_guard lock(Types().mutex);
      auto found = Types().readers.find(type);
      if (found != Types().readers.end()) reader = found->second;
    }
    if (!reader) throw Engine::FormatException("Asset " + fields.Origin() + ": '" + type + "' is no metadata type.");
    metadata.AddMetadata(reader(entry));
  }
  return metadata;
}

void RegisterMetadataType(const std::string& typeName, MetadataReader reader) {
  std::lock_guard lock(Types().mutex);
  Types().readers[typeName] = std::move(reader);
}

}  // namespace Orvex::Content
