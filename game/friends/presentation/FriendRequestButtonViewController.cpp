/*
 * Connects the friend-request button to its presenter, for loading the relation and for changing
 * it on a click. Both paths show the button's indicator first and then start an operation that is
 * not awaited here. The user id may come before or after the view loads, and _didLoad decides
 * which moment starts the load.
 */
#include "game/friends/presentation/FriendRequestButtonViewController.h"

namespace VNT::Friends {

void FriendRequestButtonViewController::Load(std::int64_t userId) {
  if (view)
    if (auto* button = view->button.get()) button->ShowIndicator();
  if (!_presenter) return;
  _operation = _presenter->LoadDataAsync(userId);
  _operation.Forget();
}

void FriendRequestButtonViewController::SetUserId(std::int64_t userId) {
  _userId = userId;
  if (_didLoad) Load(userId);
}

void FriendRequestButtonViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  _didLoad = true;
  if (_userId && *_userId > 0) Load(*_userId);
}

void FriendRequestButtonViewController::AddListeners() {
  Base::AddListeners();
  auto* button = view ? view->button.get() : nullptr;
  // A held token means the click is already subscribed; adding again would run the handler twice
  // per click.
  if (!button || _clickToken) return;
  _clickToken = button->onClick.Add([this] { HandleOnButtonClicked(); });
}

void FriendRequestButtonViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (auto* button = view ? view->button.get() : nullptr; button && _clickToken) button->onClick.Remove(*_clickToken);
  _clickToken.reset();
}

void FriendRequestButtonViewController::HandleOnButtonClicked() {
  if (!view) return;
  if (auto* button = view->button.get()) button->ShowIndicator();
  if (!_presenter) return;
  _operation = _presenter->ChangeStateAsync(view->state);
  _operation.Forget();
}

}  // namespace VNT::Friends
