/*
 * Writes a balance view model's numbers into text, bar and slider components. Each Bind is a
 * single write of the current values and keeps no subscription, so a changed balance or a running
 * timer shows only when Bind is called again. A null component or model leaves the display as it
 * was.
 */
#include "game/shop/presentation/BalanceBindings.h"

#include <algorithm>
#include <string>

#include "engine/text/TextFormat.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Shop {

namespace {

// The pointer leads into the model's currency, so it must not outlive it; callers use it within
// one Bind.
const Orvex::Economy::CurrencyViewModel::CurrencySettingsViewModel* SettingsOf(const BalanceViewModel& model) {
  return model.currency ? &model.currency->settings : nullptr;
}

// 0 covers both a missing currency and a missing cap.
std::int64_t MaxAmountOf(const BalanceViewModel& model) {
  const auto* settings = SettingsOf(model);
  return settings ? settings->maxAmount : 0;
}

}  // namespace

void BalanceAmountTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<BalanceViewModel> model) {
  if (!text || !model) return;
  text->SetText(Engine::Format("{0:N0}", {model->amount}));
}

void BalanceAmountWithMaxAmountTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                 std::shared_ptr<BalanceViewModel> model) {
  if (!text || !model) return;
  const std::int64_t cap = MaxAmountOf(*model);
  if (cap <= 0) {
    text->SetText(Engine::Format("{0:N0}", {model->amount}));
    return;
  }
  // With a cap of 1000, an amount of 1250 is written as 1000 of 1000 and -5 as 0 of 1000.
  text->SetText(Engine::Format("{0:N0}/{1:N0}", {std::clamp<std::int64_t>(model->amount, 0, cap), cap}));
}

void BalanceMaxAmountTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<BalanceViewModel> model) {
  if (!text || !model) return;
  const std::int64_t cap = MaxAmountOf(*model);
  if (_useLocalizedStringFormat)
    text->SetText(_formatLocalizedString.GetLocalizedString({cap}));
  else
    text->SetText(std::to_string(cap));
}

void BalanceAmountProgressBarBinding::Bind(std::shared_ptr<Orvex::UI::UIProgressBar> bar, std::shared_ptr<BalanceViewModel> model) {
  if (!bar || !model) return;
  // Only the value is written; the bar keeps whatever range it had.
  bar->SetValue(static_cast<float>(model->amount), _sendCallback, false, {});
}

void BalanceAmountSliderBinding::Bind(std::shared_ptr<Orvex::UI::UISlider> slider, std::shared_ptr<BalanceViewModel> model) {
  if (!slider || !model) return;
  // The range goes in first so that the value is set against the new limits. Without a cap the old
  // range stays.
  if (const std::int64_t cap = MaxAmountOf(*model); cap > 0) {
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(cap));
  }
  if (_sendCallback)
    slider->SetValue(static_cast<float>(model->amount));
  else
    slider->SetValueWithoutNotify(static_cast<float>(model->amount));
}

void BalanceReplenishTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<BalanceViewModel> model) {
  if (!text || !model) return;
  const auto* settings = SettingsOf(*model);
  // With a ceiling of 5, amounts 5 and 7 clear the text and 4 shows the timer.
  if (!settings || model->amount >= settings->replenishmentMaximum) {
    text->SetText("");
    return;
  }
  std::string timer = FormatTimer(model->GetTimeUntilReplenishment(Orvex::Core::ServerDateTime::CurrentTimestamp()));
  if (!_customFormatLocalizedString.IsEmpty()) timer = _customFormatLocalizedString.GetLocalizedString({timer});
  text->SetText(timer);
}

}  // namespace VNT::Shop
