/*
 * Turns a number and a format string into text. AppendNumber writes NaN and the infinities itself,
 * then decides whether the format is a standard letter with a precision or a custom pattern. N, F,
 * P, C and D go to ICU through a per-thread cache of formatters; X works on the integer's bits; E,
 * G, R and custom patterns are written here from a Decimal. Rounding is done on the Decimal's text
 * digits, so a tie is judged on the decimal value and not on its binary neighbour. Output is
 * appended to the caller's string, and FormatNumber is the same path with a fresh string.
 */
#include "engine/text/NumberFormat.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/text/CultureData.h"

namespace Engine {

namespace {

[[noreturn]] void Fail(std::string_view format, const std::string& reason) {
  throw FormatException("Format '" + std::string(format) + "' is not a valid number format: " + reason + ".");
}

// A decimal number: value = 0.digits x 10^point, digits without leading or trailing zeros ("" = 0).
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
  bool IsZero() const noexcept { return digits.empty(); }
};

// Restores the Decimal invariant after an edit. Dropping a leading zero moves the point, dropping
// a trailing one does not: digits "00125" with point 0 become "125" with point -2, still 0.00125.
// Zero ends as "" with point 0, which IsZero and the writers below rely on.
void Trim(Decimal& d) {
  std::size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  if (lead) {
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
}

Decimal FromUnsigned(uint64_t value, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(value);
  // An integer has all its digits before the point, so 1200 starts as "1200" with point 4 and is
  // trimmed to "12" with point 4.
  d.point = static_cast<int>(d.digits.size());
  Trim(d);
  return d;
}

Decimal FromInt(int64_t value) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic keeps the smallest int64 valid; its magnitude does not fit in
  // int64_t, so negating it as signed would overflow.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FromUnsigned(magnitude, negative);
}

// A finite double to `significant` digits, correctly rounded from its exact binary value. The
// shortest text that reads back as the value is tried first: when it has no more digits than asked
// for, it is that rounding.
Decimal FromDouble(double value, int significant) {
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  std::size_t digitCount = 0;
  // Counts mantissa digits only; the sign, the point and the exponent are left out.
  for (const char* c = text; c < end && *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') ++digitCount;
  // The second conversion asks for significant - 1 digits because one more stands before the
  // point. A float 0.1 widened to double has a 17-digit shortest text, so with 7 digits it is
  // redone as 1.000000e-01 and trimmed to "1".
  if (error != std::errc() || static_cast<int>(digitCount) > significant)
    end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, significant - 1).ptr;
  *end = '\0';
  Decimal d;
  const char* at = text;
  if (*at == '-') {
    d.negative = true;
    ++at;
  }
  for (; *at && *at != 'e'; ++at)
    if (*at >= '0' && *at <= '9') d.digits.push_back(*at);
  const int exponent = *at == 'e' ? std::atoi(at + 1) : 0;
  // The text reads d.ddd x 10^e while Decimal means 0.dddd x 10^point, hence the extra one: 125 is
  // 1.25e+02 and becomes "125" with point 3.
  d.point = exponent + 1;
  Trim(d);
  // Negative zero loses its sign here, so later code never meets a negative zero from this
  // function.
  if (d.IsZero()) d.negative = false;
  return d;
}

// Rounds to `fraction` digits after the point, halves away from zero.
void RoundFraction(Decimal& d, int fraction) {
  // The number of leading digits that survive. For 1.005 ("1005", point 1) and two decimals it is
  // 3, and the digit at index 3 decides: '5' rounds "100" up to "101".
  const long keep = static_cast<long>(d.point) + fraction;
  if (keep >= static_cast<long>(d.digits.size())) return;
  // The first digit lies at least one place right of the rounding digit, so the value is under a
  // tenth of the last kept unit and becomes zero. With keep equal to 0 the first digit still
  // decides: 0.5 to no decimals rounds up to 1.
  if (keep < 0) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    long i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
    // Every kept digit was a 9, or none was kept, so the carry makes a new leading digit and the
    // point moves right: 9.96 to one decimal goes from "99" to "100" with point 2, trimmed to "1",
    // which is 10.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    } else {
      ++d.digits[static_cast<std::size_t>(i)];
    }
  }
  Trim(d);
}

