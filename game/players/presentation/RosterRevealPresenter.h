#pragma once
// The roster reveal's presenter. DidComplete(isOverlay), run without blocking the caller:
//   1. the cached current user ("User/current") is dropped, so the user is fetched again (the
//      franchise now exists)
//   2. the current user through the task policy; a user (not empty) is mapped into IUser
//   3. opened from an overlay queue: the reveal removes itself (animated); else the route to the
//      first session's league-join step with an empty context
// A failed fetch also goes to the league-join step, IUser unchanged. Main thread.
#include <memory>

#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/players/presentation/RosterRevealView.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Players {

class IRosterRevealPresenter : public virtual Orvex::Presentation::IPresenter<IRosterRevealView> {
 public:
  virtual void DidComplete(bool isOverlay) = 0;
};

class RosterRevealPresenter final : public Orvex::Presentation::Presenter<IRosterRevealView>, public IRosterRevealPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IUserGetCurrentAction, Account::IUserViewModelMapper,
                                         Account::IUser, Orvex::Core::ICache>;
  RosterRevealPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                        std::shared_ptr<Account::IUserGetCurrentAction> userGetCurrentAction,
                        std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper, std::shared_ptr<Account::IUser> user,
                        std::shared_ptr<Orvex::Core::ICache> cache);

  void Bind(std::shared_ptr<IRosterRevealView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  void DidComplete(bool isOverlay) override;

 private:
  Engine::Task<void> CompleteAsync(bool isOverlay);
  void GoToJoinLeagueState();
  void GoToCompleteState();

  std::shared_ptr<Account::IUserGetCurrentAction> _userGetCurrentAction;
  std::shared_ptr<Account::IUserViewModelMapper> _userViewModelMapper;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

}  // namespace VNT::Players
