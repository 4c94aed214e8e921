#pragma once
// A screen holding tiles: its child screens, in list order, are its tiles. HandleDestroy releases
// the screen's object. Main thread.
#include <memory>
#include <vector>

#include "framework/presentation/screens/BaseViewController.h"
#include "framework/presentation/screens/ScreenRelease.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"

namespace Orvex::Presentation {

class GridView : public UIViewController::View {};

class GridViewController : public BaseViewController<GridView, GridViewControllerDefinition> {
 public:
  const std::vector<std::shared_ptr<UIViewController>>& tileViewControllers() const noexcept {
    return childViewControllers();
  }
  void HandleDestroy() override { ReleaseScreenObject(*this); }
};

}  // namespace Orvex::Presentation
