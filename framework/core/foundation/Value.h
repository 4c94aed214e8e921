#pragma once
// Value: a dynamically typed value, and Dictionary: the string-keyed dictionary of them.
//
// Decoded server objects, remote configuration, notification data and the parameters one screen hands
// to the next all arrive as dictionaries whose entries can hold anything. A Value is one of:
//
//   null, bool, int32, int64, double, float, text (UTF-8), an enumeration value (its number and its
//   type), a nested Dictionary, a List, or any other object held by std::shared_ptr with its static type.
//
// A decoded JSON object delivers integers as int64 and fractions as double. Nested dictionaries,
// lists and objects are shared, not copied: a Value copies in constant time and two copies refer to
// the same Dictionary, as references do on the platform the client was designed for. Texts are
// shared and immutable.
//
//   Dictionary data{{"amount", int64_t{5}}, {"title", "Cup"}, {"mode", MatchMode::League}};
//   data.At("title").As<std::string>();      // "Cup"
//   data.At("amount").As<int32_t>();         // InvalidCastException: an int64 is not an int32
//
// As<T>() is the checked cast: it accepts a value only when its dynamic type is exactly T, with one
// allowance: an enumeration and its underlying int32/int64 read as each other. Null reads as nullptr
// for shared pointers and Value, as "" for std::string, and is a cast error for value types.
//
// ToString() is the value's text form, the platform's: null "", booleans "True"/"False", integers in
// decimal, double and float in their shortest round-trip form with "." ("2.5", "1E+20"), texts as they
// are, enumeration values by member name (the number when no member), dictionaries, lists and objects
// by their type's full name (an object's own ToString() when it has one).
//
// Dictionary keeps its entries in insertion order (enumeration order is insertion order; a removal
// closes the gap) with hashed lookups. Its keys compare by a StringEqualityComparer, ordinal unless
// one ignoring case is given. Not synchronised: one writer, or readers only.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/core/text/StringEqualityComparer.h"

namespace Orvex::Core {

class Dictionary;
class List;

// A string-keyed hash dictionary that enumerates in insertion order. The keyed operations carry the
// platform dictionary's contract: Add of a stored key is an ArgumentException, At of a missing key a
// KeyNotFoundException, Set adds or replaces (a replaced entry keeps its place and its stored key).
//
// The entries sit in one vector; up to kLinearCount of them are found by a scan, more through an
// open-addressing index of positions into that vector (linear probing, at most half full). There is
// no node per entry and no second copy of a key, and a small dictionary has no index at all: a tree
// of many small dictionaries (remote configuration, decoded answers) costs two blocks per
// dictionary, where a hash node per entry, a bucket array and the vector's regrowth made building
// and freeing a large one bound by the allocator and by cache misses.
template <class TValue>
class OrderedDictionary {
 public:
  using Comparer = Collections::EqualityComparers::StringEqualityComparer;
  using Entry = std::pair<std::string, TValue>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  explicit OrderedDictionary(Comparer comparer = Comparer()) : comparer_(comparer) {}
  // Adds each entry in order through Add, so a repeated key fails.
  OrderedDictionary(std::initializer_list<Entry> entries, Comparer comparer = Comparer()) : OrderedDictionary(comparer) {
    Reserve(entries.size());
    for (const Entry& entry : entries) Add(entry.first, entry.second);
  }

  std::size_t Count() const noexcept { return entries_.size(); }
  Comparer KeyComparer() const { return comparer_; }

  // Room for `count` entries, so adding up to that many grows nothing.
  void Reserve(std::size_t count) {
    entries_.reserve(count);
    if (count > kLinearCount && SlotsFor(count) > slots_.size()) Reindex(SlotsFor(count));
  }

  bool ContainsKey(std::string_view key) const { return Locate(key, HashFor(key)) != kNone; }

