#pragma once
// SliderBinding<TViewModel>: the binding asset base of values shown on a UISlider (tactic focus,
// season track progress); a concrete binding sets the slider's minimum, maximum and value, and
// may colour it through GetColor over the designer's `_ranges` (ColorRangeColors.h states the
// rule; a value in no range is white). Abstract. Main thread.
#include <string>
#include <vector>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/wrappers/ColorRangeColors.h"
#include "framework/ui/components/UISlider.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class SliderBinding : public BaseBinding<UI::UISlider, TViewModel> {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  std::vector<ColorRangeBindingModel> _ranges;

 protected:
  SliderBinding() = default;
  explicit SliderBinding(std::string name) : BaseBinding<UI::UISlider, TViewModel>(std::move(name)) {}

  Engine::Color GetColor(float value) const { return GetColorOfRanges(_ranges, value); }
};

}  // namespace Orvex::Presentation
