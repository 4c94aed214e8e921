/*
 * Carries out a franchise rename and reports the outcome to the view. A running timer on the view
 * ends the attempt before any request; otherwise the server's answer decides between success, a
 * rejected name and a general failure. Only a rename that returns a franchise goes on to take one
 * unit off the local balance.
 */
#include "game/leagues/screens/presentation/FranchiseNameChangePresenter.h"

#include "engine/text/LocalizedString.h"
#include "framework/actions/ValidationException.h"
#include "framework/ui/contracts/DisplayToastMessage.h"

namespace VNT::Leagues {

std::string FranchiseNameChangePresenter::GetCurrentName() {
  const auto& current = franchise->current();
  return current ? current->name : std::string();
}

void FranchiseNameChangePresenter::HandleBalanceChange(std::int32_t currencyId) {
  Orvex::Economy::BalanceAssignInput spend;
  spend.currencyId = currencyId;
  spend.amount = -1;
  ExecuteAsync(_balanceAssignAction->ProcessAsync(spend)).Forget();
}

Engine::Task<void> FranchiseNameChangePresenter::ChangeNameAsync(std::string name, std::int32_t currencyId) {
  // Both callbacks below capture this, so the presenter has to outlive the co_await even if its
  // screen lets go of it.
  auto keepAlive = Self();
  auto view = _view();
  if (!view) co_return;  // no screen to answer: nothing to rename
  if (view->IsTimerActive()) {
    Orvex::Presentation::DisplayToastMessage message;
    message.id = kTimeRemainingToastId;
    message.priority = Orvex::Presentation::OverlayPriority::Low;
    message.builder = [](Orvex::Presentation::IToastView& toast) {
      toast.SetText(Engine::LocalizedString("UserProfile", "NameChange_Input_Validate_Franchise_TimeRemaining_Toast"), {});
    };
    _messageBus->Publish(message);
    view->DidFailToChangeName();
    co_return;
  }
  view.reset();  // held weakly from here: the screen may go while the server answers

  Account::FranchiseChangeNameInput input;
  // Without a current user the request still goes out, with user id 0.
  input.userId = user->current() ? user->current()->id : 0;
  input.name = std::move(name);
  auto rename = _franchiseChangeNameAction->ProcessAsync(std::move(input));
  co_await ExecuteAsync(
      rename,
      [this, currencyId](const Account::FranchisePtr& renamed) {
        if (IsDataEmpty(renamed)) {
          if (auto shown = _view()) shown->DidFailToChangeName();
          return;
        }
        if (auto shown = _view()) shown->DidChangeName();
        // Outside the view check on purpose of order: the unit is deducted even when the screen
        // has closed in the meantime.
        HandleBalanceChange(currencyId);
      },
      [this](std::exception_ptr error) {
        auto shown = _view();
        if (!shown) return;
        // Rethrown to sort the failure by type; the ValidationException handler must stand before
        // the catch-all to be reached.
        try {
          std::rethrow_exception(error);
        } catch (const Orvex::Actions::ValidationException&) {
          shown->DidFailToValidateName();
        } catch (...) {
          shown->DidFailToChangeName();
        }
      });
}

}  // namespace VNT::Leagues
