/*
 * Cuts text at its newlines and renders each line in passes: Tokenize splits it into plain text
 * and known tags, MatchTags marks the tags that have a partner, and RenderLine writes the result.
 * Matching has to finish before anything is written, since whether an opening tag counts depends
 * on what follows it. Tokens are views into the caller's text, which must stay alive and unchanged
 * until the line is rendered.
 */
#include "engine/base/ConsoleRender.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

struct NamedColour {
  std::string_view name;
  Rgb rgb;
};

// The colour names the logger gives its channels, with the editor console's values.
constexpr std::array<NamedColour, 18> kNamedColours{{
    {"aqua", {0x00, 0xff, 0xff}},
    {"blue", {0x00, 0x00, 0xff}},
    {"brown", {0xa5, 0x2a, 0x2a}},
    {"darkblue", {0x00, 0x00, 0xa0}},
    {"gray", {0x80, 0x80, 0x80}},
    {"green", {0x00, 0x80, 0x00}},
    {"lime", {0x00, 0xff, 0x00}},
    {"magenta", {0xff, 0x00, 0xff}},
    {"maroon", {0x80, 0x00, 0x00}},
    {"navy", {0x00, 0x00, 0x80}},
    {"olive", {0x80, 0x80, 0x00}},
    {"orange", {0xff, 0xa5, 0x00}},
    {"pink", {0xff, 0xc0, 0xcb}},
    {"red", {0xff, 0x00, 0x00}},
    {"silver", {0xc0, 0xc0, 0xc0}},
    {"teal", {0x00, 0x80, 0x80}},
    {"white", {0xff, 0xff, 0xff}},
    {"yellow", {0xff, 0xff, 0x00}},
}};

