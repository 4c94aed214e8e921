#pragma once
// AnimationSequenceControllerBindingWrapper<TViewModel>: the binding component pairing a AnimationSequenceController with a AnimationSequenceControllerBinding; it adds
// nothing to BaseComponentBindingWrapper. Abstract: a feature module derives
// the named component of each view model. Main thread.
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/AnimationSequenceControllerBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class AnimationSequenceControllerBindingWrapper : public BaseComponentBindingWrapper<TViewModel, AnimationSequenceControllerBinding<TViewModel>, Engine::AnimationSequenceController> {
 protected:
  AnimationSequenceControllerBindingWrapper() = default;
};

}  // namespace Orvex::Presentation
