/*
 * Parses comma-separated integers and reshapes UTF-8 text: upper-casing, stripping marks,
 * searching without regard to accents and building identifiers. Text is walked by NextCodePoint,
 * whose negative result each caller handles in its own way: copied, replaced or taken as a
 * separator. Number parsing and upper-casing follow the current culture, whereas identifiers and
 * searches use fixed rules and give the same result under any culture.
 */
#include "framework/core/text/StringExtensions.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <limits>

#include "engine/base/Exceptions.h"
#include "framework/core/text/CultureInfo.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/text/StringEqualityComparer.h"

namespace Orvex::Core::Extensions::StringExtensions {

namespace {

using Collections::EqualityComparers::ToLowerInvariant;

constexpr UChar32 kReplacementCharacter = 0xFFFD;
// Segments handed to the normaliser end before a character that starts a new combining sequence once
// they hold this many UTF-16 units, so memory and ICU's 32-bit lengths stay bounded on any input.
constexpr int32_t kSegmentUnits = 1024;
// The stream-safe limit of UAX #15: a longer run of characters that combine backwards is cut.
constexpr int kMaxNonStarters = 30;

bool IsAscii(std::string_view text) {
  // Without the cast, a signed char above 0x7F would be negative and pass as ASCII.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The code point at `at`, moving `at` past it; a negative value for an ill-formed sequence, which is
// then skipped as one maximal ill-formed subpart. A UTF-8 character has at most four bytes, so a window
// of four keeps ICU's 32-bit offsets small however long the text is.
UChar32 NextCodePoint(std::string_view text, std::size_t& at) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data()) + at;
  const auto window = static_cast<int32_t>(std::min<std::size_t>(4, text.size() - at));
  int32_t used = 0;
  UChar32 c = 0;
  U8_NEXT(bytes, used, window, c);
  at += static_cast<std::size_t>(used);
  return c;
}

void AppendUtf8(std::string& out, UChar32 c) {
  char buffer[U8_MAX_LENGTH];
  int32_t written = 0;
  // The macro checks neither the buffer nor the value, so callers must sort out negative results
  // of NextCodePoint first.
  U8_APPEND_UNSAFE(buffer, written, c);
  out.append(buffer, static_cast<std::size_t>(written));
}

// The platform's simple upper-case mapping: one code point to one; dotless ı keeps its form outside
// Turkic casing, as the platform's invariant rules have it.
UChar32 ToUpper(UChar32 c, bool turkic) {
  // Of the Turkic pair just this half needs a special case; dotless ı reaches "I" through the
  // ordinary mapping below.
  if (turkic && c == 'i') return 0x130;
  if (!turkic && c == 0x131) return c;
  return u_toupper(c);
}

bool IsLetterOrDecimalDigit(UChar32 c) {
  // Anything outside these categories separates words in FormatName, including underscores,
  // combining marks and number forms such as "²".
  switch (u_charType(c)) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
    case U_DECIMAL_DIGIT_NUMBER: return true;
    default: return false;
  }
}

bool IsAsciiLowerOrDigit(UChar32 c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsAsciiUpper(UChar32 c) { return c >= 'A' && c <= 'Z'; }

const icu::Normalizer2& Nfd() {
  UErrorCode status = U_ZERO_ERROR;
  // ICU owns this shared instance; it must not be deleted.
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status) || !nfd) throw Engine::InvalidOperationException("Unicode normalization data is unavailable.");
  return *nfd;
}

// Decomposes `segment` and appends it to `out` without its non-spacing marks.
void AppendWithoutMarks(const icu::Normalizer2& nfd, icu::UnicodeString& segment, std::string& out) {
  if (segment.isEmpty()) return;
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString decomposed = nfd.normalize(segment, status);
  if (U_FAILURE(status)) throw Engine::InvalidOperationException("Unicode normalization failed.");
  const int32_t length = decomposed.length();
  for (int32_t i = 0; i < length;) {
    const UChar32 c = decomposed.char32At(i);
    i += U16_LENGTH(c);
    // "é" decomposes to "e" plus U+0301, and just the "e" is written. Letters without a
    // decomposition, such as "ø", stay as they are. The output is not composed again.
    if (u_charType(c) != U_NON_SPACING_MARK) AppendUtf8(out, c);
  }
  // Emptied here so that the caller can go on filling the same object.
  segment.remove();
}

