#pragma once
// UIWindow: the root component of a scene. It owns the root screen (in this system's scenes, the
// navigation controller), tells it when the application gains or loses focus, and offers hooks
// for the first render and for orientation changes.
//
//   Awake            engine wake handling; subscribes to Canvas::willRenderCanvases()
//   first "canvases will render"   `_isLoaded`, then WindowDidLoad (once; later renders do nothing)
//   Update           CheckForOrientationChange: WindowOrientationChanged once both the orientation
//                    and the screen size differ from the last report (the first check after waking
//                    reports as soon as the engine has an orientation and a size)
//   focus change     unless the root is absent or destroyed, or the focus pre-handler answers true:
//                    gaining focus the root's ViewWillAppear(false) then ViewDidAppear(false),
//                    losing it ViewWillDisappear(false) then ViewDidDisappear(false)
//   OnDestroy        UIComponent's destroy handling, then the subscription ends
//
// Scene windows build their hierarchy in WindowDidLoad, as a rule with
// SetRootViewController(navigationController, false) and then filling its stack. Main thread.
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Event.h"
#include "engine/ui/Screen.h"
#include "framework/ui/components/UIRootWindow.h"

namespace Orvex::Presentation {

class UIViewController;

class UIWindow : public UI::UIRootWindow {
 public:
  // Stores the root, then its ViewWillAppear(animated) and ViewDidAppear(animated).
  void SetRootViewController(std::shared_ptr<UIViewController> viewController, bool animated);
  // Replaces any earlier pre-handler; answering true leaves the focus change to it.
  void RegisterFocusPreHandler(std::function<bool(bool)> onFocusPreHandler);

  const std::shared_ptr<UIViewController>& rootViewController() const noexcept { return _rootViewController; }
  bool isLoaded() const noexcept { return _isLoaded; }

 protected:
  virtual void WindowDidLoad() {}
  virtual void WindowOrientationChanged() {}

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;

  std::shared_ptr<UIViewController> _rootViewController;
  std::function<bool(bool)> _onFocusPreHandler;
  bool _isLoaded = false;
  Engine::ScreenOrientation _currentOrientation = static_cast<Engine::ScreenOrientation>(0);
  std::pair<int32_t, int32_t> _currentScreenSize{0, 0};

 private:
  void CheckForOrientationChange();
  void OnWillRenderCanvases();

  Engine::Event<>::Token _renderSubscription = 0;
};

}  // namespace Orvex::Presentation
