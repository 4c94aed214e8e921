/*
 * Declares two dashboard tiles, each split into a view interface, a presenter, a view and a
 * controller, and one standalone seed view. The controller starts the load, the presenter turns
 * services' results into view models, and the view spreads them over its editor-assigned
 * components. Presenters know their view only through its interface and keep no loaded data
 * between calls.
 */
#pragma once
// The league dashboard's play-off tiles.
//
// MatchPlayOffTilePresenter::LoadDataAsync  standings, franchises, the own format and users
//   together; the model (19 below week 20, else the league week; the own conference), the own
//   standing mapped (the first of the own franchise; none fails the load), then DidLoadData(model,
//   franchise, standing, week, week < 19, eliminated, week == 23). Failures: DidFailToLoadData.
// MatchPlayOffTileView  the status by the first matching rule:
//   play-offs: eliminated -> eliminated; week 23 -> winner; else competing
//   season: week 1 -> competing sprite, week-zero text; seed above 7 -> eliminated sprite and
//           colour, ineligible text; seed 6 or 7 -> danger-zone sprite and text, winner colour;
//           else the eligible text in the competing colour, the image left as it is
// MatchPlayOffsSeedOneTilePresenter::LoadDataAsync  the own upcoming match and format together; the
//   match mapped (none fails the load) and styled (19, own conference).
// MatchPlayOffsSeedOneTileView  the match, its home side with its strength, the style; fades in.
// MatchPlayOffFranchiseSeedView  a standing with its franchise and an eliminated overlay.
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/styling/TextColorStyleDefinition.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/leagues/screens/presentation/PlayOffConferenceBindings.h"
#include "game/leagues/screens/presentation/StandingBindings.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

// The presenter's only way to the tile, which keeps status texts, sprites and colours out of the
// loading code.
class IMatchPlayOffTileView : public virtual Orvex::Presentation::IView {
 public:
  // The week is the raw league week, while the model holds one raised to at least 19: in week 5
  // the view gets 5 and the model 19. isEliminated and isLeagueEnded matter only when isPlayoffs
  // is false.
  virtual void DidLoadData(std::shared_ptr<Match::MatchPlayOffViewModel> model, std::shared_ptr<Account::FranchiseViewModel> franchise,
                           StandingViewModelPtr standing, std::int32_t week, bool isPlayoffs, bool isEliminated,
                           bool isLeagueEnded) = 0;
};

class IMatchPlayOffTilePresenter : public virtual Orvex::Presentation::IPresenter<IMatchPlayOffTileView> {
 public:
  // The outcome is reported through the bound view; a missing league completes the task normally
  // after reporting the failure.
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// Its members are services only, so every load starts afresh from the league and franchise current
// at that moment.
class MatchPlayOffTilePresenter final : public Orvex::Presentation::Presenter<IMatchPlayOffTileView>, public IMatchPlayOffTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IStandingViewModelMapper, ILeague, Account::IFranchise,
                                         IStandingGetAllAction, IFranchiseGetAllInLeagueAction,
                                         IFranchiseFormatGetAllInLeagueByFranchiseAction, IUserGetAllInLeagueAction>;
  // The parameters stand in the same order as the types in Dependencies; keep the two lists in
  // step.
  MatchPlayOffTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IStandingViewModelMapper> mapper,
                            std::shared_ptr<ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
                            std::shared_ptr<IStandingGetAllAction> standingGetAll,
                            std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAll,
                            std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet,
                            std::shared_ptr<IUserGetAllInLeagueAction> userGetAll);

  // The qualified call matters: a plain Bind here would name this override and recurse. Unbind is
  // written the same way.
  void Bind(std::shared_ptr<IMatchPlayOffTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;

 private:
  // Joins the own standing, its franchise and the league's users into one view model. It is used
  // without a null check, as are the four actions below, so they must be supplied.
  std::shared_ptr<IStandingViewModelMapper> _mapper;
  // May be null or have no current league; both end in DidFailToLoadData before any request is
  // made.
  std::shared_ptr<ILeague> _league;
  // Read twice per load: for the own id before the requests, and for the franchise model handed to
  // the view at the end.
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IStandingGetAllAction> _standingGetAll;
  std::shared_ptr<IFranchiseGetAllInLeagueAction> _franchiseGetAll;
  // Supplies two things: the conference for the model and the elimination flag for the status.
  std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> _formatGet;
  // The users are not shown directly; they are only passed on to the standing mapper.
  std::shared_ptr<IUserGetAllInLeagueAction> _userGetAll;
};

