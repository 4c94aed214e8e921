#pragma once
// The scene "LoadScreen": its window, the load screen's controller and view.
//   LoadScreenWindow.WindowDidLoad: the navigation stack becomes the one load-screen controller, then
//     the navigation controller becomes the root.
//   LoadScreenViewController: when its screen loads, the presenter's load starts (not awaited).
//   LoadScreenView: each progress report moves the loading screen's bar over
//     `defaultProgressbarAnimationDuration` (the title is not shown); DidLoadData starts the
//     main-scene routine: "Main" loads (single, not activated, priority 100), the loading screen goes
//     to the front, the bar's fraction p is read once, and every frame until the load is ready the bar
//     is set to (c × (1 − p) + p) × 100 with c the load's completion; then the scene is activated.
//   Mended: a failed load (DidFailToLoadData) shows the restart alert instead of leaving the player
//     under the loading screen.
#include <memory>

#include "shell/loadscreen/LoadScreenPresenter.h"
#include "engine/base/Event.h"
#include "engine/core/SceneContent.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/BaseWindow.h"
#include "framework/presentation/screens/ViewController.h"

namespace VNT::Shell {

// The bar value of the main-scene routine: the load's completion (0..1) mapped onto what is left of
// the bar above its starting fraction.
float MainSceneProgress(float startFraction, float completion);

class LoadScreenView : public Orvex::Presentation::BaseViewControllerView, public virtual ILoadScreenView {
 public:
  void SetPreloadProgress(std::int32_t percentage, const std::string& title) override;
  void DidLoadData() override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override;

  float defaultProgressbarAnimationDuration = 0.25f;
  // Raised when the main-scene routine starts its load.
  Engine::Event<const Engine::ContentDelivery::SceneLoad&> onSceneLoadStarted;
};

class LoadScreenViewController
    : public Orvex::Presentation::ViewController<LoadScreenView, ILoadScreenView, ILoadScreenPresenter> {
 public:
  void ViewDidLoad() override;
};

class LoadScreenWindow : public Orvex::Presentation::BaseWindow {
 public:
  // Set in the scene.
  std::shared_ptr<Orvex::Presentation::UINavigationController> _navigationController;
  std::shared_ptr<LoadScreenViewController> loadScreenController;

 protected:
  void WindowDidLoad() override;
};

}  // namespace VNT::Shell
