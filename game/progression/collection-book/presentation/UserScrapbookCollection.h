#pragma once
// The collection book's index behind IUserScrapbookCollection (one singleton): the set of content
// ids the user holds, and four tables built from the book's groups:
//
//   points      (type, content id) → the collectible's points
//   group       (type, content id) → the collectible's group id
//   collectible (type, content id) → the collectible's id
//   by id       collectible id     → the collectible
//
// The set holds content ids without their type; the tables are keyed by both. A lookup outside the
// book answers 0 (so a collectible whose id is 0 counts as outside) and IsCollected true. SetupCaches
// builds every table anew and replaces the old ones only when no key came twice; a key met twice
// (one item in two collectibles, two collectibles with one id) fails with ArgumentException.
// Main thread only.
#include <cstdint>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/progression/collection-book/data/ScrapbookModels.h"
#include "game/progression/presentation/UserScrapbookCollection.h"

namespace VNT::Progression {

class UserScrapbookCollection final : public IUserScrapbookCollection {
 public:
  void AddCollection(std::int64_t contentId) override { _collected.insert(contentId); }
  void SetupCaches(const GroupArray& groups) override;
  void SetupCollection(const CollectedArray& collected) override;
  bool IsCollected(Orvex::Content::VNTEntityType type, std::int64_t entityId) const override;
  std::int64_t GetPointsByEntity(Orvex::Content::VNTEntityType type, std::int64_t entityId) const override;
  std::int64_t GetCollectibleEntity(Orvex::Content::VNTEntityType type, std::int64_t entityId) const override;
  BaseCollectibleGroupPtr GetGroupByEntity(Orvex::Content::VNTEntityType type, std::int64_t entityId,
                                           const GroupArray& groups) const override;
  // Not on the interface and called by nothing in the client: the set becomes exactly `contentIds`.
  void SetCollection(const std::vector<std::int64_t>& contentIds);

 private:
  using Key = std::pair<Orvex::Content::VNTEntityType, std::int64_t>;
  static std::int64_t Find(const std::map<Key, std::int64_t>& table, Key key);

  std::unordered_set<std::int64_t> _collected;
  std::map<Key, std::int64_t> _pointsCache;
  std::map<Key, std::int64_t> _groupCache;
  std::map<Key, std::int64_t> _collectibleEntityCache;
  std::map<std::int64_t, CollectibleEntityPtr> _baseCollectibleEntityCache;
};

}  // namespace VNT::Progression
