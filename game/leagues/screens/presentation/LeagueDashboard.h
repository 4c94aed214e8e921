/*
 * Declares the parts of each dashboard piece and how they are wired. A tile has a view interface,
 * a presenter interface, a presenter that talks to its view just through that interface, a view
 * holding editor-assigned component references, and a controller template that ties the three
 * types together. Presenters get their services by constructor and name them in Dependencies,
 * while views that need session objects receive them through an injected Constructor method. Event
 * tokens are stored as optionals, so an empty one means that nothing is subscribed.
 */
#pragma once
// The league tab of the dashboard: its tiles, the invite overlay and the matchmaking screen.
//
// LeagueTilePresenter::LoadDataAsync  the own standing first (no failure callback): week 19 and
//   seed 1 is DidLoadSeedOne alone. Post- and pre-season: Configure(state) alone. Otherwise the
//   upcoming match and the own format together; outside the regular season DidLoadPlayOff(week
//   max(week, 19), own conference) before DidLoadMatch; a failure DidFailToLoadData; Configure(state)
//   once the load has ended either way. Reloads on franchise and user updates while bound.
// LeagueTileView  Configure hides every state's groups and the seed-one group at once, fades in
//   those of the first entry of the state (none when the list has no entry: every panel stays
//   hidden), shows the status timer at once with that entry's text and fades the content in.
// LeagueMatchmakingTilePresenter  the run timer: none DidLoadNoData; else the shared league's
//   firstMatchTimeStamp = the run when it lies after the end of preparation, else the run + one day;
//   DidLoadData(league). Franchise and user updates hand the league to the view again.
// LeagueEndedTilePresenter  the own last match: none shows nothing; below week 19
//   ShowEndedDuringSeason(week); else ShowEndedDuringPlayoffs(week, own score > other's).
// LeagueInvitePresenter::CreateShareLinkAsync  no league: DidFailToLoadData; else a friend token
//   and LeagueExternalInviteMessage {user, token or "invalid-friend-token", league}.
// LeagueMatchMakingViewController  the reward-overview button opens its deep link with
//   {"MatchMode": 0}; LeagueGridViewController's button carries {"MatchMode": 1}.
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/presentation/Tiers.h"
#include "game/friends/logic/FriendActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueBindableView.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/screens/presentation/GameRoundView.h"
#include "game/leagues/screens/presentation/PlayOffConferenceBindings.h"
#include "game/leagues/screens/presentation/StandingBindings.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

// ---- League tile ---------------------------------------------------------------------------------

class ILeagueTileView : public virtual Orvex::Presentation::IView {
 public:
  // Comes last in a normal load, after the match data, as the implementing view fades its content
  // in here.
  virtual void Configure(LeagueState state) = 0;
  // Replaces the whole normal sequence: the presenter makes no other view call in that load.
  virtual void DidLoadSeedOne() = 0;
  virtual void DidLoadMatch(Match::MatchViewModelPtr model) = 0;
  // Has to come before DidLoadMatch in the same load, because both set the round view and the
  // match's data should remain.
  virtual void DidLoadPlayOff(std::shared_ptr<Match::MatchPlayOffViewModel> model) = 0;
};

