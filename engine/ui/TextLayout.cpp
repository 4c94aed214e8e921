/*
 * Turns parsed rich text into positioned characters, lines, links and bounds, or into a bare
 * extent for preferred sizes. A pass runs in a fixed order: measuring fills the advances that line
 * breaking sums, and placing reads both from one scratch kept per thread. Break opportunities come
 * from ICU unless the caller passes a list of matching length. With auto sizing the pass is
 * repeated at different base sizes, and a bisection keeps the largest that fits. The y axis points
 * up, so lines step down from the top of the box.
 */
#include "engine/ui/TextLayout.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Engine::TextLayout {

namespace {

// Fit comparisons absorb float rounding of sums of advances.
float Slack(float extent) { return 1e-3f + 1e-5f * std::fabs(extent); }

// One element's figures at the current base size, at the same index as in parsed.elements. Spacing
// is kept apart from advance so that the gap after a line's last glyph does not count towards its
// width.
struct Measured {
  float size = 0;
  float advance = 0;
  float spacing = 0;
  bool visible = false;
  bool isCharacter = false;  // gets a character entry (everything but <space>)
};

}  // namespace

namespace {
// Opening a line-break iterator loads and builds its rules (the dominant cost of laying out a
// short label), so each thread keeps one per locale and hands it each new text.
UBreakIterator* LineBreaker(const char* locale, const UChar* text, int32_t length) {
  struct Kept {
    std::string locale;
    std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> iterator{nullptr, ubrk_close};
  };
  thread_local std::vector<Kept> kept;
  Kept* found = nullptr;
  for (Kept& k : kept)
    if (k.locale == locale) found = &k;
  if (!found) {
    UErrorCode status = U_ZERO_ERROR;
    Kept k;
    k.locale = locale;
    k.iterator.reset(ubrk_open(UBRK_LINE, locale, nullptr, 0, &status));
    // A failed open is kept as a null iterator, so later calls for this locale on the thread
    // return null without trying to load it again.
    if (U_FAILURE(status)) k.iterator.reset();
    kept.push_back(std::move(k));
    // Taken after push_back, which may move the entries.
    found = &kept.back();
  }
  if (!found->iterator) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  // ICU reads from the caller's buffer rather than a copy, so the text must stay alive and
  // unchanged until the iteration is done.
  ubrk_setText(found->iterator.get(), text, length, &status);
  return U_FAILURE(status) ? nullptr : found->iterator.get();
}
}  // namespace

std::vector<bool> LineBreakOpportunities(const ParsedRichText& parsed) {
  std::vector<bool> breakBefore;
  LineBreakOpportunities(parsed, breakBefore);
  return breakBefore;
}

