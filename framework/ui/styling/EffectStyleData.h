#pragma once
// A style entry that gives UI shader effects a look per state (the visual-effects styling, on the
// same entry base and fallback rule as the bootstrap's own entries).
#include <memory>
#include <vector>

#include "engine/anim/UIEffect.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/styling/EffectStyleDefinition.h"
#include "framework/ui/styling/StyleBootstrap.h"

namespace Orvex::UI {

class EffectStyleData : public StyleBootstrap::BaseStyleData {
 public:
  std::shared_ptr<EffectStyleDefinition> defaultDefinition, highlightedDefinition, selectedDefinition,
      inactiveDefinition;
  std::vector<Engine::ComponentRef<Engine::UIEffect>> effects;

  void ApplyStyles(StyleBootstrap::State state) override {
    if (EffectStyleDefinition* definition = GetStyleForState(state)) definition->ApplyStyle(&effects);
  }

 protected:
  EffectStyleDefinition* GetStyleForState(StyleBootstrap::State state) const {
    return Choose(state, defaultDefinition, highlightedDefinition, selectedDefinition, inactiveDefinition);
  }
};

}  // namespace Orvex::UI
