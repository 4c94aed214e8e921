#pragma once
// A canvas: the root of a drawn UI tree (or a nested canvas inside one, to sort its part apart).
//
// A root canvas in a screen-space mode drives its own RectTransform from the screen: anchors (0, 0),
// pivot (0.5, 0.5), size = screen size / scaleFactor, local scale = scaleFactor, positioned so its
// world rectangle is (0, 0)–(screen width, screen height). The camera is the identity, so
// ScreenSpaceCamera places exactly like ScreenSpaceOverlay; a WorldSpace canvas keeps the placement it
// is given. Nested canvases take their scale factor, reference pixels per unit and (unless
// overrideSorting) sorting from the root.
//
// Hooks: the root rectangle follows the screen at the start of each layout pass (see
// CanvasUpdateRegistry.h), at OnEnable and when the scale factor or render mode changes.
// A disabled canvas hides its subtree: its graphics are neither drawn (GraphicRegistry) nor hit.
// willRenderCanvases() is the engine's "canvases will render" event, raised after layouts and
// before graphics are rebuilt.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Canvas;
class Graphic;
namespace GraphicRegistry {
std::shared_ptr<const std::vector<Graphic*>> GraphicsInDrawingOrder(const Canvas& canvas);
}

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
 public:
  RenderMode renderMode() const;
  void SetRenderMode(RenderMode mode);

  // The root's factor for nested canvases.
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const;
  void SetReferencePixelsPerUnit(float value);
  // Graphics snap their rects to whole screen pixels (screen-space modes). The root's setting.
  bool pixelPerfect() const;
  void SetPixelPerfect(bool value) { pixelPerfect_ = value; }

  // ---- Sorting --------------------------------------------------------------------------------
  bool overrideSorting() const noexcept { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  // Own values for a root or an overriding canvas, else the parent canvas's.
  int sortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  int sortingLayerID() const;
  void SetSortingLayerID(int id) { sortingLayerID_ = id; }
  const std::string& sortingLayerName() const;
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

  // ---- Hierarchy ------------------------------------------------------------------------------
  // No active, enabled canvas above this one.
  bool isRootCanvas() const;
  // The topmost active, enabled canvas of this one's chain (itself for a root).
  Canvas* rootCanvas() const;
  // The nearest active, enabled canvas on `object` or above it.
  static Canvas* Of(const GameObject* object);
  // True when a disabled canvas on `object` or above it hides it: switching a canvas off hides its
  // whole subtree (nothing drawn, nothing hit) without deactivating it.
  static bool IsHiddenByCanvas(const GameObject* object);

  // Layouts, the will-render event and graphics, now.
  static void ForceUpdateCanvases();
  static Event<>& willRenderCanvases();

  // Root screen-space canvases take the screen size and their scale factor (layout pass step 1).
  static void UpdateRootCanvasRects();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend std::shared_ptr<const std::vector<Graphic*>> GraphicRegistry::GraphicsInDrawingOrder(const Canvas&);
  Canvas* ParentCanvas() const;
  void ApplyRootRect();

  // The drawing order GraphicRegistry computed last and the hierarchy version it holds for. A copy
  // (an instantiated canvas) starts empty.
  struct DrawOrder {
    DrawOrder() = default;
    DrawOrder(const DrawOrder&) {}
    DrawOrder& operator=(const DrawOrder&) = delete;
    std::uint64_t hierarchy = 0;
    std::shared_ptr<const std::vector<Graphic*>> graphics;
  };
  mutable DrawOrder drawOrder_;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  bool pixelPerfect_ = false;
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  int sortingLayerID_ = 0;
  std::string sortingLayerName_ = "Default";
};

}  // namespace Engine
