#pragma once
// Tab containers with a ViewControllerDefinition and the appear and disappear sequences that the
// transition animators ask for (IViewControllerTransition). The main screen's root container
// derives from the first form.
//
//   BaseTabViewController<TView, TTabBar>
//   BaseTabViewController<TView, TViewInterface, TPresenter, TTabBar>   with an injected presenter
//
// Hook and page-change order as UITabViewController.h; the presenter form unbinds its presenter
// after the container's destroy step. Main thread.
#include <memory>

#include "framework/presentation/screens/IViewControllerTransition.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/presentation/tabs/UITabViewController.h"

namespace Orvex::Presentation {

namespace internal {

// The transition part both forms share.
template <class Base>
class TabTransitionForm : public Base, public IViewControllerTransition {
 public:
  // No effect while the application runs: the animations come from the template.
  void SetTransition(std::shared_ptr<Engine::IAnimationSequenceController>,
                     std::shared_ptr<Engine::IAnimationSequenceController>) override {}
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

}  // namespace internal

template <class TView, class TTabBarOrViewInterface, class TPresenter = void, class TTabBar = void>
class BaseTabViewController;

template <class TView, class TTabBar>
class BaseTabViewController<TView, TTabBar, void, void>
    : public internal::TabTransitionForm<UITabViewController<TView, ViewControllerDefinition, TTabBar>> {};

// Derives from the container itself, not from the form above.
template <class TView, class TViewInterface, class TPresenter, class TTabBar>
class BaseTabViewController
    : public internal::TabTransitionForm<internal::TabPresenterForm<UITabViewController<TView, ViewControllerDefinition, TTabBar>,
                                                                    TViewInterface, TPresenter>> {};

}  // namespace Orvex::Presentation
