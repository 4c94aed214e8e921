#pragma once
// Dates written with the platform's custom date and time patterns under a culture.
//
//   FormatDate(moment, "dd MMM", german);        // "04 März"
//   FormatDate(moment, "yyyy-MM-dd HH:mm", c);   // "2024-03-04 03:00"
//
//   d dd          day of month            ddd dddd   abbreviated / full day name
//   M MM          month number            MMM MMMM   abbreviated / full month name (the form used
//                                                    beside a day number when d or dd is present)
//   y yy yyy+     year (yy: modulo 100)   h hh H HH  12- / 24-hour hour    m mm s ss  minutes, seconds
//   f+ F+ (1-7)   fractions of a second   t tt       AM/PM designator (first letter / whole)
//   /  :          the culture's date and time separators; 'x' "x" \x literal; %c one specifier
// Standard formats (one letter): d, D, t, T, g, G use the culture's ICU date and time styles; s, u, o
// are fixed sortable forms. Other characters are copied; z, K and g (zones, eras) are not supported. FormatException (naming the format) for an
// unknown one-letter format, an unterminated quote or more than seven f. Pure; safe on any thread.
#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/time/DeviceClock.h"

namespace Engine {

std::string FormatDate(DateTime value, std::string_view format, const Culture& culture);
void AppendDate(std::string& out, DateTime value, std::string_view format, const Culture& culture);

}  // namespace Engine