class ILeagueTilePresenter : public virtual Orvex::Presentation::IPresenter<ILeagueTileView> {
 public:
  // The task can be dropped by the caller; results arrive through the view interface.
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// Must be owned by a shared pointer, since Bind and LoadDataAsync obtain one through Self() for
// the weak update handlers and for keeping the presenter alive while it waits.
class LeagueTilePresenter final : public Orvex::Presentation::Presenter<ILeagueTileView>, public ILeagueTilePresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, ILeague, Account::IFranchise, Account::IUser, Match::IMatchViewModelMapper,
                        IMatchInteractor, IStandingGetAllInLeagueByFranchiseAction, IFranchiseFormatGetAllInLeagueByFranchiseAction>;
  // The parameters follow the order of the types in Dependencies. Keep the two in step when a
  // service is added or removed.
  LeagueTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<ILeague> league,
                      std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IUser> user,
                      std::shared_ptr<Match::IMatchViewModelMapper> mapper, std::shared_ptr<IMatchInteractor> interactor,
                      std::shared_ptr<IStandingGetAllInLeagueByFranchiseAction> standingGet,
                      std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet);
  ~LeagueTilePresenter() override;

  // Also subscribes to user and franchise updates, replacing earlier subscriptions, so a rebind
  // needs no Unbind in between.
  void Bind(std::shared_ptr<ILeagueTileView> view) override;
  void Unbind() override;
  Engine::Task<void> LoadDataAsync() override;

 private:
  // To be awaited from LoadDataAsync only, as it does not keep the presenter alive by itself. It
  // expects a non-null league and a state other than pre- or post-season.
  Engine::Task<void> LoadGameAsync(LeagueViewModelPtr league, std::int64_t own, LeagueState state);
  void StopListening();

  // League, franchise and user may each be null: without a league nothing loads, without a
  // franchise the own id is 0, and an absent user or franchise is simply not listened to.
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Account::IUser> _user;
  // This service and the three after it are called without a null check, so they must be supplied.
  std::shared_ptr<Match::IMatchViewModelMapper> _mapper;
  std::shared_ptr<IMatchInteractor> _interactor;
  std::shared_ptr<IStandingGetAllInLeagueByFranchiseAction> _standingGet;
  std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> _formatGet;
  // Filled in Bind and emptied in StopListening; a value means that the matching handler is still
  // registered.
  std::optional<Engine::Event<>::Token> _userToken, _franchiseToken;
};

// One row of the tile's editor table, linking a league state to the panels it shows and the text
// beside its timer. LeagueTileView searches the rows in order, so a state should have one row.
struct LeagueStateData {
  // A new row stands for the regular season until another state is chosen.
  LeagueState state = LeagueState::RegularSeason;
  // May share groups with other rows: every row's groups are hidden before the chosen row's are
  // shown. Unassigned references are skipped.
  std::vector<Engine::ComponentRef<Engine::CanvasGroup>> canvasGroups;
  Engine::LocalizedString timerDescriptionLocalizedString;
};

// Displays what the presenter delivers and keeps no league data of its own. Its component
// references are optional: a missing one leaves out that piece and the rest is still shown.
class LeagueTileView : public Orvex::Presentation::TileViewControllerView, public virtual ILeagueTileView {
 public:
  void Configure(LeagueState state) override;
  void DidLoadSeedOne() override;
  void DidLoadMatch(Match::MatchViewModelPtr model) override;
  void DidLoadPlayOff(std::shared_ptr<Match::MatchPlayOffViewModel> model) override;
  // Empty by choice of behaviour: the tile keeps its present look, and the league presenter never
  // makes this call.
  void DidLoadNoData() override {}
  // Sends the interface's failure call on to the handling that the tile base class already has.
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }

  // ---- Editor data ------------------------------------------------------------------------------
  std::vector<LeagueStateData> _leagueStateData;
  // Shown by Configure only when the state has a row; it is separate from the rows' groups, so
  // hiding the panels does not cover it.
  Engine::ComponentRef<Engine::CanvasGroup> _statusTimerCanvasGroup;
  Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> _statusTimerLocalizeStringEvent;
  // Written by the seed-one, playoff and match callbacks alike, so within one load the last call
  // decides what it shows.
  Engine::ComponentRef<GameRoundView> _gameRoundView;
  // Belongs to no state row, which is why HideAllPanels hides it separately: otherwise it would
  // stay up when the tile moves on from the seed-one display.
  Engine::ComponentRef<Engine::CanvasGroup> _seedOneCanvasGroup;
  // This and the next two references show the opponent, not the player, as DidLoadMatch picks the
  // other side of the match.
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<StandingBindableView> _standingBindableView;
  Engine::ComponentRef<MatchPlayOffBindableView> _matchPlayOffBindableView;
  // Gets a franchise only if the opponent has one, so it is left as it was for a match without
  // one.
  Engine::ComponentRef<UI::UserStrengthViewController> _userStrengthViewController;

 private:
  // First step of both Configure and DidLoadSeedOne, which then show their own groups from a blank
  // tile.
  void HideAllPanels();
};

// Adds one thing to the tile template: the first load when the view has loaded. Without a
// presenter nothing is started.
class LeagueTileViewController final
    : public Orvex::Presentation::TileViewController<LeagueTileView, ILeagueTileView, ILeagueTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<LeagueTileView, ILeagueTileView, ILeagueTilePresenter>;

 public:
  void ViewDidLoad() override;
};

