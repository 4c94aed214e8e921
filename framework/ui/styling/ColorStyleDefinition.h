#pragma once
// A colour for any graphic (image, text or shape).
#include "engine/base/Color.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/styling/BaseStyleDefinition.h"

namespace Orvex::UI {

class ColorStyleDefinition : public BaseStyleDefinition {
 public:
  Engine::Color color{1, 1, 1, 1};

  void ApplyStyle(Engine::Graphic* graphic) const;
  void ApplyStyle(const std::vector<Engine::ComponentRef<Engine::Graphic>>* graphics) const;
};

}  // namespace Orvex::UI
