#pragma once
// An image: draws a sprite (or, without one, a plain quad of its colour) in one of four ways.
//
//   Simple   one quad over the rect (less the sprite's trimmed padding); preserveAspect fits the
//            sprite's aspect inside the rect, placed by the pivot
//   Sliced   nine cells: corners keep their size (border / pixelsPerUnit, shrunk in proportion when
//            the rect is smaller than two borders), edges stretch one way, the centre both
//            (fillCenter false leaves it out). Cells in order: columns left to right, each bottom
//            to top. Without a border: Simple.
//   Tiled    the centre repeated at its size, the last tile cut (UVs cut with it), borders repeated
//            along their edge; a repeating, unpacked texture without border is one quad whose UVs
//            run past 1 instead
//   Filled   Simple, cut by fillAmount: Horizontal (origin Left/Right), Vertical (Bottom/Top),
//            Radial90 about a corner, Radial180 about an edge's middle, Radial360 about the centre,
//            sweeping clockwise or not from the origin. Below 0.001 nothing is drawn; 1 draws the
//            whole quad.
//
// Every quad is four vertices bottom-left, top-left, top-right, bottom-right with triangles
// (0,1,2), (2,3,0). A radial cut keeps that shape: a triangle repeats its last point.
// pixelsPerUnit = sprite's pixels per unit / canvas's reference pixels per unit (100 each when
// absent) × pixelsPerUnitMultiplier.
//
// Hit test (ICanvasRaycastFilter): with alphaHitTestMinimumThreshold > 0 a point hits when the
// sprite texture's bilinear alpha there is at least the threshold (above 1: never); an unreadable
// texture logs an error and counts as a hit.
#include <memory>

#include "engine/ui/IDumpDescribable.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {

class Sprite;

class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter, public IDumpDescribable {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  // ---- Sprite -------------------------------------------------------------------------------------
  const std::shared_ptr<Sprite>& sprite() const noexcept { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Drawn instead of sprite while set; reads back the sprite when none is set.
  const std::shared_ptr<Sprite>& overrideSprite() const noexcept { return activeSprite(); }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
  const std::shared_ptr<Sprite>& activeSprite() const noexcept { return overrideSprite_ ? overrideSprite_ : sprite_; }
  bool hasBorder() const;

  // ---- Drawing settings ---------------------------------------------------------------------------
  Type type() const noexcept { return type_; }
  void SetType(Type value);
  bool preserveAspect() const noexcept { return preserveAspect_; }
  void SetPreserveAspect(bool value);
  bool fillCenter() const noexcept { return fillCenter_; }
  void SetFillCenter(bool value);
  FillMethod fillMethod() const noexcept { return fillMethod_; }
  // A new method starts at origin 0.
  void SetFillMethod(FillMethod value);
  float fillAmount() const noexcept { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float value);
  bool fillClockwise() const noexcept { return fillClockwise_; }
  void SetFillClockwise(bool value);
  int fillOrigin() const noexcept { return fillOrigin_; }
  void SetFillOrigin(int value);
  float pixelsPerUnitMultiplier() const noexcept { return pixelsPerUnitMultiplier_; }
  // Never below 0.01.
  void SetPixelsPerUnitMultiplier(float value);
  float pixelsPerUnit() const;
  float alphaHitTestMinimumThreshold() const noexcept { return alphaHitTestMinimumThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }

  // Sizes the rect to the sprite's pixel size / pixelsPerUnit (anchors collapsed to anchorMin).
  void SetNativeSize();

  std::shared_ptr<Texture2D> mainTexture() const override;

  // ---- ILayoutElement -----------------------------------------------------------------------------
  // Preferred: the sprite's size (Simple, Filled) or its border sum (Sliced, Tiled) / pixelsPerUnit.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

  bool IsRaycastLocationValid(Vector2 screenPoint) override;
  std::string DumpDescription() const override;

  // Border scaled for drawing in `drawRect`: by drawRect / the rect per axis, then shrunk in
  // proportion where the two borders of an axis exceed drawRect.
  Vector4 GetAdjustedBorders(Vector4 border, Rect drawRect) const;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
  void PreserveSpriteAspectRatio(Rect& rect, Vector2 spriteSize) const;
  void GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect) const;
  void GenerateSlicedSprite(VertexHelper& vh) const;
  void GenerateTiledSprite(VertexHelper& vh) const;
  void GenerateFilledSprite(VertexHelper& vh, bool preserveAspect) const;
  Vector2 MapCoordinate(Vector2 local, Rect rect) const;

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float alphaHitTestMinimumThreshold_ = 0;
  float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace Engine
