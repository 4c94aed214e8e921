#pragma once
// TimerTextBinding<TViewModel>: the binding asset base of countdown texts (balance refills,
// products, challenges, fixtures). Its injection method receives the localized duration formatter
// the first time the asset is initialized; FormatTimer and FormatTimeRemaining format with the
// options the designer chose:
//
//   _useCustomFormattingOptions        exactly `_timeFormatOptions` (wins when both are set)
//   _useAdditionalFormattingOptions    the formatter's defaults | `_additionalTimeFormatOptions`
//   neither                            the formatter's defaults
//
// A concrete binding overrides Bind and writes FormatTimer(...) or FormatTimeRemaining(...).first
// into the text; TimerTextBindingWrapper re-binds it every server second. An asset that was never
// initialized has no formatter and formats the empty text (0 seconds). Abstract. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/presentation/binding/BaseBinding.h"
#include "framework/services/localization/ITimeSpanFormatter.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class TimerTextBinding : public BaseBinding<UI::UITextView, TViewModel> {
  using Base = BaseBinding<UI::UITextView, TViewModel>;
  using Options = Localization::TimeSpanFormatOptions;

 public:
  void Constructor(std::shared_ptr<Localization::ITimeSpanFormatter> timeSpanFormatter) {
    _timeSpanFormatter = std::move(timeSpanFormatter);
  }

  // ---- Editor data ------------------------------------------------------------------------------
  bool _useCustomFormattingOptions = false;
  Options _timeFormatOptions = Options::None;
  bool _useAdditionalFormattingOptions = false;
  Options _additionalTimeFormatOptions = Options::None;

 protected:
  TimerTextBinding() = default;
  explicit TimerTextBinding(std::string name) : Base(std::move(name)) {}

  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&TimerTextBinding::Constructor);
  }

  std::string FormatTimer(std::int64_t secondsRemaining) {
    if (!_timeSpanFormatter) return {};
    if (_useCustomFormattingOptions) return _timeSpanFormatter->Format(secondsRemaining, _timeFormatOptions);
    if (_useAdditionalFormattingOptions)
      return _timeSpanFormatter->FormatWithAdditionalOptions(secondsRemaining, _additionalTimeFormatOptions);
    return _timeSpanFormatter->Format(secondsRemaining);
  }

  std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t timestamp) {
    if (!_timeSpanFormatter) return {};
    if (_useCustomFormattingOptions) return _timeSpanFormatter->FormatTimeRemaining(timestamp, _timeFormatOptions);
    if (_useAdditionalFormattingOptions)
      return _timeSpanFormatter->FormatTimeRemainingWithAdditionalOptions(timestamp, _additionalTimeFormatOptions);
    return _timeSpanFormatter->FormatTimeRemaining(timestamp);
  }

  std::shared_ptr<Localization::ITimeSpanFormatter> _timeSpanFormatter;
};

}  // namespace Orvex::Presentation
