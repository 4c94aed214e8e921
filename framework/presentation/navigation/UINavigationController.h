#pragma once
// The screen stack: the screens open on it, the last one on top. This form holds the stack and
// answers what the UI layer reads of it (the top screen, whether the back key is honoured);
// opening and removing screens are added by the navigation layer.
#include <memory>
#include <vector>

#include "framework/presentation/navigation/UIViewController.h"

namespace Orvex::Presentation {

class UINavigationController : public UIViewController {
 public:
  // The last screen of the stack, or null when it is empty.
  std::shared_ptr<UIViewController> topViewController() const {
    return _viewControllers.empty() ? nullptr : _viewControllers.back();
  }
  bool _autoManageChildViewControllers() const override { return false; }

  // While false the back key is ignored.
  bool isBackButtonEnabled = true;

 protected:
  std::vector<std::shared_ptr<UIViewController>> _viewControllers;
};

}  // namespace Orvex::Presentation
