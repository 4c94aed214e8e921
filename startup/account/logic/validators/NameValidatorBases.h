#pragma once
// The tests the name rules are built on. Names are UTF-8 text; nothing is trimmed.
#include <string>
#include <utility>

namespace VNT::Account {

struct BaseEmptyStringValidator {
  // Anything but the empty text passes, blanks included.
  static bool IsInputValid(const std::string& input) { return !input.empty(); }
};

struct BaseCharacterLengthValidator {
  // first <= length <= second, the length counted in UTF-16 code units (a character beyond U+FFFF
  // counts two; an ill-formed byte counts one, as its replacement character would).
  static bool IsInputValid(const std::string& input, std::pair<int, int> range);
  static std::size_t Utf16Length(const std::string& input);
};

struct BaseRegexValidator {
  // Whether the ECMAScript expression finds a match in the input: case-sensitive, applied as
  // given (anchors are the expression's own).
  static bool IsInputValid(const std::string& input, const std::string& regex);
};

}  // namespace VNT::Account
