#pragma once
// The collection book's four server records (the book is called the scrapbook in the code).
//
//   BaseCollectibleGroup  content: one group of the book, its collectibles in server order and the
//                         bonus `points` granted once when the user completes it; shown from
//                         `startTimestamp` on
//   CollectibleEntity     one collectible of a group: a content item (type, id) worth `points`
//   CollectionGroup       the user's progress in one group; `completedTimestamp` 0 until complete
//   CollectedEntity       one collected collectible (`baseId` is the CollectibleEntity's `id`); `id`
//                         0 in the records the client adds itself
//
// Groups and collectibles are equal by `id`, the user's records by `baseId`, and hash the same way.
// The JSON members are the field names; missing members keep the defaults below, a member of the
// wrong kind or range fails the decode. Identifiers and timestamps are 64-bit (Unix seconds of the
// server clock). The server promises that a content item is in at most one collectible, collectible
// ids are unique and the user has at most one CollectionGroup per group; the index
// (UserScrapbookCollection) refuses data that breaks the first two.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/ContentList.h"
#include "game/content/VNTEntityType.h"

namespace VNT::Progression {

struct CollectibleEntity {
  std::int64_t id = 0;
  std::int64_t entityId = 0;
  std::int64_t groupId = 0;
  Orvex::Content::VNTEntityType entityType = Orvex::Content::VNTEntityType::Unknown;
  std::int64_t points = 0;

  bool operator==(const CollectibleEntity& other) const noexcept { return id == other.id; }
};
using CollectibleEntityPtr = std::shared_ptr<CollectibleEntity>;

struct BaseCollectibleGroup {
  static constexpr const char* contentKey = "collectiblegroups";

  std::int64_t id = 0;
  std::string name{};
  std::vector<CollectibleEntityPtr> collectibleEntities{};
  std::int64_t points = 0;
  std::int64_t startTimestamp = 0;

  bool operator==(const BaseCollectibleGroup& other) const noexcept { return id == other.id; }
};
using BaseCollectibleGroupPtr = std::shared_ptr<BaseCollectibleGroup>;
using BaseCollectibleGroupList = Orvex::Content::ContentList<BaseCollectibleGroup>;

struct CollectedEntity {
  std::int64_t id = 0;
  std::int64_t userId = 0;
  std::int64_t baseId = 0;
  std::int64_t groupId = 0;

  bool operator==(const CollectedEntity& other) const noexcept { return baseId == other.baseId; }
};
using CollectedEntityPtr = std::shared_ptr<CollectedEntity>;

struct CollectionGroup {
  std::int64_t baseId = 0;
  std::int64_t userId = 0;
  std::vector<CollectedEntityPtr> collectedEntities{};
  std::int64_t completedTimestamp = 0;

  bool operator==(const CollectionGroup& other) const noexcept { return baseId == other.baseId; }
};
using CollectionGroupPtr = std::shared_ptr<CollectionGroup>;
// One mutable list: the cache, the actions and the track action share it and change it in place.
using CollectionGroupList = Orvex::Content::ContentList<CollectionGroup>;

}  // namespace VNT::Progression

template <>
struct std::hash<VNT::Progression::CollectibleEntity> {
  size_t operator()(const VNT::Progression::CollectibleEntity& e) const noexcept { return std::hash<std::int64_t>()(e.id); }
};
template <>
struct std::hash<VNT::Progression::BaseCollectibleGroup> {
  size_t operator()(const VNT::Progression::BaseCollectibleGroup& g) const noexcept { return std::hash<std::int64_t>()(g.id); }
};
template <>
struct std::hash<VNT::Progression::CollectedEntity> {
  size_t operator()(const VNT::Progression::CollectedEntity& e) const noexcept { return std::hash<std::int64_t>()(e.baseId); }
};
template <>
struct std::hash<VNT::Progression::CollectionGroup> {
  size_t operator()(const VNT::Progression::CollectionGroup& g) const noexcept { return std::hash<std::int64_t>()(g.baseId); }
};

template <>
struct Engine::Json::Adapter<VNT::Progression::CollectibleEntity> {
  static void Read(ObjectReader& object, VNT::Progression::CollectibleEntity& out) {
    object.Read("id", out.id);
    object.Read("entityId", out.entityId);
    object.Read("groupId", out.groupId);
    object.Read("entityType", out.entityType);
    object.Read("points", out.points);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Progression::CollectibleEntity>>
    : Orvex::Content::SharedRecordAdapter<VNT::Progression::CollectibleEntity> {};

template <>
struct Engine::Json::Adapter<VNT::Progression::BaseCollectibleGroup> {
  static void Read(ObjectReader& object, VNT::Progression::BaseCollectibleGroup& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("collectibleEntities", out.collectibleEntities);
    object.Read("points", out.points);
    object.Read("startTimestamp", out.startTimestamp);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Progression::BaseCollectibleGroup>>
    : Orvex::Content::SharedRecordAdapter<VNT::Progression::BaseCollectibleGroup> {};

template <>
struct Engine::Json::Adapter<VNT::Progression::CollectedEntity> {
  static void Read(ObjectReader& object, VNT::Progression::CollectedEntity& out) {
    object.Read("id", out.id);
    object.Read("userId", out.userId);
    object.Read("baseId", out.baseId);
    object.Read("groupId", out.groupId);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Progression::CollectedEntity>>
    : Orvex::Content::SharedRecordAdapter<VNT::Progression::CollectedEntity> {};

template <>
struct Engine::Json::Adapter<VNT::Progression::CollectionGroup> {
  static void Read(ObjectReader& object, VNT::Progression::CollectionGroup& out) {
    object.Read("baseId", out.baseId);
    object.Read("userId", out.userId);
    object.Read("collectedEntities", out.collectedEntities);
    object.Read("completedTimestamp", out.completedTimestamp);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Progression::CollectionGroup>>
    : Orvex::Content::SharedRecordAdapter<VNT::Progression::CollectionGroup> {};
