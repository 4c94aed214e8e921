/*
 * Checks the texts made from a number of seconds: the full form, a form limited to a number of
 * units, and a form in whole days. The unit marks come from localisation tables held in static
 * settings, which the fixture loads before a test and resets after it. Tests then change the
 * language or the table entries between calls on the same formatter, so a mark or a piece of text
 * kept from an earlier call would show up in the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "engine/text/LocalizationSettings.h"
#include "framework/ui/time/TimeTextFormatter.h"

namespace Orvex::UI {
namespace {

class TimeTextFormatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings outlive a fixture, so the reset comes first, and the tables must be loaded
    // before initialisation is asked for.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
  }
  // Keeps a language or a mark set by one test from reaching the next.
  void TearDown() override { Engine::LocalizationSettings::Reset(); }

  static void Select(const std::string& code) {
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale(code));
  }
  TimeTextFormatter formatter;
};

enum class Form { Full, Limited, Days };

// Designated initialisers must follow this order of fields. The limit is passed on by the Limited
// form only, so the other rows leave it at 0.
struct Case {
  Form form;
  int seconds;
  bool showIcon = false;
  int limit = 0;
  std::string expected;
};

TEST_F(TimeTextFormatterTest, DurationsInEveryFormAndVariant) {
  // Ends with a space, so the icon is a prefix that needs no further separator.
  const std::string icon = "<sprite name=\"TI\"> ";
  // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4. The leading unit is not padded, except for seconds
  // standing alone, and the following ones have two digits. In the limited form 86700 is one day
  // and 300 seconds: the zero hours are dropped, so the minutes take the second place. A limit of
  // 0 leaves no pieces. In days, 86401 already rounds up to 2 while 86400 counts as the last day,
  // whose text keeps the icon, unlike the elapsed text of the full form.
  const Case cases[] = {
      // the four formats, with the larger unit owning its bound
      {.form = Form::Full, .seconds = 93784, .expected = "1d 02h 03m 04s"},
      {.form = Form::Full, .seconds = 86400, .expected = "1d 00h 00m 00s"},
      {.form = Form::Full, .seconds = 7384, .expected = "2h 03m 04s"},
      {.form = Form::Full, .seconds = 3600, .expected = "1h 00m 00s"},
      {.form = Form::Full, .seconds = 3599, .expected = "59m 59s"},
      {.form = Form::Full, .seconds = 184, .expected = "3m 04s"},
      {.form = Form::Full, .seconds = 60, .expected = "1m 00s"},
      {.form = Form::Full, .seconds = 59, .expected = "59s"},
      {.form = Form::Full, .seconds = 5, .expected = "05s"},
      {.form = Form::Full, .seconds = 1000000, .showIcon = true, .expected = icon + "11d 13h 46m 40s"},
      // nothing left: the elapsed text, never with the icon
      {.form = Form::Full, .seconds = 0, .expected = "Ended"},
      {.form = Form::Full, .seconds = -5, .showIcon = true, .expected = "Ended"},
      // limited units: zero pieces dropped before the limit is applied
      {.form = Form::Limited, .seconds = 86700, .limit = 2, .expected = "1d 05m"},
      {.form = Form::Limited, .seconds = 3605, .limit = 1, .expected = "1h"},
      {.form = Form::Limited, .seconds = 3605, .limit = 3, .expected = "1h 05s"},
      {.form = Form::Limited, .seconds = 93784, .limit = 10, .expected = "1d 02h 03m 04s"},
      {.form = Form::Limited, .seconds = 3605, .showIcon = true, .limit = 1, .expected = icon + "1h"},
      {.form = Form::Limited, .seconds = 0, .limit = 2, .expected = ""},
      {.form = Form::Limited, .seconds = 184, .limit = 0, .expected = ""},
      // whole days, rounded up, while more than a day is left
      {.form = Form::Days, .seconds = 90000, .expected = "2 days"},
      {.form = Form::Days, .seconds = 86401, .expected = "2 days"},
      {.form = Form::Days, .seconds = 172800, .expected = "2 days"},
      {.form = Form::Days, .seconds = 172801, .showIcon = true, .expected = icon + "3 days"},
      {.form = Form::Days, .seconds = 86400, .expected = "Last day"},
      {.form = Form::Days, .seconds = -1, .showIcon = true, .expected = icon + "Last day"},
  };
  for (const Case& c : cases) {
    // The rows share one loop, so the trace names the seconds and the form of a failing one.
    SCOPED_TRACE(testing::Message() << "seconds " << c.seconds << " form " << static_cast<int>(c.form));
    switch (c.form) {
      case Form::Full:
        EXPECT_EQ(formatter.FormatSecondsToLocalizedText(c.seconds, c.showIcon), c.expected);
        break;
      case Form::Limited:
        EXPECT_EQ(formatter.FormatSecondsToLocalizedTextLimitedTimeUnits(c.seconds, c.showIcon, c.limit), c.expected);
        break;
      case Form::Days:
        EXPECT_EQ(formatter.FormatSecondsToLocalizedDaysText(c.seconds, "Last day", c.showIcon), c.expected);
        break;
    }
  }
}

// One formatter serves the three languages, so it has to look the marks up again at each call.
TEST_F(TimeTextFormatterTest, MarksFollowTheSelectedLanguageAtEachCall) {
  EXPECT_EQ(formatter.FormatSecondsToLocalizedText(93784, false), "1d 02h 03m 04s");
  Select("de");
  EXPECT_EQ(formatter.FormatSecondsToLocalizedText(93784, false), "1T 02h 03m 04s");
  // More than a day is left, so the empty last-day text is not used: 90000 / 86400 rounds up to 2.
  EXPECT_EQ(formatter.FormatSecondsToLocalizedDaysText(90000, "", false), "2 Tage");
  Select("pl");
  EXPECT_EQ(formatter.FormatSecondsToLocalizedText(7384, false), "2g 03m 04s");
  EXPECT_EQ(formatter.FormatSecondsToLocalizedText(0, false), "Zako\u0144czono");
}

TEST_F(TimeTextFormatterTest, MarksOfSeveralLettersAreWrittenWhole) {
  // A mark that is longer than one letter, or holds letters that are format specifiers, must not
  // break the format (it would otherwise be read as specifiers and fail).
  auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
  // Stops the test if the table is absent, since the pointer is used right below.
  ASSERT_NE(table, nullptr);
  // The entries replace the marks in the loaded table. The minutes keep theirs, so the result
  // mixes long, ordinary and empty marks.
  table->AddEntry("Abbreviation_Days", "días");
  table->AddEntry("Abbreviation_Hours", "hs");
  table->AddEntry("Abbreviation_Seconds", "");
  // The empty mark leaves the bare "04" at the end.
  EXPECT_EQ(formatter.FormatSecondsToLocalizedText(93784, false), "1días 02hs 03m 04");
  EXPECT_EQ(formatter.FormatSecondsToLocalizedTextLimitedTimeUnits(93784, false, 2), "1días 02hs");
}

// The texts a call builds on its way are reused by the next: a long text (marks far longer than a
// short text's room) comes out whole, and a short one after it carries nothing of it.
TEST_F(TimeTextFormatterTest, ALongTextFormatsWholeAndTheNextShortOneAlone) {
  auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
  ASSERT_NE(table, nullptr);
  const std::string day(300, 'D'), hour(200, 'H');
  const std::string icon = "<sprite name=\"TI\"> ";
  struct Step {
    // A call is stored and not its result, so the table edits inside a step happen when the loop
    // reaches it and not while the array is built.
    std::function<std::string()> format;
    std::string expected;
  };
  const Step steps[] = {
      {[&] {
         // These long marks stay in the table for the following steps, until the last one puts
         // short marks back.
         table->AddEntry("Abbreviation_Days", day);
         table->AddEntry("Abbreviation_Hours", hour);
         return formatter.FormatSecondsToLocalizedText(93784, true);
       },
       icon + "1" + day + " 02" + hour + " 03m 04s"},
      {[&] { return formatter.FormatSecondsToLocalizedText(5, false); }, "05s"},
      {[&] { return formatter.FormatSecondsToLocalizedTextLimitedTimeUnits(86700 + 3600, true, 3); },
       icon + "1" + day + " 01" + hour + " 05m"},
      {[&] { return formatter.FormatSecondsToLocalizedTextLimitedTimeUnits(184, false, 1); }, "3m"},
      {[&] { return formatter.FormatSecondsToLocalizedTextLimitedTimeUnits(0, true, 2); }, icon},
      {[&] {
         // Back to short marks after the long ones: the same duration as in the first step now has
         // to come out short.
         table->AddEntry("Abbreviation_Days", "d");
         table->AddEntry("Abbreviation_Hours", "h");
         return formatter.FormatSecondsToLocalizedText(93784, false);
       },
       "1d 02h 03m 04s"},
  };
  // The order is part of the test: a short text has to follow a long one to show that nothing is
  // left over.
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(steps[i].format(), steps[i].expected);
  }
}

}  // namespace
}  // namespace Orvex::UI
