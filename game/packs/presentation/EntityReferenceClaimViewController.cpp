/*
 * Connects the overlay's view to its presenter and to the navigation stack. Loading hands data to
 * the presenter; both ways out, the view's event and the close button, share one handler, which
 * starts a coroutine that takes the controller off the stack. Callbacks and coroutine hold the
 * controller weakly, so none of them keeps it alive.
 */
#include "game/packs/presentation/EntityReferenceClaimViewController.h"

#include "engine/core/Waits.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::Packs {

void EntityReferenceClaimViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  auto references = Orvex::Core::ValueOr<Orvex::Content::UserEntityReferenceList>(
      context(), Shop::EntityReferenceClaimKeys::kEntityReferences, nullptr);
  if (_presenter) _presenter->LoadDataAsync(std::move(references)).Forget();
}

void EntityReferenceClaimViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  std::weak_ptr<EntityReferenceClaimViewController> weak = SharedAs<EntityReferenceClaimViewController>();
  auto dismiss = [weak] {
    if (auto self = weak.lock()) self->HandleOnDisMiss();
  };
  _dismissToken = view->onDismiss.Add(dismiss);
  // A view without a close button leaves `_closeToken` at 0, which RemoveListeners reads as
  // nothing to remove.
  if (auto* button = view->closeButton()) _closeToken = button->onClick.Add(dismiss);
}

void EntityReferenceClaimViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (!view) return;
  if (_dismissToken) view->onDismiss.Remove(_dismissToken);
  if (auto* button = view->closeButton(); button && _closeToken) button->onClick.Remove(_closeToken);
  // Zeroed so that a repeated call removes nothing. AddListeners overwrites both tokens unchecked,
  // so each call to it needs this one before the next.
  _dismissToken = _closeToken = 0;
}

void EntityReferenceClaimViewController::HandleOnDisMiss() {
  RemoveAtEndOfFrame(SharedAs<EntityReferenceClaimViewController>()).Forget();
}

Engine::Task<void> EntityReferenceClaimViewController::RemoveAtEndOfFrame(std::weak_ptr<EntityReferenceClaimViewController> weak) {
  co_await Engine::WaitForEndOfFrame();
  // Locked only after the wait, since the controller may be released or destroyed before the frame
  // ends.
  auto self = weak.lock();
  if (!self || self->IsDestroyed()) co_return;
  if (auto stack = self->navigationController.lock()) stack->Remove(self, false);
}

void RegisterEntityReferenceClaimViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<Shop::EntityReferenceClaimView, Shop::IEntityReferenceClaimView>();
  Orvex::Presentation::ViewTypeRegistry::Register<EntityReferenceClaimViewController>();
}

}  // namespace VNT::Packs
