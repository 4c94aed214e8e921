#pragma once
// What the start-up wires of the leagues module (the franchise dropdown's mapper now lives with its
// presenter).
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/RecentMatchActions.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/presentation/FranchiseDropdownPresenter.h"
#include "game/leagues/presentation/LeagueMapAction.h"
#include "game/leagues/presentation/LeagueMatchStatistics.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
