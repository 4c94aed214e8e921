#include "framework/core/foundation/IDictionaryExtensions.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/text/StringEqualityComparer.h"

namespace Orvex::Core::Extensions {

namespace internal {

namespace {

// The platform's white space for number texts.
bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// [white space][+|-]digits[white space], ASCII digits only. A text that is malformed anywhere is a
// Format failure even when its digits alone would overflow.
Conversion ParseMagnitude(std::string_view text, bool& negative, std::uint64_t& magnitude) {
  std::size_t at = 0;
  while (at < text.size() && IsNumberWhiteSpace(text[at])) ++at;
  negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t digitsStart = at;
  bool overflow = false;
  magnitude = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    const auto digit = static_cast<std::uint64_t>(text[at] - '0');
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) overflow = true;
    magnitude = magnitude * 10 + digit;
  }
  if (at == digitsStart) return Conversion::Format;
  while (at < text.size() && IsNumberWhiteSpace(text[at])) ++at;
  if (at != text.size()) return Conversion::Format;
  return overflow ? Conversion::Overflow : Conversion::Ok;
}

// Rounds half to even and tests the range [min, max + 1): max + 1 is a power of two, which the double
// holds exactly (also for 64-bit max, whose conversion to double rounds up to it). NaN fails the test.
Conversion RoundToRange(double value, double min, double maxPlusOne, double& rounded) {
  rounded = std::nearbyint(value);
  return rounded >= min && rounded < maxPlusOne ? Conversion::Ok : Conversion::Overflow;
}

const char* PlatformIntegerName(bool isSigned, std::size_t size) {
  switch (size) {
    case 1: return isSigned ? "a signed byte" : "an unsigned byte";
    case 2: return isSigned ? "an Int16" : "a UInt16";
    case 4: return isSigned ? "an Int32" : "a UInt32";
    default: return isSigned ? "an Int64" : "a UInt64";
  }
}

}  // namespace

Conversion TryParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& result) noexcept {
  result = 0;
  bool negative = false;
  std::uint64_t magnitude = 0;
  const Conversion status = ParseMagnitude(text, negative, magnitude);
  if (status != Conversion::Ok) return status;
  if (negative) {
    const std::uint64_t limit = static_cast<std::uint64_t>(-(min + 1)) + 1;  // |min| without overflow
    if (magnitude > limit) return Conversion::Overflow;
    result = magnitude == limit ? min : -static_cast<std::int64_t>(magnitude);
    if (result > max) return Conversion::Overflow;  // only for a range above zero
  } else {
    if (magnitude > static_cast<std::uint64_t>(max)) return Conversion::Overflow;
    result = static_cast<std::int64_t>(magnitude);
    if (result < min) return Conversion::Overflow;
  }
  return Conversion::Ok;
}

Conversion TryParseUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& result) noexcept {
  result = 0;
  bool negative = false;
  std::uint64_t magnitude = 0;
  const Conversion status = ParseMagnitude(text, negative, magnitude);
  if (status != Conversion::Ok) return status;
  if ((negative && magnitude != 0) || magnitude > max) return Conversion::Overflow;
  result = magnitude;
  return Conversion::Ok;
}

Conversion TryConvertToSigned(const Value& value, std::int64_t min, std::int64_t max, std::int64_t& result) noexcept {
  result = 0;
  std::int64_t number = 0;
  switch (value.Kind()) {
    case ValueKind::Bool: number = value.As<bool>() ? 1 : 0; break;
    case ValueKind::Int32: number = value.As<std::int32_t>(); break;
    case ValueKind::Int64: number = value.As<std::int64_t>(); break;
    case ValueKind::Enum: number = value.EnumNumber(); break;
    case ValueKind::Double:
    case ValueKind::Float: {
      const double real = value.Kind() == ValueKind::Double ? value.As<double>() : value.As<float>();
      double rounded = 0;
      if (RoundToRange(real, static_cast<double>(min), static_cast<double>(max) + 1.0, rounded) != Conversion::Ok) {
        return Conversion::Overflow;
      }
      number = static_cast<std::int64_t>(rounded);
      break;
    }
    case ValueKind::String: return TryParseInteger(value.StringView(), min, max, result);
    case ValueKind::Null: return Conversion::Format;
    case ValueKind::Dictionary:
    case ValueKind::List:
    case ValueKind::Object: return Conversion::InvalidCast;
  }
  if (number < min || number > max) return Conversion::Overflow;
  result = number;
  return Conversion::Ok;
}

