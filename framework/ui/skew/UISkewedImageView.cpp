#include "framework/ui/skew/UISkewedImageView.h"

#include <cmath>

#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"

namespace Orvex::UI {

void UISkewedImageView::SetVerticesDirty() {
  UIImageView::SetVerticesDirty();
  _isDirty = true;
}

void UISkewedImageView::OnRectTransformDimensionsChange() {
  UIImageView::OnRectTransformDimensionsChange();
  _isDirty = true;
}

// Skewed corners may reach outside the rect a mask tests, so the view is never culled.
void UISkewedImageView::Cull(bool) {}

void UISkewedImageView::OnPopulateMesh(Engine::VertexHelper& vh) {
  UIImageView::OnPopulateMesh(vh);
  vh.Clear();
  const Engine::Rect r = GetPixelAdjustedRect();
  const Engine::Color32 c(color());
  const float s = _applyAsInset ? 1.0f : -1.0f;
  const float dx = r.height * std::tan(_skewAmountX * 0.017453292f) * 0.5f * s;
  const float dy = r.width * std::tan(_skewAmountY * 0.017453292f) * 0.5f * s;

  // Bottom-left, top-left, top-right, bottom-right. A sprite listing fewer than four coordinates
  // would be read past its end; the full texture stands in for it.
  Engine::Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (const auto& sp = sprite()) {
    const std::vector<Engine::Vector2> own = sp->uv();
    if (own.size() >= 4) {
      uv[0] = own[3];
      uv[1] = own[0];
      uv[2] = own[2];
      uv[3] = own[1];
    }
  }
  const float xMin = r.xMin(), xMax = r.xMax(), yMin = r.yMin(), yMax = r.yMax();
  using C = SkewCorners;
  const Engine::Vector3 p[4] = {
      HasCorner(_corners, C::BottomLeft) ? Engine::Vector3{xMin + dx, yMin + dy, 0} : Engine::Vector3{xMin, yMin, 0},
      HasCorner(_corners, C::TopLeft) ? Engine::Vector3{xMin + dx, yMax - dy, 0} : Engine::Vector3{xMin, yMax, 0},
      HasCorner(_corners, C::TopRight) ? Engine::Vector3{xMax - dx, yMax - dy, 0} : Engine::Vector3{xMax, yMax, 0},
      HasCorner(_corners, C::BottomRight) ? Engine::Vector3{xMax - dx, yMin + dy, 0} : Engine::Vector3{xMax, yMin, 0},
  };
  for (int i = 0; i < 4; ++i) vh.AddVert(p[i], c, {uv[i].x, uv[i].y, 0, 0});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

}  // namespace Orvex::UI
