/*
 * Starts the presenter when the view loads and hands the view's completed player to it, holding
 * one subscription between load and destruction.
 */
#include "game/players/screens/info/PlayerRevealScreen.h"

namespace VNT::Players {

void PlayerRevealViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // A zero token means nothing is subscribed yet, so a repeated load adds no second handler.
  if (view && _completionToken == 0) {
    _subscribed = view;
    _completionToken = view->onCompletion.Add([this](UserPlayerViewModelPtr model) { HandleOnCompletion(std::move(model)); });
  }
  auto reference = Orvex::Core::ValueOr<Orvex::Content::UserEntityReferencePtr>(context(), Packs::RewardOverlayKeys::kUserEntityReference,
                                                                              nullptr);
  if (_presenter) _presenter->LoadDataAsync(std::move(reference)).Forget();
}

void PlayerRevealViewController::OnDestroy() {
  // The handler captures a raw this, so it is removed before the base teardown.
  if (auto shown = _subscribed.lock(); shown && _completionToken != 0) shown->onCompletion.Remove(_completionToken);
  _completionToken = 0;
  Base::OnDestroy();
}

void PlayerRevealViewController::HandleOnCompletion(UserPlayerViewModelPtr model) {
  if (_presenter) _presenter->Continue(std::move(model));
}

}  // namespace VNT::Players
