#pragma once
// CanvasGroupBinding<TViewModel>: the binding asset base of canvas groups. A feature binding's
// Bind shows or hides the group and switches its input by the model:
//
//   SetAlpha(group, isVisible)              alpha exactly 1 or 0, at once (no fade)
//   SetInteractable(group, isInteractable)  raycast blocking, then interactivity, both to the value
//
// Abstract. Main thread.
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/binding/BaseBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class CanvasGroupBinding : public BaseBinding<Engine::CanvasGroup, TViewModel> {
 protected:
  CanvasGroupBinding() = default;
  explicit CanvasGroupBinding(std::string name) : BaseBinding<Engine::CanvasGroup, TViewModel>(std::move(name)) {}

  void SetAlpha(Engine::CanvasGroup& component, bool isVisible) { component.SetAlpha(isVisible ? 1.0f : 0.0f); }
  void SetInteractable(Engine::CanvasGroup& component, bool isInteractable) {
    component.SetBlocksRaycasts(isInteractable);
    component.SetInteractable(isInteractable);
  }
};

}  // namespace Orvex::Presentation
