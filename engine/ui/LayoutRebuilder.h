#pragma once
// Rebuilds the layout of one layout tree. MarkLayoutForRebuild(rect) finds the tree's root — the
// topmost of the unbroken chain of ancestors holding an active layout group — and queues it for the
// next Layout pass (once, however often it is marked). A rect outside any group that has no layout
// controller of its own queues nothing.
//
// A rebuild of a root, per axis (horizontal first, then vertical):
//   1. sizes:     CalculateLayoutInput<Axis> on every active ILayoutElement, children before parents
//                 (descending only through objects holding an element or a group)
//   2. placement: SetLayout<Axis> on every active ILayoutController, parents before children, self
//                 controllers of an object before its other controllers (descending only through
//                 objects holding a controller)
// So a content-size fitter grows from its children's sizes within one rebuild.
//
// ForceRebuildLayoutImmediate(rect) runs that rebuild on `rect` now, as if it were the root.
#include <memory>

#include "engine/ui/ICanvasElement.h"

namespace Engine {

class RectTransform;

class LayoutRebuilder final : public ICanvasElement {
 public:
  static void MarkLayoutForRebuild(RectTransform& rect);
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // True while the rebuild of the tree rooted at `root` runs (its own resizing is its result,
  // not a reason to rebuild it again).
  static bool IsRebuildingRoot(const RectTransform& root);

  explicit LayoutRebuilder(std::weak_ptr<RectTransform> root) : root_(std::move(root)) {}

  void Rebuild(CanvasUpdate stage) override;
  RectTransform* transform() const override;
  bool IsElementDestroyed() const override;

 private:
  std::weak_ptr<RectTransform> root_;
};

}  // namespace Engine
