/*
 * Draws a random key from a loaded string table and has the string database format that key's text
 * with the caller's arguments.
 */
#include "framework/services/localization/LocalizedStringTableExtensions.h"

#include "engine/text/LocalizationSettings.h"
#include "framework/core/foundation/IEnumerableExtensions.h"

namespace Orvex::Localization::LocalizedStringTableExtensions {

std::string GetRandomEntry(const std::optional<std::string>& table, std::span<const Engine::FormatArg> paramaters) {
  if (!table) return {};
  auto& database = Engine::LocalizationSettings::StringDatabase();
  const auto loaded = database.GetTable(*table);
  // An empty table has no entry to draw (the index range would be empty).
  if (!loaded || loaded->Entries().empty()) return {};
  const auto& entries = loaded->Entries();
  // The upper bound is exclusive, so two entries give index 0 or 1, both valid below.
  const auto index = Core::Extensions::SharedRandom::Range(0, static_cast<std::int32_t>(entries.size()));
  return database.GetLocalizedString(*table, entries[static_cast<std::size_t>(index)].Key(), paramaters);
}

}  // namespace Orvex::Localization::LocalizedStringTableExtensions
