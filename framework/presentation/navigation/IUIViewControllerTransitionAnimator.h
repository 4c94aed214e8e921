#pragma once
// Moves a change between two screens on screen, then calls `completion` exactly once. The
// navigation stack goes on, and starts no other change, only after `completion`.
//   Appear                 from = the top before the push (null on an empty stack), to = the new screen
//   Disappear (removal)    from = the leaving screen, to = the new top
//   Disappear (replace)    from = the replaced screen, to = the new one
#include <functional>
#include <memory>

#include "framework/presentation/navigation/UIViewControllerTransitionType.h"

namespace Orvex::Presentation {

class UIViewController;

class IUIViewControllerTransitionAnimator {
 public:
  virtual ~IUIViewControllerTransitionAnimator() = default;
  virtual void Transition(UIViewControllerTransitionType transitionType,
                          std::shared_ptr<UIViewController> fromViewController,
                          std::shared_ptr<UIViewController> toViewController, bool animated,
                          std::function<void()> completion) = 0;
};

}  // namespace Orvex::Presentation
