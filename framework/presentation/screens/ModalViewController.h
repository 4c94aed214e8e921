#pragma once
// Modal screens (ModalViewControllerDefinition). When the definition asks for it
// (`shouldHighlightNavigationBarItem`), the definition's navigation-bar item is kept in front of
// the modal on its stack's navigation bar:
//   ModalViewController<TView>                         front after the base ViewDidLoad (once per
//                                                      life), back in HandleDestroy before release
//   ModalViewController<TView, TViewInterface, TPresenter>  front after every base ViewWillAppear,
//                                                      back after every base ViewDidDisappear
// HandleDestroy releases the screen's object. Main thread.
#include <memory>

#include "framework/presentation/navigation/UINavigationBar.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/BaseViewController.h"
#include "framework/presentation/screens/ScreenRelease.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"

namespace Orvex::Presentation {

namespace internal {

inline std::shared_ptr<UINavigationBar> NavigationBarOf(const UIViewController& screen) {
  auto stack = screen.navigationController.lock();
  return stack ? stack->navigationBar() : nullptr;
}

inline void HighlightItem(const UIViewController& screen, const ModalViewControllerDefinition* definition, bool front) {
  if (!definition || !definition->shouldHighlightNavigationBarItem || !definition->navigationBarItem) return;
  auto bar = NavigationBarOf(screen);
  if (!bar) return;
  if (front) bar->SendNavigationBarItemToFront(*definition->navigationBarItem, true);
  else bar->SendNavigationBarItemToBack(*definition->navigationBarItem);
}

}  // namespace internal

template <class TView, class TViewInterface = void, class TPresenter = void>
class ModalViewController : public BaseViewController<TView, TViewInterface, TPresenter, ModalViewControllerDefinition> {
  using Base = BaseViewController<TView, TViewInterface, TPresenter, ModalViewControllerDefinition>;

 public:
  void ViewWillAppear(bool animated) override {
    Base::ViewWillAppear(animated);
    internal::HighlightItem(*this, this->definition.get(), true);
  }
  void ViewDidDisappear(bool animated) override {
    Base::ViewDidDisappear(animated);
    internal::HighlightItem(*this, this->definition.get(), false);
  }
  void HandleDestroy() override { ReleaseScreenObject(*this); }
};

template <class TView>
class ModalViewController<TView, void, void> : public BaseViewController<TView, ModalViewControllerDefinition> {
  using Base = BaseViewController<TView, ModalViewControllerDefinition>;

 public:
  void ViewDidLoad() override {
    Base::ViewDidLoad();
    internal::HighlightItem(*this, this->definition.get(), true);
  }
  void HandleDestroy() override {
    internal::HighlightItem(*this, this->definition.get(), false);
    ReleaseScreenObject(*this);
  }
};

}  // namespace Orvex::Presentation
