/*
 * Turns engine callbacks into window events: the first canvas render triggers the load hook,
 * polling each frame detects orientation changes, and focus changes become appear or disappear
 * calls on the stored root screen.
 */
#include "framework/presentation/navigation/UIWindow.h"

#include "engine/ui/Canvas.h"
#include "framework/presentation/navigation/UIViewController.h"

namespace Orvex::Presentation {

void UIWindow::Awake() {
  UI::UIComponent::Awake();
  std::weak_ptr<UIWindow> weak = SharedAs<UIWindow>();
  _renderSubscription = Engine::Canvas::willRenderCanvases().Add([weak] {
    if (auto self = weak.lock()) self->OnWillRenderCanvases();
  });
}

void UIWindow::OnDestroy() {
  UI::UIComponent::OnDestroy();
  // Zero means no subscription, so a window that never woke removes nothing.
  if (_renderSubscription) Engine::Canvas::willRenderCanvases().Remove(_renderSubscription);
  _renderSubscription = 0;
}

void UIWindow::OnWillRenderCanvases() {
  if (_isLoaded) return;
  // Set before the hook, so a render during WindowDidLoad cannot load twice.
  _isLoaded = true;
  WindowDidLoad();
}

void UIWindow::Update() { CheckForOrientationChange(); }

void UIWindow::CheckForOrientationChange() {
  const auto orientation = Engine::Screen::orientation();
  if (orientation == _currentOrientation) return;
  const std::pair<int32_t, int32_t> size{Engine::Screen::width(), Engine::Screen::height()};
  // Returns without storing the orientation, so the next frame checks again: after a turn from
  // 1080x1920, the report waits until the size changes too.
  if (size == _currentScreenSize) return;
  _currentOrientation = orientation;
  _currentScreenSize = size;
  WindowOrientationChanged();
}

void UIWindow::OnApplicationFocus(bool focus) {
  // This copy keeps the root alive through both calls, even if a hook replaces it.
  auto root = _rootViewController;
  if (!root || root->IsDestroyed() || root->isNullOrDestroyed()) return;
  if (_onFocusPreHandler && _onFocusPreHandler(focus)) return;
  if (focus) {
    root->ViewWillAppear(false);
    root->ViewDidAppear(false);
  } else {
    root->ViewWillDisappear(false);
    root->ViewDidDisappear(false);
  }
}

void UIWindow::SetRootViewController(std::shared_ptr<UIViewController> viewController, bool animated) {
  _rootViewController = std::move(viewController);
  if (!_rootViewController) return;
  _rootViewController->ViewWillAppear(animated);
  _rootViewController->ViewDidAppear(animated);
}

void UIWindow::RegisterFocusPreHandler(std::function<bool(bool)> onFocusPreHandler) {
  _onFocusPreHandler = std::move(onFocusPreHandler);
}

}  // namespace Orvex::Presentation
