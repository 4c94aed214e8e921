/*
 * Keeps a stack of screens, top at the back of `_viewControllers`, and changes it one operation at
 * a time. Add, Remove, Set and Replace hand a coroutine factory to ScheduleRoutine, which starts
 * it, or queues it while `_activeRoutine` is set; Finish clears the flag, runs the completion and
 * starts the next change. Open checks a deep link asynchronously, takes a preloaded or new screen
 * and ends in Add. The add, remove and replace routines call the will-hooks, let an animator call
 * a finishing lambda for the did-hooks, and yield frames until it has run.
 */
#include "framework/presentation/navigation/UINavigationController.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/core/DeviceFacts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/ui/Input.h"
#include "framework/presentation/navigation/RectTransformExtensions.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"
#include "framework/presentation/navigation/UIViewControllerTransitionAnimator.h"

namespace Orvex::Presentation {

namespace {

// Null covers both a screen without a definition and a definition without an animator; the change
// routines then run their finishing step directly.
std::shared_ptr<UIViewControllerTransitionAnimator> AnimatorOf(const UIViewController& screen) {
  auto definition = screen.baseDefinition();
  return definition ? definition->transitionAnimator : nullptr;
}

// Compares instance ids, not pointers. A null on either side matches nothing, so a Replace without
// a source screen finds no entry to erase.
bool SameObject(const UIViewController* a, const UIViewController* b) {
  return a && b && a->GetInstanceID() == b->GetInstanceID();
}

void SetObjectActive(UIViewController& screen, bool active) {
  if (auto* object = screen.GetGameObject()) object->SetActive(active);
}

}  // namespace

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
  return _viewControllers.empty() ? nullptr : _viewControllers.back();
}

// Has to run before Awake, which reads `_preloadDeeplinks` and embeds the preloaded screens in
// `_view`.
void UINavigationController::SetTemplate(std::shared_ptr<Engine::RectTransform> view,
                                         std::shared_ptr<UINavigationBar> navigationBar,
                                         std::vector<std::shared_ptr<UIDeepLinkDefinition>> preloadDeeplinks,
                                         bool isBackButtonEnabled) {
  _view = std::move(view);
  _navigationBar = navigationBar;
  _preloadDeeplinks = std::move(preloadDeeplinks);
  _isBackButtonEnabled = isBackButtonEnabled;
}

// Matches the definition by address, not by content: another definition object with equal fields
// counts as not preloaded, and Open then creates a new screen.
std::shared_ptr<UIViewController> UINavigationController::PreloadedViewController(const UIDeepLinkDefinition& deeplink) const {
  for (const auto& [definition, screen] : _preloadedViewControllers)
    if (definition.get() == &deeplink) return screen;
  return nullptr;
}

bool UINavigationController::IsPreloaded(const UIViewController* screen) const {
  return std::any_of(_preloadedViewControllers.begin(), _preloadedViewControllers.end(),
                     [screen](const auto& entry) { return entry.second.get() == screen; });
}

// Returns quietly without a template view or a game object, so callers need no check of their own.
void UINavigationController::EmbedInView(UIViewController& screen) {
  auto* object = screen.GetGameObject();
  if (!_view || !object) return;
  RectTransformExtensions::Embed(Engine::RectTransform::GetOrAdd(*object), *_view);
}

// ---- Waking, back key, destruction --------------------------------------------------------------

void UINavigationController::Awake() {
  UIViewController::Awake();
  // Screens may be delivered after the controller is gone, so the callback holds it weakly and
  // gives up when the lock fails.
  std::weak_ptr<UINavigationController> weak = SharedAs<UINavigationController>();
  for (const auto& definition : _preloadDeeplinks) {
    if (!definition || PreloadedViewController(*definition)) continue;
    definition->CreateViewController(
        [weak, definition](std::shared_ptr<UIViewController> screen) {
          auto self = weak.lock();
          if (!self || !screen) return;
          self->EmbedInView(*screen);
          // Kept inactive until OpenAsync finds the screen by its definition and activates it.
          SetObjectActive(*screen, false);
          self->_preloadedViewControllers.emplace_back(definition, std::move(screen));
        },
        nullptr);
  }
}

