#pragma once
// The framework's button: the toolkit's button, named by the framework so game code refers to
// framework types only.
#include "engine/ui/Button.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class UIButton : public Engine::Button {
 public:
  Engine::RectTransform& rectTransform() const { return internal::RequireRectTransform(*this); }
};

}  // namespace Orvex::UI
