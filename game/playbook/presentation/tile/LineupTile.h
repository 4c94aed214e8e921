#pragma once
// The dashboard's line-up tile: the roster's statistics, the best roster player of each platoon,
// a marker when any owned player is injured, and how many positions a collection player could
// upgrade.
//
//   LoadDataAsync        every owned player with its card through the task policy; the roster
//                        mapped against all owned players by position (best first), ordered by
//                        overall rating descending, then position order; failure: the view's
//                        failed state
//   created task         of the view's roster-upgrade identifier: a direct reload outside the
//                        policy, players by position in the given order, the roster ordered by
//                        rating only; its failure is logged and leaves the tile as it was
//   deleted task         of that identifier: no upgrades shown, nothing reloaded
//   line-up messages and user-strength updates: LoadDataAsync, not awaited
//
// The tile shows (bound view only): the data, the best player per platoon (the first of the list
// whose position is in the platoon, or none), the injury marker (any owned player, any location)
// and the number of distinct positions of upgradable roster players. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/notifications/TaskNotification.h"
#include "framework/ui/notifications/UITaskNotificationIdentifier.h"
#include "game/playbook/logic/LineupMessages.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Playbook {

class ILineupTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual std::shared_ptr<Orvex::UI::UITaskNotificationIdentifier> rosterUpgradeTaskNotificationIdentifier() const = 0;
  virtual void DidLoadData(std::shared_ptr<Account::UserStrengthViewModel> userStrength,
                           std::vector<Players::UserPlayerViewModelPtr> players) = 0;
  virtual void SetBestPlayerForPlatoon(Players::Platoon platoon, Players::UserPlayerViewModelPtr userPlayer) = 0;
  virtual void SetInjuryStatusEnabled(bool isEnabled) = 0;
  virtual void SetRosterUpgradesAvailable(std::int32_t upgradeCount) = 0;
};

class ILineupTilePresenter : public virtual Orvex::Presentation::IPresenter<ILineupTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class LineupTilePresenter final : public Orvex::Presentation::Presenter<ILineupTileView>,
                                  public ILineupTilePresenter,
                                  public Orvex::Core::ISubscriber<Orvex::UI::TaskNotificationCreatedMessage>,
                                  public Orvex::Core::ISubscriber<Orvex::UI::TaskNotificationDeletedMessage>,
                                  public Orvex::Core::ISubscriber<LineupChangedMessage>,
                                  public Orvex::Core::ISubscriber<LineupPositionChangedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IUserPlayerGetAllWithContentAction,
                                         Players::IUserPlayerViewModelMapper, Account::IUserStrength>;
  LineupTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                      std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
                      std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper, std::shared_ptr<Account::IUserStrength> userStrength)
      : Presenter(std::move(messageBus)),
        _userPlayerGetAllAction(std::move(userPlayerGetAllAction)),
        _mapper(std::move(mapper)),
        _userStrength(std::move(userStrength)) {}
  ~LineupTilePresenter() override;

  void Bind(std::shared_ptr<ILineupTileView> view) override;
  void Unbind() override;
  Engine::Task<void> LoadDataAsync() override;

  void OnMessage(const Orvex::UI::TaskNotificationCreatedMessage& message) override;
  void OnMessage(const Orvex::UI::TaskNotificationDeletedMessage& message) override;
  void OnMessage(const LineupChangedMessage& message) override;
  void OnMessage(const LineupPositionChangedMessage& message) override;

 private:
  bool IsRosterUpgrade(const Orvex::UI::TaskNotification& notification) const;
  Engine::Task<void> RefreshAfterTaskAsync();
  void UpdateTileView(const std::vector<Players::UserPlayerViewModelPtr>& players, const Players::UserPlayerWithContentList& data);
  void StopFollowingStrength();

  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllAction;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<Account::IUserStrength> _userStrength;
  std::uint64_t _strengthToken = 0;
};

class LineupTileView : public Orvex::Presentation::TileViewControllerView, public ILineupTileView {
 public:
  void Awake() override;
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  void DidLoadNoData() override {}

  std::shared_ptr<Orvex::UI::UITaskNotificationIdentifier> rosterUpgradeTaskNotificationIdentifier() const override {
    return _rosterUpgradeTaskNotificationIdentifier;
  }
  void DidLoadData(std::shared_ptr<Account::UserStrengthViewModel> userStrength, std::vector<Players::UserPlayerViewModelPtr> players) override;
  void SetBestPlayerForPlatoon(Players::Platoon platoon, Players::UserPlayerViewModelPtr userPlayer) override;
  void SetInjuryStatusEnabled(bool isEnabled) override;
  void SetRosterUpgradesAvailable(std::int32_t upgradeCount) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::PlayerStatsGroupView> _playersStatsGroupView;
  Engine::ComponentRef<Players::UserPlayerBindableView> offenseUserPlayerBinding;
  Engine::ComponentRef<Players::UserPlayerBindableView> defenseUserPlayerBinding;
  Engine::ComponentRef<Players::UserPlayerBindableView> specialUserPlayerBinding;
  Engine::ComponentRef<Engine::CanvasGroup> _upgradeIndicatorCanvasGroup;
  std::shared_ptr<Orvex::UI::UITextView> _tileStatusTextView;
  Engine::LocalizedString _upgradesAvailableLocalizedString;
  Engine::ComponentRef<Engine::CanvasGroup> _injuryContainerCanvasGroup;
  std::shared_ptr<Orvex::UI::UITaskNotificationIdentifier> _rosterUpgradeTaskNotificationIdentifier;
};

class LineupTileViewController
    : public Orvex::Presentation::TileViewController<LineupTileView, ILineupTileView, ILineupTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<LineupTileView, ILineupTileView, ILineupTilePresenter>;

 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Playbook
