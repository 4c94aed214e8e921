/*
 * Keeps entries in a map in process memory and passes readers the stored value itself. Expiry is
 * checked when a key is read, so an entry past its time keeps its memory until GetValue, Delete or
 * DeleteAll removes it or a write replaces it.
 */
#include "framework/core/storage/InMemoryCache.h"

namespace Orvex::Core {

void InMemoryCache::GetValue(std::string_view key, internal::ValueReader read) {
  const auto found = _cache.find(key);
  if (found == _cache.end()) return;
  if (found->second.expiryDate > Engine::DeviceClock::Now()) {
    read(found->second.value);
    return;
  }
  _cache.erase(found);
}

void InMemoryCache::AddOrUpdateValue(std::string_view key, Value value, std::chrono::microseconds expiresIn) {
  // Built before the lookup, so an expiry out of range throws with the old entry intact.
  CacheEntry entry{Engine::DeviceClock::Now().AddMicroseconds(expiresIn.count()), std::move(value)};
  const auto found = _cache.find(key);
  if (found != _cache.end()) {
    found->second = std::move(entry);
  } else {
    _cache.emplace(std::string(key), std::move(entry));
  }
}

void InMemoryCache::UpdateValue(std::string_view key, Value value) {
  const auto found = _cache.find(key);
  if (found != _cache.end()) found->second.value = std::move(value);
}

void InMemoryCache::Delete(std::string_view key) {
  const auto found = _cache.find(key);
  if (found != _cache.end()) _cache.erase(found);
}

void InMemoryCache::DeleteAll() { _cache.clear(); }

}  // namespace Orvex::Core
