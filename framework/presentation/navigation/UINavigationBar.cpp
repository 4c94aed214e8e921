/*
 * Keeps the bar's buttons in step with the screen that is about to appear. Awake subscribes
 * UpdateVisibility to the navigation controller's will-appear event, and OnDestroy ends that
 * subscription with the stored token. Between those events, callers can address a button by
 * identifier, which ApplyOnNavigationBarItem resolves. SetParts must supply the controller before
 * Awake uses it.
 */
#include "framework/presentation/navigation/UINavigationBar.h"

#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"

namespace Orvex::Presentation {

namespace {

// Identifiers match by value, so two separate identifier assets with equal values name the same
// item. An item without a definition or id matches nothing.
bool Names(const UINavigationBarItem& item, const UINavigationBarItemIdentifier& id) {
  return item.definition() && item.definition()->id && item.definition()->id->value == id.value;
}

bool Admits(const UINavigationBarItem& item, const std::shared_ptr<UIViewController>& controller) {
  // No validator means admitted. The definition is read without a check: listed items have already
  // passed Names, while a back button must bring its own.
  const auto& validator = item.definition()->visibilityValidator;
  return !validator || validator->CanBecomeVisible(controller);
}

}  // namespace

void UINavigationBar::SetParts(std::vector<std::shared_ptr<UINavigationBarItem>> items,
                               std::shared_ptr<UINavigationBarItem> backButton,
                               std::shared_ptr<UINavigationController> navigationController) {
  _items = std::move(items);
  _backButton = std::move(backButton);
  _navigationController = std::move(navigationController);
}

void UINavigationBar::Awake() {
  UI::UIComponent::Awake();
  // The event and the button keep these handlers, so they hold weak references and prolong neither
  // the bar's life nor the controller's.
  std::weak_ptr<UINavigationBar> weak = SharedAs<UINavigationBar>();
  _willAppearToken = _navigationController->OnViewControllerWillAppear.Add([weak](std::shared_ptr<UIViewController> c) {
    if (auto self = weak.lock()) self->UpdateVisibility(c);
  });
  if (_backButton) {
    std::weak_ptr<UINavigationController> stack = _navigationController;
    _backButton->onClick().Add([stack] {
      // The top screen is looked up at the click, so the button removes whatever is on top then.
      if (auto navigation = stack.lock()) navigation->Remove(navigation->topViewController(), true);
    });
  }
}

void UINavigationBar::OnDestroy() {
  UI::UIComponent::OnDestroy();
  // Skipped when the controller was destroyed first, as can happen when both go down together.
  if (_navigationController && !_navigationController->IsDestroyed())
    _navigationController->OnViewControllerWillAppear.Remove(_willAppearToken);
}

void UINavigationBar::UpdateVisibility(const std::shared_ptr<UIViewController>& controller) {
  // A screen shown over the current one leaves the bar as the screen beneath it set it.
  if (!controller || controller->presentationMode == UIViewControllerPresentationMode::OverCurrentContext) return;
  // A screen made without a definition lists no items and takes no back button.
  const auto definition = controller->baseDefinition();
  if (_backButton) {
    // With one screen on the stack there is nothing to go back to; from two on, the definition and
    // the validator decide.
    if (!definition || !definition->respondsToBackButton || _navigationController->allViewControllers().size() < 2)
      _backButton->Hide(true);
    else if (Admits(*_backButton, controller))
      _backButton->Show(true);
  }
  for (const auto& item : _items) {
    bool listed = false;
    if (definition)
      for (const auto& id : definition->navigationBarItems)
        if (id && Names(*item, *id)) listed = true;
    // Being listed is not enough. If the definition lists B and C out of A, B, C and C's validator
    // refuses, only B is shown, and A and C are hidden.
    if (listed && Admits(*item, controller)) item->Show(true);
    else item->Hide(true);
  }
}

void UINavigationBar::ApplyOnNavigationBarItem(const UINavigationBarItemIdentifier& id,
                                               const std::function<void(UINavigationBarItem&)>& itemFunc) {
  // The back button is kept outside `_items`, so it is tried first; GetItemByIdentifier does not
  // look at it. An identifier that matches nothing is ignored.
  if (_backButton && Names(*_backButton, id)) {
    itemFunc(*_backButton);
    return;
  }
  if (auto item = GetItemByIdentifier(id)) itemFunc(*item);
}

std::shared_ptr<UINavigationBarItem> UINavigationBar::GetItemByIdentifier(const UINavigationBarItemIdentifier& id) const {
  // If several items share an identifier, the first in list order is returned.
  for (const auto& item : _items)
    if (item && Names(*item, id)) return item;
  return nullptr;
}

void UINavigationBar::ShowNavigationBarItem(const UINavigationBarItemIdentifier& id, bool animated) {
  // Shows the item without asking its validator. The result lasts until the next will-appear event
  // that UpdateVisibility acts on, which works out visibility afresh.
  ApplyOnNavigationBarItem(id, [animated](UINavigationBarItem& item) { item.Show(animated); });
}

void UINavigationBar::HideNavigationBarItem(const UINavigationBarItemIdentifier& id, bool animated) {
  ApplyOnNavigationBarItem(id, [animated](UINavigationBarItem& item) { item.Hide(animated); });
}

void UINavigationBar::SendNavigationBarItemToFront(const UINavigationBarItemIdentifier& id, bool userInteractionEnabled) {
  ApplyOnNavigationBarItem(id, [userInteractionEnabled](UINavigationBarItem& item) { item.SendToFront(userInteractionEnabled); });
}

void UINavigationBar::SendNavigationBarItemToBack(const UINavigationBarItemIdentifier& id) {
  ApplyOnNavigationBarItem(id, [](UINavigationBarItem& item) { item.SendToBack(); });
}

void UINavigationBar::ShowAllNavigationBarItems(bool animated) {
  // Ignores the definition's list and the validators, and shows the back button whatever the stack
  // size.
  if (_backButton) _backButton->Show(animated);
  for (const auto& item : _items) item->Show(animated);
}

void UINavigationBar::HideAllNavigationBarItems(bool animated) {
  if (_backButton) _backButton->Hide(animated);
  for (const auto& item : _items) item->Hide(animated);
}

}  // namespace Orvex::Presentation
