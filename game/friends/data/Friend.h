#pragma once
// A friend of the player: the friendship's id and the friend's user and franchise. Friends are
// equal by the friend's user id.
#include <cstdint>
#include <memory>

#include "startup/account/data/Franchise.h"
#include "startup/account/data/User.h"

namespace VNT::Friends {

struct Friend {
  std::int64_t id = 0;
  Account::UserPtr user;
  Account::FranchisePtr franchise;

  std::int64_t userId() const { return user ? user->id : 0; }
  bool operator==(const Friend& other) const { return userId() == other.userId(); }
};
using FriendPtr = std::shared_ptr<Friend>;

}  // namespace VNT::Friends
