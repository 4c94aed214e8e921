/*
 * Shows one of two canvases according to the object's turn about the vertical axis, checked every
 * frame; an object without a RectTransform counts as unrotated and shows its front.
 */
#include "framework/ui/bootstrap/UIDoubleSidedCanvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Orvex::UI {

UIDoubleSidedCanvas::Side UIDoubleSidedCanvas::GetSide() const {
  const auto* rect = Engine::RectTransform::Of(GetGameObject());
  // fmod keeps the sign of its input, hence the correction below: −100 becomes 260, which is Back.
  float y = rect ? std::fmod(rect->rotation().eulerAngles().y, 360.0f) : 0;
  if (y < 0) y += 360;
  return y >= 90 && y < 270 ? Side::Back : Side::Front;
}

void UIDoubleSidedCanvas::Update() {
  const bool front = GetSide() == Side::Front;
  if (auto* canvas = _frontCanvas.get()) canvas->SetEnabled(front);
  if (auto* canvas = _backCanvas.get()) canvas->SetEnabled(!front);
}

}  // namespace Orvex::UI
