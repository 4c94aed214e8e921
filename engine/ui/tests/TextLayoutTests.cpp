#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"

using namespace Engine;

namespace {

TextLayoutResult Lay(const std::string& text, TextLayoutSettings settings, const FontAsset& font = *FontAsset::Default()) {
  return TextLayout::Layout(RichTextParser::Parse(text, true), settings, font);
}

TextLayoutSettings Box(float width, float height, float size = 20) {
  TextLayoutSettings s;
  s.fontSize = size;
  s.boxLeft = 0;
  s.boxRight = width;
  s.boxBottom = -height;
  s.boxTop = 0;
  return s;
}

float RenderedWidth(const TextLayoutResult& r) { return r.boundsRight - r.boundsLeft; }

}  // namespace

// Widths by the metric rule: 0.5 em per character, 1 em per sprite, <space> in text units.
TEST(TextLayoutTests, RenderedWidthFollowsTheMetricRuleAndTheTags) {
  struct Case {
    const char* text;
    float width;
    float height;
  };
  const Case cases[] = {
      {.text = "abcd", .width = 40, .height = 20},                      // 4 x 10
      {.text = "ab  ", .width = 20, .height = 20},                      // trailing spaces are not glyphs
      {.text = "ab<space=30>", .width = 20, .height = 20},              // a trailing <space> does not count
      {.text = "a<space=30>b", .width = 50, .height = 20},              // 10 + 30 + 10
      {.text = "a<space=1.5em>b", .width = 50, .height = 20},           // 1.5 x 20
      {.text = "<size=40>ab</size>cd", .width = 60, .height = 40},      // 2 x 20 + 2 x 10
      {.text = "<size=50%>ab</size>", .width = 10, .height = 10},       // 2 x 5
      {.text = "<size=+10>a</size>", .width = 15, .height = 30},        // size 30
      {.text = "<sprite name=\"SC\"> 12", .width = 50, .height = 20},   // 20 + 10 + 2 x 10
      {.text = "<sprite=2>", .width = 20, .height = 20},
      {.text = "<mspace=0.6em>111</mspace>", .width = 36, .height = 20}, // 3 x 12
      {.text = "a<mspace=-0.6em>11</mspace>b", .width = 20, .height = 20}, // a negative cell is empty
      {.text = "<b>a</b><color=red>b</color><link=x>c</link>", .width = 30, .height = 20},
      {.text = "<unknown>", .width = 90, .height = 20},                  // not ours: literal text
      {.text = "é€😀", .width = 30, .height = 20},                       // per code point
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = Lay(c.text, Box(1000, 100));
    ASSERT_TRUE(result.hasVisible);
    EXPECT_FLOAT_EQ(RenderedWidth(result), c.width);
    EXPECT_FLOAT_EQ(result.boundsTop - result.boundsBottom, c.height);
  }
}
