#pragma once
// Readers of string-keyed dictionaries of Values with a typed default, and the flat key=value texts.
//
// Free functions of Orvex::Core::Extensions (the platform's extension methods of IDictionaryExtensions);
// TryParseNumericString and IsNumericType live in the nested namespaces StringExtensions and
// TypeExtensions, which other headers may extend.
//
//   GetValue<bool>(context, "isPremium")            // the stored bool, or false when absent
//   GetIntValue(config, "maxSlots", 5)              // 64-bit JSON numbers, doubles, numeric texts
//   GetEnumValue(context, MatchMode::League)        // the entry named "MatchMode" (or "matchmode")
//   GetValueByKeyPath<int64_t>(config, keys, 0)      // keys: {"shop", "refreshSeconds"}
//   ToKeyValuePairString(&data)                     // "a=1&b=2"
//   FromKeyValuePairString(fresh, "a=1&b=2")        // fills `fresh` with a -> "1", b -> "2"
//
// The lookup of every reader but the key path's inner steps: the key as given, then, when absent, the
// key lower-cased under invariant rules. Keys compare as the dictionary compares them (the readers take
// any OrderedDictionary<Value>: a Dictionary, or the base of a CaseInsensitiveDictionary<Value>).
// A missing key gives the default; anything that does not fit raises the platform's error to the
// caller; nothing is logged or swallowed, except by GetEnumValue and TryParseNumericString, which fall
// back to the default (false) instead.
//
// A key that is present with a null value: GetValue gives nullptr for shared pointers, a null Value
// for Value, "" for std::string (the nearest there is to a null text), and `defaultValue` for value
// types (bool, numbers, enumerations); GetIntValue and GetLongValue give `defaultValue`.
//
// Stateless; safe on any thread as long as the dictionary is not written meanwhile.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/TypeName.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Core::Extensions {

namespace StringExtensions {
template <class T>
bool TryParseNumericString(std::string_view string, T& value) noexcept;
}

namespace TypeExtensions {

// True for the signed and unsigned 8- to 64-bit integers, float, double and long double, and for
// enumerations (they count as their underlying integer); false for bool, the character types and
// everything else.
template <class T>
constexpr bool IsNumericType() noexcept {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_enum_v<U>) {
    return true;
  } else if constexpr (std::is_floating_point_v<U>) {
    return true;
  } else if constexpr (std::is_integral_v<U>) {
    return !std::is_same_v<U, bool> && !std::is_same_v<U, char> && !std::is_same_v<U, wchar_t> &&
           !std::is_same_v<U, char8_t> && !std::is_same_v<U, char16_t> && !std::is_same_v<U, char32_t>;
  } else {
    return false;
  }
}

}  // namespace TypeExtensions

namespace internal {

enum class Conversion { Ok, Format, Overflow, InvalidCast };

// The platform's general conversion of a value to an integer of the range [min, max]: integers and
// enumeration numbers by value, double and float rounded half to even, bool 1 or 0, a text parsed as
// [white space][+|-]digits[white space]. Null is a Format failure (callers test it first).
Conversion TryConvertToSigned(const Value& value, std::int64_t min, std::int64_t max, std::int64_t& result) noexcept;
Conversion TryConvertToUnsigned(const Value& value, std::uint64_t max, std::uint64_t& result) noexcept;
Conversion TryParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& result) noexcept;
Conversion TryParseUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& result) noexcept;

// Raises FormatException, OverflowException ("Value was either too large or too small for an
// Int32.") or InvalidCastException for a failed conversion to `target`.
[[noreturn]] void ThrowConversion(Conversion failure, const Value& value, Engine::TypeId target, bool isSigned,
                                  std::size_t size);

template <class I>
Conversion TryConvertToInteger(const Value& value, I& result) noexcept {
  if constexpr (std::is_signed_v<I>) {
    std::int64_t wide = 0;
    const Conversion status = TryConvertToSigned(value, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), wide);
    result = static_cast<I>(wide);
    return status;
  } else {
    std::uint64_t wide = 0;
    const Conversion status = TryConvertToUnsigned(value, std::numeric_limits<I>::max(), wide);
    result = static_cast<I>(wide);
    return status;
  }
}

