#pragma once
// The signed-in user's friends as a set of user ids, for bindings that mark a friend's side.
//   IsFriend(userId)  true when the id is in the set; an empty set (nothing loaded yet) knows no one
//   SetFriends(list)  replaces the set with the users of the list (entries without a user skipped)
// Least form: the set is whatever was last handed to SetFriends. Main thread.
#include <cstdint>
#include <unordered_set>

#include "game/friends/data/Friend.h"

namespace VNT::Friends {

class IFriendLookUp {
 public:
  virtual ~IFriendLookUp() = default;
  virtual bool IsFriend(std::int64_t userId) const = 0;
};

class FriendLookUp final : public IFriendLookUp {
 public:
  bool IsFriend(std::int64_t userId) const override { return _userIds.contains(userId); }
  void SetFriends(const FriendList& friends) {
    _userIds.clear();
    if (!friends) return;
    for (const auto& entry : *friends)
      if (entry && entry->user) _userIds.insert(entry->user->id);
  }

 private:
  std::unordered_set<std::int64_t> _userIds;
};

}  // namespace VNT::Friends
