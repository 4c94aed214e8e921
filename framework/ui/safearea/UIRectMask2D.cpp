/*
 * Adjusts a clipping mask's padding to the safe area. While playing, Awake registers the mask with
 * the provider and OnDestroy unregisters it; Set computes the padding from the stored original, so
 * repeated calls do not add up.
 */
#include "framework/ui/safearea/UIRectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/safearea/UISafeAreaProvider.h"

namespace Orvex::UI {

unsigned int UIRectMask2D::GetPriority() const {
  const auto* rect = rectTransform();
  // The hierarchy count raises the configured priority: 5 with a count of 12 gives 17.
  return _priority + static_cast<unsigned int>(rect ? rect->hierarchyCount() : 0);
}

void UIRectMask2D::Awake() {
  if (_canvas.expired()) {
    if (auto* object = GetGameObject()) _canvas = object->GetComponentInParent<Engine::Canvas>(true);
  }
  Engine::RectMask2D::Awake();
  if (!Engine::Application::isPlaying()) return;
  auto provider = UISafeAreaProvider::Instance();
  _provider = provider;
  provider->Register(SharedAs<UIRectMask2D>());
  _originalPadding = padding();
}

void UIRectMask2D::OnDestroy() {
  Engine::RectMask2D::OnDestroy();
  // The provider is held weakly, so if it is already gone there is nothing to unregister from.
  if (auto provider = _provider.lock()) provider->Unregister(*this);
}

void UIRectMask2D::PerformClipping() {
  auto canvas = _canvas.lock();
  if (canvas && !canvas->IsActiveAndEnabled()) return;
  Engine::RectMask2D::PerformClipping();
}

void UIRectMask2D::Set(Engine::Vector4 inset, Engine::Vector4 outset, Engine::RenderMode) {
  const Engine::Vector4 v = _conformance == UISafeAreaConformance::Inset ? inset : outset;  // left, top, right, bottom
  Engine::Vector4 p = _originalPadding;                                                     // left, bottom, right, top
  // The two vectors order their edges differently: with zero original padding, all edges chosen
  // and Inset, (0, 44, 0, 34) becomes (0, 34, 0, 44).
  if (HasEdge(_edges, UISafeAreaEdge::Left)) p.x += v.x;
  if (HasEdge(_edges, UISafeAreaEdge::Bottom)) p.y += v.w;
  if (HasEdge(_edges, UISafeAreaEdge::Right)) p.z += v.z;
  if (HasEdge(_edges, UISafeAreaEdge::Top)) p.w += v.y;
  SetPadding(p);
}

}  // namespace Orvex::UI
