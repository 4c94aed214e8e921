/*
 * Plugs the league screens into start-up through three hooks, each of which fills a different
 * registry. RegisterPresentation binds presenter interfaces in the dependency container,
 * RegisterTemplates ties view contracts to concrete views and calls the screens' template
 * functions, and RegisterAssetTypes announces configuration types. A route names a view contract,
 * the view type registry leads from it to the concrete view, and the presenter behind that view
 * comes from the container. The module holds no state between the hooks.
 */
#include "game/leagues/screens/bootstrap/LeagueScreensModule.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/leagues/screens/bootstrap/LeagueOverlayAssetTypes.h"
#include "game/leagues/screens/presentation/FranchiseCompare.h"
#include "game/leagues/screens/presentation/FranchiseNameChangePresenter.h"
#include "game/leagues/screens/presentation/FranchiseNameChangeTemplate.h"
#include "game/leagues/screens/presentation/HomeTemplates.h"
#include "game/leagues/screens/presentation/LeagueDashboard.h"
#include "game/leagues/screens/presentation/LeagueScreenTemplates.h"
#include "game/leagues/screens/presentation/LeagueTabTemplates.h"
#include "game/leagues/screens/presentation/LeagueResultPresenters.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/weekendleague/WeekendLeagueMatchExperienceOverlayDefinition.h"
#include "game/leagues/screens/presentation/MatchCalendar.h"
#include "game/leagues/screens/presentation/MatchCalendarTile.h"
#include "game/leagues/screens/presentation/MatchDropdown.h"
#include "game/leagues/screens/presentation/MatchExperienceOverlays.h"
#include "game/leagues/screens/presentation/MatchLineupTab.h"
#include "game/leagues/screens/presentation/MatchList.h"
#include "game/leagues/screens/presentation/MatchPlayOff.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/leagues/screens/presentation/MatchStatisticsTab.h"
#include "game/leagues/screens/presentation/MatchTiles.h"
#include "game/leagues/screens/presentation/PlayOffProgression.h"
#include "game/leagues/screens/presentation/PlayOffTiles.h"
#include "game/leagues/screens/presentation/QuickGameTemplates.h"
#include "game/leagues/screens/presentation/SeasonEndTemplates.h"
#include "game/leagues/screens/presentation/StandingList.h"
#include "game/leagues/screens/presentation/WeekendLeagueTemplates.h"

