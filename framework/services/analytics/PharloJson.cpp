/*
 * Writes values as JSON text in plain ASCII. The Serialize overloads return a new string, while
 * AppendText and AppendDouble extend the caller's, and the text and double overloads are built on
 * these two. Escaping and length counting both step through UTF-8 with NextCodePoint, so they
 * agree on what one character is and how ill-formed bytes count.
 */
#include "framework/services/analytics/PharloJson.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Orvex::Analytics::PharloJson {

namespace {

constexpr UChar32 kReplacementCharacter = 0xFFFD;

// The code point at `at`, moving `at` past it; U+FFFD for a maximal ill-formed subpart. A window of
// four bytes keeps ICU's 32-bit offsets small however long the text is.
UChar32 NextCodePoint(std::string_view text, std::size_t& at) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data()) + at;
  const auto window = static_cast<int32_t>(std::min<std::size_t>(4, text.size() - at));
  int32_t used = 0;
  UChar32 c = 0;
  // Needs at least one byte left. U8_NEXT always moves forward and gives a negative value for
  // ill-formed input, so the callers' loops end on any bytes.
  U8_NEXT(bytes, used, window, c);
  at += static_cast<std::size_t>(used);
  return c < 0 ? kReplacementCharacter : c;
}

void AppendUnit(std::string& out, std::uint16_t unit) {
  static constexpr char kHex[] = "0123456789abcdef";
  const char escaped[6] = {
      '\\', 'u', kHex[unit >> 12], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
  out.append(escaped, sizeof escaped);
}

}  // namespace

void AppendText(std::string& out, std::string_view text) {
  // Room for the text and its two quotes; escapes may still make the string grow.
  out.reserve(out.size() + text.size() + 2);
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    const UChar32 c = NextCodePoint(text, at);
    switch (c) {
      case '"':
        out += "\\\"";
        // Here continue moves the for loop to the next character, skipping the general output
        // below the switch.
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\b':
        out += "\\b";
        continue;
      case '\f':
        out += "\\f";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      default:
        break;
    }
    if (c >= 32 && c <= 126) {
      out += static_cast<char>(c);
    } else if (c <= 0xFFFF) {
      AppendUnit(out, static_cast<std::uint16_t>(c));
    } else {
      AppendUnit(out, static_cast<std::uint16_t>(U16_LEAD(c)));
      AppendUnit(out, static_cast<std::uint16_t>(U16_TRAIL(c)));
    }
  }
  out += '"';
}

void AppendDouble(std::string& out, double value) {
  // NaN and the infinities leave early because to_chars would spell them nan and inf.
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "Infinity" : "-Infinity";
    return;
  }
  char buffer[64];
  // The shortest digits that read back, in exponent form, tell the decimal exponent.
  auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view digits(buffer, static_cast<std::size_t>(scientific.ptr - buffer));
  const auto e = digits.find('e');
  // atoi needs a terminated string, which the buffer is not, and accepts the sign: "+15" gives 15,
  // "-07" gives -7.
  const int exponent = std::atoi(std::string(digits.substr(e + 1)).c_str());
  if (value == 0 || (exponent >= -5 && exponent < 15)) {
    // Overwrites the buffer that digits still views, so this branch must return before digits is
    // used again. The exponent range keeps the fixed form well within 64 bytes.
    auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    out.append(buffer, fixed.ptr);
    return;
  }
  // Rebuilds the exponent with a capital E, a sign and at least two digits: 1.5e-7 becomes
  // 1.5E-07.
  out.append(digits.substr(0, e));
  out += exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
}

std::string Serialize(std::string_view text) {
  std::string out;
  AppendText(out, text);
  return out;
}

std::string Serialize(const char* text) {
  return text ? Serialize(std::string_view(text)) : "null";
}

// Without this exact match a std::string would be ambiguous between the string_view and optional
// overloads.
std::string Serialize(const std::string& text) {
  return Serialize(std::string_view(text));
}

std::string Serialize(const std::optional<std::string>& text) {
  // Only a missing text becomes null; an empty one is written as two quotes.
  return text ? Serialize(*text) : "null";
}

std::string Serialize(bool value) {
  return value ? "true" : "false";
}

std::string Serialize(std::int32_t value) {
  return std::to_string(value);
}

std::string Serialize(std::int64_t value) {
  return std::to_string(value);
}

std::string Serialize(double value) {
  std::string out;
  AppendDouble(out, value);
  return out;
}

std::string Serialize(const PharloValueList& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    if (values[i]) {
      AppendText(out, *values[i]);
    } else {
      out += "null";
    }
  }
  out += ']';
  return out;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  // Counts the raw text, without quotes or escapes: "a" followed by U+1F600 is 3 units.
  for (std::size_t at = 0; at < text.size();) units += NextCodePoint(text, at) > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace Orvex::Analytics::PharloJson