// breakBefore[i] tells whether a new line may start with element i. For the three elements of "a
// b" it ends as false, false, true: the space stays with the line before it.
void LineBreakOpportunities(const ParsedRichText& parsed, std::vector<bool>& breakBefore) {
  const auto& elements = parsed.elements;
  breakBefore.assign(elements.size(), false);
  if (elements.size() < 2) return;
  // The UTF-16 copy handed to ICU and its offsets, kept per thread: a text laid out again reuses them.
  thread_local std::vector<UChar> text;
  thread_local std::vector<std::size_t> elementAt;  // UTF-16 offset -> element
  text.clear();
  elementAt.clear();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    char32_t cp = elements[i].codePoint;
    switch (elements[i].kind) {
      case TextElementKind::Space: cp = U' '; break;
      case TextElementKind::Sprite: cp = U'\uFFFC'; break;
      case TextElementKind::LineBreak: cp = U'\n'; break;
      case TextElementKind::Character: break;
    }
    // Surrogates and values past the Unicode range have no valid UTF-16 form, so they are
    // replaced, which keeps the text well formed and one entry per element.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
    if (cp <= 0xFFFF) {
      text.push_back(static_cast<UChar>(cp));
      elementAt.push_back(i);
    } else {
      // Two units need two entries, or later offsets would point at the wrong element. U+1F600
      // followed by "a" gives elementAt {0, 0, 1}, so ICU's offset 2 maps to element 1.
      text.push_back(U16_LEAD(cp));
      text.push_back(U16_TRAIL(cp));
      elementAt.push_back(i);
      elementAt.push_back(i);
    }
  }
  UBreakIterator* const breaker = LineBreaker("en", text.data(), static_cast<int32_t>(text.size()));
  if (!breaker) {
    // Without ICU's data every space is still a break.
    for (std::size_t i = 1; i < elements.size(); ++i)
      breakBefore[i] = elements[i - 1].kind == TextElementKind::Space ||
                       (elements[i - 1].kind == TextElementKind::Character && u_isUWhiteSpace(elements[i - 1].codePoint));
  } else {
    // ICU also reports the end of the text as a boundary; it is skipped because no element starts
    // there.
    for (int32_t at = ubrk_next(breaker); at != UBRK_DONE; at = ubrk_next(breaker))
      if (at > 0 && static_cast<std::size_t>(at) < text.size()) breakBefore[elementAt[at]] = true;
  }
  // A break is withdrawn only when both neighbours are no-break, so a line may still be split at
  // the edge of such a run. Explicit line breaks are unaffected, since BreakLines goes by their
  // kind.
  for (std::size_t i = 1; i < elements.size(); ++i)
    if (parsed.styles[elements[i].style].noBreak && parsed.styles[elements[i - 1].style].noBreak) breakBefore[i] = false;
}

namespace {

// Consecutive ranges adjoin and together cover all elements; an explicit line break belongs to the
// line it ends.
struct LineRange {
  std::size_t begin = 0, end = 0;  // elements [begin, end)
};

// What one layout pass works in, kept per thread so that laying a text out again allocates nothing
// while it fits what an earlier text needed.
struct Scratch {
  // measured and breaks run parallel to the elements, heights and advances to ranges, spans to the
  // links.
  std::vector<Measured> measured;
  std::vector<LineRange> ranges;
  std::vector<float> heights, advances;
  std::vector<std::pair<int, int>> spans;
  std::vector<bool> breaks;
  TextLayoutResult spare;  // auto sizing's attempt beside the best so far
};

// Engines on one thread share this storage, so one has to be finished before the next is built.
Scratch& ThreadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

// The extent of a laid-out text and nothing else: what a layout element's preferred size asks.
struct Extent {
  float contentWidth = 0, contentHeight = 0;
};

// Holds references only: the parsed text, settings, font and any break list passed in must outlive
// it. Its methods are const because the working state lives in the scratch.
class Engine_ {
 public:
  Engine_(const ParsedRichText& parsed, const TextLayoutSettings& settings, const FontAsset& font,
          const std::vector<bool>* breaks)
      : parsed_(parsed), settings_(settings), font_(font), scratch_(ThreadScratch()) {
    // A list of another length cannot belong to these elements and would be indexed wrongly, so
    // the breaks are computed afresh.
    if (breaks && breaks->size() == parsed.elements.size()) {
      breakBefore_ = breaks;
    } else {
      LineBreakOpportunities(parsed, scratch_.breaks);
      breakBefore_ = &scratch_.breaks;
    }
  }

  // A box from -50 to 50 with margins 10 and 20 leaves 30 - (-40) = 70. Margins larger than the
  // box make it negative.
  float AvailableWidth() const {
    return (settings_.boxRight - settings_.marginRight) - (settings_.boxLeft + settings_.marginLeft);
  }
  float AvailableHeight() const {
    return (settings_.boxTop - settings_.marginTop) - (settings_.boxBottom + settings_.marginBottom);
  }

  void Run(float baseSize, bool wrap, TextLayoutResult& into) const {
    Measure(baseSize);
    BreakLines(wrap);
    Place(baseSize, into);
  }