  // Brings the index slot a lookup of `key` starts at into the cache, so that a Set or Find of it a
  // little later does not wait for memory. Reading a large object, call it a few keys ahead.
  void Prefetch(std::string_view key) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[comparer_.GetHashCode(key) & (slots_.size() - 1)]);
  }

  // The stored value, or nullptr when the key is not stored.
  const TValue* Find(std::string_view key) const {
    const std::size_t at = Locate(key, HashFor(key));
    return at == kNone ? nullptr : &entries_[at].second;
  }
  TValue* Find(std::string_view key) {
    return const_cast<TValue*>(static_cast<const OrderedDictionary&>(*this).Find(key));
  }

  bool TryGetValue(std::string_view key, TValue& value) const {
    const TValue* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
  }

  const TValue& At(std::string_view key) const {
    if (const TValue* found = Find(key)) return *found;
    throw Engine::KeyNotFoundException("The given key '" + std::string(key) + "' was not present in the dictionary.");
  }
  TValue& At(std::string_view key) {
    return const_cast<TValue&>(static_cast<const OrderedDictionary&>(*this).At(key));
  }

  void Add(std::string key, TValue value) {
    const std::size_t hash = HashFor(key);
    if (Locate(key, hash) != kNone)
      throw Engine::ArgumentException("An item with the same key has already been added. Key: " + key);
    Append(std::move(key), std::move(value), hash);
  }

  void Set(std::string key, TValue value) {
    const std::size_t hash = HashFor(key);
    const std::size_t at = Locate(key, hash);
    if (at != kNone) {
      entries_[at].second = std::move(value);
    } else {
      Append(std::move(key), std::move(value), hash);
    }
  }

  bool Remove(std::string_view key) {
    const std::size_t hash = HashFor(key);
    const std::size_t at = Locate(key, hash);
    if (at == kNone) return false;
    if (!slots_.empty()) Unindex(at, hash);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
  }

  void Clear() noexcept {
    entries_.clear();
    slots_.clear();
  }

  const_iterator begin() const noexcept { return entries_.begin(); }
  const_iterator end() const noexcept { return entries_.end(); }

  static constexpr std::size_t kLinearCount = 8;

 private:
  // An index slot: the entry's position + 1 (0: empty) and the low half of its key's hash, which
  // settles most mismatches without touching the entry.
  struct Slot {
    std::uint32_t position = 0;
    std::uint32_t hash = 0;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static constexpr std::size_t kMaxCount = 0x7FFFFFFF;  // so an index stays within 2^32 slots

  // The index's size for `count` entries: a power of two at least twice the count.
  static std::size_t SlotsFor(std::size_t count) {
    std::size_t slots = 16;
    while (slots < count * 2) slots *= 2;
    return slots;
  }

  // The key's hash when there is an index to probe (a scan needs none).
  std::size_t HashFor(std::string_view key) const { return slots_.empty() ? 0 : comparer_.GetHashCode(key); }

  // The position of `key`, or kNone.
  std::size_t Locate(std::string_view key, std::size_t hash) const {
    if (slots_.empty()) {
      for (std::size_t i = 0; i < entries_.size(); ++i)
        if (comparer_.Equals(entries_[i].first, key)) return i;
      return kNone;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot slot = slots_[i];
      if (slot.position == 0) return kNone;
      if (slot.hash == static_cast<std::uint32_t>(hash) && comparer_.Equals(entries_[slot.position - 1].first, key))
        return slot.position - 1;
    }
  }

  void Place(std::size_t at, std::size_t hash) noexcept {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].position != 0) i = (i + 1) & mask;
    slots_[i] = Slot{static_cast<std::uint32_t>(at + 1), static_cast<std::uint32_t>(hash)};
  }

  // A fresh index of `size` slots over every entry; the old one stays if this throws.
  void Reindex(std::size_t size) {
    std::vector<Slot> slots(size);
    slots.swap(slots_);
    try {
      for (std::size_t at = 0; at < entries_.size(); ++at) Place(at, comparer_.GetHashCode(entries_[at].first));
    } catch (...) {
      slots.swap(slots_);
      throw;
    }
  }

  void Append(std::string key, TValue value, std::size_t hash) {
    if (entries_.size() >= kMaxCount) throw std::length_error("OrderedDictionary: too many entries");
    entries_.emplace_back(std::move(key), std::move(value));
    const std::size_t count = entries_.size();
    try {
      if (!slots_.empty() && count * 2 <= slots_.size()) {
        Place(count - 1, hash);
      } else if (count > kLinearCount) {
        Reindex(SlotsFor(count));
      }
    } catch (...) {
      entries_.pop_back();
      throw;
    }
  }

  // Takes the entry at `at` out of the index (the backward shift of linear probing: no markers of
  // removed slots), and moves the later entries' positions down by one, as the vector's erase will.
  void Unindex(std::size_t at, std::size_t hash) noexcept {
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = hash & mask;
    while (slots_[hole].position != at + 1) hole = (hole + 1) & mask;
    for (std::size_t i = (hole + 1) & mask; slots_[i].position != 0; i = (i + 1) & mask) {
      const std::size_t home = slots_[i].hash & mask;
      // The entry in slot i may fill the hole unless its home lies cyclically in (hole, i].
      const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (stays) continue;
      slots_[hole] = slots_[i];
      hole = i;
    }
    slots_[hole] = Slot{};
    for (Slot& slot : slots_)
      if (slot.position > at + 1) --slot.position;
  }

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // empty while the entries are few enough to scan
  Comparer comparer_;
};

