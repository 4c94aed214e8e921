/*
 * Binds the packs interfaces to their implementations in the container it is given. One
 * registrator covers the two actions, the other the presenters and view model mappers, so logic
 * and presentation can be registered separately. Nothing is resolved here; the scope given with
 * each binding decides whether resolvers share an instance.
 */
#include "game/packs/bootstrap/VNTPacksRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/packs/DraftPickOptionPickAction.h"
#include "game/packs/PackAssignFromUserEntityReferenceAction.h"
#include "game/packs/presentation/DraftPicks.h"
#include "game/packs/presentation/PackAssign.h"
#include "game/packs/presentation/PackOpen.h"
#include "game/packs/presentation/PackOpenSelect.h"
#include "game/packs/presentation/PlayerReveal.h"

namespace VNT::Packs {

void VNTPacksDependencyRegistrator::Register(Orvex::Core::DependencyContainer& registrator) {
  registrator.Register<IDraftPickOptionPickAction, DraftPickOptionPickAction>(Orvex::Core::DependencyScope::Singleton);
  // PacksModule::AddTableEntries resolves this interface for the grant table, so dropping the
  // binding breaks that start-up step.
  registrator.Register<IPackAssignFromUserEntityReferenceAction, PackAssignFromUserEntityReferenceAction>(
      Orvex::Core::DependencyScope::Singleton);
}

void VNTPacksPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& registrator) {
  using Orvex::Core::DependencyScope;
  // Presenters are bound per resolve so that one screen's presenter is not handed to another
  // screen.
  registrator.Register<IDraftPresenter, DraftPresenter>(DependencyScope::PerResolve);
  registrator.Register<IPackOpenPresenter, PackOpenPresenter>(DependencyScope::PerResolve);
  registrator.Register<IPackOpenSelectPresenter, PackOpenSelectPresenter>(DependencyScope::PerResolve);
  registrator.Register<IPackAssignPresenter, PackAssignPresenter>(DependencyScope::PerResolve);
  registrator.Register<IPlayerRevealPresenter, PlayerRevealPresenter>(DependencyScope::PerResolve);
  // The mappers are singletons, so presenters resolved separately work with the same mapper
  // instance.
  registrator.Register<IDraftPickOptionViewModelMapper, DraftPickOptionViewModelMapper>(DependencyScope::Singleton);
  registrator.Register<IPackAssignViewModelMapper, PackAssignViewModelMapper>(DependencyScope::Singleton);
}

}  // namespace VNT::Packs
