#pragma once
// The localization facility: the available locales, the selected locale and its change event, the
// string database and the start-up choice of a locale. Process-wide; main thread only.
//
//   LocalizationSettings::Load("data/localization");     // locales.json and the table folders
//   co_await LocalizationSettings::InitializationOperation();
//   LocalizationSettings::SelectedLocaleChanged().Add([](const std::shared_ptr<Locale>& l) { ... });
//   LocalizationSettings::SetSelectedLocale(LocalizationSettings::AvailableLocales().GetLocale("de"));
//
// Locales file (data/localization/locales.json):
//   {"default": "en",
//    "locales": [{"code": "en", "name": "English"},
//                {"code": "de", "name": "German", "fallbacks": ["en"],
//                 "metadata": {"LanguageLocalizedNameMetaData": {"localizedName": "Deutsch"}}}]}
//
// Start-up (InitializationOperation): when no locale is selected yet, each start-up selector is asked
// in order and the first locale it names that is available is selected; else the file's "default";
// else the first available locale. Then every selector's PostInitialization runs. Selecting raises
// SelectedLocaleChanged only when the locale changes. Reset() puts everything back (tests).
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/text/Locale.h"
#include "engine/text/LocalizedStringDatabase.h"

namespace Engine {

class LocalizationSettings;

class LocalesProvider {
 public:
  const std::vector<std::shared_ptr<Locale>>& Locales() const noexcept { return locales_; }
  // nullptr when no available locale has that code.
  std::shared_ptr<Locale> GetLocale(const std::string& code) const;
  // Adds a locale; one with the same code is replaced.
  void AddLocale(std::shared_ptr<Locale> locale);
  bool RemoveLocale(const std::string& code);
  void Clear() { locales_.clear(); }

 private:
  std::vector<std::shared_ptr<Locale>> locales_;
};

class IStartupLocaleSelector {
 public:
  virtual ~IStartupLocaleSelector() = default;
  // A locale to start in, or nullptr to let the next selector decide.
  virtual std::shared_ptr<Locale> GetStartupLocale(const LocalesProvider& availableLocales) = 0;
  // After the start-up choice was made.
  virtual void PostInitialization(LocalizationSettings& settings) { (void)settings; }
};

class LocalizationSettings {
 public:
  static LocalizationSettings& Instance();

  // Reads <folder>/locales.json (when present) into the available locales and reads tables from
  // <folder>/<table>/<code>.json. FormatException naming the file when it does not parse.
  static void Load(const std::string& folder);
  static void Reset();

  static LocalesProvider& AvailableLocales();
  static LocalizedStringDatabase& StringDatabase();
  static std::vector<std::shared_ptr<IStartupLocaleSelector>>& StartupLocaleSelectors();

  static std::shared_ptr<Locale> SelectedLocale();
  static void SetSelectedLocale(std::shared_ptr<Locale> locale);
  static Event<const std::shared_ptr<Locale>&>& SelectedLocaleChanged();

  // Runs the start-up choice once; later calls return the same completed task.
  static Task<void> InitializationOperation();
  static bool IsInitialized();

  // The code named "default" by the locales file, "" when none.
  static const std::string& ProjectDefaultCode();

 private:
  LocalesProvider locales_;
  LocalizedStringDatabase database_;
  std::vector<std::shared_ptr<IStartupLocaleSelector>> selectors_;
  std::shared_ptr<Locale> selected_;
  Event<const std::shared_ptr<Locale>&> selectedChanged_;
  std::string defaultCode_;
  std::shared_ptr<Task<void>> initialization_;
};

}  // namespace Engine
