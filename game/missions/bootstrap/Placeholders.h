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
// The mission presentation's registrators and the mission-complete consumable handler.
#include "game/missions/screens/MissionToastRequests.h"
// The challenge modules' own (their registrators, actions, messages and property resolvers), which
// replaced the placeholders of them here.
#include "game/missions/challenges/bootstrap/OrvexMissionsChallengesRegistrators.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/challenges/logic/EntityPropertyResolvers.h"
#include <cstdint>
#include <memory>
#include <vector>