  // Gives the same content width and height as Place without writing characters or lines.
  Extent RunExtent(float baseSize, bool wrap) const {
    Measure(baseSize);
    BreakLines(wrap);
    Extent extent;
    extent.contentHeight = LineHeights(baseSize);
    const auto& measured = scratch_.measured;
    for (const LineRange& range : scratch_.ranges) {
      float pen = 0, width = 0;
      for (std::size_t i = range.begin; i < range.end; ++i) {
        // Invisible elements move the pen but do not widen the line, so trailing spaces are free.
        // Advances 10, 5 (a space) and 10 with spacing 1 give 11 + 6 + 10 = 27, with or without
        // another space after them.
        if (measured[i].visible) width = std::max(width, pen + measured[i].advance);
        pen += measured[i].advance + measured[i].spacing;
      }
      extent.contentWidth = std::max(extent.contentWidth, width);
    }
    return extent;
  }

  // For a width of 100 the slack is 0.002, enough for rounding but less than a visible overflow.
  bool Fits(const TextLayoutResult& result) const {
    const float width = AvailableWidth(), height = AvailableHeight();
    return result.contentWidth <= width + Slack(width) && result.contentHeight <= height + Slack(height);
  }

 private:
  // Maps one code point to one, so the character count stays the same; "ß" remains "ß" in upper
  // case because its full form would need two.
  char32_t Cased(char32_t cp) const {
    if (cp > 0x10FFFF) return cp;
    switch (settings_.letterCase) {
      case TextCase::Upper: return static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp)));
      case TextCase::Lower: return static_cast<char32_t>(u_tolower(static_cast<UChar32>(cp)));
      case TextCase::AsWritten: break;
    }
    return cp;
  }

  // A monospaced glyph is as wide as its cell; a negative cell from the markup ("<mspace=-1em>")
  // would turn the glyph inside out, so it is empty instead, as a zero font size is.
  static float Monospaced(const ScaledLength& cell, float size) { return std::max(0.0f, cell.Resolve(size)); }

  void Measure(float baseSize) const {
    std::vector<Measured>& out = scratch_.measured;
    out.assign(parsed_.elements.size(), Measured{});
    for (std::size_t i = 0; i < out.size(); ++i) {
      const TextElement& element = parsed_.elements[i];
      const RichTextStyle& style = parsed_.styles[element.style];
      Measured& m = out[i];
      // A size that resolves below zero counts as zero, which keeps glyph boxes from turning over.
      m.size = std::max(0.0f, style.size.Resolve(baseSize));
      // characterSpacing is in hundredths of the element's own size: 5 at size 40 adds 2 units.
      const float spacing = settings_.characterSpacing * m.size / 100.0f + style.extraSpacing.Resolve(m.size);
      switch (element.kind) {
        case TextElementKind::Character:
          m.advance = style.monospace ? Monospaced(*style.monospace, m.size) : font_.Advance(Cased(element.codePoint)) * m.size;
          m.spacing = spacing;
          m.visible = !IsInvisible(element.codePoint);
          m.isCharacter = true;
          break;
        case TextElementKind::Sprite:
          m.advance = style.monospace ? Monospaced(*style.monospace, m.size) : font_.spriteAdvance * m.size;
          m.spacing = spacing;
          m.visible = true;
          m.isCharacter = true;
          break;
        // Moves the pen but gets no character entry and no extra spacing, so character indices
        // skip it.
        case TextElementKind::Space: m.advance = element.space.Resolve(m.size); break;
        // Has no width, yet takes a character index, and its size counts towards the height of the
        // line it ends.
        case TextElementKind::LineBreak: m.isCharacter = true; break;
      }
    }
  }

  // Fills lines greedily. With width 100, glyphs of 20 and a space of 10, "aaa bbb" reaches 90
  // after the first "b"; the second would reach 110, so the line ends after the space and all of
  // "bbb" is measured again from pen 0.
  void BreakLines(bool wrap) const {
    const std::vector<Measured>& measured = scratch_.measured;
    std::vector<LineRange>& lines = scratch_.ranges;
    lines.clear();
    const float width = AvailableWidth();
    const float limit = width + Slack(width);
    std::size_t lineStart = 0, i = 0, lastBreak = 0;
    float pen = 0;
    while (i < measured.size()) {
      if (parsed_.elements[i].kind == TextElementKind::LineBreak) {
        lines.push_back({lineStart, i + 1});
        // The next line starts after the break, so a text ending in a line break gets an empty
        // last line.
        lineStart = lastBreak = ++i;
        pen = 0;
        continue;
      }
      // An opportunity at the line's own start is ignored, as breaking there would make an empty
      // line.
      if (wrap && i > lineStart && (*breakBefore_)[i]) lastBreak = i;
      const Measured& m = measured[i];
      // Invisible elements may run past the limit, so spaces hang over the edge instead of opening
      // a line. Requiring i > lineStart leaves at least one element on a line, without which a
      // glyph wider than the box would loop forever.
      if (wrap && m.visible && i > lineStart && pen + m.advance > limit) {
        // With no opportunity on the line, the word is split just before the element that
        // overflows.
        const std::size_t at = lastBreak > lineStart ? lastBreak : i;
        lines.push_back({lineStart, at});
        lineStart = lastBreak = i = at;
        pen = 0;
        continue;
      }
      pen += m.advance + m.spacing;
      ++i;
    }
    // Pushed even when empty, so there is at least one range; LineHeights depends on that when it
    // reads heights.back().
    lines.push_back({lineStart, measured.size()});
  }

  // Each line's height and advance into the scratch; the content's height.
  float LineHeights(float baseSize) const {
    const std::vector<Measured>& measured = scratch_.measured;
    const std::vector<LineRange>& ranges = scratch_.ranges;
    const auto& elements = parsed_.elements;
    std::vector<float>& heights = scratch_.heights;
    std::vector<float>& advances = scratch_.advances;
    heights.resize(ranges.size());
    advances.resize(ranges.size());
    for (std::size_t l = 0; l < ranges.size(); ++l) {
      // -1 means no character was seen. Such a line takes the base size, while a line of
      // zero-sized characters keeps height 0.
      float height = -1;
      for (std::size_t i = ranges[l].begin; i < ranges[l].end; ++i)
        if (measured[i].isCharacter) height = std::max(height, measured[i].size);
      if (height < 0) height = baseSize;
      heights[l] = height;
      advances[l] = height;
      if (ranges[l].end > ranges[l].begin) {
        // The style in force at the line's last element decides how far down the next line starts;
        // the line's own height is unchanged.
        const RichTextStyle& last = parsed_.styles[elements[ranges[l].end - 1].style];
        if (last.lineHeight) advances[l] = last.lineHeight->Resolve(baseSize);
      }
    }
    float contentHeight = 0;
    for (std::size_t l = 0; l + 1 < ranges.size(); ++l) contentHeight += advances[l];
    // The last line counts with its height, since nothing follows it: two lines of height 40 with
    // a line height of 50 make 50 + 40 = 90.
    contentHeight += heights.back();
    return contentHeight;
  }

  void Place(float baseSize, TextLayoutResult& result) const {
    const std::vector<Measured>& measured = scratch_.measured;
    const std::vector<LineRange>& ranges = scratch_.ranges;
    const auto& elements = parsed_.elements;
    result.fontSize = baseSize;
    // The result may still hold an earlier layout, so what is accumulated below is reset first.
    result.lines.clear();
    result.boundsLeft = result.boundsBottom = result.boundsRight = result.boundsTop = 0;
    result.hasVisible = false;
    result.contentWidth = 0;
    result.truncated = false;
    const float contentHeight = LineHeights(baseSize);
    const std::vector<float>& heights = scratch_.heights;
    const std::vector<float>& advances = scratch_.advances;
    result.contentHeight = contentHeight;
    // Characters are written over the entries an earlier layout left, so their strings keep their
    // storage; the rest are cut off at the end.
    std::size_t written = 0;

    // With 100 available and 60 used, Middle lowers the top by 20 and Bottom by 40. Content that
    // is too tall makes this negative and moves the top up instead.
    const float freeHeight = AvailableHeight() - contentHeight;
    // The alignment packs two values: the vertical one in the second byte, the horizontal one in
    // the lowest.
    const int vertical = static_cast<int>(settings_.alignment) & 0xFF00;
    float top = settings_.boxTop - settings_.marginTop;
    if (vertical == static_cast<int>(VerticalAlignmentOptions::Middle) ||
        vertical == static_cast<int>(VerticalAlignmentOptions::Midline)) {
      top -= freeHeight / 2;
    } else if (vertical == static_cast<int>(VerticalAlignmentOptions::Bottom)) {
      top -= freeHeight;
    }
    const int horizontal = static_cast<int>(settings_.alignment) & 0xFF;
    const float left = settings_.boxLeft + settings_.marginLeft;
    const float bottomLimit = settings_.boxBottom + settings_.marginBottom;
    const bool truncates = settings_.overflowMode == TextOverflowModes::Truncate ||
                           settings_.overflowMode == TextOverflowModes::Ellipsis;

    for (std::size_t l = 0; l < ranges.size(); ++l) {
      LaidOutLine line;
      line.top = top;
      line.lineHeight = heights[l];
      line.baseline = top - heights[l];
      line.firstCharacterIndex = static_cast<int>(written);
      float pen = 0;
      float width = 0;
      // The width has to be known before the alignment offset, so the line is walked once here and
      // again to place it.
      for (std::size_t i = ranges[l].begin; i < ranges[l].end; ++i) {
        if (measured[i].visible) width = std::max(width, pen + measured[i].advance);
        pen += measured[i].advance + measured[i].spacing;
      }
      line.width = width;
      result.contentWidth = std::max(result.contentWidth, width);
      float offset = 0;
      if (horizontal == static_cast<int>(HorizontalAlignmentOptions::Center)) {
        // Negative for a line wider than the box, which then sticks out equally on both sides.
        offset = (AvailableWidth() - width) / 2;
      } else if (horizontal == static_cast<int>(HorizontalAlignmentOptions::Right)) {
        offset = AvailableWidth() - width;
      }
      // A line is hidden whole once its baseline falls below the box. With the top at 70, the
      // bottom at 0 and lines of 30, the baselines are 40, 10 and -20, so the third is hidden. Its
      // characters keep their entries and positions, so indices still match the text.
      const bool hidden = truncates && line.baseline < bottomLimit - Slack(bottomLimit);
      if (hidden) result.truncated = true;

      pen = left + offset;
      for (std::size_t i = ranges[l].begin; i < ranges[l].end; ++i) {
        const Measured& m = measured[i];
        if (m.isCharacter) {
          const TextElement& element = elements[i];
          const RichTextStyle& style = parsed_.styles[element.style];
          if (written == result.characters.size()) result.characters.emplace_back();
          LaidOutCharacter& c = result.characters[written++];
          c.character = element.kind == TextElementKind::LineBreak ? U'\n' : Cased(element.codePoint);
          c.elementType = element.kind == TextElementKind::Sprite ? TextElementType::Sprite : TextElementType::Character;
          c.spriteName.assign(element.spriteName);
          c.spriteIndex = element.spriteIndex;
          c.isVisible = m.visible && !hidden;
          c.pointSize = m.size;
          c.origin = pen;
          c.left = pen;
          c.right = pen + m.advance;
          c.bottom = line.baseline;
          // Uses the character's own size rather than the line's height, so mixed sizes share a
          // baseline.
          c.top = line.baseline + m.size;
          c.baseLine = line.baseline;
          c.xAdvance = pen + m.advance + m.spacing;
          c.lineNumber = static_cast<int>(l);
          c.linkIndex = style.linkIndex;
          c.bold = style.bold;
          c.italic = style.italic;
          c.underline = style.underline;
          c.strikethrough = style.strikethrough;
          RichTextColor color = style.color && !settings_.overrideColorTags ? *style.color : settings_.color;
          // An untinted sprite drops the text colour but keeps its alpha, so it fades along with
          // the text.
          if (c.elementType == TextElementType::Sprite && !element.spriteTinted) color = {1, 1, 1, color.a};
          // Alphas multiply, also when colour tags are overridden: 0.5 and 0.5 give 0.25.
          color.a *= style.alpha;
          c.color = color;
          if (c.isVisible) ++line.visibleCharacterCount;
        }
        pen += m.advance + m.spacing;
      }
      line.characterCount = static_cast<int>(written) - line.firstCharacterIndex;
      // A line without characters ends one before it starts: first 3 gives last 2.
      line.lastCharacterIndex = line.firstCharacterIndex + line.characterCount - 1;
      result.lines.push_back(line);
      top -= advances[l];
    }

    result.characters.resize(written);

    if (result.truncated && settings_.overflowMode == TextOverflowModes::Ellipsis) {
      // Characters of hidden lines are not visible, so the search from the end lands on the last
      // one still shown. It is replaced in place and keeps its position and width, so indices and
      // line widths stay valid.
      for (auto c = result.characters.rbegin(); c != result.characters.rend(); ++c)
        if (c->isVisible) {
          c->character = U'\u2026';
          c->elementType = TextElementType::Character;
          c->spriteName.clear();
          c->spriteIndex = -1;
          break;
        }
    }

    // One pass over the characters: a text may hold very many links.
    std::vector<std::pair<int, int>>& spans = scratch_.spans;
    // -1 marks a link that has no characters yet.
    spans.assign(parsed_.links.size(), {-1, -1});
    for (std::size_t i = 0; i < result.characters.size(); ++i) {
      const int k = result.characters[i].linkIndex;
      if (k < 0) continue;
      auto& [first, last] = spans[static_cast<std::size_t>(k)];
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
    }
    result.links.resize(parsed_.links.size());
    for (std::size_t k = 0; k < parsed_.links.size(); ++k) {
      LaidOutLink& link = result.links[k];
      link.linkId.assign(parsed_.links[k].id);
      const auto [first, last] = spans[k];
      // A link without characters reports index 0 and count 0; one over characters 4 to 7 reports
      // 4 and 4.
      link.firstCharacterIndex = std::max(first, 0);
      link.characterCount = first < 0 ? 0 : last - first + 1;
    }

    for (const auto& c : result.characters) {
      if (!c.isVisible) continue;
      // The first visible character seeds the bounds; growing them from zero would pull the origin
      // into the box.
      if (!result.hasVisible) {
        result.boundsLeft = c.left;
        result.boundsRight = c.right;
        result.boundsBottom = c.bottom;
        result.boundsTop = c.top;
        result.hasVisible = true;
        continue;
      }
      result.boundsLeft = std::min(result.boundsLeft, c.left);
      result.boundsRight = std::max(result.boundsRight, c.right);
      result.boundsBottom = std::min(result.boundsBottom, c.bottom);
      result.boundsTop = std::max(result.boundsTop, c.top);
    }
  }

  const ParsedRichText& parsed_;
  const TextLayoutSettings& settings_;
  const FontAsset& font_;
  Scratch& scratch_;
  const std::vector<bool>* breakBefore_ = nullptr;
};

}  // namespace

