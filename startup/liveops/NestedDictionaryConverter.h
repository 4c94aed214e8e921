#pragma once
// The JSON form of remote dictionaries, as they are stored in the preferences.
//
// Reading turns every JSON object, at any depth, into a string-keyed Dictionary (members in
// document order; a repeated name keeps its first place and its last value); integers become
// int64 (beyond int64: double), other numbers double, arrays Lists of values read the same way.
// Writing is the inverse for what reading gives, and also takes the other kinds a dictionary
// holds (int32 and float as numbers, a float by its shortest text: 0.1f is written 0.1).
//
//   auto shop = NestedDictionaryConverter::ReadDictionary(R"({"free": {"isEnabled": true}})");
//   NestedDictionaryConverter::Write(*shop);       // {"free":{"isEnabled":true}}
//
// Stateless; any thread.
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/foundation/Value.h"

namespace VNT::LiveOps {

class NestedDictionaryConverter {
 public:
  // The dictionary `json` holds; nullptr for the text "null". FormatException (a JsonException)
  // for text that is not JSON, nests deeper than 1024 levels, or holds anything else at the top.
  static std::shared_ptr<Orvex::Core::Dictionary> ReadDictionary(std::string_view json);

  // Compact JSON text. JsonException for a text that is not valid UTF-8; ArgumentException for a
  // value JSON cannot hold (objects of other types); infinities and NaN are written as null.
  static std::string Write(const Orvex::Core::Dictionary& dictionary);
};

}  // namespace VNT::LiveOps
