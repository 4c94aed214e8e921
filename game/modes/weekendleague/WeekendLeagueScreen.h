#pragma once
// The weekend league screen: WeekendLeaguePresenter over IWeekendLeagueView, WeekendLeagueView and
// WeekendLeagueViewController. The screen of a registered franchise: its season, how many matches
// its league tokens allow, the play button and the replay/skip toggle; it closes itself once the
// season has ended.
//
//   load          the season through the task policy (none: no data), the screen currency's
//                 balance, then the availability: while the season allows matches, play when
//                 tokens are held and "games left" when the next refill comes before the end
//   play          the preference "toggle_skipmatchexperience" read anew; loading (the loading
//                 screen "weekendleague" when watching, whose appearance announces the result;
//                 the busy button when skipping); the first pending fixture played with a ticket
//                 of the product and price; then the queue "WeekendLeague" (not animated) or
//                 "WeekendLeague_Skip" (animated) with the presenter's token: generated → loading
//                 ends, menu paused; completed → the result when skipping, menu resumed
//   season end    each tick while bound: calendar, comparison and reward track removed animated,
//                 then this screen not animated
//   reloads       a league-token refill update; a weekend-league SeasonUpdatedMessage after the
//                 first load
//
// Beyond the plain road: a failing pending-fixture read is logged and ends the loading state with
// the failure hook (no toast); a queue that ends before it generated (cancelled by unbinding,
// failed) ends the loading state too; without a balance of the currency nothing is playable. The
// skip choice read at the start of a play holds for that whole play. Main thread only; the
// presenter is made anew for each screen.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/contracts/IView.h"
#include "game/modes/logic/FixtureActions.h"
#include "game/modes/logic/FixturePlayActions.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/modes/weekendleague/WeekendLeagueSmallViews.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/ui/kit/KitComponents.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

struct VNTModesWeekendLeaguePresentationConstants {
  static constexpr const char* styleIdentifier = "weekendleague";  // the loading screen of a watched match
  static constexpr std::int32_t requiredTierLevel = 9;             // locked while the tier's level is above it
  static constexpr std::int64_t leagueTokenCurrencyId = 17;
};

class IWeekendLeagueView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const Orvex::Economy::BalanceViewModelPtr& balanceViewModel, const SeasonViewModelPtr& seasonViewModel,
                           bool seasonEnded) = 0;
  virtual void UpdateSimulateAvailable(bool simulateAvailable, bool hasGamesLeft) = 0;
  virtual void ShowActivityIndicator(bool isLoading) = 0;
};

class IWeekendLeaguePresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t currencyId) = 0;
  virtual Engine::Task<void> SimulateMatchAsync(std::int64_t productDefinition, std::int64_t priceId) = 0;
  virtual void SetSkipMatchExperience(bool isEnabled) = 0;
};

class WeekendLeaguePresenter final : public Orvex::Presentation::Presenter<IWeekendLeagueView>,
                                     public IWeekendLeaguePresenter,
                                     public Orvex::Core::ITimestampTickListener,
                                     public Orvex::Economy::IBalanceReplenishmentUpdateListener,
                                     public Orvex::Core::ISubscriber<SeasonUpdatedMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::IMessageBus, Account::IFranchise, Account::IUser, ISeasonGetAction,
                        Orvex::Economy::IUserBalances, IFixtureSimulateByCurrencyAction, IFixtureGetPendingAction, ISeasonViewModelMapper,
                        Orvex::Core::IServerDateTime, Orvex::Core::ITimestampTicker>;

  WeekendLeaguePresenter(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                         std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IUser> user,
                         std::shared_ptr<ISeasonGetAction> seasonGetAction, std::shared_ptr<Orvex::Economy::IUserBalances> userBalances,
                         std::shared_ptr<IFixtureSimulateByCurrencyAction> simulateByCurrencyAction,
                         std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
                         std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                         std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                         std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker);

  void Bind(std::shared_ptr<IWeekendLeagueView> view) override;
  void Unbind() override;

  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override;
  Engine::Task<void> SimulateMatchAsync(std::int64_t productDefinition, std::int64_t priceId) override;
  void SetSkipMatchExperience(bool isEnabled) override;

  void Tick(std::int64_t timestamp) override;
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) override;
  void OnMessage(const SeasonUpdatedMessage& message) override;

  const SeasonViewModelPtr& seasonViewModel() const noexcept { return _seasonViewModel; }
  const Orvex::Economy::BalanceViewModelPtr& balanceViewModel() const noexcept { return _balanceViewModel; }
  bool skipMatchExperience() const noexcept { return _skipMatchExperience; }

 private:
  void UpdateSimulateAvailable();
  // Loading of one play; `skipping` is the choice that play started with.
  void ShowLoading(bool isLoading, bool skipping);
  void FailPlay(bool skipping);
  std::int64_t FranchiseId() const;
  std::int64_t UserId() const;
  std::shared_ptr<WeekendLeaguePresenter> SharedSelf();

  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<Orvex::Economy::IUserBalances> _userBalances;
  std::shared_ptr<IFixtureSimulateByCurrencyAction> _simulateByCurrencyAction;
  std::shared_ptr<IFixtureGetPendingAction> _fixtureGetPendingAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  SeasonViewModelPtr _seasonViewModel;
  Orvex::Economy::BalanceViewModelPtr _balanceViewModel;
  std::int64_t _currencyId = 0;  // of the last load, for a reload without a balance
  bool _skipMatchExperience = false;
};

// WeekendLeagueView (parts set in the template): both texts hidden at once on waking; the
// availability view configured unless the season has ended, the season bound; the play button
// interactable exactly when a match can be played; the opponent-amount text shown exactly when
// games are left, the season-is-ending text when neither (no fade); the busy indicator on the
// play button while a skipped match is played.
class WeekendLeagueView : public Orvex::Presentation::BaseViewControllerView, public virtual IWeekendLeagueView {
 public:
  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Shop::ProductButton> simulateFixtureButton;
  Engine::ComponentRef<Engine::CanvasGroup> _playOpponentAmountTextViewCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _playSeasonIsEndingTextViewCanvasGroup;
  Engine::ComponentRef<WeekendLeagueMatchAvailabilityView> _matchAvailabilityView;
  Engine::ComponentRef<UI::VNTPlayerPrefToggleView> skipMatchExperiencePlayerPrefToggleView;
  Engine::ComponentRef<SeasonBindableView> _seasonBindableView;

  void DidLoadData(const Orvex::Economy::BalanceViewModelPtr& balanceViewModel, const SeasonViewModelPtr& seasonViewModel,
                   bool seasonEnded) override;
  void UpdateSimulateAvailable(bool simulateAvailable, bool hasGamesLeft) override;
  void ShowActivityIndicator(bool isLoading) override;

 protected:
  void Awake() override;
};

// Loads with its currency (the league tokens) once its view has loaded; the play button's currency
// click plays, the toggle sets the skip choice.
class WeekendLeagueViewController final
    : public Orvex::Presentation::ViewController<WeekendLeagueView, IWeekendLeagueView, IWeekendLeaguePresenter> {
 public:
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;

  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  std::shared_ptr<Shop::ProductButton> _playButton;
  std::shared_ptr<UI::VNTPlayerPrefToggleView> _toggle;
  Engine::Event<std::int64_t, std::int64_t>::Token _playToken = 0;
  Engine::Event<bool>::Token _toggleToken = 0;
};

}  // namespace VNT::Modes