// Counts from the first digit: with point 4, asking for 3 digits means rounding at fraction -1,
// the tens. Zero has no first digit and is left alone.
void RoundSignificant(Decimal& d, int count) {
  if (!d.IsZero()) RoundFraction(d, count - d.point);
}

// ---- standard formats through ICU ----

struct Key {
  const Culture::Data* culture;
  char letter;
  int precision;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  std::size_t operator()(const Key& k) const noexcept {
    return std::hash<const void*>()(k.culture) ^ (static_cast<std::size_t>(k.letter) << 8) ^
           (static_cast<std::size_t>(k.precision + 1) << 16);
  }
};

// Gives the cached formatter for a culture, letter and precision, building it on first use.
// Capital letters take the value itself; AppendIcu alone asks for the lower-case ones, which take
// an integer mantissa. A precision of -1 means none was given and is used with 'C'.
const icu::number::LocalizedNumberFormatter& IcuFormatter(const Culture& culture, char letter, int precision) {
  // One cache per thread needs no lock. Nothing is erased and each formatter sits behind its own
  // pointer, so a returned reference stays valid when later calls add entries; AppendIcu holds one
  // while it asks for a second.
  thread_local std::unordered_map<Key, std::unique_ptr<icu::number::LocalizedNumberFormatter>, KeyHash> cache;
  const Key key{&culture.data(), letter, precision};
  if (auto it = cache.find(key); it != cache.end()) return *it->second;
  using namespace icu::number;
  auto base = NumberFormatter::with().roundingMode(UNUM_ROUND_HALFUP).sign(UNUM_SIGN_NEGATIVE);
  UnlocalizedNumberFormatter format;
  // Lower case: the same format of an integer mantissa scaled by 10^-precision (already rounded here).
  const bool scaled = letter >= 'a' && letter <= 'z';
  switch (scaled ? static_cast<char>(letter - 'a' + 'A') : letter) {
    case 'N':
      format = base.precision(Precision::fixedFraction(precision)).grouping(UNUM_GROUPING_ON_ALIGNED);
      break;
    case 'F':
      format = base.precision(Precision::fixedFraction(precision)).grouping(UNUM_GROUPING_OFF);
      break;
    case 'P':
      // The percent unit adds only the symbol, so the factor of 100 must come from the scale. In
      // the lower-case form the mantissa already contains that factor and only the 10^-precision
      // is left to undo.
      format = base.unit(icu::NoUnit::percent())
                   .scale(Scale::powerOfTen(scaled ? -precision : 2))
                   .precision(Precision::fixedFraction(precision))
                   .grouping(UNUM_GROUPING_ON_ALIGNED);
      break;
    case 'D':
      format = base.precision(Precision::integer())
                   .integerWidth(IntegerWidth::zeroFillTo(precision))
                   .grouping(UNUM_GROUPING_OFF);
      break;
    case 'C': {
      UErrorCode status = U_ZERO_ERROR;
      // US dollars stand in when ICU finds no three-letter currency for the locale.
      UChar code[4] = {u'U', u'S', u'D', 0};
      UChar found[4] = {};
      if (ucurr_forLocale(culture.LocaleId().c_str(), found, 4, &status) == 3 && U_SUCCESS(status))
        std::copy(found, found + 4, code);
      // A failed lookup leaves an error in status, and ICU calls do nothing when handed one, so it
      // is cleared before the unit is made.
      status = U_ZERO_ERROR;
      icu::CurrencyUnit unit(code, status);
      format = base.unit(unit).grouping(UNUM_GROUPING_ON_ALIGNED);
      // Without a precision the currency's own number of decimals applies, for example none for
      // the yen.
      if (precision >= 0) format = format.precision(Precision::fixedFraction(precision));
      break;
    }
  }
  // 'p' is left out because its case has already set the scale, and a second call would replace
  // that setting.
  if (scaled && letter != 'p') format = format.scale(Scale::powerOfTen(-precision));
  auto made = std::make_unique<LocalizedNumberFormatter>(format.locale(icu::Locale(culture.LocaleId().c_str())));
  return *cache.emplace(key, std::move(made)).first->second;
}

