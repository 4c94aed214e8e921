/*
 * Sends the rename of the current user and turns its outcome into a view callback. The refill
 * timer is checked before anything is sent; the request then goes through ExecuteAsync, whose
 * first handler takes the answer and whose second takes the exception. Both handlers fetch the
 * view afresh, because the screen may have closed while the request ran.
 */
#include "game/profile/presentation/UserNameChangePresenter.h"

#include "engine/text/LocalizedString.h"
#include "framework/actions/ValidationException.h"
#include "framework/ui/contracts/DisplayToastMessage.h"

namespace VNT::Profile {

std::string UserNameChangePresenter::GetCurrentName() {
  const auto& current = user->current();
  return current ? current->name : std::string();
}

Engine::Task<void> UserNameChangePresenter::ChangeNameAsync(std::string name, std::int32_t currencyId) {
  // Holds the presenter until the coroutine ends, since both handlers below capture a bare this.
  auto keepAlive = Self();
  auto view = _view();
  if (!view) co_return;  // no screen to answer: nothing to rename
  if (view->IsTimerActive()) {
    Orvex::Presentation::DisplayToastMessage message;
    message.id = kTimeRemainingToastId;
    message.priority = Orvex::Presentation::OverlayPriority::Low;
    message.builder = [](Orvex::Presentation::IToastView& toast) {
      toast.SetText(Engine::LocalizedString("UserProfile", "NameChange_Input_Validate_User_TimeRemaining_Toast"), {});
    };
    _messageBus->Publish(message);
    view->DidFailToChangeName();
    co_return;
  }
  view.reset();  // held weakly from here: the screen may go while the server answers

  UserChangeNameInput input;
  // With no current user or franchise the request still goes out, carrying 0 as that id.
  input.userId = user->current() ? user->current()->id : 0;
  input.franchiseId = franchise->current() ? franchise->current()->id : 0;
  input.name = std::move(name);
  co_await ExecuteAsync(
      userChangeNameAction->ProcessAsync(std::move(input)),
      [this, currencyId](const UserPtr& renamed) {
        if (IsDataEmpty(renamed)) {
          if (auto shown = _view()) shown->DidFailToChangeName();
          return;
        }
        // The spend below stands outside this view check, so a successful rename costs its token
        // even when the screen has closed.
        if (auto shown = _view()) shown->DidChangeName();
        // The server has renamed and taken its token; the local balance follows, unawaited.
        Orvex::Economy::BalanceAssignInput spend;
        spend.currencyId = currencyId;
        spend.amount = -1;
        ExecuteAsync(balanceAssignAction->ProcessAsync(spend)).Forget();
      },
      [this](std::exception_ptr error) {
        auto shown = _view();
        if (!shown) return;
        // Rethrowing is how the type behind an exception_ptr is told apart.
        try {
          std::rethrow_exception(error);
        } catch (const Orvex::Actions::ValidationException&) {
          shown->DidFailToValidateName();
        } catch (...) {
          shown->DidFailToChangeName();
        }
      });
}

}  // namespace VNT::Profile
