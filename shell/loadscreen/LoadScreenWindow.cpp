/*
 * Shows the presenter's progress on the shared loading screen and then brings in the main scene.
 * The window puts the load screen's controller on the navigation stack, the controller starts the
 * load, and the view receives the results. After a successful load, a routine fills the rest of
 * the bar while the scene loads.
 */
#include "shell/loadscreen/LoadScreenWindow.h"

#include "shell/session/SessionWindow.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Shell {

namespace {
using Screen = UI::UILoadingScreenSingleton;

}  // namespace

// Starting at 0.75 with the scene half loaded, this gives (0.5 × 0.25 + 0.75) × 100 = 87.5.
float MainSceneProgress(float startFraction, float completion) {
  return (completion * (1 - startFraction) + startFraction) * 100;
}

namespace {
Engine::Routine LoadMainScene(std::shared_ptr<Engine::ContentDelivery::SceneLoad> load, float duration) {
  auto& screen = *Screen::Instance();
  screen.Show(Screen::Layer::Foreground, "default", false);
  // Read once, before the loop moves the bar; a fresh reading each frame would shift the starting
  // point along with the bar.
  const float p = screen.GetProgress();
  auto operation = load->operation;
  // Without activation the load stops at its ready point (0.9), which counts as done.
  auto completion = [&] { return operation->Progress() >= 0.9f ? 1.0f : operation->Progress() / 0.9f; };
  // Waiting for 1 would never end, as activation comes only after the loop. A raw progress of 0.45
  // counts as half done.
  while (operation->Progress() < 0.9f) {
    Screen::Instance()->SetProgress(MainSceneProgress(p, completion()), duration);
    co_await Engine::NextFrame();
  }
  Screen::Instance()->SetProgress(100, duration);
  operation->SetAllowSceneActivation(true);
}
}  // namespace

void LoadScreenView::SetPreloadProgress(std::int32_t percentage, const std::string&) {
  Screen::Instance()->SetProgress(static_cast<float>(percentage), defaultProgressbarAnimationDuration);
}

void LoadScreenView::DidLoadData() {
  // Shared, because the routine still needs the load after this method has returned.
  auto load = std::make_shared<Engine::ContentDelivery::SceneLoad>(
      Engine::ContentDelivery::LoadSceneAsync("Main", Engine::LoadSceneMode::Single, false, 100));
  onSceneLoadStarted.Raise(*load);
  StartCoroutine(LoadMainScene(load, defaultProgressbarAnimationDuration));
}

void LoadScreenView::DidFailToLoadData() { PublishLoadFailedAlert(); }

void LoadScreenViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // The task can be dropped because the presenter catches failing steps itself and reports them to
  // the view.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void LoadScreenWindow::WindowDidLoad() {
  BaseWindow::WindowDidLoad();
  if (_navigationController && loadScreenController)
    _navigationController->Set({loadScreenController}, true);
  SetRootViewController(_navigationController, false);
}

}  // namespace VNT::Shell
