#include "shell/session/SessionPresenter.h"

#include "engine/base/Exceptions.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Shell {

SessionPresenter::SessionPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                   std::shared_ptr<Orvex::Core::IApiClient> apiClient,
                                   std::shared_ptr<Orvex::Authentication::IIsAuthenticatedAction> isAuthenticatedAction,
                                   std::shared_ptr<Account::IUserGetCurrentAction> userGetCurrentAction,
                                   std::shared_ptr<Account::IFranchiseGetByUserAction> franchiseGetByUserAction,
                                   std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IFranchise> franchise,
                                   std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper,
                                   std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseViewModelMapper)
    : BaseSessionPresenter(std::move(messageBus)),
      _apiClient(std::move(apiClient)),
      _isAuthenticatedAction(std::move(isAuthenticatedAction)),
      _userGetCurrentAction(std::move(userGetCurrentAction)),
      _franchiseGetByUserAction(std::move(franchiseGetByUserAction)),
      _user(std::move(user)),
      _franchise(std::move(franchise)),
      _userViewModelMapper(std::move(userViewModelMapper)),
      _franchiseViewModelMapper(std::move(franchiseViewModelMapper)) {}

Engine::Task<void> SessionPresenter::LoadDataAsync() {
  // The run keeps the presenter alive until it ends, bound or not.
  return Check(std::static_pointer_cast<SessionPresenter>(Self()));
}

Engine::Task<void> SessionPresenter::Check(std::shared_ptr<SessionPresenter> self) {
  std::exception_ptr failure;
  bool invalidGrant = false;
  try {
    const bool authenticated = co_await self->_isAuthenticatedAction->ProcessAsync();
    if (!authenticated) {
      self->GoToApprove();
      co_return;
    }
    // Its answer is not read: a refresh without a token goes on to the user fetch.
    co_await self->_apiClient->ReAuthenticateAsync();
  } catch (const Orvex::Core::ApiInvalidGrantException&) {
    invalidGrant = true;
  } catch (...) {
    failure = std::current_exception();
  }
  if (invalidGrant) {
    // The server no longer knows the stored pair (its account is gone): every retry would be
    // refused the same way, so the pair is dropped and the player signs in again.
    std::exception_ptr undiscarded;
    try {
      self->_apiClient->DiscardStoredToken();
    } catch (...) {
      undiscarded = std::current_exception();
    }
    // Still the sign-in: a later start meets the same refusal and tries to drop the pair again.
    if (undiscarded) {
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Logic, "The refused sign-in could not be removed from this device.");
      LogException(undiscarded);
    }
    self->GoToApprove();
    co_return;
  }
  if (failure) {
    self->_onCheckFailed.Raise(failure);
    std::rethrow_exception(failure);
  }
  co_await self->CheckAccount();
}

Engine::Task<void> SessionPresenter::CheckAccount() {
  std::exception_ptr failure;
  bool unauthorized = false;
  bool noUserYet = false;
  try {
    Account::UserPtr user;
    try {
      user = co_await _userGetCurrentAction->ProcessAsync();
    } catch (const Orvex::Core::NotFoundException&) {
      // A linked platform account that has no user yet: the server answers the user fetch 404.
      noUserYet = true;
    }
    if (noUserYet) {
      GoToCreate();
      co_return;
    }
    if (!user) {
      GoToCreate();
      co_return;
    }
    _user->SetCurrent(_userViewModelMapper->MapSingle(user));
    auto franchise = co_await _franchiseGetByUserAction->ProcessAsync(user->id);
    if (franchise) {
      _franchise->SetCurrent(_franchiseViewModelMapper->MapSingle(franchise));
      GoToComplete();
    } else {
      GoToCreate();
    }
    co_return;
  } catch (const Engine::UnauthorizedAccessException&) {
    unauthorized = true;
  } catch (...) {
    failure = std::current_exception();
  }
  if (unauthorized) {
    GoToCreate();
    co_return;
  }
  LogException(failure);
  _onCheckFailed.Raise(failure);
}

void SessionPresenter::OnMessage(const SessionCompletedMessage&) {
  if (auto view = _view()) view->SessionDidComplete();
}

void SessionPresenter::OnMessage(const SessionReauthenticateMessage&) {
  // Not awaited by anyone: a failure of this run stays with it.
  LoadDataAsync().Forget();
}

}  // namespace VNT::Shell
