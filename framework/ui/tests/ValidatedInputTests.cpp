/*
 * Checks an input field that rewrites its own text by pattern, number limits and number format,
 * and the integer parser for such text. The fixture builds the input on an inactive object, each
 * test sets its rules, and Wake then activates the object so that the input starts with them. From
 * there SetText drives validation through the value-changed event, while the end-edit and select
 * events are raised by hand. Recorded changes, style states and invalid-match counts show how
 * often the input reacted, not just the text it ended with. The parser is tested apart from the
 * fixture, from a table of texts, styles and cultures.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "framework/ui/input/BaseInputView.h"
#include "framework/ui/input/Int64Parsing.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using State = StyleBootstrap::State;

// Records every style state the input applies.
class RecordingStyle : public StyleBootstrap::BaseStyleData {
 public:
  // The log is borrowed, not owned; the fixture passes the address of its `styles` vector.
  explicit RecordingStyle(std::vector<State>* log) : log_(log) {}
  void ApplyStyles(State state) override { log_->push_back(state); }

 private:
  std::vector<State>* log_;
};

class ValidatedInputTest : public Testing::UiComponentFixture {
 protected:
  ValidatedInputTest() {
    canvas = MakeCanvas();
    object = MakeUi("input", canvas.get());
    // The object is made inactive before the components are added, so the input does not wake with
    // default rules before the test has set its own.
    object->SetActive(false);
    input = object->AddComponent<BaseInputView>();
    auto style = object->AddComponent<StyleBootstrap>();
    style->_styleData = std::vector<std::shared_ptr<StyleBootstrap::BaseStyleData>>{std::make_shared<RecordingStyle>(&styles)};
    input->_styleBootstrap = style.get();
    counter = MakeUi("counter", object.get())->AddComponent<UITextView>();
    input->_characterCountTextView = counter.get();
    placeholder = MakeUi("placeholder", object.get())->AddComponent<UITextView>();
    input->_placeHolderText = placeholder.get();
    // Counts the calls, since several tests depend on the event firing exactly once and not again
    // for the rewritten text.
    input->onInvalidCharacterMatched = [this] { ++invalidMatches; };
  }
  // Records what the field raises (ahead of the input's own listener), then wakes the input with
  // the rules the test set.
  void Wake() {
    // Being first in line matters for the order of `changes`: the typed text is recorded before
    // the input's own listener replaces it and raises the event again, as in "249" then "250".
    input->onValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
    object->SetActive(true);
  }
  // Both limits are stored whatever the flags say; `hasMin` and `hasMax` decide whether they
  // apply. The call ends in Wake, so other rules, such as a pattern, have to be set before it.
  void NumberField(std::int64_t min, std::int64_t max, bool hasMin, bool hasMax) {
    input->_hasNumberFormat = true;
    input->_numberFormat = "N0";
    input->_hasMinValueLimit = hasMin;
    input->_hasMaxValueLimit = hasMax;
    input->SetMinValueLimit(min);
    input->SetMaxValueLimit(max);
    input->_validateOnValueChanged = true;
    Wake();
  }
  // These raise the field's events directly with the current text, so no focus or pointer input
  // has to be simulated.
  void Select() { input->onSelect.Raise(input->text()); }
  void EndEdit() { input->onEndEdit.Raise(input->text()); }

  std::shared_ptr<Engine::GameObject> canvas, object;
  std::shared_ptr<BaseInputView> input;
  std::shared_ptr<UITextView> counter, placeholder;
  std::vector<State> styles;
  std::vector<std::string> changes;
  int invalidMatches = 0;
};

TEST_F(ValidatedInputTest, ThePatternKeepsItsFirstMatchAndSaysSoOnce) {
  struct Case {
    const char* pattern;
    const char* typed;
    const char* expected;
    int invalidEvents;
  };
  // The first match wins, wherever it starts. "[0-9]+" skips "ab" and keeps "12", dropping the
  // rest. A pattern ending in "*" can match nothing at the very start, so "#Team" becomes empty
  // rather than "Team".
  const Case cases[] = {
      {.pattern = "[A-Za-z ]*", .typed = "Zo\u00eb Smith", .expected = "Zo", .invalidEvents = 1},
      {.pattern = "[0-9]+", .typed = "ab12cd", .expected = "12", .invalidEvents = 1},
      {.pattern = "[A-Za-z0-9 ]*", .typed = "Team#1", .expected = "Team", .invalidEvents = 1},
      {.pattern = "[A-Za-z0-9 ]*", .typed = "#Team", .expected = "", .invalidEvents = 1},
      {.pattern = "[A-Za-z0-9 ]*", .typed = "Team 1", .expected = "Team 1", .invalidEvents = 0},
  };
  input->_hasCharacterSetRegex = true;
  input->_validateOnValueChanged = true;
  Wake();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starting from "x" without notification makes the next SetText a real change and keeps one
    // case's result out of the next.
    input->SetTextWithoutNotify("x");
    invalidMatches = 0;
    // The pattern is swapped after Wake, so the input has to use the current field value at each
    // validation and not one kept from waking.
    input->_characterSetRegex = c.pattern;
    input->SetText(c.typed);
    EXPECT_EQ(input->text(), c.expected);
    // The cut text is written back and matches in full, so the rewrite must not count as a second
    // invalid match.
    EXPECT_EQ(invalidMatches, c.invalidEvents);
  }
}

TEST_F(ValidatedInputTest, ACopyOfAWokenInputValidatesOnlyItself) {
  input->_hasCharacterSetRegex = true;
  input->_validateOnValueChanged = true;
  Wake();
  // "x#" is set silently and stays invalid on purpose: had the original reacted to its copy's
  // change, its "#" would have been cut too.
  input->SetTextWithoutNotify("x#");
  auto copyObject = Engine::Instantiate(*object, canvas.get());
  auto copy = copyObject->GetComponent<BaseInputView>();
  ASSERT_NE(copy, input);
  copy->SetText("ab#");
  EXPECT_EQ(copy->text(), "ab");
  EXPECT_EQ(input->text(), "x#") << "the original heard nothing of its copy";
}

TEST_F(ValidatedInputTest, AHundredThousandCharacterPasteIsCutWithoutExhaustingTheStack) {
  input->_hasCharacterSetRegex = true;
  input->_characterSetRegex = "[A-Za-z ]*";
  input->_validateOnValueChanged = true;
  Wake();
  // The "#" at index 99990 leaves a match of 99,990 characters, and the 9 letters after it are
  // dropped. A matcher that recursed once per character would need a call depth of about that
  // size, which is what the length is chosen to expose.
  std::string pasted(100000, 'a');
  pasted[99990] = '#';
  input->SetText(pasted);
  EXPECT_EQ(input->text(), std::string(99990, 'a'));
  EXPECT_EQ(invalidMatches, 1);
  // Validity is judged on the text after the cut, which the pattern matches in full.
  EXPECT_TRUE(input->IsValidCharacterSetRegex());
}

TEST_F(ValidatedInputTest, APatternThatDoesNotCompileIsLoggedAndNotApplied) {
  input->_hasCharacterSetRegex = true;
  // The bracket is never closed, so the pattern cannot compile. The "#" below would be cut by a
  // working letter pattern, and its survival shows that no rule was applied.
  input->_characterSetRegex = "[A-Z";
  input->_validateOnValueChanged = true;
  Wake();
  // Capturing starts after Wake, so the single expected error is the one raised by SetText.
  Engine::ConsoleCapture console;
  input->SetText("abc#");
  EXPECT_EQ(input->text(), "abc#");
  EXPECT_EQ(invalidMatches, 0);
  EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), 1u);
}

TEST_F(ValidatedInputTest, TheCounterCountsCharactersAndTheStyleFollowsTheRangeState) {
  input->_hasCharacterLimit = true;
  input->_validateOnValueChanged = true;
  input->_characterCountMin = 1;
  input->_characterCountMax = 3;
  Wake();
  input->SetText("Zo\u00eb");
  // "Zoë" takes four bytes in UTF-8 but counts as three characters, which also puts it exactly on
  // the inclusive maximum.
  EXPECT_EQ(counter->text(), "3/3");
  EXPECT_TRUE(input->IsValidCharacterCountRange());

  // A second range: leaving it highlights once; a further invalid change, and coming back, apply Default.
  input->_characterCountMin = 4;
  input->_characterCountMax = 10;
  // Drops the states applied under the first range, so the steps below judge the second range
  // alone.
  styles.clear();
  struct Step {
    const char* text;
    const char* counter;
    State style;
  };
  // The style reacts to the change of state, not to the state itself. "a" leaves the range 4 to 10
  // and highlights, "ab" is still outside and gives Default, "abcd" is back inside, and eleven
  // characters leave it again at the upper end.
  const Step steps[] = {
      {.text = "a", .counter = "1/10", .style = State::Highlighted},
      {.text = "ab", .counter = "2/10", .style = State::Default},
      {.text = "abcd", .counter = "4/10", .style = State::Default},
      {.text = "abcdefghijk", .counter = "11/10", .style = State::Highlighted},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.text);
    input->SetText(step.text);
    EXPECT_EQ(counter->text(), step.counter);
    ASSERT_FALSE(styles.empty());
    EXPECT_EQ(styles.back(), step.style);
  }
}

TEST_F(ValidatedInputTest, TheMinimumAndMaximumRewriteTheNumberAndAnUnchangedTextRaisesNothing) {
  NumberField(250, 9000, true, true);
  struct Case {
    const char* typed;
    const char* expected;
    std::vector<std::string> changes;
  };
  // The limits are inclusive, so "250" stays and raises one change. A rewritten number raises a
  // second one, and is written as bare digits ("9000") despite the "N0" format. A number too long
  // for 64 bits still counts as too large and gets the maximum, while "-" is not a number yet and
  // is left for the user to go on typing.
  const Case cases[] = {
      {.typed = "249", .expected = "250", .changes = {"249", "250"}},
      {.typed = "250", .expected = "250", .changes = {"250"}},
      {.typed = "251", .expected = "251", .changes = {"251"}},
      {.typed = "12000", .expected = "9000", .changes = {"12000", "9000"}},
      {.typed = "99999999999999999999999", .expected = "9000", .changes = {"99999999999999999999999", "9000"}},
      {.typed = "-", .expected = "-", .changes = {"-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // 1000 lies inside the limits and differs from the typed texts, so each case begins with a
    // real change; the log is cleared afterwards.
    input->SetTextWithoutNotify("1000");
    changes.clear();
    input->SetText(c.typed);
    EXPECT_EQ(input->text(), c.expected);
    EXPECT_EQ(changes, c.changes);
  }
}

TEST_F(ValidatedInputTest, WithoutAMinimumANegativeNumberIsClampedToZeroAndDigitsPast64BitsMeetTheMinimum) {
  NumberField(0, 1000, false, true);
  // The minimum flag is off here, and the lower bound is then zero instead of the smallest 64-bit
  // number.
  input->SetText("-5");
  EXPECT_EQ(input->text(), "0");

  input->_hasMinValueLimit = true;
  input->_hasMaxValueLimit = false;
  input->SetMinValueLimit(250);
  // Too many digits keep their sign in the outcome: the negative number ends at the minimum 250,
  // and the positive one, with the maximum switched off, at the largest 64-bit value.
  input->SetText("-99999999999999999999");
  EXPECT_EQ(input->text(), "250");
  input->SetText("99999999999999999999");
  EXPECT_EQ(input->text(), "9223372036854775807");
}

TEST_F(ValidatedInputTest, AMinimumAboveTheMaximumIsLoggedAndTheTextKept) {
  // "70" is below the minimum 100 and above the maximum 50, so clamping to either limit would show
  // in the text. One recorded change confirms that nothing was written back.
  NumberField(100, 50, true, true);
  Engine::ConsoleCapture console;
  input->SetText("70");
  EXPECT_EQ(input->text(), "70");
  EXPECT_EQ(changes, std::vector<std::string>{"70"});
  EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), 1u);
}

TEST_F(ValidatedInputTest, APatternAndAMinimumThatRewriteEachOtherStopWithTheMinimum) {
  // "[0-3]+" keeps "0" of "40"; the minimum 40 writes "40" back; and so on, each rewrite notifying.
  input->_hasCharacterSetRegex = true;
  input->_characterSetRegex = "[0-3]+";
  NumberField(40, 1000, true, true);
  Engine::ConsoleCapture console;
  input->SetText("40");
  // The minimum has the last word even though "40" does not fit the pattern. The check on the log
  // asks for at least one error and leaves their number open.
  EXPECT_EQ(input->text(), "40");
  EXPECT_FALSE(console.Texts(Engine::LogType::Error).empty());
}

TEST_F(ValidatedInputTest, EndingAnEditShowsTheFormattedNumberAndSelectingShowsTheBareDigits) {
  Engine::ScopedCulture german(Engine::Culture("de-DE"));
  input->_hasNumberFormat = true;
  input->_numberFormat = "N0";
  // AllowThousands is what lets selecting read "98.765" back as 98765; under Integer alone the
  // German group separator would make the text unreadable.
  input->_numberStyle = NumberStyles::Integer | NumberStyles::AllowThousands;
  input->_validateOnEndEdit = true;
  input->_validateOnSelect = true;
  Wake();
  input->SetText("98765");
  // Forgets the change raised by SetText, so that what is left in the log could come only from the
  // two reformatting steps.
  changes.clear();
  EndEdit();
  EXPECT_EQ(input->text(), "98.765");
  Select();
  EXPECT_EQ(input->text(), "98765");
  EXPECT_TRUE(changes.empty()) << "reformatting notifies nobody";

  input->SetTextWithoutNotify("12ab");  // unreadable: both leave it as it is
  EndEdit();
  EXPECT_EQ(input->text(), "12ab");
  Select();
  EXPECT_EQ(input->text(), "12ab");
}

TEST_F(ValidatedInputTest, PlaceholdersNameTheLimitsAndEmptyTheText) {
  // The localization settings are shared by the whole process, so they are reset before the test's
  // own entries are loaded and again at the end.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::InitializationOperation();
  auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
  ASSERT_NE(table, nullptr);
  table->AddEntry("Test_MinLimit", "Min {0}");
  table->AddEntry("Test_MinMax", "{0}\u2013{1}");
  input->_minValueLimit = Engine::LocalizedString("Generic", "Test_MinLimit");
  input->SetMinValueLimit(1500);
  input->SetMaxValueLimit(2000000);
  Wake();
  input->SetText("17");
  changes.clear();
  input->ResetInputFieldToBaseSettings();
  // The two placeholders write numbers differently: the limit from the base settings appears as
  // bare digits, 1500, while the minimum and maximum pair is grouped, 1,500.
  EXPECT_EQ(placeholder->text(), "Min 1500");
  EXPECT_EQ(input->text(), "");
  // Unlike reformatting, emptying the field does notify, with the empty text.
  EXPECT_EQ(changes, std::vector<std::string>{""});
  input->ResetInputFieldMinMaxPlaceHolder(Engine::LocalizedString("Generic", "Test_MinMax"));
  EXPECT_EQ(placeholder->text(), "1,500\u20132,000,000");
  Engine::LocalizationSettings::Reset();
}

TEST(Int64ParsingTest, ReadsWholeNumbersUnderTheStylesAndCulture) {
  using S = NumberStyles;
  const Engine::Culture& invariant = Engine::Culture::Invariant();
  const Engine::Culture german("de-DE");
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    const char* text;
    S styles;
    const Engine::Culture* culture;
    Int64ParseStatus status;
    std::int64_t value;
  };
  // A fraction or exponent is accepted when the result is whole: "12.00" is 12 and "25e2" is 2500,
  // but "12.5" and "25e-1" (2.5) are invalid. Sixteen hex F digits are read as two's complement,
  // hence -1. Overflow returns the nearest limit, so one above the maximum gives kMax and "-1e400"
  // gives kMin, while a zero mantissa stays 0 however large the exponent. Invalid text comes with
  // the value 0.
  const Case cases[] = {
      {.text = " -42 ", .styles = S::Integer, .culture = &invariant, .status = Int64ParseStatus::Ok, .value = -42},
      {.text = "1,234", .styles = S::Integer, .culture = &invariant, .status = Int64ParseStatus::Invalid, .value = 0},
      {.text = "1,234", .styles = S::Number, .culture = &invariant, .status = Int64ParseStatus::Ok, .value = 1234},
      {.text = "98.765", .styles = S::Integer | S::AllowThousands, .culture = &german, .status = Int64ParseStatus::Ok, .value = 98765},
      {.text = "12.00", .styles = S::Number, .culture = &invariant, .status = Int64ParseStatus::Ok, .value = 12},
      {.text = "12.5", .styles = S::Number, .culture = &invariant, .status = Int64ParseStatus::Invalid, .value = 0},
      {.text = "(15)", .styles = S::AllowParentheses, .culture = &invariant, .status = Int64ParseStatus::Ok, .value = -15},
      {.text = "15-", .styles = S::AllowTrailingSign, .culture = &invariant, .status = Int64ParseStatus::Ok, .value = -15},
      {.text = "25e2", .styles = S::Float, .culture = &invariant, .status = Int64ParseStatus::Ok, .value = 2500},
      {.text = "25e-1", .styles = S::Float, .culture = &invariant, .status = Int64ParseStatus::Invalid, .value = 0},
      {.text = "FFFFFFFFFFFFFFFF", .styles = S::AllowHexSpecifier, .culture = &invariant, .status = Int64ParseStatus::Ok, .value = -1},
      {.text = "9223372036854775807", .styles = S::Integer, .culture = &invariant, .status = Int64ParseStatus::Ok, .value = kMax},
      {.text = "-9223372036854775808", .styles = S::Integer, .culture = &invariant, .status = Int64ParseStatus::Ok, .value = kMin},
      {.text = "9223372036854775808", .styles = S::Integer, .culture = &invariant, .status = Int64ParseStatus::Overflow, .value = kMax},
      {.text = "-1e400", .styles = S::Float, .culture = &invariant, .status = Int64ParseStatus::Overflow, .value = kMin},
      {.text = "0e99999999999", .styles = S::Float, .culture = &invariant, .status = Int64ParseStatus::Ok, .value = 0},
      {.text = "-", .styles = S::Integer, .culture = &invariant, .status = Int64ParseStatus::Invalid, .value = 0},
      {.text = "", .styles = S::Integer, .culture = &invariant, .status = Int64ParseStatus::Invalid, .value = 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = ParseInt64(c.text, c.styles, *c.culture);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.value, c.value);
  }
}

}  // namespace
}  // namespace Orvex::UI
