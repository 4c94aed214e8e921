// The console's rendering of rich-text tags for standard error, on any text (log lines carry server
// answers and other outside text).
//
// Rendering never fails. The plain form holds no ESC byte. The terminal form holds only the escape
// sequences the renderer writes (bold on and off, a 24-bit colour, default colour, reset); with them
// taken out it is the plain form, so the codes change how the text looks and never what it says.
// Every line that holds a code ends with the reset, and lines keep their number.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/ConsoleRender.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The text with the renderer's own codes removed; a code of any other shape fails the check.
std::string WithoutCodes(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != '\x1b') {
      out += text[i++];
      continue;
    }
    const size_t end = text.find('m', i);
    FUZZ_CHECK(end != std::string_view::npos);
    const std::string_view code = text.substr(i, end + 1 - i);
    bool known = code == "\x1b[1m" || code == "\x1b[22m" || code == "\x1b[39m" || code == "\x1b[0m";
    if (!known && code.starts_with("\x1b[38;2;")) {
      const std::string_view rgb = code.substr(7, code.size() - 8);
      known = std::count(rgb.begin(), rgb.end(), ';') == 2 &&
              rgb.find_first_not_of("0123456789;") == std::string_view::npos;
    }
    FUZZ_CHECK(known);
    i = end + 1;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string plain, ansi;
  Fuzz::Run<>("RenderConsoleText", [&] {
    plain = Engine::RenderConsoleText(text, Engine::ConsoleStyle::Plain);
    ansi = Engine::RenderConsoleText(text, Engine::ConsoleStyle::Ansi);
  });
  FUZZ_CHECK(plain.find('\x1b') == std::string::npos);
  FUZZ_CHECK(WithoutCodes(ansi) == plain);
  const auto lines = std::count(text.begin(), text.end(), '\n');
  FUZZ_CHECK(std::count(plain.begin(), plain.end(), '\n') == lines);
  std::string_view rest = ansi;
  for (;;) {
    const size_t newline = rest.find('\n');
    const std::string_view line = rest.substr(0, newline);
    FUZZ_CHECK(line.find('\x1b') == std::string_view::npos || line.ends_with("\x1b[0m"));
    if (newline == std::string_view::npos) break;
    rest.remove_prefix(newline + 1);
  }
  return 0;
}
