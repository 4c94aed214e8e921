/*
 * Setting the reference, enabling and a locale change all end in RefreshString; the locale
 * listener exists only between OnEnable and OnDisable.
 */
#include "framework/ui/components/LocalizeStringEvent.h"

#include "engine/text/LocalizationSettings.h"

namespace Orvex::UI {

void LocalizeStringEvent::SetStringReference(Engine::LocalizedString reference) {
  _stringReference = std::move(reference);
  RefreshString();
}

void LocalizeStringEvent::RefreshString() {
  if (auto* text = _target.get()) text->SetText(_stringReference.IsEmpty() ? "" : _stringReference.GetLocalizedString());
}

void LocalizeStringEvent::OnEnable() {
  // The locale event is static, so its listener holds the component weakly and does not keep it
  // alive.
  std::weak_ptr<LocalizeStringEvent> weak = SharedAs<LocalizeStringEvent>();
  _localeListener = Engine::LocalizationSettings::SelectedLocaleChanged().Add([weak](const std::shared_ptr<Engine::Locale>&) {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->RefreshString();
  });
  // Catches up with a language change made while disabled, when no listener was registered.
  RefreshString();
}

void LocalizeStringEvent::OnDisable() {
  if (_localeListener) Engine::LocalizationSettings::SelectedLocaleChanged().Remove(*_localeListener);
  _localeListener.reset();
}

}  // namespace Orvex::UI
