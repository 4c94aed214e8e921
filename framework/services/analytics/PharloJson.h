#pragma once
// The analytics client's JSON writer: the forms event texts are written in.
//
//   PharloJson::Serialize("Zoë\t")      // "\"Zo\\u00eb\\t\""
//   PharloJson::Serialize(0.1)          // "0.1"
//   PharloJson::Serialize(PharloValueList{"apple", std::nullopt})   // "[\"apple\",null]"
//
// Texts are UTF-8; each maximal ill-formed sequence is written as U+FFFD, so the result is always
// valid JSON. Inside a string a double quote, a backslash, backspace, form feed, line feed, carriage
// return and tab are written \" \\ \b \f \n \r \t; every other character outside 32..126 as \u and
// its UTF-16 code unit in four lower-case hexadecimal digits (a character beyond U+FFFF as its two
// surrogates); 32..126 as they are. Doubles are the shortest text that reads back to the same value,
// with a full stop, in exponent form ("1E+15", "1E-05") only below 1e-5 or from 1e15 on; a NaN or an
// infinity is written as the platform writes it ("NaN", "Infinity", "-Infinity"). No blanks.
//
// Stateless; any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Analytics {

// A list of values as the callers fill it (texts; a missing one is written null).
using PharloValueList = std::vector<std::optional<std::string>>;

namespace PharloJson {

std::string Serialize(std::string_view text);
std::string Serialize(const char* text);  // so a literal is a text, never a boolean
std::string Serialize(const std::string& text);
std::string Serialize(const std::optional<std::string>& text);
std::string Serialize(bool value);
std::string Serialize(std::int32_t value);
std::string Serialize(std::int64_t value);
std::string Serialize(double value);
std::string Serialize(const PharloValueList& values);

void AppendText(std::string& out, std::string_view text);
void AppendDouble(std::string& out, double value);

// The length of `text` in UTF-16 code units, an ill-formed sequence counting as one U+FFFD.
std::size_t Utf16Length(std::string_view text);

}  // namespace PharloJson
}  // namespace Orvex::Analytics
