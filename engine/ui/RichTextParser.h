#pragma once
// Rich-text markup of the text component, turned into a flat list of layout elements.
//
//   auto parsed = RichTextParser::Parse("<size=60%>x</size> <sprite name=\"SC\"> 12", true);
//
// Text is UTF-8, taken one code point at a time; ill-formed bytes become U+FFFD and never fail.
// Tags the client's texts use: <b> <i> <u> <s> (style state), <color=name|#rgb[a]|#rrggbb[aa]>,
// <alpha=#aa>, <size=N|N%|+N|-N|Nem|Npx>, <line-height=…>, <mspace=…>, <cspace=…>, <space=…>,
// <link=ID> … </link>, <sprite name=X [tint=1] [color=…]> and <sprite=N>, <br>, <nobr>,
// <noparse> … </noparse>. A tag that is not one of these, or that is malformed, stays in the text
// as literal characters, so nothing a server sends can make text disappear or fail to lay out.
// Sizes are kept as "a x base size + b" so one parse serves every candidate size of auto sizing.
// Pure functions; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// a x reference + b, where the reference is the base font size (sizes, line heights) or the
// element's own size (em lengths of <space>, <mspace>, <cspace>).
struct ScaledLength {
  float scale = 0.0f;
  float offset = 0.0f;
  float Resolve(float reference) const noexcept { return scale * reference + offset; }
  bool operator==(const ScaledLength&) const = default;
};

struct RichTextColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const RichTextColor&) const = default;
};

// The markup state in force for one element.
struct RichTextStyle {
  ScaledLength size{1.0f, 0.0f};          // against the base font size
  std::optional<RichTextColor> color;     // <color>: replaces the text's colour
  float alpha = 1.0f;                     // <alpha>: multiplies it
  int linkIndex = -1;                     // index into ParsedRichText::links
  bool bold = false, italic = false, underline = false, strikethrough = false;
  bool noBreak = false;                   // <nobr>
  std::optional<ScaledLength> monospace;  // <mspace>: fixed advance, em against the element size
  ScaledLength extraSpacing;              // <cspace>: added after each character
  std::optional<ScaledLength> lineHeight; // <line-height>: against the base font size
  bool operator==(const RichTextStyle&) const = default;
};

enum class TextElementKind : std::uint8_t { Character, Sprite, Space, LineBreak };

struct TextElement {
  TextElementKind kind = TextElementKind::Character;
  char32_t codePoint = 0;   // Character; U+000A for LineBreak
  std::uint32_t style = 0;  // index into ParsedRichText::styles
  ScaledLength space;       // Space: its width, em against the element size
  std::string spriteName;   // Sprite: by name, or empty with spriteIndex
  int spriteIndex = -1;
  bool spriteTinted = false;  // Sprite: tint=1, takes the text colour
};

struct ParsedRichTextLink {
  std::string id;
};

struct ParsedRichText {
  std::vector<TextElement> elements;
  std::vector<RichTextStyle> styles;  // styles[0] is the plain style
  std::vector<ParsedRichTextLink> links;
};

namespace RichTextParser {

// `richText` false takes every byte as text (tags included).
ParsedRichText Parse(std::string_view utf8, bool richText);
// The same into `into`, whose buffers are reused: a text parsed again costs no allocation while its
// elements, styles and links fit what the buffers held before.
void Parse(std::string_view utf8, bool richText, ParsedRichText& into);

// Decodes one code point at `position` and advances past it; ill-formed input gives U+FFFD and
// advances by the maximal ill-formed subpart (at least one byte).
char32_t DecodeUtf8(std::string_view text, std::size_t& position);
void AppendUtf8(std::string& out, char32_t codePoint);

// A named or #hex colour as <color> takes it.
std::optional<RichTextColor> ParseColor(std::string_view value);

}  // namespace RichTextParser

}  // namespace Engine
