#pragma once
// What every grant hands back: `UserEntityReference` records, one per granted or owned item, naming
// the content item (`EntityReference`) and the variant of it (`Behaviour`).
//
// Unlike other content records these four compare by every member, in declaration order; a
// behaviour's `properties` compare by identity (the very same array), so a behaviour equals its
// shallow copy while two behaviours decoded apart with equal values differ. Members held by pointer
// compare the records they point at (two nones are equal).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/ContentList.h"
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Content {

struct Behaviour {
  struct Property {
    std::int64_t propertyId = 0;
    std::string name;
    std::string value;  // numbers arrive as decimal text
    bool operator==(const Property& other) const = default;
  };
  using PropertyList = std::shared_ptr<std::vector<Property>>;

  std::int64_t id = 0;
  std::string name;
  PropertyList properties;

  // The shared behaviour with id 0, no name and no properties.
  static const std::shared_ptr<const Behaviour>& none();

  bool operator==(const Behaviour& other) const {
    return id == other.id && name == other.name && properties == other.properties;
  }
};
using BehaviourPtr = std::shared_ptr<Behaviour>;

namespace internal {
template <class T>
bool PointeeEquals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  if (!a || !b) return a == b;
  return *a == *b;
}
}  // namespace internal

struct EntityReference {
  std::int64_t id = 0;
  std::string name;
  std::int32_t typeId = 0;
  BehaviourPtr behaviour;
  bool operator==(const EntityReference& other) const {
    return id == other.id && name == other.name && typeId == other.typeId &&
           internal::PointeeEquals(behaviour, other.behaviour);
  }
};
using EntityReferencePtr = std::shared_ptr<EntityReference>;

struct UserEntityReference {
  std::int64_t id = 0;
  EntityReferencePtr entity;
  BehaviourPtr behaviour;  // the instance's variant; none: the entity's own
  bool operator==(const UserEntityReference& other) const {
    return id == other.id && internal::PointeeEquals(entity, other.entity) &&
           internal::PointeeEquals(behaviour, other.behaviour);
  }
};
using UserEntityReferencePtr = std::shared_ptr<UserEntityReference>;
using UserEntityReferenceList = ContentList<UserEntityReference>;

// Behaviour property ids, numbered 1 to 51 in this order.
struct PropertyIdentifierConstants {
  static constexpr std::int64_t Id = 1, Type = 2, Rarity = 3, Rating = 4, Quality = 5, Line = 6, Franchise = 7,
                                Position = 8, MainId = 9, Height = 10, Weight = 11, Stacksize = 12, Currency = 13,
                                SubjectType = 14, Value = 15, FirstName = 16, LastName = 17, FullName = 18,
                                BirthTimestamp = 19, Rating2 = 20, Rating3 = 21, Rating4 = 22, IsActive = 23,
                                LastUpdatedTimestamp = 24, LegacyId = 25, PackType = 26, LegacyType = 27, Wave = 28,
                                ImageUrl = 29, IsUnsellable = 30, CollectibleType = 31, ConsumableType = 32,
                                ConsumableValue = 33, SellCurrency = 34, SellMinPrice = 35, ProgressKey = 36,
                                Threshold = 37, Collection = 38, GroupMission = 39, IsRepeatable = 40, PoolId = 41,
                                TimingType = 42, TimingId = 43, Name = 44, MissionCollectionGroup = 45,
                                MissionCreationMode = 46, SellMaxPrice = 47, CollectionBookPoints = 48, Age = 49,
                                CaptainPerkType = 50, CaptainSlotIndex = 51;
};

struct BehaviourIdentifierConstants {
  static constexpr std::int64_t Unsellable = 1;
};

// One reference was just assigned; for observers (nothing in the client subscribes).
struct UserEntityReferenceAssignedMessage : Core::IMessage {
  UserEntityReferencePtr reference;
};

}  // namespace Orvex::Content

template <>
struct Engine::Json::Adapter<Orvex::Content::Behaviour::Property> {
  static void Read(ObjectReader& object, Orvex::Content::Behaviour::Property& out) {
    object.Read("propertyId", out.propertyId);
    object.Read("name", out.name);
    object.Read("value", out.value);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Content::Behaviour> {
  static void Read(ObjectReader& object, Orvex::Content::Behaviour& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    std::optional<std::vector<Orvex::Content::Behaviour::Property>> properties;
    object.Read("properties", properties);
    if (properties) out.properties = std::make_shared<std::vector<Orvex::Content::Behaviour::Property>>(std::move(*properties));
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::Behaviour>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::Behaviour> {};
template <>
struct Engine::Json::Adapter<Orvex::Content::EntityReference> {
  static void Read(ObjectReader& object, Orvex::Content::EntityReference& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("typeId", out.typeId);
    object.Read("behaviour", out.behaviour);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::EntityReference>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::EntityReference> {};
template <>
struct Engine::Json::Adapter<Orvex::Content::UserEntityReference> {
  static void Read(ObjectReader& object, Orvex::Content::UserEntityReference& out) {
    object.Read("id", out.id);
    object.Read("entity", out.entity);
    object.Read("behaviour", out.behaviour);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::UserEntityReference>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::UserEntityReference> {};