// ---- Matchmaking tile ----------------------------------------------------------------------------

class ILeagueMatchmakingTileView : public virtual Orvex::Presentation::IView {
 public:
  // The model can be null when the call comes from a session update, so an implementation has to
  // cope with that.
  virtual void DidLoadData(LeagueViewModelPtr model) = 0;
};

class ILeagueMatchmakingTilePresenter : public virtual Orvex::Presentation::IPresenter<ILeagueMatchmakingTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// Has two ways to reach the view: LoadDataAsync asks for the run timer and works out the first
// match time, while session updates only pass on the current league. Needs shared ownership for
// Self(), as in the league tile.
class LeagueMatchmakingTilePresenter final : public Orvex::Presentation::Presenter<ILeagueMatchmakingTileView>,
                                             public ILeagueMatchmakingTilePresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, Account::IUser, ILeague, ILeagueRunTimerGetAction>;
  LeagueMatchmakingTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                                 std::shared_ptr<Account::IUser> user, std::shared_ptr<ILeague> league,
                                 std::shared_ptr<ILeagueRunTimerGetAction> runTimerGet);
  // Ends the subscriptions if the presenter goes away while still bound.
  ~LeagueMatchmakingTilePresenter() override;

  void Bind(std::shared_ptr<ILeagueMatchmakingTileView> view) override;
  void Unbind() override;
  Engine::Task<void> LoadDataAsync() override;

 private:
  // Synchronous and without a request, so frequent session updates cost no more than a new
  // binding.
  void HandleOnUpdated();
  void StopListening();

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Account::IUser> _user;
  // The current league is modified through this service: the first match time is written into the
  // object that it hands out, and other users of that league see the change.
  std::shared_ptr<ILeague> _league;
  // Called without a null check as soon as there is a league, so it must be supplied.
  std::shared_ptr<ILeagueRunTimerGetAction> _runTimerGet;
  std::optional<Engine::Event<>::Token> _userToken, _franchiseToken;
};

class LeagueMatchmakingTileView : public Orvex::Presentation::TileViewControllerView, public virtual ILeagueMatchmakingTileView {
 public:
  // Hands the league to a single bindable view; the tile works nothing out itself.
  void DidLoadData(LeagueViewModelPtr model) override;
  // Called when there is no league or no run timer; the tile then keeps what it was showing.
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<LeagueBindableView> _leagueBindableView;
};

class LeagueMatchmakingTileViewController final
    : public Orvex::Presentation::TileViewController<LeagueMatchmakingTileView, ILeagueMatchmakingTileView,
                                                     ILeagueMatchmakingTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<LeagueMatchmakingTileView, ILeagueMatchmakingTileView,
                                                       ILeagueMatchmakingTilePresenter>;

 public:
  void ViewDidLoad() override;
};

// ---- Ended tile ----------------------------------------------------------------------------------

class ILeagueEndedTileView : public virtual Orvex::Presentation::IView {
 public:
  // For a last match before week 19. No result is passed, as the tile looks the same for a win and
  // a loss.
  virtual void ShowEndedDuringSeason(std::int32_t week) = 0;
  // didWin tells about the last match only, seen from the player's side, with a draw counted as
  // not won. It decides whether the tile becomes claimable.
  virtual void ShowEndedDuringPlayoffs(std::int32_t week, bool didWin) = 0;
};

class ILeagueEndedTilePresenter : public virtual Orvex::Presentation::IPresenter<ILeagueEndedTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// Subscribes to nothing, so Bind and Unbind just forward and no destructor is needed. The tile is
// refreshed only when LoadDataAsync is called, which its controller does once the view has loaded.
class LeagueEndedTilePresenter final : public Orvex::Presentation::Presenter<ILeagueEndedTileView>, public ILeagueEndedTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IMatchInteractor, ILeague, Account::IFranchise>;
  LeagueEndedTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IMatchInteractor> interactor,
                           std::shared_ptr<ILeague> league, std::shared_ptr<Account::IFranchise> franchise);

  void Bind(std::shared_ptr<ILeagueEndedTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;

 private:
  // Must be supplied, as it is used unchecked once a league exists. The league and the franchise
  // may be null.
  std::shared_ptr<IMatchInteractor> _interactor;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
};

