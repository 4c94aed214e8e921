/*
 * Loads the localized texts with the player's saved choice considered first, and writes out which
 * texts were asked for.
 */
#include <fstream>
#include <memory>
#include <string>

#include "engine/text/LocalizationSettings.h"
#include "framework/services/localization/LocalizationStartUpSelector.h"
#include "main/driver/Setup.h"

namespace VNT::Driver {

void LoadTexts(const std::string& folder) {
  Engine::LocalizationSettings::Load(folder);
  // The player's earlier choice first, as the game's localization settings list it.
  auto& selectors = Engine::LocalizationSettings::StartupLocaleSelectors();
  selectors.insert(selectors.begin(), std::make_shared<Orvex::Localization::LocalizationStartUpSelector>());
  Engine::LocalizationSettings::InitializationOperation();
}

// Overwrites the file with one tab-separated row per text, ending in "missing" or "found".
bool WriteAskedTexts(const std::string& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const auto& [reference, missed] : Engine::LocalizationSettings::StringDatabase().Asked())
    out << reference.first << '\t' << reference.second << '\t' << (missed ? "missing" : "found") << '\n';
  // A failed open or write leaves the stream failed, and flushing first exposes errors still
  // buffered.
  return static_cast<bool>(out.flush());
}

}  // namespace VNT::Driver
