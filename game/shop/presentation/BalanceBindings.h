#pragma once
// The binding assets over a balance view model, each writing one component:
//
//   BalanceAmountTextBinding                 the amount, "{0:N0}"
//   BalanceAmountWithMaxAmountTextBinding    with a cap: "{0:N0}/{1:N0}" of the amount clamped to 0..cap
//                                            and the cap; without one (0) the amount alone
//   BalanceMaxAmountTextBinding              the cap through the designer's format, or as plain text
//   BalanceAmountProgressBarBinding          the bar's value = the amount (not animated)
//   BalanceAmountSliderBinding               with a cap > 0 the slider's range is 0..cap; its value =
//                                            the amount, its listeners told only with `_sendCallback`
//   BalanceReplenishTimerTextBinding         empty at or above the refill ceiling; else the timer text
//                                            of the time until the next refill, in the custom format
//                                            when one is set
//
// Mended: a negative cap would make the clamp undefined; it writes the amount alone. Main thread.
#include <memory>

#include "engine/text/LocalizedString.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/presentation/binding/wrappers/ProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/SliderBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TimerTextBinding.h"

namespace VNT::Shop {

using Orvex::Economy::BalanceViewModel;

class BalanceAmountTextBinding final : public Orvex::Presentation::TextBinding<BalanceViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<BalanceViewModel> model) override;
};

class BalanceAmountWithMaxAmountTextBinding final : public Orvex::Presentation::TextBinding<BalanceViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<BalanceViewModel> model) override;
};

class BalanceMaxAmountTextBinding final : public Orvex::Presentation::TextBinding<BalanceViewModel> {
 public:
  bool _useLocalizedStringFormat = false;
  Engine::LocalizedString _formatLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<BalanceViewModel> model) override;
};

class BalanceAmountProgressBarBinding final : public Orvex::Presentation::ProgressBarBinding<BalanceViewModel> {
 public:
  bool _sendCallback = false;
  void Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar, std::shared_ptr<BalanceViewModel> model) override;
};

class BalanceAmountSliderBinding final : public Orvex::Presentation::SliderBinding<BalanceViewModel> {
 public:
  bool _sendCallback = false;
  void Bind(std::shared_ptr<Orvex::UI::UISlider> slider, std::shared_ptr<BalanceViewModel> model) override;
};

class BalanceReplenishTimerTextBinding final : public Orvex::Presentation::TimerTextBinding<BalanceViewModel> {
 public:
  Engine::LocalizedString _customFormatLocalizedString;  // optional
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<BalanceViewModel> model) override;
};

}  // namespace VNT::Shop