// Takes the result of a format call whose status the caller has not tested: the result carries its
// own error, which toTempString reports. The text may alias memory inside the result, so it is
// copied out while the result is alive.
void AppendFormatted(std::string& out, const icu::number::FormattedNumber& result, std::string_view format) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString& text = result.toTempString(status);
  if (U_FAILURE(status)) Fail(format, "the number could not be formatted");
  text.toUTF8String(out);
}

// Formats through ICU by the cheapest exact input: an integer, an integer mantissa with a scaled
// formatter, or decimal text as the last resort.
void AppendIcu(std::string& out, const FormatArg& value, std::string_view format, const Culture& culture, char letter,
               int precision) {
  const auto& formatter = IcuFormatter(culture, letter, precision);
  UErrorCode status = U_ZERO_ERROR;
  switch (value.kind()) {
    case FormatArg::Kind::Int:
      AppendFormatted(out, formatter.formatInt(value.AsInt(), status), format);
      return;
    case FormatArg::Kind::UInt: {
      // Values above the int64 maximum do not fit formatInt, so unsigned numbers are passed as
      // decimal text.
      const std::string digits = std::to_string(value.AsUInt());
      AppendFormatted(out, formatter.formatDecimal(digits.c_str(), status), format);
      return;
    }
    default: break;
  }
  const bool isFloat = value.kind() == FormatArg::Kind::Float;
  const double number = value.AsDouble();
  // A whole double below 1e15 has at most 15 digits, so rounding to 15 would not change it and the
  // cast to int64_t is exact.
  if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15) {
    AppendFormatted(out, formatter.formatInt(static_cast<int64_t>(number), status), format);
    return;
  }
  Decimal d = FromDouble(number, isFloat ? 7 : 15);
  if (precision >= 0 && letter != 'D') {
    // Round here (halves away from zero) and hand ICU an exact integer mantissa: much cheaper than
    // ICU's decimal-text input.
    Decimal rounded = d;
    // The percent factor is applied before rounding, so the precision counts decimals of the
    // percentage: 0.125 with P1 is rounded as 12.5 and gives mantissa 125.
    const int shift = letter == 'P' ? 2 : 0;
    rounded.point += shift;
    RoundFraction(rounded, precision);
    // Zeros that bring the trimmed digits up to a whole count of 10^-precision units. For 2.5 with
    // F2, "25" has point 1, so 1 + 2 - 2 = 1 zero makes the mantissa 250.
    const int zeros = rounded.point + precision - static_cast<int>(rounded.digits.size());
    // Passing plain 0 drops the sign, so -0.001 with F2 gives "0.00".
    if (rounded.IsZero()) {
      AppendFormatted(out, formatter.formatInt(0, status), format);
      return;
    }
    // Eighteen digits fit in int64_t whatever they are; nineteen may not. Longer numbers fall
    // through to decimal text.
    if (zeros >= 0 && static_cast<int>(rounded.digits.size()) + zeros <= 18) {
      int64_t mantissa = 0;
      for (char c : rounded.digits) mantissa = mantissa * 10 + (c - '0');
      for (int i = 0; i < zeros; ++i) mantissa *= 10;
      const auto& scaled = IcuFormatter(culture, static_cast<char>(letter - 'A' + 'a'), precision);
      AppendFormatted(out, scaled.formatInt(rounded.negative ? -mantissa : mantissa, status), format);
      return;
    }
  }
  // Uses the unrounded d and the capital-letter formatter, so here ICU does the rounding and the
  // percent scaling. The text is integer digits with an exponent: "1005" with point 1 becomes
  // 1005E-3.
  std::string text = d.negative ? "-" : "";
  if (d.IsZero()) {
    text = "0";
  } else {
    text += d.digits;
    text += 'E';
    text += std::to_string(d.point - static_cast<int>(d.digits.size()));
  }
  AppendFormatted(out, formatter.formatDecimal(icu::StringPiece(text), status), format);
}

