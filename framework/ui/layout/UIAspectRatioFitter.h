#pragma once
// The toolkit's aspect-ratio fitter whose mode and ratio are chosen by a rule:
//   Default      the template's mode and ratio
//   Clamped      the parent's width / height kept within optional bounds
//   ScreenBased  the definition whose screen shape is nearest to the screen's (last among equals)
// The rule is applied when the fitter wakes, is enabled, changes parent or size (each before the
// toolkit's own handling), and in the next frame's Update when _delayedSetDirty is set.
// Main thread only.
#include <limits>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/ui/AspectRatioFitter.h"

namespace Orvex::UI {

struct ClampedAspectRatioDefinition {
  Engine::AspectRatioFitter::AspectMode aspectMode = Engine::AspectRatioFitter::AspectMode::None;
  bool hasMinValue = false;
  float minValue = 0;
  bool hasMaxValue = false;
  float maxValue = 0;

  float Clamp(float value) const;
};

struct ScreenBasedAspectRatioDefinition {
  Engine::AspectRatioFitter::AspectMode aspectMode = Engine::AspectRatioFitter::AspectMode::None;
  Engine::Vector2 screenRatio{};  // a screen shape, width and height
  float targetAspectRatio = 1;

  float GetScreenAspectRatio() const { return screenRatio.x / screenRatio.y; }
};

class UIAspectRatioFitter : public Engine::AspectRatioFitter {
 public:
  enum class Type { Default = 0, Clamped = 1, ScreenBased = 2 };

  Type _conformType = Type::Default;
  ClampedAspectRatioDefinition _clampedAspectRatioDefinition;
  std::vector<ScreenBasedAspectRatioDefinition> _screenBasedAspectRatioDefinitions;
  bool _delayedSetDirty = false;

  // Applies the rule now.
  void UpdateAspectRatio();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnTransformParentChanged() override;
  void OnRectTransformDimensionsChange() override;
  void Update() override;
};

}  // namespace Orvex::UI
