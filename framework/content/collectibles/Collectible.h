#pragma once
// Collectibles: the content (`Collectible`, equal by id), the owned ones (`UserCollectible`) and the
// active one of each type (`UserActiveCollectible`), the latter two equal by every field. The client
// never removes an owned collectible.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/content/core/ContentList.h"
#include "framework/content/core/ITaggable.h"
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Content {

struct Collectible {
  std::int64_t id = 0;
  std::string name;
  std::int32_t type = 0;
  TagList tags;
  bool operator==(const Collectible& other) const { return id == other.id; }
};
using CollectiblePtr = std::shared_ptr<Collectible>;
using CollectibleList = ContentList<Collectible>;

struct UserCollectible {
  std::int64_t id = 0;      // the id of the grant reference that made it
  std::int64_t baseId = 0;  // its Collectible
  std::int32_t type = 0;
  bool operator==(const UserCollectible& other) const = default;
};
using UserCollectiblePtr = std::shared_ptr<UserCollectible>;
using UserCollectibleList = ContentList<UserCollectible>;

struct UserActiveCollectible {
  std::int64_t id = 0;             // the server's id of this activation
  std::int64_t collectibleId = 0;  // the active UserCollectible
  std::int64_t baseId = 0;         // its Collectible (a logo's content id)
  std::int32_t type = 0;           // at most one active entry per type
  bool operator==(const UserActiveCollectible& other) const = default;
};
using UserActiveCollectiblePtr = std::shared_ptr<UserActiveCollectible>;
using UserActiveCollectibleList = ContentList<UserActiveCollectible>;

struct VNTCollectibleType {
  static constexpr std::int64_t Logo = 4;
};

struct UserCollectibleAddedMessage : Core::IMessage {
  UserCollectiblePtr collectible;
};
struct UserCollectibleSetActiveMessage : Core::IMessage {
  UserActiveCollectiblePtr collectible;
};

}  // namespace Orvex::Content

template <>
struct Engine::Json::Adapter<Orvex::Content::Collectible> {
  static void Read(ObjectReader& object, Orvex::Content::Collectible& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("type", out.type);
    object.Read("tags", out.tags);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::Collectible>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::Collectible> {};
template <>
struct Engine::Json::Adapter<Orvex::Content::UserCollectible> {
  static void Read(ObjectReader& object, Orvex::Content::UserCollectible& out) {
    object.Read("id", out.id);
    object.Read("baseId", out.baseId);
    object.Read("type", out.type);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::UserCollectible>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::UserCollectible> {};
template <>
struct Engine::Json::Adapter<Orvex::Content::UserActiveCollectible> {
  static void Read(ObjectReader& object, Orvex::Content::UserActiveCollectible& out) {
    object.Read("id", out.id);
    object.Read("collectibleId", out.collectibleId);
    object.Read("baseId", out.baseId);
    object.Read("type", out.type);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::UserActiveCollectible>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::UserActiveCollectible> {};
