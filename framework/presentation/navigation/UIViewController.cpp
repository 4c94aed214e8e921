/*
 * Wakes a screen, keeps its list of child screens and passes hooks and setters down that list, so
 * a call on a parent travels through the subtree. LinkChildViewControllers or
 * AddChildViewController fills the list, and the passing methods then recurse through it. Each of
 * them walks a copy and skips null entries, so a child may add or remove siblings during its own
 * hook without invalidating the loop; the change counts from the next pass.
 */
#include "framework/presentation/navigation/UIViewController.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"

namespace Orvex::Presentation {

// Starts with an empty map, and SetContext ignores null, so context() never returns null.
UIViewController::UIViewController() : _context(std::make_shared<Core::Dictionary>()) {}

void UIViewController::Awake() {
  UI::UIComponent::Awake();
  Core::InjectionUtils::HandleConstructorInjection(*this);
  AddListeners();
}

void UIViewController::Start() {
  UI::UIComponent::Start();
  // Copied before ViewDidLoad, so a screen can still override the value there; anything set before
  // Start is overwritten when a definition exists.
  if (auto definition = baseDefinition()) respondsToBackButton = definition->respondsToBackButton;
  ViewDidLoad();
}

void UIViewController::OnDestroy() {
  UI::UIComponent::OnDestroy();
  RemoveListeners();
}

void UIViewController::ViewWillAppear(bool animated) {
  for (const auto& child : std::vector(_childViewControllers))
    if (child) child->ViewWillAppear(animated);
}

void UIViewController::ViewDidAppear(bool animated) {
  for (const auto& child : std::vector(_childViewControllers))
    if (child) child->ViewDidAppear(animated);
  // Only the marking below is skipped on later appearances; the children have already had their
  // hook.
  if (_hasAppearedBefore) return;
  // Starting a routine on an inactive object is refused by the engine; an inactive screen (an
  // embedded one, say) stays unmarked until it appears while active.
  auto* object = GetGameObject();
  if (!object || !object->ActiveInHierarchy()) return;
  // The block holds the screen weakly, so it does not itself keep the screen alive until the frame
  // ends.
  std::weak_ptr<UIViewController> weak = SharedAs<UIViewController>();
  StartCoroutine(Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), [weak] {
    if (auto self = weak.lock()) self->_hasAppearedBefore = true;
  }));
}

void UIViewController::ViewWillDisappear(bool animated) {
  for (const auto& child : std::vector(_childViewControllers))
    if (child) child->ViewWillDisappear(animated);
}

void UIViewController::ViewDidDisappear(bool animated) {
  for (const auto& child : std::vector(_childViewControllers))
    if (child) child->ViewDidDisappear(animated);
}

void UIViewController::SetInteractable(bool interactable) {
  // A template without a root canvas group is a template error; skip rather than crash.
  // One notification of the screen's controls for both settings.
  if (_rootCanvasGroup) _rootCanvasGroup->SetInteractableAndBlocksRaycasts(interactable, interactable);
  for (const auto& child : std::vector(_childViewControllers))
    if (child) child->SetInteractable(interactable);
}

void UIViewController::SetNavigationController(std::shared_ptr<UINavigationController> controller) {
  navigationController = controller;
  for (const auto& child : std::vector(_childViewControllers))
    if (child) child->SetNavigationController(controller);
}

void UIViewController::SetRootCanvasEnabled(bool isEnabled) {
  if (_rootCanvas) _rootCanvas->SetEnabled(isEnabled);
  for (const auto& child : std::vector(_childViewControllers))
    if (child) child->SetRootCanvasEnabled(isEnabled);
}

void UIViewController::SetContext(std::shared_ptr<Core::Dictionary> data) {
  if (!data) return;
  _context = data;
  for (const auto& child : std::vector(_childViewControllers))
    if (child) child->SetContext(data);
}

void UIViewController::AddChildViewController(std::shared_ptr<UIViewController> childViewController) {
  if (!childViewController) return;
  // Assigned directly, so the context stops at this child, whereas SetNavigationController on the
  // next line also reaches the child's own children. An expired or unset controller locks to null
  // and clears the child's.
  childViewController->_context = _context;
  childViewController->SetNavigationController(navigationController.lock());
  _childViewControllers.push_back(std::move(childViewController));
}

void UIViewController::RemoveChildViewController(const std::shared_ptr<UIViewController>& childViewController) {
  if (!childViewController) return;
  const auto id = childViewController->GetInstanceID();
  std::erase_if(_childViewControllers, [id](const auto& child) { return child && child->GetInstanceID() == id; });
}

void UIViewController::LinkChildViewControllers() {
  // Clearing comes before every early return, so entries added by hand are dropped too, and a
  // screen that does not manage its children ends with an empty list.
  _childViewControllers.clear();
  if (!_autoManageChildViewControllers()) return;
  auto* object = GetGameObject();
  if (!object) return;
  const auto all = object->GetComponentsInChildren<UIViewController>(true);
  // The search also returns this screen, so a single result means there is nothing below it.
  if (all.size() <= 1) return;
  // Collects screens that belong to a child already listed. With P holding A and C, and A holding
  // B, the search from P gives P, A, B, C: A is listed and its own search marks B, B is skipped, C
  // is listed. This relies on a parent coming before its descendants.
  std::unordered_set<const UIViewController*> nested;
  for (const auto& screen : all) {
    if (screen.get() == this || nested.contains(screen.get())) continue;
    if (std::find(_childViewControllers.begin(), _childViewControllers.end(), screen) != _childViewControllers.end())
      continue;
    _childViewControllers.push_back(screen);
    auto* childObject = screen->GetGameObject();
    if (!childObject) continue;
    const auto below = childObject->GetComponentsInChildren<UIViewController>(true);
    if (below.size() < 2) continue;
    for (const auto& inner : below)
      if (inner.get() != this && inner != screen) nested.insert(inner.get());
  }
}

}  // namespace Orvex::Presentation