// Takes both cases; -1 marks any other character and makes ParseColour refuse the whole value.
int HexDigit(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Names match exactly, in lower case only. Otherwise the value must be '#' and six hex digits,
// read as pairs from positions 1, 3 and 5: "#ffa500" gives 255, 165, 0, while "#fff" is refused
// for its length.
std::optional<Rgb> ParseColour(std::string_view value) {
  for (const auto& named : kNamedColours)
    if (value == named.name) return named.rgb;
  if (value.size() != 7 || value[0] != '#') return std::nullopt;
  std::uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(value[1 + 2 * i]);
    const int lo = HexDigit(value[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

enum class Kind { Text, OpenBold, CloseBold, OpenColour, CloseColour };

struct Token {
  Kind kind;
  std::string_view source;  // as written, shown when the tag is not markup
  Rgb colour{};
  bool markup = false;  // a tag matched with its partner
};

// Longer than any tag the console knows ("<color=darkblue>"); bounds the look for '>'.
constexpr size_t kLongestTag = 24;

// The tag starting at text[0] == '<', if it is one the console knows.
std::optional<Token> ReadTag(std::string_view text) {
  // A '>' past the limit counts as none, so a long line full of '<' costs a short look at each and
  // not a scan to its end.
  const size_t end = text.substr(0, kLongestTag).find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = text.substr(0, end + 1);
  if (tag == "<b>") return Token{Kind::OpenBold, tag};
  if (tag == "</b>") return Token{Kind::CloseBold, tag};
  if (tag == "</color>") return Token{Kind::CloseColour, tag};
  constexpr std::string_view kColour = "<color=";
  if (tag.substr(0, kColour.size()) == kColour) {
    // Passes on what stands between "<color=" and '>': for "<color=red>" that is 11 - 7 - 1 = 3
    // characters.
    if (auto rgb = ParseColour(tag.substr(kColour.size(), tag.size() - kColour.size() - 1)))
      return Token{Kind::OpenColour, tag, *rgb};
  }
  return std::nullopt;
}

// Plain text gathers from textStart until a known tag or the end of the line flushes it, so
// "a<b>c" gives text, OpenBold, text, and no text token is empty.
std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> tokens;
  size_t textStart = 0;
  auto flushText = [&](size_t upTo) {
    if (upTo > textStart) tokens.push_back({Kind::Text, line.substr(textStart, upTo - textStart)});
  };
  for (size_t i = 0; i < line.size();) {
    if (line[i] == '<') {
      if (auto tag = ReadTag(line.substr(i))) {
        flushText(i);
        i += tag->source.size();
        textStart = i;
        tokens.push_back(*tag);
        continue;
      }
    }
    // An unknown '<' stays in the text run and the scan moves on by one character only, so the tag
    // inside "<<b>" is still found.
    ++i;
  }
  flushText(line.size());
  return tokens;
}

// Pairs each closing tag with the innermost open tag when it is of the same kind; everything left
// unpaired stays text.
void MatchTags(std::vector<Token>& tokens) {
  // Indices of the opening tags still waiting for a partner, innermost last. A closing tag of the
  // wrong kind removes nothing: in "<b><color=red></b>" the "</b>" meets the colour on top, so all
  // three tags stay text.
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Kind kind = tokens[i].kind;
    if (kind == Kind::OpenBold || kind == Kind::OpenColour) {
      open.push_back(i);
    } else if (kind == Kind::CloseBold || kind == Kind::CloseColour) {
      const Kind opener = kind == Kind::CloseBold ? Kind::OpenBold : Kind::OpenColour;
      if (!open.empty() && tokens[open.back()].kind == opener) {
        tokens[open.back()].markup = true;
        tokens[i].markup = true;
        open.pop_back();
      }
    }
  }
}

void AppendText(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\x1b')
      out += "\\x1b";
    else
      out += c;
  }
}

void AppendColour(std::string& out, const Rgb& rgb) {
  out += "\x1b[38;2;";
  out += std::to_string(rgb.r);
  out += ';';
  out += std::to_string(rgb.g);
  out += ';';
  out += std::to_string(rgb.b);
  out += 'm';
}

void RenderLine(std::string& out, std::string_view line, ConsoleStyle style) {
  auto tokens = Tokenize(line);
  MatchTags(tokens);
  const bool ansi = style == ConsoleStyle::Ansi;
  // The enclosing colours, innermost last. Only matched, nested pairs reach the switch below, so
  // this is never popped while empty and bold never drops below zero.
  std::vector<Rgb> colours;
  int bold = 0;
  bool styled = false;
  for (const auto& token : tokens) {
    if (token.kind == Kind::Text || !token.markup) {
      AppendText(out, token.source);
      continue;
    }
    if (!ansi) continue;
    styled = true;
    switch (token.kind) {
      case Kind::OpenBold:
        // The terminal does not count nested bold, so only the outermost pair writes codes:
        // "<b>a<b>b</b>c</b>" turns bold on before a and off after c.
        if (bold++ == 0) out += "\x1b[1m";
        break;
      case Kind::CloseBold:
        if (--bold == 0) out += "\x1b[22m";
        break;
      case Kind::OpenColour:
        colours.push_back(token.colour);
        AppendColour(out, token.colour);
        break;
      case Kind::CloseColour:
        colours.pop_back();
        // The terminal holds one current colour, so closing an inner tag has to send the enclosing
        // colour again; with none left the default foreground returns.
        if (colours.empty())
          out += "\x1b[39m";
        else
          AppendColour(out, colours.back());
        break;
      case Kind::Text:
        break;
    }
  }
  if (styled) out += "\x1b[0m";
}

}  // namespace

ConsoleStyle ConsoleStyleFor(bool isTerminal, const char* noColor) noexcept {
  const bool colourRefused = noColor != nullptr && noColor[0] != '\0';
  return isTerminal && !colourRefused ? ConsoleStyle::Ansi : ConsoleStyle::Plain;
}

// Newlines are copied between lines, so their number is unchanged: "a\n" renders "a", the newline
// and an empty last line.
std::string RenderConsoleText(std::string_view text, ConsoleStyle style) {
  std::string out;
  out.reserve(text.size() + 32);
  for (;;) {
    const size_t newline = text.find('\n');
    RenderLine(out, text.substr(0, newline), style);
    if (newline == std::string_view::npos) break;
    out += '\n';
    text.remove_prefix(newline + 1);
  }
  return out;
}

}  // namespace Engine
