#pragma once
// The training tile: the training centre summed up on a grid or dashboard, in one of three states.
//
//   Available  how many slots are free: ShowAvailable(slots, sessions), "{0} of {1}" with
//              max(0, slots - sessions) free (more sessions than slots show 0, never a negative count)
//   Active     the session ending first, with its player, training type and timer, and the free
//              slots (or the all-selected text when none is free)
//   Claim      a finished session waiting to be claimed, highlighted, the timer part hidden
//
// LoadDataAsync reads the franchise's sessions, its `Training` timers and the owned players
// together. Any of them empty: Available with the session count. Otherwise the sessions are
// mapped with their timers and players and ordered by the timer's end (stable); the first with a
// training type whose time left is below 1 second is shown to claim, else the first is shown
// active. A failed read or mapping fades the content out. The presenter loads again on every
// session start, reduction, claim and deletion and on every modified owned player; the last
// completion wins. The view ticks only while the main menu runs (`MainMenu`): a tick at or after
// the shown session's end turns Active into Claim; Claim is left only by a load.
//
// TeamTrainingViewTileController is the team training tile (base tile behaviour only);
// TrainingGridViewController the grid screen that holds the training tiles. Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "game/training/logic/PlayerTrainingMessages.h"
#include "game/training/presentation/ITeamTrainingTilePresenter.h"
#include "game/training/presentation/PlayerTrainingCenterCollectionView.h"
#include "game/training/presentation/PlayerTrainingViewModels.h"
#include "game/training/presentation/TeamTrainingTileView.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Training {

class IPlayerTrainingTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void ShowAvailable(std::int64_t maxTrainings, std::int32_t activeTrainings) = 0;
  virtual void ShowClaim(PlayerTrainingSessionViewModelPtr playerTrainingSession) = 0;
  virtual void ShowActive(PlayerTrainingSessionViewModelPtr playerTrainingSession, std::int64_t maxTrainings,
                          std::int32_t activeTrainings) = 0;
};

class IPlayerTrainingTilePresenter : public virtual Orvex::Presentation::IPresenter<IPlayerTrainingTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class PlayerTrainingTilePresenter final : public Orvex::Presentation::Presenter<IPlayerTrainingTileView>,
                                          public IPlayerTrainingTilePresenter,
                                          public Orvex::Core::ISubscriber<PlayerTrainingStartedMessage>,
                                          public Orvex::Core::ISubscriber<PlayerTrainingReducedMessage>,
                                          public Orvex::Core::ISubscriber<PlayerTrainingClaimedMessage>,
                                          public Orvex::Core::ISubscriber<PlayerTrainingDeletedMessage>,
                                          public Orvex::Core::ISubscriber<Players::UserPlayerModifiedMessage> {
 public:
  inline static constexpr const char* kSlotAmountSetting = "PlayerTrainingSlotAmount";

  using Dependencies = Orvex::Core::Deps<IPlayerTrainingSessionGetAllAction, ITimerGetByTypeAction, Account::IFranchise, Orvex::Core::IMessageBus,
                                         IPlayerTrainingSessionViewModelMapper, Orvex::Content::ISettingViewModelCollection,
                                         Players::IUserPlayerGetAllAction>;
  PlayerTrainingTilePresenter(std::shared_ptr<IPlayerTrainingSessionGetAllAction> sessionGetAll, std::shared_ptr<ITimerGetByTypeAction> timerGetByType,
                              std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                              std::shared_ptr<IPlayerTrainingSessionViewModelMapper> sessionMapper,
                              std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings,
                              std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAll);

  void Bind(std::shared_ptr<IPlayerTrainingTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;

  void OnMessage(const PlayerTrainingStartedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const PlayerTrainingReducedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const PlayerTrainingClaimedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const PlayerTrainingDeletedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const Players::UserPlayerModifiedMessage&) override { LoadDataAsync().Forget(); }

 private:
  std::shared_ptr<IPlayerTrainingSessionGetAllAction> _sessionGetAll;
  std::shared_ptr<ITimerGetByTypeAction> _timerGetByType;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IPlayerTrainingSessionViewModelMapper> _sessionMapper;
  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> _settings;
  std::shared_ptr<Players::IUserPlayerGetAllAction> _userPlayerGetAll;
};

class PlayerTrainingTileView : public Orvex::Presentation::TileViewControllerView,
                               public IPlayerTrainingTileView,
                               public Orvex::Core::ITimestampTickListener {
 public:
  enum class State : std::int32_t { Available = 0, Active = 1, Claim = 2 };

  void ShowAvailable(std::int64_t maxTrainings, std::int32_t activeTrainings) override;
  void ShowClaim(PlayerTrainingSessionViewModelPtr playerTrainingSession) override;
  void ShowActive(PlayerTrainingSessionViewModelPtr playerTrainingSession, std::int64_t maxTrainings, std::int32_t activeTrainings) override;
  void Tick(std::int64_t timestamp) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { FadeOutContent(false); }

  State state() const noexcept { return _state; }
  const PlayerTrainingSessionViewModelPtr& playerTrainingSession() const noexcept { return _playerTrainingSession; }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::GameObject> _availableState;
  std::shared_ptr<Engine::GameObject> _inProgressState;
  Engine::ComponentRef<Engine::CanvasGroup> _timerCanvasGroup;
  Engine::ComponentRef<Players::UserPlayerBindableView> _userPlayerBindableView;
  Engine::ComponentRef<PlayerTrainingSessionBindableView> _playerTrainingSessionBindableView;
  Engine::ComponentRef<PlayerTrainingBindableView> _playerTrainingBindableView;
  Engine::ComponentRef<Orvex::UI::UITextView> _statusTextView;
  Engine::LocalizedString _availableStatusLocalizedString;  // {0} free slots, {1} all slots
  Engine::LocalizedString _allTrainingsSelectedLocalizedString;
  Engine::LocalizedString _claimTrainingLocalizedString;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BindSession(const PlayerTrainingSessionViewModelPtr& session);
  void SetStatus(const std::string& text);
  std::string AvailableText(std::int64_t maxTrainings, std::int32_t activeTrainings) const;

  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  PlayerTrainingSessionViewModelPtr _playerTrainingSession;
  State _state = State::Available;
};

class PlayerTrainingTileViewController
    : public Orvex::Presentation::TileViewController<PlayerTrainingTileView, IPlayerTrainingTileView, IPlayerTrainingTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<PlayerTrainingTileView, IPlayerTrainingTileView, IPlayerTrainingTilePresenter>;

 public:
  // The restriction check, then one load, not awaited.
  void ViewDidLoad() override;
};

class TeamTrainingViewTileController
    : public Orvex::Presentation::TileViewController<TeamTrainingTileView, ITeamTrainingTileView, ITeamTrainingTilePresenter> {};

class TrainingGridViewController : public Orvex::Presentation::GridViewController {};

}  // namespace VNT::Training
