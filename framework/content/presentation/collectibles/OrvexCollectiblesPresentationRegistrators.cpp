/*
 * Binds the two collectible mapper interfaces and the view model collection interface to their
 * implementations, each in singleton scope, so that consumers resolving one of these interfaces
 * from the container share a single instance of it.
 */
#include "framework/content/presentation/collectibles/OrvexCollectiblesPresentationRegistrators.h"

#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Content {

void OrvexCollectiblesPresentationDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  registrator.Register<ICollectibleViewModelMapper, CollectibleViewModelMapper>(Core::DependencyScope::Singleton);
  registrator.Register<IUserCollectibleViewModelMapper, UserCollectibleViewModelMapper>(Core::DependencyScope::Singleton);
  registrator.Register<ICollectibleViewModelCollection, CollectibleViewModelCollection>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
