#pragma once
// The season progression module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include "framework/core/foundation/Value.h"
#include "game/progression/rewards/RewardMessages.h"  // kept here for those that include the placeholders
#include <cstdint>
#include <memory>

namespace VNT::Progression {

class ITierPointStackGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<std::shared_ptr<void>> {};
class TierPointStackGetAllAction final : public Orvex::Actions::ScriptableActionOutput<std::shared_ptr<void>>, public ITierPointStackGetAllAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync() override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

class TierPointStackViewModelCollectionMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  Engine::Task<void> HandleAsync() override { return Engine::CompletedTask(); }
};

class ITierPointStackAssignFromUserEntityReferenceAction : public virtual Orvex::Content::IUserEntityReferenceAssignAction {};
class TierPointStackAssignFromUserEntityReferenceAction final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferenceAssignInput>, public ITierPointStackAssignFromUserEntityReferenceAction {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferenceAssignInput) override { return Engine::CompletedTask(); }
};

struct TierPointsChangedMessage : Orvex::Core::IMessage {
  std::int64_t tierPoints = 0;
  std::int64_t highestTierPoints = 0;
  std::int32_t tierPointsGained = 0;
};

struct TierChangedMessage : Orvex::Core::IMessage {};

// Registers the placeholder actions above as singletons.
class VNTTierPointStacksDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Progression
