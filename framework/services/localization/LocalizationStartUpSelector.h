#pragma once
// The localization facility's start-up selector that restores the language the player chose:
//
//   GetStartupLocale     the available locale whose code the preference "com.orvex.selectedlocale"
//                        holds; none when the preference is missing or empty (the facility's other
//                        selectors decide) or when no available locale has that code
//   PostInitialization   once the facility has chosen: the selected locale's code is stored under
//                        the preference and its culture becomes the current culture of every thread
//
// Put it first in LocalizationSettings::StartupLocaleSelectors(). Main thread.
#include <memory>

#include "engine/text/LocalizationSettings.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

namespace Orvex::Localization {

inline constexpr const char* kSelectedLocalePreferenceKey = "com.orvex.selectedlocale";

class LocalizationStartUpSelector : public Engine::IStartupLocaleSelector {
 public:
  // Without a facade, the stored preferences through a new PlayerPrefWrapper.
  explicit LocalizationStartUpSelector(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefs = nullptr);

  std::shared_ptr<Engine::Locale> GetStartupLocale(const Engine::LocalesProvider& availableLocales) override;
  void PostInitialization(Engine::LocalizationSettings& settings) override;

 private:
  std::shared_ptr<Core::IPlayerPrefWrapper> _playerPrefs;
};

// Makes the locale's culture the current culture (formatting and the core's culture alike).
void ApplyLocaleCulture(const Engine::Locale& locale);

}  // namespace Orvex::Localization
