/*
 * Turns a dictionary keyed by indexes into a list of 32-bit integers without holes, from two
 * sources: the JSON text kept in PlayerPrefs when Define runs, and the service's current value
 * when it changes. Both go through MapDictionaryToIndexedList and so obey the same key rules.
 * Deserialize supplies the defaultValue and _isZeroBased that the later calls use. Failure is
 * handled differently on the two paths: Define catches it and falls back on the designer's list,
 * while OnVariableChanged lets it out before anything is assigned.
 */
#include "startup/liveops/RemoteConfigDictionaryToIntListVariable.h"

#include <string>
#include <utility>

#include "startup/liveops/NestedDictionaryConverter.h"
#include "startup/liveops/RemoteConfigDictionaryVariable.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/json/Document.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"

namespace VNT::LiveOps {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

std::vector<std::int32_t> RemoteConfigDictionaryToIntListVariable::MapDictionaryToIndexedList(
    const Dictionary& dictionary, bool isZeroBased) {
  const std::size_t count = dictionary.Count();
  std::vector<std::int32_t> list(count);
  // Marks the positions already written, since a 0 in the list may be a real value and cannot show
  // a hole. With as many positions as entries, none out of range and none taken twice, the whole
  // list is filled when the loop ends, so no final check is needed.
  std::vector<bool> filled(count);
  for (const auto& [key, entry] : dictionary) {
    std::int32_t index = 0;
    if (!Orvex::Core::Extensions::StringExtensions::TryParseNumericString(key, index))
      throw Engine::FormatException("The list index \"" + key + "\" is not a number.");
    // Widened to 64 bits before the subtraction, because INT32_MIN - 1 would overflow 32 bits. For
    // two entries with one-based keys, "2" gives position 1, while "0" gives -1 and "3" gives 2,
    // both refused below.
    const std::int64_t at = isZeroBased ? std::int64_t{index} : std::int64_t{index} - 1;
    if (at < 0 || at >= static_cast<std::int64_t>(count))
      throw Engine::ArgumentOutOfRangeException("index", std::to_string(index),
                                                "The list index " + std::to_string(index) + " lies outside the list of " +
                                                    std::to_string(count) + ".");
    // " 1" and "1" name one index: the list would keep a hole where the other key belongs.
    if (filled[static_cast<std::size_t>(at)])
      throw Engine::FormatException("The list index " + std::to_string(index) + " is given twice.");
    filled[static_cast<std::size_t>(at)] = true;
    list[static_cast<std::size_t>(at)] =
        entry.IsNull() ? 0 : Orvex::Core::Extensions::internal::ConvertToInteger<std::int32_t>(entry);
  }
  return list;
}

void RemoteConfigDictionaryToIntListVariable::Deserialize(const Engine::AssetReader& fields) {
  RemoteConfigVariableBase::Deserialize(fields);
  _isZeroBased = fields.GetBool("_isZeroBased", _isZeroBased);
  if (fields.Has("defaultValue")) {
    // The reader has no integer lists: the field is read from the asset's own text.
    const Engine::Json::Document document = Engine::Json::Parse(fields.Dump());
    // The result of Find is dereferenced untested: this relies on the Has check above and on Dump
    // giving the same top-level fields.
    const Engine::Json::Value list = *document.Root().Find("defaultValue");
    defaultValue.clear();
    try {
      for (const Engine::Json::Value element : list.Elements()) {
        const std::int64_t number = element.GetInt64();
        // The range is tested on the 64-bit number, before the cast could alter it: 2147483648 is
        // refused. The exception is caught just below, so it reaches the caller with the asset's
        // origin added, like an element of the wrong type.
        if (number < INT32_MIN || number > INT32_MAX) throw Engine::Json::JsonException("outside the 32-bit range");
        defaultValue.push_back(static_cast<std::int32_t>(number));
      }
    } catch (const Engine::Json::JsonException& error) {
      throw Engine::FormatException("Asset " + fields.Origin() + ": field 'defaultValue' is no list of 32-bit integers (" +
                                    error.Message() + ").");
    }
  }
  value = defaultValue;
}

void RemoteConfigDictionaryToIntListVariable::Define() {
  value = defaultValue;
  if (Engine::PlayerPrefs::HasKey(variableName)) {
    try {
      const auto stored = NestedDictionaryConverter::ReadDictionary(Engine::PlayerPrefs::GetString(variableName));
      // Thrown inside the try so that a text that is no object takes the same route as one that
      // does not map: one warning and the default list.
      if (!stored) throw Engine::FormatException("The stored value is not a JSON object.");
      value = MapDictionaryToIndexedList(*stored, _isZeroBased);
    } catch (const Engine::Exception& error) {
      value = defaultValue;
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Data,
                                "Remote variable \"" + variableName + "\": the stored value is not a list (" +
                                    error.Message() + "); the designer's list is used.",
                                this);
    }
  }
  if (auto service = Engine::CleverTap().Installed())
    _dictionaryValue = service->Define(variableName, Engine::CleverTapValue::Dictionary{});
}

void RemoteConfigDictionaryToIntListVariable::OnVariableChanged() {
  if (!_dictionaryValue) return;
  const Engine::CleverTapValue current = _dictionaryValue->Value();
  const auto* dictionary = current.If<Engine::CleverTapValue::Dictionary>();
  if (!dictionary) return;
  const auto converted = RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(*dictionary);
  // The mapping and the JSON text, the steps that can fail on bad input, are both finished before
  // value is assigned. Assigning earlier could leave a new list beside an old stored text.
  auto list = MapDictionaryToIndexedList(*converted, _isZeroBased);
  const std::string text = NestedDictionaryConverter::Write(*converted);
  value = std::move(list);
  Engine::PlayerPrefs::SetString(variableName, text);
}

}  // namespace VNT::LiveOps
