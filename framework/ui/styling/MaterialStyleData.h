#pragma once
// A style entry that gives graphics a material per state (the visual-effects styling, on the same
// entry base and fallback rule as the bootstrap's own entries).
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/styling/MaterialStyleDefinition.h"
#include "framework/ui/styling/StyleBootstrap.h"

namespace Orvex::UI {

class MaterialStyleData : public StyleBootstrap::BaseStyleData {
 public:
  std::shared_ptr<MaterialStyleDefinition> defaultDefinition, highlightedDefinition, selectedDefinition,
      inactiveDefinition;
  std::vector<Engine::ComponentRef<Engine::Graphic>> graphics;

  void ApplyStyles(StyleBootstrap::State state) override {
    if (MaterialStyleDefinition* definition = GetStyleForState(state)) definition->ApplyStyle(&graphics);
  }

 protected:
  MaterialStyleDefinition* GetStyleForState(StyleBootstrap::State state) const {
    return Choose(state, defaultDefinition, highlightedDefinition, selectedDefinition, inactiveDefinition);
  }
};

}  // namespace Orvex::UI
