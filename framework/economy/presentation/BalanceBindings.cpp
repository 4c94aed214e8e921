/*
 * Writes a balance view model's amount, cap and refill state into texts, bars, sliders and canvas
 * groups. Each Bind reads the currency's settings through one helper that tolerates a missing
 * currency, and most amounts pass through one number formatter. Nothing is kept between calls, so
 * a component shows the state of its last Bind.
 */
#include "framework/economy/presentation/BalanceBindings.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/text/TextFormat.h"
#include "framework/economy/presentation/ProductBindings.h"

namespace Orvex::Economy {

namespace {
// The shared default object lets callers keep a reference even without a currency. Otherwise the
// reference points into the currency's view model and is valid only as long as that lives.
const CurrencyViewModel::CurrencySettingsViewModel& SettingsOf(const BalanceViewModel& balance) {
  static const CurrencyViewModel::CurrencySettingsViewModel none;
  return balance.currency ? balance.currency->settings : none;
}
}  // namespace

std::string NumberText(const BalanceViewModel& balance, std::int64_t amount) {
  const bool defined = balance.currency && balance.currency->definition;
  return Engine::Format(defined ? balance.currency->definition->numberFormat : std::string("{0:N0}"), {amount});
}

void BalanceAmountTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<BalanceViewModel> balance) {
  const auto& settings = SettingsOf(*balance);
  // A currency that refills shows its ceiling too: amount 3 with a ceiling of 5 gives "3/5",
  // without the currency's number format.
  if (settings.replenishmentPerCycle < 1) text->SetText(NumberText(*balance, balance->amount));
  else text->SetText(Engine::Format("{0}/{1}", {balance->amount, settings.replenishmentMaximum}));
}

void BalanceAmountWithMaxAmountTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<BalanceViewModel> balance) {
  // With a cap of 100, an amount of 130 is shown as 100 of 100 and an amount of -5 as 0 of 100;
  // the view model's own amount is unchanged.
  const std::int64_t maxAmount = SettingsOf(*balance).maxAmount;
  // A negative cap would clamp over an empty range; it counts as none, as the server's 0 does.
  std::string shown = maxAmount > 0 ? NumberText(*balance, std::clamp<std::int64_t>(balance->amount, 0, maxAmount)) + "/" +
                                          NumberText(*balance, maxAmount)
                                    : NumberText(*balance, balance->amount);
  // The finished text, cap included, goes in as the single argument {0}.
  if (_useFormat && balance->currency && balance->currency->definition)
    shown = Engine::Format(balance->currency->definition->format, {shown});
  text->SetText(shown);
}

void BalanceAmountLocalizedStringBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<BalanceViewModel> balance) {
  text->SetText(_format.GetLocalizedString({NumberText(*balance, balance->amount)}));
}

void BalanceAmountProgressBarBinding::Bind(std::shared_ptr<UI::UIProgressBar> bar, std::shared_ptr<BalanceViewModel> balance) {
  const std::int64_t maxAmount = SettingsOf(*balance).maxAmount;
  // The range is set before the value so that the value meets the new limits; without a cap the
  // bar keeps the range it had.
  if (maxAmount > 0) bar->SetRange(0, static_cast<float>(maxAmount));
  bar->SetValue(static_cast<float>(balance->amount), _sendCallback, _animated);
}

void BalanceAmountSliderBinding::Bind(std::shared_ptr<UI::UISlider> slider, std::shared_ptr<BalanceViewModel> balance) {
  const std::int64_t maxAmount = SettingsOf(*balance).maxAmount;
  if (maxAmount > 0) {
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(maxAmount));
  }
  // The flag decides whether setting the value notifies the slider's listeners.
  if (_sendCallback) slider->SetValue(static_cast<float>(balance->amount));
  else slider->SetValueWithoutNotify(static_cast<float>(balance->amount));
}

// With a ceiling of 5, amount 0 passes UnderMax and Zero, amount 3 passes UnderMax, NotZero and
// NotZeroOrMax, and amount 5 passes NotZero alone.
bool BalanceReplenishmentCanvasGroupBinding::IsShown(ShowMode mode, const BalanceViewModel& balance) {
  const std::int64_t ceiling = SettingsOf(balance).replenishmentMaximum;
  switch (mode) {
    case ShowMode::ShowWhenUnderMax: return balance.amount < ceiling;
    case ShowMode::ShowWhenZero: return balance.amount == 0;
    case ShowMode::ShowWhenNotZero: return balance.amount > 0;
    case ShowMode::ShowWhenNotZeroOrMax: return balance.amount >= 1 && balance.amount < ceiling;
  }
  // Each named mode returns above, so only a number outside the enum gets here.
  throw Engine::ArgumentOutOfRangeException("_showMode", std::to_string(static_cast<std::int32_t>(mode)));
}

void BalanceReplenishmentCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<BalanceViewModel> balance) {
  SetCanvasGroupEnabledAtOnce(*group, IsShown(_showMode, *balance));
}

void BalanceReplenishmentTimerTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<BalanceViewModel> balance) {
  // Leaves the component's text untouched, unlike the branch below, which empties it.
  if (_formatOnlyEmptyBalance && balance->amount > 0) return;
  const auto& settings = SettingsOf(*balance);
  if (settings.replenishmentPerCycle < 1 || balance->amount >= settings.replenishmentMaximum || !balance->replenishment) {
    text->SetText("");
    return;
  }
  // A cycle started at 1000 with a duration of 300 ends at 1300.
  const std::int64_t end = balance->replenishment->cycleStartTimestamp + settings.replenishmentCycleDuration;
  const std::string remaining = FormatTimeRemaining(end).first;
  const std::string localized = _replenishInLocalizedString.GetLocalizedString({settings.replenishmentPerCycle, remaining});
  // Once more through composite formatting: doubled braces of the text become single ones.
  text->SetText(Engine::Format(localized, {}));
}

}  // namespace Orvex::Economy