// Stateless apart from its components: each DidLoadData rebinds everything and works out the
// status again from its arguments.
class MatchPlayOffTileView : public Orvex::Presentation::TileViewControllerView, public virtual IMatchPlayOffTileView {
 public:
  void DidLoadData(std::shared_ptr<Match::MatchPlayOffViewModel> model, std::shared_ptr<Account::FranchiseViewModel> franchise,
                   StandingViewModelPtr standing, std::int32_t week, bool isPlayoffs, bool isEliminated, bool isLeagueEnded) override;
  // Empty because the presenter never reports an empty result; a missing league or standing goes
  // to the failure path.
  void DidLoadNoData() override {}
  // Ties the interface's failure call to the tile base's own handling.
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }

  // Used before week 19, when no play-off result exists yet and the seed alone foretells the
  // outcome, except in week 1.
  void ShowDuringSeasonTileStatusText(std::int32_t seed, std::int32_t week);
  // Used from week 19 on; the seed no longer plays a part.
  void ShowPlayOffTileStatusText(bool isEliminated, bool isLeagueEnded);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<StandingBindableView> _standingBindableView;
  Engine::ComponentRef<MatchPlayOffBindableView> _matchPlayOffBindableView;
  // Keeps its last sprite when a status brings none, as the eligible one does.
  Engine::ComponentRef<Orvex::UI::UIImageView> _statusImageView;
  Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> _statusLocalizeStringEvent;
  // Receives only the colour; the wording goes through the localize component above.
  Engine::ComponentRef<Orvex::UI::UITextView> _statusTextView;
  // Shared by week 1 of the season and by a franchise still playing in the play-offs.
  std::shared_ptr<Engine::Sprite> _competingStatusSprite;
  std::shared_ptr<Engine::Sprite> _dangerZoneStatusSprite;
  // Also stands for a seed of 8 or worse during the season, before any actual elimination.
  std::shared_ptr<Engine::Sprite> _eliminatedStatusSprite;
  std::shared_ptr<Engine::Sprite> _winnerStatusSprite;
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> _competingTextColor;
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> _eliminatedTextColor;
  // Doubles as the danger-zone colour, so changing it alters both statuses.
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> _winnerTextColor;
  Engine::LocalizedString _competingLocalizedString;
  // For play-offs only; a season seed above 7 uses the ineligible text with the same sprite and
  // colour.
  Engine::LocalizedString _eliminatedLocalizedString;
  Engine::LocalizedString _winnerLocalizedString;
  Engine::LocalizedString _playOffEligibleLocalizedString;
  Engine::LocalizedString _dangerZoneLocalizedString;
  Engine::LocalizedString _playoffIneligibleLocalizedString;
  // Shown when the league week is 1, not 0.
  Engine::LocalizedString _weekZeroLocalizedString;

 private:
  // A null sprite leaves the image as it is.
  void ShowStatus(const std::shared_ptr<Engine::Sprite>& sprite, const Engine::LocalizedString& text,
                  const std::shared_ptr<Orvex::UI::TextColorStyleDefinition>& colour);
};

class MatchPlayOffTileViewController final
    : public Orvex::Presentation::TileViewController<MatchPlayOffTileView, IMatchPlayOffTileView, IMatchPlayOffTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<MatchPlayOffTileView, IMatchPlayOffTileView, IMatchPlayOffTilePresenter>;

 public:
  // Starts one load per call, after the base class has done its own set-up.
  void ViewDidLoad() override;
};

