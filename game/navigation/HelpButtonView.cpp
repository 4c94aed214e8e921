/*
 * Connects a help button when it wakes and draws attention to it until a press has been stored.
 * The stored preference decides whether to animate, so a press on one view also quiets others that
 * check later. The sequence kept here lets a press stop the animation that is running.
 */
#include "game/navigation/HelpButtonView.h"

#include "engine/content/PlayerPrefs.h"
#include "engine/core/GameObject.h"

namespace VNT::Startup {

void HelpButtonView::Awake() {
  Orvex::UI::BaseView::Awake();
  if (auto* button = _button.get()) {
    // The event holds the view weakly and does not keep it alive; the destroyed check covers a
    // view that others still reference.
    std::weak_ptr<HelpButtonView> weak = SharedAs<HelpButtonView>();
    _clickToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleButtonClicked();
    });
  }
  if (!_helpDefinition) {
    if (auto* object = GetGameObject()) object->SetActive(false);
    return;
  }
  if (auto* deeplinkButton = _deeplinkButton.get()) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("definition", Orvex::Core::Value(_helpDefinition));
    deeplinkButton->SetData(std::move(data));
  }
  PlayOnboardingAnimation();
}

void HelpButtonView::OnDestroy() {
  Orvex::UI::BaseView::OnDestroy();
  // A token of 0 means no handler was added.
  if (auto* button = _button.get(); button && _clickToken) button->onClick.Remove(_clickToken);
  _clickToken = 0;
}

void HelpButtonView::PlayOnboardingAnimation() {
  if (Engine::PlayerPrefs::HasKey(kClickedKey)) {
    if (_sequence) _sequence->Kill(true);
    _sequence.reset();
    return;
  }
  if (!_attentionAnimation) return;
  _sequence = _attentionAnimation->GenerateSequence();
  _sequence->Play();
}

void HelpButtonView::HandleButtonClicked() {
  Engine::PlayerPrefs::SetInt(kClickedKey, 1);
  if (_sequence) _sequence->Kill(true);
  _sequence.reset();
}

bool HelpButtonView::isAnimating() const { return _sequence && _sequence->IsActive(); }

}  // namespace VNT::Startup
