/*
 * Holds the state of a rename form. The buttons stay off until DidLoadData brings the current name
 * and balance, and the confirm button shows its indicator while a change is running, until one of
 * the result callbacks clears it. The last balance received feeds the replenishment timer, which
 * is redrawn on load, on balance updates and on each tick.
 */
#include "game/ui/namechange/BaseNameChangeView.h"

namespace VNT::UI {

void BaseNameChangeView::Awake() {
  View::Awake();
  SetEnabled(false);  // until the presenter's data is there
}

void BaseNameChangeView::SetEnabled(bool enabled) {
  _inputEnabled = enabled;
  for (BaseButton* button : {_confirmButton, _cancelButton, _closeButton})
    if (button) button->SetInteractable(enabled);
}

void BaseNameChangeView::SetLoading(bool isLoading) {
  if (!_confirmButton) return;
  if (isLoading) {
    _confirmButton->ShowIndicator();
    _confirmButton->SetInteractable(false);
  } else {
    _confirmButton->HideIndicator();
    _confirmButton->SetInteractable(true);
  }
}

// Zero seconds left still counts as active; a negative time does not. The currency's maximum plays
// no part here, unlike in RedrawTimer.
bool BaseNameChangeView::IsTimerActive() {
  if (!_balance || !_balance->replenishment) return false;
  return _balance->GetTimeUntilReplenishment(Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp()) >= 0;
}

void BaseNameChangeView::DidLoadData(const std::string& currentName, Orvex::Economy::BalanceViewModelPtr balance) {
  _currentName = currentName;
  _balance = std::move(balance);
  SetEnabled(true);
  RedrawTimer(Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp());
}

void BaseNameChangeView::DidChangeName() {
  SetLoading(false);
  onNameChanged.Raise();
}

void BaseNameChangeView::DidFailToChangeName() { SetLoading(false); }

void BaseNameChangeView::DidFailToValidateName() {
  SetLoading(false);
  _inputHighlighted = true;
}

void BaseNameChangeView::OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel, std::int64_t) {
  _balance = viewModel;
  RedrawTimer(Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp());
}

void BaseNameChangeView::OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) {
  _balance = viewModel;
  RedrawTimer(Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp());
}

void BaseNameChangeView::Tick(std::int64_t timestamp) { RedrawTimer(timestamp); }

void BaseNameChangeView::RedrawTimer(std::int64_t timestamp) {
  // Cleared first, so a balance that is absent or has no replenishment leaves the timer hidden.
  _timerVisible = false;
  if (!_balance || !_balance->replenishment) return;
  const std::int64_t ceiling = _balance->currency ? _balance->currency->settings.replenishmentMaximum : 0;
  // A maximum of 0 or less, or no currency, means no ceiling and the timer shows. With a maximum
  // of 5, an amount of 4 shows it and 5 hides it.
  _timerVisible = ceiling <= 0 || _balance->amount < ceiling;
  _timerSeconds = _balance->GetTimeUntilReplenishment(timestamp);
}

}  // namespace VNT::UI
