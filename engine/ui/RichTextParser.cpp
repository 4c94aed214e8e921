/*
 * Turns marked-up UTF-8 into a flat list of elements, each pointing into a table of styles. Run
 * walks the text and at a '<' tries ParseTag and then Apply; when either refuses, the '<' is
 * decoded as an ordinary character. Apply changes the running style and marks it dirty, and Emit
 * adds that style to the table once an element needs it. Tags hold views into the input, so the
 * input must outlive the parse, while link ids and sprite names are copied into the result.
 */
#include "engine/ui/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine::RichTextParser {

namespace {

// Longest markup we look at; a '<' without a '>' this close is a literal '<'.
constexpr std::size_t kMaxTagLength = 256;
// Lengths in markup are clamped so that any text keeps finite geometry.
constexpr float kMaxLength = 32767.0f;

// Compares byte by byte. The casts matter because tolower is undefined for negative char values,
// which bytes of multi-byte UTF-8 characters can be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

// The whole text must be one plain decimal: "12x" and "1e5" leave characters over and fail, and
// "inf" and "nan" fail the finite test. Large values are clamped, so "99999" gives 32767.
std::optional<float> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return std::clamp(value, -kMaxLength, kMaxLength);
}

enum class LengthRole { FontSize, Length };

// "12", "12px" absolute; "50%" and "1.5em" relative to the reference; for font sizes "+2"/"-2"
// add to the reference.
std::optional<ScaledLength> ParseLength(std::string_view text, LengthRole role) {
  float sign = 1.0f;
  bool relativeOffset = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    sign = text.front() == '-' ? -1.0f : 1.0f;
    // For a font size a sign means an offset from the reference; for other lengths it is just a
    // sign. "-2" gives {1, -2} as a font size but {0, -2} as a length.
    relativeOffset = role == LengthRole::FontSize;
    text.remove_prefix(1);
  }
  if (EndsWithIgnoreCase(text, "%")) {
    const auto n = ParseNumber(text.substr(0, text.size() - 1));
    if (!n) return std::nullopt;
    // relativeOffset plays no part for % and em: "50%" and "+50%" both give {0.5, 0}.
    return ScaledLength{sign * *n / 100.0f, 0.0f};
  }
  if (EndsWithIgnoreCase(text, "em")) {
    const auto n = ParseNumber(text.substr(0, text.size() - 2));
    if (!n) return std::nullopt;
    return ScaledLength{sign * *n, 0.0f};
  }
  if (EndsWithIgnoreCase(text, "px")) text.remove_suffix(2);
  const auto n = ParseNumber(text);
  if (!n) return std::nullopt;
  if (relativeOffset) return ScaledLength{1.0f, sign * *n};
  return ScaledLength{0.0f, sign * *n};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Attribute {
  std::string_view name;
  std::string_view value;
  bool hasValue = false;
};

// <name[=value] [attr=value]...>, values bare or quoted. False when malformed.
struct Tag {
  bool closing = false;
  std::string_view name;
  std::string_view value;
  bool hasValue = false;
  std::vector<Attribute> attributes;
};

bool IsNameChar(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '-'; }

// Leaves i just past the value, beyond the closing quote if there is one. A bare value runs to the
// next space and may be empty. Run cuts the body at the first '>', so a '>' inside quotes leaves
// the quote unclosed and fails the tag.
bool ReadValue(std::string_view body, std::size_t& i, std::string_view& value) {
  if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
    const char quote = body[i];
    const std::size_t end = body.find(quote, i + 1);
    if (end == std::string_view::npos) return false;
    value = body.substr(i + 1, end - i - 1);
    i = end + 1;
    return true;
  }
  const std::size_t start = i;
  while (i < body.size() && body[i] != ' ') ++i;
  value = body.substr(start, i - start);
  return true;
}

