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
// The challenge modules' own (their registrators, actions, messages and property resolvers), which
// replaced the placeholders of them here.
#include "game/missions/challenges/bootstrap/OrvexMissionsChallengesRegistrators.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/challenges/logic/EntityPropertyResolvers.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace VNT::Missions {

class IMissionCompleteUserConsumableApplyHandler : public virtual Orvex::Content::IUserConsumableApplyHandler {};
class MissionCompleteUserConsumableApplyHandler final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>, public IMissionCompleteUserConsumableApplyHandler {
 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput) override { return Engine::CompletedTask(); }
};

// The mission-presentation registrator: the missions tile's and the mission overview's presenters,
// a new one per resolve, then the mission-complete consumable's handler (still the placeholder
// above), as a singleton.
class VNTMissionsPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Missions
