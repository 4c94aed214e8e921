#pragma once
// A UI shader-effect look: no preset switches the effect off; a preset switches it on and loads the
// preset. The effect's tweener beside it is switched on or off as effectTweenerEnabled says; a
// missing tweener that should be on is logged as an error on the UI channel.
#include <memory>

#include "engine/anim/UIEffect.h"
#include "framework/ui/styling/BaseStyleDefinition.h"

namespace Orvex::UI {

class EffectStyleDefinition : public BaseStyleDefinition {
 public:
  std::shared_ptr<Engine::UIEffectPreset> effectPreset;
  bool effectTweenerEnabled = true;

  void ApplyStyle(Engine::UIEffect* effect) const;
  void ApplyStyle(const std::vector<Engine::ComponentRef<Engine::UIEffect>>* effects) const;
};

}  // namespace Orvex::UI
