/*
 * Binds the event and tier presentation interfaces to their implementations in the container it is
 * given.
 */
#include "game/content/presentation/bootstrap/VNTContentPresentationDependencyRegistrator.h"

#include "game/content/presentation/Events.h"
#include "game/content/presentation/Tiers.h"

namespace Orvex::Content {

void VNTContentPresentationDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  using Core::DependencyScope;
  registrator.Register<IEventIndicatorPresenter, EventIndicatorPresenter>(DependencyScope::PerResolve);
  registrator.Register<IEventViewModelMapper, EventViewModelMapper>(DependencyScope::Singleton);
  registrator.Register<ITierViewModelMapper, TierViewModelMapper>(DependencyScope::Singleton);
  registrator.Register<ITier, Tier>(DependencyScope::Singleton);
  // Has to be one shared instance: the map handler fills this collection, and whoever resolves the
  // interface afterwards reads the same events.
  registrator.Register<IEventViewModelCollection, EventViewModelCollection>(DependencyScope::Singleton);
}

}  // namespace Orvex::Content
