#pragma once
// The scenes "Main" and "Quit": their windows.
//
// MainWindow.WindowDidLoad (runs on its own):
//   1. the base step; OnViewControllerWillAppear and OnUserWantsToQuit connected to the navigation
//   2. tabViewController.Configure() started, not awaited; the next frame
//   3. SetupViewControllerHierarchy() and the badge tasks' ScheduleAllAsync() awaited together,
//      abandoned with a cancellation error when the window goes
//   4. the loading screen hidden, animated, then sent to the background layer
//   A cancellation ends the sequence silently; any other error is logged and hides the screen the
//   same way.
// SetupViewControllerHierarchy: the navigation becomes the root and its stack the one tab screen;
//   once that change ran: ApplicationMainMenuLoadedMessage, then the overlay queue "main" (animated,
//   the window's token). ApplicationMainMenuStartedMessage goes out when the queue was worked
//   through (at once when empty, else when its last overlay closes) unless the window went.
//   Mended: a queue that fails is logged and still leads to ApplicationMainMenuStartedMessage
//   (unless the window went), so the main menu starts (ticks, deep links, held toasts).
// Tab bar: a full-screen screen about to appear shows the bar exactly when the stack holds one
//   full-screen screen; an over-context screen changes nothing.
// Back key at the root: the quit alert of table "Generic" ("QuitTitle", "QuitMessage" at 36, Red
//   "ButtonQuit" loads "Quit", LightBlue "ButtonDontQuit" dismisses).
// QuitWindow.WindowDidLoad: the end of the frame, unused assets unloaded (awaited), then quit.
// Main thread.
#include <memory>

#include "shell/main/MainTabViewController.h"
#include "game/navigation/MainTabBarView.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/notifications/TaskNotificationCollection.h"
#include "framework/presentation/screens/BaseWindow.h"
#include "framework/ui/contracts/IAlertView.h"

namespace VNT::Shell {

// The quit alert's builder, as the back key at the root publishes it.
void BuildQuitAlert(Orvex::Presentation::IAlertView& alert);

class MainWindow : public Orvex::Presentation::BaseWindow {
 public:
  // ---- Set in the scene ----
  std::shared_ptr<MainTabViewController> tabViewController;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigationController;
  std::shared_ptr<Orvex::UI::TaskNotificationCollection> taskNotificationCollection;
  Engine::ComponentRef<Startup::MainTabBarView> mainTabBarView;

  void Constructor(std::shared_ptr<Orvex::Presentation::IRouter> router, std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

  Engine::Task<void> SetupViewControllerHierarchy();
  void OnViewControllerWillAppear(const std::shared_ptr<Orvex::Presentation::UIViewController>& controller);
  void OnUserWantsToQuit();

  // Raised as the start sequence asks the loading screen to hide, and when it ended on the
  // background layer (vnt prints the phases).
  Engine::Event<> onLoadingScreenHiding;
  Engine::Event<> onLoadingScreenHidden;

 protected:
  void WindowDidLoad() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  Engine::Task<void> StartAsync();
  static Engine::Task<void> AfterStackChange(Engine::WeakGuard<MainWindow> guard, Engine::TaskCompletionSource<void> source,
                                             Engine::CancellationToken token);
  void HideLoadingScreen();
  void PublishStarted();

  std::shared_ptr<Orvex::Presentation::IRouter> _router;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  Engine::CancellationTokenSource _cancellation;
  bool _startedPublished = false;
  std::optional<Engine::Event<std::shared_ptr<Orvex::Presentation::UIViewController>>::Token> _willAppearToken;
  std::optional<Engine::Event<>::Token> _quitToken;
};

class QuitWindow : public Orvex::Presentation::BaseWindow {
 protected:
  void WindowDidLoad() override;
};

}  // namespace VNT::Shell
