#pragma once
// The quick game screen's presenter: the quick-game season (through BaseSeasonPresenter), the two
// play buttons' rule, and the road of one match.
//
//   play-button rule   video on exactly in ActiveSeason; ticket on in ActiveSeason with a known
//                      currency-3 balance above 0 (balance and refill updates, season updates,
//                      state changes and each successful load run it)
//   load               balance, "RV.Energy.isEnabled", "toggle_skipmatchexperience", the season
//                      through the task policy, then the opponent check
//   opponent check     after each load and every FixtureUpdatedMessage: pending fixtures not
//                      exactly one → forced route to the opponent choice
//   play               formation check (false: the "Formations" alert, nothing bought), then the
//                      skip path ("quickmatch_skip", match-played action, result message when the
//                      queue completes) or the watch path (menu paused, loading screen "quickgame",
//                      "quickmatch" with the presenter's token, menu resumed when it ends)
//   PostSeason         the opponent choice removed when open, else the reward track (forced) once
//                      the reloaded season is still over and this screen is on top
//
// Beyond the plain road: a failing match-played action on the skip path is logged and the view
// still returns to idle; a price id the product lacks buys nothing (logged); an opponent refresh
// with no pending fixture fails without asking the server; a "quickmatch" queue that ends without
// completing (cancelled by unbinding, or failed) still hides the loading screen and resumes the
// menu, once. Main thread only; the presenter is made anew for each screen.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/modes/logic/FixturePlayActions.h"
#include "game/modes/logic/MatchActions.h"
#include "game/modes/logic/MatchPlayedAction.h"
#include "game/modes/presentation/SeasonPresenters.h"
#include "game/modes/quickgame/QuickGameViewInterfaces.h"
#include "game/playbook/logic/PlaybookActions.h"

namespace VNT::Modes {

class IQuickGameView : public virtual Orvex::Presentation::IView, public IBaseSeasonView {
 public:
  virtual void SetPlayMatchByVideoInteractable(bool isInteractable) = 0;
  virtual void SetPlayMatchByVideoAllowed(bool isActive) = 0;
  virtual void SetPlayMatchInteractable(bool isInteractable) = 0;
  virtual void DidLoadData(const SeasonViewModelPtr& seasonViewModel) = 0;
  void DidFailToLoadData() override = 0;
  virtual void WillPlayMatch() = 0;
  virtual void DidPlayMatch() = 0;
  virtual void DidFailToPlayMatch() = 0;
  virtual void WillRefreshOpponent() = 0;
  virtual void DidRefreshOpponent() = 0;
  virtual void DidFailToRefreshOpponent() = 0;
  virtual void DidFailToOpenPickOpponent() = 0;
  virtual void DidFailToOpenRewardTrack() = 0;
};

class IQuickGamePresenter : public virtual Orvex::Presentation::IPresenter<IQuickGameView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> PlayMatchByProductAsync(std::int64_t productId, std::int64_t priceId) = 0;
  virtual Engine::Task<void> PlayMatchByVideoAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) = 0;
  virtual Engine::Task<void> RefreshOpponentAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) = 0;
  virtual Engine::Task<void> OpenRewardTrackAsync() = 0;
  virtual void SetMatchExperienceEnabled(bool isEnabled) = 0;
};

struct QuickGameConstants {
  static constexpr MatchMode matchMode = MatchMode::QuickGame;
  static constexpr std::int64_t ticketCurrencyId = 3;
  static constexpr const char* loadingScreenStyle = "quickgame";
  static constexpr const char* skipMatchExperiencePreference = "toggle_skipmatchexperience";
  static constexpr const char* videoEnabledVariable = "RV.Energy.isEnabled";
  static constexpr const char* formationTable = "Formations";
};

// Has the server play one fixture and yields the played match.
using SimulateTask = std::function<Engine::Task<MatchPtr>(const FixturePtr&)>;

