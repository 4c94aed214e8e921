/*
 * Wires the weekend league's screens into the game. The presentation registrator first fills the
 * container it is given with presenters and the calendar's mapper, each bound to its interface
 * with the PerResolve scope. It then tells the view type registry which view class goes with which
 * interface and which view controllers exist. The first half belongs to the container passed in,
 * while the registry calls take no container, so their effect is not tied to it. Both halves have
 * to run before a screen or a test asks for one of these types.
 */
#include "game/modes/weekendleague/bootstrap/WeekendLeagueRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/modes/weekendleague/WeekendLeagueCalendar.h"
#include "game/modes/weekendleague/WeekendLeagueExplanations.h"
#include "game/modes/weekendleague/WeekendLeagueNextOpponentTile.h"
#include "game/modes/weekendleague/WeekendLeagueProgressionOverlay.h"
#include "game/modes/weekendleague/WeekendLeagueQualificationDialog.h"
#include "game/modes/weekendleague/WeekendLeagueRegistration.h"
#include "game/modes/weekendleague/WeekendLeagueRewards.h"
#include "game/modes/weekendleague/WeekendLeagueScreen.h"
#include "game/modes/weekendleague/WeekendLeagueTile.h"

namespace VNT::Modes {

using Orvex::Core::DependencyScope;

// The parameter is unnamed because nothing is added: a container that has seen only this
// registrator still knows neither the calendar's presenters nor its mapper. The registrar tests
// pin this, so a type added here would have to change them too.
void VNTModesWeekendLeagueDependencyRegistrator::Register(Orvex::Core::DependencyContainer&) {}

// The calendar fixture runs this again in the set-up of each of its tests, so registering the same
// types repeatedly has to stay harmless, for the container as well as for the view type registry.
void VNTModesWeekendLeaguePresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // In the order of the league's screens; every one made anew for the screen that asks.
  container.Register<IWeekendLeagueRegisterPresenter, WeekendLeagueRegisterPresenter>(DependencyScope::PerResolve);
  // A presenter holds the view it was bound to and what it loaded last. With PerResolve two
  // screens that ask for the same interface do not overwrite each other's view, but they share no
  // loaded data through the presenter either.
  container.Register<IWeekendLeagueRegisterRewardProgressTilePresenter, WeekendLeagueRegisterRewardProgressTilePresenter>(
      DependencyScope::PerResolve);
  container.Register<IWeekendLeaguePresenter, WeekendLeaguePresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueTilePresenter, WeekendLeagueTilePresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueCalendarPresenter, WeekendLeagueCalendarPresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueCalendarTilePresenter, WeekendLeagueCalendarTilePresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueRewardProgressTilePresenter, WeekendLeagueRewardProgressTilePresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueNextOpponentTilePresenter, WeekendLeagueNextOpponentTilePresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueRewardClaimPresenter, WeekendLeagueRewardClaimPresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueEarnExplanationPresenter, WeekendLeagueEarnExplanationPresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeaguePlayExplanationPresenter, WeekendLeaguePlayExplanationPresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueLockedExplanationPresenter, WeekendLeagueLockedExplanationPresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueProgressionOverlayPresenter, WeekendLeagueProgressionOverlayPresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueRewardTrackPresenter, WeekendLeagueRewardTrackPresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueQualificationThresholdReachedDialogPresenter, WeekendLeagueQualificationThresholdReachedDialogPresenter>(
      DependencyScope::PerResolve);
  // Not a presenter: it turns season, matches and balances into the calendar's view model. The
  // calendar tests also resolve it by this interface and call Map directly, with no presenter
  // involved.
  container.Register<IWeekendLeagueCalendarViewModelMapper, WeekendLeagueCalendarViewModelMapper>(DependencyScope::PerResolve);
  namespace ViewTypeRegistry = Orvex::Presentation::ViewTypeRegistry;
  // The concrete view comes first, then the interface it is registered under. Controllers are
  // registered by their class alone, so a new screen needs a line of each form here besides its
  // presenter above.
  ViewTypeRegistry::Register<WeekendLeagueRegisterView, IWeekendLeagueRegisterView>();
  ViewTypeRegistry::Register<WeekendLeagueRegisterViewController>();
  ViewTypeRegistry::Register<WeekendLeagueRegisterRewardProgressTileView, IWeekendLeagueRegisterRewardProgressTileView>();
  ViewTypeRegistry::Register<WeekendLeagueRegisterRewardProgressTileViewController>();
  ViewTypeRegistry::Register<WeekendLeagueView, IWeekendLeagueView>();
  ViewTypeRegistry::Register<WeekendLeagueTileView, IWeekendLeagueTileView>();
  ViewTypeRegistry::Register<WeekendLeagueTileViewController>();
  ViewTypeRegistry::Register<WeekendLeagueViewController>();
  ViewTypeRegistry::Register<WeekendLeagueCalendarView, IWeekendLeagueCalendarView>();
  ViewTypeRegistry::Register<WeekendLeagueCalendarViewController>();
  ViewTypeRegistry::Register<WeekendLeagueCalendarTileView, IWeekendLeagueCalendarTileView>();
  ViewTypeRegistry::Register<WeekendLeagueCalendarTileViewController>();
  ViewTypeRegistry::Register<WeekendLeagueNextOpponentTileView, IWeekendLeagueNextOpponentTileView>();
  ViewTypeRegistry::Register<WeekendLeagueNextOpponentTileViewController>();
  ViewTypeRegistry::Register<WeekendLeagueEarnExplanationView, IWeekendLeagueEarnExplanationView>();
  ViewTypeRegistry::Register<WeekendLeagueEarnExplanationViewController>();
  ViewTypeRegistry::Register<WeekendLeaguePlayExplanationView, IWeekendLeaguePlayExplanationView>();
  ViewTypeRegistry::Register<WeekendLeaguePlayExplanationViewController>();
  ViewTypeRegistry::Register<WeekendLeagueLockedExplanationView, IWeekendLeagueLockedExplanationView>();
  ViewTypeRegistry::Register<WeekendLeagueLockedExplanationViewController>();
  ViewTypeRegistry::Register<WeekendLeagueProgressionOverlayView, IWeekendLeagueProgressionOverlayView>();
  ViewTypeRegistry::Register<WeekendLeagueProgressionOverlayViewController>();
  ViewTypeRegistry::Register<WeekendLeagueRewardClaimView, IWeekendLeagueRewardClaimView>();
  ViewTypeRegistry::Register<WeekendLeagueRewardClaimViewController>();
  ViewTypeRegistry::Register<WeekendLeagueRewardProgressTileView, IWeekendLeagueRewardProgressTileView>();
  ViewTypeRegistry::Register<WeekendLeagueRewardProgressTileViewController>();
  // The only view registered under two interfaces: its own and the season reward track's. Dropping
  // the second would leave the registry without this view for the season interface.
  ViewTypeRegistry::Register<WeekendLeagueRewardTrackView, IWeekendLeagueRewardTrackView, ISeasonRewardTrackView>();
  ViewTypeRegistry::Register<WeekendLeagueRewardTrackViewController>();
  ViewTypeRegistry::Register<WeekendLeagueQualificationThresholdReachedView, IWeekendLeagueQualificationThresholdReachedView>();
  ViewTypeRegistry::Register<WeekendLeagueQualificationThresholdReachedViewController>();
}

}  // namespace VNT::Modes
