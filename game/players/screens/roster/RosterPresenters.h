#pragma once
// The roster screen's and the roster context's presenters with the views they drive.
//
//   RosterPresenter.LoadDataAsync(franchiseId)
//     the franchise's owned players through the task policy; the Roster ones mapped (no comparison
//     list), ordered by their position's display order (stable: the server's order within a
//     position), grouped by position in that order → DidLoadData; failure → DidFailToLoadData
//   RosterContextPresenter.LoadDataAsync(userPlayer)
//     together: the user's owned players, the current franchise's line-up and its starting limits
//     by the active formations; the Roster players of the chosen player's position, mapped, in
//     display order and then by depth index → DidLoadData(userPlayer, list, the position's limit).
//     Depth index: the player's place in its position's line-up entry, −1 when the entry does not
//     list it (so it comes first), 0 for all when the line-up has no entry for the position.
//     Any failure, a missing limit for the position included, → DidFailToLoadData
// Neither presenter follows the bus: changes after the load show on the next load. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/playbook/data/Tactics.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {

// Position → players, positions in display order.
using RosterByPosition = PositionDictionary<UserPlayerViewModelPtr>;

class IRosterView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(RosterByPosition roster) = 0;
};

class IRosterPresenter : public virtual Orvex::Presentation::IPresenter<IRosterView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t franchiseId) = 0;
};

class IRosterContextView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(UserPlayerViewModelPtr userPlayer, std::vector<UserPlayerViewModelPtr> lineupPlayers,
                           std::int32_t starterLimits) = 0;
};

class IRosterContextPresenter : public virtual Orvex::Presentation::IPresenter<IRosterContextView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(UserPlayerViewModelPtr userPlayer) = 0;
};

// Helpers both roster screens and the share use.
namespace RosterOrder {
// Stable: by the position's display order (models without content sort as Unknown).
void SortByPosition(std::vector<UserPlayerViewModelPtr>& players);
// The player's depth index in `lineup` (see above).
std::int32_t DepthIndex(const Playbook::Lineup* lineup, const UserPlayerViewModel& player);
// Stable: by display order, then depth index.
void SortByPositionAndDepth(std::vector<UserPlayerViewModelPtr>& players, const Playbook::Lineup* lineup);
RosterByPosition GroupByPosition(const std::vector<UserPlayerViewModelPtr>& players);
Player::Position PositionOf(const UserPlayerViewModel& player);
}  // namespace RosterOrder

class RosterPresenter final : public Orvex::Presentation::Presenter<IRosterView>, public IRosterPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IUserPlayerViewModelMapper, IUserPlayerGetAllByFranchiseAction>;
  RosterPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                  std::shared_ptr<IUserPlayerGetAllByFranchiseAction> userPlayerGetAllByFranchiseAction);

  void Bind(std::shared_ptr<IRosterView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<IUserPlayerGetAllByFranchiseAction> _userPlayerGetAllByFranchiseAction;
};

class RosterContextPresenter final : public Orvex::Presentation::Presenter<IRosterContextView>, public IRosterContextPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IUserPlayerGetAllAction, Playbook::ILineupGetAction,
                                         IUserPlayerViewModelMapper, Playbook::IStartingLimitsGetByActiveFormationsAction,
                                         Account::IFranchise>;
  RosterContextPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                         std::shared_ptr<IUserPlayerGetAllAction> userPlayerGetAllAction,
                         std::shared_ptr<Playbook::ILineupGetAction> lineupGetAction, std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                         std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> startingLimitsAction,
                         std::shared_ptr<Account::IFranchise> franchise);

  void Bind(std::shared_ptr<IRosterContextView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync(UserPlayerViewModelPtr userPlayer) override;

 private:
  void DidLoad(const UserPlayerViewModelPtr& userPlayer, const UserPlayerList& players, const Playbook::LineupPtr& lineup,
               const Playbook::StartingLimits& limits);
  void Fail();

  std::shared_ptr<IUserPlayerGetAllAction> _userPlayerGetAllAction;
  std::shared_ptr<Playbook::ILineupGetAction> _lineupGetAction;
  std::shared_ptr<IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> _startingLimitsAction;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Players
