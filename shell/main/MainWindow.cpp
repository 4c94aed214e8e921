/*
 * Runs the main scene's window from load to destruction, plus the window that ends the
 * application. Loading connects the navigation events and starts a coroutine that sets the screen
 * stack, lets the overlay queue run and then hides the loading screen. The window is held weakly
 * across the waits and in the callbacks, so pending work doesn't keep it alive. One cancellation
 * source, triggered on destruction, ends the waiting and blocks the started message. Errors on the
 * start path are logged, and the loading screen still goes away.
 */
#include "shell/main/MainWindow.h"

#include <utility>

#include "startup/ApplicationMessages.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WeakGuard.h"
#include "engine/async/WhenAll.h"
#include "engine/base/Console.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Waits.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/Log.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Shell {

using namespace Orvex::Presentation;

namespace {

constexpr const char* kTable = "Generic";

// `task`, or a cancellation error as soon as `token` is cancelled (the task then runs on unobserved).
Engine::Task<void> AbandonWhenCancelled(Engine::Task<void> task, Engine::CancellationToken token) {
  // The source is shared by both callbacks and completed by whichever comes first. The Try calls
  // let the later one pass without effect.
  Engine::TaskCompletionSource<void> source;
  auto registration = token.Register([source] { source.TrySetCanceled(); });
  task.OnCompleted([source, task] {
    if (task.IsCompletedSuccessfully())
      source.TrySetResult();
    else
      source.TrySetException(task.Exception());
  });
  try {
    co_await source.Task();
  } catch (...) {
    // The registration is released on both ways out, so the token doesn't keep a callback for a
    // wait that is over.
    registration.Dispose();
    throw;
  }
  registration.Dispose();
}

// Rethrows the stored exception to read its text. Anything not derived from std::exception keeps
// the text "unknown failure".
void LogFailure(const std::string& what, std::exception_ptr failure) {
  std::string text = "unknown failure";
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
  }
  Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, what + text);
}

}  // namespace

void BuildQuitAlert(IAlertView& alert) {
  alert.SetTitle(Engine::LocalizedString(kTable, "QuitTitle"), {});
  alert.AddText(Engine::LocalizedString(kTable, "QuitMessage"), 36.0f, {});
  // Quitting only loads the scene "Quit" here; the shutdown itself is done by QuitWindow once that
  // scene's window has loaded.
  alert.AddButton(AlertViewButtonColor::Red, Engine::LocalizedString(kTable, "ButtonQuit"),
                  [](IAlertView&, std::shared_ptr<Orvex::UI::UIButton>) { Engine::SceneManager::LoadScene("Quit"); });
  alert.AddButton(AlertViewButtonColor::LightBlue, Engine::LocalizedString(kTable, "ButtonDontQuit"),
                  [](IAlertView& view, std::shared_ptr<Orvex::UI::UIButton>) { view.Dismiss({}); });
}

void MainWindow::Constructor(std::shared_ptr<IRouter> router, std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _router = std::move(router);
  _messageBus = std::move(messageBus);
}

void MainWindow::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseWindow::CollectInjectionMethods(methods);
  methods.Add(&MainWindow::Constructor);
}

void MainWindow::WindowDidLoad() {
  BaseWindow::WindowDidLoad();
  if (navigationController) {
    // The handlers hold a weak guard and lock it on each call, so an event arriving after the
    // window is gone does nothing. The tokens are kept for OnDestroy.
    Engine::WeakGuard guard(this);
    _willAppearToken = navigationController->OnViewControllerWillAppear.Add([guard](std::shared_ptr<UIViewController> screen) {
      if (auto self = guard.Lock()) self->OnViewControllerWillAppear(screen);
    });
    _quitToken = navigationController->OnUserWantsToQuit.Add([guard] {
      if (auto self = guard.Lock()) self->OnUserWantsToQuit();
    });
  }
  StartAsync().Forget();
}

Engine::Task<void> MainWindow::StartAsync() {
  Engine::WeakGuard guard(this);
  const auto token = _cancellation.Token();
  // Configure is forgotten, not awaited, so an error in it doesn't reach the catch blocks below
  // and doesn't delay the loading screen.
  if (tabViewController) tabViewController->Configure().Forget();
  try {
    co_await Engine::NextFrame(token);
    auto self = guard.Lock();
    if (!self) co_return;
    // Both tasks are started before either is awaited, so they overlap. Without a badge collection
    // a completed task takes its place, and only the hierarchy is waited for.
    auto hierarchy = SetupViewControllerHierarchy();
    auto badges = taskNotificationCollection ? taskNotificationCollection->ScheduleAllAsync() : Engine::CompletedTask();
    // The strong reference is dropped before the long wait; otherwise this coroutine's frame would
    // keep the window alive until the overlay queue ended.
    self.reset();
    co_await AbandonWhenCancelled(Engine::WhenAll(std::move(hierarchy), std::move(badges)), token);
  } catch (const Engine::OperationCanceledException&) {
    // Cancellation means the window is going, so the loading screen is left as it is.
    co_return;
  } catch (...) {
    LogFailure("The main menu did not start cleanly: ", std::current_exception());
  }
  // Needed after a logged failure too: the window may have been cancelled in the meantime, and
  // then the screen must not be touched.
  if (token.IsCancellationRequested()) co_return;
  if (auto self = guard.Lock()) self->HideLoadingScreen();
}

