#pragma once
// A franchise's place in its league: its format entry and its standing.
#include "game/leagues/data/FranchiseFormat.h"
#include "game/leagues/data/Standing.h"
