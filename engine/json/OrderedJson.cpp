#include "engine/json/OrderedJson.h"

#include <cstdint>
#include <limits>

namespace Engine::Json {

std::string Write(const nlohmann::ordered_json& json) {
  try {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
  } catch (const nlohmann::ordered_json::type_error&) {
    throw JsonException("could not write JSON: a string is not valid UTF-8");
  }
}

nlohmann::ordered_json ToOrdered(const Value& value) {
  if (value.IsObject()) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (Member member : value.Members()) object.emplace(member.name, ToOrdered(member.value));
    return object;
  }
  if (value.IsArray()) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    array.get_ref<nlohmann::ordered_json::array_t&>().reserve(value.Size());
    for (Value element : value.Elements()) array.push_back(ToOrdered(element));
    return array;
  }
  if (value.IsString()) return std::string(value.GetString());
  if (value.IsInteger()) {
    // Negative integers always fit int64; non-negative ones fit uint64, and int64 up to its maximum.
    if (value.GetDouble() < 0) return value.GetInt64();
    const std::uint64_t unsignedValue = value.GetUInt64();
    if (unsignedValue <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return static_cast<std::int64_t>(unsignedValue);
    return unsignedValue;
  }
  if (value.IsBool()) return value.GetBool();
  if (value.IsNull()) return nullptr;
  return value.GetDouble();
}

}  // namespace Engine::Json
