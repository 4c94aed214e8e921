/*
 * Turns a language code into the selected locale: it looks the code up among the available
 * locales, stores it, selects the locale and switches the culture.
 */
#include "framework/services/localization/LanguageChangeAction.h"

#include "engine/text/LocalizationSettings.h"
#include "framework/services/localization/LocalizationStartUpSelector.h"

namespace Orvex::Localization {

Engine::Task<std::shared_ptr<Engine::Locale>> LanguageChangeAction::GenerateOutputAsync(std::string input) {
  auto locale = Engine::LocalizationSettings::AvailableLocales().GetLocale(input);
  // An unknown code leaves the preference, the selection and the culture alone and answers the
  // locale already in force.
  if (!locale) return Engine::Task<std::shared_ptr<Engine::Locale>>::FromResult(Engine::LocalizationSettings::SelectedLocale());
  _playerPrefWrapper->SetString(kSelectedLocalePreferenceKey, locale->Identifier().Code());
  Engine::LocalizationSettings::SetSelectedLocale(locale);
  ApplyLocaleCulture(*locale);
  return Engine::Task<std::shared_ptr<Engine::Locale>>::FromResult(std::move(locale));
}

}  // namespace Orvex::Localization
