/*
 * Wires the training module at start-up in two steps. First the container gets the data sources,
 * built at once around the shared API client and cache, and then the actions and consumable
 * handlers by type. After that the delete action is given a follow-up that announces its outcome,
 * and two player messages are made to trigger that action. The listeners keep no state: they
 * resolve the delete action when a message arrives, so the first step must have run by then.
 */
#include "game/training/bootstrap/VNTPlayerTrainingRegistrators.h"

#include <vector>

#include "engine/async/WhenAll.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/training/data/PlayerTrainingDataSources.h"
#include "game/training/logic/FitnessTimerUserConsumableApplyHandler.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "game/training/logic/PlayerTrainingMessages.h"
#include "game/training/logic/PlayerTrainingTimerUserConsumableApplyHandler.h"

namespace VNT::Training {

using Orvex::Core::DependencyScope;

namespace {

// The standard publish step skips a missing output; a delete that found no session is still told.
class PublishPlayerTrainingDeleted final : public Orvex::Actions::IScriptableActionHandler<PlayerTrainingSessionPtr> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit PublishPlayerTrainingDeleted(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : _messageBus(std::move(messageBus)) {}
  // A null output is published like any other, so subscribers must expect trainingSession to be
  // empty. Nothing here suspends, which is why an already completed task is returned.
  Engine::Task<void> HandleAsync(PlayerTrainingSessionPtr output) override {
    PlayerTrainingDeletedMessage deleted;
    deleted.trainingSession = std::move(output);
    _messageBus->Publish(deleted);
    return Engine::CompletedTask();
  }

 private:
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

// Turns a delete's task into one without a result, so that it fits the Task<void> vector handed to
// WhenAll. An exception from the delete still passes through the co_await.
Engine::Task<void> Dropped(Engine::Task<PlayerTrainingSessionPtr> deletion) { (void)co_await deletion; }

// Takes the id by value, so the coroutine does not depend on the message that carried it once it
// has suspended.
Engine::Task<void> DeleteRemovedPlayersSession(std::int64_t playerId) {
  // Held until the delete ends.
  auto deleteAction = Orvex::Core::DependencyContainer::Instance().Resolve<IPlayerTrainingSessionDeleteAction>();
  (void)co_await deleteAction->ProcessAsync(playerId);
}

// The list is a by-value parameter: the coroutine frame owns its entries for as long as the
// deletes run.
Engine::Task<void> DeleteListedPlayersSessions(Players::UserPlayerLocationList players) {
  // Held until every delete started below ends.
  auto deleteAction = Orvex::Core::DependencyContainer::Instance().Resolve<IPlayerTrainingSessionDeleteAction>();
  std::vector<Engine::Task<void>> deletes;
  // The earlier location plays no part in the choice. For a list of one player at Market, one
  // elsewhere and one null entry, a single delete is started.
  for (const auto& [player, previous] : players)
    if (player && player->location == Players::UserPlayer::Location::Market) deletes.push_back(Dropped(deleteAction->ProcessAsync(player->id)));
  co_await Engine::WhenAll(std::move(deletes));
}

}  // namespace

void VNTPlayerTrainingDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // These two are resolved on the spot, so the API client and the cache must be registered before
  // this runs.
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  // Both cached sources get the same cache object. The session source also writes the timer list
  // there and the timer source reads it back, so with separate caches a newly started timer would
  // not reach its readers.
  container.RegisterSingleton<IPlayerTrainingSessionDataSource>(
      std::make_shared<PlayerTrainingSessionCachedDataSource>(std::make_shared<PlayerTrainingSessionDataSource>(apiClient), cache));
  container.RegisterSingleton<ITimerDataSource>(
      std::make_shared<TimerCachedDataSource>(std::make_shared<TimerDataSource>(apiClient), cache));

  container.Register<IPlayerTrainingSessionBoostAction, PlayerTrainingSessionBoostAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionClaimAction, PlayerTrainingSessionClaimAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionDeleteAction, PlayerTrainingSessionDeleteAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionGetAllAction, PlayerTrainingSessionGetAllAction>(DependencyScope::Singleton);
  container.Register<ITimerGetAllAction, TimerGetAllAction>(DependencyScope::Singleton);
  container.Register<ITimerGetByTypeAction, TimerGetByTypeAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionPurchaseItemAndApplyToTimerAction, PlayerTrainingSessionPurchaseItemAndApplyToTimerAction>(
      DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionReduceAction, PlayerTrainingSessionReduceAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingSessionStartAction, PlayerTrainingSessionStartAction>(DependencyScope::Singleton);
  container.Register<IPlayerTrainingTimerUserConsumableApplyHandler, PlayerTrainingTimerUserConsumableApplyHandler>(DependencyScope::Singleton);
  container.Register<IFitnessTimerUserConsumableApplyHandler, FitnessTimerUserConsumableApplyHandler>(DependencyScope::Singleton);
}

void VNTPlayerTrainingScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  namespace Actions = Orvex::Actions;
  Actions::AddHandlers<IPlayerTrainingSessionDeleteAction, PlayerTrainingSessionDeleteAction, std::int64_t, PlayerTrainingSessionPtr>(this)
      .AddHandler<PublishPlayerTrainingDeleted>();
  // The listener does not wait for the delete: Forget lets the task run on by itself. A message
  // without a player is ignored.
  Actions::CreateScriptableEventListener<Players::UserPlayerRemovedMessage>(this, [](const Players::UserPlayerRemovedMessage& m) {
    if (m.userPlayer) DeleteRemovedPlayersSession(m.userPlayer->id).Forget();
  });
  Actions::CreateScriptableEventListener<Players::UserPlayerLocationChangedMessage>(
      this, [](const Players::UserPlayerLocationChangedMessage& m) { DeleteListedPlayersSessions(m.players).Forget(); });
}

}  // namespace VNT::Training
