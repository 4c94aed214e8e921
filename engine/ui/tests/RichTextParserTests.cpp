#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextParser.h"

namespace {

using Engine::ParsedRichText;
using Engine::TextElementKind;
namespace RichTextParser = Engine::RichTextParser;

// The characters a parse lays out, with bold ones in brackets: "<<b>x" gives "<[x]".
std::string Shown(const ParsedRichText& parsed) {
  std::string out;
  for (const auto& element : parsed.elements) {
    if (element.kind != TextElementKind::Character) continue;
    const bool bold = parsed.styles[element.style].bold;
    if (bold) out += '[';
    RichTextParser::AppendUtf8(out, element.codePoint);
    if (bold) out += ']';
  }
  return out;
}

// Where a tag's '>' is looked for decides what is markup; the search is shared between the '<'
// of a run, so each case puts the '>' at a different distance from several '<'.
TEST(RichTextParserTests, EveryLessThanSignFindsItsOwnClosingBracket) {
  const std::string farTag = "<" + std::string(300, 'a') + "> <b>x";
  const std::string nearLimit = std::string(3, '<') + "b" + std::string(252, ' ') + ">y";
  struct Case {
    std::string text;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"<<b>x", "<[x]"},
      {"<<<b>x</b>y", "<<[x]y"},
      {"a<b", "a<b"},
      {"<b>x<", "[x][<]"},
      {"<abc <b>x", "<abc [x]"},
      {"< <b>x>", "< [x][>]"},
      {"<noparse><b></noparse><b>x", "<b>[x]"},
      {"<noparse><<b>x</noparse>", "<<b>x"},
      {farTag, "<" + std::string(300, 'a') + "> [x]"},
      // the tag of the last "<" ends just inside the longest markup looked at
      {nearLimit, "<<[y]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(Shown(RichTextParser::Parse(c.text, true)), c.shown);
  }
}

}  // namespace
