#pragma once
// The player select step of starting a training: the roster players by position, each group in
// depth-chart order with the starters flagged; the players already training are shown disabled.
// Choosing one opens the training select screen with the centre's "excludedPlayers" and
// "completion" passed on unchanged: this step starts nothing itself.
//
//   presenter->LoadDataAsync(-1, rosterOnly, nullptr);  // DidLoadData({WR: [(u5, starter, -1), ...]})
//   presenter->OpenTrainingSelect(context);              // routes to the training select screen
//
// Rows: depth index = the player's place in the first line-up position of his card position (-1
// when he is missing from it, 0 when the line-up has no such position); starter = depth index below
// his position's starter limit, so -1 always starts. A card position without a starter limit fails
// the whole load (logged, then DidFailToLoadData). The presenter follows no player message. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/training/presentation/PlayerTrainingCenterPresenter.h"
#include "game/training/presentation/PlayerTrainingDropdowns.h"

namespace Orvex::Core {
class Dictionary;
}

namespace VNT::Training {

using PlayerTrainingPlayerRows = Players::PlayerListGroups<Players::Player::Position, PlayerTrainingPlayerRow>;

// The whole view of the player select screen (the centre routes to its IPlayerTrainingPlayerSelectView side).
class IPlayerTrainingPlayerSelectListView
    : public IPlayerTrainingPlayerSelectView,
      public Players::IPlayerListBaseView<Players::Player::Position, PlayerTrainingPlayerRow>,
      public Players::IPlayerPositionListBaseView<Players::Player::Position, PlayerTrainingPlayerRow> {};

class IPlayerTrainingPlayerSelectPresenter : public virtual Players::IPlayerListBasePresenter,
                                             public virtual Orvex::Presentation::IPresenter<IPlayerTrainingPlayerSelectListView> {
 public:
  virtual void OpenTrainingSelect(std::shared_ptr<Orvex::Core::Dictionary> data) = 0;
};

class PlayerTrainingPlayerSelectPresenter final : public Players::PlayerListBasePresenter<IPlayerTrainingPlayerSelectListView>,
                                                  public IPlayerTrainingPlayerSelectPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IUserPlayerViewModelMapper, Players::IUserPlayerGetAllWithContentAction,
                                         Playbook::ILineupGetAction, Playbook::IStartingLimitsGetByActiveFormationsAction, Account::IFranchise>;
  PlayerTrainingPlayerSelectPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                                      std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> players,
                                      std::shared_ptr<Playbook::ILineupGetAction> lineup,
                                      std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> startingLimits,
                                      std::shared_ptr<Account::IFranchise> franchise);

  void OpenTrainingSelect(std::shared_ptr<Orvex::Core::Dictionary> data) override;

  // The rows by position (display order), as the load hands them to the view; throws when a card
  // position has no starter limit.
  static PlayerTrainingPlayerRows BuildRows(const std::vector<Players::UserPlayerViewModelPtr>& players, const Playbook::Lineup* lineup,
                                            const Playbook::StartingLimits& limits);
  // The player's place in the first line-up position of his card position: -1 when he is missing
  // from it, 0 when there is no such position (or no line-up).
  static std::int32_t DepthIndex(const Players::UserPlayerViewModelPtr& player, const Playbook::Lineup* lineup);

 protected:
  Engine::Task<void> DidLoadPlayersAsync(std::vector<Players::UserPlayerViewModelPtr> players) override;

 private:
  std::shared_ptr<Playbook::ILineupGetAction> _lineup;
  std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> _startingLimits;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Training
