#include "game/friends/logic/FriendLookUp.h"

#include <algorithm>

namespace VNT::Friends {

// Mended: the list is shared, not copied, so a later change by its owner shows here; none would
// leave `current` without a list for every later question, so it becomes a new empty one.
void FriendLookUp::Update(FriendUserIds userIds) {
  current = userIds ? std::move(userIds) : std::make_shared<std::vector<std::int64_t>>();
}

bool FriendLookUp::Contains(std::int64_t userId) const {
  return std::find(current->begin(), current->end(), userId) != current->end();
}

bool FriendLookUp::Remove(std::int64_t userId) {
  auto it = std::find(current->begin(), current->end(), userId);
  if (it == current->end()) return false;
  current->erase(it);
  return true;
}

}  // namespace VNT::Friends
