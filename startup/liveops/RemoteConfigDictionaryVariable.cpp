/*
 * Converts dictionaries between the service's CleverTapValue form and the string-keyed core form,
 * and keeps the result both in value and as JSON text in PlayerPrefs. ToCore and the two From
 * functions call one another to walk down the tree, passing the depth along; ToService and
 * ToServiceDictionary walk the other way. Deserialize reads back the text that OnVariableChanged
 * stored, so what Write produces must stay readable for ReadDictionary. OnVariableChanged does
 * nothing until Define has set _backingVariable.
 */
#include "startup/liveops/RemoteConfigDictionaryVariable.h"

#include <string>
#include <utility>

#include "startup/liveops/NestedDictionaryConverter.h"
#include "engine/base/Exceptions.h"
#include "engine/content/PlayerPrefs.h"
#include "framework/core/foundation/Log.h"

namespace VNT::LiveOps {

namespace {

using Engine::CleverTapValue;
using Orvex::Core::Dictionary;
using Orvex::Core::List;
using Orvex::Core::Value;
using Orvex::Core::ValueKind;

// Ends the recursion with an exception before very deep input can use up the call stack. The
// outermost dictionary is level 1, so 512 levels pass and the 513th throws.
void CheckDepth(int depth) {
  if (depth > RemoteConfigDictionaryVariable::kMaxDepth)
    throw Engine::FormatException("The remote dictionary is nested too deeply.");
}

// Declared ahead because ToCore and these two functions call each other.
std::shared_ptr<Dictionary> FromStringKeyed(const CleverTapValue::Dictionary& dictionary, int depth);
std::shared_ptr<Dictionary> FromObjectKeyed(const CleverTapValue::ObjectDictionary& dictionary, int depth);

// The depth passed in is that of the container holding the value; only a nested container adds
// one. In {"a": [1]} the dictionary is at level 1, the list at 2, and the number is converted
// without a level of its own.
Value ToCore(const CleverTapValue& value, int depth) {
  if (value.IsNull()) return Value();
  if (const auto* held = value.If<bool>()) return Value(*held);
  if (const auto* held = value.If<std::int32_t>()) return Value(*held);
  if (const auto* held = value.If<std::int64_t>()) return Value(*held);
  if (const auto* held = value.If<float>()) return Value(*held);
  if (const auto* held = value.If<double>()) return Value(*held);
  if (const auto* held = value.If<std::string>()) return Value(*held);
  if (const auto* held = value.If<CleverTapValue::Dictionary>()) return Value(FromStringKeyed(*held, depth + 1));
  if (const auto* held = value.If<CleverTapValue::ObjectDictionary>()) return Value(FromObjectKeyed(*held, depth + 1));
  // With the other kinds ruled out above, the value is taken to be a List and the pointer is not
  // tested. A kind newly added to CleverTapValue therefore needs its own branch before this line.
  const auto& list = *value.If<CleverTapValue::List>();
  // Lists are checked here because they have no function of their own; dictionaries are checked on
  // entry to theirs.
  CheckDepth(depth + 1);
  auto converted = std::make_shared<List>();
  converted->reserve(list.size());
  for (const CleverTapValue& element : list) converted->push_back(ToCore(element, depth + 1));
  return Value(converted);
}

std::shared_ptr<Dictionary> FromStringKeyed(const CleverTapValue::Dictionary& dictionary, int depth) {
  CheckDepth(depth);
  auto converted = std::make_shared<Dictionary>();
  converted->Reserve(dictionary.size());
  // Each key's index slot is fetched a few entries ahead (see NestedDictionaryConverter's reader).
  constexpr std::size_t kAhead = 4;
  // The loop below fetches only the key four places ahead, starting with entry 4 at i = 0. This
  // line covers entries 0 to 3, which it would otherwise miss.
  for (std::size_t i = 0; i < kAhead && i < dictionary.size(); ++i) converted->Prefetch(dictionary[i].first);
  for (std::size_t i = 0; i < dictionary.size(); ++i) {
    if (i + kAhead < dictionary.size()) converted->Prefetch(dictionary[i + kAhead].first);
    converted->Add(dictionary[i].first, ToCore(dictionary[i].second, depth));
  }
  return converted;
}

// The same walk for keys that are values themselves. Such a key must already hold a text: a number
// 5 is refused, not turned into "5".
std::shared_ptr<Dictionary> FromObjectKeyed(const CleverTapValue::ObjectDictionary& dictionary, int depth) {
  CheckDepth(depth);
  auto converted = std::make_shared<Dictionary>();
  converted->Reserve(dictionary.size());
  for (const auto& [key, value] : dictionary) {
    const std::string* text = key.If<std::string>();
    if (!text) throw Engine::InvalidCastException("A key of a remote dictionary is not a text.");
    converted->Add(*text, ToCore(value, depth));
  }
  return converted;
}

// Calls ToServiceDictionary for nested dictionaries, which calls back here for each of their
// entries. An enum goes out as its number, so its type is not kept.
CleverTapValue ToService(const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Null: return CleverTapValue();
    case ValueKind::Bool: return CleverTapValue(value.As<bool>());
    case ValueKind::Int32: return CleverTapValue(value.As<std::int32_t>());
    case ValueKind::Int64: return CleverTapValue(value.As<std::int64_t>());
    case ValueKind::Enum: return CleverTapValue(value.EnumNumber());
    case ValueKind::Float: return CleverTapValue(value.As<float>());
    case ValueKind::Double: return CleverTapValue(value.As<double>());
    case ValueKind::String: return CleverTapValue(std::string(value.StringView()));
    case ValueKind::Dictionary:
      return CleverTapValue(RemoteConfigDictionaryVariable::ToServiceDictionary(*value.As<std::shared_ptr<Dictionary>>()));
    case ValueKind::List: {
      CleverTapValue::List list;
      for (const Value& element : *value.As<std::shared_ptr<List>>()) list.push_back(ToService(element));
      return CleverTapValue(std::move(list));
    }
    // Leaves the switch for the throw below. There is no default label, so a compiler that checks
    // enum switches can point out a ValueKind added later.
    case ValueKind::Object: break;
  }
  throw Engine::ArgumentException("A remote dictionary cannot hold a value of type " + value.Type()->FullName() + ".");
}

}  // namespace