// ---- formats written here ----

void AppendGeneral(std::string& out, Decimal d, int precision, char exponentChar, const Culture& culture) {
  RoundSignificant(d, precision);
  if (d.IsZero()) {
    out += '0';
    return;
  }
  if (d.negative) out += culture.NegativeSign();
  const int exponent = d.point - 1;
  const int length = static_cast<int>(d.digits.size());
  if (exponent > -5 && exponent < precision) {
    if (d.point <= 0) {
      out += '0';
    } else {
      out.append(d.digits, 0, static_cast<std::size_t>(std::min(d.point, length)));
      // Puts back the trailing zeros that Trim removed: "12" with point 4 is written 1200.
      if (d.point > length) out.append(static_cast<std::size_t>(d.point - length), '0');
    }
    if (length > d.point) {
      out += culture.DecimalSeparator();
      // A negative point stands for zeros between the separator and the first digit: "125" with
      // point -2 gives 0.00125.
      if (d.point < 0) out.append(static_cast<std::size_t>(-d.point), '0');
      out.append(d.digits, static_cast<std::size_t>(std::max(d.point, 0)), std::string::npos);
    }
    return;
  }
  out += d.digits[0];
  if (length > 1) {
    out += culture.DecimalSeparator();
    out.append(d.digits, 1, std::string::npos);
  }
  out += exponentChar;
  out += exponent < 0 ? '-' : '+';
  const std::string digits = std::to_string(std::abs(exponent));
  // The exponent has at least two digits here, against three in AppendScientific.
  if (digits.size() < 2) out += '0';
  out += digits;
}

void AppendScientific(std::string& out, Decimal d, int precision, char exponentChar, const Culture& culture) {
  // One digit stands before the separator, so precision decimals need precision + 1 significant
  // digits: 1234.5 with E2 keeps "123" and gives 1.23E+003.
  RoundSignificant(d, precision + 1);
  if (d.negative && !d.IsZero()) out += culture.NegativeSign();
  const std::string digits = d.IsZero() ? std::string("0") : d.digits;
  out += digits[0];
  if (precision > 0) {
    out += culture.DecimalSeparator();
    std::string fraction = digits.substr(1);
    // Trim took the trailing zeros away; they are padded back so the count of decimals is exact,
    // 1500 with E3 giving 1.500E+003.
    fraction.resize(static_cast<std::size_t>(precision), '0');
    out += fraction;
  }
  const int exponent = d.IsZero() ? 0 : d.point - 1;
  out += exponentChar;
  out += exponent < 0 ? '-' : '+';
  std::string e = std::to_string(std::abs(exponent));
  if (e.size() < 3) e.insert(0, 3 - e.size(), '0');
  out += e;
}

Decimal ToDecimal(const FormatArg& value) {
  switch (value.kind()) {
    case FormatArg::Kind::Int: return FromInt(value.AsInt());
    case FormatArg::Kind::UInt: return FromUnsigned(value.AsUInt(), false);
    case FormatArg::Kind::Float: return FromDouble(value.AsFloat(), 7);
    default: return FromDouble(value.AsDouble(), 15);
  }
}

int DefaultGeneralPrecision(const FormatArg& value, const Decimal& d) {
  switch (value.kind()) {
    case FormatArg::Kind::Int:
    // For an integer the point equals its digit count, so AppendGeneral neither rounds it nor
    // turns to scientific notation. Zero has point 0 and needs the minimum of 1.
    case FormatArg::Kind::UInt: return std::max(d.point, 1);
    case FormatArg::Kind::Float: return 7;
    default: return 15;
  }
}

