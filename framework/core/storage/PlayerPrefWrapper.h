#pragma once
// The client's only way to the stored preferences (engine/content/PlayerPrefs.h).
//
// Services receive an IPlayerPrefWrapper from the container (a new facade per resolve, all over the one
// process-wide store). The store keeps 32-bit integers, floats and texts; the facade adds two encodings:
//
//   boolean         stored as the integer 1 or 0; reads true only when the integer is exactly 1
//   64-bit integer  stored as its decimal text ("-9223372036854775808"); read back by parsing it
//
// A key holds one value, and a write of any type replaces it. Reading a key as a type it does not hold
// answers the default, as for a missing key. Writes reach the disk when the store commits them; the
// facade never flushes.
//
//   prefs->SetLong("lastDailyReward", now);
//   if (!prefs->GetBool("tutorialDone")) ...
//
// Failures: only GetLong, with FormatException, when the key holds a text that is not a decimal 64-bit
// integer; the stored text stays as it was.
//
// Threading: main thread only.
#include <cstdint>
#include <string>

namespace Orvex::Core {

class IPlayerPrefWrapper {
 public:
  virtual ~IPlayerPrefWrapper() = default;

  virtual void DeleteAll() = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual bool GetBool(const std::string& key) = 0;
  // `defaultValue` stands for a missing integer (as 1 or 0).
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
  virtual int32_t GetInt(const std::string& key) = 0;
  virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
  // A missing text reads as "0".
  virtual int64_t GetLong(const std::string& key) = 0;
  // A missing text reads as the decimal text of `defaultValue`.
  virtual int64_t GetLong(const std::string& key, int64_t defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  // Whether the key holds a value of any type.
  virtual bool HasKey(const std::string& key) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetLong(const std::string& key, int64_t value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

// Stateless: every call goes straight to Engine::PlayerPrefs.
class PlayerPrefWrapper : public IPlayerPrefWrapper {
 public:
  void DeleteAll() override;
  void DeleteKey(const std::string& key) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  bool GetBool(const std::string& key) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  int32_t GetInt(const std::string& key) override;
  int32_t GetInt(const std::string& key, int32_t defaultValue) override;
  int64_t GetLong(const std::string& key) override;
  int64_t GetLong(const std::string& key, int64_t defaultValue) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool HasKey(const std::string& key) override;
  void SetFloat(const std::string& key, float value) override;
  void SetBool(const std::string& key, bool value) override;
  void SetInt(const std::string& key, int32_t value) override;
  void SetLong(const std::string& key, int64_t value) override;
  void SetString(const std::string& key, const std::string& value) override;
};

}  // namespace Orvex::Core
