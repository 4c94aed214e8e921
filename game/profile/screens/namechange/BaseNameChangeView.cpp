/*
 * Moves the rename form between its waiting, ready and busy states and keeps its refill timer
 * current. Loaded data, balance updates and clock ticks all end in UpdateTimer, which decides from
 * the kept balance and a timestamp whether the timer shows, and ToggleTimer then restyles the
 * parts. The outcome methods release the busy state that the controller sets on confirm.
 */
#include "game/profile/screens/namechange/BaseNameChangeView.h"

#include "engine/core/GameObject.h"

namespace VNT::Profile {

namespace {

std::int64_t Now() { return Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp(); }

void Show(Engine::Component* component, bool shown) {
  if (!component) return;
  if (auto* object = component->GetGameObject()) object->SetActive(shown);
}

}  // namespace

void BaseNameChangeView::Awake() {
  View::Awake();
  SetLoading(false);
  SetInteractable(false);  // until the presenter's data is there
}

void BaseNameChangeView::SetInteractable(bool interactable) {
  if (newNameInputView) newNameInputView->SetInteractable(interactable);
  if (cancelButton) cancelButton->SetInteractable(interactable);
  if (closeButton) closeButton->SetInteractable(interactable);
}

void BaseNameChangeView::SetLoading(bool isLoading) {
  if (!confirmButton) return;
  if (isLoading) {
    confirmButton->ShowIndicator();
    confirmButton->SetInteractable(false);
  } else {
    confirmButton->HideIndicator();
    confirmButton->SetInteractable(true);
  }
}

// Looks at neither the amount nor the ceiling and counts 0 seconds left as active, so it can
// return true while the timer is hidden.
bool BaseNameChangeView::IsTimerActive() {
  if (!_balance || !_balance->replenishment) return false;
  return _balance->GetTimeUntilReplenishment(Now()) >= 0;
}

void BaseNameChangeView::DidLoadData(const std::string& currentName, Orvex::Economy::BalanceViewModelPtr balance) {
  _currentName = currentName;
  if (_currentNameTextView) _currentNameTextView->SetText(currentName);
  SetBalance(std::move(balance));
  SetInteractable(true);
}

void BaseNameChangeView::DidChangeName() {
  SetLoading(false);
  SetInteractable(true);
  // Raised last, because the controller answers by taking the screen off its stack; the view is
  // already reset by then.
  onNameChanged.Raise();
}

void BaseNameChangeView::DidFailToChangeName() {
  SetLoading(false);
  SetInteractable(true);
}

void BaseNameChangeView::DidFailToValidateName() {
  DidFailToChangeName();
  if (newNameInputView) newNameInputView->SetStyle(Orvex::UI::StyleBootstrap::State::Highlighted);
}

void BaseNameChangeView::SetBalance(Orvex::Economy::BalanceViewModelPtr balance) {
  // Stored before UpdateTimer runs, since that and ToggleTimer read it. A null balance is not
  // bound and hides the timer.
  _balance = std::move(balance);
  if (_balanceBindableView && _balance) _balanceBindableView->Bind(_balance);
  UpdateTimer();
}

void BaseNameChangeView::OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel, std::int64_t) {
  SetBalance(viewModel);
}

void BaseNameChangeView::OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) { SetBalance(viewModel); }

void BaseNameChangeView::Tick(std::int64_t timestamp) { UpdateTimer(timestamp); }

void BaseNameChangeView::UpdateTimer() { UpdateTimer(Now()); }

void BaseNameChangeView::UpdateTimer(std::int64_t timestamp) {
  if (!_balance || !_balance->replenishment) {
    ToggleTimer(false);
    return;
  }
  const std::int64_t ceiling = _balance->currency ? _balance->currency->settings.replenishmentMaximum : 0;
  _timerSeconds = _balance->GetTimeUntilReplenishment(timestamp);
  // With a ceiling of 3 and 3600 seconds left, an amount of 2 shows the timer and an amount of 3
  // hides it. A ceiling of 0, also used when the balance has no currency, means no limit.
  ToggleTimer((ceiling == 0 || _balance->amount < ceiling) && _timerSeconds > 0);
}

void BaseNameChangeView::ToggleTimer(bool active) {
  // An empty optional equals neither true nor false, so the first call always styles the parts;
  // later ticks stop here until the state flips.
  if (_isTimerShown == active) return;
  if (confirmButton) confirmButton->SetStyle(active ? UI::BaseButton::ButtonColor::Gray : UI::BaseButton::ButtonColor::LightBlue);
  Show(_timerTextView, active);
  if (_timeDescriptionTextView) {
    if (active) {
      _timeDescriptionTextView->SetText(_timerDescriptionActiveLocalizedString.GetLocalizedString());
    } else {
      const std::int64_t cycle = _balance && _balance->currency ? _balance->currency->settings.replenishmentCycleDuration : 0;
      // Integer division drops the part day: a cycle of 600000 seconds gives 6. Without a balance
      // or currency the count is 0.
      const std::string days = _daysLocalizedString.GetLocalizedString({cycle / 86400});
      _timeDescriptionTextView->SetText(_timerDescriptionInactiveLocalizedString.GetLocalizedString({days}));
    }
  }
  _isTimerShown = active;
}

}  // namespace VNT::Profile
