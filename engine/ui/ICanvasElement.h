#pragma once
// Something the canvas update registry rebuilds: layout roots and graphics, and anything else that
// must run at a stage of the UI's frame (a scroll area re-reading its bounds after layout).
//
// Stages, in the order one frame runs them (see CanvasUpdateRegistry.h):
//   Prelayout, Layout, PostLayout      in FramePhase::Layout, elements sorted shallow first
//   PreRender, LatePreRender           in FramePhase::Graphics, after clipping
namespace Engine {

class RectTransform;
struct CanvasElementQueueAccess;

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

class ICanvasElement {
 public:
  ICanvasElement() = default;
  // A copy is a new element: it is in no queue.
  ICanvasElement(const ICanvasElement&) {}
  ICanvasElement& operator=(const ICanvasElement&) { return *this; }
  virtual ~ICanvasElement() = default;
  virtual void Rebuild(CanvasUpdate stage) = 0;
  // The transform the element belongs to; its depth orders layout rebuilds.
  virtual RectTransform* transform() const = 0;
  virtual void LayoutComplete() {}
  virtual void GraphicUpdateComplete() {}
  // A destroyed element is dropped from the queues without being rebuilt.
  virtual bool IsElementDestroyed() const = 0;

 private:
  friend struct CanvasElementQueueAccess;
  // The registry's queues this element is in (one bit per queue), so queueing needs no lookup.
  unsigned char queued_ = 0;
};

}  // namespace Engine
