#pragma once
// AssetReferenceComponentBindingWrapper<TViewModel, TComponent>: the binding component of a
// bindable view that pairs one asset loader (`component`) with its binding asset (`binding`).
// It adds nothing to BaseComponentBindingWrapper. Main thread only.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/assets/AssetReferenceComponentBinding.h"

namespace Orvex::UI {

template <Presentation::Bindable TViewModel, class TComponent>
class AssetReferenceComponentBindingWrapper
    : public Presentation::BaseComponentBindingWrapper<TViewModel, AssetReferenceComponentBinding<TComponent, TViewModel>,
                                                       TComponent> {};

}  // namespace Orvex::UI
