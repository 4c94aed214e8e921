#pragma once
// The player training module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "game/training/logic/FitnessTimerUserConsumableApplyHandler.h"

namespace VNT::Training {

class PlayerTrainingCollectionMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  Engine::Task<void> HandleAsync() override { return Engine::CompletedTask(); }
};

class IPlayerTrainingTimerUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};
class PlayerTrainingTimerUserConsumableApplyHandler final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>, public IPlayerTrainingTimerUserConsumableApplyHandler {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput) override { return Engine::CompletedTask(); }
};

}  // namespace VNT::Training
