#pragma once
// The framework's text input: the toolkit's input field under a framework name.
#include "engine/ui/InputField.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class UIInputView : public Engine::InputField {
 public:
  Engine::RectTransform& rectTransform() const { return internal::RequireRectTransform(*this); }
};

}  // namespace Orvex::UI
