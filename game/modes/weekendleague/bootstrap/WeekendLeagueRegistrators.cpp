#include "game/modes/weekendleague/bootstrap/WeekendLeagueRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/modes/weekendleague/WeekendLeagueCalendar.h"
#include "game/modes/weekendleague/WeekendLeagueNextOpponentTile.h"

namespace VNT::Modes {

using Orvex::Core::DependencyScope;

void VNTModesWeekendLeagueDependencyRegistrator::Register(Orvex::Core::DependencyContainer&) {}

void VNTModesWeekendLeaguePresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IWeekendLeagueCalendarViewModelMapper, WeekendLeagueCalendarViewModelMapper>(DependencyScope::Singleton);
  container.Register<IWeekendLeagueCalendarPresenter, WeekendLeagueCalendarPresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueCalendarTilePresenter, WeekendLeagueCalendarTilePresenter>(DependencyScope::PerResolve);
  container.Register<IWeekendLeagueNextOpponentTilePresenter, WeekendLeagueNextOpponentTilePresenter>(DependencyScope::PerResolve);
  namespace ViewTypeRegistry = Orvex::Presentation::ViewTypeRegistry;
  ViewTypeRegistry::Register<WeekendLeagueCalendarView, IWeekendLeagueCalendarView>();
  ViewTypeRegistry::Register<WeekendLeagueCalendarViewController>();
  ViewTypeRegistry::Register<WeekendLeagueCalendarTileView, IWeekendLeagueCalendarTileView>();
  ViewTypeRegistry::Register<WeekendLeagueCalendarTileViewController>();
  ViewTypeRegistry::Register<WeekendLeagueNextOpponentTileView, IWeekendLeagueNextOpponentTileView>();
  ViewTypeRegistry::Register<WeekendLeagueNextOpponentTileViewController>();
}

}  // namespace VNT::Modes
