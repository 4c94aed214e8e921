#pragma once
// The season and pending-fixture actions together, for readers that run both (the load screen).
#include "game/modes/logic/FixtureActions.h"
#include "game/modes/logic/SeasonActions.h"
