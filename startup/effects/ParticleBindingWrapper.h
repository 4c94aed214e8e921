#pragma once
// ParticleBindingWrapper<TViewModel>: the binding component pairing one UI particle effect with one
// particle binding; it adds nothing to BaseComponentBindingWrapper. Main thread only.
#include "startup/effects/ParticleBindings.h"
#include "engine/ui/UIParticle.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"

namespace VNT::Effects {

template <Orvex::Presentation::Bindable TViewModel>
class ParticleBindingWrapper
    : public Orvex::Presentation::BaseComponentBindingWrapper<TViewModel, ParticleBinding<TViewModel>, Engine::UIParticle> {
};

}  // namespace VNT::Effects
