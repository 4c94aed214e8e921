#pragma once
// StackedProgressBarBinding<TViewModel>: the binding asset base of stacked progress bars (player
// focus and fitness). It keeps the designer's training colour ranges in `_ranges` for its feature
// subclasses, which colour the segments from them; the asset itself does not read them.
// Abstract. Main thread.
#include <memory>
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/ui/progress/PlayerTrainingStackedProgressBarColorRanges.h"
#include "framework/ui/progress/UIStackedProgressBar.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class StackedProgressBarBinding : public BaseBinding<View::Elements::UIStackedProgressBar, TViewModel> {
 protected:
  StackedProgressBarBinding() = default;
  explicit StackedProgressBarBinding(std::string name)
      : BaseBinding<View::Elements::UIStackedProgressBar, TViewModel>(std::move(name)) {}

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<View::Elements::PlayerTrainingStackedProgressBarColorRanges> _ranges;
};

}  // namespace Orvex::Presentation
