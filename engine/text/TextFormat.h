#pragma once
// The one text-formatting layer: composite format strings and their smart-format extension.
//
// Composite (the platform's String.Format):
//   Format("{0,-6}|{1:N0}", {"Jo", 1234567}, german)            // "Jo    |1.234.567"
// A format item is {index[,alignment][:format]}: alignment pads with blanks to that width (negative:
// left-aligned), the format goes to the value's kind — numbers NumberFormat.h, dates DateFormat.h,
// time spans TimeSpanFormat.h; texts, booleans ("True"/"False") and nested texts ignore it. "{{" and
// "}}" are literal braces.
//
// Smart (localized strings):
//   SmartFormat("{0} {0:plural:day|days}", {3}, nullptr, english)            // "3 days"
//   SmartFormat("{name} has {count:plural:one item|{} items}", {}, &vars, c)  // named values
//   SmartFormat("{0:choose(1|2):first|second|other}", {2}, nullptr, c)        // "second"
// adds: named selectors and paths ("{user.name}": the variables, then a map given as argument 0; a
// nested scope first), "{}" the value in scope, nested formats ("{0:{name} ({level})}" formats the
// map argument 0), plural forms chosen by the culture's ICU plural rules (one option for every form of
// the language in the order zero, one, two, few, many, other — "other" may be left out and shares the
// last option — or one more for exactly zero in front), and choose: the value's text compared with the
// listed choices, with an optional last option for no match. "\{", "\}" and "\|" are literal (inside
// options and nested formats an unescaped '|' ends the option). A backslash is an escape only in
// smart formats: composite formats such as "d\{0}" keep it for the time-span format they build.
//
// Arguments are data: text arguments are inserted as they are and never parsed. A format string that
// does not parse, an index or name without a value, a plural of a non-number or a result longer than
// 4 MiB is a FormatException naming the format string. Pure; safe on any thread.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"

namespace Engine {

std::string Format(std::string_view format, std::span<const FormatArg> args, const Culture& culture);
inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args, const Culture& culture) {
  return Format(format, std::span<const FormatArg>(args.begin(), args.size()), culture);
}
// Under the current culture.
inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  return Format(format, args, Culture::Current());
}

std::string SmartFormat(std::string_view format, std::span<const FormatArg> args, const FormatMap* variables,
                        const Culture& culture);
inline std::string SmartFormat(std::string_view format, std::initializer_list<FormatArg> args,
                               const FormatMap* variables, const Culture& culture) {
  return SmartFormat(format, std::span<const FormatArg>(args.begin(), args.size()), variables, culture);
}

// Whether `format` parses as a composite (smart = false) or smart format string.
bool IsValidFormat(std::string_view format, bool smart);

}  // namespace Engine