class IMatchPlayOffsSeedOneTileView : public virtual Orvex::Presentation::IView {
 public:
  // Both models come from one completed load; the style model has week 19 in every case.
  virtual void DidLoadData(Match::MatchViewModelPtr match, std::shared_ptr<Match::MatchPlayOffViewModel> playOff) = 0;
};

class IMatchPlayOffsSeedOneTilePresenter : public virtual Orvex::Presentation::IPresenter<IMatchPlayOffsSeedOneTileView> {
 public:
  // Fails through the view when there is no league, no upcoming match to map, or a request fails.
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// Unlike the play-off tile it needs no standings or user lists; the home side's details are read
// from the mapped match.
class MatchPlayOffsSeedOneTilePresenter final : public Orvex::Presentation::Presenter<IMatchPlayOffsSeedOneTileView>,
                                                public IMatchPlayOffsSeedOneTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, ILeague, Account::IFranchise, IMatchInteractor,
                                         IFranchiseFormatGetAllInLeagueByFranchiseAction, Match::IMatchViewModelMapper>;
  // Again in the order of Dependencies, though the mapper comes last here and not second.
  MatchPlayOffsSeedOneTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<ILeague> league,
                                    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IMatchInteractor> interactor,
                                    std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet,
                                    std::shared_ptr<Match::IMatchViewModelMapper> mapper);

  void Bind(std::shared_ptr<IMatchPlayOffsSeedOneTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  // Asked for the own franchise's upcoming match, counted from the league's current week.
  std::shared_ptr<IMatchInteractor> _interactor;
  // Only the conference is read from the format; elimination has no effect on this tile.
  std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> _formatGet;
  // Raises on an empty record, and that exception is what turns a missing match into the failure
  // state.
  std::shared_ptr<Match::IMatchViewModelMapper> _mapper;
};

// Shows the match as a whole and breaks out only the home side into separate components, each of
// which may be left unassigned.
class MatchPlayOffsSeedOneTileView : public Orvex::Presentation::TileViewControllerView, public virtual IMatchPlayOffsSeedOneTileView {
 public:
  void DidLoadData(Match::MatchViewModelPtr match, std::shared_ptr<Match::MatchPlayOffViewModel> playOff) override;
  // Empty for the same reason as in the play-off tile: a load without a match counts as failed.
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Match::MatchBindableView> _matchBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _homeFranchiseBindableView;
  // Takes the standing carried by the match, not one from a separate request.
  Engine::ComponentRef<StandingBindableView> _homeStandingBindableView;
  Engine::ComponentRef<Account::UserBindableView> _homeUserBindableView;
  // A view controller rather than a bindable view, so it is given the home franchise through
  // SetFranchise.
  Engine::ComponentRef<UI::UserStrengthViewController> _homeStrengthViewController;
  Engine::ComponentRef<MatchPlayOffBindableView> _matchPlayOffBindableView;
};

class MatchPlayOffsSeedOneTileViewController final
    : public Orvex::Presentation::TileViewController<MatchPlayOffsSeedOneTileView, IMatchPlayOffsSeedOneTileView,
                                                     IMatchPlayOffsSeedOneTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<MatchPlayOffsSeedOneTileView, IMatchPlayOffsSeedOneTileView,
                                                       IMatchPlayOffsSeedOneTilePresenter>;

 public:
  // Does not wait for the load; the content fades in once DidLoadData has run.
  void ViewDidLoad() override;
};

// A building block for templates: a standing with its franchise and an eliminated overlay.
class MatchPlayOffFranchiseSeedView : public Orvex::UI::UIView {
 public:
  // Needs just the standing, because the franchise is reached through it; null is accepted.
  void Bind(const StandingViewModelPtr& model);
  // Independent of Bind: binding another standing does not reset the overlay, so a reused view
  // needs both calls.
  void SetEliminated(bool value);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _eliminatedCanvasGroup;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<StandingBindableView> _standingBindableView;
};

}  // namespace VNT::Leagues
