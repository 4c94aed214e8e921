#pragma once
// A temporary product offer's countdown bar (ProductTemporaryTimerStackedProgressBarTimerBinding)
// and its component, which binds it again every second while the main menu runs.
//
// Bind reads the `Shop::ProductDefinitionPromotionMetadata` of the product's definition:
//   none, or start and end both 0   the bar's object is deactivated
//   otherwise                       the object is activated; range 0..(end - start); segment 0 =
//                                   end - server now (32-bit), clamped by the bar, so the bar is
//                                   full before the offer starts and empty after it ends; segment
//                                   0's colour = `_color`
// An offer that ends before it starts has no time to run: its range is 0..0 and the bar shows
// empty, never a reversed range. An absent model binds nothing. Main thread.
#include <memory>

#include "engine/base/Color.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarBinding.h"
#include "game/ui/timer/StackedProgressBarTimerWrapper.h"

namespace VNT::Effects {

class ProductTemporaryTimerStackedProgressBarTimerBinding
    : public Orvex::Presentation::StackedProgressBarBinding<Orvex::Economy::ProductViewModel> {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::Color _color{1, 1, 1, 1};

  void Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
            std::shared_ptr<Orvex::Economy::ProductViewModel> model) override;
};

class ProductStackedProgressBarTimerWrapper final
    : public UI::StackedProgressBarTimerWrapper<Orvex::Economy::ProductViewModel> {};

}  // namespace VNT::Effects
