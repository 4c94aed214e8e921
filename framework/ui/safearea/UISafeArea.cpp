/*
 * Refits a component's anchors whenever the provider calls Set, working from the template anchors
 * taken in Awake, so that repeated calls do not add up.
 */
#include "framework/ui/safearea/UISafeArea.h"

#include "framework/ui/extensions/RectTransformExtensions.h"
#include "framework/ui/safearea/UISafeAreaProvider.h"

namespace Orvex::UI {

unsigned int UISafeArea::GetPriority() const {
  return _priority + static_cast<unsigned int>(rectTransform().hierarchyCount());
}

void UISafeArea::Awake() {
  UIComponent::Awake();
  _originalAnchorMin = rectTransform().anchorMin();
  _originalAnchorMax = rectTransform().anchorMax();
}

void UISafeArea::Start() {
  auto provider = UISafeAreaProvider::Instance();
  _provider = provider;
  provider->Register(SharedAs<UISafeArea>());
}

void UISafeArea::OnDestroy() {
  UIComponent::OnDestroy();
  // Uses the stored weak link and not Instance(), which would make a new provider during teardown
  // when the old one has already gone.
  if (auto provider = _provider.lock()) provider->Unregister(*this);
}

void UISafeArea::Set(Engine::Vector4 inset, Engine::Vector4 outset, Engine::RenderMode renderMode) {
  auto& rect = rectTransform();
  rect.SetAnchorMin(_originalAnchorMin);
  rect.SetAnchorMax(_originalAnchorMax);
  RectTransformExtensions::ApplySafeArea(rect, _conformance == UISafeAreaConformance::Inset ? inset : outset, _edges,
                                         _originalAnchorMin, _originalAnchorMax, renderMode);
}

}  // namespace Orvex::UI
