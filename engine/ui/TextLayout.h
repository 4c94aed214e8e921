#pragma once
// The text component's layout: parsed rich text in, positioned characters out, with the
// deterministic metrics of this headless engine (no fonts):
//
//   - a character advances FontAsset::Advance(code point) x its size (0.5 em unless the font's
//     table says otherwise), a sprite spriteAdvance x its size (1 em), <mspace> fixes the advance;
//     after each character and sprite come characterSpacing / 100 em and any <cspace>;
//   - a line is as high as its largest element (the base size for an empty line); every glyph's
//     quad spans its advance and sits on the line's baseline (the line's bottom), one size high;
//     the next line starts one line height lower, or one <line-height> lower where that tag is in
//     force at the line's end;
//   - with wrapping, lines break at the opportunities ICU's line breaker finds (after spaces,
//     <space> counting as one), or inside a word that alone is wider than the box; whitespace at
//     the end of a line hangs and never makes it wrap;
//   - a line's width, its alignment and the rendered extent count visible glyphs only, so trailing
//     spaces and a trailing <space> do not count.
//
// Coordinates are the text's local space (its rect transform's, y up). Pure; any thread.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/FontAsset.h"
#include "engine/ui/RichTextParser.h"

namespace Engine {

// Bit values: horizontal in the low byte, vertical in the second.
enum class TextAlignmentOptions : int {
  TopLeft = 0x101, Top = 0x102, TopRight = 0x104, TopJustified = 0x108,
  Left = 0x201, Center = 0x202, Right = 0x204, Justified = 0x208,
  BottomLeft = 0x401, Bottom = 0x402, BottomRight = 0x404, BottomJustified = 0x408,
  MidlineLeft = 0x1001, Midline = 0x1002, MidlineRight = 0x1004,
};
enum class HorizontalAlignmentOptions : int { Left = 0x1, Center = 0x2, Right = 0x4, Justified = 0x8 };
enum class VerticalAlignmentOptions : int { Top = 0x100, Middle = 0x200, Bottom = 0x400, Midline = 0x1000 };

enum class TextOverflowModes : int { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3 };

enum class TextElementType : std::uint8_t { Character, Sprite };

// Letter case the font style imposes on every character (upper case for small caps too).
enum class TextCase : std::uint8_t { AsWritten, Upper, Lower };

struct TextLayoutSettings {
  float fontSize = 36.0f;
  bool enableAutoSizing = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;
  float boxLeft = 0, boxBottom = 0, boxRight = 0, boxTop = 0;  // the rect, local space
  float marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
  bool enableWordWrapping = true;
  TextOverflowModes overflowMode = TextOverflowModes::Overflow;
  TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
  float characterSpacing = 0.0f;  // hundredths of an em
  RichTextColor color;
  bool overrideColorTags = false;
  TextCase letterCase = TextCase::AsWritten;
};

struct LaidOutCharacter {
  char32_t character = 0;
  TextElementType elementType = TextElementType::Character;
  std::string spriteName;
  int spriteIndex = -1;
  bool isVisible = false;
  float pointSize = 0;
  // The quad: advance wide, one size high, on the baseline (zero wide for a line break).
  float left = 0, bottom = 0, right = 0, top = 0;
  float origin = 0;    // pen x before the character
  float xAdvance = 0;  // pen x after the character and its spacing
  float baseLine = 0;
  int lineNumber = 0;
  int linkIndex = -1;
  RichTextColor color;
  bool bold = false, italic = false, underline = false, strikethrough = false;
};

struct LaidOutLine {
  int firstCharacterIndex = 0;
  int lastCharacterIndex = -1;  // inclusive; -1 below the first for an empty line
  int characterCount = 0;
  int visibleCharacterCount = 0;
  float width = 0;  // from the line's start to the right edge of its last visible glyph
  float lineHeight = 0;
  float top = 0, baseline = 0;
};

struct LaidOutLink {
  std::string linkId;
  int firstCharacterIndex = 0;
  int characterCount = 0;
};

struct TextLayoutResult {
  float fontSize = 0;  // the size used: fontSize, or the one auto sizing chose
  std::vector<LaidOutCharacter> characters;
  std::vector<LaidOutLine> lines;
  std::vector<LaidOutLink> links;
  // Extent of the visible glyphs; all zero when nothing is visible.
  float boundsLeft = 0, boundsBottom = 0, boundsRight = 0, boundsTop = 0;
  bool hasVisible = false;
  float contentWidth = 0;   // the widest line
  float contentHeight = 0;  // top of the first line to the bottom of the last
  bool truncated = false;   // lines hidden by Truncate or Ellipsis
};

namespace TextLayout {

// Where a line may start: breakBefore[i] for element i (ICU's line breaking; <nobr> runs joined).
// Depends on the parse only, so callers that lay one text out often compute it once.
std::vector<bool> LineBreakOpportunities(const ParsedRichText& parsed);
void LineBreakOpportunities(const ParsedRichText& parsed, std::vector<bool>& into);

// Lays `parsed` out in the settings' box (auto sizing included). `breaks`, when given, is
// LineBreakOpportunities(parsed).
TextLayoutResult Layout(const ParsedRichText& parsed, const TextLayoutSettings& settings, const FontAsset& font,
                        const std::vector<bool>* breaks = nullptr);
// The same into `into`, whose buffers are reused: laying a text out again allocates nothing while
// it fits what they held (working buffers are kept per thread).
void Layout(const ParsedRichText& parsed, const TextLayoutSettings& settings, const FontAsset& font,
            const std::vector<bool>* breaks, TextLayoutResult& into);

// Width and height the text wants: unwrapped width and wrapped height at the box's width, each
// with the margins.
float PreferredWidth(const ParsedRichText& parsed, const TextLayoutSettings& settings, const FontAsset& font,
                     const std::vector<bool>* breaks = nullptr);
float PreferredHeight(const ParsedRichText& parsed, const TextLayoutSettings& settings, const FontAsset& font,
                      const std::vector<bool>* breaks = nullptr);

// True for code points that draw nothing: white space, controls, format characters.
bool IsInvisible(char32_t codePoint);

}  // namespace TextLayout

}  // namespace Engine
