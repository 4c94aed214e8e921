#pragma once
// The shared key-value cache of fetched server data, with a lifetime per entry.
//
// `ICache` is the contract; `InMemoryCache` is the store the client registers as its one `ICache`
// singleton. Cached data sources read through it, the cache-update handlers of actions write it, and
// the application empties it with `DeleteAll` on restart and when the account is deleted.
//
//   cache->AddOrUpdate("User/current", user, std::chrono::minutes(5));   // user: shared_ptr<User>
//   auto same = cache->Get<std::shared_ptr<User>>("User/current");      // the very same object
//   cache->Get<std::shared_ptr<List>>("User/current");                 // InvalidCastException
//   cache->Get<int32_t>("missing");                                    // 0: T's empty value
//
// Values are stored as `Value`, so objects are held by std::shared_ptr and a read hands back the
// object the cache holds, not a copy: changing it changes the cached value. Get<T> is Value::As<T>
// (the exact type; an enumeration and its int32/int64 underlying type read as each other), except that
// a miss or a null value gives T's empty value: T{} (nullptr for objects, "" for text, 0, false), or
// std::nullopt for Get<std::optional<U>>. AddOrUpdate and Update take anything a Value is made of, a
// Value itself, or std::optional<U> (std::nullopt is the absent value).
//
// Lifetimes (`expiresIn`) are std::chrono::microseconds, so any whole std::chrono duration converts
// (std::chrono::seconds(30), std::chrono::minutes(5), 24h). An entry dies at the device's local wall
// clock reading now + expiresIn (Engine::DeviceClock::Now(), not the server-corrected clock): setting
// the device clock back, or a change of time zone or daylight-saving time, moves every remaining
// lifetime by the jump. A zero or negative lifetime is dead on the first read. A lifetime that takes
// the expiry out of DateTime's range fails with ArgumentOutOfRangeException.
//
// Threading: main thread only. Nothing is locked; do not use one cache from two threads at once.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/TypeName.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Core {

// One cached value and the moment it dies.
struct CacheEntry {
  Engine::DateTime expiryDate;  // local wall clock
  Value value;
};

namespace internal {

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

// What Get<T> answers for a stored value: T's empty value for null, else the checked cast.
template <class T>
T CacheValueAs(const Value& value) {
  if constexpr (IsOptional<T>::value) {
    if (value.IsNull()) return std::nullopt;
    return value.As<typename T::value_type>();
  } else {
    if (value.IsNull()) return T{};
    return value.As<T>();
  }
}

template <class T>
Value ToCacheValue(T value) {
  if constexpr (IsOptional<T>::value) {
    if (!value) return Value();
    return Value(std::move(*value));
  } else {
    return Value(std::move(value));
  }
}

// A non-owning callable that takes the live value of a read; valid for the call it is passed to.
class ValueReader {
 public:
  template <class F>
  explicit ValueReader(F& function) noexcept
      : function_(&function), call_([](void* f, const Value& value) { (*static_cast<F*>(f))(value); }) {}
  void operator()(const Value& value) const { call_(function_, value); }

 private:
  void* function_;
  void (*call_)(void*, const Value&);
};

}  // namespace internal

class ICache {
 public:
  virtual ~ICache() = default;

  // The live value of `key` as T, or T's empty value when there is none.
  template <class T>
  T Get(std::string_view key) {
    T result{};
    auto take = [&result](const Value& value) { result = internal::CacheValueAs<T>(value); };
    GetValue(key, internal::ValueReader(take));
    return result;
  }

  // The live value of `key` as T, or none when the key has no live entry or holds the absent value.
  // Unlike Get, a stored value equal to T's empty value (false, 0, "") is found.
  template <class T>
  std::optional<T> TryGet(std::string_view key) {
    std::optional<T> result;
    auto take = [&result](const Value& value) {
      if (!value.IsNull()) result = internal::CacheValueAs<T>(value);
    };
    GetValue(key, internal::ValueReader(take));
    return result;
  }

  // Stores `value` under `key` for `expiresIn`, replacing any entry of the key. An absent value
  // (null, nullptr, std::nullopt) does nothing: an existing entry stays as it is.
  template <class T>
  void AddOrUpdate(std::string_view key, T value, std::chrono::microseconds expiresIn) {
    Value stored = internal::ToCacheValue(std::move(value));
    if (stored.IsNull()) return;
    AddOrUpdateValue(key, std::move(stored), expiresIn);
  }

  // Replaces the value of the key's entry and keeps its expiry, also when that has passed; without an
  // entry nothing happens (no entry is created). The value may be absent.
  template <class T>
  void Update(std::string_view key, T value) {
    UpdateValue(key, internal::ToCacheValue(std::move(value)));
  }

  // Removes the key's entry when there is one.
  virtual void Delete(std::string_view key) = 0;
  // Removes every entry.
  virtual void DeleteAll() = 0;

 protected:
  // Calls `read` with the value of the key's live entry; does not call it when there is none. A
  // failure of `read` (the cast) is the store's to handle.
  virtual void GetValue(std::string_view key, internal::ValueReader read) = 0;
  // `value` is never null here.
  virtual void AddOrUpdateValue(std::string_view key, Value value, std::chrono::microseconds expiresIn) = 0;
  virtual void UpdateValue(std::string_view key, Value value) = 0;
};

}  // namespace Orvex::Core
