#pragma once
// The fitness replenishment screen's presenter: the roster players whose fitness is still
// recovering, as player rows (player, starter, depth index).
//
//   presenter->LoadDataAsync(-1, RosterPlayersOnly(), nullptr);  // DidLoadData([(u7, true, 0), ...])
//
// After the players, the franchise's line-up and starter limits are read together. Kept: the
// players whose fitness-replenished moment lies after now on the device's clock (whole seconds,
// not the server's); ordered (stable) by that moment descending (least fit first), then depth
// index ascending, then overall rating descending; starter = depth index below the starter limit
// of the card's position. A position without a limit, or a failed read, ends in
// DidFailToLoadData. A modified owned player loads again with the same arguments; the other
// owned-player messages change nothing. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/training/presentation/PlayerTrainingDropdowns.h"

namespace VNT::Account {
class IFranchise;
}

namespace VNT::Training {

class IPlayerTrainingReplenishmentView : public Players::IPlayerFlatListBaseView<PlayerTrainingPlayerRow> {};

class IPlayerTrainingReplenishmentPresenter : public virtual Players::IPlayerListBasePresenter,
                                              public virtual Orvex::Presentation::IPresenter<IPlayerTrainingReplenishmentView> {};

class PlayerTrainingReplenishmentPresenter final : public Players::PlayerListBasePresenter<IPlayerTrainingReplenishmentView>,
                                                   public IPlayerTrainingReplenishmentPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Players::IUserPlayerViewModelMapper, Orvex::Core::IMessageBus, Players::IUserPlayerGetAllWithContentAction,
                                         Playbook::ILineupGetAction, Playbook::IStartingLimitsGetByActiveFormationsAction, Account::IFranchise>;
  PlayerTrainingReplenishmentPresenter(std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                       std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> players,
                                       std::shared_ptr<Playbook::ILineupGetAction> lineup,
                                       std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> startingLimits,
                                       std::shared_ptr<Account::IFranchise> franchise);

  void Bind(std::shared_ptr<IPlayerTrainingReplenishmentView> view) override { PlayerListBasePresenter::Bind(std::move(view)); }
  void Unbind() override { PlayerListBasePresenter::Unbind(); }
  void OnMessage(const Players::UserPlayerModifiedMessage& message) override;

  // The rows the screen shows of `players` at device second `now`; throws for a position without
  // a starter limit.
  static std::vector<PlayerTrainingPlayerRow> BuildRows(const std::vector<Players::UserPlayerViewModelPtr>& players, const Playbook::Lineup* lineup,
                                                        const Playbook::StartingLimits& limits, std::int64_t now);

 protected:
  Engine::Task<void> DidLoadPlayersAsync(std::vector<Players::UserPlayerViewModelPtr> players) override;

 private:
  std::shared_ptr<Playbook::ILineupGetAction> _lineup;
  std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> _startingLimits;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Training
