// The game modes' messages and match kinds are plain records; this unit gives the module its
// library until the modes' actions arrive.
#include "game/modes/data/MatchMode.h"
#include "game/modes/logic/ModesMessages.h"
