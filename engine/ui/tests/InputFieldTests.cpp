/*
 * Drives a text field and a dropdown with simulated taps, characters and keys, and checks the
 * text, focus and events that come out. The fixture builds the field once per test and logs its
 * events as "name:text" strings in one list, so a single comparison covers both their order and
 * what they carried. Simulated input is checked after engine.RunFrames(1) has run, while the
 * effect of calls such as SetText or SelectItem is checked at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/tests/InputTestSupport.h"

using namespace Engine;
using namespace Engine::UiTest;

namespace {

class InputFieldTest : public InputFixture {
 protected:
  InputFieldTest() {
    auto object = PlaceGraphic(*canvas, "Field", 100, 100, 400, 80);
    field = object->AddComponent<InputField>();
    auto label = Place(*object, "Label", 100, 100, 400, 80);
    text = label->AddComponent<TextGraphic>();
    // The label and the placeholder cover the same rectangle as the field's own Graphic; with both
    // out of raycasting, a tap there lands on the field's object.
    text->SetRaycastTarget(false);
    field->SetTextComponent(text.get());
    auto placeholderObject = Place(*object, "Placeholder", 100, 100, 400, 80);
    placeholder = placeholderObject->AddComponent<TextGraphic>();
    placeholder->SetRaycastTarget(false);
    field->SetPlaceholder(placeholder.get());
    field->onValueChanged.Add([this](const std::string& t) { events.push_back("changed:" + t); });
    field->onEndEdit.Add([this](const std::string& t) { events.push_back("end:" + t); });
    field->onSubmit.Add([this](const std::string& t) { events.push_back("submit:" + t); });
    field->onSelect.Add([this](const std::string& t) { events.push_back("select:" + t); });
    field->onDeselect.Add([this](const std::string& t) { events.push_back("deselect:" + t); });
  }
  // Taps inside the field's rectangle (100, 100)–(500, 180) and runs a frame to handle it. It
  // asserts nothing, so it also serves where the tap must not focus.
  void Focus() {
    input.Tap({200, 140});
    engine.RunFrames(1);
  }

  std::shared_ptr<InputField> field;
  std::shared_ptr<TextGraphic> text, placeholder;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(InputFieldTest, ContentTypesAdmitTheirCharactersOnly) {
  using T = InputField::ContentType;
  struct Case {
    T type;
    const char* typed;
    const char* expected;
  };
  // A rule may depend on what was already accepted: "-12a-3" keeps the leading minus but drops the
  // later one, and "-1.2.5" loses its second point. Name also rewrites: it fixes the case of
  // letters and reduces two spaces to one.
  const Case cases[] = {
      {.type = T::Standard, .typed = "a\nb\tc", .expected = "abc"},
      {.type = T::IntegerNumber, .typed = "-12a-3", .expected = "-123"},
      {.type = T::DecimalNumber, .typed = "-1.2.5", .expected = "-1.25"},
      {.type = T::Alphanumeric, .typed = "ab c_1!é", .expected = "abc1"},
      {.type = T::Name, .typed = "joHN  o'neil", .expected = "John O'neil"},
      {.type = T::EmailAddress, .typed = "a..b@@c.d", .expected = "a.b@c.d"},
      {.type = T::Pin, .typed = "12ab34", .expected = "1234"},
      {.type = T::Password, .typed = "s3cr3t", .expected = "s3cr3t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // One field serves all cases, so the text of the previous case is cleared before the type
    // changes.
    field->SetTextWithoutNotify("");
    field->SetContentType(c.type);
    Focus();
    input.Type(c.typed);
    engine.RunFrames(1);
    EXPECT_EQ(field->text(), c.expected);
    // The label shows one '*' per character, six for "s3cr3t", while the field keeps the real
    // text. Counting bytes with size() works because the expected password is ASCII.
    EXPECT_EQ(text->text(), c.type == T::Password ? std::string(std::string(c.expected).size(), '*') : c.expected);
    // Set from code, the same rules apply.
    field->SetTextWithoutNotify("");
    field->SetText(c.typed);
    EXPECT_EQ(field->text(), c.expected);
  }
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCodePoints) {
  field->SetCharacterLimit(5);
  // Each é takes two bytes in UTF-8, so a limit of 5 leaves ten bytes here; Backspace below must
  // then remove a whole é, not one byte.
  field->SetText("ééééééé");
  EXPECT_EQ(field->text(), "ééééé");
  Focus();
  input.Type("x");
  engine.RunFrames(1);
  EXPECT_EQ(field->text(), "ééééé");
  input.PressKey(KeyCode::Backspace);
  engine.RunFrames(1);
  EXPECT_EQ(field->text(), "éééé");
}

TEST_F(InputFieldTest, EditEventsFromSelectToSubmit) {
  Focus();
  EXPECT_TRUE(field->isFocused());
  input.Type("ab");
  engine.RunFrames(1);
  // Typed and erased within one frame, yet both steps are reported: "changed:abc", then
  // "changed:ab". The two characters of "ab" above, typed in one call, gave a single event.
  input.Type("c");
  input.PressKey(KeyCode::Backspace);
  engine.RunFrames(1);
  EXPECT_FALSE(placeholder->Enabled());
  input.PressKey(KeyCode::Return);
  engine.RunFrames(1);
  EXPECT_FALSE(field->isFocused());
  // Submit comes before end. No "deselect:" follows, because Return ends the edit but leaves the
  // field selected.
  EXPECT_EQ(events, (std::vector<std::string>{"select:", "changed:ab", "changed:abc", "changed:ab", "submit:ab", "end:ab"}));

  events.clear();
  field->SetTextWithoutNotify("");
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(placeholder->Enabled());
}

TEST_F(InputFieldTest, EscapePutsBackTheTextAndLeavingEndsTheEdit) {
  field->SetTextWithoutNotify("keep");
  Focus();
  input.Type("XY");
  engine.RunFrames(1);
  input.PressKey(KeyCode::Escape);
  engine.RunFrames(1);
  EXPECT_EQ(field->text(), "keep");
  EXPECT_FALSE(field->isFocused());

  Focus();  // focus again (the field is still selected: a tap elsewhere first)
  input.Tap({900, 1900});
  engine.RunFrames(1);
  Focus();
  // Drops the events of the earlier edits, so that the list below holds just what leaving causes:
  // the end of the edit first, then the deselection.
  events.clear();
  input.Tap({900, 1900});  // elsewhere: deselected
  engine.RunFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"end:keep", "deselect:keep"}));
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoInput) {
  field->SetInteractable(false);
  Focus();
  input.Type("abc");
  engine.RunFrames(1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, DropdownValueCaptionAndExpansion) {
  auto object = PlaceGraphic(*canvas, "Dropdown", 100, 500, 300, 60);
  auto dropdown = object->AddComponent<Dropdown>();
  auto caption = Place(*object, "Caption", 100, 500, 300, 60)->AddComponent<TextGraphic>();
  dropdown->SetCaptionText(caption.get());
  std::vector<int> values;
  dropdown->onValueChanged.Add([&](int v) { values.push_back(v); });
  dropdown->AddOptions(std::vector<std::string>{"Rating", "Age", "Price"});
  EXPECT_EQ(caption->text(), "Rating");

  dropdown->SetValue(2);
  // The clamped value is 2 again, which is no change, so no second event is recorded.
  dropdown->SetValue(9);  // clamped to the last
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(values, (std::vector<int>{2}));
  EXPECT_EQ(caption->text(), "Age");

  input.Tap({200, 530});
  engine.RunFrames(1);
  EXPECT_TRUE(dropdown->IsExpanded());
  // Picking an item closes the list and notifies, unlike SetValueWithoutNotify above: the value
  // goes from 1 to 0 and 0 is recorded.
  dropdown->SelectItem(0);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(values, (std::vector<int>{2, 0}));
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text(), "");
}