// The ordered string-to-string dictionary (query and notification texts).
using StringDictionary = OrderedDictionary<std::string>;

enum class ValueKind : std::uint8_t { Null, Bool, Int32, Int64, Double, Float, String, Enum, Dictionary, List, Object };

namespace internal {

struct EnumTypeInfo {
  Engine::TypeId type;
  Engine::TypeId underlying;
  std::string (*name)(std::int64_t number);
};

template <class E>
const EnumTypeInfo* EnumTypeInfoOf() {
  static const EnumTypeInfo info{Engine::TypeOf<E>(), Engine::TypeOf<std::underlying_type_t<E>>(),
                                 [](std::int64_t number) { return EnumName(static_cast<E>(number)); }};
  return &info;
}

struct ObjectTypeInfo {
  Engine::TypeId type;
  std::string (*toString)(const void* object);
};

template <class T>
std::string ObjectText(const void* object) {
  const T& typed = *static_cast<const T*>(object);
  if constexpr (requires { { typed.ToString() } -> std::convertible_to<std::string>; }) {
    return typed.ToString();
  } else if constexpr (std::is_polymorphic_v<T>) {
    return Engine::TypeOfDynamic(typed)->FullName();
  } else {
    return Engine::TypeOf<T>()->FullName();
  }
}

template <class T>
const ObjectTypeInfo* ObjectTypeInfoOf() {
  static const ObjectTypeInfo info{Engine::TypeOf<T>(), &ObjectText<T>};
  return &info;
}

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class>
inline constexpr bool kAlwaysFalse = false;

// "Unable to cast object of type 'long' to type 'int'."
[[noreturn]] void ThrowInvalidCast(Engine::TypeId from, Engine::TypeId to);

}  // namespace internal

class Value {
 public:
  Value() noexcept = default;
  Value(std::nullptr_t) noexcept {}
  Value(bool value) noexcept : kind_(ValueKind::Bool) { scalar_.b = value; }
  Value(std::int32_t value) noexcept : kind_(ValueKind::Int32) { scalar_.i32 = value; }
  Value(std::int64_t value) noexcept : kind_(ValueKind::Int64) { scalar_.i64 = value; }
  Value(double value) noexcept : kind_(ValueKind::Double) { scalar_.d = value; }
  Value(float value) noexcept : kind_(ValueKind::Float) { scalar_.f = value; }
  Value(std::string value) : payload_(std::make_shared<const std::string>(std::move(value))), kind_(ValueKind::String) {}
  Value(std::string_view value) : Value(std::string(value)) {}
  Value(const char* value) : Value(std::string(value)) {}

  template <class E>
    requires std::is_enum_v<E>
  Value(E value) : meta_(internal::EnumTypeInfoOf<E>()), kind_(ValueKind::Enum) {
    scalar_.i64 = static_cast<std::int64_t>(value);
  }

  // A null pointer makes a null value.
  Value(std::shared_ptr<Dictionary> dictionary) noexcept
      : payload_(std::move(dictionary)), kind_(payload_ ? ValueKind::Dictionary : ValueKind::Null) {}
  Value(std::shared_ptr<List> list) noexcept : payload_(std::move(list)), kind_(payload_ ? ValueKind::List : ValueKind::Null) {}

  // Any other object, held as its static type T: As<std::shared_ptr<T>>() gives it back.
  template <class T>
    requires(!std::is_same_v<T, Dictionary> && !std::is_same_v<T, List> && !std::is_const_v<T>)
  Value(std::shared_ptr<T> object)
      : payload_(std::move(object)),
        meta_(payload_ ? internal::ObjectTypeInfoOf<T>() : nullptr),
        kind_(payload_ ? ValueKind::Object : ValueKind::Null) {}

  ValueKind Kind() const noexcept { return kind_; }
  bool IsNull() const noexcept { return kind_ == ValueKind::Null; }

  // The dynamic type: TypeOf<bool>, <int32_t>, <int64_t>, <double>, <float>, <std::string>, the
  // enumeration's type, <Dictionary>, <List> or the object's static type; nullptr for null.
  Engine::TypeId Type() const noexcept;

