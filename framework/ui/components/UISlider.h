#pragma once
// The framework's slider: the toolkit's slider plus `fill`, the fill graphic that code positions
// or styles (assigned in the screen template).
#include <memory>

#include "engine/ui/Slider.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class UISlicedFilledImageView;

class UISlider : public Engine::Slider {
 public:
  Engine::RectTransform& rectTransform() const { return internal::RequireRectTransform(*this); }

  std::shared_ptr<UISlicedFilledImageView> fill;
};

}  // namespace Orvex::UI
