#include "startup/effects/ParticleCanvasBootstrap.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace VNT::Effects {

void ParticleCanvasBootstrap::OnEnable() {
  Engine::Graphic::OnEnable();
  UpdateCanvas();
}

void ParticleCanvasBootstrap::OnTransformParentChanged() {
  Engine::Graphic::OnTransformParentChanged();
  UpdateCanvas();
}

void ParticleCanvasBootstrap::UpdateCanvas() {
  if (Engine::IsNullOrDestroyed(_particleSystem)) return;
  // The nearest canvas, whether or not it is active (Canvas::Of skips inactive ones).
  for (const Engine::GameObject* object = GetGameObject(); object; object = object->Parent()) {
    if (auto canvas = object->GetComponent<Engine::Canvas>()) {
      _particleSystem->SetOwningCanvas(canvas.get());
      return;
    }
  }
}

}  // namespace VNT::Effects
