#pragma once
// The elements a kind view (pack, coin stack, consumable, ...) inside an entity slot is built from:
//
//   IEntityBindableView                 takes the slot's entity reference (Bind(reference))
//   IEntityAmountBindable<TViewModel>   takes the reference's amount with the kind's view model
//   BaseEntityReferenceBinding          a binding asset with an extra Bind(component, amount, model),
//                                       empty here; amount texts and amount-dependent visibility
//                                       override it
//   BaseEntityReferenceBindingWrapper   the binding component pairing a component with such an
//                                       asset; Bind(amount, model) hands both on (nothing without
//                                       an asset or with the component gone)
//   BehaviourBindableView               the view a slot hands the reference's behaviour to
//   BehaviourBindableViewBinding(+Wrapper)  a binding whose component is a BehaviourBindableView;
//                                       feature subclasses write a behaviour into it
//
// Main thread.
#include <concepts>
#include <cstdint>
#include <memory>

#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"

namespace Orvex::Content {

class IEntityBindableView {
 public:
  virtual ~IEntityBindableView() = default;
  virtual void Bind(std::shared_ptr<EntityReferenceViewModel> reference) = 0;
};

template <Presentation::Bindable TViewModel>
class IEntityAmountBindable {
 public:
  virtual ~IEntityAmountBindable() = default;
  virtual void Bind(std::int64_t amount, std::shared_ptr<TViewModel> viewModel) = 0;
};

template <class TComponent, Presentation::Bindable TViewModel>
class BaseEntityReferenceBinding : public Presentation::BaseBinding<TComponent, TViewModel> {
 public:
  using Presentation::BaseBinding<TComponent, TViewModel>::Bind;
  virtual void Bind(std::shared_ptr<TComponent> component, std::int64_t amount, std::shared_ptr<TViewModel> model) {}
};

template <Presentation::Bindable TViewModel, class TWrapper, class TComponent>
  requires std::derived_from<TWrapper, BaseEntityReferenceBinding<TComponent, TViewModel>>
class BaseEntityReferenceBindingWrapper : public Presentation::BaseComponentBindingWrapper<TViewModel, TWrapper, TComponent>,
                                          public IEntityAmountBindable<TViewModel> {
 public:
  using Presentation::BaseComponentBindingWrapper<TViewModel, TWrapper, TComponent>::Bind;
  void Bind(std::int64_t amount, std::shared_ptr<TViewModel> viewModel) override {
    if (!this->binding || this->binding->IsDestroyed() || Engine::IsNullOrDestroyed(this->component)) return;
    this->binding->Bind(this->component, amount, std::move(viewModel));
  }
};

class BehaviourBindableView : public Presentation::BaseBindableView<BehaviourViewModel> {};

template <Presentation::Bindable TViewModel>
class BehaviourBindableViewBinding : public Presentation::BaseBinding<BehaviourBindableView, TViewModel> {};

template <Presentation::Bindable TViewModel>
class BehaviourBindableViewBindingWrapper
    : public Presentation::BaseComponentBindingWrapper<TViewModel, BehaviourBindableViewBinding<TViewModel>, BehaviourBindableView> {};

}  // namespace Orvex::Content
