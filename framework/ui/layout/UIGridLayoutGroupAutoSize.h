#pragma once
// Sizes the cells of a grid layout group to fill its width or height at a fixed aspect ratio, by
// the grid's own constraint (fixed columns, fixed rows or flexible), and optionally grows the
// container to hold every row (horizontal start axis) or column (vertical one).
//
//   auto autoSize = object->AddComponent<UIGridLayoutGroupAutoSize>();
//   autoSize->gridLayoutGroup = grid.get();   autoSize->_aspectRatio = 2;
//   autoSize->MarkForReload();                // runs in this frame's late update
//
// A reload is scheduled when it wakes, when its rectangle's size or its children change and (with
// `_shouldCountActiveChildren`) in every frame whose count of active children differs; it runs in
// the late update, and again just before the canvases render. Main thread only.
#include <memory>
#include <optional>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/layout/UIGridLayoutGroupConstraintAutoSizeConstraintBase.h"

namespace Orvex::UI {

class UIGridLayoutGroupAutoSize : public UIView {
 public:
  void MarkForReload();
  void ForceReload();

  const Engine::DrivenRectTransformTracker& tracker() const noexcept { return _tracker; }

  // Editor data.
  Engine::ComponentRef<Engine::GridLayoutGroup> gridLayoutGroup;
  // The cell's extent along the start axis over its extent across it.
  float _aspectRatio = 1;
  // The smallest cell extent along the start axis for the flexible constraint.
  float _leadingMinSize = 200;
  bool _shouldResizeRectTransformSize = false;
  bool _shouldCountActiveChildren = false;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override;

 private:
  void OnWillRenderCanvases();
  void Unsubscribe();
  int CountChildren(bool activeOnly) const;
  UIGridLayoutGroupConstraintAutoSizeConstraintBase* Calculator();
  void ResizeContainer(std::pair<int, int> rowsAndColumns);

  Engine::DrivenRectTransformTracker _tracker;
  bool _hasReloadScheduled = false;
  bool _isListeningOnRenderCanvases = false;
  std::optional<Engine::GridLayoutGroup::Constraint> _cachedGridLayoutGroupConstraint;
  std::unique_ptr<UIGridLayoutGroupConstraintAutoSizeConstraintBase> _constraintAutoSize;
  Engine::Vector2 _cachedSizeDelta;  // kept for the editor's record; no operation reads it
  int _cachedChildCount = 0;
  Engine::Event<>::Token _renderSubscription = 0;
};

}  // namespace Orvex::UI
