/*
 * Checks two things about console output: which style a stream gets, and what text a line with
 * tags becomes in each style. Both tests walk a table of cases, and the second renders the same
 * input twice, once as Ansi and once as Plain, so a tag must be recognised alike in both. The
 * expected Ansi strings are put together from the escape constants and Fg, so they can be read
 * against the tags in the input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ConsoleRender.h"

namespace Engine {
namespace {

constexpr const char* kBold = "\x1b[1m";
// Bold and colour each have their own off code, so ending one leaves the other running; only
// kReset ends both.
constexpr const char* kBoldOff = "\x1b[22m";
constexpr const char* kColourOff = "\x1b[39m";
constexpr const char* kReset = "\x1b[0m";
// Builds the 24-bit foreground code: #1a2B3c is 26, 43, 60 and gives \x1b[38;2;26;43;60m.
std::string Fg(int r, int g, int b) {
  return "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
}

TEST(ConsoleRender, OnlyATerminalWithoutNoColorGetsAnsi) {
  struct Case {
    bool terminal;
    const char* noColor;
    ConsoleStyle style;
  };
  const std::vector<Case> cases = {
      {true, nullptr, ConsoleStyle::Ansi}, {true, "", ConsoleStyle::Ansi},  // set but empty does not refuse colour
      {true, "1", ConsoleStyle::Plain},    {false, nullptr, ConsoleStyle::Plain}, {false, "1", ConsoleStyle::Plain},
  };
  for (const auto& c : cases) {
    // A null noColor stands for an unset variable and must be swapped for text here, since
    // appending a null pointer to a std::string is undefined.
    SCOPED_TRACE(std::to_string(c.terminal) + " NO_COLOR=" + (c.noColor ? c.noColor : "(unset)"));
    EXPECT_EQ(ConsoleStyleFor(c.terminal, c.noColor), c.style);
  }
}

TEST(ConsoleRender, TagsBecomeAnsiOnATerminalAndVanishElsewhere) {
  const std::string logLine = "<color=navy><b>[UI]</b></color> - ";
  struct Case {
    std::string name;
    std::string line;
    std::string ansi;
    std::string plain;
  };
  // An inner colour ends by writing the outer colour again, not kColourOff, and inner bold writes
  // no codes since bold is already on. In the crossed case the bold closer arrives while the
  // colour is the innermost open tag, so it stays text, which leaves the bold opener unclosed and
  // text as well. kReset is expected only on lines where some tag was rendered.
  const std::vector<Case> cases = {
      {"the logger's header", logLine + "ready",
       Fg(0, 0, 128) + kBold + "[UI]" + kBoldOff + kColourOff + " - ready" + kReset, "[UI] - ready"},
      {"hex colour, either case", "<color=#1a2B3c>x</color>y", Fg(26, 43, 60) + "x" + kColourOff + "y" + kReset, "xy"},
      {"nested colours restore the outer one", "<color=red>a<color=#00ff00>b</color>c</color>",
       Fg(255, 0, 0) + "a" + Fg(0, 255, 0) + "b" + Fg(255, 0, 0) + "c" + kColourOff + kReset, "abc"},
      {"nested bold ends with the outer tag", "<b>a<b>b</b>c</b>", std::string(kBold) + "abc" + kBoldOff + kReset,
       "abc"},
      {"unclosed colour stays text", "<color=red>a", "<color=red>a", "<color=red>a"},
      {"unclosed bold stays text", "x<b>y", "x<b>y", "x<b>y"},
      {"stray closing tags stay text", "a</color></b>", "a</color></b>", "a</color></b>"},
      {"a closing tag of another kind does not close", "<b><color=red>x</b></color>",
       "<b>" + Fg(255, 0, 0) + "x</b>" + kColourOff + kReset, "<b>x</b>"},
      {"unknown tags stay text", "<i>x</i> <size=20>y</size>", "<i>x</i> <size=20>y</size>",
       "<i>x</i> <size=20>y</size>"},
      {"unknown or malformed colours stay text",
       "<color=chartreuse>a</color><color=#12345>b</color><color=#gg0000>c</color>",
       "<color=chartreuse>a</color><color=#12345>b</color><color=#gg0000>c</color>",
       "<color=chartreuse>a</color><color=#12345>b</color><color=#gg0000>c</color>"},
      {"a lone angle bracket", "a < b > c", "a < b > c", "a < b > c"},
      {"a server answer quoting a colour tag colours nothing after it", logLine + "refused: <color=red>denied",
       Fg(0, 0, 128) + kBold + "[UI]" + kBoldOff + kColourOff + " - refused: <color=red>denied" + kReset,
       "[UI] - refused: <color=red>denied"},
      {"a closed colour in a message ends with its line", logLine + "<color=red>x</color>",
       Fg(0, 0, 128) + kBold + "[UI]" + kBoldOff + kColourOff + " - " + Fg(255, 0, 0) + "x" + kColourOff + kReset,
       "[UI] - x"},
      {"an escape in the text is never written through", "a\x1b[31mb<b>c</b>",
       std::string("a\\x1b[31mb") + kBold + "c" + kBoldOff + kReset, "a\\x1b[31mbc"},
      {"each line is reset on its own and tags do not span lines", "<b>a</b>\n<color=red>b\nc</color>",
       std::string(kBold) + "a" + kBoldOff + kReset + "\n<color=red>b\nc</color>", "a\n<color=red>b\nc</color>"},
      {"plain text is untouched", "nothing to see", "nothing to see", "nothing to see"},
      {"empty", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RenderConsoleText(c.line, ConsoleStyle::Ansi), c.ansi);
    EXPECT_EQ(RenderConsoleText(c.line, ConsoleStyle::Plain), c.plain);
  }
}

}  // namespace
}  // namespace Engine
