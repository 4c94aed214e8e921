#pragma once
// Record adapters: how a server model is decoded from JSON by member name, on top of the reader
// facade (engine/json/Document.h).
//
// What it is for
//   A server model is a plain struct whose member initialisers are its defaults. Its Adapter
//   names, once, which JSON member fills which field; Decode<T>() then turns an answer into a T:
//
//   struct Claim {
//     int64_t id = 0;
//     int64_t userId = 0;
//     std::string type;
//     std::string value;
//     int64_t createdTimestamp = 0;
//   };
//
//   template <>
//   struct Engine::Json::Adapter<Claim> {
//     static void Read(ObjectReader& object, Claim& out) {
//       object.Read("id", out.id);
//       object.Read("userId", out.userId);
//       object.Read("type", out.type);
//       object.Read("value", out.value);
//       object.Read("createdTimestamp", out.createdTimestamp);
//     }
//   };
//
//   Claim claim = Engine::Json::Decode<Claim>(body);
//   std::vector<Claim> claims = Engine::Json::Decode<std::vector<Claim>>(body);
//
//   A type that is not read from an object (a timestamp written as text, say) may instead declare
//   `static void Read(const Value& value, T& out)`; it is called for every value but null.
//
// The rules
//   - A member that is missing, or null, leaves its field as it was: the record's initialiser is
//     the documented default. A top-level null gives a default-made T.
//   - A member of the wrong kind, or a number out of the field's range, fails the whole decode with
//     JsonException naming the path to it ("claims[1].userId: expected an integer, found a
//     string"). No half-filled record comes back: callers that cannot decode an answer log that and
//     use the type's default value, which is what an answer of the wrong shape deserves.
//   - Names match exactly, case-sensitive. Members that the adapter does not read are ignored.
//   - Field kinds:
//       bool                    true or false
//       integers (any width)    an integer within the field's range: an int32_t given 2^40 fails,
//                               nothing is truncated; 3.0 and "3" are not integers
//       float, double           any number; a float keeps the nearest single-precision value and
//                               fails beyond single-precision range
//       std::string             a string
//       enums                   an integer within the range of the underlying type; values
//                               without a named enumerator are kept as they are
//       std::optional<T>        engaged with the T when the member is present and not null
//       std::vector<T>          an array; replaces the field's content; a null element gives T{}
//       std::map, std::unordered_map<std::string, T>
//                               an object, member names as keys; replaces the field's content;
//                               a null member gives T{}; a repeated name keeps its first value
//       Value                   the view itself, valid while its Document lives (Decode(text)
//                               refuses types holding Values: its Document dies on return)
//       nlohmann::ordered_json  an owned copy of the value (include OrderedJson.h)
//       records                 their Adapter
//   - Reading members in the order the server writes them is fastest: each lookup continues
//     where the previous one ended. Any order gives the same result (names being unique, as they
//     are in every server answer; with a repeated name a record reads one of them).
//
// Threading
//   Adapters hold no state; decoding runs on whichever thread calls it, on several at once.
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/Document.h"

namespace Engine::Json {

// The customisation point: specialise for each record (see above). The primary template is empty.
template <class T>
struct Adapter {};

template <class T>
bool ReadValue(const Value& value, T& out);

// The members of one JSON object, read by name for a record's Adapter.
class ObjectReader {
 public:
  // Throws JsonException unless `object` is a JSON object.
  explicit ObjectReader(const Value& object) : object_(object) {
    if (!internal::EnterObject(object, members_)) throw JsonException("expected an object, found null");
    cursor_ = members_.first;
  }
  // For ReadValue, which has entered the object already.
  ObjectReader(const Value& object, const internal::MemberSpan& members) noexcept
      : object_(object), members_(members), cursor_(members.first) {}

  // The member named exactly `name`, or none.
  std::optional<Value> Find(std::string_view name) noexcept {
    Value found;
    if (!internal::FindFrom(members_, cursor_, name, found)) return std::nullopt;
    return found;
  }

  // Decodes member `name` into `field` by the rules above; a missing member leaves `field` as it
  // is. A failure inside the member throws JsonException with `name` prefixed to its path.
  template <class T>
  void Read(std::string_view name, T& field) {
    Value found;
    if (!internal::FindFrom(members_, cursor_, name, found)) return;
    try {
      ReadValue(found, field);
    } catch (const JsonException& failure) {
      throw failure.InMember(name);
    }
  }

  const Value& Object() const noexcept { return object_; }

