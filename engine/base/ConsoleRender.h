#pragma once
// How a console line's rich-text tags reach standard error. The logger writes lines such as
//   <color=navy><b>[UI]</b></color> - message
// On a terminal the console renders them as the editor's console would: <color=NAME> (the names the
// logger uses) and <color=#rrggbb> as 24-bit ANSI colour, <b> as bold. Anywhere else, or with
// NO_COLOR set, the same tags are removed and the plain text remains.
//
// A tag takes effect only when it is closed, properly nested, on the same line; an unclosed or stray
// tag, an unknown tag or colour, stays in the text as written. So a message quoting
// "<color=red>" from a server answer shows it literally and colours nothing. Every line that turned
// on an attribute ends with a reset, so no colour outlives its line. An ESC byte in the text is
// never written through: it is shown as "\x1b", and the only escape sequences on the output are the
// ones the renderer adds. Pure functions; any thread.
#include <string>
#include <string_view>

namespace Engine {

enum class ConsoleStyle { Plain, Ansi };

// Ansi only for a terminal, and only when NO_COLOR is unset or empty.
ConsoleStyle ConsoleStyleFor(bool isTerminal, const char* noColor) noexcept;

// The text as written in the given style. Each '\n'-separated line is rendered on its own.
std::string RenderConsoleText(std::string_view text, ConsoleStyle style);

}  // namespace Engine
