#pragma once
// LocalizedTextBindingWrapper<TViewModel>: the binding component pairing a LocalizeStringEvent with a LocalizedTextBinding; it adds
// nothing to BaseComponentBindingWrapper. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class LocalizedTextBindingWrapper : public BaseComponentBindingWrapper<TViewModel, LocalizedTextBinding<TViewModel>, UI::LocalizeStringEvent> {};

}  // namespace Orvex::Presentation
