#pragma once
// Text helpers the feature modules share: id lists, capitalising, diacritic-insensitive search, and
// asset and variable names made from free text.
//
//   StringToLongList("1,2,3")                    // {1, 2, 3}
//   ToUpper("Zürich")                            // "ZÜRICH"
//   RemoveDiacritics("Éléonore")                 // "Eleonore"
//   MatchesIgnoringDiacritics("Zoë", "ZOE")      // true
//   ToAssetName("3d model")                      // "_3dModel"
//   ToVariableName("my value", false)            // "_myValue"
//
// Texts are UTF-8 and are handled by code point (Unicode data from ICU). Ill-formed UTF-8 never fails
// and never reaches past the text: RemoveDiacritics (and so MatchesIgnoringDiacritics) reads each
// maximal ill-formed sequence as U+FFFD, so its result is always well-formed; CapitalizeFirstLetter
// leaves a text that does not begin with a well-formed character as it is and never touches the rest;
// the name builders treat ill-formed bytes as separators; StringToLongList finds no digits in them.
//
// Stateless; safe on any thread. The current culture is CultureInfo::CurrentCulture().
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Core::Extensions::StringExtensions {

enum class NameCasing { CamelCase = 0, PascalCase = 1 };

// `value` split at every "," (empty pieces kept), each piece read as a 64-bit integer under the current
// culture ([white space][sign]digits[white space], ASCII digits; the culture's own sign symbols are
// accepted beside "-" and "+"). FormatException for an empty or non-numeric piece (so for ""),
// OverflowException for a number beyond 64 bits; nothing is skipped.
std::vector<std::int64_t> StringToLongList(std::string_view value);

// "" for ""; otherwise the first character upper-cased under the current culture (simple case mapping:
// "ß" stays, "i" becomes "İ" under Turkish), the rest unchanged.
std::string CapitalizeFirstLetter(std::string_view input);

// Every character upper-cased under the current culture, by the same simple mapping ("ß" stays, "i"
// becomes "İ" under Turkish); ill-formed bytes are kept as they are.
std::string ToUpper(std::string_view input);

// The text in canonical decomposition (NFD) without its non-spacing marks (category Mn), not
// recomposed: "Éléonore" -> "Eleonore". Letters without a decomposition (ß, ø, Ł) stay. Runs of more
// than 30 characters that all combine with what precedes them are decomposed piece by piece (the
// stream-safe limit), which bounds the work per character.
std::string RemoveDiacritics(std::string_view input);

// Whether `source` contains `search` once both are without diacritics and lower-cased under invariant
// rules (an ordinal substring test); an empty `search` always matches.
bool MatchesIgnoringDiacritics(std::string_view source, std::string_view search);

// Asset and variable names. The words of `input` are its maximal runs of Unicode letters and decimal
// digits, a lower-case ASCII letter or digit followed directly by an upper-case ASCII letter also
// starting a new word ("playerCard" is "player", "Card"; "ABCValue" stays one word). Each word's first
// character is upper-cased (invariant), except that camel case lower-cases the very first one; the
// words are joined, "_" goes in front when the result begins with a digit, and the prefix in front of
// all. Without any word the result is the prefix, or "_" when the prefix is empty.
//
// ToAssetName: Pascal case, no prefix ("3d model" -> "_3dModel", "playerCard" -> "PlayerCard").
std::string ToAssetName(std::string_view input);
// ToVariableName: prefix "" when `isPublic`, else "_"; camel case when `camelCase`, else Pascal case.
std::string ToVariableName(std::string_view input, bool isPublic = true, bool camelCase = true);

}  // namespace Orvex::Core::Extensions::StringExtensions