bool IsInteger(const FormatArg& value) {
  return value.kind() == FormatArg::Kind::Int || value.kind() == FormatArg::Kind::UInt;
}

void AppendHex(std::string& out, const FormatArg& value, int precision, bool upper) {
  uint64_t bits = 0;
  if (value.kind() == FormatArg::Kind::Int) {
    const int64_t v = value.AsInt();
    // A negative number shows its two's complement at its own width: -1 gives eight F digits when
    // narrow and sixteen when wide.
    bits = value.IsWide() ? static_cast<uint64_t>(v) : static_cast<uint32_t>(static_cast<int32_t>(v));
  } else {
    bits = value.AsUInt();
  }
  const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string digits;
  // The loop runs at least once, so zero gives "0".
  do {
    digits.insert(digits.begin(), alphabet[bits & 15]);
    bits >>= 4;
  } while (bits);
  // The size is cast to int for a signed comparison; a precision of -1 must mean no padding, not a
  // huge unsigned width.
  if (static_cast<int>(digits.size()) < precision) out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
  out += digits;
}

// ---- custom formats ----

constexpr std::string_view kPerMille = "\u2030";

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view format) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      const std::size_t end = format.find(c, i + 1);
      // An unclosed quote runs to the end of the format, as it does in Analyse and
      // AppendCustomSection; the three scans must agree on what is literal.
      i = end == std::string_view::npos ? format.size() : end;
    } else if (c == ';') {
      out.push_back(format.substr(start, i - start));
      start = i + 1;
      // After two splits the rest is the third section, further semicolons included.
      if (out.size() == 2) break;
    }
  }
  out.push_back(format.substr(std::min(start, format.size())));
  return out;
}

// What a scan of one section learns before anything is written: rounding, scaling and padding must
// be known before the first digit goes out.
struct Layout {
  int intPlaceholders = 0;
  int firstZero = -1;  // index of the first '0' among the integer placeholders
  int fracPlaceholders = 0;
  int lastZeroFrac = 0;
  bool grouping = false;
  int scaleCommas = 0;
  int percent = 0;
  int perMille = 0;
  bool exponent = false;
};

// Length of an exponent part at `at` ("E0", "e+00"), 0 when there is none.
std::size_t ExponentLength(std::string_view s, std::size_t at) {
  std::size_t i = at + 1;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i >= s.size() || s[i] != '0') return 0;
  while (i < s.size() && s[i] == '0') ++i;
  return i - at;
}

Layout Analyse(std::string_view s) {
  Layout layout;
  bool point = false;
  int commas = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      const std::size_t end = s.find(c, i + 1);
      i = end == std::string_view::npos ? s.size() : end;
    } else if (c == '0' || c == '#') {
      if (point) {
        ++layout.fracPlaceholders;
        if (c == '0') layout.lastZeroFrac = layout.fracPlaceholders;
      } else {
        // A comma counts as grouping only once another integer placeholder follows it. Commas
        // still pending at the point or at the end divide by 1000 each: "#,##0,," groups and
        // scales by two commas, so 1234567 is written as 1.
        if (commas > 0 && layout.intPlaceholders > 0) layout.grouping = true;
        commas = 0;
        if (c == '0' && layout.firstZero < 0) layout.firstZero = layout.intPlaceholders;
        ++layout.intPlaceholders;
      }
    } else if (c == ',') {
      if (!point && layout.intPlaceholders > 0) ++commas;
    } else if (c == '.') {
      if (!point) {
        point = true;
        layout.scaleCommas += commas;
        commas = 0;
      }
    } else if (c == '%') {
      ++layout.percent;
    } else if (s.substr(i, kPerMille.size()) == kPerMille) {
      ++layout.perMille;
      i += kPerMille.size() - 1;
    } else if ((c == 'E' || c == 'e') && !layout.exponent) {
      if (const std::size_t length = ExponentLength(s, i)) {
        layout.exponent = true;
        i += length - 1;
      }
    }
  }
  if (!point) layout.scaleCommas += commas;
  return layout;
}

