#pragma once
// Consumables: the content kinds (`Consumable`, equal by id) and the owned units (`UserConsumable`,
// one record per unit, equal by every field). A unit is never changed in place: a grant adds one,
// applying removes one.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/content/core/ContentList.h"
#include "framework/content/core/ITaggable.h"
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Content {

struct Consumable {
  std::int64_t id = 0;
  std::string name;
  std::int32_t type = 0;   // selects the apply handler
  std::int32_t value = 0;  // the effect's size, in the type's unit
  TagList tags;
  bool operator==(const Consumable& other) const { return id == other.id; }
};
using ConsumablePtr = std::shared_ptr<Consumable>;
using ConsumableList = ContentList<Consumable>;

struct UserConsumable {
  std::int64_t id = 0;      // the owned unit; the id of the grant reference that made it
  std::int64_t baseId = 0;  // its Consumable
  std::int32_t type = 0;
  std::int32_t value = 0;
  bool operator==(const UserConsumable& other) const = default;
};
using UserConsumablePtr = std::shared_ptr<UserConsumable>;
using UserConsumableList = ContentList<UserConsumable>;

// The game's consumable types (no type has the value 4).
struct VNTConsumableType {
  static constexpr std::int64_t TimerReduction = 1, PlayerFitnessReplenishment = 2, DuelTicket = 3,
                                SeasonEntryTicket = 5, FixtureTicket = 6, MultipleOpponentsFixturesReplacement = 7,
                                Completemission = 8;
};

struct UserConsumableCreatedMessage : Core::IMessage {
  UserConsumablePtr consumable;
};
struct UserConsumableDeletedMessage : Core::IMessage {
  UserConsumablePtr consumable;
};

}  // namespace Orvex::Content

template <>
struct Engine::Json::Adapter<Orvex::Content::Consumable> {
  static void Read(ObjectReader& object, Orvex::Content::Consumable& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("type", out.type);
    object.Read("value", out.value);
    object.Read("tags", out.tags);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::Consumable>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::Consumable> {};
template <>
struct Engine::Json::Adapter<Orvex::Content::UserConsumable> {
  static void Read(ObjectReader& object, Orvex::Content::UserConsumable& out) {
    object.Read("id", out.id);
    object.Read("baseId", out.baseId);
    object.Read("type", out.type);
    object.Read("value", out.value);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::UserConsumable>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::UserConsumable> {};
