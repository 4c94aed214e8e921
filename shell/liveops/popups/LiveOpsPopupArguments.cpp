/*
 * Turns the texts of a popup template into player ids and a button colour, then uses the ids to
 * pick and order the event's players. ParseEventPlayerIds makes the list by which
 * SelectEventPlayers filters cards and OrderByEventPlace sorts view models; only the sort depends
 * on the list's order. Ids and colours both go through Trim, which matches spaces byte by byte in
 * UTF-8. A bad id throws out of the parser, while a bad colour just gives no value.
 */
#include "shell/liveops/popups/LiveOpsPopupArguments.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/core/text/StringExtensions.h"

namespace VNT::LiveOps {

namespace {

// The length of the white-space character at `at` (the platform's Trim set: ASCII tab to carriage
// return and space, and the Unicode spaces in UTF-8), or 0.
std::size_t WhiteSpaceAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char c = byte(at);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  const std::size_t left = text.size() - at;
  // The two-byte spaces, U+0085 (C2 85) and U+00A0 (C2 A0); the test of `left` keeps the second
  // read inside the text.
  if (c == 0xC2 && left >= 2 && (byte(at + 1) == 0x85 || byte(at + 1) == 0xA0)) return 2;
  if (left < 3) return 0;
  const unsigned char c1 = byte(at + 1), c2 = byte(at + 2);
  if (c == 0xE1 && c1 == 0x9A && c2 == 0x80) return 3;                                  // U+1680
  if (c == 0xE2 && c1 == 0x80 && (c2 <= 0x8A || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF)) return 3;  // U+2000..200A, 2028, 2029, 202F
  if (c == 0xE2 && c1 == 0x81 && c2 == 0x9F) return 3;                                  // U+205F
  if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return 3;                                  // U+3000
  return 0;
}

// The length of the white-space character ending at `end`, or 0.
std::size_t WhiteSpaceBefore(std::string_view text, std::size_t end) {
  // The match must be exactly as long as the step back, so that it ends at `end`. For a text
  // ending in E2 80 89, the bytes 89 and 80 start no space, and length 3 matches.
  for (std::size_t length = 1; length <= 3 && length <= end; ++length)
    if (WhiteSpaceAt(text, end - length) == length) return length;
  return 0;
}

std::string_view Trim(std::string_view text) {
  std::size_t start = 0, end = text.size();
  while (start < end) {
    const std::size_t length = WhiteSpaceAt(text, start);
    if (length == 0) break;
    start += length;
  }
  while (end > start) {
    const std::size_t length = WhiteSpaceBefore(text, end);
    // The end must not move before the start, or the unsigned `end - start` below would wrap
    // round.
    if (length == 0 || end - length < start) break;
    end -= length;
  }
  return text.substr(start, end - start);
}

// [+|-]digits, within 64 bits.
std::optional<std::int64_t> ReadDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  // A negative number reaches one further, to 2^63 instead of 2^63 - 1.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before the multiplication, so the new magnitude can't pass the limit. For a positive
    // number at 922337203685477580, digit 7 still fits, but digit 8 lowers the bound to
    // 922337203685477579 and is refused.
    if (magnitude > (limit - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  // 2^63 has no positive 64-bit counterpart to negate, so the minimum is returned directly.
  if (negative) return magnitude == limit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
  return static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::vector<std::int64_t> ParseEventPlayerIds(std::string_view eventPlayers) {
  std::vector<std::int64_t> ids;
  // With `<=`, a trailing comma yields one last empty part, and `start` then becomes size + 1 and
  // ends the loop. An empty text gives an empty list the same way.
  for (std::size_t start = 0; start <= eventPlayers.size();) {
    std::size_t comma = eventPlayers.find(',', start);
    if (comma == std::string_view::npos) comma = eventPlayers.size();
    const std::string_view part = eventPlayers.substr(start, comma - start);
    start = comma + 1;
    // Tested before Trim, so "1,,2" skips its gap while the blank part of "1, ,2" goes on to the
    // reader.
    if (part.empty()) continue;
    const std::string_view trimmed = Trim(part);
    // A blank part is no number: the single-part reader refuses the empty text.
    ids.push_back(Orvex::Core::Extensions::StringExtensions::StringToLongList(trimmed).front());
  }
  return ids;
}

// The text is tried as a member name first and as a number second; blank text ends early without a
// colour.
std::optional<UI::BaseButton::ButtonColor> TryParseButtonColor(std::string_view buttonColor) {
  using Color = UI::BaseButton::ButtonColor;
  const std::string_view text = Trim(buttonColor);
  if (text.empty()) return std::nullopt;
  if (const auto named = Orvex::Core::TryParseName<Color>(text, true)) return named;
  // A number names a colour only when it is one; another value has no style to take.
  const auto number = ReadDecimal(text);
  if (number && Orvex::Core::IsDefined<Color>(*number)) return static_cast<Color>(*number);
  return std::nullopt;
}

std::vector<Players::PlayerPtr> SelectEventPlayers(const std::vector<std::int64_t>& ids, const std::vector<Players::PlayerPtr>& cards) {
  // The set also absorbs repeats: an id listed twice does not make its card appear twice.
  const std::unordered_set<std::int64_t> listed(ids.begin(), ids.end());
  std::vector<Players::PlayerPtr> kept;
  for (const auto& card : cards)
    if (card && listed.contains(card->id)) kept.push_back(card);
  return kept;
}

void OrderByEventPlace(const std::vector<std::int64_t>& ids, std::vector<Players::UserPlayerViewModelPtr>& models) {
  std::unordered_map<std::int64_t, std::int64_t> places;
  // emplace leaves a present key alone, so the first place wins: {12, 7, 12} gives 12 place 0 and
  // 7 place 1.
  for (std::size_t i = 0; i < ids.size(); ++i) places.emplace(ids[i], static_cast<std::int64_t>(i));
  const auto place = [&](const Players::UserPlayerViewModelPtr& model) -> std::int64_t {
    if (!model) return -1;
    const auto found = places.find(model->baseId);
    return found == places.end() ? -1 : found->second;
  };
  // Missing models and unlisted ids share place -1, so they go first, in their old order. With ids
  // {12, 7}, the models 7, 99, 12 become 99, 12, 7.
  std::stable_sort(models.begin(), models.end(), [&](const auto& a, const auto& b) { return place(a) < place(b); });
}

}  // namespace VNT::LiveOps