template <class I>
I ConvertToInteger(const Value& value) {
  I result{};
  const Conversion status = TryConvertToInteger(value, result);
  if (status != Conversion::Ok) ThrowConversion(status, value, Engine::TypeOf<I>(), std::is_signed_v<I>, sizeof(I));
  return result;
}

// The key as given, then lower-cased; nullptr when neither is stored.
const Value* FindInvariant(const OrderedDictionary<Value>& dictionary, std::string_view key);

// Whether the value's text form is "" (null, an empty text, an object whose ToString() is "").
bool HasEmptyText(const Value& value);

bool IsNumericValue(const Value& value) noexcept;

// The dictionary that holds the path's last key: every key before it looked up exactly, each step's
// value a Dictionary. nullptr when a step is missing or null; ArgumentOutOfRangeException for an empty
// path; InvalidCastException for a step that holds anything but a dictionary.
const OrderedDictionary<Value>* DescendKeyPath(const OrderedDictionary<Value>& dictionary,
                                               std::span<const std::string> keys);

template <class T>
T NullAs(T defaultValue) {
  if constexpr (Core::internal::IsSharedPtr<T>::value || std::is_same_v<T, Value> || std::is_same_v<T, std::string>) {
    return T();
  } else {
    return defaultValue;
  }
}

inline std::string TextOf(const std::string& text) { return text; }
inline std::string TextOf(std::string_view text) { return std::string(text); }
inline std::string TextOf(const char* text) { return text ? text : ""; }
inline std::string TextOf(const Value& value) { return value.ToString(); }
template <class T>
std::string TextOf(const T& item) {
  if constexpr (std::is_constructible_v<Value, const T&>) {
    return Value(item).ToString();
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(item);
  } else if constexpr (requires { { item.ToString() } -> std::convertible_to<std::string>; }) {
    return item.ToString();
  } else {
    static_assert(Core::internal::kAlwaysFalse<T>, "no text form for this key or value type");
  }
}

}  // namespace internal

// The value under `key` (else under `key` lower-cased) as a T by the checked cast of Value::As<T>:
// no conversion, InvalidCastException for a value of another type. `defaultValue` when neither key
// is stored.
template <class T>
T GetValue(const OrderedDictionary<Value>& dictionary, std::string_view key, T defaultValue = T()) {
  const Value* value = internal::FindInvariant(dictionary, key);
  if (!value) return defaultValue;
  if (value->IsNull()) return internal::NullAs<T>(std::move(defaultValue));
  return value->As<T>();
}

// The value under `key` (else lower-cased) converted to a 32-bit (64-bit) integer: `defaultValue` when
// absent or when its text form is ""; FormatException for a text that is no integer ("abc", "2.5"),
// OverflowException outside the range, InvalidCastException for a dictionary, list or object.
std::int32_t GetIntValue(const OrderedDictionary<Value>& dictionary, std::string_view key, std::int32_t defaultValue = 0);
std::int64_t GetLongValue(const OrderedDictionary<Value>& dictionary, std::string_view key, std::int64_t defaultValue = 0);