// Treats Escape as the back key. A press during a running change is dropped, not queued, so
// pressing again in mid-transition doesn't remove a second screen.
void UINavigationController::Update() {
  if (_activeRoutine || !_isBackButtonEnabled || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  // Remove refuses to take the last screen, so back asks to quit through the event instead. With
  // an empty stack neither branch does anything.
  if (_viewControllers.size() == 1) {
    const std::string model = Engine::DeviceFacts::DeviceModel();
    std::string lower = model;
    // The lambda takes `unsigned char` because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII letters.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // On a model whose name contains "moto" in any letter case, back on the last screen is ignored
    // and no quit event is raised.
    if (!model.empty() && lower.find("moto") != std::string::npos) return;
    OnUserWantsToQuit.Raise();
    return;
  }
  auto top = topViewController();
  if (top && top->respondsToBackButton) Remove(top, true);
}

void UINavigationController::OnDestroy() {
  UIViewController::OnDestroy();
  std::unordered_set<const UIViewController*> disposed;
  auto dispose = [this, &disposed](const std::shared_ptr<UIViewController>& screen) {
    if (!screen) return;
    OnViewControllerWillUnload.Raise(screen);
    // A preloaded screen on the stack is met twice; it is disposed of once.
    if (disposed.insert(screen.get()).second) screen->HandleDestroy();
  };
  // Both loops walk copies, so a handler that changes the stack or the preloaded list while a
  // screen is disposed of can't invalidate the iteration.
  for (const auto& screen : ViewControllerList(_viewControllers)) dispose(screen);
  for (const auto& entry : decltype(_preloadedViewControllers)(_preloadedViewControllers)) dispose(entry.second);
  // Changes still waiting are discarded, and their completions don't run.
  _routines.clear();
}

// ---- Visible screens and hooks ----------------------------------------------------------------------

UINavigationController::ViewControllerList UINavigationController::GetVisibleViewControllers() const {
  ViewControllerList visible;
  if (_viewControllers.empty()) return visible;
  visible.push_back(_viewControllers.back());
  // Walks down from the top and stops after the first FullScreen screen, which hides what lies
  // below. For A (FullScreen), B (FullScreen), C (OverCurrentContext), C lets B in, B ends the
  // walk, and the result is C, B. With one screen, `i` starts at 0 and the test fails before the
  // index is used.
  for (size_t i = _viewControllers.size() - 1; i-- > 0;) {
    if (visible.back()->presentationMode == UIViewControllerPresentationMode::FullScreen) break;
    visible.push_back(_viewControllers[i]);
  }
  return visible;
}

// The controller is a screen itself, so this hook and the three after it pass its own appearance
// on to the screens it currently shows. Screens hidden below a FullScreen one get no call.
void UINavigationController::ViewWillAppear(bool animated) {
  UIViewController::ViewWillAppear(animated);
  for (const auto& screen : GetVisibleViewControllers()) screen->ViewWillAppear(animated);
}

void UINavigationController::ViewDidAppear(bool animated) {
  UIViewController::ViewDidAppear(animated);
  for (const auto& screen : GetVisibleViewControllers()) screen->ViewDidAppear(animated);
}

void UINavigationController::ViewWillDisappear(bool animated) {
  UIViewController::ViewWillDisappear(animated);
  for (const auto& screen : GetVisibleViewControllers()) screen->ViewWillDisappear(animated);
}

void UINavigationController::ViewDidDisappear(bool animated) {
  UIViewController::ViewDidDisappear(animated);
  for (const auto& screen : GetVisibleViewControllers()) screen->ViewDidDisappear(animated);
}

// ---- The change queue -------------------------------------------------------------------------------

void UINavigationController::ScheduleRoutine(RoutineFactory routine, Completion completion) {
  // The queue stores the factory, not a started routine, so a waiting change reads the stack when
  // its turn comes and not when it was requested.
  if (_activeRoutine) {
    _routines.push_back({std::move(routine), std::move(completion)});
    return;
  }
  StartCoroutine(RunWithCompletion(std::move(routine), std::move(completion)));
}

Engine::Routine UINavigationController::RunWithCompletion(RoutineFactory routine, Completion completion) {
  // Set before the factory runs, so an Add or Remove made from one of the change's own hooks is
  // queued behind it instead of starting inside it.
  _activeRoutine = true;
  auto change = StartCoroutine(routine());
  // Without a handle there is nothing to wait for; the completion still runs and the queue moves
  // on.
  if (change) co_await change->Completion();
  Finish(completion);
}

void UINavigationController::Finish(const Completion& completion) {
  // Cleared before the completion runs, so a change requested in the completion can start without
  // waiting in the queue.
  _activeRoutine = false;
  if (completion) completion();
  if (_routines.empty()) return;
  // Moved out first, because pop_front destroys the element.
  auto head = std::move(_routines.front());
  _routines.pop_front();
  // Goes through ScheduleRoutine again for its flag check: if the completion has started a change
  // meanwhile, this one is queued once more and doesn't run beside it.
  ScheduleRoutine(std::move(head.routine), std::move(head.completion));
}

// Lets a plain function take a turn in the change queue. The wait holds that turn until the next
// frame.
Engine::Routine UINavigationController::RunBlock(std::function<void()> block) {
  if (block) block();
  co_await Engine::NextFrame();
}

// Pushes the screen and keeps it drawn above the old top: if that canvas overrides sorting with
// order 5, the new one gets 6. Otherwise the new canvas keeps its own order.
void UINavigationController::AddViewControllerToStack(const std::shared_ptr<UIViewController>& screen) {
  if (_viewControllers.empty()) {
    _viewControllers.push_back(screen);
    return;
  }
  // Read before the push; afterwards `back()` would be the new screen.
  auto previousTop = _viewControllers.back();
  _viewControllers.push_back(screen);
  const auto& previousCanvas = previousTop->rootCanvas();
  if (previousCanvas && previousCanvas->overrideSorting() && screen->rootCanvas())
    screen->rootCanvas()->SetSortingOrder(previousCanvas->sortingOrder() + 1);
}

// Ends the life of a screen that left the stack. A preloaded one is only deactivated, so a later
// Open can activate the same object again; others are destroyed.
void UINavigationController::HandleOnDestroy(const std::shared_ptr<UIViewController>& screen) {
  if (IsPreloaded(screen.get())) {
    SetObjectActive(*screen, false);
    return;
  }
  screen->HandleDestroy();
}

// ---- The operations -----------------------------------------------------------------------------------

void UINavigationController::Add(std::shared_ptr<UIViewController> viewController, bool animated,
                                 UIViewControllerPresentationMode presentationMode, Completion completion) {
  if (!viewController) throw Engine::ArgumentNullException("viewController");
  viewController->SetNavigationController(SharedAs<UINavigationController>());
  viewController->presentationMode = presentationMode;
  EmbedInView(*viewController);
  // Keeps the screen undrawn while the change waits; HandleAddViewController enables the canvas
  // when its turn comes.
  viewController->SetRootCanvasEnabled(false);
  ScheduleRoutine([this, viewController, animated, presentationMode] {
    return HandleAddViewController(viewController, animated, presentationMode);
  }, std::move(completion));
}

void UINavigationController::Remove(std::shared_ptr<UIViewController> viewController, bool animated,
                                    Completion completion) {
  // Nothing is checked at this point, since earlier changes in the queue may still alter the
  // stack. HandleRemoveViewController decides, and the completion runs even when it removes
  // nothing.
  ScheduleRoutine([this, viewController, animated] { return HandleRemoveViewController(viewController, animated); },
                  std::move(completion));
}

void UINavigationController::Set(ViewControllerList viewControllers, bool animated, Completion completion) {
  auto self = SharedAs<UINavigationController>();
  for (const auto& screen : viewControllers) {
    if (!screen) continue;
    screen->SetNavigationController(self);
    // Input is off from the request on; a screen gets it back when its add finishes or when a
    // Remove uncovers it.
    screen->SetInteractable(false);
    EmbedInView(*screen);
  }
  ScheduleRoutine([this, viewControllers, animated] { return HandleSetViewControllers(viewControllers, animated); },
                  std::move(completion));
}

void UINavigationController::Replace(std::shared_ptr<UIViewController> fromViewController,
                                     std::shared_ptr<UIViewController> toViewController, bool animated,
                                     Completion completion) {
  if (!toViewController) throw Engine::ArgumentNullException("toViewController");
  toViewController->SetNavigationController(SharedAs<UINavigationController>());
  // Replace takes no mode argument: the new screen gets this controller's own mode, not that of
  // the screen it replaces.
  toViewController->presentationMode = presentationMode;
  EmbedInView(*toViewController);
  toViewController->SetRootCanvasEnabled(false);
  ScheduleRoutine([this, fromViewController, toViewController, animated] {
    return HandleReplaceViewController(fromViewController, toViewController, animated);
  }, std::move(completion));
}

void UINavigationController::Open(std::shared_ptr<UIDeepLinkDefinition> deeplink, std::shared_ptr<Core::Dictionary> data,
                                  bool animated, Completion completion, bool force) {
  if (!deeplink) throw Engine::ArgumentNullException("deeplink");
  if ((_isDeeplinking || _activeRoutine) && !force) {
    // Busy: the open waits its turn in the change queue instead of being lost (its caller's
    // completion would never run). When its turn comes it is the running change, so it opens forced.
    std::weak_ptr<UINavigationController> weak = SharedAs<UINavigationController>();
    // The caller's completion travels with the inner Open, hence the empty one for the block;
    // giving it to both could run it twice. An Add reached while the block still holds its turn is
    // queued and starts after it.
    ScheduleRoutine([weak, deeplink, data, animated, completion] {
      return RunBlock([weak, deeplink, data, animated, completion] {
        if (auto self = weak.lock()) self->Open(deeplink, data, animated, completion, true);
      });
    }, {});
    return;
  }
  // The task takes the controller weakly, so an open that waits for its restriction check doesn't
  // keep the controller alive.
  OpenAsync(SharedAs<UINavigationController>(), std::move(deeplink), std::move(data), animated, std::move(completion))
      .Forget();
}

Engine::Task<void> UINavigationController::OpenAsync(std::weak_ptr<UINavigationController> weak,
                                                     std::shared_ptr<UIDeepLinkDefinition> deeplink,
                                                     std::shared_ptr<Core::Dictionary> data, bool animated,
                                                     Completion completion) {
  bool restricted = true;
  std::exception_ptr checkFailure;
  try {
    auto check = deeplink->IsRestricted(nullptr);
    restricted = co_await check;
  } catch (...) {
    // Stored instead of logged here, because the log names the controller, and whether that still
    // exists is tested only after the handler.
    checkFailure = std::current_exception();
  }
  auto self = weak.lock();
  // The controller may have been released or destroyed during the await, so nothing of it is
  // touched before this test.
  if (!self || self->isNullOrDestroyed()) co_return;
  if (checkFailure) {
    Engine::Console::LogWarning("Open skipped, the restriction check failed: " + Engine::DescribeException(checkFailure),
                                self.get());
    co_return;
  }
  // A restricted link ends here: no screen is created and the completion isn't called.
  if (restricted) co_return;

  // Raised only after the check has passed, so the wait for it doesn't count as deep linking.
  // HandOver or the catch block lowers it.
  self->_isDeeplinking = true;
  try {
    if (auto preloaded = self->PreloadedViewController(*deeplink)) {
      // The screen was left inactive by Awake, or by HandleOnDestroy after its last removal.
      // ViewDidLoad runs at each reopening, while the OnViewControllerDidLoad event depends on
      // `hasLoadedBefore`.
      SetObjectActive(*preloaded, true);
      preloaded->ViewDidLoad();
      self->HandOver(deeplink, preloaded, data, animated, completion);
    } else {
      // The callback may come after this coroutine has ended, so it owns copies of what HandOver
      // needs and locks the controller anew.
      deeplink->CreateViewController(
          [weak, deeplink, data, animated, completion](std::shared_ptr<UIViewController> screen) {
            if (auto owner = weak.lock()) owner->HandOver(deeplink, std::move(screen), data, animated, completion);
          },
          data);
    }
  } catch (...) {
    // Reached for what is thrown before the try block is left. An exception from a callback that
    // arrives later goes to whoever invoked that callback.
    Engine::Console::LogError("Open failed: " + Engine::DescribeException(std::current_exception()), self.get());
    // Without this reset, later opens would go on being treated as busy.
    self->_isDeeplinking = false;
  }
}

void UINavigationController::HandOver(const std::shared_ptr<UIDeepLinkDefinition>& deeplink,
                                      std::shared_ptr<UIViewController> screen, std::shared_ptr<Core::Dictionary> data,
                                      bool animated, Completion completion) {
  // Lowered before the null check, so the flag doesn't stay up when creation delivered no screen
  // and this throws.
  _isDeeplinking = false;
  if (!screen) throw Engine::ArgumentNullException("viewController");
  screen->presentationMode = deeplink->presentationMode;
  // Set before Add, so the data is in place when the load event and the appearance hooks run.
  screen->SetContext(std::move(data));
  Add(std::move(screen), animated, deeplink->presentationMode, std::move(completion));
}

// ---- The change routines ----------------------------------------------------------------------------

Engine::Routine UINavigationController::HandleAddViewController(std::shared_ptr<UIViewController> screen, bool animated,
                                                                UIViewControllerPresentationMode presentationMode) {
  auto self = SharedAs<UINavigationController>();
  screen->SetRootCanvasEnabled(true);
  screen->SetNavigationController(self);
  screen->SetInteractable(false);
  // Limits the load event to a screen's first entry; a preloaded screen opened again, or one kept
  // by Set, doesn't raise it twice.
  if (!screen->hasLoadedBefore) {
    screen->hasLoadedBefore = true;
    OnViewControllerDidLoad.Raise(screen);
  }
  auto animator = AnimatorOf(*screen);
  // Taken before the push, so it holds just the screens the new one covers. The finishing step
  // uses this same copy, which pairs each will-disappear with a did-disappear even if the stack
  // has changed by then.
  const auto visible = GetVisibleViewControllers();
  for (const auto& covered : visible) {
    covered->ViewWillDisappear(animated);
    covered->SetInteractable(false);
    OnViewControllerWillDisappear.Raise(covered);
  }
  // Also read before the push; null when the stack was empty, and the animator gets it as such.
  auto from = topViewController();
  // Pushed before the event is raised, because the navigation bar counts the stack's controllers
  // when it hears that a screen will appear.
  AddViewControllerToStack(screen);
  screen->ViewWillAppear(animated);
  OnViewControllerWillAppear.Raise(screen);

  // Shared between the coroutine and the lambda, since an animator may hold the lambda longer than
  // the coroutine lives. It also makes a second call of the lambda do nothing.
  auto finished = std::make_shared<bool>(false);
  std::weak_ptr<UINavigationController> weak = self;
  auto finishing = [weak, visible, screen, animated, presentationMode, finished] {
    auto owner = weak.lock();
    if (*finished || !owner) return;
    *finished = true;
    for (const auto& covered : visible) {
      covered->ViewDidDisappear(animated);
      owner->OnViewControllerDidDisappear.Raise(covered);
      // An OverCurrentContext screen leaves the covered canvases drawn beneath it; a FullScreen
      // one switches them off once the transition has ended, not earlier, as they are still seen
      // during it.
      if (presentationMode == UIViewControllerPresentationMode::FullScreen) covered->SetRootCanvasEnabled(false);
    }
    screen->ViewDidAppear(animated);
    screen->SetHasAppearedBefore(true);
    screen->SetInteractable(true);
    owner->OnViewControllerDidAppear.Raise(screen);
  };
  if (animator) animator->Transition(UIViewControllerTransitionType::Appear, from, screen, animated, finishing);
  else finishing();
  // The wait always yields, even when the finishing step has already run.
  do {
    co_await Engine::NextFrame();
  } while (!*finished);
}

Engine::Routine UINavigationController::HandleRemoveViewController(std::shared_ptr<UIViewController> screen,
                                                                   bool animated) {
  // A stack of one is left alone whichever screen is passed, so Remove never empties the stack;
  // only Set with no screens does.
  if (!screen || screen->isNullOrDestroyed() || _viewControllers.size() == 1) co_return;
  const auto found = std::find_if(_viewControllers.begin(), _viewControllers.end(),
                                  [&screen](const auto& entry) { return SameObject(entry.get(), screen.get()); });
  if (found == _viewControllers.end()) co_return;
  // Erased before the visible screens are collected, so the list describes the stack as it will
  // be. Removing B from A, B, both FullScreen, gives just A, and listeners already find A on top.
  _viewControllers.erase(found);

  auto animator = AnimatorOf(*screen);
  const auto visible = GetVisibleViewControllers();
  for (const auto& uncovered : visible) {
    // Undoes the switch-off made when a FullScreen screen covered this one; it has to be drawn
    // before the transition reveals it.
    uncovered->SetRootCanvasEnabled(true);
    uncovered->ViewWillAppear(animated);
    OnViewControllerWillAppear.Raise(uncovered);
  }
  screen->ViewWillDisappear(animated);
  screen->SetInteractable(false);
  OnViewControllerWillDisappear.Raise(screen);

  auto finished = std::make_shared<bool>(false);
  std::weak_ptr<UINavigationController> weak = SharedAs<UINavigationController>();
  auto finishing = [weak, visible, screen, animated, finished] {
    auto owner = weak.lock();
    if (*finished || !owner) return;
    *finished = true;
    for (const auto& uncovered : visible) {
      uncovered->ViewDidAppear(animated);
      uncovered->SetInteractable(true);
      owner->OnViewControllerDidAppear.Raise(uncovered);
    }
    screen->ViewDidDisappear(animated);
    owner->OnViewControllerDidDisappear.Raise(screen);
    SetObjectActive(*screen, false);
    // Raised before HandleOnDestroy, so listeners still receive a screen that hasn't been
    // destroyed by this step.
    owner->OnViewControllerWillUnload.Raise(screen);
    owner->HandleOnDestroy(screen);
  };
  // The leaving screen's own animator runs the transition, with the new top as its target.
  if (animator)
    animator->Transition(UIViewControllerTransitionType::Disappear, screen, topViewController(), animated, finishing);
  else
    finishing();
  // The wait always yields, even when the finishing step has already run.
  do {
    co_await Engine::NextFrame();
  } while (!*finished);
}

Engine::Routine UINavigationController::HandleReplaceViewController(std::shared_ptr<UIViewController> fromViewController,
                                                                    std::shared_ptr<UIViewController> toViewController,
                                                                    bool animated) {
  toViewController->SetRootCanvasEnabled(true);
  toViewController->SetNavigationController(SharedAs<UINavigationController>());
  toViewController->SetInteractable(false);
  if (!toViewController->hasLoadedBefore) {
    toViewController->hasLoadedBefore = true;
    OnViewControllerDidLoad.Raise(toViewController);
  }
  // As in a removal, the leaving screen's animator is used. Without a source screen there is none,
  // and the change finishes at once.
  auto animator = fromViewController ? AnimatorOf(*fromViewController) : nullptr;
  const auto found = std::find_if(_viewControllers.begin(), _viewControllers.end(), [&fromViewController](const auto& e) {
    return SameObject(e.get(), fromViewController.get());
  });
  // A source that is null or no longer on the stack erases nothing, and the change becomes a plain
  // push. The new screen goes on top even if the old one lay deeper: replacing B with D in A, B, C
  // gives A, C, D.
  if (found != _viewControllers.end()) _viewControllers.erase(found);
  AddViewControllerToStack(toViewController);
  if (fromViewController) fromViewController->ViewWillDisappear(animated);
  toViewController->ViewWillAppear(animated);
  OnViewControllerWillAppear.Raise(toViewController);

  auto finished = std::make_shared<bool>(false);
  std::weak_ptr<UINavigationController> weak = SharedAs<UINavigationController>();
  auto finishing = [weak, fromViewController, toViewController, animated, finished] {
    auto owner = weak.lock();
    if (*finished || !owner) return;
    *finished = true;
    if (fromViewController) fromViewController->ViewDidDisappear(animated);
    toViewController->ViewDidAppear(animated);
    toViewController->SetInteractable(true);
    owner->OnViewControllerDidAppear.Raise(toViewController);
    // Without a source there is nothing to deactivate, announce or destroy.
    if (!fromViewController) return;
    SetObjectActive(*fromViewController, false);
    owner->OnViewControllerWillUnload.Raise(fromViewController);
    owner->HandleOnDestroy(fromViewController);
  };
  if (animator)
    animator->Transition(UIViewControllerTransitionType::Disappear, fromViewController, toViewController, animated,
                         finishing);
  else
    finishing();
  // The wait always yields, even when the finishing step has already run.
  do {
    co_await Engine::NextFrame();
  } while (!*finished);
}

// Rebuilds the stack from a list ordered bottom to top. Old screens missing from the list are
// unloaded without a transition; those that stay are detached here and attached again below.
Engine::Routine UINavigationController::HandleSetViewControllers(ViewControllerList viewControllers, bool animated) {
  auto contains = [&viewControllers](const UIViewController* screen) {
    return std::any_of(viewControllers.begin(), viewControllers.end(),
                       [screen](const auto& entry) { return SameObject(entry.get(), screen); });
  };
  // Walks a copy, because unload handlers may touch the stack while it is being emptied.
  for (const auto& screen : ViewControllerList(_viewControllers)) {
    if (contains(screen.get())) {
      screen->navigationController.reset();
    } else {
      OnViewControllerWillUnload.Raise(screen);
      HandleOnDestroy(screen);
    }
  }
  _viewControllers.clear();

  ViewControllerList distinct;
  // Drops nulls and repeats, keeping the first position: A, B, A becomes A, B.
  for (const auto& screen : viewControllers)
    if (screen && std::none_of(distinct.begin(), distinct.end(),
                               [&screen](const auto& e) { return SameObject(e.get(), screen.get()); }))
      distinct.push_back(screen);
  if (distinct.empty()) co_return;

  auto self = SharedAs<UINavigationController>();
  const bool lastIsFullScreen = distinct.back()->presentationMode == UIViewControllerPresentationMode::FullScreen;
  for (size_t i = 0; i < distinct.size(); ++i) {
    auto screen = distinct[i];
    // Off for each screen at first; HandleAddViewController turns it on for those that go through
    // the full routine.
    screen->SetRootCanvasEnabled(false);
    screen->SetNavigationController(self);
    screen->SetInteractable(false);
    EmbedInView(*screen);
    const bool isLast = i + 1 == distinct.size();
    const bool underOverlay =
        !isLast && !lastIsFullScreen &&
        distinct[i + 1]->presentationMode == UIViewControllerPresentationMode::OverCurrentContext;
    // Only the last screen and those directly under an overlay get the full add. With A and B
    // FullScreen and C OverCurrentContext, A is pushed silently, while B and C are added in turn.
    // Were C FullScreen, only C would take that path.
    if (isLast || underOverlay) {
      // Run and awaited inside this change, not requested through Add, which would queue it until
      // this very change had ended.
      auto add = StartCoroutine(HandleAddViewController(screen, animated, screen->presentationMode));
      if (add) co_await add->Completion();
      if (isLast) co_return;
    } else {
      // Enters without hooks or events of its own; its canvas and input stay off until a Remove
      // uncovers it.
      AddViewControllerToStack(screen);
    }
  }
}

}  // namespace Orvex::Presentation
