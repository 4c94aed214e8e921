#include "framework/presentation/navigation/BaseDeeplinkButton.h"

#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace Orvex::Presentation {

void BaseDeeplinkButton::Awake() {
  UI::UIComponent::Awake();
  auto* button = _button.get();
  if (!button) return;
  std::weak_ptr<BaseDeeplinkButton> weak = SharedAs<BaseDeeplinkButton>();
  _clickToken = button->onClick.Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleClick();
  });
}

void BaseDeeplinkButton::OnDestroy() {
  UI::UIComponent::OnDestroy();
  if (auto* button = _button.get(); button && _clickToken) button->onClick.Remove(_clickToken);
  _clickToken = 0;
}

void BaseDeeplinkButton::HandleClick() {
  if (!_deeplinkDefinition) return;
  auto* object = GetGameObject();
  const auto screen = object ? object->GetComponentInParent<UIViewController>(true) : nullptr;
  const auto navigation = screen ? screen->navigationController.lock() : nullptr;
  if (!navigation) return;
  navigation->Open(_deeplinkDefinition, data ? data : std::make_shared<Core::Dictionary>(), true);
}

}  // namespace Orvex::Presentation
