#pragma once
// The game's own server-defined content: live events and their time windows, player training
// types, quick-sell prices, tiers and tier-point stacks, each read from a JSON array whose keys are
// the field names. Records of one kind are equal when their ids are equal (hash: the id's).
//
//   record               content key         server path                              cache key
//   BaseEvent            "events"            "api/v1/content/events"                  "BaseEvent"
//   BaseEventSchedule    "eventschedules"    "api/v1/content/events/schedules"        "BaseEventSchedule"
//   BasePlayerTraining   "playertrainings"   "api/v1/content/playertrainings"         "BasePlayerTraining"
//   BaseQuickSellPrice   "sellprices"        "api/v1/content/sellprices"              "BaseQuickSellPrice"
//   BaseTier             "tiers"             "api/v1/content/tiers"                   "BaseTier"
//   BaseTierPointStack   "tierpointstacks"   "api/v2/content/tiers/tierpointstacks"   "BaseTierPointStack"
//
// A quick-sell row's `entityType` and `rarity` arrive as a number or as the member's name ("Rookie"
// or 27; names ignore ASCII case). A number without a named member is kept as it is; a name that
// names no member, or any other kind of value, fails the decode with JsonException.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/content/core/ContentList.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/bus/IMessageBus.h"
#include "game/content/VNTEntityType.h"

namespace Orvex::Content {

enum class Quality : std::int32_t { Unknown = 0, Bronze = 1, Silver = 2, Gold = 3, GoldRare = 4 };

enum class Rarity : std::int32_t {
  Unknown, Normal, TeamOfTheWeek, Halloween, Thanksgiving, Christmas, TeamOfTheYear, TeamOfThePlayoff,
  SilverWorldChampion, GoldWorldChampion, TeamOfTheSeason, PreviousSeason, Retro, Platinum, PlayerTradeChallenge,
  Veteran, FourthOfJuly, Flashback, PlayerOfTheMonth, Prospect, Internationals, RecordBreakers, ProStars,
  AwardNominee, SpringTime, Legend, PlayerPicks, Rookie, WeekendLeague, CollegeKings, SummerHeat, NewSeason,
  FutureStars, Movers, Autumn, Villains, CincoDeMayo, Starter, Dynasty, Birthday, PlayoffEvolution, Neon, TopTier,
  Noir, Anime, Rarity45, Rarity46, Rarity47, Rarity48, Rarity49, Rarity50, Rarity51, Rarity52,
};

// A live event; its windows are BaseEventSchedule records naming it by `eventId`.
struct BaseEvent {
  static constexpr const char* contentKey = "events";
  std::int64_t id = 0;
  std::string key;
  bool operator==(const BaseEvent& other) const { return id == other.id; }
};

// One window of an event, Unix seconds of the server clock; `endTimestamp` 0: no end.
struct BaseEventSchedule {
  static constexpr const char* contentKey = "eventschedules";
  std::int64_t id = 0;
  std::int64_t eventId = 0;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;
  bool operator==(const BaseEventSchedule& other) const { return id == other.id; }
};

struct BasePlayerTraining {
  static constexpr const char* contentKey = "playertrainings";
  std::int64_t id = 0;
  std::int32_t durationInSeconds = 0;
  std::int32_t minimumGain = 0;
  std::int32_t maximumGain = 0;
  std::int32_t cost = 0;
  bool operator==(const BasePlayerTraining& other) const { return id == other.id; }
};

// An entity of `entityType` and `rarity` rated at least `rating` sells for `amount` of `currencyId`.
struct BaseQuickSellPrice {
  static constexpr const char* contentKey = "sellprices";
  std::int64_t id = 0;
  VNTEntityType entityType = VNTEntityType::Unknown;
  std::int32_t rating = 0;
  std::int64_t currencyId = 0;
  std::int64_t amount = 0;
  Rarity rarity = Rarity::Unknown;
  bool operator==(const BaseQuickSellPrice& other) const { return id == other.id; }
};

// Covers the points [minPoints, maxPoints). Level 1 is the top tier (its maxPoints 2147483647);
// levels count downwards to the number of tiers.
struct BaseTier {
  static constexpr const char* contentKey = "tiers";
  std::int64_t id = 0;
  std::int32_t level = 0;
  std::int32_t minPoints = 0;
  std::int32_t maxPoints = 0;
  bool operator==(const BaseTier& other) const { return id == other.id; }
};

struct BaseTierPointStack {
  static constexpr const char* contentKey = "tierpointstacks";
  std::int64_t id = 0;
  std::int64_t currencyId = 0;
  std::int32_t points = 0;
  bool operator==(const BaseTierPointStack& other) const { return id == other.id; }
};

using BaseEventList = ContentList<BaseEvent>;
using BaseEventScheduleList = ContentList<BaseEventSchedule>;
using BasePlayerTrainingList = ContentList<BasePlayerTraining>;
using BaseQuickSellPriceList = ContentList<BaseQuickSellPrice>;
using BaseTierList = ContentList<BaseTier>;
using BaseTierPointStackList = ContentList<BaseTierPointStack>;
using BaseQuickSellPricePtr = std::shared_ptr<BaseQuickSellPrice>;
using BaseTierPtr = std::shared_ptr<BaseTier>;

// Published by the event schedule manager when an event's first window opens and when its last
// one closes.
struct EventStartedMessage : Core::IMessage {
  std::int64_t eventId = 0;
};
struct EventEndedMessage : Core::IMessage {
  std::int64_t eventId = 0;
};

namespace internal {
// An enumeration field the server writes as a number or as the member's name.
template <class E>
struct NumberOrName {
  E& field;
};
// Throws JsonException for a name that names no member of Rarity / VNTEntityType.
void ReadNumberOrName(const Engine::Json::Value& value, Rarity& out);
void ReadNumberOrName(const Engine::Json::Value& value, VNTEntityType& out);
}  // namespace internal

}  // namespace Orvex::Content

