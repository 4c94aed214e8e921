/*
 * Reads a number from text by consuming a view of it from both ends: white space is trimmed first,
 * then the optional parts are eaten from the front in a fixed order, each only if its style flag
 * allows it. Digits are gathered without group separators into a string that std::from_chars
 * converts, so the locale plays no part. Text left over at the end makes the whole parse fail,
 * never a partial value.
 */
#include "framework/ui/text/NumberStyles.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace Orvex::UI {
namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr std::string_view kCurrency = "\xC2\xA4";  // ¤, the culture-independent currency sign

bool Eat(std::string_view& s, std::string_view token) {
  if (!s.starts_with(token)) return false;
  s.remove_prefix(token.size());
  return true;
}

std::optional<double> ParseHex(std::string_view s) {
  // Sixteen hex digits fill the 64 bits of `value`. There is no "0x" handling: "0x1F" stops at the
  // 'x' and fails the end check below, while "1F" gives 31.
  if (s.empty() || s.size() > 16) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return static_cast<double>(value);
}

}  // namespace

std::optional<double> TryParseNumber(std::string_view s, NumberStyles styles) {
  if (HasStyle(styles, NumberStyles::AllowLeadingWhite))
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  if (HasStyle(styles, NumberStyles::AllowTrailingWhite))
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) return ParseHex(s);

  bool negative = false, signSeen = false, currencySeen = false, parenthesised = false;
  // Called at each place a currency symbol may stand, before or after the sign at either end;
  // `currencySeen` limits the text to one symbol.
  const auto eatCurrency = [&] {
    if (!currencySeen && HasStyle(styles, NumberStyles::AllowCurrencySymbol) && Eat(s, kCurrency)) currencySeen = true;
  };
  if (HasStyle(styles, NumberStyles::AllowParentheses) && Eat(s, "(")) parenthesised = true;
  eatCurrency();
  if (HasStyle(styles, NumberStyles::AllowLeadingSign)) {
    if (Eat(s, "-")) negative = signSeen = true;
    else if (Eat(s, "+")) signSeen = true;
  }
  eatCurrency();

  std::string digits;  // the number in from_chars' form
  bool anyDigit = false;
  // A separator needs a digit before it, but group lengths are not checked: "2,500" and "25,00"
  // both collect "2500".
  while (!s.empty() && (IsDigit(s.front()) || (s.front() == ',' && anyDigit && HasStyle(styles, NumberStyles::AllowThousands)))) {
    if (s.front() != ',') digits += s.front(), anyDigit = true;
    s.remove_prefix(1);
  }
  if (!s.empty() && s.front() == '.' && HasStyle(styles, NumberStyles::AllowDecimalPoint)) {
    digits += '.';
    s.remove_prefix(1);
    while (!s.empty() && IsDigit(s.front())) digits += s.front(), anyDigit = true, s.remove_prefix(1);
  }
  // Rejects a lone "." while ".5" passes, since fraction digits count too.
  if (!anyDigit) return std::nullopt;
  if (!s.empty() && (s.front() == 'e' || s.front() == 'E') && HasStyle(styles, NumberStyles::AllowExponent)) {
    std::string exponent = "e";
    std::string_view rest = s.substr(1);
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) exponent += rest.front(), rest.remove_prefix(1);
    if (rest.empty() || !IsDigit(rest.front())) return std::nullopt;
    while (!rest.empty() && IsDigit(rest.front())) exponent += rest.front(), rest.remove_prefix(1);
    digits += exponent;
    s = rest;
  }
  eatCurrency();
  if (!signSeen && HasStyle(styles, NumberStyles::AllowTrailingSign)) {
    if (Eat(s, "-")) negative = signSeen = true;
    else if (Eat(s, "+")) signSeen = true;
  }
  eatCurrency();
  if (parenthesised) {
    // Parentheses stand for the minus sign, so "(12)" is -12 and "(-12)" fails.
    if (signSeen || !Eat(s, ")")) return std::nullopt;
    negative = true;
  }
  if (!s.empty()) return std::nullopt;

  double value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A number too large for a double, such as "1e999", also ends here.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace Orvex::UI
