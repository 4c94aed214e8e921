#pragma once
// Sets its canvas's scale factor and reference pixels per unit from the screen, once when enabled
// and then every frame in its Update (override Handle to add to the pass; call the base first).
// Only a root canvas is scaled. Disabling it puts the canvas back to factor 1 and 100 units.
//
//   ConstantPixelSize      factor = scaleFactor
//   ScaleWithScreenSize    MatchWidthOrHeight: 2^lerp(log2(W / refW), log2(H / refH), match);
//                          Expand: min(W / refW, H / refH); Shrink: max(W / refW, H / refH)
//   ConstantPhysicalSize   factor = dpi (or fallbackScreenDPI when 0) / units per inch of
//                          physicalUnit; pixels per unit = reference × units per inch / defaultSpriteDPI
//   (world-space canvas)   factor = dynamicPixelsPerUnit, whatever the mode
#include "engine/base/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Canvas;

class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float referencePixelsPerUnit = 100;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 = width, 1 = height
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96;
  float defaultSpriteDPI = 96;
  float dynamicPixelsPerUnit = 1;

  // The scaling pass.
  virtual void Handle();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Apply(float factor, float pixelsPerUnit);
};

}  // namespace Engine