// Tells whether a separator belongs before a digit, given how many digits stand from it to the end
// of the integer part. With sizes 3 and 2 the boundaries fall at 3, 5, 7, so 1234567 becomes
// 12,34,567.
bool IsGroupBoundary(int digitsRight, const Culture& culture) {
  const int first = culture.GroupSize();
  const int next = culture.SecondaryGroupSize();
  if (first <= 0 || digitsRight < first) return false;
  if (digitsRight == first) return true;
  return next > 0 && (digitsRight - first) % next == 0;
}

// Writes one section for the (already sign-stripped) decimal; false when it rounds to zero.
void AppendCustomSection(std::string& out, std::string_view s, Decimal d, const Layout& layout, bool writeSign,
                         const Culture& culture) {
  // Scaling only moves the point, so it is exact, and it comes before rounding so that the
  // decimals count in the scaled number.
  d.point += 2 * layout.percent + 3 * layout.perMille - 3 * layout.scaleCommas;
  int exponentValue = 0;
  if (layout.exponent) {
    const int mantissaDigits = std::max(layout.intPlaceholders, 1);
    if (!d.IsZero()) {
      // Moves the point so that the mantissa fills the integer placeholders: 12345 with "00.0E0"
      // has point 5, so the exponent is 3 and the mantissa 12.3.
      exponentValue = d.point - mantissaDigits;
      d.point = mantissaDigits;
      RoundFraction(d, layout.fracPlaceholders);
      // Rounding may carry into one digit too many. 99960 with "00.0E0" rounds from 99.96 to
      // 100.0, so the point goes back to 2 and the exponent rises to 4, giving 10.0E4.
      if (d.point > mantissaDigits) {
        d.point = mantissaDigits;
        ++exponentValue;
      }
    }
  } else {
    RoundFraction(d, layout.fracPlaceholders);
  }
  if (writeSign && d.negative && !d.IsZero()) out += culture.NegativeSign();

  const int length = static_cast<int>(d.digits.size());
  std::string intDigits;
  if (d.point > 0) {
    intDigits.assign(d.digits, 0, static_cast<std::size_t>(std::min(d.point, length)));
    if (d.point > length) intDigits.append(static_cast<std::size_t>(d.point - length), '0');
  }
  // Integer digits are forced from the first '0' onwards: "##00" has 4 placeholders with the first
  // zero at index 2, so at least 2 digits. With only '#', a value below 1 has no integer digits
  // and 0.5 with "#.##" gives ".5".
  const int minInt = layout.firstZero >= 0 ? layout.intPlaceholders - layout.firstZero : 0;
  if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');
  std::string fraction;
  if (length > d.point) {
    if (d.point < 0) fraction.assign(static_cast<std::size_t>(-d.point), '0');
    fraction.append(d.digits, static_cast<std::size_t>(std::max(d.point, 0)), std::string::npos);
  }
  // Decimals are forced up to the last '0' and the '#' after it stay blank: 2 with "0.0##" gives
  // 2.0.
  if (static_cast<int>(fraction.size()) < layout.lastZeroFrac) fraction.resize(static_cast<std::size_t>(layout.lastZeroFrac), '0');

  const int totalInt = static_cast<int>(intDigits.size());
  const auto emitDigit = [&](int index) {
    if (layout.grouping && index > 0 && IsGroupBoundary(totalInt - index, culture)) out += culture.GroupSeparator();
    out += intDigits[static_cast<std::size_t>(index)];
  };
  int placeholder = 0;
  std::size_t fractionAt = 0;
  bool point = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\') {
      if (i + 1 < s.size()) out += s[++i];
    } else if (c == '\'' || c == '"') {
      const std::size_t end = s.find(c, i + 1);
      const std::size_t stop = end == std::string_view::npos ? s.size() : end;
      out.append(s.substr(i + 1, stop - i - 1));
      i = stop;
    } else if (c == '0' || c == '#') {
      if (point) {
        if (fractionAt < fraction.size()) out += fraction[fractionAt++];
      } else {
        // Placeholder k takes digit totalInt - intPlaceholders + k; the first takes every extra digit.
        const int digit = totalInt - layout.intPlaceholders + placeholder;
        // With 12345 and "00-00", totalInt is 5 and the first placeholder writes digits 0 and 1,
        // the others one each, giving 123-45. A negative index is a '#' with no digit to show.
        if (placeholder == 0) {
          for (int j = 0; j <= digit; ++j) emitDigit(j);
        } else if (digit >= 0) {
          emitDigit(digit);
        }
        ++placeholder;
      }
    } else if (c == ',') {
      // grouping or scaling, already applied
    } else if (c == '.') {
      if (!point) {
        point = true;
        // With no integer placeholder no other branch would write the integer digits, so they go
        // out at the point: 12.5 with ".00" gives 12.50.
        if (layout.intPlaceholders == 0 && totalInt > 0)
          for (int j = 0; j < totalInt; ++j) emitDigit(j);
        // The separator appears only when decimals follow, so 3 with "0.##" gives "3".
        if (!fraction.empty()) out += culture.DecimalSeparator();
      }
    } else if (c == '%') {
      out += culture.PercentSymbol();
    } else if (s.substr(i, kPerMille.size()) == kPerMille) {
      out += culture.PerMilleSymbol();
      i += kPerMille.size() - 1;
    } else if ((c == 'E' || c == 'e') && layout.exponent && ExponentLength(s, i)) {
      const std::size_t length = ExponentLength(s, i);
      const bool alwaysSign = s[i + 1] == '+';
      const bool hasSign = s[i + 1] == '+' || s[i + 1] == '-';
      const std::size_t zeros = length - 1 - (hasSign ? 1 : 0);
      out += c;
      if (exponentValue < 0) out += culture.NegativeSign();
      else if (alwaysSign) out += '+';
      std::string e = std::to_string(std::abs(exponentValue));
      if (e.size() < zeros) e.insert(0, zeros - e.size(), '0');
      out += e;
      i += length - 1;
    } else {
      out += c;
    }
  }
}

