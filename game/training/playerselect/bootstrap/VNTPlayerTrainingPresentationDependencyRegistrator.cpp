/*
 * Tells the container which class stands behind each interface of the training presentation, and
 * how long an instance lives. The bindings fall into two groups: presenters are made per resolve,
 * while mappers and the training-type collection are singletons. A new binding belongs to the
 * first group if it keeps anything that concerns one screen.
 */
#include "game/training/playerselect/bootstrap/VNTPlayerTrainingPresentationDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelect.h"
#include "game/training/playerselect/presentation/PlayerTrainingReplenishment.h"
#include "game/training/presentation/PlayerTrainingCenterPresenter.h"
#include "game/training/presentation/PlayerTrainingCenterSlots.h"
#include "game/training/presentation/PlayerTrainingReplenishmentTile.h"
#include "game/training/presentation/PlayerTrainingTile.h"
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"
#include "game/training/presentation/PlayerTrainingViewModels.h"

namespace VNT::Training {

using Orvex::Core::DependencyScope;

void VNTPlayerTrainingPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // PerResolve from here down to the explanation presenter. A presenter reports to its own view,
  // as the player select presenter does through its _view(), so two screens sharing one would mix
  // up their callbacks.
  container.Register<IPlayerTrainingReplenishmentTilePresenter, PlayerTrainingReplenishmentTilePresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerTrainingTilePresenter, PlayerTrainingTilePresenter>(DependencyScope::PerResolve);
  // VNTPlayerTrainingPlayerSelectPresentationDependencyRegistrator binds the same pair with the
  // same scope, so a change of class or scope has to be made in both places.
  container.Register<IPlayerTrainingPlayerSelectPresenter, PlayerTrainingPlayerSelectPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerTrainingReplenishmentPresenter, PlayerTrainingReplenishmentPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerTrainingTrainingSelectPresenter, PlayerTrainingTrainingSelectPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerTrainingCenterPresenter, PlayerTrainingCenterPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerTrainingCenterExplanationPresenter, PlayerTrainingCenterExplanationPresenter>(DependencyScope::PerResolve);
  // Singleton from here on: whoever resolves one of these gets the shared instance, so state kept
  // in it is seen by every other user.
  container.Register<IPlayerTrainingViewModelMapper, PlayerTrainingViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionViewModelMapper, PlayerTrainingSessionViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingCenterSlotViewModelMapper, PlayerTrainingCenterSlotViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingTrainingSelectViewModelMapper, PlayerTrainingTrainingSelectViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingResultViewModelMapper, PlayerTrainingResultViewModelMapper>(DependencyScope::Singleton);
  container.Register<ITimerViewModelMapper, TimerViewModelMapper>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingViewModelCollection, PlayerTrainingViewModelCollection>(DependencyScope::Singleton);
}

}  // namespace VNT::Training
