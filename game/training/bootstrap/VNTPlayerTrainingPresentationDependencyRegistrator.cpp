/*
 * Binds the presentation side of player training, its presenters, view-model mappers and
 * view-model collection, to interfaces. The lifetimes fall into two groups: presenters are
 * PerResolve, while the mappers and the collection are singletons.
 */
#include "game/training/bootstrap/VNTPlayerTrainingPresentationDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/training/presentation/PlayerTrainingCenterPresenter.h"
#include "game/training/presentation/PlayerTrainingCenterSlots.h"
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"
#include "game/training/presentation/PlayerTrainingViewModels.h"

namespace VNT::Training {

using Orvex::Core::DependencyScope;

void VNTPlayerTrainingPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // A presenter serves the particular view it is resolved for, so these three are not kept as one
  // shared instance; as singletons, two open views would end up with the same presenter.
  container.Register<IPlayerTrainingCenterPresenter, PlayerTrainingCenterPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerTrainingCenterExplanationPresenter, PlayerTrainingCenterExplanationPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerTrainingTrainingSelectPresenter, PlayerTrainingTrainingSelectPresenter>(DependencyScope::PerResolve);
  // A singleton mapper is shared by everyone who resolves it, so state added to one would be seen
  // by all its users.
  container.Register<IPlayerTrainingViewModelMapper, PlayerTrainingViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionViewModelMapper, PlayerTrainingSessionViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingCenterSlotViewModelMapper, PlayerTrainingCenterSlotViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingTrainingSelectViewModelMapper, PlayerTrainingTrainingSelectViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingResultViewModelMapper, PlayerTrainingResultViewModelMapper>(DependencyScope::Singleton);
  container.Register<ITimerViewModelMapper, TimerViewModelMapper>(DependencyScope::Singleton);
  // The collection has to be a singleton: code that fills it and code that reads it must reach the
  // same instance, or readers would find it empty.
  container.Register<IPlayerTrainingViewModelCollection, PlayerTrainingViewModelCollection>(DependencyScope::Singleton);
}

}  // namespace VNT::Training
