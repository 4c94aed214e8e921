#pragma once
// The framework's toggle: the toolkit's toggle under a framework name.
#include "engine/ui/Toggle.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class UIToggle : public Engine::Toggle {
 public:
  Engine::RectTransform& rectTransform() const { return internal::RequireRectTransform(*this); }
};

}  // namespace Orvex::UI
