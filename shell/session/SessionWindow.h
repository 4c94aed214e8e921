#pragma once
// The window of the scene "Session". When it wakes it binds its presenter with itself as the view
// and follows the active scene: every change shows the loading screen on the background layer with
// its bar reset (0 at once, shown, range 0 to 100). When it first renders: its navigation controller
// becomes the root, then the session check starts (not awaited). Completion brings the loading
// screen to the front and loads "LoadScreen" (single, activated, priority 100; not awaited).
// Destroyed: the presenter is unbound and the scene event left.
//
// Mended: a check that ends without a route shows an alert (table "Generic": "LoadFailed_Title",
// "LoadFailed_Description", "LoadFailed_Retry"; high priority, no close button, neither the back
// key nor a tap outside closes it) whose button requests a restart (ApplicationRestartRequestMessage:
// the cache is emptied and "Session" loads again); `onSessionFailed` reports the error as well.
#include <exception>
#include <memory>

#include "shell/session/SessionPresenter.h"
#include "engine/base/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContent.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/BaseWindow.h"

namespace VNT::Shell {

class SessionWindow : public Orvex::Presentation::BaseWindow, public virtual ISessionView {
 public:
  void Constructor(std::shared_ptr<ISessionPresenter> presenter);

  void SessionDidComplete() override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // Set in the scene.
  std::shared_ptr<Orvex::Presentation::UINavigationController> _navigationController;

  Engine::Event<std::exception_ptr> onSessionFailed;
  Engine::Event<const Engine::ContentDelivery::SceneLoad&> onSceneLoadStarted;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    Orvex::Presentation::BaseWindow::CollectInjectionMethods(methods);
    methods.Add(&SessionWindow::Constructor);
  }
  void WindowDidLoad() override;
  void OnDestroy() override;

 private:
  void HandleOnActiveSceneChanged(const Engine::Scene& from, const Engine::Scene& to);
  void HandleCheckFailed(std::exception_ptr error);

  std::shared_ptr<ISessionPresenter> _presenter;
  Engine::Event<const Engine::Scene&, const Engine::Scene&>::Token _sceneSubscription = 0;
  Engine::Event<std::exception_ptr>::Token _failureSubscription = 0;
};

// A minimal second entry: when it starts, loads "Session" next to its own scene (additive, activated,
// priority 100) and awaits the load; a failed load ends the routine unhandled.
class InitializationWindow : public Orvex::Presentation::BaseWindow {
 protected:
  void Start() override;
};

// The restart alert of a session check or load that ended without a way on.
void PublishLoadFailedAlert();

}  // namespace VNT::Shell