template <class E>
struct Engine::Json::Adapter<Orvex::Content::internal::NumberOrName<E>> {
  static void Read(const Value& value, Orvex::Content::internal::NumberOrName<E>& out) {
    Orvex::Content::internal::ReadNumberOrName(value, out.field);
  }
};

#define VNT_CONTENT_ID_HASH(Record)                                              \
  template <>                                                                    \
  struct std::hash<Orvex::Content::Record> {                                     \
    std::size_t operator()(const Orvex::Content::Record& record) const noexcept { \
      return std::hash<std::int64_t>{}(record.id);                               \
    }                                                                            \
  };                                                                             \
  template <>                                                                    \
  struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::Record>>          \
      : Orvex::Content::SharedRecordAdapter<Orvex::Content::Record> {};
VNT_CONTENT_ID_HASH(BaseEvent)
VNT_CONTENT_ID_HASH(BaseEventSchedule)
VNT_CONTENT_ID_HASH(BasePlayerTraining)
VNT_CONTENT_ID_HASH(BaseQuickSellPrice)
VNT_CONTENT_ID_HASH(BaseTier)
VNT_CONTENT_ID_HASH(BaseTierPointStack)
#undef VNT_CONTENT_ID_HASH

template <>
struct Engine::Json::Adapter<Orvex::Content::BaseEvent> {
  static void Read(ObjectReader& object, Orvex::Content::BaseEvent& out) {
    object.Read("id", out.id);
    object.Read("key", out.key);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Content::BaseEventSchedule> {
  static void Read(ObjectReader& object, Orvex::Content::BaseEventSchedule& out) {
    object.Read("id", out.id);
    object.Read("eventId", out.eventId);
    object.Read("startTimestamp", out.startTimestamp);
    object.Read("endTimestamp", out.endTimestamp);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Content::BasePlayerTraining> {
  static void Read(ObjectReader& object, Orvex::Content::BasePlayerTraining& out) {
    object.Read("id", out.id);
    object.Read("durationInSeconds", out.durationInSeconds);
    object.Read("minimumGain", out.minimumGain);
    object.Read("maximumGain", out.maximumGain);
    object.Read("cost", out.cost);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Content::BaseQuickSellPrice> {
  static void Read(ObjectReader& object, Orvex::Content::BaseQuickSellPrice& out) {
    object.Read("id", out.id);
    Orvex::Content::internal::NumberOrName<Orvex::Content::VNTEntityType> entityType{out.entityType};
    object.Read("entityType", entityType);
    object.Read("rating", out.rating);
    object.Read("currencyId", out.currencyId);
    object.Read("amount", out.amount);
    Orvex::Content::internal::NumberOrName<Orvex::Content::Rarity> rarity{out.rarity};
    object.Read("rarity", rarity);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Content::BaseTier> {
  static void Read(ObjectReader& object, Orvex::Content::BaseTier& out) {
    object.Read("id", out.id);
    object.Read("level", out.level);
    object.Read("minPoints", out.minPoints);
    object.Read("maxPoints", out.maxPoints);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Content::BaseTierPointStack> {
  static void Read(ObjectReader& object, Orvex::Content::BaseTierPointStack& out) {
    object.Read("id", out.id);
    object.Read("currencyId", out.currencyId);
    object.Read("points", out.points);
  }
};
