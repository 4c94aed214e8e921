/*
 * Resolves a component's rect transform, throwing rather than returning null, and records
 * destruction.
 */
#include "framework/ui/components/UIComponent.h"

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Orvex::UI {

Engine::RectTransform& internal::RequireRectTransform(const Engine::Component& component) {
  auto* rect = Engine::RectTransform::Of(component.GetGameObject());
  if (rect == nullptr) throw Engine::InvalidCastException();
  return *rect;
}

void UIComponent::OnDestroy() {
  Engine::UIBehaviour::OnDestroy();
  // Set last, so the flag still reads false during the engine's destroy handling.
  isNullOrDestroyed_ = true;
}

}  // namespace Orvex::UI
