// The duration formatter's designer settings and the locale codes the localization module reads
// from outside (the stored language choice, the settings screen's code):
//
//   - the first byte chooses the part; the rest is the input;
//   - settings: the text is stored as "TimeSpanFormatterSettings.json" in a content folder, read as
//     the configuration asset, and durations are formatted with every option combination over
//     string tables of our own (patterns with and without padding, a glyph pattern);
//   - locale code: the text is stored as the selected-locale preference and given to the start-up
//     selector and to the language change.
//
// Reading the settings fails only with FormatException (malformed data) and formatting only with
// FormatException (a pattern the settings name that is no one-argument smart format); a locale
// code never fails, and a code no locale has selects none and changes nothing.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/services/localization/LanguageChangeAction.h"
#include "framework/services/localization/LocalizationStartUpSelector.h"
#include "framework/services/localization/TimeSpanFormatter.h"
#include "framework/services/localization/TimeSpanFormatterSettings.h"
#include "fuzz/FuzzContentFolder.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::filesystem::path g_folder;

void AddTables() {
  auto& database = Engine::LocalizationSettings::StringDatabase();
  for (const char* code : {"en", "de"}) {
    auto table = std::make_shared<Engine::StringTable>("TimeSpan", code);
    table->AddEntry("Elapsed", "Ended");
    table->AddEntry("TimerIcon", "<sprite name=\"TI\"> {0}", false);
    table->AddEntry("Days_Short", "{0}d", false);
    table->AddEntry("Days_Full", "{0} {0:choose(1):day|days}", false);
    table->AddEntry("Hours_Short", "{0}h", false);
    table->AddEntry("Broken", "{0:plural:one|other}", false);
    table->AddEntry("Smart", "{0} {0:plural:x|y}");
    database.AddTable(table);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = Fuzz::ContentFolder();
  Engine::PlayerPrefs::Open((g_folder / "playerprefs.sqlite").string());
  static struct Cleanup {
    ~Cleanup() {
      Engine::PlayerPrefs::Close();
    }
  } cleanup;
  Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale("en", "English"));
  Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale("de", "German"));
  AddTables();
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  using namespace Orvex;

  if (bytes[0] % 2 == 0) {
    {
      std::ofstream out(g_folder / "TimeSpanFormatterSettings.json", std::ios::binary | std::ios::trunc);
      out << text;
    }
    Core::ConfigAssetRegistry::RegisterType<Localization::TimeSpanFormatterSettings>();
    std::shared_ptr<Localization::TimeSpanFormatterSettings> settings;
    Fuzz::Run<Engine::FormatException>("Load", [&] {
      settings = std::dynamic_pointer_cast<Localization::TimeSpanFormatterSettings>(
          Core::ConfigAssetRegistry::Load("TimeSpanFormatterSettings"));
    });
    if (!settings) return 0;
    Localization::TimeSpanFormatter formatter(settings, Core::ServerDateTime::Instance());
    for (int options = 0; options < 16; ++options)
      for (std::int64_t seconds : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{5}, std::int64_t{93784},
                                   std::int64_t{9'000'000'000'000}}) {
        Fuzz::Run<Engine::FormatException>("Format", [&] {
          formatter.Format(seconds, static_cast<Localization::TimeSpanFormatOptions>(options));
        });
      }
    return 0;
  }

  Core::PlayerPrefWrapper prefs;
  prefs.SetString(Localization::kSelectedLocalePreferenceKey, text);
  const auto before = Engine::LocalizationSettings::SelectedLocale();
  Fuzz::Run<>("GetStartupLocale", [&] {
    auto locale = Localization::LocalizationStartUpSelector().GetStartupLocale(
        Engine::LocalizationSettings::AvailableLocales());
    FUZZ_CHECK(!locale || locale->Identifier().Code() == text);
  });
  Fuzz::Run<>("LanguageChangeAction", [&] {
    auto prefsPointer = std::make_shared<Core::PlayerPrefWrapper>();
    Localization::LanguageChangeAction action(prefsPointer);
    auto run = action.ProcessAsync(text);
    FUZZ_CHECK(run.IsCompletedSuccessfully());
    auto selected = Engine::LocalizationSettings::SelectedLocale();
    if (text != "en" && text != "de") FUZZ_CHECK(selected == before);
    else FUZZ_CHECK(selected && selected->Identifier().Code() == text);
  });
  Engine::LocalizationSettings::SetSelectedLocale(before);
  return 0;
}
