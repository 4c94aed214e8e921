/*
 * Text is stored as UTF-8 but edited as code points: each edit decodes it, passes new characters
 * through ValidateAfter, and ends in Set, the one place where the stored text changes, the label
 * follows and listeners hear of it. Activating remembers the text for Escape, OnUpdateSelected
 * then applies the frame's polled input while focused, and DeactivateInputField closes the edit
 * with onEndEdit. Changing the limit or content type sends the current text through the same path,
 * so it always fits the rules in force.
 */
#include "engine/ui/InputField.h"

#include <unicode/uchar.h>

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextGraphic.h"

namespace Engine {

namespace {

std::u32string Decode(std::string_view text) {
  std::u32string out;
  // The loop has no step of its own; the decoder advances i past each sequence.
  for (std::size_t i = 0; i < text.size();) out += RichTextParser::DecodeUtf8(text, i);
  return out;
}

std::string Encode(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) RichTextParser::AppendUtf8(out, c);
  return out;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

char32_t InputField::Validate(const std::string& text, char32_t c) const { return ValidateAfter(Decode(text), c); }

// Judges c only by what stands before it, so text is built left to right. The result may differ
// from c (Name changes case), and callers must store the result. Zero means refused.
char32_t InputField::ValidateAfter(const std::u32string& current, char32_t c) const {
  const std::size_t pos = current.size();
  const char32_t previous = pos > 0 ? current.back() : 0;
  if (c == U'\n' || c == U'\r' || c == 0 || u_iscntrl(static_cast<UChar32>(c))) return 0;
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
    case ContentType::Custom: return c;
    case ContentType::Pin: return IsDigit(c) ? c : 0;
    case ContentType::IntegerNumber:
      if (IsDigit(c)) return c;
      return c == U'-' && pos == 0 ? c : 0;
    // Partial input has to pass while typing, so "-" or "." alone is accepted; the text need not
    // parse as a number.
    case ContentType::DecimalNumber:
      if (IsDigit(c)) return c;
      if (c == U'-' && pos == 0) return c;
      if (c == U'.' && current.find(U'.') == std::u32string::npos) return c;
      return 0;
    case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
    case ContentType::Name: {
      const auto u = static_cast<UChar32>(c);
      if (u_isalpha(u)) {
        // Only the start or a space begins a word, so "o'BRIEN ann" becomes "O'brien Ann".
        const bool wordStart = pos == 0 || previous == U' ';
        return static_cast<char32_t>(wordStart ? u_toupper(u) : u_tolower(u));
      }
      if (c == U'\'') return pos > 0 && previous != U' ' && previous != U'\'' && current.find(U'\'') == std::u32string::npos ? c : 0;
      if (c == U' ') return pos > 0 && previous != U' ' && previous != U'\'' ? c : 0;
      return 0;
    }
    case ContentType::EmailAddress: {
      if (IsDigit(c) || IsAsciiLetter(c)) return c;
      if (c == U'@') return current.find(U'@') == std::u32string::npos ? c : 0;
      if (c == U'.') return pos > 0 && previous != U'.' ? c : 0;
      static constexpr std::u32string_view kPunctuation = U"!#$%&'*+-/=?^_`{|}~";
      return kPunctuation.find(c) != std::u32string_view::npos ? c : 0;
    }
  }
  return 0;
}

std::string InputField::Filter(const std::string& text) const {
  std::u32string out;
  for (char32_t c : Decode(text)) {
    if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
    // Checked against the accepted characters, not the raw input: as an integer "x-5" gives "-5",
    // because the refused x leaves '-' at the start. The limit likewise counts only what was
    // accepted.
    if (const char32_t accepted = ValidateAfter(out, c)) out += accepted;
  }
  return Encode(out);
}

void InputField::Set(const std::string& text, bool sendCallback) {
  // Callers pass text_ itself when rules change, so the result is built apart before text_ is
  // overwritten.
  const std::string filtered = Filter(text);
  // Compared after filtering, so input that reduces to the current text raises nothing, and a
  // listener that sets the same text again does not recurse.
  if (filtered == text_) return;
  text_ = filtered;
  UpdateLabel();
  if (sendCallback) onValueChanged.Raise(text_);
}

void InputField::SetCharacterLimit(int limit) {
  // A negative limit becomes 0, no limit; a tighter one trims the current text at once and raises
  // onValueChanged.
  characterLimit_ = limit < 0 ? 0 : limit;
  SetText(text_);
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  SetText(text_);
  // Needed even though SetText refreshes the label: when the text survives unchanged Set returns
  // early, yet switching to or from Password changes what is shown.
  UpdateLabel();
}

void InputField::SetTextComponent(TextGraphic* text) {
  textComponent_ = text;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (TextGraphic* label = textComponent_.get()) {
    if (contentType_ == ContentType::Password) {
      // One asterisk per code point, not per byte: a two-byte "é" shows one.
      label->SetText(std::string(Decode(text_).size(), '*'));
    } else {
      label->SetText(text_);
    }
  }
  if (Graphic* placeholder = placeholder_.get()) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  // An edit in progress is left alone; otherwise a click into a focused field would overwrite the
  // text Escape restores.
  if (!IsActive() || !IsInteractable() || focused_) return;
  focused_ = true;
  originalText_ = text_;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before raising, so a listener that deactivates the field again does not cause a second
  // onEndEdit.
  focused_ = false;
  onEndEdit.Raise(text_);
}

void InputField::Append(std::string typed) {
  std::u32string next = Decode(text_);
  for (char32_t c : Decode(typed)) {
    if (characterLimit_ > 0 && static_cast<int>(next.size()) >= characterLimit_) break;
    if (const char32_t accepted = ValidateAfter(next, c)) next += accepted;
  }
  // Stored once for the whole batch, so several characters typed in a frame raise one
  // onValueChanged.
  SetText(Encode(next));
}

void InputField::Backspace() {
  std::u32string chars = Decode(text_);
  if (chars.empty()) return;
  chars.pop_back();
  SetText(Encode(chars));
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
  onSelect.Raise(text_);
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  onDeselect.Raise(text_);
  Selectable::OnDeselect(eventData);
}

// Resumes editing in a field that is still selected after a submit or Escape ended its edit, when
// no new OnSelect would come.
void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Restored before the edit ends, so onEndEdit receives the original text. Anything typed in
    // this frame is dropped.
    SetText(originalText_);
    DeactivateInputField();
    eventData.Use();
    return;
  }
  // Text goes in before Backspace: "ab" typed in the same frame as Backspace adds just "a".
  if (!Input::inputString().empty()) Append(Input::inputString());
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  eventData.Use();
}

void InputField::OnSubmit(BaseEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  // The first submit on an unfocused field only starts editing; the next one submits.
  if (!focused_) {
    ActivateInputField();
    return;
  }
  onSubmit.Raise(text_);
  DeactivateInputField();
}

void InputField::OnDisable() {
  // Dropped without onEndEdit; a deactivation reached after this finds no focus and returns early.
  focused_ = false;
  Selectable::OnDisable();
}

}  // namespace Engine
