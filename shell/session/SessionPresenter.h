#pragma once
// The session check (LoadDataAsync), each step awaited before the next:
//   1. not signed in (IIsAuthenticatedAction): the sign-in choice; ends
//   2. the token refresh (its answer is not read; a failure ends the check without a route, except
//      an invalid grant: the stored pair is dropped, kept aside, and the sign-in choice shown)
//   3. the current user; none: account creation; ends
//   4. IUser = the mapped user (its update event is what user-aware listeners wait for)
//   5. the user's first franchise
//   6. a franchise: IFranchise = the mapped franchise, then completion; none: account creation
// Steps 3 to 6: an UnauthorizedAccessException goes to account creation; any other error is logged
// and the check ends without a route. The presenter answers SessionCompletedMessage (the bound view's
// SessionDidComplete) and SessionReauthenticateMessage (the check again) only while bound.
//
// Mended: a refresh refused as an invalid grant ("authentication-invalidgrant": the server lost
// the account) goes to the sign-in choice after dropping the stored pair; it used to end the check
// without a route, and every retry was refused the same way for good.
// Mended: a not-found answer to the user fetch (a linked platform account without a user yet) goes
// to account creation, as no user does; a retry could not mend it.
// Mended: a check that ends without a route no longer leaves the player under the loading screen
// for good: `onCheckFailed` is raised with the error (the session window turns it into an alert
// whose retry requests a restart), also when no view is bound any more.
#include <exception>
#include <functional>
#include <memory>

#include "shell/session/BaseSessionPresenter.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"
#include "engine/base/Event.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/authentication/logic/IsAuthenticatedAction.h"

namespace VNT::Shell {

class ISessionPresenter : public virtual Orvex::Presentation::IPresenter<ISessionView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  // Raised when a check ends without a route (see above).
  virtual Engine::Event<std::exception_ptr>& onCheckFailed() = 0;
};

class SessionPresenter final : public BaseSessionPresenter<ISessionView>,
                               public ISessionPresenter,
                               public Orvex::Core::ISubscriber<SessionCompletedMessage>,
                               public Orvex::Core::ISubscriber<SessionReauthenticateMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::IApiClient, Orvex::Authentication::IIsAuthenticatedAction,
                        Account::IUserGetCurrentAction, Account::IFranchiseGetByUserAction, Account::IUser,
                        Account::IFranchise, Account::IUserViewModelMapper, Account::IFranchiseViewModelMapper>;
  SessionPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::IApiClient> apiClient,
                   std::shared_ptr<Orvex::Authentication::IIsAuthenticatedAction> isAuthenticatedAction,
                   std::shared_ptr<Account::IUserGetCurrentAction> userGetCurrentAction,
                   std::shared_ptr<Account::IFranchiseGetByUserAction> franchiseGetByUserAction,
                   std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IFranchise> franchise,
                   std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper,
                   std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseViewModelMapper);

  void Bind(std::shared_ptr<ISessionView> view) override { BaseSessionPresenter::Bind(std::move(view)); }
  void Unbind() override { BaseSessionPresenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;
  Engine::Event<std::exception_ptr>& onCheckFailed() override { return _onCheckFailed; }

  void OnMessage(const SessionCompletedMessage&) override;
  void OnMessage(const SessionReauthenticateMessage&) override;

 private:
  static Engine::Task<void> Check(std::shared_ptr<SessionPresenter> self);
  Engine::Task<void> CheckAccount();

  std::shared_ptr<Orvex::Core::IApiClient> _apiClient;
  std::shared_ptr<Orvex::Authentication::IIsAuthenticatedAction> _isAuthenticatedAction;
  std::shared_ptr<Account::IUserGetCurrentAction> _userGetCurrentAction;
  std::shared_ptr<Account::IFranchiseGetByUserAction> _franchiseGetByUserAction;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Account::IUserViewModelMapper> _userViewModelMapper;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseViewModelMapper;
  Engine::Event<std::exception_ptr> _onCheckFailed;
};

}  // namespace VNT::Shell
