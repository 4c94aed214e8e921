/*
 * Switches screens at once by setting the opacity of their canvas groups, and calls the completion
 * before Transition returns.
 */
#include "framework/presentation/navigation/DefaultTransitionAnimator.h"

#include "framework/presentation/navigation/UIViewController.h"

namespace Orvex::Presentation {

void DefaultTransitionAnimator::Transition(UIViewControllerTransitionType transitionType,
                                           std::shared_ptr<UIViewController> fromViewController,
                                           std::shared_ptr<UIViewController> toViewController, bool,
                                           std::function<void()> completion) {
  // An overlay leaves the screen below visible; missing screens or canvas groups are passed over.
  if (transitionType == UIViewControllerTransitionType::Appear && toViewController &&
      toViewController->presentationMode == UIViewControllerPresentationMode::FullScreen && fromViewController &&
      fromViewController->rootCanvasGroup())
    fromViewController->rootCanvasGroup()->SetAlpha(0);
  // Not tied to Appear: whatever the transition type, the target turns opaque, even if an earlier
  // Appear had hidden it.
  if (toViewController && toViewController->rootCanvasGroup()) toViewController->rootCanvasGroup()->SetAlpha(1);
  if (completion) completion();
}

}  // namespace Orvex::Presentation
