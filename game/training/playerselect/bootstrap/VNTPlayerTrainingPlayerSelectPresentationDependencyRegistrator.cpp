/*
 * Binds the player select presenter's interface to its class in the container, with a scope that
 * gives each resolve its own presenter, so screens share no presenter state.
 */
#include "game/training/playerselect/bootstrap/VNTPlayerTrainingPlayerSelectPresentationDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelect.h"

namespace VNT::Training {

void VNTPlayerTrainingPlayerSelectPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IPlayerTrainingPlayerSelectPresenter, PlayerTrainingPlayerSelectPresenter>(Orvex::Core::DependencyScope::PerResolve);
}

}  // namespace VNT::Training
