/*
 * Shows a marker until its button is first pressed, with a stored preference as the lasting record
 * and _indicatorOpened as its copy in memory. Awake either removes the marker or sets up the
 * listener, fade and pulse; the click handler ends them and writes the preference.
 */
#include "shell/overlays/BaseOnboardingIndicatorDeeplink.h"

#include "engine/core/GameObject.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Shell {

namespace Fade = Orvex::UI::CanvasGroupExtensions;

void BaseOnboardingIndicatorDeeplink::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseInjectedComponent::CollectInjectionMethods(methods);
  methods.Add(&BaseOnboardingIndicatorDeeplink::Constructor);
}

// The base's Awake must come first, because the preference wrapper used below arrives by
// injection.
void BaseOnboardingIndicatorDeeplink::Awake() {
  BaseInjectedComponent::Awake();
  if (auto* group = _indicatorCanvasGroup.get()) Fade::HideCanvasGroup(*group, false);
  const std::string key = playerPrefString();
  _indicatorOpened = _playerPrefWrapper->HasKey(key);
  if (_indicatorOpened) {
    _playerPrefWrapper->SetBool(key, true);
    if (auto object = _indicatorObject.lock()) Engine::Destroy(object.get());
    // Leaves before any listener or sequence exists, so OnDestroy finds token 0 and no sequence.
    return;
  }
  if (auto* button = _button.get()) {
    std::weak_ptr<BaseOnboardingIndicatorDeeplink> weak = SharedAs<BaseOnboardingIndicatorDeeplink>();
    _clickToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleButtonClicked();
    });
  }
  if (auto* group = _indicatorCanvasGroup.get()) Fade::ShowCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine);
  if (_indicatorAnimation) {
    _sequence = _indicatorAnimation->GenerateSequence();
    _sequence->Play();
  }
}

void BaseOnboardingIndicatorDeeplink::HandleButtonClicked() {
  // The listener stays attached until OnDestroy, so this flag is what makes later presses do
  // nothing.
  if (_indicatorOpened) return;
  _indicatorOpened = true;
  if (_sequence) _sequence->Kill(true);
  if (auto* group = _indicatorCanvasGroup.get()) Fade::HideCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine);
  _playerPrefWrapper->SetBool(playerPrefString(), true);
}

void BaseOnboardingIndicatorDeeplink::OnDestroy() {
  // The sequence is ended before the base's teardown, so it does not go on driving a marker that
  // is being destroyed.
  if (_sequence) _sequence->Kill(true);
  if (auto* button = _button.get(); button && _clickToken) button->onClick.Remove(_clickToken);
  _clickToken = 0;
  BaseInjectedComponent::OnDestroy();
}

}  // namespace VNT::Shell
