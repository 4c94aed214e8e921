/*
 * Registers the consumable mappers and view model collection as container singletons. The
 * collection has to be one shared instance, because the map handler fills the one injected into it
 * and entity views look consumables up in theirs.
 */
#include "framework/content/presentation/consumables/OrvexConsumablesPresentationDependencyRegistrator.h"

#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Content {

void OrvexConsumablesPresentationDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  registrator.Register<IConsumableViewModelMapper, ConsumableViewModelMapper>(Core::DependencyScope::Singleton);
  registrator.Register<IUserConsumableViewModelMapper, UserConsumableViewModelMapper>(Core::DependencyScope::Singleton);
  registrator.Register<IConsumableViewModelCollection, ConsumableViewModelCollection>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