// Covers white space, control characters and format characters such as the zero-width joiner.
// Values past the Unicode range count as invisible too.
bool IsInvisible(char32_t cp) {
  if (cp > 0x10FFFF) return true;
  const auto c = static_cast<UChar32>(cp);
  return u_isUWhiteSpace(c) || u_iscntrl(c) || u_charType(c) == U_FORMAT_CHAR;
}

TextLayoutResult Layout(const ParsedRichText& parsed, const TextLayoutSettings& settings, const FontAsset& font,
                        const std::vector<bool>* breaks) {
  TextLayoutResult result;
  Layout(parsed, settings, font, breaks, result);
  return result;
}

void Layout(const ParsedRichText& parsed, const TextLayoutSettings& settings, const FontAsset& font,
            const std::vector<bool>* breaks, TextLayoutResult& into) {
  // Break opportunities do not depend on the size, so they are found once here and serve all the
  // attempts below.
  Engine_ engine(parsed, settings, font, breaks);
  if (!settings.enableAutoSizing) {
    engine.Run(std::max(0.0f, settings.fontSize), settings.enableWordWrapping, into);
    return;
  }

  // Sizes in steps of 0.01; fitting only gets harder as the size grows, so the largest size that
  // fits is found by bisection. Each attempt is laid out into the spare and swapped in when it is
  // the best so far, so `into` ends holding the best.
  const float minSize = std::max(0.0f, std::min(settings.fontSizeMin, settings.fontSizeMax));
  const float maxSize = std::max(0.0f, std::max(settings.fontSizeMin, settings.fontSizeMax));
  // Rounds inwards to whole steps, so a minimum of 18.004 starts at 18.01; the small tolerance
  // keeps float error from skipping an exact step.
  long low = static_cast<long>(std::ceil(minSize * 100.0f - 1e-3f));
  long high = static_cast<long>(std::floor(std::min(maxSize, 1e6f) * 100.0f + 1e-3f));
  // A range narrower than one step can round to nothing: 18.001 to 18.009 gives low 1801 and high
  // 1800, and 1801 is used for both.
  if (high < low) high = low;
  const auto sizeAt = [](long steps) { return static_cast<float>(steps) / 100.0f; };
  // The ends are tried first: a text that fits at the largest size needs one pass, and one that
  // overflows even at the smallest keeps that layout.
  engine.Run(sizeAt(high), settings.enableWordWrapping, into);
  if (engine.Fits(into)) return;
  engine.Run(sizeAt(low), settings.enableWordWrapping, into);
  if (!engine.Fits(into)) return;
  TextLayoutResult& tried = ThreadScratch().spare;
  // Invariant: low fits (and is in `into`), high does not.
  while (high - low > 1) {
    // With low 1800, high 1804 and 1802 the largest that fits, 1802 is tried and becomes low, 1803
    // fails and becomes high, and the loop ends with 18.02 in into.
    const long middle = low + (high - low) / 2;
    engine.Run(sizeAt(middle), settings.enableWordWrapping, tried);
    if (engine.Fits(tried)) {
      low = middle;
      // Swapping exchanges the buffers instead of copying them, and the next attempt overwrites
      // the worse layout.
      std::swap(into, tried);
    } else {
      high = middle;
    }
  }
}

namespace {
// With auto sizing the text asks for the room its largest size needs, not for the size that fits
// at present.
float PreferredSize(const TextLayoutSettings& settings) {
  return std::max(0.0f, settings.enableAutoSizing ? std::max(settings.fontSizeMin, settings.fontSizeMax) : settings.fontSize);
}
}  // namespace

float PreferredWidth(const ParsedRichText& parsed, const TextLayoutSettings& settings, const FontAsset& font,
                     const std::vector<bool>* breaks) {
  // Unwrapped, so only explicit line breaks divide the text and the widest line counts. Margins
  // are added because the box has to hold them as well.
  return Engine_(parsed, settings, font, breaks).RunExtent(PreferredSize(settings), false).contentWidth +
         settings.marginLeft + settings.marginRight;
}

float PreferredHeight(const ParsedRichText& parsed, const TextLayoutSettings& settings, const FontAsset& font,
                      const std::vector<bool>* breaks) {
  // Wraps at the box width in the settings, so the width has to be settled before the height is
  // asked for.
  return Engine_(parsed, settings, font, breaks).RunExtent(PreferredSize(settings), settings.enableWordWrapping).contentHeight +
         settings.marginTop + settings.marginBottom;
}

}  // namespace Engine::TextLayout
