#pragma once
// The headers of the playbook parts the start-up wires.
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/logic/RosterWithLineupActions.h"
#include "game/playbook/logic/UserStrengthHandlers.h"
