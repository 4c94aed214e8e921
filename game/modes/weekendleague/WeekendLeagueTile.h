#pragma once
// The weekend league tile: every second it works out the league's phase for the franchise and shows
// it with the balance that matters (league tokens while registered or playing, qualification points
// otherwise) and the reward-track progress; a tap opens the phase's screen.
//
//   phase     first that holds: "Season.WeekendLeague.Active" off → ComingSoon; tier level above
//             9 → Locked; no season or no qualification-point balance → Unavailable; registered:
//             before the start Registered, running Active, ended Claim; points at least the
//             registration product's first price → Registerable; no window active → Open, else
//             Unavailable
//   load      dropped while one runs; the season through the task policy (none: no data), the
//             steps, both balances, the phase at the server's now, the step pair (current and next,
//             or previous and current at the top rank); the running mark cleared on every ending
//   reloads   a tick whose phase differs (not while loading), a tier change, weekend-league joined,
//             claimed and updated seasons, a balance or refill update of the shown balance's currency
//   tap       Unavailable, Open, Registerable, Registered → registration; Active → the weekend
//             league screen; Claim → the reward claim; Locked → the locked explanation
//
// A registration product without a price is never Registerable (logged once per load). Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/SeasonRewardTrackViews.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/modes/weekendleague/WeekendLeagueSmallViews.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

class IWeekendLeagueTileView : public virtual Orvex::Presentation::IView {
 public:
  enum class ViewState : std::int32_t {
    Unavailable = 0,
    Open = 1,
    Registerable = 2,
    Registered = 3,
    Active = 4,
    Claim = 5,
    Locked = 6,
    ComingSoon = 7,
  };
  // The part of the tile shown in exactly these phases.
  struct ViewStateElement {
    std::vector<ViewState> viewStates;
    Engine::GameObject* element = nullptr;
  };

  virtual void DidLoadData(ViewState viewState, const SeasonViewModelPtr& viewModel, const Orvex::Economy::BalanceViewModelPtr& balanceViewModel,
                           const SeasonRewardTrackRewardViewModelPtr& currentModel, const SeasonRewardTrackRewardViewModelPtr& nextModel) = 0;
};

class IWeekendLeagueTilePresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual void HandleOnTileTap() = 0;
  virtual void SetProductViewModel(const Orvex::Economy::ProductViewModelPtr& productViewModel) = 0;
};

