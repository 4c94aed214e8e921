#pragma once
// Keeps a UI particle effect rendering in the right canvas: placed on the effect's object, it makes
// the nearest canvas on its object or above (inactive ones included) the effect's owning canvas when
// it is enabled and whenever it moves to another parent, so an effect moved under another canvas
// renders there. With no canvas above, the owning canvas stays as it was. Main thread only.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIParticle.h"

namespace VNT::Effects {

class ParticleCanvasBootstrap : public Engine::Graphic {
 public:
  std::shared_ptr<Engine::UIParticle> _particleSystem;

 protected:
  void OnEnable() override;
  void OnTransformParentChanged() override;

 private:
  void UpdateCanvas();
};

}  // namespace VNT::Effects