// Picks the section by sign and by whether the value shows as zero, then writes it. An empty
// second or third section does not count, and the first is used in its place.
void AppendCustom(std::string& out, const FormatArg& value, std::string_view format, const Culture& culture) {
  const auto sections = Sections(format);
  Decimal d = ToDecimal(value);
  std::size_t index = 0;
  bool writeSign = true;
  if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
    index = 1;
    // The negative section supplies its own marking, such as brackets, so no sign is added.
    writeSign = false;
  }
  if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) index = 2;
  Layout layout = Analyse(sections[index]);
  // A nonzero value may still round to zero under its section: 0.001 with "0.00;-0.00;zero" gives
  // "zero". The trial must scale and round as AppendCustomSection does. Exponent layouts skip the
  // rounding because their mantissa never rounds to zero.
  if (index != 2 && sections.size() >= 3 && !sections[2].empty()) {
    Decimal rounded = d;
    rounded.point += 2 * layout.percent + 3 * layout.perMille - 3 * layout.scaleCommas;
    if (!layout.exponent) RoundFraction(rounded, layout.fracPlaceholders);
    if (rounded.IsZero()) {
      index = 2;
      layout = Analyse(sections[2]);
    }
  }
  // A negative value that rounds to zero in the first section is written without a sign: -0.4 with
  // "0" gives "0".
  if (index == 0 && d.negative) {
    Decimal rounded = d;
    rounded.point += 2 * layout.percent + 3 * layout.perMille - 3 * layout.scaleCommas;
    if (!layout.exponent) RoundFraction(rounded, layout.fracPlaceholders);
    if (rounded.IsZero()) writeSign = false;
  }
  d.negative = d.negative && writeSign;
  AppendCustomSection(out, sections[index], d, layout, writeSign, culture);
}

}  // namespace

