#pragma once
// A graphic: something drawn on a canvas — colour, material, an own mesh, and whether pointers hit
// it. Nothing renders pixels: the mesh a graphic produced is kept and inspectable (mesh()).
//
// Dirty marking and rebuilds (see CanvasUpdateRegistry.h for where they run in the frame):
//   SetVerticesDirty   the mesh is rebuilt in the next Graphics pass: OnPopulateMesh, then every
//                      enabled IMeshModifier on the object, in component order
//   SetMaterialDirty   the material state is re-read in the next Graphics pass (UpdateMaterial)
//   SetLayoutDirty     the layout around this graphic is rebuilt in the next Layout pass
//   SetAllDirty        all three
// Only active graphics queue; enabling marks everything dirty, a changed rect size marks vertices
// (and, outside a layout rebuild, the layout) dirty. Registered dirty callbacks run at the marking.
//
// The mesh is built in local space from GetPixelAdjustedRect(); an empty or negative rect gives an
// empty mesh. Colours are written as Color32 of `color` (canvas-group alpha is not baked in: it is
// inheritedAlpha(), read at use).
//
// Raycast(screenPoint) answers whether a pointer at that point hits this graphic: raycastTarget,
// inside the rect grown by raycastPadding (left, bottom, right, top), IsRaycastLocationValid of
// every ICanvasRaycastFilter on the object and above it (a canvas group that does not block stops
// the hit; ignoreParentGroups ends the group chain), stopping above a canvas that overrides sorting.
// The screen bounds of the padded rect are kept while the hierarchy and geometry versions stay
// (RectTransform.h), so most misses are rejected by one rectangle test before the exact one. A
// raycaster keeps those bounds of all its graphics side by side (GraphicRaycaster.h), so an override
// of Raycast may refuse more points but never accept one outside raycastBounds().
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector4.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Canvas;
class Material;
class RectTransform;
class Texture2D;
class VertexHelper;

// Decides whether a point inside a graphic's rect counts as a hit (alpha tests, masks, groups).
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) = 0;
};

class Graphic : public UIBehaviour, public ICanvasElement {
 public:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  // Hands the mesh's storage on to the next graphic made (Recycler.h).
  ~Graphic() override;
  // ---- Appearance -------------------------------------------------------------------------------
  Color color() const noexcept { return color_; }
  void SetColor(Color value);
  // The assigned material, else defaultMaterial().
  virtual std::shared_ptr<Material> material() const;
  virtual void SetMaterial(std::shared_ptr<Material> material);
  virtual std::shared_ptr<Material> defaultMaterial() const;
  // What is drawn with: the material's main texture, else the white texture.
  virtual std::shared_ptr<Texture2D> mainTexture() const;
  // Canvas-group alpha over this graphic (product up the chain).
  float inheritedAlpha() const;

  // ---- Cross-fades (selectable transitions) ------------------------------------------------------
  // A tint over the mesh colours, as the renderer applies it (white at first). A fade runs from the
  // tint at the call to `target` over `duration` seconds of game time (or unscaled time), computed
  // from the clock on every read; 0 seconds sets it at once. useRGB / useAlpha false keep those
  // channels of the current tint.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color canvasRendererColor() const;
  // The separate alpha texture the renderer would use (sprites with split alpha); state only.
  const std::shared_ptr<Texture2D>& canvasRendererAlphaTexture() const noexcept { return alphaTexture_; }
  void SetCanvasRendererAlphaTexture(std::shared_ptr<Texture2D> texture) { alphaTexture_ = std::move(texture); }

  // ---- Raycasting --------------------------------------------------------------------------------
  bool raycastTarget() const noexcept { return raycastTarget_; }
  void SetRaycastTarget(bool value);
  Vector4 raycastPadding() const noexcept { return raycastPadding_; }
  void SetRaycastPadding(Vector4 value);
  virtual bool Raycast(Vector2 screenPoint) const;
  // The screen rectangle Raycast tests first; a point it may not contain is never a hit.
  struct RaycastBounds {
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;  // empty: contains nothing
    bool MayContain(Vector2 screenPoint) const noexcept {
      // A margin for rounding: the exact test has the last word.
      const float ax = screenPoint.x < 0 ? -screenPoint.x : screenPoint.x;
      const float ay = screenPoint.y < 0 ? -screenPoint.y : screenPoint.y;
      const float e = 1e-3f * (1 + (ax > ay ? ax : ay));
      return screenPoint.x >= xMin - e && screenPoint.x <= xMax + e && screenPoint.y >= yMin - e &&
             screenPoint.y <= yMax + e;
    }
  };
  // Empty for a graphic that takes no hits at all (not a raycast target, inactive, no rect). Valid
  // while the hierarchy, geometry and raycast-settings versions stay.
  RaycastBounds raycastBounds() const;
  // Advanced by every change of any graphic's raycastTarget or raycastPadding.
  static std::uint64_t raycastSettingsVersion() noexcept;

