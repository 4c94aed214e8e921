#pragma once
// Numbers written with the platform's numeric format strings under a culture.
//
//   FormatNumber(1234567, "N0", german);         // "1.234.567"
//   FormatNumber(0.125, "P1", english);          // "12.5%"
//   FormatNumber(2.5, "0", english);             // "3": halves round away from zero
//   FormatNumber(42, "D5", english);             // "00042"
//
// Standard formats: a letter and an optional precision 0-99 — C currency, D integer digits, E
// scientific, F fixed, G general, N grouped, P percent, R round trip, X hexadecimal (integers only for
// D and X). C, D, F, N and P go through ICU's number formatter with the culture's patterns and its
// rounding mode set to half-up (halves away from zero, as the platform rounds).
// Any other text is a custom format: 0 and # digit placeholders, "." the decimal point, "," grouping
// (or, right of the last digit placeholder, division by 1000), % and ‰ (scaling by 100 and 1000),
// E0 / E+0 / e-0 exponents, ';' separating the positive, negative and zero sections, \x and quoted
// text literal; other characters are copied.
// A double is first taken to 15 significant digits (a float to 7), the precision the platform
// formats with, so 1.005 with "F2" gives "1.01". An empty format is "G".
// FormatException (naming the format) for an unknown standard letter, a precision above 99 or an
// integer-only format given a fraction. Pure; safe on any thread.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"

namespace Engine {

// Any numeric FormatArg (Int, UInt, Double, Float); ArgumentException for other kinds.
std::string FormatNumber(const FormatArg& value, std::string_view format, const Culture& culture);
// Appends instead of returning (the composite formatter's path).
void AppendNumber(std::string& out, const FormatArg& value, std::string_view format, const Culture& culture);

}  // namespace Engine
