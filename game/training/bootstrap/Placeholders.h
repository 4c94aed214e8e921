#pragma once
// The player training module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include <cstdint>
#include <memory>

namespace VNT::Training {

class IPlayerTrainingSessionDeleteAction : public virtual Orvex::Actions::IScriptableActionInputVoid<std::int64_t> {};
class PlayerTrainingSessionDeleteAction final : public Orvex::Actions::ScriptableActionInputVoid<std::int64_t>, public IPlayerTrainingSessionDeleteAction {
 protected:
  Engine::Task<void> GenerateOutputAsync(std::int64_t) override { return Engine::CompletedTask(); }
};

class PlayerTrainingCollectionMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  Engine::Task<void> HandleAsync() override { return Engine::CompletedTask(); }
};

class IPlayerTrainingTimerUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};
class PlayerTrainingTimerUserConsumableApplyHandler final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>, public IPlayerTrainingTimerUserConsumableApplyHandler {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput) override { return Engine::CompletedTask(); }
};

class IFitnessTimerUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};
class FitnessTimerUserConsumableApplyHandler final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>, public IFitnessTimerUserConsumableApplyHandler {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput) override { return Engine::CompletedTask(); }
};

class IPlayerTrainingSessionClaimAction : public virtual Orvex::Actions::IScriptableActionVoid {};
class PlayerTrainingSessionClaimAction final : public Orvex::Actions::ScriptableActionVoid, public IPlayerTrainingSessionClaimAction {
 protected:
  Engine::Task<void> GenerateOutputAsync() override { return Engine::CompletedTask(); }
};

// The franchise's server timers (franchise id).
class ITimerGetAllAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {};
class TimerGetAllAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>>, public ITimerGetAllAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t) override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

// Registers the placeholder actions above as singletons.
class VNTPlayerTrainingDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Training
