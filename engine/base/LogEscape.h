#pragma once
// Log text made safe to print: CR, LF, ESC and the other C0 controls (and DEL) become visible
// escapes ("\r", "\n", "\t", "\x1b" …), so text from outside (a link, a server message) can neither
// start a forged log line nor drive the terminal the log is read on. Everything else, UTF-8
// included, is kept as it is.
//
//   EscapeLogText("a\r\nb\x1b[2J")   // "a\\r\\nb\\x1b[2J"
#include <string>
#include <string_view>

namespace Engine {

std::string EscapeLogText(std::string_view text);

}  // namespace Engine
