#pragma once
// The queues of UI work for the frame, and where they run in the engine's frame step:
//
//   FramePhase::Layout     1. root canvases follow the screen size and their scale factor
//                          2. queued layout elements: Prelayout, Layout, PostLayout for all of them
//                             (shallowest transform first), then LayoutComplete
//   "canvases will render" (Runtime::willRenderCanvases(), also Canvas::willRenderCanvases())
//   FramePhase::Graphics   3. layout queued by listeners of the event above (same order as 2)
//                          4. clippers (RectMask2D) compute their clip rectangles
//                          5. queued graphics: PreRender, LatePreRender, then GraphicUpdateComplete
//
// Only what was queued is rebuilt: a frame with nothing dirty costs a few empty checks. An element
// is queued once however often it is marked; one marked again while its queue runs (a rebuild
// that dirties something already rebuilt) waits for the queue's next run: layout marked during the
// Layout pass runs in step 3, anything later in the next frame. Elements are held weakly through their
// owner; destroyed or released ones are skipped.
//
// The registry attaches itself to the running engine on first use and again to each new engine
// (one per test). Main thread only.
#include <functional>
#include <memory>

#include "engine/ui/ICanvasElement.h"

namespace Engine {

class IClipper;

class CanvasUpdateRegistry {
 public:
  // `owner` tells whether the element still lives (the component or object that is the element);
  // false when the element was already queued.
  static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element, std::weak_ptr<void> owner);
  static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element, std::weak_ptr<void> owner);
  static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
  static bool IsRebuildingLayout();
  static bool IsRebuildingGraphics();

  // Clippers run in step 4 of every frame while registered.
  static void RegisterClipper(IClipper* clipper);
  static void UnregisterClipper(IClipper* clipper);

  // Steps 1–5 now, raising "canvases will render" between them (Canvas::ForceUpdateCanvases).
  static void PerformUpdate();

  // Joins the running engine's frame step if not yet joined (every registration does; an enabled
  // canvas does, so its rect follows the screen even before anything is dirty).
  static void Attach();

  // Queue sizes, for tests and diagnostics.
  static size_t PendingLayoutCount();
  static size_t PendingGraphicCount();
};

// Computes and applies clip rectangles before graphics are rebuilt.
class IClipper {
 public:
  virtual ~IClipper() = default;
  virtual void PerformClipping() = 0;
};

}  // namespace Engine