Conversion TryConvertToUnsigned(const Value& value, std::uint64_t max, std::uint64_t& result) noexcept {
  result = 0;
  std::int64_t number = 0;
  switch (value.Kind()) {
    case ValueKind::Bool: number = value.As<bool>() ? 1 : 0; break;
    case ValueKind::Int32: number = value.As<std::int32_t>(); break;
    case ValueKind::Int64: number = value.As<std::int64_t>(); break;
    case ValueKind::Enum: number = value.EnumNumber(); break;
    case ValueKind::Double:
    case ValueKind::Float: {
      const double real = value.Kind() == ValueKind::Double ? value.As<double>() : value.As<float>();
      double rounded = 0;
      if (RoundToRange(real, 0.0, static_cast<double>(max) + 1.0, rounded) != Conversion::Ok) return Conversion::Overflow;
      result = static_cast<std::uint64_t>(rounded);
      return Conversion::Ok;
    }
    case ValueKind::String: return TryParseUnsigned(value.StringView(), max, result);
    case ValueKind::Null: return Conversion::Format;
    case ValueKind::Dictionary:
    case ValueKind::List:
    case ValueKind::Object: return Conversion::InvalidCast;
  }
  if (number < 0 || static_cast<std::uint64_t>(number) > max) return Conversion::Overflow;
  result = static_cast<std::uint64_t>(number);
  return Conversion::Ok;
}

void ThrowConversion(Conversion failure, const Value& value, Engine::TypeId target, bool isSigned, std::size_t size) {
  switch (failure) {
    case Conversion::Overflow:
      throw Engine::OverflowException(std::string("Value was either too large or too small for ") +
                                      PlatformIntegerName(isSigned, size) + ".");
    case Conversion::InvalidCast: Core::internal::ThrowInvalidCast(value.Type(), target);
    case Conversion::Format:
    case Conversion::Ok: break;
  }
  throw Engine::FormatException();
}

const Value* FindInvariant(const OrderedDictionary<Value>& dictionary, std::string_view key) {
  if (const Value* found = dictionary.Find(key)) return found;
  const std::string lower = Collections::EqualityComparers::ToLowerInvariant(key);
  return lower == key ? nullptr : dictionary.Find(lower);
}

bool HasEmptyText(const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Null: return true;
    case ValueKind::String: return value.StringView().empty();
    case ValueKind::Object: return value.ToString().empty();
    default: return false;  // numbers, booleans, member names and type names are never empty
  }
}

bool IsNumericValue(const Value& value) noexcept {
  switch (value.Kind()) {
    case ValueKind::Int32:
    case ValueKind::Int64:
    case ValueKind::Double:
    case ValueKind::Float:
    case ValueKind::Enum: return true;
    default: return false;
  }
}

const OrderedDictionary<Value>* DescendKeyPath(const OrderedDictionary<Value>& dictionary,
                                               std::span<const std::string> keys) {
  if (keys.empty()) throw Engine::ArgumentOutOfRangeException("keys");
  const OrderedDictionary<Value>* current = &dictionary;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const Value* step = current->Find(keys[i]);
    if (!step || step->IsNull()) return nullptr;
    if (step->Kind() != ValueKind::Dictionary) Core::internal::ThrowInvalidCast(step->Type(), Engine::TypeOf<Dictionary>());
    // The parent keeps the nested dictionary alive while the path is read.
    current = step->As<std::shared_ptr<Dictionary>>().get();
  }
  return current;
}

}  // namespace internal

namespace {

template <class I>
I ReadInteger(const OrderedDictionary<Value>& dictionary, std::string_view key, I defaultValue) {
  const Value* value = internal::FindInvariant(dictionary, key);
  if (!value || internal::HasEmptyText(*value)) return defaultValue;
  return internal::ConvertToInteger<I>(*value);
}

}  // namespace

std::int32_t GetIntValue(const OrderedDictionary<Value>& dictionary, std::string_view key, std::int32_t defaultValue) {
  return ReadInteger<std::int32_t>(dictionary, key, defaultValue);
}

std::int64_t GetLongValue(const OrderedDictionary<Value>& dictionary, std::string_view key, std::int64_t defaultValue) {
  return ReadInteger<std::int64_t>(dictionary, key, defaultValue);
}

StringDictionary& FromKeyValuePairString(StringDictionary& dictionary, std::string_view value, char pairSeparator,
                                         char keyValueSeparator) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (std::size_t start = 0; start <= value.size();) {
    std::size_t end = value.find(pairSeparator, start);
    if (end == std::string_view::npos) end = value.size();
    const std::string_view piece = value.substr(start, end - start);
    if (!piece.empty()) {
      const std::size_t separator = piece.find(keyValueSeparator);
      if (separator == std::string_view::npos) {
        pairs.emplace_back(std::string(piece), std::string());
      } else {
        pairs.emplace_back(std::string(piece.substr(0, separator)), std::string(piece.substr(separator + 1)));
      }
    }
    start = end + 1;
  }
  for (auto& [key, text] : pairs) dictionary.Add(std::move(key), std::move(text));
  return dictionary;
}

}  // namespace Orvex::Core::Extensions
