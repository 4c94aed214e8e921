#pragma once
// The signed-in player's friends as a list of user ids (never friendship or franchise ids), asked by
// the friend bindings and the match bindings whether a user is a friend.
//
//   Update(list)     the given list object itself becomes `current` (no copy); none empties it
//   IsFriend(id)     true when `current` holds the id (a linear scan: one entry per friend)
//   Add / Remove     act on `current`; it is a list, not a set: an id added twice is held twice and
//                    one removal takes out one occurrence; removing an id not held changes nothing
//
// One FriendLookUp for the application's life (a singleton of the friends presentation); `current`
// starts empty, so before the friends preload nobody counts as a friend. Filled by
// FriendLookupMapHandler after each friends preload, kept current by the friend-created and
// friend-deleted listeners. Main thread only, no lock.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace VNT::Friends {

using FriendUserIds = std::shared_ptr<std::vector<std::int64_t>>;

class IFriendLookUp {
 public:
  virtual ~IFriendLookUp() = default;
  virtual void Update(FriendUserIds userIds) = 0;
  virtual bool IsFriend(std::int64_t userId) const = 0;

  // The list operations, on `current`.
  virtual std::size_t Count() const = 0;
  virtual std::int64_t At(std::size_t index) const = 0;
  virtual bool Contains(std::int64_t userId) const = 0;
  virtual void Add(std::int64_t userId) = 0;
  virtual bool Remove(std::int64_t userId) = 0;
  virtual void Clear() = 0;
  virtual std::vector<std::int64_t>::const_iterator begin() const = 0;
  virtual std::vector<std::int64_t>::const_iterator end() const = 0;
};

class FriendLookUp final : public IFriendLookUp {
 public:
  void Update(FriendUserIds userIds) override;
  bool IsFriend(std::int64_t userId) const override { return Contains(userId); }

  std::size_t Count() const override { return current->size(); }
  std::int64_t At(std::size_t index) const override { return current->at(index); }
  bool Contains(std::int64_t userId) const override;
  void Add(std::int64_t userId) override { current->push_back(userId); }
  bool Remove(std::int64_t userId) override;
  void Clear() override { current->clear(); }
  std::vector<std::int64_t>::const_iterator begin() const override { return current->cbegin(); }
  std::vector<std::int64_t>::const_iterator end() const override { return current->cend(); }

  FriendUserIds current = std::make_shared<std::vector<std::int64_t>>();
};

}  // namespace VNT::Friends
