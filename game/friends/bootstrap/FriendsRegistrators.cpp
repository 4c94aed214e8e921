/*
 * Wires the friends feature in two steps. The first registrator builds the two data sources as
 * nested objects, a cached source around a server source, and registers the actions by type. The
 * second attaches to each action that changes something a handler that publishes the action's
 * output as a message. The read actions and the token action get no handler, so running them
 * announces nothing through this wiring.
 */
#include "game/friends/bootstrap/FriendsRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/storage/ICache.h"
#include "game/friends/data/FriendCachedDataSources.h"
#include "game/friends/logic/FriendActions.h"
#include "game/friends/logic/FriendMessagePublishHandler.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Friends {

using Orvex::Actions::AddHandlers;
using Orvex::Core::DependencyScope;

void VNTSocialFriendsDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // Both are resolved right here, so the API client and the cache must be registered before this
  // registrator runs. The two cached sources share this one cache object.
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  container.RegisterSingleton<IFriendDataSource>(
      std::make_shared<FriendCachedDataSource>(std::make_shared<FriendDataSource>(apiClient), cache));
  container.RegisterSingleton<IFriendRequestDataSource>(
      std::make_shared<FriendRequestCachedDataSource>(std::make_shared<FriendRequestDataSource>(apiClient), cache));

  // Unlike the sources above, the actions are registered as types, so building them is left to the
  // container.
  container.Register<IFriendGetAllAction, FriendGetAllAction>(DependencyScope::Singleton);
  container.Register<IFriendDeleteAction, FriendDeleteAction>(DependencyScope::Singleton);
  container.Register<IFriendRequestAcceptAction, FriendRequestAcceptAction>(DependencyScope::Singleton);
  container.Register<IFriendRequestCreateAction, FriendRequestCreateAction>(DependencyScope::Singleton);
  container.Register<IFriendRequestRejectAction, FriendRequestRejectAction>(DependencyScope::Singleton);
  container.Register<IFriendRequestCancelAction, FriendRequestCancelAction>(DependencyScope::Singleton);
  container.Register<IFriendRequestGetReceivedAction, FriendRequestGetReceivedAction>(DependencyScope::Singleton);
  container.Register<IFriendRequestGetSentAction, FriendRequestGetSentAction>(DependencyScope::Singleton);
  container.Register<IFriendMutualAddAction, FriendMutualAddAction>(DependencyScope::Singleton);
  container.Register<IFriendGenerateTokenAction, FriendGenerateTokenAction>(DependencyScope::Singleton);
}

void VNTSocialFriendsScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  // The last two type arguments are the action's input and output. The member pointer names the
  // message field that receives the output, so field and output must have the same type, here
  // FriendPtr for friend_.
  AddHandlers<IFriendDeleteAction, FriendDeleteAction, FriendDeleteInput, FriendPtr>(this)
      .AddHandler<FriendMessagePublishHandler<FriendDeletedMessage, FriendPtr, &FriendDeletedMessage::friend_>>();
  // Accepting a request yields a friend, not a request, so it publishes the same message as a
  // mutual add; a subscriber to FriendCreatedMessage hears both.
  AddHandlers<IFriendRequestAcceptAction, FriendRequestAcceptAction, FriendRequestAcceptInput, FriendPtr>(this)
      .AddHandler<FriendMessagePublishHandler<FriendCreatedMessage, FriendPtr, &FriendCreatedMessage::friend_>>();
  AddHandlers<IFriendRequestCreateAction, FriendRequestCreateAction, FriendRequestCreateInput, FriendRequestPtr>(this)
      .AddHandler<FriendMessagePublishHandler<FriendRequestCreatedMessage, FriendRequestPtr, &FriendRequestCreatedMessage::request>>();
  // The data source answers a rejection or a cancellation with a bool only, so the record in the
  // message is the action's own output.
  AddHandlers<IFriendRequestRejectAction, FriendRequestRejectAction, std::int64_t, FriendRequestPtr>(this)
      .AddHandler<FriendMessagePublishHandler<FriendRequestRejectedMessage, FriendRequestPtr, &FriendRequestRejectedMessage::request>>();
  AddHandlers<IFriendRequestCancelAction, FriendRequestCancelAction, std::int64_t, FriendRequestPtr>(this)
      .AddHandler<FriendMessagePublishHandler<FriendRequestCancelledMessage, FriendRequestPtr, &FriendRequestCancelledMessage::request>>();
  AddHandlers<IFriendMutualAddAction, FriendMutualAddAction, FriendMutualAddInput, FriendPtr>(this)
      .AddValidator<FriendExistsValidator>()
      .AddHandler<FriendMessagePublishHandler<FriendCreatedMessage, FriendPtr, &FriendCreatedMessage::friend_>>();
}

}  // namespace VNT::Friends
