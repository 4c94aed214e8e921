/*
 * Turns the public settings and the screen size or DPI into a scale factor and a reference pixels
 * per unit, and hands both to the Canvas on the same object. Enabling and each Update repeat the
 * whole pass with no cached result, so a changed setting takes effect at the next pass. Results go
 * through Apply, which leaves a missing or nested canvas alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Engine {

void CanvasScaler::Handle() {
  Canvas* canvas = GetComponent<Canvas>().get();
  if (canvas && canvas->isRootCanvas() && canvas->renderMode() == RenderMode::WorldSpace) {
    Apply(dynamicPixelsPerUnit, referencePixelsPerUnit);
    return;
  }
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      Apply(scaleFactor, referencePixelsPerUnit);
      break;
    case ScaleMode::ScaleWithScreenSize: {
      float factor = 1;
      switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          float logWidth = std::log2(screen.x / referenceResolution.x);
          float logHeight = std::log2(screen.y / referenceResolution.y);
          float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
          // Blending the logarithms lets opposite ratios cancel: twice the reference width and
          // half its height give logs 1 and -1, so match 0.5 yields 2^0 = 1, where averaging 2 and
          // 0.5 would give 1.25.
          factor = std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
          break;
        }
        case ScreenMatchMode::Expand:
          factor = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
          break;
        case ScreenMatchMode::Shrink:
          factor = std::max(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
          break;
      }
      Apply(factor, referencePixelsPerUnit);
      break;
    }
    case ScaleMode::ConstantPhysicalSize: {
      float dpi = Screen::dpi() == 0 ? fallbackScreenDPI : Screen::dpi();
      float perInch = 1;
      switch (physicalUnit) {
        case Unit::Centimeters: perInch = 2.54f; break;
        case Unit::Millimeters: perInch = 25.4f; break;
        case Unit::Inches: perInch = 1; break;
        case Unit::Points: perInch = 72; break;
        case Unit::Picas: perInch = 6; break;
      }
      // With points at 96 dpi and the default settings, the factor is 96 / 72 = 1.33 and the
      // pixels per unit 100 * 72 / 96 = 75.
      Apply(dpi / perInch, referencePixelsPerUnit * perInch / defaultSpriteDPI);
      break;
    }
  }
}

void CanvasScaler::Apply(float factor, float pixelsPerUnit) {
  Canvas* canvas = GetComponent<Canvas>().get();
  if (!canvas || !canvas->isRootCanvas()) return;
  // Handle runs every frame, so an unchanged factor is not set again.
  if (canvas->scaleFactor() != factor) canvas->SetScaleFactor(factor);
  canvas->SetReferencePixelsPerUnit(pixelsPerUnit);
}

void CanvasScaler::OnEnable() { Handle(); }
void CanvasScaler::Update() { Handle(); }
void CanvasScaler::OnDisable() { Apply(1, 100); }

}  // namespace Engine
