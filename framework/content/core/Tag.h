#pragma once
// A tag of the server's tag list ("api/v2/content/tags"). Unlike other content records, tags
// compare by every member.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/content/core/ContentList.h"

namespace Orvex::Content {

struct Tag {
  std::int64_t id = 0;
  std::string name;
  bool operator==(const Tag& other) const = default;
};

}  // namespace Orvex::Content

template <>
struct Engine::Json::Adapter<Orvex::Content::Tag> {
  static void Read(ObjectReader& object, Orvex::Content::Tag& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::Tag>> : Orvex::Content::SharedRecordAdapter<Orvex::Content::Tag> {};