// Expects a reset tag: closing and hasValue are only ever set to true here, and attributes are
// appended to what is there. After a failure the tag may be half filled.
bool ParseTag(std::string_view body, Tag& tag) {
  std::size_t i = 0;
  if (i < body.size() && body[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const std::size_t nameStart = i;
  while (i < body.size() && IsNameChar(body[i])) ++i;
  tag.name = body.substr(nameStart, i - nameStart);
  if (tag.name.empty()) return false;
  if (i < body.size() && body[i] == '=') {
    ++i;
    if (!ReadValue(body, i, tag.value)) return false;
    tag.hasValue = true;
  }
  while (i < body.size()) {
    // A name or value must be followed by a space or the end, so "b/" and a quoted value with a
    // letter right behind it are malformed.
    if (body[i] != ' ') return false;
    while (i < body.size() && body[i] == ' ') ++i;
    // Trailing spaces are accepted: "b " parses like "b".
    if (i == body.size()) break;
    Attribute attribute;
    const std::size_t start = i;
    while (i < body.size() && IsNameChar(body[i])) ++i;
    attribute.name = body.substr(start, i - start);
    if (attribute.name.empty()) return false;
    if (i < body.size() && body[i] == '=') {
      ++i;
      if (!ReadValue(body, i, attribute.value)) return false;
      attribute.hasValue = true;
    }
    tag.attributes.push_back(attribute);
  }
  // A closing tag carries a name and nothing else, so "/size=4" is refused.
  return !(tag.closing && (tag.hasValue || !tag.attributes.empty()));
}

// State of a single parse. On/off styles count their nesting depth, while styles with a value keep
// the outer values on a stack. Nothing resets the depths, stacks or noParse_, so each parse takes
// a new Parser.
class Parser {
 public:
  Parser(bool richText, ParsedRichText& out) : richText_(richText), out_(out) {
    // Clearing keeps the vectors' capacity, which is what makes a reused result cheap. The plain
    // style is then pushed first, so styles is never empty when Emit looks at its back.
    out_.elements.clear();
    out_.styles.clear();
    out_.links.clear();
    out_.styles.push_back(style_);
  }

  void Run(std::string_view text) {
    // A label has at most one element per byte: its elements grow once. Long texts grow as they go,
    // so that markup-heavy megabytes do not reserve an element for every byte.
    if (text.size() <= 1024) out_.elements.reserve(text.size());
    std::size_t i = 0;
    // The first '>' at or after the current '<' + 1, found once and reused while it lies ahead:
    // searching afresh from every '<' would make a run of unmatched '<' quadratic.
    std::size_t nextClose = 0;
    while (i < text.size()) {
      if (richText_ && text[i] == '<') {
        // When no '>' is left, the result becomes text.size(), which lies ahead of each later i,
        // so the search is not repeated. In "<<<b>" the '>' at 4 is found at the first '<' and
        // reused for the next two; the first two stay literal and the third opens bold.
        if (nextClose <= i) nextClose = std::min(text.find('>', i + 1), text.size());
        if (noParse_) {
          // While noParse_ is set this exact 10-character closing tag is the one thing recognised;
          // other tags, even line breaks, come out as literal characters.
          if (text.size() - i >= 10 && EqualsIgnoreCase(text.substr(i, 10), "</noparse>")) {
            noParse_ = false;
            i += 10;
            continue;
          }
        } else if (const std::size_t end = nextClose; end != text.size() && end - i <= kMaxTagLength) {
          // One tag per thread, reset for each: its attribute list keeps its storage.
          thread_local Tag tag;
          // The views left from the last tag may point into a text that is gone, and ParseTag does
          // not clear them.
          tag.closing = tag.hasValue = false;
          tag.name = tag.value = {};
          tag.attributes.clear();
          if (ParseTag(text.substr(i + 1, end - i - 1), tag) && Apply(tag)) {
            i = end + 1;
            continue;
          }
        }
      }
      // Moves i on by at least one byte, so the loop ends. For a refused '<' it is exactly one
      // byte, and a tag starting later within the refused stretch can still be found.
      const char32_t codePoint = DecodeUtf8(text, i);
      Emit(codePoint == U'\n' ? TextElementKind::LineBreak : TextElementKind::Character, codePoint);
    }
  }

 private:
  // The returned reference holds until the next Emit, which may reallocate the list; callers fill
  // in the extra fields at once.
  TextElement& Emit(TextElementKind kind, char32_t codePoint = 0) {
    if (styleDirty_) {
      // The comparison is with the last entry alone. An opening tag closed again before any text
      // adds nothing, while bold text between two plain runs gives three entries: plain, bold,
      // plain.
      if (!(out_.styles.back() == style_)) out_.styles.push_back(style_);
      styleDirty_ = false;
    }
    TextElement element;
    element.kind = kind;
    element.codePoint = codePoint;
    element.style = static_cast<std::uint32_t>(out_.styles.size() - 1);
    out_.elements.push_back(std::move(element));
    return out_.elements.back();
  }

  // Saves the value in force so that Pop can bring it back: after size 10 and then size 20, one
  // closing tag returns to 10. Returns true so that Apply can chain it behind its checks.
  template <class T>
  bool Push(std::vector<T>& stack, T& field, T value) {
    stack.push_back(field);
    field = std::move(value);
    styleDirty_ = true;
    return true;
  }
  // Without an opening tag to match, the field falls back to its initial value and the closing tag
  // still counts as applied, so it does not show up in the text.
  template <class T>
  bool Pop(std::vector<T>& stack, T& field, T initial) {
    if (stack.empty()) {
      field = std::move(initial);
    } else {
      field = std::move(stack.back());
      stack.pop_back();
    }
    styleDirty_ = true;
    return true;
  }
  // With bold opened twice, the first closing tag leaves depth 1 and the text stays bold. Surplus
  // closing tags stop at 0, so a later opening tag takes effect at once.
  bool SetFlag(bool& flag, int& depth, bool closing) {
    depth = closing ? std::max(0, depth - 1) : depth + 1;
    flag = depth > 0;
    styleDirty_ = true;
    return true;
  }

  // True when the tag is one of ours and was applied; false leaves it as literal text.
  bool Apply(const Tag& tag) {
    const auto is = [&](std::string_view name) { return EqualsIgnoreCase(tag.name, name); };
    if (is("noparse")) {
      // Reached outside a noparse stretch, where a lone closing tag is left as literal text. Run
      // handles the matching one itself.
      if (tag.closing || tag.hasValue) return false;
      noParse_ = true;
      return true;
    }
    // The value check comes first, so "<b=1>" stays literal without touching the depth. Attributes
    // are not looked at: "<b x>" still turns bold on.
    if (is("b")) return !tag.hasValue && SetFlag(style_.bold, boldDepth_, tag.closing);
    if (is("i")) return !tag.hasValue && SetFlag(style_.italic, italicDepth_, tag.closing);
    if (is("u")) return !tag.hasValue && SetFlag(style_.underline, underlineDepth_, tag.closing);
    if (is("s")) return !tag.hasValue && SetFlag(style_.strikethrough, strikeDepth_, tag.closing);
    if (is("nobr")) return !tag.hasValue && SetFlag(style_.noBreak, noBreakDepth_, tag.closing);
    if (is("br")) {
      if (tag.closing || tag.hasValue) return false;
      Emit(TextElementKind::LineBreak, U'\n');
      return true;
    }
    if (is("color")) {
      if (tag.closing) return Pop(colors_, style_.color, std::optional<RichTextColor>());
      const auto color = tag.hasValue ? ParseColor(tag.value) : std::nullopt;
      // Push runs after the colour has been accepted, so a refused tag leaves both the stack and
      // the style alone.
      return color && Push(colors_, style_.color, color);
    }
    if (is("alpha")) {
      if (tag.closing) return Pop(alphas_, style_.alpha, 1.0f);
      // Takes exactly '#' and two hex digits: "#80" gives 8 * 16 + 0 = 128, or about 0.502.
      if (!tag.hasValue || tag.value.size() != 3 || tag.value[0] != '#') return false;
      const int hi = HexDigit(tag.value[1]), lo = HexDigit(tag.value[2]);
      if (hi < 0 || lo < 0) return false;
      return Push(alphas_, style_.alpha, static_cast<float>(hi * 16 + lo) / 255.0f);
    }
    if (is("size")) {
      if (tag.closing) return Pop(sizes_, style_.size, ScaledLength{1.0f, 0.0f});
      const auto size = tag.hasValue ? ParseLength(tag.value, LengthRole::FontSize) : std::nullopt;
      return size && Push(sizes_, style_.size, *size);
    }
    if (is("line-height")) {
      if (tag.closing) return Pop(lineHeights_, style_.lineHeight, std::optional<ScaledLength>());
      const auto height = tag.hasValue ? ParseLength(tag.value, LengthRole::Length) : std::nullopt;
      return height && Push(lineHeights_, style_.lineHeight, std::optional<ScaledLength>(height));
    }
    if (is("mspace")) {
      if (tag.closing) return Pop(monospaces_, style_.monospace, std::optional<ScaledLength>());
      const auto width = tag.hasValue ? ParseLength(tag.value, LengthRole::Length) : std::nullopt;
      return width && Push(monospaces_, style_.monospace, std::optional<ScaledLength>(width));
    }
    if (is("cspace")) {
      if (tag.closing) return Pop(spacings_, style_.extraSpacing, ScaledLength{});
      const auto width = tag.hasValue ? ParseLength(tag.value, LengthRole::Length) : std::nullopt;
      return width && Push(spacings_, style_.extraSpacing, *width);
    }
    if (is("space")) {
      if (tag.closing || !tag.hasValue) return false;
      const auto width = ParseLength(tag.value, LengthRole::Length);
      if (!width) return false;
      // Emit may first add the pending style, so the space carries the style in force at this
      // point.
      Emit(TextElementKind::Space).space = *width;
      return true;
    }
    if (is("link")) {
      if (tag.closing) {
        // Links have no stack: a closing tag ends linking even when one link was opened inside
        // another.
        style_.linkIndex = -1;
        styleDirty_ = true;
        return true;
      }
      if (!tag.hasValue) return false;
      // Each opening tag adds an entry, even for an id seen before, so two links with the same id
      // can be told apart by index.
      out_.links.push_back(ParsedRichTextLink{std::string(tag.value)});
      style_.linkIndex = static_cast<int>(out_.links.size() - 1);
      styleDirty_ = true;
      return true;
    }
    if (is("sprite")) return ApplySprite(tag);
    return false;
  }

  // Checks the whole tag before Emit, because a false return makes Run output the tag as text and
  // no sprite element may be left behind.
  bool ApplySprite(const Tag& tag) {
    if (tag.closing) return false;
    std::string name;
    int index = -1;
    bool tinted = false;
    const auto readIndex = [&](std::string_view value) {
      int parsed = -1;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
      // Negative numbers are refused, which keeps -1 free to mean that no index was given.
      if (error != std::errc() || end != value.data() + value.size() || parsed < 0) return false;
      index = parsed;
      return true;
    };
    if (tag.hasValue && !readIndex(tag.value)) return false;
    for (const auto& attribute : tag.attributes) {
      if (EqualsIgnoreCase(attribute.name, "name")) {
        name = std::string(attribute.value);
      } else if (EqualsIgnoreCase(attribute.name, "index")) {
        if (!readIndex(attribute.value)) return false;
      } else if (EqualsIgnoreCase(attribute.name, "tint")) {
        // A value other than "1" means untinted; when the attribute is repeated, the last one
        // counts.
        tinted = attribute.value == "1";
      } else if (!EqualsIgnoreCase(attribute.name, "color") && !EqualsIgnoreCase(attribute.name, "anim")) {
        // Color and anim are accepted and ignored, while an unknown attribute makes the whole tag
        // literal.
        return false;
      }
    }
    // A sprite tag naming nothing is markup all the same: it draws nothing.
    if (name.empty() && index < 0) return true;
    // U+FFFC, the Unicode object replacement character, holds the sprite's place. Name and index
    // may both be set; both are passed on.
    TextElement& element = Emit(TextElementKind::Sprite, U'\uFFFC');
    element.spriteName = std::move(name);
    element.spriteIndex = index;
    element.spriteTinted = tinted;
    return true;
  }

  bool richText_;
  bool noParse_ = false;
  // Set by style changes and cleared by Emit, so a run of tags with no text between them costs one
  // comparison and at most one table entry.
  bool styleDirty_ = false;
  // The style the next element will get.
  RichTextStyle style_;
  ParsedRichText& out_;
  int boldDepth_ = 0, italicDepth_ = 0, underlineDepth_ = 0, strikeDepth_ = 0, noBreakDepth_ = 0;
  // Each stack holds the values of the enclosing tags, innermost last; the value in force is in
  // style_, not here.
  std::vector<std::optional<RichTextColor>> colors_;
  std::vector<float> alphas_;
  std::vector<ScaledLength> sizes_;
  std::vector<std::optional<ScaledLength>> lineHeights_;
  std::vector<std::optional<ScaledLength>> monospaces_;
  std::vector<ScaledLength> spacings_;
};

}  // namespace

ParsedRichText Parse(std::string_view utf8, bool richText) {
  ParsedRichText out;
  Parser(richText, out).Run(utf8);
  return out;
}

// The constructor clears `into` before the text is read, so `utf8` must not view a string that
// `into` owns.
void Parse(std::string_view utf8, bool richText, ParsedRichText& into) { Parser(richText, into).Run(utf8); }

// The first byte is read without a bounds check, so position must be less than text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(position);
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  int length = 0;
  char32_t codePoint = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    // A second byte below 0xA0 would spell a value under 0x800, which belongs in two bytes.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    // The same for four bytes: below 0x90 the value would fit in three. The limit after 0xF4 keeps
    // the result at or under U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // Stray continuation bytes (0x80 to 0xBF), the leads 0xC0 and 0xC1, which can only start
    // overlong forms, and those above 0xF4 are each replaced singly.
    ++position;
    return U'\uFFFD';
  }
  std::size_t i = position + 1;
  for (int k = 1; k < length; ++k, ++i) {
    const bool second = k == 1;
    if (i >= text.size() || byte(i) < (second ? low : 0x80) || byte(i) > (second ? high : 0xBF)) {
      // The byte that did not fit is left for the next call: E2 82 41 gives U+FFFD with position
      // 2, and then 'A'.
      position = i;
      return U'\uFFFD';
    }
    // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 0x29 =
    // 0xE9.
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  position = i;
  return codePoint;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Surrogates and values past the Unicode range have no UTF-8 form, so they are replaced and the
  // output stays well-formed.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC becomes E2 82 AC: the top 4 bits, the middle 6 and the low 6.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::optional<RichTextColor> ParseColor(std::string_view value) {
  struct Named {
    std::string_view name;
    RichTextColor color;
  };
  static constexpr Named kNamed[] = {
      {"black", {0, 0, 0, 1}},        {"blue", {0, 0, 1, 1}},
      {"green", {0, 1, 0, 1}},        {"orange", {1, 128.0f / 255.0f, 0, 1}},
      {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1}},
      {"red", {1, 0, 0, 1}},          {"white", {1, 1, 1, 1}},
      {"yellow", {1, 1, 0, 1}},
  };
  // Names are matched in either case before the hex form is tried; another word without a '#'
  // gives no colour.
  for (const auto& named : kNamed)
    if (EqualsIgnoreCase(value, named.name)) return named.color;
  if (value.empty() || value[0] != '#') return std::nullopt;
  value.remove_prefix(1);
  std::vector<int> digits;
  for (char c : value) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    digits.push_back(d);
  }
  // Starting from 1 makes the colour opaque when no alpha digits are given.
  float channels[4] = {1, 1, 1, 1};
  if (digits.size() == 3 || digits.size() == 4) {
    // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88, and f becomes 255.
    for (std::size_t i = 0; i < digits.size(); ++i) channels[i] = static_cast<float>(digits[i] * 17) / 255.0f;
  } else if (digits.size() == 6 || digits.size() == 8) {
    for (std::size_t i = 0; i < digits.size() / 2; ++i)
      channels[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
  } else {
    // Covers the remaining digit counts, including a bare "#".
    return std::nullopt;
  }
  return RichTextColor{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Engine::RichTextParser
