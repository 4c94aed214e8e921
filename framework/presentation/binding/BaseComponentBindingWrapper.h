#pragma once
// BaseComponentBindingWrapper<TViewModel, TWrapper, TComponent>: the binding component that pairs
// one user-interface component (`component`) with one binding asset (`binding`), both set by the
// designer. Initialize initializes the asset (its injection, once per asset); Bind hands the
// component and the model(s) to the asset. Without an asset (absent or destroyed) both do nothing.
// Bind also does nothing while the component is absent or destroyed (its screen part is gone): an
// asset writes into the component it is handed without testing it, and a destroyed component must
// not be written. Main thread.
#include <concepts>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SharedCloneRemap.h"
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/BaseBindingWrapper.h"

namespace Orvex::Presentation {

template <Bindable TViewModel, class TWrapper, class TComponent>
  requires std::derived_from<TWrapper, BaseBinding<TComponent, TViewModel>> &&
           std::derived_from<TComponent, Engine::Component>
class BaseComponentBindingWrapper : public BaseBindingWrapper<TViewModel> {
 public:
  BaseComponentBindingWrapper() = default;
  // A copy made by Instantiate writes into the copy's own component (the asset is shared).
  BaseComponentBindingWrapper(const BaseComponentBindingWrapper& other)
      : BaseBindingWrapper<TViewModel>(other), component(other.component), binding(other.binding) {
    Engine::RepointSharedOnCopy(component);
  }

  std::shared_ptr<TComponent> component;
  std::shared_ptr<TWrapper> binding;

  void Initialize() override {
    BaseBindingWrapper<TViewModel>::Initialize();
    if (HasBinding()) binding->Initialize();
  }
  void Bind(std::shared_ptr<TViewModel> model) override {
    if (HasBinding() && HasComponent()) binding->Bind(component, std::move(model));
  }
  // Those of its asset; none without one (its Bind does nothing).
  BoundFields ReadFields() const override { return HasBinding() ? binding->ReadFields() : 0; }
  void Bind(std::shared_ptr<TViewModel> model, std::shared_ptr<TViewModel> otherModel) override {
    if (HasBinding() && HasComponent()) binding->Bind(component, std::move(model), std::move(otherModel));
  }

 private:
  bool HasBinding() const { return binding && !binding->IsDestroyed(); }
  bool HasComponent() const { return !Engine::IsNullOrDestroyed(component); }
};

}  // namespace Orvex::Presentation