// Drops everything but letters and decimal digits and joins the words: "player score" becomes
// "PlayerScore", or "playerScore" in camel case. The prefix goes in front at the end and is not
// part of the casing.
std::string FormatName(std::string_view input, std::string_view prefix, NameCasing casing) {
  std::string body;
  bool inWord = false;
  bool firstWord = true;
  UChar32 previous = -1;
  for (std::size_t at = 0; at < input.size();) {
    const std::size_t start = at;
    const UChar32 c = NextCodePoint(input, at);
    if (c < 0 || !IsLetterOrDecimalDigit(c)) {
      inWord = false;
      previous = c;
      continue;
    }
    const bool startsWord = !inWord || (IsAsciiLowerOrDigit(previous) && IsAsciiUpper(c));
    if (!startsWord) {
      // Characters within a word keep their case, so "XML file" gives "XMLFile".
      body.append(input.substr(start, at - start));
    } else if (casing == NameCasing::CamelCase && firstWord) {
      body += ToLowerInvariant(input.substr(start, at - start));
    } else {
      AppendUtf8(body, ToUpper(c, false));
    }
    // Cleared after the first kept character, so camel case lowers that one character, not the
    // whole word: "XML" becomes "xML".
    if (startsWord) firstWord = false;
    inWord = true;
    previous = c;
  }
  // Input without a letter or digit still yields a non-empty name: "--" gives "_" or the prefix
  // alone.
  if (body.empty()) return prefix.empty() ? std::string("_") : std::string(prefix);
  std::size_t at = 0;
  // An identifier cannot begin with a digit: "2nd" becomes "_2nd", and "__2nd" with the prefix
  // "_".
  if (u_charType(NextCodePoint(body, at)) == U_DECIMAL_DIGIT_NUMBER) body.insert(0, "_");
  return std::string(prefix) + body;
}

// The piece as a 64-bit integer; the culture's signs are read as "-" and "+".
std::int64_t ParseLong(std::string_view piece, const CultureInfo& culture) {
  // Leading white space is stepped over here just to find the sign; it is kept in the text that
  // gets parsed.
  std::size_t at = 0;
  while (at < piece.size() && (piece[at] == ' ' || (piece[at] >= '\t' && piece[at] <= '\r'))) ++at;
  const std::string_view rest = piece.substr(at);
  std::string normalized;
  for (const auto& [sign, ascii] : {std::pair{culture.PositiveSign(), '+'}, std::pair{culture.NegativeSign(), '-'}}) {
    // A sign that is already the ASCII one needs no rewriting. Under a culture whose negative sign
    // is U+2212, that sign followed by "5" is rewritten to "-5".
    if (!sign.empty() && sign != std::string_view(&ascii, 1) && rest.substr(0, sign.size()) == sign) {
      normalized = std::string(piece.substr(0, at)) + ascii + std::string(rest.substr(sign.size()));
      break;
    }
  }
  // A rewritten text holds at least its sign, so empty means that nothing was replaced and the
  // original piece is used.
  const std::string_view text = normalized.empty() ? piece : std::string_view(normalized);
  std::int64_t result = 0;
  switch (internal::TryParseInteger(text, std::numeric_limits<std::int64_t>::min(),
                                    std::numeric_limits<std::int64_t>::max(), result)) {
    case internal::Conversion::Ok: return result;
    case internal::Conversion::Overflow:
      throw Engine::OverflowException("Value was either too large or too small for an Int64.");
    default: throw Engine::FormatException();
  }
}

}  // namespace

