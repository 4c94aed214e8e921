#pragma once
// AnimationSequenceControllerBinding<TViewModel>: the binding asset base of designer animation
// sequences. Bind kills the controller's running sequence with completion (it jumps to its end
// state and is discarded; without one nothing happens), so a feature subclass that calls it
// first and then plays the sequence when its model asks for it always starts from a stopped,
// completed sequence. Abstract. Main thread.
#include <memory>
#include <string>

#include "engine/anim/AnimationSequenceController.h"
#include "framework/presentation/binding/BaseBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class AnimationSequenceControllerBinding : public BaseBinding<Engine::AnimationSequenceController, TViewModel> {
  using Base = BaseBinding<Engine::AnimationSequenceController, TViewModel>;

 public:
  using Base::Bind;
  void Bind(std::shared_ptr<Engine::AnimationSequenceController> component, std::shared_ptr<TViewModel> model) override {
    Base::Bind(component, model);
    component->Kill(true);
  }

 protected:
  AnimationSequenceControllerBinding() = default;
  explicit AnimationSequenceControllerBinding(std::string name) : Base(std::move(name)) {}
};

}  // namespace Orvex::Presentation
