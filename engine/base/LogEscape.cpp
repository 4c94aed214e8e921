/*
 * Escapes in two steps: a scan finds the first control character and returns a plain copy if there
 * is none, otherwise the rest is rebuilt from that point.
 */
#include "engine/base/LogEscape.h"

namespace Engine {

namespace {
bool IsControl(unsigned char c) {
  // Takes unsigned char because UTF-8 bytes held in a signed char would be negative and pass as
  // below 0x20.
  return c < 0x20 || c == 0x7f;
}
}  // namespace

std::string EscapeLogText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && !IsControl(static_cast<unsigned char>(text[i]))) ++i;
  if (i == text.size()) return std::string(text);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(text.substr(0, i));
  for (; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!IsControl(c)) {
      out += static_cast<char>(c);
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      // High digit first: ESC is 27, so 27 >> 4 gives 1 and 27 & 0xF gives 11, the digit b.
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace Engine
