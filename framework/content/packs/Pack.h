#pragma once
// Packs: the catalogue (`Pack`, equal by id, with its odds per entity property) and the packs the
// player owns (`UserPack`, equal by every field; its id is the id of the reference that granted it).
//
// Odds maps arrive as JSON objects keyed by the property value in decimal text ({"75": 100.0});
// a key that is not a whole decimal 64-bit number fails the decode with JsonException.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/ContentList.h"
#include "framework/content/core/ITaggable.h"
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Content {

struct Pack {
  enum class Type : std::int32_t { Unknown = 0, Default = 1, Pick = 2 };

  struct Odds {
    std::int64_t propertyId = 0;
    std::map<std::int64_t, double> probabilities{};  // property value → chance in percent
    std::map<std::int64_t, std::int32_t> contents{};  // property value → number of entities
    bool operator==(const Odds& other) const = default;
  };

  std::int64_t id = 0;
  std::string name;
  Type type = Type::Unknown;
  std::vector<Odds> odds;
  TagList tags;
  bool operator==(const Pack& other) const { return id == other.id; }
};
using PackPtr = std::shared_ptr<Pack>;
using PackList = ContentList<Pack>;

struct UserPack {
  std::int64_t id = 0;
  std::int64_t baseId = 0;
  Pack::Type type = Pack::Type::Unknown;
  bool operator==(const UserPack& other) const = default;
};
using UserPackPtr = std::shared_ptr<UserPack>;
using UserPackList = ContentList<UserPack>;

// A pack was opened; `pack` is the owned pack as it was before.
struct UserPackOpenedMessage : Core::IMessage {
  UserPackPtr pack;
};

namespace internal {
// Reads a JSON object keyed by decimal numbers; JsonException for any other key.
void ReadDecimalKeyedMap(const Engine::Json::Value& value, std::map<std::int64_t, double>& out);
void ReadDecimalKeyedMap(const Engine::Json::Value& value, std::map<std::int64_t, std::int32_t>& out);
}  // namespace internal

}  // namespace Orvex::Content

template <>
struct Engine::Json::Adapter<std::map<std::int64_t, double>> {
  static void Read(const Value& value, std::map<std::int64_t, double>& out) {
    Orvex::Content::internal::ReadDecimalKeyedMap(value, out);
  }
};
template <>
struct Engine::Json::Adapter<std::map<std::int64_t, std::int32_t>> {
  static void Read(const Value& value, std::map<std::int64_t, std::int32_t>& out) {
    Orvex::Content::internal::ReadDecimalKeyedMap(value, out);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Content::Pack::Odds> {
  static void Read(ObjectReader& object, Orvex::Content::Pack::Odds& out) {
    object.Read("propertyId", out.propertyId);
    object.Read("probabilities", out.probabilities);
    object.Read("contents", out.contents);
  }
};
template <>
struct Engine::Json::Adapter<Orvex::Content::Pack> {
  static void Read(ObjectReader& object, Orvex::Content::Pack& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("type", out.type);
    object.Read("odds", out.odds);
    object.Read("tags", out.tags);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::Pack>> : Orvex::Content::SharedRecordAdapter<Orvex::Content::Pack> {};
template <>
struct Engine::Json::Adapter<Orvex::Content::UserPack> {
  static void Read(ObjectReader& object, Orvex::Content::UserPack& out) {
    object.Read("id", out.id);
    object.Read("baseId", out.baseId);
    object.Read("type", out.type);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::UserPack>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::UserPack> {};
