#pragma once
// The friends module's two registrators.
//
// VNTSocialFriendsDependencyRegistrator (needs IApiClient and ICache): the friend source and the
// request source, each its cached form around the server one, as the singletons IFriendDataSource
// and IFriendRequestDataSource (the server forms are never registered alone); then the actions as
// singletons, in this order: get all, delete, request accept, request create, request reject,
// request cancel, get received, get sent, mutual add, generate token.
//
// VNTSocialFriendsScriptableActionHandlerRegistrator, in this order: delete → FriendDeletedMessage;
// request accept → FriendCreatedMessage; request create → FriendRequestCreatedMessage; request reject →
// FriendRequestRejectedMessage; request cancel → FriendRequestCancelledMessage; mutual add: the
// validator FriendExistsValidator, then FriendCreatedMessage. Each message carries the output and
// goes out after every completed run (FriendMessagePublishHandler.h). No cache or preference handlers:
// the cached sources do the cache work.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Friends {

class VNTSocialFriendsDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTSocialFriendsScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Friends
