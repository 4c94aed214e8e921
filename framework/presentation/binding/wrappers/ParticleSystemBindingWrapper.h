#pragma once
// ParticleSystemBindingWrapper<TViewModel>: the binding component pairing a ParticleSystem with a
// ParticleSystemBinding; it adds nothing to BaseComponentBindingWrapper. Abstract: a feature module
// derives the named component of each view model. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ParticleSystemBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class ParticleSystemBindingWrapper
    : public BaseComponentBindingWrapper<TViewModel, ParticleSystemBinding<TViewModel>, Engine::ParticleSystem> {
 protected:
  ParticleSystemBindingWrapper() = default;
};

}  // namespace Orvex::Presentation
