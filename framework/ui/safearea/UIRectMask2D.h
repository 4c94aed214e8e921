#pragma once
// A rectangular mask whose padding grows by the safe area's insets (Outset, the default) or
// shrinks by them (Inset) on the chosen edges, and which clips only while its canvas is absent or
// active and enabled.
//
// Hooks: Awake takes the nearest canvas above when none is set, then (while playing) registers
// with the scene's UISafeAreaProvider and stores the template padding; OnDestroy unregisters. Each
// Set starts again from the stored padding. Main thread only.
#include <memory>

#include "engine/base/Vector4.h"
#include "engine/ui/RectMask2D.h"
#include "framework/ui/safearea/IUISafeArea.h"
#include "framework/ui/safearea/UISafeAreaEdge.h"

namespace Orvex::UI {

class UISafeAreaProvider;

class UIRectMask2D : public Engine::RectMask2D, public IUISafeArea {
 public:
  int GetObjectID() const override { return GetInstanceID(); }
  unsigned int GetPriority() const override;
  // The render mode is not used: padding is in the mask's own units.
  void Set(Engine::Vector4 inset, Engine::Vector4 outset, Engine::RenderMode renderMode) override;
  void PerformClipping() override;

  void SetConformance(UISafeAreaConformance conformance) { _conformance = conformance; }
  void SetEdges(UISafeAreaEdge edges) { _edges = edges; }
  // Left, bottom, right, top, as the mask's padding.
  void SetOriginalPadding(Engine::Vector4 padding) { _originalPadding = padding; }

  // Editor data.
  UISafeAreaConformance _conformance = UISafeAreaConformance::Outset;
  UISafeAreaEdge _edges = UISafeAreaEdge::All;
  unsigned int _priority = 0;
  std::weak_ptr<Engine::Canvas> _canvas;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::weak_ptr<UISafeAreaProvider> _provider;
  Engine::Vector4 _originalPadding;
};

}  // namespace Orvex::UI