class QuickGamePresenter final : public BaseSeasonPresenter<IQuickGameView>,
                                 public IQuickGamePresenter,
                                 public Orvex::Economy::IBalanceUpdateListener,
                                 public Orvex::Economy::IBalanceReplenishmentUpdateListener,
                                 public Orvex::Core::ISubscriber<FixtureUpdatedMessage> {
  using Base = BaseSeasonPresenter<IQuickGameView>;

 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime, Account::IUser,
                        Account::IFranchise, ISeasonGetAction, ISeasonViewModelMapper, IFixtureGetPendingAction,
                        IFixtureSimulateByCurrencyAction, IFixtureSimulateByVideoAction, IFixtureRefreshByVideoAction,
                        Playbook::IActiveTacticsHasRequiredFormationAction, Orvex::Core::IRemoteConfigCollection,
                        Orvex::Economy::IUserBalances, Orvex::Core::IPlayerPrefWrapper, IMatchGetFirstRecentAction, IMatchPlayedAction,
                        Orvex::Presentation::UINavigationController>;

  QuickGamePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                     std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IUser> user,
                     std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ISeasonGetAction> seasonGetAction,
                     std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                     std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
                     std::shared_ptr<IFixtureSimulateByCurrencyAction> fixtureSimulateByCurrencyAction,
                     std::shared_ptr<IFixtureSimulateByVideoAction> fixtureSimulateByVideoAction,
                     std::shared_ptr<IFixtureRefreshByVideoAction> fixtureRefreshByVideoAction,
                     std::shared_ptr<Playbook::IActiveTacticsHasRequiredFormationAction> activeTacticsHasRequiredFormationAction,
                     std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                     std::shared_ptr<Orvex::Economy::IUserBalances> userBalances,
                     std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
                     std::shared_ptr<IMatchGetFirstRecentAction> matchGetFirstRecentAction,
                     std::shared_ptr<IMatchPlayedAction> matchPlayedAction,
                     std::shared_ptr<Orvex::Presentation::UINavigationController> navigationController);

  void Bind(std::shared_ptr<IQuickGameView> view) override;
  void Unbind() override;

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> PlayMatchByProductAsync(std::int64_t productId, std::int64_t priceId) override;
  Engine::Task<void> PlayMatchByVideoAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) override;
  Engine::Task<void> RefreshOpponentAsync(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) override;
  Engine::Task<void> OpenRewardTrackAsync() override;
  void SetMatchExperienceEnabled(bool isEnabled) override;

  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel, std::int64_t amount) override;
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) override;
  void OnMessage(const FixtureUpdatedMessage& message) override;
  using Base::OnMessage;

  bool skipMatchExperience() const noexcept { return _skipMatchExperience; }

 protected:
  MatchMode GetMatchMode() override { return QuickGameConstants::matchMode; }
  Engine::Task<void> StateChangedTo(SeasonState state) override;
  void OnSeasonUpdated() override;
  Engine::Task<void> OnSeasonClaimedAsync() override;

 private:
  Engine::Task<void> PlayMatchAsync(SimulateTask simulateTask, bool validateFormations);
  Engine::Task<void> InstantPlayAsync(SimulateTask simulateTask);
  Engine::Task<void> OpenMatchExperienceAsync(SimulateTask simulateTask);
  Engine::Task<void> OpenPickOpponentAsync();
  void TogglePlayMatch(const Orvex::Economy::BalanceViewModelPtr& balanceViewModel);
  void ShowFormationAlert(SimulateTask simulateTask);
  bool CanOpenRewardTrack() const;
  void ToggleLoadScreen(bool isVisible, bool animated, std::function<void()> onComplete);
  // Reads the pending fixtures and plays the first; fails when there is none.
  Engine::Task<MatchPtr> SimulateFirstPending(SimulateTask simulateTask);
  Engine::Task<MatchWithParticipants> SimulateAndReadBack(SimulateTask simulateTask);
  Engine::Task<FixtureList> GetPending();
  std::int64_t FranchiseId() const;
  std::int64_t UserId() const;
  std::shared_ptr<QuickGamePresenter> SharedSelf();

  std::shared_ptr<IFixtureSimulateByCurrencyAction> _fixtureSimulateByCurrencyAction;
  std::shared_ptr<IFixtureSimulateByVideoAction> _fixtureSimulateByVideoAction;
  std::shared_ptr<IFixtureRefreshByVideoAction> _fixtureRefreshByVideoAction;
  std::shared_ptr<Playbook::IActiveTacticsHasRequiredFormationAction> _activeTacticsHasRequiredFormationAction;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  std::shared_ptr<Orvex::Economy::IUserBalances> _userBalances;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::shared_ptr<IMatchGetFirstRecentAction> _matchGetFirstRecentAction;
  std::shared_ptr<IMatchPlayedAction> _matchPlayedAction;
  // Only inspected; held weakly so the stack, its screen and this presenter form no cycle.
  std::weak_ptr<Orvex::Presentation::UINavigationController> _navigationController;
  Orvex::Economy::BalanceViewModelPtr _balanceViewModel;
  bool _skipMatchExperience = false;
};

// The video placement of the product's first price with that id, or none when the product, the
// price or its currency definition is missing.
std::optional<std::string> VideoPlacement(const Orvex::Economy::ProductViewModelPtr& product, std::int64_t priceId);

}  // namespace VNT::Modes
