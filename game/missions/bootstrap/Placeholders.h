#pragma once
// The missions and challenges module's placeholders of what the start-up wires, until the module is built: each action answers none and sends
// nothing, each handler does nothing. The module replaces them with its own.
#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "game/missions/core/logic/MissionActions.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace VNT::Missions {

class IChallengeGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<std::shared_ptr<void>> {};
class ChallengeGetAllAction final : public Orvex::Actions::ScriptableActionOutput<std::shared_ptr<void>>, public IChallengeGetAllAction {
 protected:
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync() override { return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr); }
};

class ChallengeViewModelCollectionMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  Engine::Task<void> HandleAsync() override { return Engine::CompletedTask(); }
};

class IMissionCompleteUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};
class MissionCompleteUserConsumableApplyHandler final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>, public IMissionCompleteUserConsumableApplyHandler {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput) override { return Engine::CompletedTask(); }
};

// A challenge completed: the references the player handed in, which the challenge module has just
// removed.
struct UserChallengeCompletedMessage : Orvex::Core::IMessage {
  std::int64_t missionId = 0;
  std::shared_ptr<void> challenge;
  std::vector<Orvex::Content::UserEntityReferencePtr> references;
};

// The challenge rules' property resolvers: no property known yet (0, none).
class EntityPropertyValueResolver final : public Orvex::Content::IEntityPropertyValueResolver {
 public:
  std::int64_t Resolve(std::int64_t, std::int64_t, std::int64_t) override { return 0; }
};
class EntityPropertyValuesResolver final : public Orvex::Content::IEntityPropertyValuesResolver {
 public:
  std::vector<std::int64_t> Resolve(std::int64_t, std::int64_t, std::int64_t) override { return {}; }
};

// Least forms of the challenge and mission-presentation registrators: each registers only the
// placeholder above that it owns (the challenge get-all; the mission-complete consumable's handler),
// as a singleton.
class OrvexMissionsChallengesDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};
class VNTMissionsPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Missions
