#include "framework/ui/input/Int64Parsing.h"

#include <limits>
#include <string>

namespace Orvex::UI {

namespace {

constexpr std::string_view kCurrencySymbol = "\u00a4";

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Consume(std::string_view& s, std::string_view token) {
  if (token.empty() || !s.starts_with(token)) return false;
  s.remove_prefix(token.size());
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr Int64ParseResult Overflow(bool negative) {
  return {Int64ParseStatus::Overflow,
          negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max()};
}

Int64ParseResult ParseHex(std::string_view s) {
  if (s.empty()) return {};
  std::uint64_t value = 0;
  int significant = 0;
  for (char c : s) {
    const int digit = HexValue(c);
    if (digit < 0) return {};
    if (significant > 0 || digit != 0) ++significant;
    if (significant > 16) return Overflow(false);
    value = (value << 4) | static_cast<std::uint64_t>(digit);
  }
  return {Int64ParseStatus::Ok, static_cast<std::int64_t>(value)};
}

}  // namespace

Int64ParseResult ParseInt64(std::string_view text, NumberStyles styles, const Engine::Culture& culture) {
  const auto has = [styles](NumberStyles flag) { return HasStyle(styles, flag); };
  std::string_view s = text;
  if (has(NumberStyles::AllowLeadingWhite))
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  if (has(NumberStyles::AllowTrailingWhite))
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  if (has(NumberStyles::AllowHexSpecifier)) return ParseHex(s);

  const std::string_view negativeSign = culture.NegativeSign();
  const auto consumeSign = [&](bool& negative) {
    if (Consume(s, negativeSign) || Consume(s, "-")) {
      negative = true;
      return true;
    }
    return Consume(s, "+");
  };

  // A number in parentheses is negative and takes no sign of its own.
  bool negative = false, signSeen = false, parentheses = false, hadParentheses = false, currency = false;
  for (;;) {
    if (!signSeen && !hadParentheses && has(NumberStyles::AllowLeadingSign) && consumeSign(negative)) {
      signSeen = true;
      continue;
    }
    if (!signSeen && !hadParentheses && has(NumberStyles::AllowParentheses) && Consume(s, "(")) {
      parentheses = hadParentheses = true;
      continue;
    }
    if (!currency && has(NumberStyles::AllowCurrencySymbol) && Consume(s, kCurrencySymbol)) {
      currency = true;
      continue;
    }
    break;
  }

  // The digits as one mantissa (integer digits, then fraction digits) and the power of ten it is
  // scaled by; group separators only between digits of the integer part.
  std::string mantissa;
  std::int64_t scale = 0;
  bool anyDigit = false;
  const std::string_view group = culture.GroupSeparator();
  while (!s.empty()) {
    if (IsDigit(s.front())) {
      anyDigit = true;
      if (!(mantissa.empty() && s.front() == '0')) mantissa.push_back(s.front());
      s.remove_prefix(1);
    } else if (anyDigit && has(NumberStyles::AllowThousands) && Consume(s, group)) {
      continue;
    } else {
      break;
    }
  }
  if (has(NumberStyles::AllowDecimalPoint) && Consume(s, culture.DecimalSeparator())) {
    while (!s.empty() && IsDigit(s.front())) {
      anyDigit = true;
      mantissa.push_back(s.front());
      --scale;
      s.remove_prefix(1);
    }
  }
  if (!anyDigit) return {};
  if (has(NumberStyles::AllowExponent) && !s.empty() && (s.front() == 'e' || s.front() == 'E')) {
    s.remove_prefix(1);
    bool negativeExponent = false;
    if (!Consume(s, "+") && (Consume(s, "-") || Consume(s, negativeSign))) negativeExponent = true;
    if (s.empty() || !IsDigit(s.front())) return {};
    std::int64_t exponent = 0;
    while (!s.empty() && IsDigit(s.front())) {
      // Past a million the answer no longer changes (zero, overflow or a fraction).
      if (exponent < 1'000'000) exponent = exponent * 10 + (s.front() - '0');
      s.remove_prefix(1);
    }
    scale += negativeExponent ? -exponent : exponent;
  }
  for (;;) {
    if (!signSeen && !hadParentheses && has(NumberStyles::AllowTrailingSign) && consumeSign(negative)) {
      signSeen = true;
      continue;
    }
    if (parentheses && Consume(s, ")")) {
      parentheses = false;
      negative = true;
      continue;
    }
    if (!currency && has(NumberStyles::AllowCurrencySymbol) && Consume(s, kCurrencySymbol)) {
      currency = true;
      continue;
    }
    break;
  }
  if (parentheses || !s.empty()) return {};

  // Leading zeros of a fraction-only mantissa, then trailing zeros, which raise the scale.
  const std::size_t first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) return {Int64ParseStatus::Ok, 0};
  std::size_t last = mantissa.find_last_not_of('0');
  scale += static_cast<std::int64_t>(mantissa.size() - 1 - last);
  const std::string_view digits = std::string_view(mantissa).substr(first, last - first + 1);
  if (scale < 0) return {};  // a fraction that is not zero
  const std::int64_t length = static_cast<std::int64_t>(digits.size()) + scale;
  if (length > 19) return Overflow(negative);
  std::uint64_t magnitude = 0;  // below 10^19, within 64 unsigned bits
  for (char c : digits) magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
  for (std::int64_t i = 0; i < scale; ++i) magnitude *= 10;
  constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (negative) {
    if (magnitude > kMaxPositive + 1) return Overflow(true);
    return {Int64ParseStatus::Ok, static_cast<std::int64_t>(0 - magnitude)};
  }
  if (magnitude > kMaxPositive) return Overflow(false);
  return {Int64ParseStatus::Ok, static_cast<std::int64_t>(magnitude)};
}

}  // namespace Orvex::UI