namespace VNT::Leagues {

// Only the interface-to-class pairs are recorded here. What the constructors ask for has to be
// registered as well before the first resolve: FranchiseComparePresenter, for one, takes an
// ILeague, which VNTModesLeaguePresentationDependencyRegistrator supplies.
void LeagueScreensModule::RegisterPresentation(Startup::GameModule::Container& container) {
  using Orvex::Core::DependencyScope;
  container.Register<ILeagueResultTilePresenter, LeagueResultTilePresenter>(DependencyScope::PerResolve);
  // The interface is a template over the view model, so this binding answers only for the
  // franchise rename; a name change for another view model would be a different interface with its
  // own registration.
  container.Register<Profile::INameChangePresenter<Account::FranchiseViewModel>, FranchiseNameChangePresenter>(
      DependencyScope::PerResolve);
  container.Register<IMatchReportTabPresenter, MatchReportTabPresenter>(DependencyScope::PerResolve);
  container.Register<IMatchStatisticsPresenter, MatchStatisticsPresenter>(DependencyScope::PerResolve);
  container.Register<IMatchLineupPresenter, MatchLineupPresenter>(DependencyScope::PerResolve);
  container.Register<IMatchExperienceVersusPresenter, MatchExperienceVersusPresenter>(DependencyScope::PerResolve);
  container.Register<IMatchExperienceResultPresenter, MatchExperienceResultPresenter>(DependencyScope::PerResolve);
  // Per resolve matters here: the presenter stores the two franchise ids it is tracking and a
  // subscription token. An older comparison screen is removed only once the new one has appeared,
  // so two can exist for a while, and a shared presenter would have its ids overwritten by the
  // second load.
  container.Register<IFranchiseComparePresenter, FranchiseComparePresenter>(DependencyScope::PerResolve);
  container.Register<IMatchCalendarPresenter, MatchCalendarPresenter>(DependencyScope::PerResolve);
  container.Register<IMatchCalendarTilePresenter, MatchCalendarTilePresenter>(DependencyScope::PerResolve);
  container.Register<IMatchPlayOffPresenter, MatchPlayOffPresenter>(DependencyScope::PerResolve);
  container.Register<IMatchDropDownPresenter, MatchDropdownPresenter>(DependencyScope::PerResolve);
  container.Register<IMatchListPresenter, MatchListPresenter>(DependencyScope::PerResolve);
  container.Register<IMatchFixtureTilePresenter, MatchFixtureTilePresenter>(DependencyScope::PerResolve);
  container.Register<IMatchResultTilePresenter, MatchResultTilePresenter>(DependencyScope::PerResolve);
  container.Register<IMatchPlayOffTilePresenter, MatchPlayOffTilePresenter>(DependencyScope::PerResolve);
  container.Register<IMatchPlayOffsSeedOneTilePresenter, MatchPlayOffsSeedOneTilePresenter>(DependencyScope::PerResolve);
  container.Register<IMatchPlayOffProgressionPresenter, MatchPlayOffProgressionPresenter>(DependencyScope::PerResolve);
  // The league tile states (league, matchmaking, ended, join) each have an interface and presenter
  // of their own rather than one presenter that switches between them, so a further state needs
  // another pair here.
  container.Register<ILeagueTilePresenter, LeagueTilePresenter>(DependencyScope::PerResolve);
  container.Register<ILeagueMatchmakingTilePresenter, LeagueMatchmakingTilePresenter>(DependencyScope::PerResolve);
  container.Register<ILeagueEndedTilePresenter, LeagueEndedTilePresenter>(DependencyScope::PerResolve);
  container.Register<ILeagueInvitePresenter, LeagueInvitePresenter>(DependencyScope::PerResolve);
  container.Register<ILeagueJoinTilePresenter, LeagueJoinTilePresenter>(DependencyScope::PerResolve);
}

void LeagueScreensModule::RegisterTemplates() {
  // The view types the screens route to, beside the templates and links that serve them: the
  // replay and the match lists route to the report by its view type, the replay to the versus
  // overlay by its own; the tiles to the standings, calendar, match list and bracket.
  Orvex::Presentation::ViewTypeRegistry::Register<MatchReportView, Match::IMatchReportView>();
  // The first argument is the concrete view and the second the contract that callers route by. A
  // caller therefore depends on the contract alone, as FranchiseComparePresenter::DidTapMatch does
  // when it routes to IMatchReportView. Without the entry the contract would not lead to a view.
  Orvex::Presentation::ViewTypeRegistry::Register<MatchExperienceVersusView, Match::IMatchExperienceVersusView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MatchExperienceResultView, Match::IMatchExperienceResultView>();
  // From here on the contracts belong to the leagues' own namespace; those above come from Match,
  // which lets match code name them without knowing these screens.
  Orvex::Presentation::ViewTypeRegistry::Register<StandingListView, IStandingListView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MatchCalendarView, IMatchCalendarView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MatchListView, IMatchListView>();
  Orvex::Presentation::ViewTypeRegistry::Register<MatchPlayOffView, IMatchPlayOffView>();
  // Standings, calendars, reports and the quick game route to the head-to-head comparison.
  RegisterFranchiseCompareViewTypes();
  // Each of these calls covers one group of screens and leaves the details to the function
  // declared beside them, so a new template in an existing group needs no change here.
  RegisterLeagueScreenTemplates();
  RegisterQuickGameTemplates();
  RegisterWeekendLeagueTemplates();
  RegisterHomeTemplates();
  RegisterSeasonEndTemplates();
  RegisterLeagueTabTemplates();
  // The profile's edit button opens the franchise's rename screen.
  RegisterFranchiseNameChangeTemplate();
}

void LeagueScreensModule::RegisterAssetTypes() {
  // The league's own types are listed in LeagueOverlayAssetTypes.cpp; a new league overlay or
  // restriction is added there, not in this hook.
  RegisterLeagueOverlayAssetTypes();
  // The season reward tracks and tactical approach visuals, and the weekend league's match
  // experience overlay: the mode screens' data, which no module below these screens can name.
  Modes::RegisterModesPresentationAssetTypes();
  Modes::RegisterWeekendLeagueAssetTypes();
}

}  // namespace VNT::Leagues
