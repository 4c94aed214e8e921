/*
 * Connects player training to the rest of the game through the hooks of a start-up module:
 * container bindings, screen templates, preloads, action handlers, listeners, consumable tables
 * and typed assets. Training sessions are deleted along two paths that end in the same delete
 * action. A quick sale reaches it through a handler added to the sell action, and a completed
 * challenge through a message listener that walks the handed-in references. Several hooks resolve
 * services as they run, so the bindings must already be in the container.
 */
#include "game/training/bootstrap/TrainingModule.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "game/training/presentation/PlayerTrainingCenterTemplate.h"
#include "game/training/presentation/PlayerTrainingSelectTemplates.h"
#include "game/training/presentation/PlayerTrainingVisualDefinitions.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/content/VNTEntityType.h"
#include "engine/core/Component.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/PlayerReadActions.h"
#include "game/players/logic/PlayerStatisticsGetAction.h"
#include "game/players/logic/UserPlayerMoveActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/PlayerStatisticsViewModelMapper.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/newplayers/NewPlayerTracking.h"
#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "game/training/logic/FitnessTimerUserConsumableApplyHandler.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/training/logic/PlayerTrainingEfficiencyCalculator.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "game/training/logic/PlayerTrainingTimerUserConsumableApplyHandler.h"
#include "game/training/presentation/PlayerTrainingCollectionMapHandler.h"
#include "game/training/presentation/TeamTrainingTilePresenter.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "startup/modules/PreloadContributions.h"
#include "startup/modules/Resolve.h"
#include "startup/modules/TableKeys.h"

namespace VNT::Training {

namespace Actions = Orvex::Actions;
namespace Content = Orvex::Content;

using Startup::Resolve;

namespace {

// Turns a task with a session into one without a result, as the handler's signature requires. It
// still awaits the deletion, so whoever awaits this task waits until the deletion is done.
Engine::Task<void> Dropped(Engine::Task<PlayerTrainingSessionPtr> deletion) { (void)co_await deletion; }

// The vector is taken by value because this coroutine may be suspended after its caller has
// returned; a reference into the message could then dangle. Deletions run one after another, and a
// null reference, a missing entity or an entity that is not a player is skipped.
Engine::Task<void> DeleteTrainingSessions(std::vector<Content::UserEntityReferencePtr> references) {
  for (const auto& reference : references) {
    if (!reference || !reference->entity || reference->entity->typeId != static_cast<std::int32_t>(Content::VNTEntityType::Player))
      continue;
    // The id passed is that of the user's own reference, not of the entity it points to. The
    // action is resolved only when a player is found, so a challenge without players never asks
    // for it.
    co_await Resolve<IPlayerTrainingSessionDeleteAction>()->ProcessAsync(reference->id);
  }
}

// A sold player's training session goes with it; the deletion's result is dropped.
class SoldPlayerTrainingSessionDelete final : public Actions::IScriptableActionHandler<Players::QuickSellPlayerResult> {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerTrainingSessionDeleteAction>;
  explicit SoldPlayerTrainingSessionDelete(std::shared_ptr<IPlayerTrainingSessionDeleteAction> deleteAction)
      : _deleteAction(std::move(deleteAction)) {}
  Engine::Task<void> HandleAsync(Players::QuickSellPlayerResult output) override {
    // A result without a player means there is nothing to delete, so the handler finishes at once
    // and never calls the action.
    if (!output.userPlayer) return Engine::CompletedTask();
    return Dropped(_deleteAction->ProcessAsync(output.userPlayer->id));
  }

