#pragma once
// The account's bus messages, each published by a handler the account registrator attaches
// (VNTAccountScriptableActionHandlerRegistrator.h says after which action).
#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Account {

struct UserCreatedMessage : Orvex::Core::IMessage {
  UserPtr user;
};

struct UserUpdatedMessage : Orvex::Core::IMessage {
  UserPtr user;
};

// Published after the account was deleted at the server and the stored preferences wiped.
struct UserDeletedMessage : Orvex::Core::IMessage {};

struct FranchiseCreatedMessage : Orvex::Core::IMessage {
  FranchisePtr franchise;
};

struct FranchiseUpdatedMessage : Orvex::Core::IMessage {
  FranchisePtr franchise;
};

}  // namespace VNT::Account
