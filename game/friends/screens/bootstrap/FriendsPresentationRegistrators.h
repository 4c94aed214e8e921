#pragma once
// The friends presentation's two registrators.
//
// VNTSocialPresentationDependencyRegistrator (66th of the application's dependency registrators,
// directly before the friends module's own): the friend look-up (FriendLookUp) and the friend
// view-model mapper as singletons, in this order; the friend screens' presenters (per resolve) and
// their mappers (singletons) join this list in its order. Nothing is resolved while registering;
// a second registration fails with the container's "already registered".
//
// VNTSocialPresentationScriptableActionHandlerRegistrator (29th of its handler registrators, after
// the friends module's, whose handlers publish the messages): two listeners for the whole run,
// in this order: FriendCreatedMessage adds the friend's user id to the look-up,
// FriendDeletedMessage removes one occurrence of it; a message without a friend (or a friend
// without a user) changes nothing. Each resolves the look-up when its message arrives.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Friends {

class VNTSocialPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTSocialPresentationScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Friends
