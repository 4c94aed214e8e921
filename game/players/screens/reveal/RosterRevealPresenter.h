#pragma once
// The roster reveal's presenter.
//
// LoadDataAsync: the view's intro task is asked first (the intro starts playing), then the roster
// with its line-up of the current franchise through the task policy. On success (without blocking
// the caller): each position's owned players mapped (no comparison lists) with its starter limit,
// every card picture asked of the remote textures without awaiting it, the positions split by
// platoon (offense, defense, special teams), DidLoadData, and once the intro task has ended the
// view's ShowNext reveals the offense. A failed roster load skips the reveal: the league-join route.
//
// DidComplete(isOverlay), run without blocking the caller:
//   1. the cached current user ("User/current") is dropped, so the user is fetched again (the
//      franchise now exists)
//   2. the current user through the task policy; a user (not empty) is mapped into IUser
//   3. opened from an overlay queue: the reveal removes itself (animated); else the route to the
//      first session's league-join step with an empty context
// A failed fetch also goes to the league-join step, IUser unchanged.
//
// ShowPlayersOfPosition(position): the route to the position's player list with {"position"}.
// Main thread.
#include <memory>
#include <optional>

#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/services/memory/IRemoteTextureGetAction.h"
#include "game/playbook/logic/RosterWithLineupActions.h"
#include "game/players/presentation/RosterRevealView.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Players {

class IRosterRevealPresenter : public virtual Orvex::Presentation::IPresenter<IRosterRevealView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual void DidComplete(bool isOverlay) = 0;
  virtual void ShowPlayersOfPosition(Player::Position position) = 0;
};

class RosterRevealPresenter final : public Orvex::Presentation::Presenter<IRosterRevealView>, public IRosterRevealPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Playbook::IRosterWithLineupGetAction, Orvex::Services::IRemoteTextureGetAllAction,
                        IUserPlayerViewModelMapper, Account::IUserGetCurrentAction, Account::IUserViewModelMapper, Account::IFranchise,
                        Account::IUser, Orvex::Core::ICache>;
  RosterRevealPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                        std::shared_ptr<Playbook::IRosterWithLineupGetAction> rosterWithLineupGetAction,
                        std::shared_ptr<Orvex::Services::IRemoteTextureGetAllAction> remoteTextureGetAllAction,
                        std::shared_ptr<IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                        std::shared_ptr<Account::IUserGetCurrentAction> userGetCurrentAction,
                        std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper, std::shared_ptr<Account::IFranchise> franchise,
                        std::shared_ptr<Account::IUser> user, std::shared_ptr<Orvex::Core::ICache> cache);

  void Bind(std::shared_ptr<IRosterRevealView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;
  void DidComplete(bool isOverlay) override;
  void ShowPlayersOfPosition(Player::Position position) override;

  // The entries of `data` whose position belongs to the platoon.
  static RosterRevealPlatoon GetPlayersForPlatoon(const RosterRevealPlatoon& data, Platoon platoon);

 private:
  Engine::Task<void> RevealAsync(Playbook::RosterWithLineup roster);
  Engine::Task<void> CompleteAsync(bool isOverlay);
  void GoToJoinLeagueState();
  void GoToCompleteState();

  std::shared_ptr<Playbook::IRosterWithLineupGetAction> _rosterWithLineupGetAction;
  std::shared_ptr<Orvex::Services::IRemoteTextureGetAllAction> _remoteTextureGetAllAction;
  std::shared_ptr<IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
  std::shared_ptr<Account::IUserGetCurrentAction> _userGetCurrentAction;
  std::shared_ptr<Account::IUserViewModelMapper> _userViewModelMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::optional<Engine::Task<void>> _introTask;
};

}  // namespace VNT::Players
