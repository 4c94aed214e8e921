/*
 * Applies a tab button's configured icon, title and badge to its views. Each setter skips a view
 * that is not assigned, so a button may lack any of them.
 */
#include "framework/presentation/tabbar/BaseTabBarButton.h"

#include "engine/core/GameObject.h"

namespace Orvex::UI {

void BaseTabBarButton::Configure() {
  ShowIcon(_hasIcon);
  ShowTitle(_hasTitle);
  if (_defaultDefinition) {
    SetIcon(_defaultDefinition->icon);
    SetTitle(_defaultDefinition->title);
  } else {
    SetIcon(_defaultIcon);
    SetTitle(_defaultTitle);
  }
}

// Stores the flag too, so a later Configure keeps this choice.
void BaseTabBarButton::ShowIcon(bool show) {
  _hasIcon = show;
  if (auto* icon = _iconImageView.get()) icon->GetGameObject()->SetActive(show);
}

void BaseTabBarButton::ShowTitle(bool show) {
  _hasTitle = show;
  if (auto* title = _titleLocalizeStringEvent.get()) title->GetGameObject()->SetActive(show);
}

// The sprite is not remembered: the next Configure replaces it with the definition's or the
// default one.
void BaseTabBarButton::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
  if (auto* icon = _iconImageView.get()) icon->SetSprite(std::move(sprite));
}

void BaseTabBarButton::SetTitle(Engine::LocalizedString title) {
  if (auto* component = _titleLocalizeStringEvent.get()) component->SetStringReference(std::move(title));
}

void BaseTabBarButton::SetTaskNotificationIdentifiers(TaskNotificationIdentifiers identifiers) {
  // Identifiers that arrive while the flag is off are dropped, not kept for later.
  if (!_hasTaskNotification) return;
  if (auto* badge = _taskNotificationIndicator.get()) badge->SetTaskNotificationIdentifiers(std::move(identifiers));
}

void BaseTabBarButton::ShowIndicator(bool show) {
  // Set even without a badge; from here on SetTaskNotificationIdentifiers passes its flag check.
  _hasTaskNotification = true;
  auto* badge = _taskNotificationIndicator.get();
  if (badge == nullptr) return;
  badge->GetGameObject()->SetActive(true);
  badge->SetAmount(show ? 1 : 0);
}

}  // namespace Orvex::UI
