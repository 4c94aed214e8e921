#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/storage/ICache.h"

namespace Orvex::Core {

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

}  // namespace Orvex::Core