// Raises the hiding event first, even when there is no loading screen; in that case the hidden
// event doesn't follow.
void MainWindow::HideLoadingScreen() {
  onLoadingScreenHiding.Raise();
  auto screen = UI::UILoadingScreenSingleton::Instance();
  if (!screen) return;
  Engine::WeakGuard guard(this);
  screen->Hide(true, [guard] {
    // The singleton is fetched again because it may have changed or gone during the animation. The
    // layer is set even if the window no longer exists.
    if (auto instance = UI::UILoadingScreenSingleton::Instance()) instance->SetLayer(UI::UILoadingScreenSingleton::Layer::Background);
    if (auto self = guard.Lock()) self->onLoadingScreenHidden.Raise();
  });
}

// Reached from the finished overlay queue and from its failure path. The flag is set before
// publishing, so a subscriber that leads back here can't cause a second message.
void MainWindow::PublishStarted() {
  if (_cancellation.IsCancellationRequested() || !_messageBus || _startedPublished) return;
  _startedPublished = true;
  _messageBus->Publish(Startup::ApplicationMainMenuStartedMessage{});
}

Engine::Task<void> MainWindow::SetupViewControllerHierarchy() {
  Engine::TaskCompletionSource<void> source;
  SetRootViewController(navigationController, false);
  if (!navigationController) {
    // Reported through the returned task rather than thrown, so StartAsync logs it and still hides
    // the loading screen. Neither main menu message is published in this case.
    source.TrySetException(Engine::InvalidOperationException("The main window has no navigation controller."));
    return source.Task();
  }
  Engine::WeakGuard guard(this);
  // The returned task isn't completed by the stack change itself but by AfterStackChange, which
  // receives a copy of the source.
  navigationController->Set({tabViewController}, false, [guard, source, token = _cancellation.Token()] {
    AfterStackChange(guard, source, token).Forget();
  });
  return source.Task();
}

// A free coroutine: its inputs live in its own frame, not in a callback that is gone once it ran.
Engine::Task<void> MainWindow::AfterStackChange(Engine::WeakGuard<MainWindow> guard, Engine::TaskCompletionSource<void> source,
                                                Engine::CancellationToken token) {
  auto self = guard.Lock();
  if (!self) {
    // Completing the source matters even without a window, since whoever awaits its task would
    // otherwise wait forever.
    source.TrySetCanceled();
    co_return;
  }
  try {
    // Published before the queue is started, so subscribers see the loaded message ahead of the
    // started one.
    if (self->_messageBus) self->_messageBus->Publish(Startup::ApplicationMainMenuLoadedMessage{});
    // Thrown inside the try block so that a missing router takes the same path as a failed queue:
    // logged, started message published, source failed.
    if (!self->_router) throw Engine::InvalidOperationException("The main window has no router.");
    auto queue = self->_router->GenerateAndProcessOverlaysAsync(IRouter::OverlayConstants::main, true, {},
                                                                [guard] {
                                                                  if (auto window = guard.Lock()) window->PublishStarted();
                                                                },
                                                                token);
    // As in StartAsync, the window isn't held while overlays are open, which can last as long as
    // the player leaves them there.
    self.reset();
    co_await queue;
  } catch (...) {
    const auto failure = std::current_exception();
    LogFailure("The overlay queue \"main\" failed: ", failure);
    // Nothing else would start the main menu now.
    if (auto window = guard.Lock()) window->PublishStarted();
    source.TrySetException(failure);
  }
  // After a failure the source already carries the exception, and this call changes nothing.
  source.TrySetResult();
}

void MainWindow::OnViewControllerWillAppear(const std::shared_ptr<UIViewController>& controller) {
  if (!controller || controller->presentationMode == UIViewControllerPresentationMode::OverCurrentContext) return;
  auto* bar = mainTabBarView.get();
  if (!bar || !navigationController) return;
  // Counts only full-screen screens. The tab screen alone gives 1 and shows the bar; a second
  // full-screen screen gives 2 and hides it. A count of 0 hides it as well.
  int fullScreen = 0;
  for (const auto& screen : navigationController->allViewControllers())
    if (screen && screen->presentationMode == UIViewControllerPresentationMode::FullScreen) ++fullScreen;
  bar->SetVisible(fullScreen == 1, true);
}

void MainWindow::OnUserWantsToQuit() {
  DisplayAlertMessage message;
  message.builder = BuildQuitAlert;
  // Without an injected bus the alert goes to the default bus, so the back key still gets an
  // answer.
  if (_messageBus)
    _messageBus->Publish(message);
  else
    Orvex::Core::MessageBus::Default()->Publish(message);
}

void MainWindow::OnDestroy() {
  BaseWindow::OnDestroy();
  // The navigation controller may be destroyed before this window, and its events are then left
  // alone. The tokens are empty if WindowDidLoad never connected them.
  if (navigationController && !navigationController->IsDestroyed()) {
    if (_willAppearToken) navigationController->OnViewControllerWillAppear.Remove(*_willAppearToken);
    if (_quitToken) navigationController->OnUserWantsToQuit.Remove(*_quitToken);
  }
  // Ends the wait in StartAsync and makes PublishStarted return early from now on.
  _cancellation.Cancel();
}

namespace {
// Uses nothing of the window, so it can finish whatever happens to it. Quit comes last because the
// unloading is awaited first.
Engine::Task<void> QuitAsync() {
  co_await Engine::WaitForEndOfFrame();
  co_await Engine::Resources::UnloadUnusedAssets();
  Engine::Application::Quit();
}
}  // namespace

void QuitWindow::WindowDidLoad() {
  BaseWindow::WindowDidLoad();
  QuitAsync().Forget();
}

}  // namespace VNT::Shell
