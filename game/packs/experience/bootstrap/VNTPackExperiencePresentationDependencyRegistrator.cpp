/*
 * Binds the pack experience's interfaces to their implementations: three presenters, among them
 * the reveal's, are per resolve, while the entry mapper and the read-again service are shared
 * singletons.
 */
#include "game/packs/experience/bootstrap/VNTPackExperiencePresentationDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/packs/experience/logic/PackOpenReadAgain.h"
#include "game/packs/experience/presentation/PackExperienceAssign.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/experience/presentation/PackExperienceReveal.h"

namespace VNT::Packs {

void VNTPackExperiencePresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& registrator) {
  registrator.Register<IPackExperiencePresenter, PackExperiencePresenter>(Orvex::Core::DependencyScope::PerResolve);
  registrator.Register<IPackExperienceRevealPresenter, PackExperienceRevealPresenter>(Orvex::Core::DependencyScope::PerResolve);
  registrator.Register<IPackExperienceAssignPresenter, PackExperienceAssignPresenter>(Orvex::Core::DependencyScope::PerResolve);
  registrator.Register<IPackExperienceAssignViewModelMapper, PackExperienceAssignViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
  // One instance can serve every caller: PackOpenReadAgain holds nothing but its collaborators,
  // and the pack id travels as an argument, so overlapping calls do not mix up their packs.
  registrator.Register<IPackOpenReadAgain, PackOpenReadAgain>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Packs
