#pragma once
// An image drawn as a quadrilateral whose chosen corners are pulled in (or pushed out) by an
// angle: the slanted banners and labels of the game's look without extra art.
//
//   view->_skewAmountX = 30;                        // degrees; moves corners horizontally
//   view->_corners = SkewCorners::TopLeft | SkewCorners::BottomRight;
//   view->SetVerticesDirty();
//
// A corner moves by half the rect's other side × tan(angle): inward when `_applyAsInset`,
// outward otherwise. Vertices bottom-left, top-left, top-right, bottom-right, triangles (0, 1, 2),
// (2, 3, 0), in the graphic's colour. Texture coordinates are the sprite's own four, entries 3, 0,
// 2, 1 to those corners; without a sprite, or a sprite listing fewer than four, the full
// texture's corners. A clipping mask never culls it. Main thread only.
#include <cstdint>

#include "framework/ui/components/UIImageView.h"

namespace Orvex::UI {

class UISkewedImageView : public UIImageView {
 public:
  enum class SkewCorners : std::int32_t { None = 0, TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };

  float _skewAmountX = 0;
  float _skewAmountY = 0;
  bool _applyAsInset = true;
  SkewCorners _corners = SkewCorners::None;

  bool isDirty() const noexcept { return _isDirty; }
  void SetVerticesDirty() override;
  void Cull(bool culled) override;

 protected:
  void OnRectTransformDimensionsChange() override;
  void OnPopulateMesh(Engine::VertexHelper& vh) override;

 private:
  bool _isDirty = false;
};

constexpr UISkewedImageView::SkewCorners operator|(UISkewedImageView::SkewCorners a, UISkewedImageView::SkewCorners b) {
  return static_cast<UISkewedImageView::SkewCorners>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasCorner(UISkewedImageView::SkewCorners set, UISkewedImageView::SkewCorners c) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(c)) != 0;
}

}  // namespace Orvex::UI
