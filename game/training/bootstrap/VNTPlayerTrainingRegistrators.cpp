#include "game/training/bootstrap/VNTPlayerTrainingRegistrators.h"

#include <vector>

#include "engine/async/WhenAll.h"
#include "framework/content/settings/BaseSettingNames.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/training/bootstrap/Placeholders.h"
#include "game/training/data/PlayerTrainingDataSources.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/training/logic/PlayerTrainingActions.h"

namespace VNT::Training {

using Orvex::Core::DependencyScope;

namespace {

Engine::Task<void> Dropped(Engine::Task<PlayerTrainingSessionPtr> deletion) { (void)co_await deletion; }

Engine::Task<void> DeleteListedPlayersSessions(Players::UserPlayerLocationList players) {
  // Held for the whole run: the deletes started below use it.
  auto deleteAction = Orvex::Core::DependencyContainer::Instance().Resolve<IPlayerTrainingSessionDeleteAction>();
  std::vector<Engine::Task<void>> deletes;
  for (const auto& [player, previous] : players)
    if (player && player->location == Players::UserPlayer::Location::Market) deletes.push_back(Dropped(deleteAction->ProcessAsync(player->id)));
  co_await Engine::WhenAll(std::move(deletes));
}

}  // namespace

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
  // The designer's asset: the duration names the setting the fitness handler reads; no threshold
  // setting is served, so every player counts as fit until one is.
  auto fitness = std::make_shared<PlayerFitnessCalculator>();
  fitness->_fitnessReplenishmentDuration.identifier = Orvex::Content::BaseSettingNames::FitnessReplenishmentDuration;
  container.RegisterSingleton<IPlayerFitnessCalculator>(fitness);
}

void VNTPlayerTrainingScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  Orvex::Actions::CreateScriptableEventListener<Players::UserPlayerLocationChangedMessage>(
      this, [](const Players::UserPlayerLocationChangedMessage& m) { DeleteListedPlayersSessions(m.players).Forget(); });
}

}  // namespace VNT::Training