  // The text when Kind() == ValueKind::String, else "". Valid while this value or a copy lives.
  std::string_view StringView() const noexcept {
    return kind_ == ValueKind::String ? std::string_view(*static_cast<const std::string*>(payload_.get()))
                                      : std::string_view();
  }

  // An enumeration value's number (Kind() == ValueKind::Enum), and its underlying type.
  std::int64_t EnumNumber() const noexcept { return scalar_.i64; }
  Engine::TypeId EnumUnderlyingType() const noexcept;

  // The checked cast described above; InvalidCastException when the value is not a T.
  template <class T>
  T As() const;

  std::string ToString() const;

 private:
  const internal::EnumTypeInfo* EnumInfo() const noexcept { return static_cast<const internal::EnumTypeInfo*>(meta_); }
  const internal::ObjectTypeInfo* ObjectInfo() const noexcept {
    return static_cast<const internal::ObjectTypeInfo*>(meta_);
  }
  bool IsEnumWithUnderlying(Engine::TypeId underlying) const noexcept {
    return kind_ == ValueKind::Enum && EnumInfo()->underlying == underlying;
  }

  union Scalar {
    std::int64_t i64;
    std::int32_t i32;
    bool b;
    double d;
    float f;
  };

  std::shared_ptr<const void> payload_;  // text, dictionary, list or object
  Scalar scalar_{0};                     // bool, numbers, an enumeration's number
  const void* meta_ = nullptr;           // EnumTypeInfo or ObjectTypeInfo
  ValueKind kind_ = ValueKind::Null;
};

class Dictionary final : public OrderedDictionary<Value> {
 public:
  using OrderedDictionary<Value>::OrderedDictionary;
};

class List final : public std::vector<Value> {
 public:
  using std::vector<Value>::vector;
};

template <class T>
T Value::As() const {
  if constexpr (std::is_same_v<T, Value>) {
    return *this;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (kind_ == ValueKind::Bool) return scalar_.b;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    if (kind_ == ValueKind::Int32) return scalar_.i32;
    if (IsEnumWithUnderlying(Engine::TypeOf<std::int32_t>())) return static_cast<std::int32_t>(scalar_.i64);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    if (kind_ == ValueKind::Int64) return scalar_.i64;
    if (IsEnumWithUnderlying(Engine::TypeOf<std::int64_t>())) return scalar_.i64;
  } else if constexpr (std::is_same_v<T, double>) {
    if (kind_ == ValueKind::Double) return scalar_.d;
  } else if constexpr (std::is_same_v<T, float>) {
    if (kind_ == ValueKind::Float) return scalar_.f;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (kind_ == ValueKind::String) return *static_cast<const std::string*>(payload_.get());
    if (kind_ == ValueKind::Null) return std::string();
  } else if constexpr (std::is_enum_v<T>) {
    using Underlying = std::underlying_type_t<T>;
    if (kind_ == ValueKind::Enum && EnumInfo()->type == Engine::TypeOf<T>()) return static_cast<T>(scalar_.i64);
    if constexpr (std::is_same_v<Underlying, std::int32_t>) {
      if (kind_ == ValueKind::Int32) return static_cast<T>(scalar_.i32);
    } else if constexpr (std::is_same_v<Underlying, std::int64_t>) {
      if (kind_ == ValueKind::Int64) return static_cast<T>(scalar_.i64);
    }
  } else if constexpr (internal::IsSharedPtr<T>::value) {
    using Element = typename T::element_type;
    static_assert(!std::is_const_v<Element>, "read objects as std::shared_ptr<T>");
    if (kind_ == ValueKind::Null) return nullptr;
    if constexpr (std::is_same_v<Element, Dictionary>) {
      if (kind_ == ValueKind::Dictionary) return std::const_pointer_cast<Dictionary>(std::static_pointer_cast<const Dictionary>(payload_));
    } else if constexpr (std::is_same_v<Element, List>) {
      if (kind_ == ValueKind::List) return std::const_pointer_cast<List>(std::static_pointer_cast<const List>(payload_));
    } else {
      if (kind_ == ValueKind::Object && ObjectInfo()->type == Engine::TypeOf<Element>()) {
        return std::const_pointer_cast<Element>(std::static_pointer_cast<const Element>(payload_));
      }
    }
  } else {
    static_assert(internal::kAlwaysFalse<T>,
                  "Value holds bool, int32_t, int64_t, double, float, std::string, enumerations, "
                  "std::shared_ptr<Dictionary>, std::shared_ptr<List> and std::shared_ptr<T>");
  }
  internal::ThrowInvalidCast(Type(), Engine::TypeOf<T>());
}

}  // namespace Orvex::Core