 private:
  Value object_;
  internal::MemberSpan members_;
  std::size_t cursor_ = 0;
};

namespace internal {

template <class T>
inline constexpr bool kAlwaysFalse = false;

template <class T>
concept RecordAdapter = requires(ObjectReader& object, T& out) { Adapter<T>::Read(object, out); };

template <class T>
concept ValueAdapter = requires(const Value& value, T& out) { Adapter<T>::Read(value, out); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

// Types that would hold views into a Document that Decode(text) destroys before it returns.
template <class T>
struct HoldsViews : std::is_same<T, Value> {};
template <class T>
struct HoldsViews<std::optional<T>> : HoldsViews<T> {};
template <class T, class A>
struct HoldsViews<std::vector<T, A>> : HoldsViews<T> {};
template <class V, class C, class A>
struct HoldsViews<std::map<std::string, V, C, A>> : HoldsViews<V> {};
template <class V, class H, class E, class A>
struct HoldsViews<std::unordered_map<std::string, V, H, E, A>> : HoldsViews<V> {};

template <class I>
bool ReadInteger(const Value& value, I& out) {
  if constexpr (std::is_signed_v<I>) {
    std::int64_t raw;
    if (!ReadSigned(value, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), raw)) return false;
    out = static_cast<I>(raw);
  } else {
    std::uint64_t raw;
    if (!ReadUnsigned(value, std::numeric_limits<I>::max(), raw)) return false;
    out = static_cast<I>(raw);
  }
  return true;
}

template <class T>
bool ReadArray(const Value& value, T& out) {
  Range<ElementIterator> elements{{}, {}};
  std::size_t size = 0;
  if (!EnterArray(value, elements, size)) return false;
  T result;
  result.reserve(size);
  std::size_t index = 0;
  for (Value element : elements) {
    try {
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        bool item = false;
        ReadValue(element, item);
        result.push_back(item);
      } else {
        ReadValue(element, result.emplace_back());
      }
    } catch (const JsonException& failure) {
      throw failure.InElement(index);
    }
    ++index;
  }
  out = std::move(result);
  return true;
}

template <class T>
bool ReadMap(const Value& value, T& out) {
  if (value.IsNull()) return false;
  T result;
  for (Member member : value.Members()) {
    auto [entry, inserted] = result.try_emplace(std::string(member.name));
    if (!inserted) continue;
    try {
      ReadValue(member.value, entry->second);
    } catch (const JsonException& failure) {
      throw failure.InMember(member.name);
    }
  }
  out = std::move(result);
  return true;
}

}  // namespace internal

// Decodes `value` into `out` by the rules above. A null leaves `out` as it is and answers false.
template <class T>
bool ReadValue(const Value& value, T& out) {
  if constexpr (internal::RecordAdapter<T>) {
    internal::MemberSpan members;
    if (!internal::EnterObject(value, members)) return false;
    ObjectReader object(value, members);
    Adapter<T>::Read(object, out);
    return true;
  } else if constexpr (internal::ValueAdapter<T>) {
    if (value.IsNull()) return false;
    Adapter<T>::Read(value, out);
    return true;
  } else if constexpr (std::is_same_v<T, Value>) {
    if (value.IsNull()) return false;
    out = value;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    return internal::ReadBool(value, out);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!internal::ReadInteger(value, raw)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return internal::ReadInteger(value, out);
  } else if constexpr (std::is_same_v<T, double>) {
    return internal::ReadDouble(value, out);
  } else if constexpr (std::is_same_v<T, float>) {
    return internal::ReadFloat(value, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return internal::ReadString(value, out);
  } else if constexpr (internal::IsOptional<T>::value) {
    typename T::value_type item{};
    if (!ReadValue(value, item)) return false;
    out = std::move(item);
    return true;
  } else if constexpr (internal::IsVector<T>::value) {
    return internal::ReadArray(value, out);
  } else if constexpr (internal::IsStringMap<T>::value) {
    return internal::ReadMap(value, out);
  } else {
    static_assert(internal::kAlwaysFalse<T>, "Engine::Json has no way to read this type: specialise Adapter<T>");
  }
}

// A T decoded from `value` by the rules above; null gives a default-made T.
template <class T>
T Decode(const Value& value) {
  T result{};
  ReadValue(value, result);
  return result;
}

// A T decoded from the JSON `text`. Throws JsonException when the text does not parse or does not
// have T's shape; the message never quotes the text.
template <class T>
T Decode(std::string_view text) {
  static_assert(!internal::HoldsViews<T>::value,
                "Decode(text) would return views into a Document it destroys: Parse() and keep the Document");
  Document document = Parse(text);
  return Decode<T>(document.Root());
}

}  // namespace Engine::Json
