/*
 * Links the session check to what the player sees. Constructor receives the presenter by injection
 * and binds the window as its view, and WindowDidLoad later starts the check. A failed check
 * raises an event and publishes an alert whose one button asks for a restart; a finished one puts
 * the loading screen in front and starts loading the next scene. The handlers added in Constructor
 * capture the bare window pointer, so OnDestroy has to remove them.
 */
#include "shell/session/SessionWindow.h"

#include "startup/ApplicationRestartRequestMessage.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Shell {

namespace {
constexpr const char* kTable = "Generic";
using Layer = UI::UILoadingScreenSingleton::Layer;

Engine::Task<void> LoadAdditively() {
  auto load = Engine::ContentDelivery::LoadSceneAsync("Session", Engine::LoadSceneMode::Additive, true, 100);
  co_await load.operation->Completion();
}
}  // namespace

void PublishLoadFailedAlert() {
  Orvex::Presentation::DisplayAlertMessage message;
  message.priority = Orvex::Presentation::OverlayPriority::High;
  message.shouldRespondToBackButton = false;  // closing it would leave the loading screen up for good
  // Captures nothing, so it stays valid however long after this function returns the alert is
  // built.
  message.builder = [](Orvex::Presentation::IAlertView& alert) {
    alert.SetTapToClose(false);
    alert.SetHideCloseButton(true);
    alert.SetTitle(Engine::LocalizedString(kTable, "LoadFailed_Title"), {});
    alert.AddText(Engine::LocalizedString(kTable, "LoadFailed_Description"), 36.0f, {});
    alert.AddButton(Orvex::Presentation::AlertViewButtonColor::LightBlue, Engine::LocalizedString(kTable, "LoadFailed_Retry"),
                    [](Orvex::Presentation::IAlertView& view, std::shared_ptr<Orvex::UI::UIButton>) {
                      // The restart goes out from Dismiss's completion, not from the tap, so the
                      // alert's screen has left the stack before the restart is requested.
                      view.Dismiss([] { Orvex::Core::MessageBus::Default()->Publish(Startup::ApplicationRestartRequestMessage{}); });
                    });
  };
  Orvex::Core::MessageBus::Default()->Publish(message);
}

void SessionWindow::Constructor(std::shared_ptr<ISessionPresenter> presenter) {
  _presenter = std::move(presenter);
  _presenter->Bind(SharedAs<SessionWindow>());
  _failureSubscription = _presenter->onCheckFailed().Add([this](std::exception_ptr error) { HandleCheckFailed(error); });
  _sceneSubscription = Engine::SceneManager::activeSceneChanged().Add(
      [this](const Engine::Scene& from, const Engine::Scene& to) { HandleOnActiveSceneChanged(from, to); });
}

void SessionWindow::HandleOnActiveSceneChanged(const Engine::Scene&, const Engine::Scene&) {
  auto& screen = *UI::UILoadingScreenSingleton::Instance();
  screen.SetProgress(0, 0);
  screen.ShowProgressBar(true).ConfigureProgressBar(0, 100).Show(Layer::Background, "default", false);
}

void SessionWindow::WindowDidLoad() {
  BaseWindow::WindowDidLoad();
  SetRootViewController(_navigationController, false);
  // Without an injected presenter the window still shows its root controller but starts no check.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void SessionWindow::SessionDidComplete() {
  // Shown before the load starts, because a single-mode load replaces the open scenes.
  UI::UILoadingScreenSingleton::Instance()->Show(Layer::Foreground, "default", false);
  auto load = Engine::ContentDelivery::LoadSceneAsync("LoadScreen", Engine::LoadSceneMode::Single, true, 100);
  onSceneLoadStarted.Raise(load);
}

void SessionWindow::HandleCheckFailed(std::exception_ptr error) {
  onSessionFailed.Raise(error);
  PublishLoadFailedAlert();
}

void SessionWindow::OnDestroy() {
  BaseWindow::OnDestroy();
  // A window destroyed before its injection has no presenter. The failure handler is removed while
  // the presenter is still held, then the view is unbound.
  if (_presenter) {
    _presenter->onCheckFailed().Remove(_failureSubscription);
    _presenter->Unbind();
  }
  Engine::SceneManager::activeSceneChanged().Remove(_sceneSubscription);
}

void InitializationWindow::Start() {
  BaseWindow::Start();
  LoadAdditively().Forget();
}

}  // namespace VNT::Shell
