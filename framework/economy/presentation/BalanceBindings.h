#pragma once
// The bindings of a balance view model (its currency's settings and definition), each setting one
// property of one component. Amounts are written with the currency's `numberFormat`.
//
//   BalanceAmountWithMaxAmountTextBinding  "{amount clamped to 0..max}/{max}", or the amount alone
//                                          without a cap; a negative `maxAmount` is no cap (its
//                                          range would be empty); `_useFormat` puts the result
//                                          into the currency's `format`
//   BalanceReplenishmentCanvasGroupBinding enabled while its ShowMode's test holds; a mode outside
//                                          the table is ArgumentOutOfRangeException
//   BalanceReplenishmentTimerTextBinding   the refill text with (per cycle, time left) while a cycle
//                                          runs below the ceiling; empty otherwise; with
//                                          `_formatOnlyEmptyBalance` the text stays while above 0
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/LocalizedString.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/ProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/SliderBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TimerTextBinding.h"

namespace Orvex::Economy {

// The amount in the currency's `numberFormat` ("{0:N0}" without a definition).
std::string NumberText(const BalanceViewModel& balance, std::int64_t amount);

class BalanceAmountTextBinding : public Presentation::TextBinding<BalanceViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<BalanceViewModel> balance) override;
};

class BalanceAmountWithMaxAmountTextBinding : public Presentation::TextBinding<BalanceViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<BalanceViewModel> balance) override;
  bool _useFormat = false;
};

class BalanceAmountLocalizedStringBinding : public Presentation::TextBinding<BalanceViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<BalanceViewModel> balance) override;
  Engine::LocalizedString _format;
};

class BalanceAmountProgressBarBinding : public Presentation::ProgressBarBinding<BalanceViewModel> {
 public:
  using ProgressBarBinding::Bind;
  void Bind(std::shared_ptr<UI::UIProgressBar> bar, std::shared_ptr<BalanceViewModel> balance) override;
  bool _sendCallback = false;
  bool _animated = false;
};

class BalanceAmountSliderBinding : public Presentation::SliderBinding<BalanceViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UISlider> slider, std::shared_ptr<BalanceViewModel> balance) override;
  bool _sendCallback = false;
};

class BalanceReplenishmentCanvasGroupBinding : public Presentation::CanvasGroupBinding<BalanceViewModel> {
 public:
  enum class ShowMode : std::int32_t { ShowWhenUnderMax = 0, ShowWhenZero = 1, ShowWhenNotZero = 2, ShowWhenNotZeroOrMax = 3 };
  // Whether the mode's test holds for the balance; ArgumentOutOfRangeException for another mode.
  static bool IsShown(ShowMode mode, const BalanceViewModel& balance);
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<BalanceViewModel> balance) override;
  ShowMode _showMode = ShowMode::ShowWhenUnderMax;
};

class BalanceReplenishmentTimerTextBinding : public Presentation::TimerTextBinding<BalanceViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<BalanceViewModel> balance) override;
  Engine::LocalizedString _replenishInLocalizedString;  // {0} per cycle, {1} the time left
  bool _formatOnlyEmptyBalance = false;
};

}  // namespace Orvex::Economy
