#pragma once
// The game modes module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include <cstdint>
#include <memory>

namespace VNT::Modes {

class ISeasonSettingsGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<std::shared_ptr<void>> {};
class SeasonSettingsGetAllAction final : public Orvex::Actions::ScriptableActionOutput<std::shared_ptr<void>>, public ISeasonSettingsGetAllAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync() override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

class IFixtureTicketUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};
class FixtureTicketUserConsumableApplyHandler final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>, public IFixtureTicketUserConsumableApplyHandler {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput) override { return Engine::CompletedTask(); }
};

class IFixtureChoosePendingOpponentUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};
class FixtureChoosePendingOpponentUserConsumableApplyHandler final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>, public IFixtureChoosePendingOpponentUserConsumableApplyHandler {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput) override { return Engine::CompletedTask(); }
};

class ISeasonEntryTicketUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};
class SeasonEntryTicketUserConsumableApplyHandler final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>, public ISeasonEntryTicketUserConsumableApplyHandler {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput) override { return Engine::CompletedTask(); }
};

// Registers the placeholder actions above as singletons.
class VNTModesCoreDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Modes
