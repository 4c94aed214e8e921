#pragma once
// A text colour: one plain colour, or a colour-gradient preset shown over white.
#include <memory>

#include "engine/base/Color.h"
#include "engine/ui/TextInfo.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/BaseStyleDefinition.h"

namespace Orvex::UI {

class TextColorStyleDefinition : public BaseStyleDefinition {
 public:
  bool isGradient = false;
  Engine::Color color{1, 1, 1, 1};
  std::shared_ptr<const Engine::VertexGradient> gradient;

  void ApplyColor(UITextView* textView) const;
  void ApplyColor(const std::vector<Engine::ComponentRef<UITextView>>* textViews) const;
};

}  // namespace Orvex::UI
