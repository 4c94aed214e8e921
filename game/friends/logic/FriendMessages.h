#pragma once
// The friends' messages. The handler registrator publishes the first five after every completed
// action, also when the output is none (a deletion or cancellation the server answered without a
// 200, an accept or add that gave nothing): such a message carries no friend or request, and each
// listener decides what that means.
//
//   FriendCreatedMessage           an accepted request, a mutual add that passed its validator
//   FriendDeletedMessage           a deletion
//   FriendRequestCreatedMessage    a sent request
//   FriendRequestRejectedMessage   a rejected received request
//   FriendRequestCancelledMessage  a cancelled sent request
//   FriendRequestAcceptedMessage   another user accepted the signed-in user's request (remote push)
//   FriendExternalInviteMessage    the player asked for a shareable invite link {userId, friendToken}
#include <cstdint>
#include <string>

#include "framework/core/bus/IMessageBus.h"
#include "game/friends/data/Friend.h"

namespace VNT::Friends {

struct FriendCreatedMessage : Orvex::Core::IMessage {
  FriendPtr friend_;
};
struct FriendDeletedMessage : Orvex::Core::IMessage {
  FriendPtr friend_;
};
struct FriendRequestCreatedMessage : Orvex::Core::IMessage {
  FriendRequestPtr request;
};
struct FriendRequestRejectedMessage : Orvex::Core::IMessage {
  FriendRequestPtr request;
};
struct FriendRequestCancelledMessage : Orvex::Core::IMessage {
  FriendRequestPtr request;
};
struct FriendRequestAcceptedMessage : Orvex::Core::IMessage {};

struct FriendExternalInviteMessage : Orvex::Core::IMessage {
  std::int64_t userId = 0;
  std::string friendToken;
};

}  // namespace VNT::Friends
