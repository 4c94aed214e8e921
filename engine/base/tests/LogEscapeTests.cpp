/*
 * Checks that EscapeLogText turns control characters into visible text and passes other bytes
 * through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LogEscape.h"

namespace {

TEST(LogEscapeTests, ControlsBecomeVisibleEscapesAndAllElseStays) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  // CR, LF and tab get their letter escapes, other controls \x and two lower-case hex digits. A
  // backslash already in the text is not doubled.
  const std::vector<Case> cases = {
      {"plain text, caf\xC3\xA9 \xE2\x80\xAE", "plain text, caf\xC3\xA9 \xE2\x80\xAE"},
      {"a\r\nError: forged", "a\\r\\nError: forged"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {"tab\there", "tab\\there"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
      {"back\\slash", "back\\slash"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(Engine::EscapeLogText(c.text), c.escaped);
  }
}

}  // namespace
