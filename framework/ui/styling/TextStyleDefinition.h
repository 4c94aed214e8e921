#pragma once
// A text style: font-style flags and either a fixed font size or an auto-size range. Only what
// differs from the text's current settings is written, so applying the same style again leaves
// the text untouched.
#include "engine/ui/TextInfo.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/BaseStyleDefinition.h"

namespace Orvex::UI {

class TextStyleDefinition : public BaseStyleDefinition {
 public:
  Engine::FontStyles fontStyle = Engine::FontStyles::Normal;
  bool isAutoSizing = false;
  float fontSize = 32;
  float minFontSize = 24;
  float maxFontSize = 72;

  void ApplyStyle(UITextView* textView) const;
  void ApplyStyle(const std::vector<Engine::ComponentRef<UITextView>>* textViews) const;
};

}  // namespace Orvex::UI
