/*
 * Starts the presenter's data load when the screen's view has loaded and passes the confirm tap on
 * to the presenter. AddListeners and RemoveListeners work as a pair through the stored button and
 * token.
 */
#include "game/profile/screens/logo/FranchiseLogoChangeViewController.h"

namespace VNT::Profile {

void FranchiseLogoChangeViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void FranchiseLogoChangeViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  if (auto* button = view->confirmButton.get()) {
    // Kept so that the token is removed from the same button it was added to, whatever the view
    // refers to by then.
    _confirmButton = button->SharedAs<UI::BaseButton>();
    // Weak, since this controller holds the button and a strong capture in the button's event
    // would close an ownership cycle.
    std::weak_ptr<FranchiseLogoChangeViewController> weak = SharedAs<FranchiseLogoChangeViewController>();
    _confirmToken = button->onClick.Add([weak] {
      if (auto self = weak.lock()) self->HandleOnConfirm();
    });
  }
}

void FranchiseLogoChangeViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (_confirmButton) _confirmButton->onClick.Remove(_confirmToken);
  _confirmButton.reset();
}

void FranchiseLogoChangeViewController::HandleOnConfirm() {
  // The selected id is read at the tap, so it is the latest pick.
  if (_presenter && view) _presenter->ActivateConsumableAsync(view->GetSelectedUserConsumableId()).Forget();
}

}  // namespace VNT::Profile
