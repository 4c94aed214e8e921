#include "framework/ui/layout/UIAspectRatioFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Orvex::UI {

namespace {
bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8);
}
}  // namespace

float ClampedAspectRatioDefinition::Clamp(float value) const {
  float low = hasMinValue ? minValue : 0.0f;
  float high = hasMaxValue ? maxValue : std::numeric_limits<float>::max();
  return std::max(low, std::min(value, high));
}

void UIAspectRatioFitter::UpdateAspectRatio() {
  switch (_conformType) {
    case Type::ScreenBased: {
      if (_screenBasedAspectRatioDefinitions.empty()) return;
      float screen = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
      const ScreenBasedAspectRatioDefinition* best = &_screenBasedAspectRatioDefinitions.front();
      float bestDistance = std::abs(best->GetScreenAspectRatio() - screen);
      for (size_t i = 1; i < _screenBasedAspectRatioDefinitions.size(); ++i) {
        const auto& candidate = _screenBasedAspectRatioDefinitions[i];
        if (Approximately(candidate.screenRatio.x, 0) && Approximately(candidate.screenRatio.y, 0)) continue;
        float distance = std::abs(candidate.GetScreenAspectRatio() - screen);
        if (distance <= bestDistance) {
          best = &candidate;
          bestDistance = distance;
        }
      }
      SetAspectMode(best->aspectMode);
      SetAspectRatio(best->targetAspectRatio);
      return;
    }
    case Type::Clamped: {
      SetAspectMode(_clampedAspectRatioDefinition.aspectMode);
      auto* object = GetGameObject();
      auto* parent = object ? Engine::RectTransform::Of(object->Parent()) : nullptr;
      if (!parent) return;
      Engine::Rect r = parent->rect();
      if (r.width <= 0 && r.height <= 0) return;
      SetAspectRatio(_clampedAspectRatioDefinition.Clamp(r.width / r.height));
      return;
    }
    case Type::Default:
      return;
  }
}

void UIAspectRatioFitter::Awake() {
  AspectRatioFitter::Awake();
  UpdateAspectRatio();
}

void UIAspectRatioFitter::OnEnable() {
  UpdateAspectRatio();
  AspectRatioFitter::OnEnable();
}

void UIAspectRatioFitter::OnTransformParentChanged() {
  UpdateAspectRatio();
  AspectRatioFitter::OnTransformParentChanged();
}

void UIAspectRatioFitter::OnRectTransformDimensionsChange() {
  UpdateAspectRatio();
  AspectRatioFitter::OnRectTransformDimensionsChange();
}

void UIAspectRatioFitter::Update() {
  if (_delayedSetDirty) {
    _delayedSetDirty = false;
    UpdateAspectRatio();
  }
  AspectRatioFitter::Update();
}

}  // namespace Orvex::UI
