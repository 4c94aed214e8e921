/*
 * Turns a Value's kind tag into its dynamic type, its text and its cast errors. Each query
 * switches on kind_, which decides whether scalar_, payload_ or the per-type record behind meta_
 * may be read. As<T>() in the header ends in ThrowInvalidCast when no branch matched, passing
 * Type() as the source type. Doubles and floats share one formatter that rearranges the digits
 * std::to_chars produces.
 */
#include "framework/core/foundation/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Orvex::Core {

namespace {

// The platform's text of a double or float: the shortest digits that read back as the same number,
// in fixed notation ("0.0001", "-60", "123.5") unless the number has more places before the decimal
// point than max(digit count, roundTripDigits) or is below 1E-04 in magnitude; then d.dddE+XX with an
// exponent of at least two digits ("1E+20", "1.5E-05"). roundTripDigits is 17 for double, 9 for float.
template <class F>
std::string ShortestText(F value, int roundTripDigits) {
  // NaN and infinities leave first: to_chars writes them without the 'e' that the parsing below
  // relies on.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));  // "-1.25e+06"

  const bool negative = text.front() == '-';
  const std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
    if (c != '.') digits += c;
  }
  // The copy gives atoi a terminated string; it accepts the sign and leading zeros, so "+06"
  // yields 6.
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

  std::string out = negative ? "-" : "";
  // Negative zero keeps its sign and becomes "-0".
  if (digits == "0") return out + "0";

  const int count = static_cast<int>(digits.size());
  const int scale = exponent + 1;  // digits before the decimal point
  // For a double, 1e16 has scale 17 and stays fixed, while 1e17 has scale 18 and becomes "1E+17".
  // At the low end 0.0001 has scale -3 and stays fixed.
  if (scale > std::max(count, roundTripDigits) || scale < -3) {
    out += digits[0];
    if (count > 1) out += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (scale <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-scale), '0') + digits;
  } else if (scale >= count) {
    // For -1.25e+06 the digits are "125" and the scale is 7, so four zeros follow: "-1250000".
    out += digits + std::string(static_cast<std::size_t>(scale - count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(scale)) + "." + digits.substr(static_cast<std::size_t>(scale));
  }
  return out;
}

}  // namespace

Engine::TypeId Value::Type() const noexcept {
  switch (kind_) {
    case ValueKind::Null: return nullptr;
    case ValueKind::Bool: return Engine::TypeOf<bool>();
    case ValueKind::Int32: return Engine::TypeOf<std::int32_t>();
    case ValueKind::Int64: return Engine::TypeOf<std::int64_t>();
    case ValueKind::Double: return Engine::TypeOf<double>();
    case ValueKind::Float: return Engine::TypeOf<float>();
    case ValueKind::String: return Engine::TypeOf<std::string>();
    case ValueKind::Enum: return EnumInfo()->type;
    case ValueKind::Dictionary: return Engine::TypeOf<Dictionary>();
    case ValueKind::List: return Engine::TypeOf<List>();
    case ValueKind::Object: return ObjectInfo()->type;
  }
  return nullptr;
}

Engine::TypeId Value::EnumUnderlyingType() const noexcept {
  // The kind is tested first because meta_ is null for most kinds and points to an ObjectTypeInfo
  // for objects.
  return kind_ == ValueKind::Enum ? EnumInfo()->underlying : nullptr;
}

std::string Value::ToString() const {
  switch (kind_) {
    case ValueKind::Null: return {};
    case ValueKind::Bool: return scalar_.b ? "True" : "False";
    case ValueKind::Int32: return std::to_string(scalar_.i32);
    case ValueKind::Int64: return std::to_string(scalar_.i64);
    case ValueKind::Double: return ShortestText(scalar_.d, 17);
    case ValueKind::Float: return ShortestText(scalar_.f, 9);
    case ValueKind::String: return *static_cast<const std::string*>(payload_.get());
    case ValueKind::Enum: return EnumInfo()->name(scalar_.i64);
    case ValueKind::Dictionary:
    // Only the type name is given, so a dictionary that contains itself cannot cause endless
    // recursion.
    case ValueKind::List: return Type()->FullName();
    case ValueKind::Object: return ObjectInfo()->toString(payload_.get());
  }
  return {};
}

void internal::ThrowInvalidCast(Engine::TypeId from, Engine::TypeId to) {
  // A null value has no type, so `from` is nullptr here; `to` must never be null.
  if (!from) throw Engine::InvalidCastException("Unable to cast a null value to type '" + to->FullName() + "'.");
  throw Engine::InvalidCastException("Unable to cast object of type '" + from->FullName() + "' to type '" +
                                     to->FullName() + "'.");
}

}  // namespace Orvex::Core
