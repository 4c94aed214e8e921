#pragma once
// ProgressBarBinding<TViewModel>: the binding asset base of values shown on a UIProgressBar (tier
// points, collection points, mission progress). Both Bind forms only pass to the base; a concrete
// binding overrides them and sets the bar with SetRange and SetValue. Abstract. Main thread.
#include <memory>
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/progress/UIProgressBar.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class ProgressBarBinding : public BaseBinding<UI::UIProgressBar, TViewModel> {
  using Base = BaseBinding<UI::UIProgressBar, TViewModel>;

 public:
  void Bind(std::shared_ptr<UI::UIProgressBar> component, std::shared_ptr<TViewModel> model) override {
    Base::Bind(std::move(component), std::move(model));
  }
  void Bind(std::shared_ptr<UI::UIProgressBar> component, std::shared_ptr<TViewModel> firstModel,
            std::shared_ptr<TViewModel> otherModel) override {
    Base::Bind(std::move(component), std::move(firstModel), std::move(otherModel));
  }

 protected:
  ProgressBarBinding() = default;
  explicit ProgressBarBinding(std::string name) : Base(std::move(name)) {}
};

}  // namespace Orvex::Presentation
