/*
 * Checks and rewrites an input field's text in response to the field's own events. Awake
 * subscribes three handlers, and each may call Validate, which runs the pattern, count and value
 * rules in turn; each rule reads the text afresh, so it sees what the rule before it left. A
 * rewrite through SetText can re-enter Validate through the value-changed event, bounded by a
 * depth counter, while SetTextWithoutNotify does not. The select and end-edit handlers then switch
 * the text between bare digits and the formatted number.
 */
#include "framework/ui/input/BaseInputView.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextFormat.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/input/Int64Parsing.h"

namespace Orvex::UI {

namespace internal {

// One compiled pattern. Matching keeps its backtracking state on the heap (ICU's default limit of
// 8 MB) and stops after a bounded amount of work, so no text can exhaust the stack or hang the frame.
class CompiledPattern {
 public:
  // Compiles from the member, because the parameter of the same name has already been moved from.
  // A failed compile leaves `pattern` null, and the match methods dereference it unchecked, so
  // callers get the object through BaseInputView::Pattern(), which filters that case out.
  explicit CompiledPattern(std::string source) : source(std::move(source)) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(this->source), parseError, status));
    if (U_FAILURE(status)) pattern.reset();
  }
  // The first match in `text` (the empty text when there is none); nothing when matching failed.
  std::optional<std::string> FirstMatch(const std::string& text) const {
    // The search is not anchored, but it takes the earliest match: under "[A-Za-z0-9 ]*" the text
    // "ab!c" yields "ab", while "!ab" yields the empty match at position 0.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    if (U_FAILURE(status)) return std::nullopt;
    matcher->setTimeLimit(kTimeLimit, status);
    std::string out;
    if (matcher->find(status) && U_SUCCESS(status)) {
      const icu::UnicodeString match = matcher->group(status);
      if (U_FAILURE(status)) return std::nullopt;
      match.toUTF8String(out);
      return out;
    }
    // find() returns false both for no match and for an error such as the time limit; only the
    // status tells them apart.
    if (U_FAILURE(status)) return std::nullopt;
    return out;
  }
  bool Matches(const std::string& text) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    if (U_FAILURE(status)) return false;
    matcher->setTimeLimit(kTimeLimit, status);
    return matcher->find(status) && U_SUCCESS(status);
  }

  // In the engine's steps (about a millisecond each): a second of matching at most.
  static constexpr int32_t kTimeLimit = 1000;
  std::string source;
  std::unique_ptr<icu::RegexPattern> pattern;
};

}  // namespace internal

