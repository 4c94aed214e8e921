#pragma once
// BaseBindableView<TViewModel>: a user-interface view that receives a view model and owns an
// ordered list of binding components (`_bindings`, designer data; entries may be empty).
//
//   Awake                      the view's wake handling; each present binding's Initialize(), in
//                              list order; then method injection on the view itself (so its own
//                              collaborators arrive after every binding asset it reaches)
//   Bind(model)                stores `model`; a present model first activates the view's object
//                              (waking it, and so initializing its bindings, before the first
//                              model arrives), then reaches every present binding in order; an
//                              absent one deactivates the object when `_disableViewOnNullViewModel`
//                              and otherwise changes nothing (the bindings keep what they showed)
//   Bind(first, other)         stores `first`; with both present, reaches every present binding;
//                              never touches activation; an absent one ends the call
//   BindChanged(model, fields) the shown model again after a change of only those fields: as
//                              Bind, reaching only the bindings that read one of them (ReadFields)
//   Rebind()                   the virtual Bind(model) again with the stored model
//
// A binding that fails (injection or Bind) stops the walk: the error reaches the caller. Binding is
// one pass over the list without allocation. Main thread.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SharedCloneRemap.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/presentation/binding/BaseBindingWrapper.h"
#include "framework/ui/components/UIView.h"

namespace Orvex::Presentation {

template <Bindable TViewModel>
class BaseBindableView : public UI::UIView, public Core::IInjectable {
 public:
  BaseBindableView() = default;
  // A copy made by Instantiate (a cell from its template) binds through the copy's own binding
  // components, not the template's.
  BaseBindableView(const BaseBindableView& other)
      : UI::UIView(other), Core::IInjectable(other), model(other.model), _bindings(other._bindings),
        _disableViewOnNullViewModel(other._disableViewOnNullViewModel) {
    for (auto& binding : _bindings) Engine::RepointSharedOnCopy(binding);
  }

  // The first (or only) model of the most recent Bind call, also when that was absent.
  std::shared_ptr<TViewModel> model;

  virtual void Bind(std::shared_ptr<TViewModel> viewModel) {
    model = viewModel;
    if (viewModel) {
      if (auto* object = GetGameObject()) object->SetActive(true);
      for (const auto& binding : _bindings)
        if (IsPresent(binding)) binding->Bind(viewModel);
    } else if (_disableViewOnNullViewModel) {
      if (auto* object = GetGameObject()) object->SetActive(false);
    }
  }

  // Bind again after only the `changed` fields of the model it shows changed: as Bind(model), but
  // only the bindings that read one of them are reached. Another model (or none) is a plain Bind.
  virtual void BindChanged(std::shared_ptr<TViewModel> viewModel, BoundFields changed) {
    if (!viewModel || viewModel != model) {
      Bind(std::move(viewModel));
      return;
    }
    if (auto* object = GetGameObject()) object->SetActive(true);
    for (const auto& binding : _bindings)
      if (IsPresent(binding) && (binding->ReadFields() & changed) != 0) binding->Bind(viewModel);
  }

  virtual void Bind(std::shared_ptr<TViewModel> firstViewModel, std::shared_ptr<TViewModel> otherViewModel) {
    model = firstViewModel;
    if (!firstViewModel || !otherViewModel) return;
    for (const auto& binding : _bindings)
      if (IsPresent(binding)) binding->Bind(firstViewModel, otherViewModel);
  }

  void Rebind() { Bind(model); }

  // Template data: a binding component appended to the list (code-made templates).
  void AddBinding(std::shared_ptr<BaseBindingWrapper<TViewModel>> binding) { _bindings.push_back(std::move(binding)); }

 protected:
  void Awake() override {
    UI::UIView::Awake();
    for (const auto& binding : _bindings)
      if (IsPresent(binding)) binding->Initialize();
    Core::InjectionUtils::HandleConstructorInjection(*this);
  }

  std::vector<std::shared_ptr<BaseBindingWrapper<TViewModel>>> _bindings;
  bool _disableViewOnNullViewModel = false;

 private:
  static bool IsPresent(const std::shared_ptr<BaseBindingWrapper<TViewModel>>& binding) {
    return binding && !binding->IsDestroyed() && !binding->isNullOrDestroyed();
  }
};

}  // namespace Orvex::Presentation
