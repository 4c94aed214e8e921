#pragma once
// UIViewController: every screen of the application. A component at the root of the screen's part
// of the scene graph, with a root canvas that shows or hides the whole screen and a root canvas
// group that carries its opacity and input (both supplied by the screen's template).
//
// Hooks, in the order a screen meets them:
//
//   Awake                 engine wake handling; method injection on the screen; AddListeners
//   Start                 engine start handling; respondsToBackButton from the definition (when
//                         there is one); ViewDidLoad
//   ViewDidLoad           also whenever the stack reopens a preloaded screen
//   ViewWillAppear(a), ViewDidAppear(a), ViewWillDisappear(a), ViewDidDisappear(a)
//                         called by the navigation stack, tab containers and the window
//   HandleDestroy         the stack disposes of a screen it does not keep for reuse
//   OnDestroy             UIComponent's destroy handling (isNullOrDestroyed), then RemoveListeners
//
// Child screens (embedded controllers, `_childViewControllers`) share their parent's state: the
// four appear/disappear hooks, SetInteractable, SetRootCanvasEnabled, SetNavigationController and
// SetContext are passed on to each child in list order, depth first (a child serves its own
// children before the next sibling). A setter changes the screen itself first; the base's appear
// and disappear hooks only serve the children, and ViewDidAppear then marks `hasAppearedBefore` at
// the end of the frame (so it reads false during a screen's first ViewDidAppear). Where a subclass
// calls the base inside its override decides whether its own work comes before its children's.
// ViewDidLoad and HandleDestroy reach no child.
//
// The route context (`context()`) is the string-keyed map the screen was opened with; it is shared,
// never copied: SetContext hands the caller's map to the whole subtree.
//
// Ownership: screens are owned by the scene graph. The navigation controller is referred to
// weakly; children are held by their parent's list. Main thread.
#include <memory>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::Presentation {

class UINavigationController;
class UIViewControllerDefinition;

class UIViewController : public UI::UIComponent, public Core::IInjectable {
 public:
  // The base of a screen's visual component; typed screens run its listener hooks after their own.
  class View;

  UIViewController();

  // ---- State --------------------------------------------------------------------------------------
  // The stack that shows this screen (written through SetNavigationController).
  std::weak_ptr<UINavigationController> navigationController;
  UIViewControllerPresentationMode presentationMode = UIViewControllerPresentationMode::FullScreen;
  // Set by the stack the first time it adds the screen (when it raises its load event).
  bool hasLoadedBefore = false;
  // Whether the back key removes this screen when it is the top of the stack.
  bool respondsToBackButton = false;

  const std::shared_ptr<Engine::Canvas>& rootCanvas() const noexcept { return _rootCanvas; }
  const std::shared_ptr<Engine::CanvasGroup>& rootCanvasGroup() const noexcept { return _rootCanvasGroup; }
  // False until the screen's first ViewDidAppear has run to its end.
  bool hasAppearedBefore() const noexcept { return _hasAppearedBefore; }
  // Framework-internal: the stack marks the screen it has just added.
  void SetHasAppearedBefore(bool value) noexcept { _hasAppearedBefore = value; }
  const std::shared_ptr<Core::Dictionary>& context() const noexcept { return _context; }
  const std::vector<std::shared_ptr<UIViewController>>& childViewControllers() const noexcept {
    return _childViewControllers;
  }

  // ---- Overridable facts ----------------------------------------------------------------------------
  // Whether LinkChildViewControllers fills the child list (the navigation controller answers false).
  virtual bool _autoManageChildViewControllers() const { return true; }
  virtual std::shared_ptr<UIViewControllerDefinition> baseDefinition() const { return nullptr; }
  virtual std::shared_ptr<View> baseView() const { return nullptr; }

  // ---- Lifecycle hooks (order above) ---------------------------------------------------------------
  virtual void ViewDidLoad() {}
  virtual void ViewWillAppear(bool animated);
  virtual void HandleDestroy() {}
  virtual void ViewDidAppear(bool animated);
  virtual void ViewWillDisappear(bool animated);
  virtual void ViewDidDisappear(bool animated);

  // ---- State setters, passed on to the children ------------------------------------------------------
  // The root canvas group's interactable and raycast-blocking flags.
  virtual void SetInteractable(bool interactable);
  virtual void SetNavigationController(std::shared_ptr<UINavigationController> navigationController);
  virtual void SetRootCanvasEnabled(bool isEnabled);
  // Null keeps the current context; otherwise the subtree shares `data` itself.
  void SetContext(std::shared_ptr<Core::Dictionary> data);

  // ---- Children ---------------------------------------------------------------------------------------
  // Gives only the child itself this screen's context and navigation controller, then appends it.
  void AddChildViewController(std::shared_ptr<UIViewController> childViewController);
  // Removes every entry that is the same engine object.
  void RemoveChildViewController(const std::shared_ptr<UIViewController>& childViewController);
  // Rebuilds the child list from the hierarchy: the nearest screens below this one, inactive ones
  // included, in hierarchy order (a screen embedded inside a child belongs to that child).
  void LinkChildViewControllers();

  virtual void AddListeners() {}
  virtual void RemoveListeners() {}

  // Template data made in code: the screen's root canvas and canvas group (either may be none).
  void SupplyRoot(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Supplied by the screen's template.
  std::shared_ptr<Engine::Canvas> _rootCanvas;
  std::shared_ptr<Engine::CanvasGroup> _rootCanvasGroup;
  std::vector<std::shared_ptr<UIViewController>> _childViewControllers;

 private:
  bool _hasAppearedBefore = false;
  std::shared_ptr<Core::Dictionary> _context;
};

class UIViewController::View : public UI::UIComponent {
 public:
  virtual void AddListeners() {}
  virtual void RemoveListeners() {}
};

}  // namespace Orvex::Presentation
