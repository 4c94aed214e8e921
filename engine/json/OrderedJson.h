#pragma once
// JSON the client writes or keeps: nlohmann's ordered_json, which owns its data and keeps object
// members in the order they were inserted or read. Request bodies are built as ordered_json and
// written with Write(); answers whose members are kept beyond their Document (dictionaries whose
// key order matters, such as remote configuration) are converted with ToOrdered().
//
//   nlohmann::ordered_json body = {{"priceId", priceId}};
//   request.SetBody(Engine::Json::Write(body));                 // {"priceId":12}
//
//   nlohmann::ordered_json fields = Engine::Json::ToOrdered(document.Root());
//   auto values = Engine::Json::Decode<nlohmann::ordered_json>(text);   // the same, from text
//
// ordered_json finds object members by linear search: it suits bodies and small dictionaries,
// not large lookup tables (decode those into a std::map or a record). Building one, by ToOrdered()
// or ParseOrdered(), takes time linear in the text whatever the number of members: members are
// appended and repeated names found through a hash of the object's names, never by that search.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/Adapter.h"

namespace Engine::Json {

// `json` as compact text: no whitespace, non-ASCII characters written as UTF-8. Throws
// JsonException when a string in it is not valid UTF-8 (the message does not quote it).
std::string Write(const nlohmann::ordered_json& json);

// A tree that owns a copy of `value`: objects keep their members in document order (a repeated
// name keeps its first value), integers become int64 (uint64 above INT64_MAX), every other number a
// double.
nlohmann::ordered_json ToOrdered(const Value& value);

// Reads `text` as nlohmann's own parser does (the same syntax, numbers and exceptions: parse_error,
// out_of_range for a number beyond double, so messages are unchanged), objects keeping their members in document order; a repeated name
// keeps its first place and its last value, as that parser has it. `tooDeep` is called, and must
// throw, when a container would open with `maxDepth` containers already open (the root opens at
// depth 0): callers refuse deep nesting before anything recurses that far.
nlohmann::ordered_json ParseOrdered(std::string_view text, int maxDepth, const std::function<void()>& tooDeep);

// Decoding into an ordered_json member or container goes through ToOrdered().
template <>
struct Adapter<nlohmann::ordered_json> {
  static void Read(const Value& value, nlohmann::ordered_json& out) { out = ToOrdered(value); }
};

}  // namespace Engine::Json
