#pragma once
// Dates written with the platform's custom date and time patterns under a culture.
//
//   FormatDate(moment, "dd MMM", german);        // "04 März"
//   FormatDate(moment, "yyyy-MM-dd HH:mm", c);   // "2024-03-04 03:00"
//
//   d dd        day of month, dd with a leading zero      ddd dddd+  abbreviated / full day name
//   M MM        month number                               MMM MMMM+  abbreviated / full month name (the
//                                                                     genitive form next to d or dd,
//                                                                     "5 марта" beside "март")
//   y yy        year modulo 100                            yyy+       the year, padded to the length
//   h hh H HH   12- and 24-hour hour                       m mm s ss  minutes, seconds
//   f+ (1-7)    fraction digits                            F+ (1-7)   fraction without trailing zeros
//                                                                     (and without its point when none)
//   t tt+       first letter / whole AM or PM designator   g+         era name
//   z zz zzz+   UTC offset ("+1", "+01", "+01:00")         K          "+01:00" local, "Z" UTC, "" else
//   /  :        the culture's date and time separators     'x' "x" \x literal text (\ escapes inside
//                                                          quotes too); %c one specifier
// `utcOffsetSeconds` is what z and K show for a local or unspecified value; a UTC value shows +00
// and "Z". Standard formats (one letter): d, D, t, T, g, G use the culture's ICU date and time
// styles; s, u, o are fixed sortable forms; "" is G. Other characters are copied. FormatException
// for an unknown one-letter format, an unterminated quote, a trailing "\" or "%", "%%" or more than
// seven f or F. Pure; safe on any thread.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/time/DeviceClock.h"

namespace Engine {

std::string FormatDate(DateTime value, std::string_view format, const Culture& culture, int64_t utcOffsetSeconds = 0);
// The culture's short date as a custom pattern with a four-digit year, as the platform's short date
// string writes it ("M/d/yyyy" for en-US, "dd.MM.yyyy" for de-DE); ICU's own short style keeps two.
std::string ShortDatePattern(const Culture& culture);
void AppendDate(std::string& out, DateTime value, std::string_view format, const Culture& culture,
                int64_t utcOffsetSeconds = 0);

}  // namespace Engine
