#pragma once
// The friend operations other modules run, and the friends' messages; the friends preload with the
// user id is a least form (loads nothing yet).
#include <cstdint>
#include <string>
#include <tuple>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "game/friends/data/Friend.h"

namespace VNT::Friends {

// (own user id, inviting user's id, friend token) → the new friend, or none. The server decides
// on the token whether the two become friends; the own id is not sent (the server takes the
// signed-in user). None, without a server call, when the inviter is the signed-in user.
using FriendMutualAddInput = std::tuple<std::int64_t, std::int64_t, std::string>;
class IFriendMutualAddAction : public virtual Orvex::Actions::IScriptableActionInputOutput<FriendMutualAddInput, FriendPtr> {};

// The player asked for a shareable friend-invite link.
struct FriendExternalInviteMessage : Orvex::Core::IMessage {
  std::int64_t userId = 0;
  std::string friendToken;
};

class ISocialFriendsPreloadAction : public virtual Orvex::Actions::IScriptableActionInputVoid<std::int64_t> {};
class SocialFriendsPreloadAction final : public Orvex::Actions::ScriptableActionInputVoid<std::int64_t>,
                                         public ISocialFriendsPreloadAction {
 protected:
  Engine::Task<void> GenerateOutputAsync(std::int64_t userId) override;
};

}  // namespace VNT::Friends
