/*
 * Turns a JSON object whose member names are decimal numbers into an ordered map, for the two
 * number types the odds use. The public overloads share one template, which checks the names and
 * leaves reading the values to the JSON library.
 */
#include "framework/content/packs/Pack.h"

#include <charconv>
#include <string_view>

#include "engine/json/JsonException.h"

namespace Orvex::Content::internal {

namespace {
std::int64_t DecimalKey(std::string_view name) {
  std::int64_t key = 0;
  const char* end = name.data() + name.size();
  auto [ptr, error] = std::from_chars(name.data(), end, key);
  // Whole decimal numbers only: no sign but '-', no blanks, no trailing text, nothing out of range.
  if (name.empty() || error != std::errc() || ptr != end || name.front() == '+') {
    throw Engine::Json::JsonException("expected a decimal number as the key");
  }
  return key;
}

template <class TNumber>
void ReadMap(const Engine::Json::Value& value, std::map<std::int64_t, TNumber>& out) {
  if (!value.IsObject()) throw Engine::Json::JsonException("expected an object");
  // Filled apart from `out`, so a bad key or value part way through leaves the caller's map as it
  // was.
  std::map<std::int64_t, TNumber> result;
  for (Engine::Json::Member member : value.Members()) {
    try {
      std::int64_t key = DecimalKey(member.name);
      TNumber number{};
      Engine::Json::ReadValue(member.value, number);
      // Different spellings can give one key: {"75": 100.0, "075": 50.0} yields 75 → 100.0.
      result.try_emplace(key, number);  // a repeated value keeps its first number
    } catch (const Engine::Json::JsonException& failure) {
      // Adds the member's name to the failure, whether the key or its value was at fault.
      throw failure.InMember(member.name);
    }
  }
  out = std::move(result);
}
}  // namespace

void ReadDecimalKeyedMap(const Engine::Json::Value& value, std::map<std::int64_t, double>& out) { ReadMap(value, out); }
void ReadDecimalKeyedMap(const Engine::Json::Value& value, std::map<std::int64_t, std::int32_t>& out) {
  ReadMap(value, out);
}

}  // namespace Orvex::Content::internal
