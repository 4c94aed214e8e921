#pragma once
// Kept for the includers of the modes core's start-up forms: the fixture ticket's apply handler is
// the real one now (FixturePlayActions.h), registered by VNTModesCoreDependencyRegistrator.
#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "game/modes/bootstrap/ModesRegistrators.h"
#include "game/modes/logic/ConsumableApplyHandlers.h"
#include "game/modes/logic/ModeActions.h"
// Playing a fixture: the fixture ticket's apply handler.
#include "game/modes/logic/FixturePlayActions.h"
