// The friends' operations are interfaces for now; this unit gives the module its library until the
// friends feature arrives.
#include "game/friends/logic/FriendActions.h"