class WeekendLeagueTilePresenter final : public Orvex::Presentation::Presenter<IWeekendLeagueTileView>,
                                         public IWeekendLeagueTilePresenter,
                                         public Orvex::Core::ITimestampTickListener,
                                         public Orvex::Economy::IBalanceUpdateListener,
                                         public Orvex::Economy::IBalanceReplenishmentUpdateListener,
                                         public Orvex::Core::ISubscriber<SeasonJoinedMessage>,
                                         public Orvex::Core::ISubscriber<SeasonUpdatedMessage>,
                                         public Orvex::Core::ISubscriber<SeasonClaimedMessage> {
 public:
  using ViewState = IWeekendLeagueTileView::ViewState;
  static constexpr const char* activeVariable = "Season.WeekendLeague.Active";
  static constexpr std::int64_t leagueTokenCurrencyId = 17;
  static constexpr std::int64_t qualificationPointsCurrencyId = 18;

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, Orvex::Content::ITier, Orvex::Economy::IUserBalances, ISeasonGetAction,
                        ISeasonViewModelMapper, ISeasonRewardTrackRewardViewModelMapper, Orvex::Core::IServerDateTime,
                        Orvex::Core::ITimestampTicker, Orvex::Core::IRemoteConfigCollection, ISeasonRewardTrackDefinitionCollection>;
  WeekendLeagueTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                             std::shared_ptr<Orvex::Content::ITier> tier, std::shared_ptr<Orvex::Economy::IUserBalances> userBalances,
                             std::shared_ptr<ISeasonGetAction> seasonGetAction, std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                             std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> seasonRewardTrackRewardViewModelMapper,
                             std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                             std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                             std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                             std::shared_ptr<ISeasonRewardTrackDefinitionCollection> seasonRewardTrackDefinitionCollection)
      : Presenter(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _tier(std::move(tier)),
        _userBalances(std::move(userBalances)),
        _seasonGetAction(std::move(seasonGetAction)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)),
        _seasonRewardTrackRewardViewModelMapper(std::move(seasonRewardTrackRewardViewModelMapper)),
        _serverDateTime(std::move(serverDateTime)),
        _timestampTicker(std::move(timestampTicker)),
        _remoteConfigCollection(std::move(remoteConfigCollection)),
        _seasonRewardTrackDefinitionCollection(std::move(seasonRewardTrackDefinitionCollection)) {}

  void Bind(std::shared_ptr<IWeekendLeagueTileView> view) override;
  void Unbind() override;

  Engine::Task<void> LoadDataAsync() override;
  void HandleOnTileTap() override;
  void SetProductViewModel(const Orvex::Economy::ProductViewModelPtr& productViewModel) override;

  void Tick(std::int64_t timestamp) override;
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel, std::int64_t amount) override;
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) override;
  void OnMessage(const SeasonJoinedMessage& message) override;
  void OnMessage(const SeasonUpdatedMessage& message) override;
  void OnMessage(const SeasonClaimedMessage& message) override;

  ViewState GetViewState(std::int64_t timestamp);
  ViewState viewState() const noexcept { return _viewState; }
  bool isLoading() const noexcept { return _isLoading; }

 private:
  Orvex::Economy::BalanceViewModelPtr BalanceFor(ViewState state) const;
  void ReloadForBalance(const Orvex::Economy::BalanceViewModelPtr& viewModel);
  std::shared_ptr<WeekendLeagueTilePresenter> SharedSelf();

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<Orvex::Economy::IUserBalances> _userBalances;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> _seasonRewardTrackRewardViewModelMapper;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  std::shared_ptr<ISeasonRewardTrackDefinitionCollection> _seasonRewardTrackDefinitionCollection;
  ViewState _viewState = ViewState::Unavailable;
  SeasonViewModelPtr _seasonViewModel;
  Orvex::Economy::BalanceViewModelPtr _leagueTokenBalanceViewModel;
  Orvex::Economy::BalanceViewModelPtr _qualificationPointsBalanceViewModel;
  Orvex::Economy::ProductViewModelPtr _leagueRegistrationProductViewModel;
  bool _isLoading = false;
  bool _priceMissingLogged = false;
  std::optional<Engine::Event<std::int32_t, std::int32_t>::Token> _tierToken;
};

// Each element shown exactly in its phases (all hidden on waking); the Highlighted style in Claim;
// the season, the step pair, the availability and the balance bound; in Claim the reached rank's
// rewards in the slots (current's while a next step exists, else next's, the top rank's).
class WeekendLeagueTileView : public Orvex::Presentation::TileViewControllerView, public virtual IWeekendLeagueTileView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  std::vector<ViewStateElement> _viewStateElements;
  std::vector<Engine::ComponentRef<Orvex::Content::RewardBindableView>> _rewardBindableView;
  Engine::ComponentRef<WeekendLeagueMatchAvailabilityView> _weekendLeagueMatchAvailabilityView;
  Engine::ComponentRef<SeasonBindableView> _seasonBindableView;
  Engine::ComponentRef<SeasonRewardTracksRewardBindableView> seasonRewardTracksRewardBindableView;
  Engine::ComponentRef<Orvex::Economy::BalanceBindableView> _balanceBindableView;
  Orvex::Economy::ProductIdentifier _product;

  const Orvex::Economy::ProductIdentifier& Product() const noexcept { return _product; }

  void DidLoadData(ViewState viewState, const SeasonViewModelPtr& viewModel, const Orvex::Economy::BalanceViewModelPtr& balanceViewModel,
                   const SeasonRewardTrackRewardViewModelPtr& currentModel, const SeasonRewardTrackRewardViewModelPtr& nextModel) override;

 protected:
  void Awake() override;
};

class WeekendLeagueTileViewController final
    : public Orvex::Presentation::TileViewController<WeekendLeagueTileView, IWeekendLeagueTileView, IWeekendLeagueTilePresenter> {
 public:
  void ViewDidLoad() override;
  void HandleOnTileTap() override;
};

}  // namespace VNT::Modes
