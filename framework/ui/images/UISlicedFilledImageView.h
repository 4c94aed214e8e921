#pragma once
// A graphic that draws a nine-sliced sprite filled part of the way in one of four directions. The
// nine cells are clipped against the fill line, so corners and edges keep their shape at any fill
// amount (a plain filled image would squash them). Progress bars and slider fills use it.
//
//   auto& fill = o->AddComponent<UISlicedFilledImageView>();
//   fill.SetSprite(frame);                      // a sprite with a border
//   fill.SetFillDirection(FillDirection::Left);
//   fill.SetFillAmount(0.3f);                    // clamped to 0..1; redrawn in the next Graphics pass
//
// Cells are drawn column by column (left to right), each column bottom to top; each quad is four
// vertices bottom-left, top-left, top-right, bottom-right with triangles (0,1,2), (2,3,0). Below a
// fill of 0.001 nothing is drawn. Without a border the sprite is one quad inside its padding.
//
// Hit test: with alphaHitTestMinimumThreshold > 0 only the filled part hits, and only where the
// sprite's alpha reaches the threshold.
//
// A sprite whose atlas is not loaded yet (no texture) puts the image on a waiting list; when the
// atlas is registered the image redraws. Setters compare first: unchanged values rebuild nothing.
// Main thread only (mesh generation shares static scratch arrays).
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {
class Sprite;
class SpriteAtlas;
}  // namespace Engine

namespace Orvex::UI {

// The side the fill grows towards: Right grows from the left edge to the right.
enum class FillDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

class UISlicedFilledImageView : public Engine::MaskableGraphic,
                                public Engine::ILayoutElement,
                                public Engine::ICanvasRaycastFilter {
 public:
  // Value comparison before assignment: true when the value changed (and was stored).
  struct SetPropertyUtility {
    template <typename T>
    static bool SetStruct(T& current, const T& newValue) {
      if (current == newValue) return false;
      current = newValue;
      return true;
    }
    template <typename T>
    static bool SetClass(std::shared_ptr<T>& current, const std::shared_ptr<T>& newValue) {
      if (!current && !newValue) return false;
      if (current == newValue) return false;
      current = newValue;
      return true;
    }
  };

  ~UISlicedFilledImageView() override;

  const std::shared_ptr<Engine::Sprite>& activeSprite() const noexcept { return _overrideSprite ? _overrideSprite : _sprite; }
  const std::shared_ptr<Engine::Sprite>& sprite() const noexcept { return _sprite; }
  void SetSprite(std::shared_ptr<Engine::Sprite> value);
  // Reads back the sprite when no override is set.
  const std::shared_ptr<Engine::Sprite>& overrideSprite() const noexcept { return activeSprite(); }
  void SetOverrideSprite(std::shared_ptr<Engine::Sprite> value);

  FillDirection fillDirection() const noexcept { return _fillDirection; }
  void SetFillDirection(FillDirection value);
  float fillAmount() const noexcept { return _fillAmount; }
  void SetFillAmount(float value);
  bool fillCenter() const noexcept { return _fillCenter; }
  void SetFillCenter(bool value);
  float pixelsPerUnitMultiplier() const noexcept { return _pixelsPerUnitMultiplier; }
  // Never below 0.01; redraws nothing by itself.
  void SetPixelsPerUnitMultiplier(float value);
  float pixelsPerUnit() const;
  bool hasBorder() const;

  std::shared_ptr<Engine::Texture2D> mainTexture() const override;
  // The assigned material; else the split-alpha material for sprites with an alpha texture; else
  // the default graphic material.
  std::shared_ptr<Engine::Material> material() const override;
  void SetMaterial(std::shared_ptr<Engine::Material> value) override;
  static const std::shared_ptr<Engine::Material>& defaultETC1GraphicMaterial();

  // Border scaled for drawing in `r`: by r / the own rect per axis, then shrunk in proportion where
  // an axis's two borders exceed r.
  Engine::Vector4 GetAdjustedBorders(Engine::Vector4 border, Engine::Rect r) const;

  // ---- ILayoutElement -----------------------------------------------------------------------------
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

  bool IsRaycastLocationValid(Engine::Vector2 screenPoint) override;

  // After loading serialized data: the fill amount back into 0..1.
  void OnAfterDeserialize() { _fillAmount = std::clamp(_fillAmount, 0.0f, 1.0f); }

  // Redraws the waiting images whose sprite the atlas provides (last to first) and drops them from
  // the list.
  static void RebuildImage(const std::shared_ptr<Engine::SpriteAtlas>& atlas);
  static size_t trackedCount() noexcept { return _trackedTexturelessImages.size(); }

  // Hit-test threshold: 0 = the whole rectangle.
  float alphaHitTestMinimumThreshold = 0;

 protected:
  void OnPopulateMesh(Engine::VertexHelper& vh) override;
  void UpdateMaterial() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TrackSprite();
  void GenerateFilledSprite(Engine::VertexHelper& vh, float x0, float y0, float x1, float y1, float uMin, float vMin,
                            float uMax, float vMax, float fill) const;

  std::shared_ptr<Engine::Sprite> _sprite;
  FillDirection _fillDirection = FillDirection::Right;
  float _fillAmount = 1;
  bool _fillCenter = true;
  float _pixelsPerUnitMultiplier = 1;
  std::shared_ptr<Engine::Sprite> _overrideSprite;
  std::shared_ptr<Engine::Material> assignedMaterial_;

  static std::array<Engine::Vector3, 4> _vertices;
  static std::array<Engine::Vector2, 4> _UVs;
  static std::array<Engine::Vector2, 4> _slicedVertices;
  static std::array<Engine::Vector2, 4> _slicedUVs;

  bool m_Tracked = false;
  static std::vector<UISlicedFilledImageView*> _trackedTexturelessImages;
  static bool _initialized;
};

}  // namespace Orvex::UI
