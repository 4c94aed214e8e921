#pragma once
// Time spans written with the platform's time-span format strings.
//
//   FormatTimeSpan(TimeSpan::FromSeconds(184), "mm\\:ss", culture);          // "03:04"
//   FormatTimeSpan(TimeSpan::FromSeconds(93784), "d\\d\\ hh\\h", culture);   // "1d 02h"
//   FormatTimeSpan(span, "c", culture);                                      // "1.02:03:04"
//
// Standard formats: "c" (and "t", "T") [-][d.]hh:mm:ss[.fffffff]; "g" [-][d:]h:mm:ss[.FFFFFFF] with the
// culture's decimal separator; "G" [-]d:hh:mm:ss.fffffff. An empty format is "c".
// Custom formats: d…dddddddd whole days (at least that many digits), h hh hours, m mm minutes,
// s ss seconds (of the remainder), f…fffffff fractions of a second, F…FFFFFFF the same without
// trailing zeros; \x and 'text' or "text" are literal; %c is the one-specifier format c. Every other
// character is a FormatException, as is a repeated specifier beyond its length: literal text must be
// escaped ("mm\:ss"). Custom formats show no sign. Pure; safe on any thread.
#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

std::string FormatTimeSpan(TimeSpan value, std::string_view format, const Culture& culture);
void AppendTimeSpan(std::string& out, TimeSpan value, std::string_view format, const Culture& culture);

}  // namespace Engine
