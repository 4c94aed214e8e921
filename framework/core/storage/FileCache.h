#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "framework/core/storage/IPersistentCache.h"

namespace Orvex::Core {

namespace internal {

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
// Writes go to a temporary file of their own in the same folder that is synced and then renamed over
// the entry's file, the folder synced after (Engine::WriteFileAtomically), so a reader or a crash
// finds either the old entry or the new one, whole; no file is ever rewritten in place. Files are
// created with mode 0600.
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