// Maps a week and a result to one of a fixed set of texts, a badge and a default or claimable tile
// state. It relies on the presenter to split the weeks at 19.
class LeagueEndedTileView : public Orvex::Presentation::TileViewControllerView, public virtual ILeagueEndedTileView {
 public:
  void ShowEndedDuringSeason(std::int32_t week) override;
  void ShowEndedDuringPlayoffs(std::int32_t week, bool didWin) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> _titleLocalizeStringEvent;
  Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> _descriptionLocalizeStringEvent;
  // The badge takes the week of the last match, which for an ended league is the round in which
  // the player's run stopped.
  Engine::ComponentRef<GameRoundView> _gameRoundView;
  // Most of these are titles, one for each way a run can end, with the final having two. The last
  // two are descriptions: the eliminated text for every ending except the final, the you-are text
  // for the final, where the title completes it.
  Engine::LocalizedString _regularSeasonFinishedLocalizedString, _divisionFinishedLocalizedString, _wildcardFinishedLocalizedString,
      _championshipFinishedLocalizedString, _runnerUpLocalizedString, _worldChampionshipLocalizedString, _youAreLocalizedString,
      _eliminatedInLocalizedString;

 private:
  // This and the two helpers below check their component, so the Show methods can call them in any
  // order with references missing.
  void SetTitle(const Engine::LocalizedString& text);
  void SetDescription(const Engine::LocalizedString& text);
  void SetBadge(std::int32_t week);
};

class LeagueEndedTileViewController final
    : public Orvex::Presentation::TileViewController<LeagueEndedTileView, ILeagueEndedTileView, ILeagueEndedTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<LeagueEndedTileView, ILeagueEndedTileView, ILeagueEndedTilePresenter>;

 public:
  void ViewDidLoad() override;
};

// ---- Join tile -----------------------------------------------------------------------------------

class ILeagueJoinTileView : public virtual Orvex::Presentation::IView {};
// Has no load method, because the tile's only content, the tier, is bound by the view itself.
class ILeagueJoinTilePresenter : public virtual Orvex::Presentation::IPresenter<ILeagueJoinTileView> {};

class LeagueJoinTilePresenter final : public Orvex::Presentation::Presenter<ILeagueJoinTileView>, public ILeagueJoinTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit LeagueJoinTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
  void Bind(std::shared_ptr<ILeagueJoinTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
};

