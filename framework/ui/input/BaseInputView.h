#pragma once
// The text input of every form (names, prices, sign-up): the toolkit's input field plus optional
// rules set in the template — an allowed-text pattern, a character count range with a live
// counter and a warning style, and for whole numbers a display format and minimum / maximum
// limits. Screens ask it whether the text is valid and show their own messages.
//
//   input->_hasMinValueLimit = true;  input->SetMinValueLimit(250);
//   input->_validateOnValueChanged = true;      // typing "249" leaves "250"
//   if (!input->IsValidCharacterCountRange()) ShowNameTooShort();
//
// Hooks: Awake (after the field's own wake) picks the content type (integer number with a value
// limit, else standard) and listens to the field's value-changed, select and end-edit events.
//   value changed  validation, when _validateOnValueChanged;
//   select         validation when _validateOnSelect; then, with a number format, the bare digits
//                  of the number (read in the current culture), without notification;
//   end edit       validation when _validateOnEndEdit; then, with a number format, the number
//                  written with _numberFormat in the current culture, without notification.
// A text that does not read as a number is left as it is by select and end edit.
//
// Validation, in order: (1) the pattern's first match replaces a text it does not cover (with
// notification), then onInvalidCharacterMatched; (2) a multi-line field stops; (3) the count
// range sets the counter "{length}/{max}" and the style (Highlighted when the range was just
// left, Default otherwise); (4) with a value limit and a number format, a number at or below the
// minimum becomes the minimum, at or above the maximum the maximum (each set with notification and
// again without), anything else is clamped into the range without notification; the text is read
// in the invariant culture, a lone "-" and unreadable text stay. A rewrite notifies the field's
// listeners, which validate again; setting an unchanged text notifies nobody, so this ends. A
// pattern and a minimum that keep rewriting each other's text are stopped eight validations deep
// (logged); the outermost rule's rewrite then stands.
//
// Lengths count characters (code points), not bytes. Digits past 64 bits count as the largest (or
// smallest) 64-bit number, so they meet the limits like any other number. A range whose lower
// bound (the minimum, or 0 without one) is above its upper bound is a configuration error: it is
// logged and the text is kept. The pattern runs in ICU's regular-expression engine, whose
// backtracking lives on the heap, so a pasted text of any length cannot overflow the stack; a
// pattern that fails to compile is logged and not applied, a match that exceeds the engine's
// limits is logged and leaves the empty text. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/TextGraphic.h"
#include "framework/ui/components/UIInputView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "framework/ui/text/NumberStyles.h"

namespace Orvex::UI {

namespace internal {
class CompiledPattern;
}

class BaseInputView : public UIInputView {
 public:
  Engine::TextGraphic* placeHolderText() const { return _placeHolderText.get(); }

  bool IsValidString() const { return !text().empty(); }
  bool IsValidCharacterCountRange() const;
  bool IsValidCharacterSetRegex() const;
  std::pair<int, int> GetCharacterLimitRange() const { return {_characterCountMin, _characterCountMax}; }
  void SetMinValueLimit(std::int64_t min) { _minValue = min; }
  void SetMaxValueLimit(std::int64_t max) { _maxValue = max; }
  void SetStyle(StyleBootstrap::State state);
  // Placeholder: _minValueLimit with the minimum; the text becomes empty (with notification).
  void ResetInputFieldToBaseSettings();
  // Placeholder: the given text with the minimum and maximum, each grouped without decimals
  // ("{0:N0}"); the text becomes empty (with notification).
  void ResetInputFieldMinMaxPlaceHolder(const Engine::LocalizedString& placeHolderLocalizedString);

  bool HasValueLimit() const noexcept { return _hasMinValueLimit || _hasMaxValueLimit; }
  // Runs the rules on the current text (what the three events do when configured to).
  void Validate();

  // ---- Editor data (declaration order of the template) ----------------------------------------
  Engine::ComponentRef<StyleBootstrap> _styleBootstrap;
  bool _hasCharacterLimit = false;
  int _characterCountMin = 0;
  int _characterCountMax = 0;
  Engine::ComponentRef<UITextView> _characterCountTextView;
  bool _hasNumberFormat = false;
  std::string _numberFormat;
  NumberStyles _numberStyle = NumberStyles::Integer;
  bool _hasMaxValueLimit = false;
  std::int64_t _maxValue = 2147483647;
  bool _hasMinValueLimit = false;
  std::int64_t _minValue = -2147483648LL;
  Engine::LocalizedString _minValueLimit;
  Engine::ComponentRef<Engine::TextGraphic> _placeHolderText;
  bool _hasCharacterSetRegex = false;
  std::string _characterSetRegex = "[A-Za-z0-9 ]*";
  bool _validateOnValueChanged = false;
  bool _validateOnSelect = false;
  bool _validateOnEndEdit = false;
  bool _isInvalidCharacterCountRange = false;
  // The toolkit's field has one line; a template marks its multi-line fields here.
  bool multiLine = false;

  std::function<void()> onInvalidCharacterMatched;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleValueChanged();
  void HandleSelect();
  void HandleEndEdit();
  void ValidateCharacterSet();
  void ValidateCharacterCount();
  void ValidateValueLimits();
  // The pattern compiled for _characterSetRegex (recompiled when the text changed); null when it
  // does not compile.
  const internal::CompiledPattern* Pattern() const;
  void SetPlaceholder(const std::string& text);

  // Immutable once made, so copies of the component (instantiated templates) may share it.
  mutable std::shared_ptr<const internal::CompiledPattern> _pattern;
  static constexpr int kMaxValidationDepth = 8;
  int _validationDepth = 0;  // validations in progress, nested through the field's notifications
  Engine::Event<const std::string&>::Token _valueChangedToken = 0, _selectToken = 0, _endEditToken = 0;
};

}  // namespace Orvex::UI
