#pragma once
// Sizes a designer sets on an object for the layout group above it. Every size starts unset (−1),
// the priority at 1 (above graphics' own answers, which use 0). ignoreLayout takes the object out of
// its parent group's arrangement. A change marks the layout around the object dirty.
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool value);
  float minWidth() const override { return minWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredWidth() const override { return preferredWidth_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return layoutPriority_; }
  void SetMinWidth(float value) { Set(minWidth_, value); }
  void SetMinHeight(float value) { Set(minHeight_, value); }
  void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
  void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
  void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
  void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
  void SetLayoutPriority(int value);

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnTransformParentChanged() override { SetDirty(); }

 private:
  void Set(float& field, float value);
  void SetDirty();

  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1, flexibleWidth_ = -1,
        flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

}  // namespace Engine
