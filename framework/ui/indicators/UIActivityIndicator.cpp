/*
 * Times the abstract Show and Hide with coroutines on this component, so that a later delayed show
 * or hide can cancel a request that is still waiting.
 */
#include "framework/ui/indicators/UIActivityIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace Orvex::UI {

void UIActivityIndicator::SetEnabled(bool animated) { Show(animated); }

void UIActivityIndicator::SetEnabledWithDelay(float delay, bool animated) {
  StopAllCoroutines();
  StartCoroutine(ShowAfter(delay, animated));
}

Engine::Routine UIActivityIndicator::ShowAfter(float delay, bool animated) {
  co_await Engine::Delay(delay);
  Show(animated);
}

void UIActivityIndicator::SetDisabled(bool animated) {
  auto* object = GetGameObject();
  if (object == nullptr || !object->ActiveInHierarchy()) {
    Hide(false);
    return;
  }
  StopAllCoroutines();
  auto self = SharedAs<UIActivityIndicator>();
  std::weak_ptr<UIActivityIndicator> weak = self;
  // The callback holds only a weak reference and does nothing if the indicator is gone by the end
  // of the frame.
  StartCoroutine(Core::Extensions::RunAtEndOfFrame(self, [weak, animated] {
    if (auto indicator = weak.lock()) indicator->Hide(animated);
  }));
}

void UIActivityIndicator::OnDisable() {
  UIComponent::OnDisable();
  Hide(false);
}

}  // namespace Orvex::UI
