#pragma once
// EffectTweenerBinding<TViewModel>: the binding asset base of effect tweeners (components that
// animate the UI shader effect on their object). Bind switches that effect by the model when the
// designer allowed it (`_canDisableEffect`): the effect on the tweener's object, when there is one,
// is enabled exactly when GetEffectBaseEnabled(model) answers true (true here; feature subclasses
// answer with the condition that decides whether their tweener plays). Abstract. Main thread.
#include <memory>
#include <string>

#include "engine/anim/UIEffect.h"
#include "engine/core/GameObject.h"
#include "framework/presentation/binding/BaseBinding.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class EffectTweenerBinding : public BaseBinding<Engine::UIEffectTweener, TViewModel> {
  using Base = BaseBinding<Engine::UIEffectTweener, TViewModel>;

 public:
  using Base::Bind;
  void Bind(std::shared_ptr<Engine::UIEffectTweener> component, std::shared_ptr<TViewModel> model) override {
    Base::Bind(component, model);
    if (!_canDisableEffect) return;
    auto* object = component->GetGameObject();
    auto effect = object ? object->template GetComponent<Engine::UIEffect>() : nullptr;
    if (!effect) return;
    effect->SetEnabled(GetEffectBaseEnabled(model));
  }

  // ---- Editor data ------------------------------------------------------------------------------
  bool _canDisableEffect = false;

 protected:
  EffectTweenerBinding() = default;
  explicit EffectTweenerBinding(std::string name) : Base(std::move(name)) {}

  virtual bool GetEffectBaseEnabled(const std::shared_ptr<TViewModel>& model) { return true; }
};

}  // namespace Orvex::Presentation