std::vector<std::int64_t> StringToLongList(std::string_view value) {
  // Read once, so all pieces of a list are parsed under the same signs.
  const CultureInfo culture = CultureInfo::CurrentCulture();
  std::vector<std::int64_t> result;
  for (std::size_t start = 0;;) {
    const std::size_t comma = value.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? value.size() : comma;
    // Empty pieces are not skipped: "1,,2" passes three pieces on, and an empty text passes one.
    // An exception for one piece abandons the whole list.
    result.push_back(ParseLong(value.substr(start, end - start), culture));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return result;
}

std::string CapitalizeFirstLetter(std::string_view input) {
  if (input.empty()) return {};
  std::size_t at = 0;
  const UChar32 first = NextCodePoint(input, at);
  // An ill-formed start has no upper case, so the text is returned unchanged.
  if (first < 0) return std::string(input);
  std::string out;
  // The upper-case form can be longer than its source: Turkic "i" grows from one byte to the two
  // of "İ".
  out.reserve(input.size() + 2);
  AppendUtf8(out, ToUpper(first, CultureInfo::CurrentCulture().UsesTurkicCasing()));
  out.append(input.substr(at));
  return out;
}

std::string ToUpper(std::string_view input) {
  const bool turkic = CultureInfo::CurrentCulture().UsesTurkicCasing();
  std::string out;
  out.reserve(input.size() + 2);
  for (std::size_t at = 0; at < input.size();) {
    const std::size_t start = at;
    const UChar32 c = NextCodePoint(input, at);
    if (c < 0) {
      out.append(input.substr(start, at - start));
    } else {
      // One code point maps to one, so "ß" stays "ß" and does not become "SS".
      AppendUtf8(out, ToUpper(c, turkic));
    }
  }
  return out;
}

std::string RemoveDiacritics(std::string_view input) {
  // ASCII has neither decompositions nor marks.
  if (IsAscii(input)) return std::string(input);
  const icu::Normalizer2& nfd = Nfd();
  std::string out;
  out.reserve(input.size());
  icu::UnicodeString segment;
  int nonStarters = 0;
  for (std::size_t at = 0; at < input.size();) {
    UChar32 c = NextCodePoint(input, at);
    // The normaliser works on code points, so ill-formed bytes become U+FFFD here, unlike in
    // ToUpper, which copies them.
    if (c < 0) c = kReplacementCharacter;
    if (nfd.hasBoundaryBefore(c)) {
      // Flushed just at a normalisation boundary, where decomposing the parts separately gives the
      // same result as decomposing the whole.
      if (segment.length() >= kSegmentUnits) AppendWithoutMarks(nfd, segment, out);
      nonStarters = 0;
    } else if (++nonStarters > kMaxNonStarters) {
      AppendWithoutMarks(nfd, segment, out);
      // The 31st combining character in a row forces the cut and itself opens the next segment, so
      // the count restarts at 1, not 0.
      nonStarters = 1;
    }
    segment.append(c);
  }
  // Writes what is left after the last cut; short inputs are handled entirely by this call.
  AppendWithoutMarks(nfd, segment, out);
  return out;
}

bool MatchesIgnoringDiacritics(std::string_view source, std::string_view search) {
  // Marks go first, then case: "İ" loses its dot, becomes "I" and then "i". In the other order
  // lower-casing would keep "İ", and stripping would leave a capital "I" that no longer matches.
  const std::string needle = ToLowerInvariant(RemoveDiacritics(search));
  // A search made up of nothing but combining marks also ends up empty and so matches every
  // source.
  if (needle.empty()) return true;
  return ToLowerInvariant(RemoveDiacritics(source)).find(needle) != std::string::npos;
}

std::string ToAssetName(std::string_view input) { return FormatName(input, "", NameCasing::PascalCase); }

std::string ToVariableName(std::string_view input, bool isPublic, bool camelCase) {
  // "player score" as a non-public camel-case name gives "_playerScore".
  return FormatName(input, isPublic ? "" : "_", camelCase ? NameCasing::CamelCase : NameCasing::PascalCase);
}

}  // namespace Orvex::Core::Extensions::StringExtensions
