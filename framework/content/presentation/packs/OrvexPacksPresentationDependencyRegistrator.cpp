/*
 * Ties the pack presentation interfaces to their implementations. The collection has to be shared,
 * because the load handler fills it and the user pack mapper reads it; with separate instances the
 * mapper would miss the loaded packs.
 */
#include "framework/content/presentation/packs/OrvexPacksPresentationDependencyRegistrator.h"

#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Content {

void OrvexPacksPresentationDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  registrator.Register<IPackViewModelMapper, PackViewModelMapper>(Core::DependencyScope::Singleton);
  registrator.Register<IUserPackViewModelMapper, UserPackViewModelMapper>(Core::DependencyScope::Singleton);
  registrator.Register<IPackViewModelCollection, PackViewModelCollection>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
