#pragma once
// The line-up screen: the franchise's depth chart per position, one element per position.
//
//   LoadDataAsync              owned players with cards, the line-up and the starter limits together;
//                              the roster players mapped against all players by position, in depth
//                              order, grouped by card position; failure: the view's failed state
//   UpdateLineupPositionAsync  the element busy; the save (franchise, position, ids in order) and the
//                              get-all together; the position's roster refreshed in the returned
//                              depth order; refused: the element idle with its old players and the
//                              toast "LineupPresenter" ("Roster"/"ToastChangedFailure")
//   substituted / modified owned players: the whole load again (not awaited)
//
// The position elements are LineupPositionElementView.h. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Playbook {

using LineupRoster = std::map<Players::Player::Position, std::vector<Players::UserPlayerViewModelPtr>>;

class ILineupView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(LineupRoster roster, StartingLimits starters) = 0;
  virtual void UpdatePlayers(Players::Player::Position position, std::vector<Players::UserPlayerViewModelPtr> players) = 0;
  virtual void SetLoaderEnabled(Players::Player::Position position, bool isEnabled) = 0;
};

class ILineupPresenter : public virtual Orvex::Presentation::IPresenter<ILineupView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> UpdateLineupPositionAsync(Players::Player::Position position,
                                                       std::vector<Players::UserPlayerViewModelPtr> players) = 0;
  virtual void DidTapShareRoster() = 0;
};

class LineupPresenter final : public Orvex::Presentation::Presenter<ILineupView>,
                              public ILineupPresenter,
                              public Orvex::Core::ISubscriber<Players::UserPlayerSubstitutedMessage>,
                              public Orvex::Core::ISubscriber<Players::UserPlayerModifiedMessage> {
 public:
  static constexpr const char* kToastId = "LineupPresenter";
  using Dependencies = Orvex::Core::Deps<ILineupUpdatePositionAction, Orvex::Core::IMessageBus, Players::IUserPlayerGetAllWithContentAction,
                                         ILineupGetAction, Players::IUserPlayerViewModelMapper,
                                         IStartingLimitsGetByActiveFormationsAction, Account::IFranchise>;
  LineupPresenter(std::shared_ptr<ILineupUpdatePositionAction> lineupUpdatePositionAction, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
                  std::shared_ptr<ILineupGetAction> lineupGetAction, std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                  std::shared_ptr<IStartingLimitsGetByActiveFormationsAction> startingLimitsAction,
                  std::shared_ptr<Account::IFranchise> franchise)
      : Presenter(std::move(messageBus)),
        _userPlayerGetAllAction(std::move(userPlayerGetAllAction)),
        _lineupGetAction(std::move(lineupGetAction)),
        _userPlayerViewModelMapper(std::move(mapper)),
        _startingLimitsGetByActiveFormationsAction(std::move(startingLimitsAction)),
        _franchise(std::move(franchise)),
        _lineupUpdatePositionAction(std::move(lineupUpdatePositionAction)) {
    shareRosterRoute = DefaultShareRosterRoute();
  }

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> UpdateLineupPositionAsync(Players::Player::Position position,
                                               std::vector<Players::UserPlayerViewModelPtr> players) override;
  void DidTapShareRoster() override;

  void OnMessage(const Players::UserPlayerSubstitutedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const Players::UserPlayerModifiedMessage&) override { LoadDataAsync().Forget(); }

  // Routes to the roster share screen. The share screen's module sits above this one, so it sets
  // the route every new presenter starts with (none: the share button does nothing).
  std::function<void(Orvex::Presentation::IRouter&)> shareRosterRoute;
  static std::function<void(Orvex::Presentation::IRouter&)>& DefaultShareRosterRoute();

 private:
  std::int64_t FranchiseId() const;
  std::vector<Players::UserPlayerViewModelPtr> MapRoster(const Players::UserPlayerWithContentList& pairs, const Lineup* lineup,
                                                         std::optional<Players::Player::Position> position);

  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllAction;
  std::shared_ptr<ILineupGetAction> _lineupGetAction;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
  std::shared_ptr<IStartingLimitsGetByActiveFormationsAction> _startingLimitsGetByActiveFormationsAction;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ILineupUpdatePositionAction> _lineupUpdatePositionAction;
};

// The context a tapped element opens the order editor with: "Position" = the selected player's card
// position and "completion" = a save of the handed order while the presenter lives.
std::shared_ptr<Orvex::Core::Dictionary> MakeLineupPositionContext(const Players::UserPlayerViewModelPtr& selected,
                                                                   std::weak_ptr<ILineupPresenter> presenter);

}  // namespace VNT::Playbook
