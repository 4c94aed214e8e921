#pragma once
// A particle effect drawn inside the user interface: the particle systems it renders, in the
// designer's order, and the canvas they render in. Nothing is simulated or drawn here; the list and
// the owning canvas are state that bindings and the canvas bootstrap read and write.
//
//   auto effect = object->AddComponent<UIParticle>();
//   effect->particles().push_back(sparks);
//   effect->SetOwningCanvas(Canvas::Of(object.get()));
//
// The owning canvas is held weakly: a destroyed one counts as none. Main thread only.
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {

class UIParticle : public MaskableGraphic {
 public:
  std::vector<std::shared_ptr<ParticleSystem>>& particles() noexcept { return particles_; }
  const std::vector<std::shared_ptr<ParticleSystem>>& particles() const noexcept { return particles_; }

  // The canvas set last, while it lives; null before one is set or after it is destroyed.
  Canvas* owningCanvas() const;
  void SetOwningCanvas(Canvas* canvas);

 private:
  std::vector<std::shared_ptr<ParticleSystem>> particles_;
  std::weak_ptr<Canvas> owningCanvas_;
};

}  // namespace Engine