 private:
  std::shared_ptr<IPlayerTrainingSessionDeleteAction> _deleteAction;
};

// The asset of `key` under its own type T as well.
template <class T>
void RegisterTyped(const std::string& key, const std::shared_ptr<Orvex::Core::BaseConfigAsset>& asset) {
  // The cast gives null both for a missing asset and for one of another type. Either way the
  // exception names the key and the expected type, and nothing is registered.
  auto typed = std::dynamic_pointer_cast<T>(asset);
  if (!typed) throw Engine::InvalidOperationException("The configuration asset '" + key + "' is not a " + Engine::TypeOf<T>()->FullName() + ".");
  // The loader captures the shared pointer, so the asset lives as long as the registration, and
  // every load under T returns that same object.
  Engine::AssetRegistry::Register<T>(key, [typed] { return typed; });
}

}  // namespace

void TrainingModule::RegisterPresentation(Container& container) {
  container.Register<ITeamTrainingTilePresenter, TeamTrainingTilePresenter>(Orvex::Core::DependencyScope::PerResolve);
  // The result looks per quality are editor data; without them every quality shows the fallback.
  if (!container.IsRegistered(Engine::TypeOf<IPlayerTrainingResultVisualDefinitionCollection>())) {
    // Reached only when no collection is bound yet, so one that is to be kept must be registered
    // before this method runs. The substitute holds no looks of its own, only a
    // default-constructed fallback.
    auto looks = std::make_shared<PlayerTrainingResultVisualDefinitionCollection>();
    looks->_fallback = std::make_shared<PlayerTrainingResultVisualDefinition>();
    container.RegisterSingleton<IPlayerTrainingResultVisualDefinitionCollection>(looks);
  }
}

void TrainingModule::RegisterTemplates() {
  // What is registered is a function that builds the screen, so nothing is built at this point.
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kTrainingCenterTemplate, [] { return MakeTrainingCenterTemplate(); });
  RegisterTrainingSelectScreen();
}

// Both contributions are filed under fixed keys and name only types; the map handler joins the
// content preload, and the timer listing joins the franchise group through its interface.
void TrainingModule::ContributePreloads(Startup::PreloadContributions& preloads) {
  preloads.contentHandlers.Add(Startup::ContentPreloadHandler::PlayerTrainings, Startup::Handler<PlayerTrainingCollectionMapHandler>());
  preloads.franchiseMembers.Add(Startup::FranchisePreloadMember::TimerGetAll,
                                Startup::Member<ITimerGetAllAction, Startup::FranchiseGroupMember>());
}

// The added handler takes the sell action's result type as its input, so it can read the sold
// player from the result; the four types given here must fit together for that.
void TrainingModule::RegisterActionHandlers(HandlerRegistrator* self) {
  Actions::AddHandlers<Players::IQuickSellPlayerAction, Players::QuickSellPlayerAction, Players::QuickSellPlayerInput,
                       Players::QuickSellPlayerResult>(self)
      .AddHandler<SoldPlayerTrainingSessionDelete>();
}

void TrainingModule::RegisterListeners(HandlerRegistrator* self) {
  // The listener does not wait for the deletions: Forget lets them run on after the callback has
  // returned. The references are therefore copied into the coroutine and not borrowed from the
  // message.
  Actions::CreateScriptableEventListener<Missions::UserChallengeCompletedMessage>(
      self, [](const Missions::UserChallengeCompletedMessage& m) { DeleteTrainingSessions(m.references).Forget(); });
}

void TrainingModule::AddTableEntries() {
  using Startup::ConsumableType;
  // Table and handlers are resolved right here, so all three must be registered by now. Each
  // consumable type is tied to its own handler; swapping them would apply a training timer as a
  // fitness timer.
  Resolve<Content::UserConsumableApplyHandlerTable>()
      ->AddAction(ConsumableType::PlayerTrainingTimer, Resolve<IPlayerTrainingTimerUserConsumableApplyHandler>())
      .AddAction(ConsumableType::FitnessTimer, Resolve<IFitnessTimerUserConsumableApplyHandler>());
}

void TrainingModule::RegisterAssetTypes() { RegisterTrainingAssetTypes(); }

std::vector<Startup::TypedConfigAsset> TrainingModule::TypedConfigAssets() const {
  // Each key is paired with the RegisterTyped instance for its class, and key and class have to
  // agree: an asset of another class under that key makes the registration throw.
  return {{"PlayerFitnessCalculator", &RegisterTyped<PlayerFitnessCalculator>},
          {"PlayerTrainingEfficiencyCalculator", &RegisterTyped<PlayerTrainingEfficiencyCalculator>}};
}

}  // namespace VNT::Training
