#pragma once
// The configuration-asset type of transition animators (see IUIViewControllerTransitionAnimator.h).
// Animated ones come from other modules; DefaultTransitionAnimator changes at once.
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/navigation/IUIViewControllerTransitionAnimator.h"

namespace Orvex::Presentation {

class UIViewControllerTransitionAnimator : public Core::BaseConfigAsset, public IUIViewControllerTransitionAnimator {
 public:
  using Core::BaseConfigAsset::BaseConfigAsset;
};

}  // namespace Orvex::Presentation
