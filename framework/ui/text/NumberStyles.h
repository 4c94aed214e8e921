#pragma once
// Parsing flags for numbers read from texts, and the culture-independent reader that honours them
// ('.' decimal point, ',' group separator, '-' / '+' signs, "¤" currency symbol).
//
//   double v;  TryParseNumber("-2,500.75", NumberStyles::Number, v);   // true, −2500.75
#include <optional>
#include <string_view>

namespace Orvex::UI {

enum class NumberStyles : int {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowCurrencySymbol = 256,
  AllowHexSpecifier = 512,
  Integer = 7,
  Number = 111,
  Float = 167,
  Any = 511,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
  return (static_cast<int>(styles) & static_cast<int>(flag)) != 0;
}

// The value of `text` under `styles`, or nothing when it does not parse as a whole.
std::optional<double> TryParseNumber(std::string_view text, NumberStyles styles);

}  // namespace Orvex::UI
