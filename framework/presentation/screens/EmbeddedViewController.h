#pragma once
// Screens that live inside another screen (pages of a tab container, panes), with the plain
// UIViewControllerDefinition. HandleDestroy releases the screen's object. Main thread.
#include "framework/presentation/screens/BaseViewController.h"
#include "framework/presentation/screens/ScreenRelease.h"

namespace Orvex::Presentation {

template <class TView, class TViewInterface = void, class TPresenter = void>
class EmbeddedViewController : public BaseViewController<TView, TViewInterface, TPresenter, UIViewControllerDefinition> {
 public:
  void HandleDestroy() override { ReleaseScreenObject(*this); }
};

template <class TView>
class EmbeddedViewController<TView, void, void> : public BaseViewController<TView, UIViewControllerDefinition> {
 public:
  void HandleDestroy() override { ReleaseScreenObject(*this); }
};

}  // namespace Orvex::Presentation
