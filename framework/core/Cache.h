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
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/base/TypeName.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/Value.h"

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

// How FileCache writes and reads values of one registered enumeration or record type.
struct FileCacheTypeCodec {
  std::string name;
  Engine::TypeId type = nullptr;
  bool isEnum = false;
  // Records: the object's text. Enumerations: unused.
  std::function<std::string(const Value&)> toText;
  // Records: the object from its text. Enumerations: the value of a number. FormatException (or the
  // record reader's own failure) when the input was not written for this type.
  std::function<Value(std::string_view text, std::int64_t number)> make;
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

// Marks caches whose entries outlive the process.
class IPersistentCache : public ICache {};

// The client's cache: a hash map from key (ordinal: case matters) to entry. No size limit and no
// sweep: a dead entry stays until a read finds it, a write replaces it or it is deleted, so memory
// grows with the keys written since the last DeleteAll. Reads and writes are one map operation and
// copy no value.
class InMemoryCache final : public ICache {
 public:
  void Delete(std::string_view key) override;
  void DeleteAll() override;

 protected:
  // A read at or after the expiry removes the entry and answers nothing; a wrong T fails with
  // InvalidCastException and leaves the entry in place.
  void GetValue(std::string_view key, internal::ValueReader read) override;
  void AddOrUpdateValue(std::string_view key, Value value, std::chrono::microseconds expiresIn) override;
  void UpdateValue(std::string_view key, Value value) override;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };

  std::unordered_map<std::string, CacheEntry, KeyHash, std::equal_to<>> _cache;
};

// The same contract on files, one file per entry under the application's persistent data folder
// (`_basePath`, read when the cache is built). Nothing in the client creates it; it is kept for
// stores that must outlive the process.
//
// Files. A key whose "/"-separated segments are all plain names (1 to 128 of A-Z a-z 0-9 "-" "_" ".",
// not starting with "."; at most 512 bytes in all) lives where it reads: "User/current" in
// <base>/User/current.bytes. Any other key ("../x", "/abs", "a/../b", "a\\b", "", a NUL byte, spaces,
// non-ASCII) lives in <base>/~<16 hex digits of its 64-bit FNV-1a hash>.bytes, a name no plain key
// maps to; so no key can name a file outside the folder. Each file also records its key, and a file
// whose key differs from the one asked for (a hash collision, or a case-insensitive file system
// folding two keys together) is not that key's entry. A folder at a key's file name (made for the
// keys under "a.bytes/") is no entry either: Get, Update and Delete pass it by.
//
// Format (little-endian), written by this class only: "VNTC", version byte 1, the key, the expiry
// (int64 microseconds of the local wall clock), then one tagged value: null, bool, int32, int64,
// double, float, text, an enumeration (type name + number), a Dictionary (its case sensitivity, keys
// and values in order), a List, or a record (type name + its text). Texts are uint32-length-prefixed
// bytes. Enumerations and records are written and read only through the types registered below, so
// a file can make the reader build nothing but those values. Nesting deeper than 64 levels is refused
// on both sides.
//
// Writes go to a temporary file in the same folder that is then renamed over the entry's file, so a
// reader finds either the old entry or the new one, whole; no file is ever rewritten in place. Files
// are created with mode 0600.
//
// Failures: Get never fails: a file it cannot read, that holds no entry of the key, or whose value is
// not a T, is written to the engine console as an error and deleted, and Get answers the empty value;
// an expired file is deleted silently. AddOrUpdate and Update pass every failure to the caller
// (std::filesystem::filesystem_error for the file system, Engine::ArgumentException for a value of an
// unregistered type, Engine::FormatException when Update finds a file it cannot read). DeleteAll
// fails with Engine::NotImplementedException.
class FileCache final : public IPersistentCache {
 public:
  FileCache();

  // Makes records of T storable under `name` (stable across versions: it is written into the files).
  // `toText` and `fromText` must round-trip; `fromText` may throw on text it cannot read, and a
  // nullptr from it counts as unreadable. ArgumentException when the name or T is already registered
  // with the other. Register at start-up, on the main thread.
  template <class T>
  static void RegisterRecordType(std::string name, std::function<std::string(const T&)> toText,
                                 std::function<std::shared_ptr<T>(std::string_view text)> fromText);

  // Makes values of the enumeration E storable under `name`; ArgumentException as above.
  template <class E>
    requires std::is_enum_v<E>
  static void RegisterEnumType(std::string name);

  // The file that holds the entry of `key` (see above).
  std::filesystem::path FilePath(std::string_view key) const;

  void Delete(std::string_view key) override;
  void DeleteAll() override;

 protected:
  void GetValue(std::string_view key, internal::ValueReader read) override;
  void AddOrUpdateValue(std::string_view key, Value value, std::chrono::microseconds expiresIn) override;
  void UpdateValue(std::string_view key, Value value) override;

 private:
  static void Register(internal::FileCacheTypeCodec codec);

  std::filesystem::path _basePath;
};

template <class T>
void FileCache::RegisterRecordType(std::string name, std::function<std::string(const T&)> toText,
                                   std::function<std::shared_ptr<T>(std::string_view text)> fromText) {
  internal::FileCacheTypeCodec codec{std::move(name), Engine::TypeOf<T>(), false, nullptr, nullptr};
  codec.toText = [toText = std::move(toText)](const Value& value) { return toText(*value.As<std::shared_ptr<T>>()); };
  codec.make = [fromText = std::move(fromText)](std::string_view text, std::int64_t) {
    std::shared_ptr<T> object = fromText(text);
    if (!object) throw Engine::FormatException("The record text could not be read.");
    return Value(std::move(object));
  };
  Register(std::move(codec));
}

template <class E>
  requires std::is_enum_v<E>
void FileCache::RegisterEnumType(std::string name) {
  internal::FileCacheTypeCodec codec{std::move(name), Engine::TypeOf<E>(), true, nullptr, nullptr};
  codec.make = [](std::string_view, std::int64_t number) {
    // Value keeps an enumeration's number as int64; a number that does not survive the way back
    // through E's underlying type was not written for E.
    using Underlying = std::underlying_type_t<E>;
    const auto typed = static_cast<Underlying>(number);
    if (static_cast<std::int64_t>(typed) != number) throw Engine::FormatException("The enumeration number is out of range.");
    return Value(static_cast<E>(typed));
  };
  Register(std::move(codec));
}

}  // namespace Orvex::Core
