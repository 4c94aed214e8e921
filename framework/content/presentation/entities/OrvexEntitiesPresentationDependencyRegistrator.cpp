/*
 * Ties the entity presentation interfaces to their implementations, so that consumers depend on
 * the interfaces alone. Singleton scope matters most for the collection, which holds state: what
 * one consumer puts in must be what another one looks up.
 */
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"

#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Content {

void OrvexEntitiesPresentationDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  registrator.Register<IBehaviourViewModelCollection, BehaviourViewModelCollection>(Core::DependencyScope::Singleton);
  registrator.Register<IBehaviourViewModelMapper, BehaviourViewModelMapper>(Core::DependencyScope::Singleton);
  registrator.Register<IEntityReferenceViewModelMapper, EntityReferenceViewModelMapper>(Core::DependencyScope::Singleton);
  registrator.Register<IUserEntityReferenceViewModelMapper, UserEntityReferenceViewModelMapper>(
      Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
