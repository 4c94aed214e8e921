/*
 * Compares and hashes UTF-8 text without regard to case, and lower-cases it by fixed rules.
 * Equality and hash both rest on the same folding, so that texts that compare equal land in the
 * same hash bucket; a change to one path must be matched in the other. Lower-casing is separate
 * and maps one code point at a time.
 */
#include "framework/core/text/StringEqualityComparer.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Orvex::Core::Collections::EqualityComparers {

namespace {

bool IsAscii(std::string_view text) {
  // Read as unsigned because plain char may be signed, which would make bytes from 0x80 up
  // negative.
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Full case folding of UTF-8 text. For ASCII text folding is ASCII lower-casing, which keeps the
// hash of an ASCII text equal to that of any non-ASCII text folding to it (KELVIN SIGN -> "k").
std::string Fold(std::string_view text) {
  if (IsAscii(text)) {
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
  }
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(text.size()));
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink,
                         nullptr, status);
  // If ICU fails, the text stands for itself and is in effect compared with its case.
  if (U_FAILURE(status)) return std::string(text);
  return out;
}

}  // namespace

bool StringEqualityComparer::EqualsIgnoringCase(std::string_view x, std::string_view y) {
  if (IsAscii(x) && IsAscii(y)) {
    // Lengths can rule out equality just for ASCII: KELVIN SIGN takes three bytes, yet folds to
    // the one-byte "k".
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (AsciiLower(x[i]) != AsciiLower(y[i])) return false;
    }
    return true;
  }
  return Fold(x) == Fold(y);
}

std::size_t StringEqualityComparer::HashIgnoringCase(std::string_view text) {
  return std::hash<std::string>{}(Fold(text));
}

std::string ToLowerInvariant(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    if (bytes[i] < 0x80) {
      out += AsciiLower(static_cast<char>(bytes[i++]));
      continue;
    }
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) {
      // U8_NEXT has already moved past the ill-formed bytes, so they are copied from where the
      // sequence began.
      out.append(text.data() + start, static_cast<std::size_t>(i - start));
      continue;
    }
    // The simple mapping would turn U+0130 into a plain "i", hence the exception.
    const UChar32 lower = c == 0x130 ? c : u_tolower(c);
    char buffer[U8_MAX_LENGTH];
    int32_t written = 0;
    U8_APPEND_UNSAFE(buffer, written, lower);
    out.append(buffer, static_cast<std::size_t>(written));
  }
  return out;
}

}  // namespace Orvex::Core::Collections::EqualityComparers
