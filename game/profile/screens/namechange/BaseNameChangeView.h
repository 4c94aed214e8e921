#pragma once
// The rename screen's view, shared by the user and franchise renames: the new name's input (the
// kit's BaseInputView), the confirm and cancel buttons (the kit's BaseButton), the close button,
// and the refill timer of the currency the screen
// spends (`currency`, set in the editor). It is the balance store's listener for that currency and
// a listener of the timestamp ticker, so the timer follows balance, cycle and clock.
//
//   input and buttons   disabled until DidLoadData
//   SetLoading(true)    confirm busy and not interactable; SetLoading(false) reverses it
//   DidChangeName       ends the busy state, raises onNameChanged
//   DidFailToChangeName ends the busy state; DidFailToValidateName also puts the input in its
//                       Highlighted style state
//   SetInteractable     the input, cancel and close (confirm follows SetLoading only)
//   IsTimerActive       the balance has a running cycle whose next refill is 0 or more seconds
//                       away on the server clock
//   timer shown         a cycle runs, the amount is below the refill ceiling (or there is none) and
//                       the refill is still ahead; shown: confirm Gray, the timer text on, the
//                       active description; hidden: confirm LightBlue, the timer text off, the
//                       inactive description with the cycle's whole days (through the days text)
//                       as its one argument. Restyled only when that state changes.
//
// The timer's seconds are kept for the countdown text the template binds. UserNameChangeView is
// the user's rename view, this view without additions. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/profile/presentation/INameChangeView.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/input/BaseInputView.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Profile {

class BaseNameChangeView : public Orvex::Presentation::UIViewController::View,
                           public Profile::INameChangeView,
                           public Orvex::Core::ITimestampTickListener {
 public:
  std::int64_t currency = 0;  // the CurrencyIdentifier's id
  Orvex::UI::UITextView* _currentNameTextView = nullptr;
  Orvex::UI::BaseInputView* newNameInputView = nullptr;
  UI::BaseButton* confirmButton = nullptr;
  UI::BaseButton* cancelButton = nullptr;
  Orvex::UI::UIButton* closeButton = nullptr;
  Orvex::UI::UITextView* _timerTextView = nullptr;
  Orvex::UI::UITextView* _timeDescriptionTextView = nullptr;
  Orvex::Economy::BalanceBindableView* _balanceBindableView = nullptr;
  Engine::LocalizedString _timerDescriptionActiveLocalizedString;
  Engine::LocalizedString _timerDescriptionInactiveLocalizedString;
  Engine::LocalizedString _daysLocalizedString;

  Engine::Event<> onNameChanged;

  // The name typed into the input (empty without one).
  std::string newName() const { return newNameInputView ? newNameInputView->text() : std::string(); }
  const std::string& currentName() const { return _currentName; }

  // The refill timer as last drawn (hidden before the first balance).
  bool timerVisible() const { return _isTimerShown.value_or(false); }
  std::int64_t timerSeconds() const { return _timerSeconds; }
  const Orvex::Economy::BalanceViewModelPtr& balance() const { return _balance; }

  void SetInteractable(bool interactable);
  void SetLoading(bool isLoading);
  void SetBalance(Orvex::Economy::BalanceViewModelPtr balance);
  void UpdateTimer();
  void ToggleTimer(bool active);

  bool IsTimerActive() override;
  void DidLoadData(const std::string& currentName, Orvex::Economy::BalanceViewModelPtr balance) override;
  void DidChangeName() override;
  void DidFailToChangeName() override;
  void DidFailToValidateName() override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // Balance and cycle updates of the screen's currency, and the server clock's ticks.
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel, std::int64_t amount) override;
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) override;
  void Tick(std::int64_t timestamp) override;

 protected:
  void Awake() override;

 private:
  void UpdateTimer(std::int64_t timestamp);

  std::string _currentName;
  std::optional<bool> _isTimerShown;
  std::int64_t _timerSeconds = 0;
  Orvex::Economy::BalanceViewModelPtr _balance;
};

class UserNameChangeView : public BaseNameChangeView {};

}  // namespace VNT::Profile