// Follows the tier on its own instead of through the presenter: Awake runs the injection, binds
// the current tier and subscribes to changes, and OnDestroy undoes that.
class LeagueJoinTileView : public Orvex::Presentation::TileViewControllerView,
                           public virtual ILeagueJoinTileView,
                           public Orvex::Core::IInjectable {
 public:
  // An injection entry point and not a C++ constructor. It runs from within Awake, so _tier is
  // null before that.
  void Constructor(std::shared_ptr<Orvex::Content::ITier> tier) { _tier = std::move(tier); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Content::TierBindableView> _tierBindableView;

 protected:
  // Registers Constructor with the injection system; if this is left out, _tier is never set and
  // Awake stops before binding anything.
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override { methods.Add(&LeagueJoinTileView::Constructor); }
  void Awake() override;
  void OnDestroy() override;

 private:
  // Used for the first display and for every later tier change, so both read the tier in the same
  // way.
  void BindTier();

  std::shared_ptr<Orvex::Content::ITier> _tier;
  // The token type must match the tier event with its two integer values, unlike the parameterless
  // events used elsewhere in these classes.
  std::optional<Engine::Event<std::int32_t, std::int32_t>::Token> _tierToken;
};

// Needs no ViewDidLoad override, since its presenter has nothing to load.
class LeagueJoinTileViewController final
    : public Orvex::Presentation::TileViewController<LeagueJoinTileView, ILeagueJoinTileView, ILeagueJoinTilePresenter> {};

// ---- Invite overlay ------------------------------------------------------------------------------

class ILeagueInviteView : public virtual Orvex::Presentation::IView {};

class ILeagueInvitePresenter : public virtual Orvex::Presentation::IPresenter<ILeagueInviteView> {
 public:
  // Success is not reported to the view: the invitation goes out as a message on the bus, and only
  // failure comes back through DidFailToLoadData.
  virtual Engine::Task<void> CreateShareLinkAsync() = 0;
};

class LeagueInvitePresenter final : public Orvex::Presentation::Presenter<ILeagueInviteView>, public ILeagueInvitePresenter {
 public:
  // Sent in place of an empty token. A receiver that needs a real friend token has to compare
  // against this text, as testing for an empty one would not find it.
  static constexpr const char* kInvalidFriendToken = "invalid-friend-token";
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Friends::IFriendGenerateTokenAction, Account::IUser, ILeague>;
  LeagueInvitePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Friends::IFriendGenerateTokenAction> tokenAction,
                        std::shared_ptr<Account::IUser> user, std::shared_ptr<ILeague> league);

  void Bind(std::shared_ptr<ILeagueInviteView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> CreateShareLinkAsync() override;

 private:
  // Must be supplied, while the user and league may be null: a missing user gives id 0 in the
  // message, a missing league counts as a failure.
  std::shared_ptr<Friends::IFriendGenerateTokenAction> _tokenAction;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<ILeague> _league;
};

class LeagueInviteView : public Orvex::Presentation::BaseViewControllerView, public virtual ILeagueInviteView {
 public:
  // Writes to the log instead of using a tile's failure handling, as this view is an overlay and
  // not a tile.
  void DidFailToLoadData() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> inviteButton;
};

// Connects the button to the presenter: the click handler is added in Awake, removed in OnDestroy,
// and starts a new request per click.
class LeagueInviteViewController final
    : public Orvex::Presentation::BaseOverlayViewController<LeagueInviteView, ILeagueInviteView, ILeagueInvitePresenter> {
  using Base = Orvex::Presentation::BaseOverlayViewController<LeagueInviteView, ILeagueInviteView, ILeagueInvitePresenter>;

 public:
  void HandleOnInviteButtonClicked();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Empty when the view had no button in Awake, in which case OnDestroy has nothing to remove.
  std::optional<Engine::Event<>::Token> _clickToken;
};

// ---- Matchmaking screen --------------------------------------------------------------------------

class LeagueMatchMakingView : public Orvex::Presentation::BaseViewControllerView, public Orvex::Core::IInjectable {
 public:
  // Called by the injection step within Awake; both members are null until then, and Awake binds
  // null for one that stays so.
  void Constructor(std::shared_ptr<Orvex::Content::ITier> tier, std::shared_ptr<ILeague> league) {
    _tier = std::move(tier);
    _league = std::move(league);
  }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> rewardOverviewButton;
  Engine::ComponentRef<LeagueBindableView> _leagueBindableView;
  Engine::ComponentRef<Orvex::Content::TierBindableView> _tierBindableView;

 protected:
  // Makes the injection step find Constructor; without it both bindable views would be given null.
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override { methods.Add(&LeagueMatchMakingView::Constructor); }
  void Awake() override;

 private:
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<ILeague> _league;
};

// Handles the one action of the screen, opening the reward overview. The target is set in the
// editor and the payload is built on each click.
class LeagueMatchMakingViewController final : public Orvex::Presentation::ModalViewController<LeagueMatchMakingView> {
  using Base = Orvex::Presentation::ModalViewController<LeagueMatchMakingView>;

 public:
  void ViewDidLoad() override;
  void HandleDeepLinkRewardOverView();

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _rewardOverviewDeeplinkDefinition;

 private:
  // Also marks that the click handler is in place, so a repeated ViewDidLoad does not add another.
  std::optional<Engine::Event<>::Token> _clickToken;
};

// ---- Grids ---------------------------------------------------------------------------------------

// The league grid's own view type, by which a route names the grid.
class LeagueGridView final : public Orvex::Presentation::GridView {};

// Prepares the payload of its reward button after the base grid has loaded, and leaves it out if
// no button is assigned.
class LeagueGridViewController final : public Orvex::Presentation::GridViewController {
 public:
  void ViewDidLoad() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _rewardOverviewDeeplinkButton;
};

// Adds no behaviour to the base grid; it is a type of its own by which the franchise grid can be
// told from the league grid.
class FranchiseGridViewController final : public Orvex::Presentation::GridViewController {};

}  // namespace VNT::Leagues
