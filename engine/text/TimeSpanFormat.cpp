/*
 * Writes a time span in a standard one-letter format or by a custom pattern. The value is first
 * split into a sign flag and unsigned parts, from which both ways print. Standard formats put '-'
 * before a negative span; custom patterns print the parts without a sign. A pattern is read from
 * left to right, one run of a specifier, quoted text or escape at a time, and a format that does
 * not fit raises a FormatException.
 */
#include "engine/text/TimeSpanFormat.h"

#include <cstdint>

#include "engine/base/Exceptions.h"

namespace Engine {

namespace {

[[noreturn]] void Fail(std::string_view format, const char* reason) {
  throw FormatException("Format '" + std::string(format) + "' is not a valid time-span format: " + reason + ".");
}

struct Parts {
  bool negative;
  uint64_t days;
  int hours, minutes, seconds;
  int fraction;  // ticks within the second, 0-9999999
};

Parts Split(TimeSpan value) {
  const int64_t ticks = value.Ticks();
  // Negating as unsigned also covers the lowest int64_t, whose magnitude 2^63 has no int64_t
  // value.
  const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  constexpr uint64_t kSecond = TimeSpan::kTicksPerSecond;
  const uint64_t totalSeconds = magnitude / kSecond;
  // 86400 is the number of seconds in a day. 93784 seconds give 1 day, 26 % 24 = 2 hours, 1563 %
  // 60 = 3 minutes and 4 seconds.
  return {ticks < 0, totalSeconds / 86400, static_cast<int>(totalSeconds / 3600 % 24),
          static_cast<int>(totalSeconds / 60 % 60), static_cast<int>(totalSeconds % 60), static_cast<int>(magnitude % kSecond)};
}

// The width is a minimum: 123 with width 2 stays "123".
void AppendPadded(std::string& out, uint64_t value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Leading zeros carry the place value: 5000 ticks are "0005000". The subtraction relies on a
// fraction of at most seven digits.
std::string Fraction7(int fraction) {
  std::string digits = std::to_string(fraction);
  digits.insert(0, 7 - digits.size(), '0');
  return digits;
}

// Length of the run of equal characters starting at `at`, at least 1. Callers skip n - 1
// characters and leave the last step to their loop.
std::size_t Repeat(std::string_view format, std::size_t at) {
  std::size_t end = at + 1;
  while (end < format.size() && format[end] == format[at]) ++end;
  return end - at;
}

// For 1 day, 2:03:04.5 and a '.' separator, 'c' gives "1.02:03:04.5000000", 'g' gives
// "1:2:03:04.5" and 'G' gives "1:02:03:04.5000000". The 'c' form, shared by 't' and 'T', ignores
// the culture.
void AppendStandard(std::string& out, const Parts& p, char letter, const Culture& culture) {
  if (p.negative) out += '-';
  switch (letter) {
    case 'c':
    case 't':
    case 'T':
      if (p.days) {
        out += std::to_string(p.days);
        out += '.';
      }
      AppendPadded(out, static_cast<uint64_t>(p.hours), 2);
      out += ':';
      AppendPadded(out, static_cast<uint64_t>(p.minutes), 2);
      out += ':';
      AppendPadded(out, static_cast<uint64_t>(p.seconds), 2);
      if (p.fraction) {
        out += '.';
        out += Fraction7(p.fraction);
      }
      return;
    case 'g': {
      if (p.days) {
        out += std::to_string(p.days);
        out += ':';
      }
      out += std::to_string(p.hours);
      out += ':';
      AppendPadded(out, static_cast<uint64_t>(p.minutes), 2);
      out += ':';
      AppendPadded(out, static_cast<uint64_t>(p.seconds), 2);
      if (p.fraction) {
        // The fraction is not zero here, so a digit remains after trimming and the separator does
        // not end the text.
        std::string digits = Fraction7(p.fraction);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        out += culture.DecimalSeparator();
        out += digits;
      }
      return;
    }
    default:  // 'G'
      out += std::to_string(p.days);
      out += ':';
      AppendPadded(out, static_cast<uint64_t>(p.hours), 2);
      out += ':';
      AppendPadded(out, static_cast<uint64_t>(p.minutes), 2);
      out += ':';
      AppendPadded(out, static_cast<uint64_t>(p.seconds), 2);
      out += culture.DecimalSeparator();
      out += Fraction7(p.fraction);
  }
}

}  // namespace

void AppendTimeSpan(std::string& out, TimeSpan value, std::string_view format, const Culture& culture) {
  const Parts p = Split(value);
  if (format.empty()) format = "c";
  // One character means a standard format, so a lone custom specifier is written with '%': "%d"
  // has two characters and reaches the loop below.
  if (format.size() == 1) {
    const char c = format[0];
    if (c == 'c' || c == 't' || c == 'T' || c == 'g' || c == 'G') {
      AppendStandard(out, p, c, culture);
      return;
    }
    Fail(format, "a single character is no standard format");
  }
  const std::size_t start = out.size();
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    switch (c) {
      case 'd': {
        const std::size_t n = Repeat(format, i);
        if (n > 8) Fail(format, "more than eight 'd'");
        AppendPadded(out, p.days, n);
        i += n - 1;
        break;
      }
      case 'h':
      case 'm':
      case 's': {
        const std::size_t n = Repeat(format, i);
        if (n > 2) Fail(format, "a specifier is repeated more than twice");
        const int part = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
        AppendPadded(out, static_cast<uint64_t>(part), n);
        i += n - 1;
        break;
      }
      case 'f':
      case 'F': {
        const std::size_t n = Repeat(format, i);
        if (n > 7) Fail(format, "more than seven fraction digits");
        // Cuts instead of rounding: a fraction of 9999999 with "ff" gives "99".
        std::string digits = Fraction7(p.fraction).substr(0, n);
        // 'F' drops trailing zeros, so a zero fraction adds nothing.
        if (c == 'F')
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        out += digits;
        i += n - 1;
        break;
      }
      case '\\':
        if (i + 1 >= format.size()) Fail(format, "it ends with an escape");
        out += format[++i];
        break;
      case '\'':
      case '"': {
        // The closing quote must be of the same kind, so the other kind can stand inside. A
        // backslash between quotes is plain text.
        const std::size_t end = format.find(c, i + 1);
        if (end == std::string_view::npos) Fail(format, "a quote is not closed");
        out.append(format.substr(i + 1, end - i - 1));
        i = end;
        break;
      }
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') Fail(format, "'%' is not followed by a specifier");
        // '%' prints nothing itself; the next turn handles the specifier behind it.
        break;
      default:
        out.resize(start);
        Fail(format, "literal text must be escaped");
    }
  }
}

std::string FormatTimeSpan(TimeSpan value, std::string_view format, const Culture& culture) {
  std::string out;
  AppendTimeSpan(out, value, format, culture);
  return out;
}

}  // namespace Engine
