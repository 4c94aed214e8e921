// The replay's messages are plain records; this unit gives the module its library until the match
// presentation arrives.
#include "game/match/logic/MatchExperienceMessages.h"
