#pragma once
// The framework's text view, used everywhere instead of the toolkit's text component. When it
// wakes (after the text component's own wake handling) it assigns its current text once more,
// so the text set in the template passes through the text setter at start-up.
#include "engine/ui/TextGraphic.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class UITextView : public Engine::TextGraphic {
 public:
  Engine::RectTransform& rectTransform() const { return internal::RequireRectTransform(*this); }

 protected:
  void Awake() override {
    Engine::TextGraphic::Awake();
    SetText(text());
  }
};

}  // namespace Orvex::UI
