/*
 * Keeps the canvas scaler's width-or-height match in step with the screen's shape. Awake copies
 * the definitions from the settings, and each scaling pass compares the screen size with the last
 * one seen before it searches them again.
 */
#include "framework/ui/bootstrap/UICanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Screen.h"
#include "framework/ui/bootstrap/UISettings.h"
#include "framework/ui/styling/BaseStyleDefinition.h"

namespace Orvex::UI {

void UICanvasScaler::Awake() {
  Engine::CanvasScaler::Awake();
  // This is a copy, so definitions changed in the settings later do not reach a scaler that is
  // already awake.
  _definitions = UISettings::Instance()->canvasScalingDefinitions;
  UpdateMatch();
}

void UICanvasScaler::Handle() {
  Engine::CanvasScaler::Handle();
  const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
  const Engine::Vector2 change = screen - _lastScreenSize;
  if (change.x * change.x + change.y * change.y >= 1e-10f) {
    _lastScreenSize = screen;
    UpdateMatch();
  }
}

void UICanvasScaler::UpdateMatch() {
  if (_definitions.empty() || uiScaleMode != ScaleMode::ScaleWithScreenSize) return;
  const float width = static_cast<float>(Engine::Screen::width()), height = static_cast<float>(Engine::Screen::height());
  const float screenRatio = std::min(width, height) / std::max(width, height);
  const UICanvasScalingDefinition* best = &_definitions.front();
  float bestDifference = std::fabs(screenRatio - best->GetAspectRatio());
  for (std::size_t i = 1; i < _definitions.size(); ++i) {
    const auto& definition = _definitions[i];
    if (Approximately(definition.ScreenDimensions.x, 0) && Approximately(definition.ScreenDimensions.y, 0)) continue;
    const float difference = std::fabs(screenRatio - definition.GetAspectRatio());
    // The <= lets a later definition win a tie: 1080×1920 and 1920×1080 both give 0.5625, so
    // whichever is listed last decides the match.
    if (difference <= bestDifference) {
      best = &definition;
      bestDifference = difference;
    }
  }
  matchWidthOrHeight = best->MatchWidthOrHeight;
}

}  // namespace Orvex::UI
