#include "startup/liveops/NestedDictionaryConverter.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/json/Document.h"
#include "engine/json/JsonException.h"
#include "engine/json/OrderedJson.h"

namespace VNT::LiveOps {

namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::List;
using Orvex::Core::Value;
using Orvex::Core::ValueKind;

Value Read(const Engine::Json::Value& json);

std::shared_ptr<Dictionary> ReadObject(const Engine::Json::Value& json) {
  auto dictionary = std::make_shared<Dictionary>();
  dictionary->Reserve(json.Size());
  // Each key's index slot is fetched a few members ahead, while the members between are read: in a
  // large object every lookup would otherwise wait for memory.
  constexpr int kAhead = 4;
  const auto members = json.Members();
  auto ahead = members.begin();
  for (int i = 0; i < kAhead && ahead != members.end(); ++i, ++ahead) dictionary->Prefetch((*ahead).name);
  for (const Engine::Json::Member member : members) {
    if (ahead != members.end()) {
      dictionary->Prefetch((*ahead).name);
      ++ahead;
    }
    dictionary->Set(std::string(member.name), Read(member.value));
  }
  return dictionary;
}

Value Read(const Engine::Json::Value& json) {
  if (json.IsObject()) return Value(ReadObject(json));
  if (json.IsArray()) {
    auto list = std::make_shared<List>();
    list->reserve(json.Size());
    for (const Engine::Json::Value element : json.Elements()) list->push_back(Read(element));
    return Value(list);
  }
  if (json.IsString()) return Value(std::string(json.GetString()));
  if (json.IsBool()) return Value(json.GetBool());
  if (json.IsInteger()) {
    try {
      return Value(json.GetInt64());
    } catch (const Engine::Json::JsonException&) {
      return Value(json.GetDouble());  // above int64's range: the nearest double, not a refusal
    }
  }
  if (json.IsNumber()) return Value(json.GetDouble());
  return Value();
}

nlohmann::ordered_json ToJson(const Value& value);

nlohmann::ordered_json ToJson(const Dictionary& dictionary) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  // The ordered object's keyed insert searches its members one by one, which made writing a large
  // dictionary quadratic (seconds at 50,000 entries). A Dictionary's keys are unique already, so
  // the members are appended to the object's storage directly, in order.
  auto& members = object.get_ref<nlohmann::ordered_json::object_t&>();
  std::vector<nlohmann::ordered_json::object_t::value_type>& storage = members;
  storage.reserve(dictionary.Count());
  for (const auto& [key, entry] : dictionary) storage.emplace_back(key, ToJson(entry));
  return object;
}

nlohmann::ordered_json Number(double number) {
  if (!std::isfinite(number)) return nullptr;
  return number;
}

nlohmann::ordered_json ToJson(const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Null: return nullptr;
    case ValueKind::Bool: return value.As<bool>();
    case ValueKind::Int32: return value.As<std::int32_t>();
    case ValueKind::Int64: return value.As<std::int64_t>();
    case ValueKind::Enum: return value.EnumNumber();
    case ValueKind::Double: return Number(value.As<double>());
    // Through its shortest text, so the stored number is the float's, not its double's digits.
    case ValueKind::Float: {
      const float number = value.As<float>();
      return std::isfinite(number) ? Number(std::stod(value.ToString())) : nullptr;
    }
    case ValueKind::String: return std::string(value.StringView());
    case ValueKind::Dictionary: return ToJson(*value.As<std::shared_ptr<Dictionary>>());
    case ValueKind::List: {
      nlohmann::ordered_json array = nlohmann::ordered_json::array();
      for (const Value& element : *value.As<std::shared_ptr<List>>()) array.push_back(ToJson(element));
      return array;
    }
    case ValueKind::Object: break;
  }
  throw Engine::ArgumentException("A remote dictionary cannot hold a value of type " + value.Type()->FullName() + ".");
}

}  // namespace

std::shared_ptr<Dictionary> NestedDictionaryConverter::ReadDictionary(std::string_view json) {
  const Engine::Json::Document document = Engine::Json::Parse(json);
  const Engine::Json::Value root = document.Root();
  if (root.IsNull()) return nullptr;
  if (!root.IsObject()) throw Engine::Json::JsonException("expected an object");
  return ReadObject(root);
}

std::string NestedDictionaryConverter::Write(const Dictionary& dictionary) {
  return Engine::Json::Write(ToJson(dictionary));
}

}  // namespace VNT::LiveOps
