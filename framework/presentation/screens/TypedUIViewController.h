#pragma once
// The typed screens under every feature screen: a view of type TView and a definition of type
// TDefinition (both set by the template before the screen's object first activates), answered as
// baseView() and baseDefinition().
//
//   TypedUIViewController<TView, TDefinition>               the typed screen
//   TypedUIViewController<TView, TViewInterface, TPresenter> adds an injected presenter (bound to
//                                                            the view as TViewInterface)
//
// Wake: the screen's wake (injection of the screen, which binds an injected presenter; the screen's
// AddListeners), then injection of the view (when it takes any), then the view's AddListeners.
// Destroy: the screen's destroy (destroyed flag, RemoveListeners), the view's RemoveListeners, then
// the presenter's Unbind. A view that is not a TViewInterface fails the binding with
// InvalidCastException; the presenter stays stored, unbound. Main thread.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"

namespace Orvex::Presentation {

namespace internal {

template <class TViewInterface, class TPresenter, class TView>
void BindPresenter(TPresenter& presenter, const std::shared_ptr<TView>& view) {
  auto asInterface = std::dynamic_pointer_cast<TViewInterface>(view);
  if (!asInterface)
    throw Engine::InvalidCastException("Unable to cast the view to " + Engine::ShortTypeName<TViewInterface>() + ".");
  presenter.Bind(std::move(asInterface));
}

template <class TView>
void InjectView(TView& view) {
  if constexpr (std::is_base_of_v<Core::IInjectable, TView>) Core::InjectionUtils::HandleConstructorInjection(view);
}

}  // namespace internal

template <class TView, class TDefinitionOrViewInterface = UIViewControllerDefinition, class TPresenter = void>
class TypedUIViewController;

template <class TView, class TDefinition>
class TypedUIViewController<TView, TDefinition, void> : public UIViewController {
 public:
  std::shared_ptr<TView> view;
  std::shared_ptr<TDefinition> definition;

  std::shared_ptr<UIViewControllerDefinition> baseDefinition() const override { return definition; }
  std::shared_ptr<UIViewController::View> baseView() const override { return view; }

 protected:
  void Awake() override {
    UIViewController::Awake();
    if (!view) return;
    internal::InjectView(*view);
    view->AddListeners();
  }
  void OnDestroy() override {
    UIViewController::OnDestroy();
    if (view) view->RemoveListeners();
  }
};

template <class TView, class TViewInterface, class TPresenter>
class TypedUIViewController : public TypedUIViewController<TView, UIViewControllerDefinition, void> {
  using Base = TypedUIViewController<TView, UIViewControllerDefinition, void>;

 public:
  void Constructor(std::shared_ptr<TPresenter> presenter) {
    _presenter = presenter;
    internal::BindPresenter<TViewInterface>(*presenter, this->view);
  }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&TypedUIViewController::Constructor);
  }
  void OnDestroy() override {
    Base::OnDestroy();
    if (_presenter) _presenter->Unbind();
  }

  std::shared_ptr<TPresenter> _presenter;
};

}  // namespace Orvex::Presentation
