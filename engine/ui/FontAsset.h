#pragma once
// A font as the headless text layout sees it: deterministic metrics instead of glyph outlines.
//
//   auto font = std::make_shared<FontAsset>("Narrow");
//   font->SetAdvance(U'W', 0.8f);          // 'W' advances 0.8 x font size
//   text->SetFont(font);
//
// Every code point advances `defaultAdvance` x font size (0.5 unless set), a sprite `spriteAdvance`
// x font size (1), and a line is one font size high. A per-code-point table overrides the default,
// which is how a test states a proportional font. Immutable once shared with a text by convention;
// main thread only.
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class FontAsset {
 public:
  explicit FontAsset(std::string name = "Default") : name_(std::move(name)) {}

  // The font every text uses until given another.
  static std::shared_ptr<const FontAsset> Default() {
    static const auto font = std::make_shared<const FontAsset>("Default");
    return font;
  }

  const std::string& name() const noexcept { return name_; }

  // Advance of `codePoint` in ems (multiples of the font size).
  float Advance(char32_t codePoint) const {
    const auto found = advances_.find(codePoint);
    return found == advances_.end() ? defaultAdvance : found->second;
  }
  void SetAdvance(char32_t codePoint, float ems) { advances_[codePoint] = ems; }

  float defaultAdvance = 0.5f;
  float spriteAdvance = 1.0f;

 private:
  std::string name_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace Engine
