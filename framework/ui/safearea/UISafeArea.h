#pragma once
// Fits its rectangle's anchors inside the safe area (Inset) or outside it by the same amount
// (Outset), on the chosen edges only; the other anchors stay as the template set them.
//
// Hooks: Awake stores the template anchors; Start registers with the scene's UISafeAreaProvider
// (made when absent); OnDestroy unregisters. Each Set starts again from the stored anchors.
// Main thread only.
#include <memory>

#include "engine/base/Vector2.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/safearea/IUISafeArea.h"
#include "framework/ui/safearea/UISafeAreaEdge.h"

namespace Orvex::UI {

class UISafeAreaProvider;

class UISafeArea : public UIComponent, public IUISafeArea {
 public:
  int GetObjectID() const override { return GetInstanceID(); }
  // `_priority` + the transforms in the hierarchy, so parents are fitted before their children.
  unsigned int GetPriority() const override;
  void Set(Engine::Vector4 inset, Engine::Vector4 outset, Engine::RenderMode renderMode) override;

  void SetConformance(UISafeAreaConformance conformance) { _conformance = conformance; }
  void SetEdges(UISafeAreaEdge edges) { _edges = edges; }

  // Editor data.
  UISafeAreaConformance _conformance = UISafeAreaConformance::Inset;
  UISafeAreaEdge _edges = UISafeAreaEdge::All;
  unsigned int _priority = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::weak_ptr<UISafeAreaProvider> _provider;
  Engine::Vector2 _originalAnchorMin;
  Engine::Vector2 _originalAnchorMax;
};

}  // namespace Orvex::UI