  // ---- Placement ---------------------------------------------------------------------------------
  // The nearest active, enabled canvas on this object or above; null outside a canvas.
  Canvas* canvas() const;
  // The rect, snapped to whole screen pixels on a pixel-perfect screen-space canvas.
  virtual Rect GetPixelAdjustedRect() const;
  Vector2 PixelAdjustPoint(Vector2 point) const;
  // Index in the canvas's drawing order (depth-first), -1 outside a canvas.
  int depth() const;

  // ---- Dirty marking and rebuild -----------------------------------------------------------------
  virtual void SetAllDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  virtual void SetLayoutDirty();
  bool verticesDirty() const noexcept { return vertsDirty_; }
  bool materialDirty() const noexcept { return materialDirty_; }
  Event<>& dirtyVerticesCallback() { return onDirtyVertices_; }
  Event<>& dirtyMaterialCallback() { return onDirtyMaterial_; }
  Event<>& dirtyLayoutCallback() { return onDirtyLayout_; }

  // Rebuilds the geometry (and material state) now, whatever is dirty.
  void UpdateGeometryNow();
  // The mesh from the last geometry rebuild (with any vertex rewrite since, see DeferMeshWrite).
  const Mesh& mesh() const {
    if (meshWriteDeferred_) FlushDeferredMeshWrite();
    return mesh_;
  }
  // Times the mesh was rebuilt (diagnostics and tests of dirty-only rebuilds).
  int meshRebuildCount() const noexcept { return meshRebuilds_; }

  // ---- ICanvasElement ----------------------------------------------------------------------------
  void Rebuild(CanvasUpdate stage) override;
  RectTransform* transform() const override { return rectTransform(); }
  bool IsElementDestroyed() const override { return IsDestroyed(); }

 protected:
  // Builds the mesh; the default is one quad over the pixel-adjusted rect, uv0 (0,0)–(1,1), in the
  // order bottom-left, top-left, top-right, bottom-right, triangles (0,1,2), (2,3,0).
  virtual void OnPopulateMesh(VertexHelper& vh);
  virtual void UpdateGeometry();
  virtual void UpdateMaterial() {}
  // For a subclass that rewrites vertices of its last mesh in place (same vertex and index
  // counts, same triangles) instead of rebuilding it: the mesh, whether a mesh modifier took part
  // in its last rebuild, and the count to advance for such a rewrite.
  Mesh& meshForInPlaceWrite() {
    if (meshWriteDeferred_) FlushDeferredMeshWrite();
    return mesh_;
  }
  // Such a rewrite may also be left for later: after DeferMeshWrite(), WriteDeferredMesh runs on
  // the mesh at its next read (mesh(), meshForInPlaceWrite()); a rebuild in between drops it.
  void DeferMeshWrite() noexcept { meshWriteDeferred_ = true; }
  bool meshWriteDeferred() const noexcept { return meshWriteDeferred_; }
  // The mesh as it stands, a deferred write not yet done: for checks of what such a write leaves
  // alone (counts, triangles).
  const Mesh& meshBeforeDeferredWrite() const noexcept { return mesh_; }
  virtual void WriteDeferredMesh(Mesh& mesh) const { (void)mesh; }
  bool lastRebuildModified() const noexcept { return meshModified_; }
  void CountInPlaceRebuild() noexcept {
    ++meshRebuilds_;
    vertsDirty_ = false;
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;

 private:
  void QueueForRebuild();
  void FlushDeferredMeshWrite() const;

  Color color_ = Color::white();
  struct Fade {
    Color from = Color::white();
    Color to = Color::white();
    double start = 0;
    float duration = 0;
    bool unscaled = false;
  } fade_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<Texture2D> alphaTexture_;
  // The screen bounds of the padded rect, and the versions and padding they were computed at.
  struct ScreenBounds {
    ScreenBounds() = default;
    ScreenBounds(const ScreenBounds&) {}  // a copy belongs to another transform: computed afresh
    ScreenBounds& operator=(const ScreenBounds&) {
      hierarchy = geometry = 0;
      return *this;
    }
    std::uint64_t hierarchy = 0;
    std::uint64_t geometry = 0;
    Vector4 padding;
    RaycastBounds bounds;
  };
  // The screen bounds of the padded rect of `t`, computed when stale.
  const RaycastBounds& ScreenBoundsOf(const RectTransform& t) const;

  bool raycastTarget_ = true;
  Vector4 raycastPadding_;
  mutable ScreenBounds screenBounds_;
  bool vertsDirty_ = false;
  bool materialDirty_ = false;
  Mesh mesh_;
  mutable bool meshWriteDeferred_ = false;
  int meshRebuilds_ = 0;
  bool meshModified_ = false;
  Event<> onDirtyVertices_;
  Event<> onDirtyMaterial_;
  Event<> onDirtyLayout_;
};

}  // namespace Engine
