// The localization data files: string tables, the locales file and the entries' texts as formats.
//
// Input: a selector byte, then the file's bytes. A string table may fail to parse only with
// FormatException; every entry of a table that parsed formats or fails with FormatException. The
// locales file (read from a scratch folder, as the game reads data/localization) fails only with
// FormatException, and what it gave is a usable set of locales.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/StringTable.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  if (bytes[0] % 2 == 0) {
    std::shared_ptr<Engine::StringTable> table;
    Fuzz::Run<Engine::FormatException>("StringTable::Parse",
                                       [&] { table = Engine::StringTable::Parse(text, "Fuzz", "en", "Fuzz/en.json"); });
    if (!table) return 0;
    Engine::LocalizationSettings::Reset();
    auto english = Engine::Locale::CreateLocale("pl");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(english);
    Engine::LocalizationSettings::SetSelectedLocale(english);
    auto copy = std::make_shared<Engine::StringTable>("Fuzz", "pl");
    for (const auto& entry : table->Entries()) copy->AddEntry(entry.Key(), entry.Value(), entry.IsSmart());
    Engine::LocalizationSettings::StringDatabase().AddTable(copy);
    for (const auto& entry : table->Entries()) {
      Engine::LocalizedString reference("Fuzz", entry.Key());
      reference.Arguments() = {3, "text", 2.5};
      FUZZ_CHECK(reference.EntryExists());
      Fuzz::Run<Engine::FormatException>("LocalizedString", [&] { (void)reference.GetLocalizedString(); });
    }
    Engine::LocalizationSettings::Reset();
    return 0;
  }
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vnt-fuzz-locales-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "locales.json", std::ios::binary | std::ios::trunc) << text;
  Engine::LocalizationSettings::Reset();
  if (Fuzz::Run<Engine::FormatException>("LocalizationSettings::Load",
                                         [&] { Engine::LocalizationSettings::Load(folder.string()); })) {
    Fuzz::Run<>("InitializationOperation", [&] {
      auto init = Engine::LocalizationSettings::InitializationOperation();
      FUZZ_CHECK(init.IsCompletedSuccessfully());
      const auto& locales = Engine::LocalizationSettings::AvailableLocales().Locales();
      FUZZ_CHECK(locales.empty() == (Engine::LocalizationSettings::SelectedLocale() == nullptr));
      // Fallbacks may refer to each other or to nothing: a lookup still ends.
      (void)Engine::LocalizationSettings::StringDatabase().GetLocalizedString("Generic", "key");
    });
  }
  Engine::LocalizationSettings::Reset();
  return 0;
}
