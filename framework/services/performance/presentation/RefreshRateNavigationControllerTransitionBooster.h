#pragma once
// Holds the rate up while the navigation stack changes its top screen: from the moment the new top
// starts appearing until it has appeared, and afterwards only while a top screen that asks for it
// (ContinuousBoostRule.h) stays there. Screens appearing below the top are ignored. The manager's
// continuous flag is one switch: the last booster to set it wins. Main thread only.
#include <optional>

#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/services/performance/BaseRefreshRateBooster.h"

namespace Orvex::Performance {

class RefreshRateNavigationControllerTransitionBooster
    : public BaseRefreshRateViewControllerTransitionBooster<Presentation::UINavigationController> {
 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  void ViewControllerWillAppear(const std::shared_ptr<Presentation::UIViewController>& screen);
  void ViewControllerDidAppear(const std::shared_ptr<Presentation::UIViewController>& screen);

  Engine::ComponentRef<Presentation::UINavigationController> _listened;
  std::optional<Presentation::UINavigationController::ScreenEvent::Token> _willAppearToken, _didAppearToken;
};

}  // namespace Orvex::Performance
