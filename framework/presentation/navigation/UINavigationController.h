#pragma once
// UINavigationController: the one navigation stack of a scene, bottom first; the last entry is the
// top. It is itself a screen (a window makes it its root) and passes its own appear/disappear hooks
// to the visible screens, top first. The visible screens are the top and, going down, each screen
// under an OverCurrentContext one; the first FullScreen screen met is the last visible.
//
// Every change (Add, Remove, Replace, Set, and the Add of an Open) is a frame routine of the stack,
// run one at a time from a FIFO queue. On an idle stack the first step of a change runs inside the
// call; the change then waits at least one frame for its finishing step, after which the caller's
// completion runs and then the next queued change starts (a change asked for in a completion runs
// before those already waiting). Each call does its immediate part at once (navigation controller,
// mode, embedding into `view`, root canvas off) before the routine is scheduled.
//
// Hook and event order of the changes (`visible` = the visible screens, top first):
//   Add      new: canvas on, not interactable; DidLoad event (first time); visible: WillDisappear,
//            not interactable, WillDisappear event; push; new: ViewWillAppear, WillAppear event;
//            transition (Appear); finish: visible: ViewDidDisappear, DidDisappear event, canvas
//            off under a FullScreen screen; new: ViewDidAppear, interactable, DidAppear event
//   Remove   (not the last screen, not a destroyed one, not one off the stack) take off; visible
//            after: canvas on, ViewWillAppear, WillAppear event; removed: ViewWillDisappear, not
//            interactable, WillDisappear event; transition (Disappear); finish: visible:
//            ViewDidAppear, interactable, DidAppear event; removed: ViewDidDisappear, DidDisappear
//            event, deactivated, WillUnload event, disposed
//   Replace  new: canvas on, not interactable, DidLoad event (first time); old off the stack, new
//            pushed on top; old: ViewWillDisappear; new: ViewWillAppear, WillAppear event;
//            transition (Disappear); finish: old ViewDidDisappear; new ViewDidAppear, interactable,
//            DidAppear event; old deactivated, WillUnload event, disposed
//   Set      old screens not in the list: WillUnload event, disposed (kept ones get no hooks);
//            distinct screens in order: pushed silently, or added with hooks (the last one, and each
//            one under an OverCurrentContext screen when the last is not FullScreen)
// Disposing of a screen deactivates it when it is preloaded (kept for reuse), else HandleDestroy.
//
// Open(deeplink) asks the definition's restrictions (without the link's data), then creates the
// screen (or reactivates the preloaded one and runs its ViewDidLoad), gives it the definition's mode
// and `data`, and Adds it with `completion`. An Open asked for while a change or another open runs
// waits in the change queue and is carried out when its turn comes, so a deep link is never lost;
// `force` opens at once. A restricted link, a failed check or a failed creation runs no completion.
//
// Every frame, with the back key answered (`SetBackButtonEnabled`) and no change running, the back
// key removes a responding top screen; on the last screen it raises OnUserWantsToQuit, except on a
// device whose model name contains "moto". Destroying the stack announces every stacked and
// preloaded screen as unloaded, disposes of each once and drops the queue. Main thread.
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/navigation/UIViewController.h"

namespace Orvex::Presentation {

class UINavigationBar;

class UINavigationController : public UIViewController {
 public:
  using ScreenEvent = Engine::Event<std::shared_ptr<UIViewController>>;
  using Completion = std::function<void()>;
  using ViewControllerList = std::vector<std::shared_ptr<UIViewController>>;

  ScreenEvent OnViewControllerDidLoad;
  ScreenEvent OnViewControllerWillAppear;
  ScreenEvent OnViewControllerDidAppear;
  ScreenEvent OnViewControllerWillDisappear;
  ScreenEvent OnViewControllerDidDisappear;
  ScreenEvent OnViewControllerWillUnload;
  Engine::Event<> OnUserWantsToQuit;

