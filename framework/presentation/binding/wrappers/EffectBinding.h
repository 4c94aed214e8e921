#pragma once
// EffectBinding<TViewModel>: the binding asset of the UIEffect kind; a feature binding overrides Bind
// and writes a shader effect's enabled flag. Used as it is, it writes nothing. Main thread.
#include <string>

#include "framework/presentation/binding/BaseBinding.h"
#include "engine/anim/UIEffect.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class EffectBinding : public BaseBinding<Engine::UIEffect, TViewModel> {
 public:
  using BaseBinding<Engine::UIEffect, TViewModel>::BaseBinding;
};

}  // namespace Orvex::Presentation
