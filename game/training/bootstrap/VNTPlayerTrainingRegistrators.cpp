#include "game/training/bootstrap/VNTPlayerTrainingRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/training/bootstrap/Placeholders.h"
#include "game/training/data/PlayerTrainingDataSources.h"
#include "game/training/logic/PlayerTrainingActions.h"

namespace VNT::Training {

using Orvex::Core::DependencyScope;

void VNTPlayerTrainingDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  container.RegisterSingleton<IPlayerTrainingSessionDataSource>(
      std::make_shared<PlayerTrainingSessionCachedDataSource>(std::make_shared<PlayerTrainingSessionDataSource>(apiClient), cache));
  container.RegisterSingleton<ITimerDataSource>(
      std::make_shared<TimerCachedDataSource>(std::make_shared<TimerDataSource>(apiClient), cache));

  container.Register<IPlayerTrainingSessionGetAllAction, PlayerTrainingSessionGetAllAction>(DependencyScope::Singleton);
  container.Register<ITimerGetAllAction, TimerGetAllAction>(DependencyScope::Singleton);
  container.Register<ITimerGetByTypeAction, TimerGetByTypeAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionStartAction, PlayerTrainingSessionStartAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionClaimAction, PlayerTrainingSessionClaimAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction, PlayerTrainingSessionPurchaseItemAndApplyToTimerAction>(
      DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionBoostAction, PlayerTrainingSessionBoostAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionReduceAction, PlayerTrainingSessionReduceAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionDeleteAction, PlayerTrainingSessionDeleteAction>(DependencyScope::Singleton);

  container.Register<IPlayerTrainingTimerUserConsumableApplyHandler, PlayerTrainingTimerUserConsumableApplyHandler>(DependencyScope::Singleton);
  container.Register<IFitnessTimerUserConsumableApplyHandler, FitnessTimerUserConsumableApplyHandler>(DependencyScope::Singleton);
}

}  // namespace VNT::Training
