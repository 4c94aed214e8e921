/*
 * Restores the remembered language at start-up, then writes back whichever locale was finally
 * selected, so the preference and the current culture follow the selection.
 */
#include "framework/services/localization/LocalizationStartUpSelector.h"

#include "engine/text/Culture.h"

namespace Orvex::Localization {

LocalizationStartUpSelector::LocalizationStartUpSelector(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefs)
    : _playerPrefs(playerPrefs ? std::move(playerPrefs) : std::make_shared<Core::PlayerPrefWrapper>()) {}

std::shared_ptr<Engine::Locale> LocalizationStartUpSelector::GetStartupLocale(
    const Engine::LocalesProvider& availableLocales) {
  if (!_playerPrefs->HasKey(kSelectedLocalePreferenceKey)) return nullptr;
  const std::string code = _playerPrefs->GetString(kSelectedLocalePreferenceKey, "");
  // An empty code counts as no choice, like a missing key.
  if (code.empty()) return nullptr;
  return availableLocales.GetLocale(code);
}

void LocalizationStartUpSelector::PostInitialization(Engine::LocalizationSettings&) {
  const auto selected = Engine::LocalizationSettings::SelectedLocale();
  if (!selected) return;
  // Written whichever selector decided: with "xx" stored but not available and "en" selected, the
  // preference becomes "en".
  _playerPrefs->SetString(kSelectedLocalePreferenceKey, selected->Identifier().Code());
  ApplyLocaleCulture(*selected);
}

// The one current culture: the engine's and the framework's formatting both read it.
void ApplyLocaleCulture(const Engine::Locale& locale) { Engine::Culture::SetCurrent(locale.Identifier().CultureInfo()); }

}  // namespace Orvex::Localization
