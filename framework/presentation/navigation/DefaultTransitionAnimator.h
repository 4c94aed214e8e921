#pragma once
// The transition without animation: on Appear of a full-screen screen over another, the one below
// becomes transparent; the new screen becomes opaque; then `completion`. `animated` is ignored.
#include "framework/presentation/navigation/UIViewControllerTransitionAnimator.h"

namespace Orvex::Presentation {

class DefaultTransitionAnimator : public UIViewControllerTransitionAnimator {
 public:
  using UIViewControllerTransitionAnimator::UIViewControllerTransitionAnimator;
  void Transition(UIViewControllerTransitionType transitionType, std::shared_ptr<UIViewController> fromViewController,
                  std::shared_ptr<UIViewController> toViewController, bool animated,
                  std::function<void()> completion) override;
};

}  // namespace Orvex::Presentation