void AppendNumber(std::string& out, const FormatArg& value, std::string_view format, const Culture& culture) {
  if (!value.IsNumber()) throw ArgumentException("The value to format is not a number.", "value");
  // Handled before the format is examined, so these values ignore it, even one that would throw.
  // It also keeps the precondition of FromDouble, which takes finite values only.
  if (!IsInteger(value)) {
    const double number = value.AsDouble();
    if (std::isnan(number)) {
      out += culture.NaNSymbol();
      return;
    }
    if (std::isinf(number)) {
      if (number < 0) out += culture.NegativeSign();
      out += culture.InfinitySymbol();
      return;
    }
  }
  if (format.empty()) format = "G";
  const char letter = format[0];
  // A standard format is one letter followed by nothing but digits. "N2" qualifies; "N2x" and
  // "#,##0" are custom patterns.
  bool standard = std::isalpha(static_cast<unsigned char>(letter)) != 0;
  int precision = -1;
  for (std::size_t i = 1; standard && i < format.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(format[i]))) standard = false;
  }
  if (!standard) {
    AppendCustom(out, value, format, culture);
    return;
  }
  // A letter and at most two digits remain after this, so atoi yields 0 to 99.
  if (format.size() > 3) Fail(format, "the precision is above 99");
  if (format.size() > 1) precision = std::atoi(std::string(format.substr(1)).c_str());
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  switch (upper) {
    case 'N':
    case 'F':
    case 'P':
      AppendIcu(out, value, format, culture, upper, precision < 0 ? 2 : precision);
      return;
    case 'C':
      AppendIcu(out, value, format, culture, 'C', precision);
      return;
    case 'D':
      if (!IsInteger(value)) Fail(format, "'D' is for integers only");
      AppendIcu(out, value, format, culture, 'D', precision < 0 ? 1 : precision);
      return;
    case 'X':
      if (!IsInteger(value)) Fail(format, "'X' is for integers only");
      AppendHex(out, value, precision, letter == 'X');
      return;
    case 'E':
      AppendScientific(out, ToDecimal(value), precision < 0 ? 6 : precision, letter, culture);
      return;
    case 'G': {
      const Decimal d = ToDecimal(value);
      // "G0" behaves like "G": both take the default precision of the value's type.
      AppendGeneral(out, d, precision <= 0 ? DefaultGeneralPrecision(value, d) : precision, letter == 'g' ? 'e' : 'E',
                    culture);
      return;
    }
    case 'R': {
      if (IsInteger(value)) {
        const Decimal d = ToDecimal(value);
        AppendGeneral(out, d, DefaultGeneralPrecision(value, d), 'E', culture);
        return;
      }
      const double number = value.AsDouble();
      // Fifteen digits are kept if they read back as the same double. 0.1 + 0.2 gives 0.3 at
      // fifteen, which reads back differently, so it is redone with 17, enough for any double, and
      // written 0.30000000000000004.
      Decimal d = FromDouble(number, 15);
      int digits = 15;
      std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.point);
      if (std::strtod(text.c_str(), nullptr) != number) {
        d = FromDouble(number, 17);
        digits = 17;
      }
      AppendGeneral(out, d, digits, letter == 'r' ? 'e' : 'E', culture);
      return;
    }
    default:
      Fail(format, std::string("'") + letter + "' is no standard format");
  }
}

std::string FormatNumber(const FormatArg& value, std::string_view format, const Culture& culture) {
  std::string out;
  AppendNumber(out, value, format, culture);
  return out;
}

}  // namespace Engine
