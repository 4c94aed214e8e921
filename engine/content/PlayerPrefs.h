#pragma once
// Stored preferences: the application's small persistent key-value store of typed values.
//
// A key (any text, including the empty one) holds at most one value of one of three types: a
// 32-bit integer, a float or a text. Writing any type replaces whatever the key held. Reading a
// key as a type it does not hold answers the caller's default, exactly as for a missing key;
// TryGet* tell "missing" apart from "equal to the default".
//
// Every write is committed to the database (its write-ahead log) before it returns, so a crash or
// kill of the process afterwards loses nothing; a power cut may lose the last writes, never the
// file (no fsync per write; see PlayerPrefs.cpp). Save() exists for callers that flush by habit
// and does nothing.
// Private: the file and SQLite's files beside it are 0600 (made so at open when found wider). A
// value deleted (DeleteKey, DeleteAll) is gone from the files when the call returns: secure delete
// overwrites it and a checkpoint drops the log's older copies.
// Floats read back bit-identical (negative zero and NaN included); texts are arbitrary bytes.
//
//   Engine::PlayerPrefsStore store(dataPath + "/playerprefs.sqlite");
//   store.SetInt("launches", store.GetInt("launches") + 1);
//
// Client code reaches the process-wide store through the static PlayerPrefs functions, which the
// engine points at "<persistentDataPath>/playerprefs.sqlite" at start-up.
//
// Failures: StorageException (engine/content/StorageException.h) when the file cannot be opened
// or created, is not a preferences database, or is damaged; the message names the file. A failed
// open never alters the file.
//
// Threading: meant for the main thread; every call is serialised, so a worker may call too.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/content/StorageException.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PlayerPrefsStore {
 public:
  // Opens the database at `databasePath`, creating the file and its table when missing.
  explicit PlayerPrefsStore(std::string databasePath);
  ~PlayerPrefsStore();
  PlayerPrefsStore(const PlayerPrefsStore&) = delete;
  PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

  const std::string& DatabasePath() const noexcept { return path_; }

  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  float GetFloat(const std::string& key, float defaultValue = 0.0f);
  std::string GetString(const std::string& key, std::string defaultValue = "");

  // The value when the key holds one of that type, otherwise nullopt.
  std::optional<int32_t> TryGetInt(const std::string& key);
  std::optional<float> TryGetFloat(const std::string& key);
  std::optional<std::string> TryGetString(const std::string& key);

  // Whether the key holds a value of any type.
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Every write is already committed; kept for callers that flush explicitly.
  void Save();

 private:
  enum class ValueType : int64_t { Int = 1, Float = 2, String = 3 };
  struct Statements;

  void Execute(const char* sql);
  void Put(const std::string& key, ValueType type, const int64_t* number, const std::string* text);
  // Reads the key into `number` or `text` when it holds `type`; false when it holds no such value.
  bool Fetch(const std::string& key, ValueType type, int64_t* number, std::string* text);
  void Scrub();
  [[noreturn]] void Fail(const std::string& action) const;
  void CloseDatabase() noexcept;

  std::string path_;
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
};

// The process-wide store that client code uses. Open and Close are the engine's; the other
// functions act on the store opened last and fail with InvalidOperationException when none is open.
class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  // Opens `databasePath` and makes it the current store. When the open fails, the store that was
  // current stays current.
  static void Open(std::string databasePath);
  // Closes the current store; calls already running on it finish first. Nothing when none is open.
  static void Close();

  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, std::string defaultValue = "");
  static std::optional<int32_t> TryGetInt(const std::string& key);
  static std::optional<float> TryGetFloat(const std::string& key);
  static std::optional<std::string> TryGetString(const std::string& key);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace Engine