namespace {

// For example, "é" is the bytes C3 A9; A9 masked with C0 gives 80 and is skipped, so the count is
// 1.
std::size_t CountCharacters(const std::string& text) {
  // Every byte that does not continue a UTF-8 sequence starts a character.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void BaseInputView::Awake() {
  UIInputView::Awake();
  // Chosen once on waking, so the limit flags must be set before then to affect the content type.
  SetContentType(HasValueLimit() ? ContentType::IntegerNumber : ContentType::Standard);
  // A copy of a woken input carries the original's listeners in its copied events: drop them.
  onValueChanged.Remove(_valueChangedToken);
  onSelect.Remove(_selectToken);
  onEndEdit.Remove(_endEditToken);
  std::weak_ptr<BaseInputView> weak = SharedAs<BaseInputView>();
  // A destroyed component can still be held in memory by someone, so a successful lock is not
  // enough; the handlers do nothing in either case.
  const auto live = [weak]() -> std::shared_ptr<BaseInputView> {
    auto self = weak.lock();
    return self && !self->IsDestroyed() ? self : nullptr;
  };
  _valueChangedToken = onValueChanged.Add([live](const std::string&) {
    if (auto self = live()) self->HandleValueChanged();
  });
  _selectToken = onSelect.Add([live](const std::string&) {
    if (auto self = live()) self->HandleSelect();
  });
  _endEditToken = onEndEdit.Add([live](const std::string&) {
    if (auto self = live()) self->HandleEndEdit();
  });
}

void BaseInputView::OnDestroy() {
  onValueChanged.Remove(_valueChangedToken);
  onSelect.Remove(_selectToken);
  onEndEdit.Remove(_endEditToken);
  UIInputView::OnDestroy();
}

bool BaseInputView::IsValidCharacterCountRange() const {
  const auto length = static_cast<std::int64_t>(CountCharacters(text()));
  return _characterCountMin <= length && length <= _characterCountMax;
}

bool BaseInputView::IsValidCharacterSetRegex() const {
  const auto* pattern = Pattern();
  return pattern != nullptr && pattern->Matches(text());
}

void BaseInputView::SetStyle(StyleBootstrap::State state) {
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(state);
}

void BaseInputView::SetPlaceholder(const std::string& text) {
  if (auto* placeholder = _placeHolderText.get()) placeholder->SetText(text);
}

void BaseInputView::ResetInputFieldToBaseSettings() {
  SetPlaceholder(_minValueLimit.GetLocalizedString({Engine::FormatArg(_minValue)}));
  SetText("");
}

void BaseInputView::ResetInputFieldMinMaxPlaceHolder(const Engine::LocalizedString& placeHolderLocalizedString) {
  const std::string min = Engine::Format("{0:N0}", {Engine::FormatArg(_minValue)});
  const std::string max = Engine::Format("{0:N0}", {Engine::FormatArg(_maxValue)});
  SetPlaceholder(placeHolderLocalizedString.GetLocalizedString({Engine::FormatArg(min), Engine::FormatArg(max)}));
  SetText("");
}

const internal::CompiledPattern* BaseInputView::Pattern() const {
  // A pattern that failed to compile is cached as well, so its error is logged once per pattern
  // text and not on every validation. The returned pointer belongs to _pattern and must not be
  // kept across a change of _characterSetRegex.
  if (!_pattern || _pattern->source != _characterSetRegex) {
    auto compiled = std::make_shared<internal::CompiledPattern>(_characterSetRegex);
    if (!compiled->pattern)
      Core::Log::Error(Core::LogChannel::UI, "The character pattern \"" + _characterSetRegex + "\" is no valid regular expression.", this);
    _pattern = std::move(compiled);
  }
  return _pattern->pattern ? _pattern.get() : nullptr;
}

void BaseInputView::HandleValueChanged() {
  if (_validateOnValueChanged) Validate();
}

void BaseInputView::HandleSelect() {
  if (_validateOnSelect) Validate();
  if (!_hasNumberFormat || text().empty()) return;
  const auto parsed = ParseInt64(text(), _numberStyle, Engine::Culture::Current());
  // Where _numberStyle accepts group separators, "1,250" becomes "1250" in a culture that groups
  // with commas. Digits past 64 bits are not Ok either, so that text stays.
  if (parsed.status == Int64ParseStatus::Ok) SetTextWithoutNotify(std::to_string(parsed.value));
}

void BaseInputView::HandleEndEdit() {
  // Validation comes before formatting, so the number that gets formatted is the one the limits
  // left.
  if (_validateOnEndEdit) Validate();
  if (!_hasNumberFormat || text().empty()) return;
  const Engine::Culture culture = Engine::Culture::Current();
  const auto parsed = ParseInt64(text(), _numberStyle, culture);
  if (parsed.status != Int64ParseStatus::Ok) return;
  // An unusable _numberFormat throws before the text is set, so the field keeps what it had.
  try {
    SetTextWithoutNotify(Engine::FormatNumber(Engine::FormatArg(parsed.value), _numberFormat, culture));
  } catch (const Engine::FormatException& failure) {
    Core::Log::Error(Core::LogChannel::UI, failure.Message(), this);
  }
}

void BaseInputView::Validate() {
  // Our own rewrites notify and so validate again; a consistent template settles within three
  // levels. A pattern and a minimum that rewrite each other's text (a minimum of 40 under "[0-3]+")
  // would go on for ever: stop there.
  if (_validationDepth >= kMaxValidationDepth) {
    Core::Log::Error(Core::LogChannel::UI,
                     "The input's character pattern and value limits keep rewriting each other's text; validation stopped.",
                     this);
    return;
  }
  ++_validationDepth;
  // Lowers the depth on every way out, including the multi-line return and an exception from a
  // listener; a missed decrement would use up the depth limit for good.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{_validationDepth};
  if (_hasCharacterSetRegex) ValidateCharacterSet();
  if (multiLine) return;
  if (_hasCharacterLimit) ValidateCharacterCount();
  if (HasValueLimit()) ValidateValueLimits();
}

void BaseInputView::ValidateCharacterSet() {
  const auto* pattern = Pattern();
  if (pattern == nullptr) return;
  const std::string current = text();
  auto match = pattern->FirstMatch(current);
  if (!match) {
    // Text the pattern could not be run over is not known to be allowed.
    Core::Log::Error(Core::LogChannel::UI, "The character pattern could not be matched against the text.", this);
    match = std::string();
  }
  if (*match == current) return;
  // The text is replaced before the callback runs, so the callback sees the corrected text and not
  // the rejected one.
  SetText(*match);
  Core::Extensions::SafeInvoke(onInvalidCharacterMatched);
}

void BaseInputView::ValidateCharacterCount() {
  const auto length = static_cast<std::int64_t>(CountCharacters(text()));
  const bool valid = _characterCountMin <= length && length <= _characterCountMax;
  if (auto* counter = _characterCountTextView.get())
    counter->SetText(std::to_string(length) + "/" + std::to_string(_characterCountMax));
  // The flag still holds the previous verdict, negated, so equality means the verdict has flipped.
  // With a minimum of 3, going from "abc" to "ab" makes both false: the flag becomes true and the
  // style Highlighted.
  if (_isInvalidCharacterCountRange == valid) {
    _isInvalidCharacterCountRange = !valid;
    SetStyle(valid ? StyleBootstrap::State::Default : StyleBootstrap::State::Highlighted);
  } else {
    SetStyle(StyleBootstrap::State::Default);
  }
}

void BaseInputView::ValidateValueLimits() {
  const std::string current = text();
  // A lone "-" is kept so that a negative number can be typed at all.
  if (current.empty() || !_hasNumberFormat || current == "-") return;
  const auto parsed = ParseInt64(current, _numberStyle, Engine::Culture::Invariant());
  // Only unreadable text leaves here. Digits past 64 bits go on with the saturated value, so under
  // a maximum of 1000 a 30-digit number becomes "1000".
  if (parsed.status == Int64ParseStatus::Invalid) return;
  const std::int64_t value = parsed.value;
  // Without a minimum the lower bound is 0, so with only a maximum of 100 the text "-5" fails both
  // limit tests below and is clamped to "0".
  const std::int64_t lower = _hasMinValueLimit ? _minValue : 0;
  const std::int64_t upper = _hasMaxValueLimit ? _maxValue : std::numeric_limits<std::int64_t>::max();
  // Must come before the clamp, since std::clamp is undefined when its lower bound exceeds its
  // upper one.
  if (lower > upper) {
    Core::Log::Error(Core::LogChannel::UI,
                     "The value range " + std::to_string(lower) + ".." + std::to_string(upper) +
                         " of the input has its minimum above its maximum; the text is kept.",
                     this);
    return;
  }
  if (_hasMinValueLimit && value <= _minValue) {
    const std::string text = std::to_string(_minValue);
    SetText(text);
    // Listeners notified by SetText may have changed the text again; this second, silent write
    // makes the limit the final value.
    SetTextWithoutNotify(text);
  } else if (_hasMaxValueLimit && value >= _maxValue) {
    const std::string text = std::to_string(_maxValue);
    SetText(text);
    SetTextWithoutNotify(text);
  } else {
    // Even a number inside the range is rewritten in plain form: in 0..100, "007" becomes "7".
    SetTextWithoutNotify(std::to_string(std::clamp(value, lower, upper)));
  }
}

}  // namespace Orvex::UI
