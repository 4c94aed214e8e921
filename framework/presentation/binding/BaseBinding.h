#pragma once
// BaseBinding<TComponent, TViewModel>: a designer-made binding asset holding the logic that writes
// one aspect of a view model into one kind of component. One loaded asset is shared by every
// binding component that refers to it, on any number of views, and keeps no state per component:
// it is handed the component on every call.
//
//   class PointsTextBinding : public BaseBinding<UI::UITextView, ScoreViewModel> {
//    public:
//     void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ScoreViewModel> model) override {...}
//   };
//
// Initialize() runs the asset's method injection once per loaded asset (the flag is set before the
// injection runs, so a failing injection is not repeated). Both Bind hooks do nothing here; the
// pair form (current, other) serves displays that compare two models. ReadFields names the model
// fields the asset reads (every field unless it says fewer). Main thread.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/presentation/binding/IBindable.h"

namespace Orvex::Presentation {

template <class TComponent, Bindable TViewModel>
class BaseBinding : public Engine::Object, public Core::IInjectable {
 public:
  using Component = TComponent;
  using ViewModel = TViewModel;

  BaseBinding() = default;
  explicit BaseBinding(std::string name) : Engine::Object(std::move(name)) {}

  virtual void Bind(std::shared_ptr<TComponent> component, std::shared_ptr<TViewModel> model) {}
  virtual void Bind(std::shared_ptr<TComponent> component, std::shared_ptr<TViewModel> current,
                    std::shared_ptr<TViewModel> otherModel) {}
  // The model fields what it shows depends on (all, unless the binding names fewer).
  virtual BoundFields ReadFields() const noexcept { return kEveryField; }
  virtual void Initialize() {
    if (_didInject) return;
    _didInject = true;
    Core::InjectionUtils::HandleConstructorInjection(*this);
  }

 private:
  bool _didInject = false;
};

}  // namespace Orvex::Presentation
