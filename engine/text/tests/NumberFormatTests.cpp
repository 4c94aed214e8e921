/*
 * Runs FormatNumber through tables of value, format, culture and expected text, covering standard
 * formats, custom patterns, rounding, refused formats and non-finite values. A last test reads the
 * culture properties themselves: casing rule, signs and era name. Rows are independent, and each
 * failure message carries what is needed to find its row.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/text/Culture.h"

namespace Engine {
namespace {

// The culture defaults to null so that a table in which all rows share one culture can leave it
// out; such a table must pass its own Culture and not read this field.
struct NumberCase {
  FormatArg value;
  const char* format;
  const char* culture{};
  const char* expected;
};

TEST(NumberFormatTest, StandardAndCustomFormatsPerCulture) {
  // Some rows rest on less obvious rules. A trailing comma divides by a thousand, so 1234567 under
  // "#,##0," is 1234.567 and prints 1,235. A second section replaces the minus sign, hence (12.5),
  // and a third serves zero. Hexadecimal of -1 has eight digits because the argument keeps its
  // 32-bit width. -0.4 rounds to zero and loses its sign. A custom exponent has as many digits as
  // its pattern has zeros, while "E2" writes three.
  const NumberCase cases[] = {
      {.value = 1234567, .format = "N0", .culture = "en-US", .expected = "1,234,567"},
      {.value = 1234567, .format = "N0", .culture = "de-DE", .expected = "1.234.567"},
      {.value = 1234.5678, .format = "N1", .culture = "en-US", .expected = "1,234.6"},
      {.value = 1234.5678, .format = "N1", .culture = "de-DE", .expected = "1.234,6"},
      {.value = 1234, .format = "N0", .culture = "pl-PL", .expected = "1\u00A0234"},
      {.value = 3.14159, .format = "F1", .culture = "en-US", .expected = "3.1"},
      {.value = 3.14159, .format = "F3", .culture = "de-DE", .expected = "3,142"},
      {.value = 7, .format = "D2", .culture = "en-US", .expected = "07"},
      {.value = -7, .format = "D3", .culture = "en-US", .expected = "-007"},
      {.value = 0.456, .format = "P0", .culture = "en-US", .expected = "46%"},
      {.value = 0.456, .format = "P0", .culture = "de-DE", .expected = "46\u00A0%"},
      {.value = 12.3456789, .format = "0.0000", .culture = "en-US", .expected = "12.3457"},
      {.value = 12.3456789, .format = "0.0000", .culture = "de-DE", .expected = "12,3457"},
      {.value = 1234567, .format = "#,##0", .culture = "en-US", .expected = "1,234,567"},
      {.value = 1234567, .format = "#,##0", .culture = "de-DE", .expected = "1.234.567"},
      {.value = 0.25, .format = "0%", .culture = "en-US", .expected = "25%"},
      {.value = 45, .format = "0", .culture = "en-US", .expected = "45"},
      {.value = 0.5, .format = "#.00", .culture = "en-US", .expected = ".50"},
      {.value = -12.5, .format = "0.0;(0.0)", .culture = "en-US", .expected = "(12.5)"},
      {.value = 0, .format = "0;-0;'zero'", .culture = "en-US", .expected = "zero"},
      {.value = 1234567, .format = "#,##0,", .culture = "en-US", .expected = "1,235"},
      {.value = 5551234, .format = "###-####", .culture = "en-US", .expected = "555-1234"},
      {.value = 1234.5, .format = "0.00E+00", .culture = "en-US", .expected = "1.23E+03"},
      {.value = 1.5, .format = "G", .culture = "en-US", .expected = "1.5"},
      {.value = 0.1 + 0.2, .format = "", .culture = "en-US", .expected = "0.3"},
      {.value = 1e20, .format = "G", .culture = "en-US", .expected = "1E+20"},
      {.value = 255, .format = "X4", .culture = "en-US", .expected = "00FF"},
      {.value = -1, .format = "x", .culture = "en-US", .expected = "ffffffff"},
      {.value = 1234.5, .format = "E2", .culture = "en-US", .expected = "1.23E+003"},
      {.value = -0.4, .format = "N0", .culture = "en-US", .expected = "0"},
      {.value = 1.5f, .format = "F1", .culture = "en-US", .expected = "1.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.format, Culture(c.culture)), c.expected) << c.format << " in " << c.culture;
  }
}

// Halves round away from zero in every format, after the double is taken to 15 significant digits.
TEST(NumberFormatTest, HalvesRoundAwayFromZero) {
  const Culture english("en-US");
  // Binary doubles often sit just below the decimal they were written as: 2.675 is stored as
  // 2.67499..., which would round down to 2.67. Taken to 15 digits first it is 2.675 again and
  // gives 2.68. The same step turns 123456789012345.67 into 123456789012346, so its two decimals
  // print as zeros. Percent formats scale before they round: 0.12345 becomes 12.345 and then
  // 12.35.
  const NumberCase cases[] = {
      {.value = 0.5, .format = "N0", .expected = "1"},     {.value = 1.5, .format = "N0", .expected = "2"},
      {.value = 2.5, .format = "N0", .expected = "3"},     {.value = -2.5, .format = "N0", .expected = "-3"},
      {.value = 2.5, .format = "F0", .expected = "3"},     {.value = 0.125, .format = "F2", .expected = "0.13"},
      {.value = 1.005, .format = "F2", .expected = "1.01"}, {.value = 2.675, .format = "N2", .expected = "2.68"},
      {.value = 0.125, .format = "P1", .expected = "12.5%"}, {.value = 0.0125, .format = "P0", .expected = "1%"},
      {.value = 2.5, .format = "0", .expected = "3"},      {.value = -2.5, .format = "0", .expected = "-3"},
      {.value = 0.00005, .format = "0.0000", .expected = "0.0001"}, {.value = 0.005, .format = "0%", .expected = "1%"},
      {.value = 99.95, .format = "0.0", .expected = "100.0"},
      {.value = 0.12345, .format = "P2", .expected = "12.35%"},
      {.value = -0.12345, .format = "P2", .expected = "-12.35%"},
      {.value = 123456789012345.67, .format = "N2", .expected = "123,456,789,012,346.00"},
      {.value = 1e20, .format = "N0", .expected = "100,000,000,000,000,000,000"},
      {.value = 1.25e-7, .format = "F6", .expected = "0.000000"},
      {.value = 5e-7, .format = "F6", .expected = "0.000001"},
  };
  for (const auto& c : cases) {
    // Several rows share a format, so the value is printed too.
    EXPECT_EQ(FormatNumber(c.value, c.format, english), c.expected) << c.format << " of " << c.value.AsDouble();
  }
}

TEST(NumberFormatTest, BadFormatsAreFormatExceptionsNamingTheFormat) {
  const Culture english("en-US");
  // An unknown letter with a precision, a known letter with too large a precision, and a letter
  // that is not supported.
  for (const char* format : {"Z2", "N100", "B"}) {
    try {
      FormatNumber(1, format, english);
      // Reached only when no exception was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << format << " was accepted";
    } catch (const FormatException& e) {
      // The search includes the quotes, since a bare "B" could turn up elsewhere in the message.
      EXPECT_NE(e.Message().find(std::string("'") + format + "'"), std::string::npos) << e.Message();
    }
  }
  // D and X take whole numbers only; a fraction is refused rather than rounded.
  EXPECT_THROW(FormatNumber(1.5, "D2", english), FormatException);
  EXPECT_THROW(FormatNumber(1.5, "X", english), FormatException);
}

TEST(NumberFormatTest, NonFiniteValuesUseTheCultureSymbols) {
  const Culture english("en-US");
  // Non-finite values bypass the format: no digits, groups or decimals are written, only the
  // symbol, with the sign in front for negative infinity.
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "N0", english), "NaN");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0.0", english), "-\u221E");
}

}  // namespace
}  // namespace Engine

// What the framework's culture reads of a culture: the casing rule, the signs and the era name.
TEST(CultureTest, CasingSignsAndEra) {
  // Turkic casing covers Azerbaijani as well as Turkish. Swedish has U+2212 as its minus, not the
  // ASCII hyphen, so code that looks for '-' in formatted text would miss it. The invariant
  // culture's era "A.D." differs from the English "AD".
  const struct {
    const char* name;
    bool turkic;
    const char* negative;
    const char* positive;
    const char* era;
  } cases[] = {
      {"", false, "-", "+", "A.D."},
      {"en-US", false, "-", "+", "AD"},
      {"tr-TR", true, "-", "+", "MS"},
      {"az-Latn-AZ", true, "-", "+", "y.e."},
      {"sv-SE", false, "\u2212", "+", "e.Kr."},
  };
  for (const auto& c : cases) {
    const Engine::Culture culture(c.name);
    EXPECT_EQ(culture.IsInvariant(), c.name[0] == '\0') << c.name;
    EXPECT_EQ(culture.UsesTurkicCasing(), c.turkic) << c.name;
    EXPECT_EQ(culture.NegativeSign(), c.negative) << c.name;
    EXPECT_EQ(culture.PositiveSign(), c.positive) << c.name;
    EXPECT_EQ(culture.EraName(), c.era) << c.name;
  }
}