  std::shared_ptr<UIViewController> topViewController() const;
  const ViewControllerList& allViewControllers() const noexcept { return _viewControllers; }
  const std::shared_ptr<Engine::RectTransform>& view() const noexcept { return _view; }
  // Held weakly: the bar holds the stack.
  std::shared_ptr<UINavigationBar> navigationBar() const noexcept { return _navigationBar.lock(); }
  bool _autoManageChildViewControllers() const override { return false; }
  void HandleDestroy() override {}
  bool isRoutineActive() const noexcept { return _activeRoutine; }

  void Add(std::shared_ptr<UIViewController> viewController, bool animated,
           UIViewControllerPresentationMode presentationMode, Completion completion = {});
  void Remove(std::shared_ptr<UIViewController> viewController, bool animated, Completion completion = {});
  void Set(ViewControllerList viewControllers, bool animated, Completion completion = {});
  void Replace(std::shared_ptr<UIViewController> fromViewController, std::shared_ptr<UIViewController> toViewController,
               bool animated, Completion completion = {});
  void Open(std::shared_ptr<UIDeepLinkDefinition> deeplink, std::shared_ptr<Core::Dictionary> data, bool animated,
            Completion completion = {}, bool force = false);
  void SetBackButtonEnabled(bool isBackButtonEnabled) noexcept { _isBackButtonEnabled = isBackButtonEnabled; }

  void ViewWillAppear(bool animated) override;
  void ViewDidAppear(bool animated) override;
  void ViewWillDisappear(bool animated) override;
  void ViewDidDisappear(bool animated) override;

  // The visible screens, top first.
  ViewControllerList GetVisibleViewControllers() const;

  // Template data, set before the stack's object is first activated.
  void SetTemplate(std::shared_ptr<Engine::RectTransform> view, std::shared_ptr<UINavigationBar> navigationBar,
                   std::vector<std::shared_ptr<UIDeepLinkDefinition>> preloadDeeplinks, bool isBackButtonEnabled);
  std::shared_ptr<UIViewController> PreloadedViewController(const UIDeepLinkDefinition& deeplink) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using RoutineFactory = std::function<Engine::Routine()>;
  struct PendingChange {
    RoutineFactory routine;
    Completion completion;
  };

  void ScheduleRoutine(RoutineFactory routine, Completion completion);
  Engine::Routine RunWithCompletion(RoutineFactory routine, Completion completion);
  void Finish(const Completion& completion);
  static Engine::Routine RunBlock(std::function<void()> block);
  Engine::Routine HandleAddViewController(std::shared_ptr<UIViewController> screen, bool animated,
                                          UIViewControllerPresentationMode presentationMode);
  Engine::Routine HandleRemoveViewController(std::shared_ptr<UIViewController> screen, bool animated);
  Engine::Routine HandleSetViewControllers(ViewControllerList viewControllers, bool animated);
  Engine::Routine HandleReplaceViewController(std::shared_ptr<UIViewController> fromViewController,
                                              std::shared_ptr<UIViewController> toViewController, bool animated);
  void AddViewControllerToStack(const std::shared_ptr<UIViewController>& screen);
  void HandleOnDestroy(const std::shared_ptr<UIViewController>& screen);
  bool IsPreloaded(const UIViewController* screen) const;
  void EmbedInView(UIViewController& screen);
  void HandOver(const std::shared_ptr<UIDeepLinkDefinition>& deeplink, std::shared_ptr<UIViewController> screen,
                std::shared_ptr<Core::Dictionary> data, bool animated, Completion completion);
  static Engine::Task<void> OpenAsync(std::weak_ptr<UINavigationController> weak,
                                      std::shared_ptr<UIDeepLinkDefinition> deeplink,
                                      std::shared_ptr<Core::Dictionary> data, bool animated, Completion completion);

  ViewControllerList _viewControllers;
  bool _activeRoutine = false;
  bool _isDeeplinking = false;
  bool _isBackButtonEnabled = false;
  std::deque<PendingChange> _routines;
  std::weak_ptr<UINavigationBar> _navigationBar;
  std::shared_ptr<Engine::RectTransform> _view;
  std::vector<std::shared_ptr<UIDeepLinkDefinition>> _preloadDeeplinks;
  std::vector<std::pair<std::shared_ptr<UIDeepLinkDefinition>, std::shared_ptr<UIViewController>>>
      _preloadedViewControllers;
};

}  // namespace Orvex::Presentation
