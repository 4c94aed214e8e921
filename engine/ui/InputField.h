#pragma once
// A text input: a selectable that, while focused, takes typed text (Input::inputString), Backspace,
// Return (submit) and Escape (cancel) once per frame, and shows its text in textComponent
// (asterisks for passwords) or, when empty, the placeholder.
//
// Focus: selecting the field (a press on it, or Select()) focuses it and raises onSelect(text);
// losing the selection ends the edit: onEndEdit(text), then onDeselect(text). Return raises
// onSubmit(text) and ends the edit; Escape puts back the text from the start of the edit and ends
// it. Every change of the text raises onValueChanged(text), except SetTextWithoutNotify.
//
// Every character, typed or set, passes the content type's validation and the character limit
// (code points; 0 = none): integer (digits, a leading '-'), decimal (also one '.'), alphanumeric
// (ASCII letters and digits), name (letters, single spaces and apostrophes, each word capitalised),
// email (letters, digits, one '@', the address punctuation, no '..'), pin (digits); standard and
// password take any character but line breaks and controls. Main thread only.
#include <string>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class TextGraphic;

class InputField : public Selectable, public IUpdateSelectedHandler, public ISubmitHandler, public IPointerClickHandler {
 public:
  enum class ContentType {
    Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4, Name = 5,
    EmailAddress = 6, Password = 7, Pin = 8, Custom = 9,
  };

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;
  Event<const std::string&> onSelect;
  Event<const std::string&> onDeselect;

  const std::string& text() const noexcept { return text_; }
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }

  int characterLimit() const noexcept { return characterLimit_; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const noexcept { return contentType_; }
  void SetContentType(ContentType type);

  TextGraphic* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(TextGraphic* text);
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const noexcept { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // The character `c` as the content type admits it at the end of `text` (0: refused).
  char32_t Validate(const std::string& text, char32_t c) const;

  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnDisable() override;

 protected:
  std::string DumpKind() const override { return "input \"" + text_ + "\""; }

 private:
  char32_t ValidateAfter(const std::u32string& current, char32_t c) const;
  void Set(const std::string& text, bool sendCallback);
  std::string Filter(const std::string& text) const;
  void Append(std::string typed);
  void Backspace();
  void UpdateLabel();

  std::string text_;
  std::string originalText_;  // at the start of the edit, for Escape
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  ComponentRef<TextGraphic> textComponent_;
  ComponentRef<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace Engine
