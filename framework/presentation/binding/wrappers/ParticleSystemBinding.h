#pragma once
// ParticleSystemBinding<TViewModel>: the binding asset base of particle effects; a feature binding
// overrides Bind and writes, for example, the sprite of the effect's texture-sheet animation.
// Adds nothing to BaseBinding. Abstract. Main thread.
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "framework/presentation/binding/BaseBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class ParticleSystemBinding : public BaseBinding<Engine::ParticleSystem, TViewModel> {
 protected:
  ParticleSystemBinding() = default;
  explicit ParticleSystemBinding(std::string name) : BaseBinding<Engine::ParticleSystem, TViewModel>(std::move(name)) {}
};

}  // namespace Orvex::Presentation
