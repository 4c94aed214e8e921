/*
 * Adds transition sequences, and in the longer form a presenter, to the typed screen.
 * SetAnimations stores the two animation components, and GenerateAppear and GenerateDisappear
 * later ask them for a sequence. With a presenter, injection calls Constructor, which binds it to
 * the view, and OnDestroy ends that binding.
 */
#pragma once
// The screen bases with transitions: a typed screen that answers the appear and disappear
// sequences of its two animation components (IViewControllerTransition).
//
//   BaseViewController<TView, TDefinition>
//   BaseViewController<TView, TViewInterface, TPresenter, TDefinition>   with an injected presenter
//
// Hook order as TypedUIViewController.h; the presenter is unbound after the view's RemoveListeners.
// Main thread.
#include <memory>

#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/IViewControllerTransition.h"
#include "framework/presentation/screens/TypedUIViewController.h"

namespace Orvex::Presentation {

// The two-argument form leaves the last two parameters void and picks the specialization, where
// the second argument is the definition. Four arguments pick the primary template, where the
// second is the view interface and the fourth the definition.
template <class TView, class TDefinitionOrViewInterface, class TPresenter = void, class TDefinition = void>
class BaseViewController;

template <class TView, class TDefinition>
class BaseViewController<TView, TDefinition, void, void> : public TypedUIViewController<TView, TDefinition>,
                                                           public IViewControllerTransition {
 public:
  using View = BaseViewControllerView;

  void SetTransition(std::shared_ptr<Engine::IAnimationSequenceController>,
                     std::shared_ptr<Engine::IAnimationSequenceController>) override {}
  // Precondition: SetAnimations has supplied a non-null component, as there is no fallback
  // sequence.
  Engine::Sequence GenerateAppear() override { return _appearAnimation->GenerateSequence(); }
  Engine::Sequence GenerateDisappear() override { return _disappearAnimation->GenerateSequence(); }

  // Template parts.
  void SetAnimations(std::shared_ptr<Engine::IAnimationSequenceController> appear,
                     std::shared_ptr<Engine::IAnimationSequenceController> disappear) {
    _appearAnimation = std::move(appear);
    _disappearAnimation = std::move(disappear);
  }

 protected:
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearAnimation;
};

template <class TView, class TViewInterface, class TPresenter, class TDefinition>
class BaseViewController : public BaseViewController<TView, TDefinition, void, void> {
  using Base = BaseViewController<TView, TDefinition, void, void>;

 public:
  void Constructor(std::shared_ptr<TPresenter> presenter) {
    // Stored before binding, so OnDestroy still calls Unbind on the presenter if BindPresenter
    // throws because the view lacks TViewInterface.
    _presenter = presenter;
    internal::BindPresenter<TViewInterface>(*presenter, this->view);
  }
  const std::shared_ptr<TPresenter>& presenter() const noexcept { return _presenter; }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&BaseViewController::Constructor);
  }
  void OnDestroy() override {
    Base::OnDestroy();
    // Null when injection never reached Constructor, so there is nothing to unbind.
    if (_presenter) _presenter->Unbind();
  }

  std::shared_ptr<TPresenter> _presenter;
};

}  // namespace Orvex::Presentation
