/*
 * Formats one fixed UTC moment through a table of patterns and cultures, then tries malformed
 * patterns that must each throw FormatException. A failed expectation does not stop the loop, so
 * one run reports every failing row with its pattern and culture.
 */
#include "engine/text/DateFormat.h"

#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"

namespace Engine {
namespace {

TEST(DateFormatTest, CustomPatternsUseTheCulturesNames) {
  const auto moment = DateTime::FromCivil(DateTimeKind::Utc, 2024, 3, 4, 15, 30, 5, 120000);
  struct Case {
    const char* culture;
    const char* format;
    const char* expected;
  };
  // A letter on its own is a whole standard format, but inside a longer pattern it is a specifier:
  // "M" gives "March 4", while the M in the 'Day' row gives just 3.
  const Case cases[] = {
      {.culture = "en-US", .format = "dd MMM", .expected = "04 Mar"},
      {.culture = "de-DE", .format = "dd MMM", .expected = "04 M\u00E4rz"},
      {.culture = "en-US", .format = "MMMM d, yyyy", .expected = "March 4, 2024"},
      {.culture = "ru-RU", .format = "MMMM", .expected = "\u043C\u0430\u0440\u0442"},
      {.culture = "ru-RU", .format = "d MMMM", .expected = "4 \u043C\u0430\u0440\u0442\u0430"},  // beside a day number
      {.culture = "en-US", .format = "dddd hh:mm:ss.fff tt", .expected = "Monday 03:30:05.120 PM"},
      {.culture = "de-DE", .format = "dd/MM/yy HH:mm", .expected = "04.03.24 15:30"},
      {.culture = "en-US", .format = "'Day' d \\o\\f M", .expected = "Day 4 of 3"},
      {.culture = "", .format = "s", .expected = "2024-03-04T15:30:05"},
      {.culture = "en-US", .format = "M", .expected = "March 4"},
      {.culture = "de-DE", .format = "m", .expected = "4. M\u00E4rz"},
      // Offsets and eras: a UTC value shows +00 and Z whatever offset is given.
      {.culture = "en-US", .format = "HH zzz K gg", .expected = "15 +00:00 Z AD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDate(moment, c.format, Culture(c.culture), 3600), c.expected) << c.format << " in " << c.culture;
  }
  // In order: an unknown letter, an unclosed quote, eight f, a backslash with nothing to escape,
  // and a % with no specifier after it.
  for (const char* bad : {"Q", "'open", "ffffffff", "dd\\", "HH %"}) {
    EXPECT_THROW(FormatDate(moment, bad, Culture("en-US")), FormatException) << bad;
  }
}

}  // namespace
}  // namespace Engine
