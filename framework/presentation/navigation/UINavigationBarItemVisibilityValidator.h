#pragma once
// A navigation-bar item's visibility rule: whether the item may be visible while `controller` is
// shown. The concrete rules belong to the game's shell. Main thread.
#include <memory>

#include "framework/core/config/BaseConfigAsset.h"

namespace Orvex::Presentation {

class UIViewController;

class UINavigationBarItemVisibilityValidator : public Core::BaseConfigAsset {
 public:
  using Core::BaseConfigAsset::BaseConfigAsset;
  virtual bool CanBecomeVisible(const std::shared_ptr<UIViewController>& controller) = 0;
};

}  // namespace Orvex::Presentation
