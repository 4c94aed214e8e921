// Rich-text markup and text layout on any bytes (texts can come from the server), through the
// parser, the layout engine and the text component with its link lookup.
//
// Input: a header of up to 8 bytes choosing font size, box, wrapping, auto sizing, alignment,
// overflow and character spacing, then the text. Nothing may fail: ill-formed UTF-8 becomes U+FFFD
// and unknown or malformed tags stay literal. What comes out obeys the layout's contract: finite
// geometry, every character on one line and lines in order, links inside the character list, an
// auto size inside [min, max], and the component's character list and meshes in step with it.
// The parser reads the whole text, however long; layout and the component take its first 16 KB,
// which keeps a run of megabyte inputs inside the time-out (instrumented, 64 KB of layout took
// most of the 10 s time-out on a busy machine).
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/TextLayout.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Engine;

bool Finite(float v) { return std::isfinite(v); }

void CheckLayout(const TextLayoutResult& r, const TextLayoutSettings& s) {
  FUZZ_CHECK(!r.lines.empty());
  int expectedFirst = 0;
  for (std::size_t l = 0; l < r.lines.size(); ++l) {
    const LaidOutLine& line = r.lines[l];
    FUZZ_CHECK(line.firstCharacterIndex == expectedFirst);
    FUZZ_CHECK(line.characterCount >= 0);
    FUZZ_CHECK(line.lastCharacterIndex == line.firstCharacterIndex + line.characterCount - 1);
    expectedFirst += line.characterCount;
    FUZZ_CHECK(Finite(line.top) && Finite(line.baseline) && Finite(line.width));
    FUZZ_CHECK(line.width >= 0);
    for (int k = line.firstCharacterIndex; k <= line.lastCharacterIndex; ++k)
      FUZZ_CHECK(r.characters[static_cast<std::size_t>(k)].lineNumber == static_cast<int>(l));
  }
  FUZZ_CHECK(expectedFirst == static_cast<int>(r.characters.size()));
  for (const LaidOutCharacter& c : r.characters) {
    FUZZ_CHECK(Finite(c.left) && Finite(c.right) && Finite(c.top) && Finite(c.bottom) && Finite(c.xAdvance));
    FUZZ_CHECK(c.right >= c.left || !c.isVisible);
  }
  for (const LaidOutLink& link : r.links) {
    FUZZ_CHECK(link.firstCharacterIndex >= 0 && link.characterCount >= 0);
    FUZZ_CHECK(link.firstCharacterIndex + link.characterCount <= static_cast<int>(r.characters.size()));
  }
  if (s.enableAutoSizing) {
    const float low = std::min(s.fontSizeMin, s.fontSizeMax), high = std::max(s.fontSizeMin, s.fontSizeMax);
    FUZZ_CHECK(r.fontSize >= std::floor(low * 100) / 100 - 1e-3f && r.fontSize <= high + 1e-3f);
  }
  if (r.hasVisible) FUZZ_CHECK(r.boundsRight >= r.boundsLeft && r.boundsTop >= r.boundsBottom);
}

struct TextFixture {
  Testing::EngineHarness engine;
  std::shared_ptr<GameObject> canvas, object;
  std::shared_ptr<TextGraphic> text;
  TextFixture() {
    canvas = GameObject::Create("Canvas");
    RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Canvas>();
    object = GameObject::Create("Text", canvas.get());
    RectTransform::GetOrAdd(*object);
    text = object->AddComponent<TextGraphic>();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static TextFixture* component = new TextFixture();  // one engine for the process

  FuzzedDataProvider data(bytes, size);
  TextLayoutSettings s;
  s.fontSize = static_cast<float>(data.ConsumeIntegralInRange<int>(0, 200));
  const float width = static_cast<float>(data.ConsumeIntegralInRange<int>(0, 1000));
  const float height = static_cast<float>(data.ConsumeIntegralInRange<int>(0, 500));
  s.boxLeft = -width / 2;
  s.boxRight = width / 2;
  s.boxBottom = -height / 2;
  s.boxTop = height / 2;
  const uint8_t flags = data.ConsumeIntegral<uint8_t>();
  s.enableWordWrapping = flags & 1;
  s.enableAutoSizing = flags & 2;
  s.fontSizeMin = static_cast<float>(data.ConsumeIntegralInRange<int>(0, 100));
  s.fontSizeMax = static_cast<float>(data.ConsumeIntegralInRange<int>(0, 300));
  static constexpr TextAlignmentOptions kAlignments[] = {TextAlignmentOptions::TopLeft, TextAlignmentOptions::Center,
                                                         TextAlignmentOptions::BottomRight, TextAlignmentOptions::Midline};
  s.alignment = kAlignments[(flags >> 2) & 3];
  s.overflowMode = static_cast<TextOverflowModes>((flags >> 4) & 3);
  s.characterSpacing = static_cast<float>(data.ConsumeIntegralInRange<int>(-50, 200));
  const bool richText = !(flags & 64);
  std::string text = data.ConsumeRemainingBytesAsString();

  constexpr std::size_t kLaidOutBytes = 16 * 1024;
  if (text.size() > kLaidOutBytes) {
    const ParsedRichText whole = RichTextParser::Parse(text, richText);
    FUZZ_CHECK(whole.elements.size() <= text.size());
    text.resize(kLaidOutBytes);
  }
  const ParsedRichText parsed = RichTextParser::Parse(text, richText);
  FUZZ_CHECK(parsed.elements.size() <= text.size());
  const TextLayoutResult result = TextLayout::Layout(parsed, s, *FontAsset::Default());
  CheckLayout(result, s);
  FUZZ_CHECK(Finite(TextLayout::PreferredWidth(parsed, s, *FontAsset::Default())));
  FUZZ_CHECK(Finite(TextLayout::PreferredHeight(parsed, s, *FontAsset::Default())));

  TextGraphic& graphic = *component->text;
  RectTransform::Of(component->object.get())->SetSizeDelta({width, height});
  graphic.SetRichText(richText);
  graphic.SetFontSize(s.fontSize);
  graphic.SetEnableAutoSizing(s.enableAutoSizing);
  graphic.SetFontSizeMin(s.fontSizeMin);
  graphic.SetFontSizeMax(s.fontSizeMax);
  graphic.SetEnableWordWrapping(s.enableWordWrapping);
  graphic.SetAlignment(s.alignment);
  graphic.SetOverflowMode(s.overflowMode);
  graphic.SetCharacterSpacing(s.characterSpacing);
  graphic.SetText(text);
  graphic.ForceMeshUpdate();
  const TextInfo& info = graphic.textInfo();
  FUZZ_CHECK(info.characterCount == static_cast<int>(result.characters.size()));
  std::size_t quads = 0;
  for (const auto& c : info.characterInfo) {
    if (!c.isVisible) continue;
    ++quads;
    const auto& mesh = info.meshInfo.at(static_cast<std::size_t>(c.materialReferenceIndex));
    FUZZ_CHECK(c.vertexIndex >= 0 && static_cast<std::size_t>(c.vertexIndex) + 3 < mesh.vertices.size());
  }
  FUZZ_CHECK(graphic.mesh().vertices.size() == 4 * quads);
  (void)TextGraphic::FindIntersectingLink(graphic, {500, 1000});
  return 0;
}