std::shared_ptr<Dictionary> RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(
    const CleverTapValue::Dictionary& dictionary) {
  return FromStringKeyed(dictionary, 1);
}

CleverTapValue::Dictionary RemoteConfigDictionaryVariable::ToServiceDictionary(const Dictionary& dictionary) {
  CleverTapValue::Dictionary converted;
  converted.reserve(dictionary.Count());
  for (const auto& [key, value] : dictionary) converted.emplace_back(key, ToService(value));
  return converted;
}

void RemoteConfigDictionaryVariable::Deserialize(const Engine::AssetReader& fields) {
  RemoteConfigVariableBase::Deserialize(fields);
  DeserializeOwnFields(fields);
  std::shared_ptr<Dictionary> stored;
  if (Engine::PlayerPrefs::HasKey(variableName)) {
    // Unreadable text can show itself as an empty result or as a FormatException. Swallowing the
    // exception leaves stored null in both cases, so they share the one warning below.
    try {
      stored = NestedDictionaryConverter::ReadDictionary(Engine::PlayerPrefs::GetString(variableName));
    } catch (const Engine::FormatException&) {
    }
    // The text is always written by OnVariableChanged; anything else is damage, not a value.
    if (!stored)
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Data,
                                "Remote variable \"" + variableName +
                                    "\": the stored value is not a JSON object; the built-in default is used.",
                                this);
  }
  // The stored dictionary is in value as soon as loading is done, whereas the integer list
  // variable reads its stored text only in Define.
  value = stored ? stored : CreateDefaultDictionary();
}

void RemoteConfigDictionaryVariable::Define() {
  // The service is given the built-in default even when value already holds a stored dictionary.
  if (auto service = Engine::CleverTap().Installed())
    _backingVariable = service->Define(variableName, ToServiceDictionary(*CreateDefaultDictionary()));
}

void RemoteConfigDictionaryVariable::OnVariableChanged() {
  if (!_backingVariable) return;
  // Kept in a local because the pointer taken from it on the next line must stay valid until the
  // conversion is done.
  const CleverTapValue current = _backingVariable->Value();
  const auto* dictionary = current.If<CleverTapValue::Dictionary>();
  if (!dictionary) return;
  auto converted = ConvertToStringBasedDictionary(*dictionary);
  // The text has to be made before the move, which leaves converted null, and before value
  // changes, so that a failed write leaves the old state whole.
  const std::string text = NestedDictionaryConverter::Write(*converted);
  value = std::move(converted);
  Engine::PlayerPrefs::SetString(variableName, text);
}

}  // namespace VNT::LiveOps
