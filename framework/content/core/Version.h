#pragma once
// The content version: the identifier under which the server publishes the content it defines.
// Every request for server-defined content names it as the query parameter "version".
#include <memory>
#include <string>

#include "engine/json/Adapter.h"

namespace Orvex::Content {

struct Version {
  std::string id;
  bool operator==(const Version& other) const = default;  // by id, ordinal
};
using VersionPtr = std::shared_ptr<Version>;

}  // namespace Orvex::Content

template <>
struct Engine::Json::Adapter<Orvex::Content::Version> {
  static void Read(ObjectReader& object, Orvex::Content::Version& out) { object.Read("id", out.id); }
};
