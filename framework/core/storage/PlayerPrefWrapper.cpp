/*
 * Passes preference calls straight to the process-wide Engine::PlayerPrefs and translates the
 * types that store lacks. Booleans travel through its integer calls, 64-bit integers through its
 * text calls. ParseLong is the strict reader behind both GetLong forms, and the one place here
 * that throws.
 */
#include "framework/core/storage/PlayerPrefWrapper.h"

#include <charconv>
#include <system_error>

#include "engine/base/Exceptions.h"
#include "engine/content/CredentialStore.h"
#include "engine/content/PlayerPrefs.h"

namespace Orvex::Core {

namespace {

// An optional sign and decimal digits, nothing around them, within the 64-bit range.
int64_t ParseLong(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // Steps over one sign at most. For an empty text or a lone "-", digits ends up equal to last, so
  // nothing is dereferenced below and the text is refused.
  const char* digits = first != last && (*first == '+' || *first == '-') ? first + 1 : first;
  int64_t value = 0;
  // The character after the sign must be a digit. Without this check "+-5" would pass, because
  // from_chars starts after the plus and takes "-5".
  bool parsed = digits != last && *digits >= '0' && *digits <= '9';
  if (parsed) {
    // from_chars takes a minus sign but not a plus.
    const auto [end, error] = std::from_chars(*first == '+' ? digits : first, last, value);
    // A number beyond 64 bits sets error; leftover characters, as in "12x", leave end short of
    // last.
    parsed = error == std::errc() && end == last;
  }
  if (!parsed) throw Engine::FormatException();
  return value;
}

}  // namespace

void PlayerPrefWrapper::DeleteAll() {
  Engine::PlayerPrefs::DeleteAll();
  // The stored tokens go with the preferences (account deletion relies on it).
  if (Engine::ProtectedCredentials::IsOpen()) Engine::ProtectedCredentials::Clear();
}

void PlayerPrefWrapper::DeleteKey(const std::string& key) {
  Engine::PlayerPrefs::DeleteKey(key);
}

float PlayerPrefWrapper::GetFloat(const std::string& key, float defaultValue) {
  return Engine::PlayerPrefs::GetFloat(key, defaultValue);
}

bool PlayerPrefWrapper::GetBool(const std::string& key) {
  return GetBool(key, false);
}

bool PlayerPrefWrapper::GetBool(const std::string& key, bool defaultValue) {
  // A stored 2 reads false even when defaultValue is true, since the default only replaces a
  // missing integer.
  return Engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

int32_t PlayerPrefWrapper::GetInt(const std::string& key) {
  return Engine::PlayerPrefs::GetInt(key, 0);
}

int32_t PlayerPrefWrapper::GetInt(const std::string& key, int32_t defaultValue) {
  return Engine::PlayerPrefs::GetInt(key, defaultValue);
}

int64_t PlayerPrefWrapper::GetLong(const std::string& key) {
  return GetLong(key, 0);
}

int64_t PlayerPrefWrapper::GetLong(const std::string& key, int64_t defaultValue) {
  // The default makes the same round trip as a stored value: for a missing key, -7 becomes "-7"
  // and is parsed back to -7.
  return ParseLong(Engine::PlayerPrefs::GetString(key, std::to_string(defaultValue)));
}

std::string PlayerPrefWrapper::GetString(const std::string& key, const std::string& defaultValue) {
  return Engine::PlayerPrefs::GetString(key, defaultValue);
}

bool PlayerPrefWrapper::HasKey(const std::string& key) {
  return Engine::PlayerPrefs::HasKey(key);
}

void PlayerPrefWrapper::SetFloat(const std::string& key, float value) {
  Engine::PlayerPrefs::SetFloat(key, value);
}

void PlayerPrefWrapper::SetBool(const std::string& key, bool value) {
  Engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

void PlayerPrefWrapper::SetInt(const std::string& key, int32_t value) {
  Engine::PlayerPrefs::SetInt(key, value);
}

void PlayerPrefWrapper::SetLong(const std::string& key, int64_t value) {
  Engine::PlayerPrefs::SetString(key, std::to_string(value));
}

void PlayerPrefWrapper::SetString(const std::string& key, const std::string& value) {
  Engine::PlayerPrefs::SetString(key, value);
}

}  // namespace Orvex::Core
