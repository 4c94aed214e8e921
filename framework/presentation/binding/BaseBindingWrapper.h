#pragma once
// BaseBindingWrapper<TViewModel>: a binding component as its bindable view sees it. The view
// initializes its binding components when it wakes and hands them each model it is bound to; all
// three operations do nothing here (see BaseComponentBindingWrapper). Main thread.
#include <memory>

#include "framework/presentation/binding/IBindable.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class BaseBindingWrapper : public UI::UIComponent {
 public:
  virtual void Bind(std::shared_ptr<TViewModel> model) {}
  virtual void Bind(std::shared_ptr<TViewModel> firstViewModel, std::shared_ptr<TViewModel> otherViewModel) {}
  virtual void Initialize() {}
  // The model fields its Bind reads.
  virtual BoundFields ReadFields() const { return kEveryField; }

 protected:
  BaseBindingWrapper() = default;
};

}  // namespace Orvex::Presentation
