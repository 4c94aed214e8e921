#pragma once
// A material for any graphic; no material gives the graphic its default one.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "framework/ui/styling/BaseStyleDefinition.h"

namespace Orvex::UI {

class MaterialStyleDefinition : public BaseStyleDefinition {
 public:
  std::shared_ptr<Engine::Material> material;

  void ApplyStyle(Engine::Graphic* graphic) const;
  void ApplyStyle(const std::vector<Engine::ComponentRef<Engine::Graphic>>* graphics) const;
};

}  // namespace Orvex::UI
