/*
 * Splits tags of the form "group:value" into a map from group to trimmed value. Trimming decodes
 * UTF-8 so that white space beyond ASCII is recognised too, and works on views into the tag until
 * the map stores its own copy. The first unusable tag throws, so a caller never gets a partial
 * map.
 */
#include "framework/content/core/TagStringExtensions.h"

#include <cstdint>
#include <string_view>

#include "framework/content/core/TagFormatException.h"

namespace Orvex::Content::TagStringExtensions {

namespace {

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point that starts at `at` and its length in bytes. An ill-formed or overlong sequence
// reads as one byte that is no white space, so trimming never cuts into it.
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t count = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // `at + count` is the sequence's last byte; a text cut short before it must not be read past its
  // end.
  if (count == 0 || at + count >= text.size()) return 0xFFFD;
  // Keeps the lead byte's payload bits: for C2 A0, C2 & 1F gives 2, and the loop makes (2 << 6) |
  // 20 = A0, a no-break space.
  char32_t value = lead & (0x3F >> count);
  for (std::size_t i = 1; i <= count; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0xFFFD;
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[count]) return 0xFFFD;
  length = count + 1;
  return value;
}

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = 0;  // just past the last code point that is no white space
  bool leading = true;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    bool white = IsWhiteSpace(DecodeAt(text, at, length));
    if (!white) {
      if (leading) begin = at;
      leading = false;
      end = at + length;
    }
    at += length;
  }
  return leading ? std::string_view() : text.substr(begin, end - begin);
}

}  // namespace

std::unordered_map<std::string, std::string> GetTags(const TagList& tags) {
  std::unordered_map<std::string, std::string> pairs;
  pairs.reserve(tags.size());
  for (const std::string& tag : tags) {
    std::size_t colon = tag.find(':');
    if (colon == std::string::npos) throw TagFormatException("The tag '" + tag + "' has no group name and value.");
    std::string_view rest = std::string_view(tag).substr(colon + 1);
    // Text after a second colon is dropped: "Friend: Invite :x" gives "Invite" under "Friend". The
    // group name is not trimmed.
    std::string_view value = rest.substr(0, rest.find(':'));
    auto [entry, added] = pairs.try_emplace(tag.substr(0, colon), Trim(value));
    if (!added) throw TagFormatException("The tag group '" + entry->first + "' occurs more than once.");
  }
  return pairs;
}

}  // namespace Orvex::Content::TagStringExtensions
