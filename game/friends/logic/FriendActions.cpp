#include "game/friends/logic/FriendActions.h"

namespace VNT::Friends {

Engine::Task<void> SocialFriendsPreloadAction::GenerateOutputAsync(std::int64_t) { return Engine::CompletedTask(); }

}  // namespace VNT::Friends