// The entry named after the enumeration type's simple name ("MatchMode", else "matchmode"): a stored
// TEnum; a text that is the number or (in any case) the name of a member; a number (integer, double,
// float, another enumeration) converting to a member. Anything else, and a missing entry, gives
// `defaultValue`.
template <class TEnum>
TEnum GetEnumValue(const OrderedDictionary<Value>& dictionary, TEnum defaultValue = TEnum()) {
  static_assert(std::is_enum_v<TEnum>);
  using Underlying = std::underlying_type_t<TEnum>;
  const Value* value = internal::FindInvariant(dictionary, EnumTypeShortName<TEnum>());
  if (!value) return defaultValue;
  if (value->Kind() == ValueKind::Enum && value->Type() == Engine::TypeOf<TEnum>()) {
    return static_cast<TEnum>(value->EnumNumber());
  }
  if (value->IsNull()) return defaultValue;
  Underlying number{};
  if (value->Kind() == ValueKind::String) {
    if (StringExtensions::TryParseNumericString(value->StringView(), number) &&
        IsDefined<TEnum>(static_cast<std::int64_t>(number))) {
      return static_cast<TEnum>(number);
    }
    if (const auto named = TryParseName<TEnum>(value->StringView(), true)) return *named;
    return defaultValue;
  }
  if (internal::IsNumericValue(*value) && internal::TryConvertToInteger(*value, number) == internal::Conversion::Ok &&
      IsDefined<TEnum>(static_cast<std::int64_t>(number))) {
    return static_cast<TEnum>(number);
  }
  return defaultValue;
}

// Descends through nested dictionaries: every key but the last looked up exactly (a missing or null
// step gives `defaultValue`, a step holding anything but a Dictionary is an InvalidCastException; lists
// are never indexed), the last one read with GetValue<T>. An empty path is an
// ArgumentOutOfRangeException.
template <class T>
T GetValueByKeyPath(const OrderedDictionary<Value>& dictionary, std::span<const std::string> keys, T defaultValue = T()) {
  const OrderedDictionary<Value>* inner = internal::DescendKeyPath(dictionary, keys);
  if (!inner) return defaultValue;
  return GetValue<T>(*inner, keys.back(), std::move(defaultValue));
}

// Each entry, in enumeration order, as key text, `keyValueSeparator`, value text, joined with
// `pairSeparator`; nothing is escaped. No dictionary gives "". Any dictionary of (key, value) pairs.
template <class TDictionary>
std::string ToKeyValuePairString(const TDictionary* dictionary, char pairSeparator = '&', char keyValueSeparator = '=') {
  if (!dictionary) return {};
  std::string out;
  bool first = true;
  for (const auto& [key, value] : *dictionary) {
    if (!first) out += pairSeparator;
    first = false;
    out += internal::TextOf(key);
    out += keyValueSeparator;
    out += internal::TextOf(value);
  }
  return out;
}

// "a=1,b=2"; "" for no dictionary.
template <class TDictionary>
std::string ToJoinedString(const TDictionary* dictionary) {
  return ToKeyValuePairString(dictionary, ',', '=');
}

// Splits `value` at `pairSeparator` (empty pieces dropped), each piece at its first `keyValueSeparator`
// (key before it, value after it, "" without one: "b=x=y" is b -> "x=y", "c" is c -> ""), then adds
// the pairs in text order with the dictionary's Add: a key already held or repeated is the duplicate-key
// ArgumentException at that pair, the pairs before it staying added. Gives `dictionary` itself.
StringDictionary& FromKeyValuePairString(StringDictionary& dictionary, std::string_view value, char pairSeparator = '&',
                                         char keyValueSeparator = '=');

namespace StringExtensions {

// The text as an integer of type T under the platform's integer rules ([white space][+|-]digits
// [white space], the value in T's range): true and the number, or false and T{}.
template <class T>
bool TryParseNumericString(std::string_view string, T& value) noexcept {
  static_assert(std::is_integral_v<T> && TypeExtensions::IsNumericType<T>(), "an integer type");
  internal::Conversion status;
  if constexpr (std::is_signed_v<T>) {
    std::int64_t wide = 0;
    status = internal::TryParseInteger(string, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), wide);
    value = status == internal::Conversion::Ok ? static_cast<T>(wide) : T{};
  } else {
    std::uint64_t wide = 0;
    status = internal::TryParseUnsigned(string, std::numeric_limits<T>::max(), wide);
    value = status == internal::Conversion::Ok ? static_cast<T>(wide) : T{};
  }
  return status == internal::Conversion::Ok;
}

}  // namespace StringExtensions

}  // namespace Orvex::Core::Extensions
