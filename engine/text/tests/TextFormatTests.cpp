/*
 * Covers the two formatters and the time-span patterns they can carry. Format handles numbered
 * items with width and format; SmartFormat adds names, nested bodies, plural forms and choices.
 * Both put argument text into the result without parsing it, and both answer bad input with
 * FormatException. Most tests pass a culture explicitly, while one checks the current culture that
 * is used when none is given.
 */
#include "engine/text/TextFormat.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/text/TimeSpanFormat.h"

namespace Engine {
namespace {

TEST(CompositeFormatTest, SeveralFormatItemsInEnglishAndGerman) {
  // A negative width pads on the right, so "Jo" gets six spaces after it; a positive one pads on
  // the left, so the seven characters of "1,234.6" get one in front. The backslash keeps the time
  // pattern's colon literal.
  constexpr std::string_view format = "[{0,-8}] {1:N0} / {2,8:N1} | {3:P0} | {4:mm\\:ss} | {5:dd MMM}";
  const auto date = DateTime::FromCivil(DateTimeKind::Utc, 2024, 3, 4, 15, 30);
  const std::initializer_list<FormatArg> args = {"Jo", 1234567, 1234.56, 0.456, TimeSpan::FromSeconds(184), date};
  EXPECT_EQ(Format(format, args, Culture("en-US")), "[Jo      ] 1,234,567 /  1,234.6 | 46% | 03:04 | 04 Mar");
  EXPECT_EQ(Format(format, args, Culture("de-DE")), "[Jo      ] 1.234.567 /  1.234,6 | 46\u00A0% | 03:04 | 04 M\u00E4rz");
}

TEST(CompositeFormatTest, TextsBooleansAndEscapedBraces) {
  const Culture english("en-US");
  // The doubled braces become single ones around {0}, whose value "{1}" is inserted as it is. A
  // text ignores the number format N0, and null prints nothing, which leaves the space at the end.
  EXPECT_EQ(Format("{{{0}}} {1} {2:N0} {3}", {"{1}", true, "x", nullptr}, english), "{{1}} True x ");
  EXPECT_EQ(Format("GMT{0}{1:D2}:{2:D2}", {"+", 5, 30}, english), "GMT+05:30");
  // Width counts characters, not bytes: the word has three characters but five bytes in UTF-8, so
  // counting bytes would add no padding at all.
  EXPECT_EQ(Format("{0,5}|{0,-5}|", {"\u00E9t\u00E9"}, english), "  \u00E9t\u00E9|\u00E9t\u00E9  |");
}

// Parsed formats are cached and found by the caller's text: formats that differ by one character
// (or only past the cached length) are never taken for each other, and long values come out whole.
TEST(CompositeFormatTest, FormatsUsedAgainAndLongValuesFormatWhole) {
  const Culture english("en-US");
  const std::string longText(10'000, 'x');
  // The two long formats agree in their first 1,503 characters and differ only in the final "!",
  // so a lookup by a shortened text would mix them up.
  const std::string longFormat = std::string(1'500, 'a') + "{0}";
  const std::string longFormatOther = std::string(1'500, 'a') + "{0}!";
  struct Case {
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
  };
  const Case cases[] = {
      {"<sprite name=\"coin\">{0:N0}", {1234567}, "<sprite name=\"coin\">1,234,567"},
      {"<sprite name=\"coin\">{0:N0}", {2000}, "<sprite name=\"coin\">2,000"},
      {"<sprite name=\"coin\">{0:N0} ", {2000}, "<sprite name=\"coin\">2,000 "},
      {"<sprite name=\"coin\">{0:N0}", {-9'223'372'036'854'775'807LL}, "<sprite name=\"coin\">-9,223,372,036,854,775,807"},
      {"[{0}]", {longText}, "[" + longText + "]"},
      {longFormat, {7}, std::string(1'500, 'a') + "7"},
      {longFormatOther, {7}, std::string(1'500, 'a') + "7!"},
      {longFormat, {8}, std::string(1'500, 'a') + "8"},
  };
  for (int round = 0; round < 2; ++round)  // the second round meets every format in the cache
    for (const Case& c : cases) {
      // The label is cut to 40 characters because some formats are over 1,500 long.
      SCOPED_TRACE(c.format.substr(0, 40));
      EXPECT_EQ(Format(c.format, std::span<const FormatArg>(c.args), english), c.expected);
    }
}

TEST(CompositeFormatTest, CurrentCultureIsEnglishUntilSet) {
  EXPECT_EQ(Culture::Current().Name(), "en-US");
  {
    // The culture applies until the end of this block; the check after it shows that the earlier
    // one is restored.
    ScopedCulture german(Culture("de-DE"));
    EXPECT_EQ(Format("{0:N1}", {1234.5}), "1.234,5");
  }
  EXPECT_EQ(Format("{0:N1}", {1234.5}), "1,234.5");
}

TEST(CompositeFormatTest, BadFormatStringsAreFormatExceptionsNamingTheString) {
  const Culture english("en-US");
  // Among them: items left open, a closing brace without a partner, a name where only a number is
  // allowed, a width that is absent or too large, an index past the single argument, an unknown
  // number format, a nested item and an empty one.
  const char* bad[] = {"{0", "{0}}", "}", "{a}", "{0:N0", "{0,}", "{1}", "{0:Z9}", "{0,99999999}", "{0:{1}}", "{}"};
  for (const char* format : bad) {
    try {
      Format(format, {42}, english);
      ADD_FAILURE() << format << " was accepted";
    } catch (const FormatException& e) {
      EXPECT_NE(e.Message().find(std::string("'") + format + "'"), std::string::npos) << e.Message();
    }
  }
}

TEST(SmartFormatTest, PluralFormsFollowTheLanguagesRules) {
  struct Case {
    const char* culture;
    const char* format;
    int count;
    const char* expected;
  };
  // Polish 22 takes the "few" form like 3, but 112 does not, because endings 12 to 14 belong to
  // "many". Russian 21 takes the "one" form, while 11 takes "many". English needs two forms; when
  // three are given the first is for zero. Inside a form, {} stands for the count.
  const Case cases[] = {
      {.culture = "en-US", .format = "{0} {0:plural:day|days}", .count = 1, .expected = "1 day"},
      {.culture = "en-US", .format = "{0} {0:plural:day|days}", .count = 2, .expected = "2 days"},
      {.culture = "en-US", .format = "{0} {0:plural:day|days}", .count = 0, .expected = "0 days"},
      {.culture = "en-US", .format = "{0:p:none|one|{} many}", .count = 0, .expected = "none"},
      {.culture = "en-US", .format = "{0:p:none|one|{} many}", .count = 5, .expected = "5 many"},
      // Polish: one, few, many ("other" for fractions shares the last form).
      {.culture = "pl-PL", .format = "{0} {0:plural:plik|pliki|plik\u00F3w}", .count = 1, .expected = "1 plik"},
      {.culture = "pl-PL", .format = "{0} {0:plural:plik|pliki|plik\u00F3w}", .count = 3, .expected = "3 pliki"},
      {.culture = "pl-PL", .format = "{0} {0:plural:plik|pliki|plik\u00F3w}", .count = 5, .expected = "5 plik\u00F3w"},
      {.culture = "pl-PL", .format = "{0} {0:plural:plik|pliki|plik\u00F3w}", .count = 22, .expected = "22 pliki"},
      {.culture = "pl-PL", .format = "{0} {0:plural:plik|pliki|plik\u00F3w}", .count = 112, .expected = "112 plik\u00F3w"},
      {.culture = "ru-RU", .format = "{0:plural:{} \u0434\u0435\u043D\u044C|{} \u0434\u043D\u044F|{} \u0434\u043D\u0435\u0439}", .count = 21, .expected = "21 \u0434\u0435\u043D\u044C"},
      {.culture = "ru-RU", .format = "{0:plural:{} \u0434\u0435\u043D\u044C|{} \u0434\u043D\u044F|{} \u0434\u043D\u0435\u0439}", .count = 24, .expected = "24 \u0434\u043D\u044F"},
      {.culture = "ru-RU", .format = "{0:plural:{} \u0434\u0435\u043D\u044C|{} \u0434\u043D\u044F|{} \u0434\u043D\u0435\u0439}", .count = 11, .expected = "11 \u0434\u043D\u0435\u0439"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SmartFormat(c.format, {c.count}, nullptr, Culture(c.culture)), c.expected) << c.format << " " << c.count;
  }
  // Seven forms are more than the formatter accepts, and a text has no plural form to choose.
  EXPECT_THROW(SmartFormat("{0:plural:a|b|c|d|e|f|g}", {1}, nullptr, Culture("en-US")), FormatException);
  EXPECT_THROW(SmartFormat("{0:plural:a|b}", {"text"}, nullptr, Culture("en-US")), FormatException);
}

TEST(SmartFormatTest, NamedValuesNestingAndChoose) {
  const Culture english("en-US");
  const FormatMap variables = {{"name", "Jo"}, {"team", FormatMap{{"city", "Reno"}, {"wins", 1200}}}};
  // A dot steps into a nested map. The variables come by pointer, and calls without names pass
  // null.
  EXPECT_EQ(SmartFormat("{name} of {team.city}: {team.wins:N0} {team.wins:plural:win|wins}", {}, &variables, english),
            "Jo of Reno: 1,200 wins");
  // Inside the body of {0:...} names are looked up in argument 0 itself, so no variables are
  // needed.
  EXPECT_EQ(SmartFormat("{0:{city} ({wins})}", {FormatMap{{"city", "Reno"}, {"wins", 3}}}, nullptr, english), "Reno (3)");
  // The options in parentheses are matched against the value's text and pair up with the forms by
  // position: 2 is the second option and gives "second", and false matches "False".
  EXPECT_EQ(SmartFormat("{0:choose(1|2):first|second|other} {1:c(True|False):yes|no}", {2, false}, nullptr, english),
            "second no");
  // One form more than there are options serves as the default. Without it a value that matches
  // nothing is an error, and so is having fewer forms than options, even when the value would
  // match.
  EXPECT_EQ(SmartFormat("{0:choose(1|2):first|second|other}", {7}, nullptr, english), "other");
  EXPECT_THROW(SmartFormat("{0:choose(1|2):first|second}", {7}, nullptr, english), FormatException);
  EXPECT_THROW(SmartFormat("{0:choose(1|2):a}", {1}, nullptr, english), FormatException);
  EXPECT_THROW(SmartFormat("{missing}", {}, &variables, english), FormatException);
  EXPECT_THROW(SmartFormat("{99999999999999999999_x}", {}, &variables, english), FormatException);  // a name, not an index
  // Both escapes work here, the backslash and the doubled brace, and the backslash also protects
  // the bar that separates forms.
  EXPECT_EQ(SmartFormat("\\{0\\} {{x}} \\|", {}, nullptr, english), "{0} {x} |");
}

TEST(SmartFormatTest, HugeResultsAndDeepNestingAreRefused) {
  const Culture english("en-US");
  // The five items together ask for 4,999,995 characters, and the call must throw instead of
  // returning them.
  EXPECT_THROW(Format("{0,999999}{0,999999}{0,999999}{0,999999}{0,999999}", {1}, english), FormatException);
  std::string deep;
  // Builds one item nested 40 levels deep, each level the plural body of the one outside it.
  for (int i = 0; i < 40; ++i) deep += "{0:p:";
  deep += "x";
  for (int i = 0; i < 40; ++i) deep += "}";
  EXPECT_THROW(SmartFormat(deep, {1}, nullptr, english), FormatException);
}

TEST(SmartFormatTest, ArgumentTextIsNeverParsed) {
  const Culture english("en-US");
  // The argument looks like a format, and a broken one; parsing it would throw or change the text.
  EXPECT_EQ(SmartFormat("Hi {0}", {"{0:plural:{1}}{"}, nullptr, english), "Hi {0:plural:{1}}{");
  EXPECT_EQ(Format("{0}", {"{9}"}, english), "{9}");
}

TEST(TimeSpanFormatTest, CustomPatternsWithEscapedSeparators) {
  const Culture english("en-US");
  struct Case {
    int64_t seconds;
    const char* format;
    const char* expected;
  };
  // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds. Specifiers show parts and not
  // totals, so "hh" prints 02 and the day is lost unless the pattern asks for it. Custom patterns
  // drop the minus sign, as -184 shows, while the standard "g" keeps it.
  const Case cases[] = {
      {.seconds = 184, .format = "mm\\:ss", .expected = "03:04"},
      {.seconds = 3 * 3600 + 7 * 60 + 9, .format = "hh\\:mm\\:ss", .expected = "03:07:09"},
      {.seconds = 93784, .format = "hh\\:mm\\:ss", .expected = "02:03:04"},
      {.seconds = 93784, .format = "d\\d\\ hh\\h\\ mm\\m\\ ss\\s", .expected = "1d 02h 03m 04s"},
      {.seconds = 7384, .format = "h\\h\\ mm\\m", .expected = "2h 03m"},
      {.seconds = 5, .format = "ss\\s", .expected = "05s"},
      {.seconds = 93784, .format = "ddd' days'", .expected = "001 days"},
      {.seconds = -184, .format = "mm\\:ss", .expected = "03:04"},
      {.seconds = 93784, .format = "c", .expected = "1.02:03:04"},
      {.seconds = -65, .format = "g", .expected = "-0:01:05"},
      {.seconds = 59, .format = "%s", .expected = "59"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTimeSpan(TimeSpan::FromSeconds(c.seconds), c.format, english), c.expected) << c.format;
  }
  // The added ticks are an eighth of a second. Four digits would be 1250; F drops the trailing
  // zero, leaving 125.
  EXPECT_EQ(FormatTimeSpan(TimeSpan(TimeSpan::kTicksPerSecond + 1'250'000), "s\\.fff\\|FFFF", english), "1.125|125");
  // A single "d" is read as a standard format and there is none by that letter, which is why "%s"
  // above needs its percent sign. The others are an unescaped colon, too many h or d, a dangling
  // backslash and an open quote.
  for (const char* bad : {"mm:ss", "hhh", "d", "mm\\", "'open", "ddddddddd"}) {
    EXPECT_THROW(FormatTimeSpan(TimeSpan::FromSeconds(1), bad, english), FormatException) << bad;
  }
}

}  // namespace
}  // namespace Engine
