#pragma once
// The two data sources of every server resource: an API data source that asks the game server,
// and a cached data source that wraps it and reads through the shared cache.
//
//   class FranchiseCachedDataSource : public BaseCachedDataSource<IFranchiseDataSource>, … {
//     Task<FranchisePtr> GetFranchiseAsync(int64_t id) override {
//       return GetOrAddFromCacheAsync<FranchisePtr>(
//           "Franchise/" + std::to_string(id), [=] { return _innerComponent->GetFranchiseAsync(id); }, 365 * 24h);
//     }
//   };
//
// A key holds one value or a list: lists are std::shared_ptr<std::vector<TItem>>, shared with the
// cache, and their items are matched by the item's own equality (for shared records, the records'
// equality), never by position.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/container/Decorator.h"

namespace Orvex::Core {

namespace internal {
template <class T>
bool ItemEquals(const T& a, const T& b) {
  if constexpr (IsSharedPtr<T>::value) {
    if (!a || !b) return a == b;
    return *a == *b;
  } else {
    return a == b;
  }
}
}  // namespace internal

template <class T>
class BaseCachedDataSource : public Decorator<T> {
 public:
  template <class TItem>
  using List = std::shared_ptr<std::vector<TItem>>;
  using Lifetime = std::chrono::microseconds;

  BaseCachedDataSource(std::shared_ptr<T> innerComponent, std::shared_ptr<ICache> cache)
      : Decorator<T>(std::move(innerComponent)), _cache(std::move(cache)) {}

  template <class TItem>
  Engine::Task<TItem> GetFromCacheAsync(const std::string& cacheKey) {
    return GetOrAddFromCacheAsync<TItem>(cacheKey, nullptr, Lifetime::zero());
  }

  // The cached value when the key lives; otherwise the miss callback's result, stored with its
  // lifetime starting when it arrives. An empty result is returned but not stored.
  template <class TItem>
  Engine::Task<TItem> GetOrAddFromCacheAsync(std::string cacheKey, std::function<Engine::Task<TItem>()> onCacheMiss,
                                             Lifetime expiresIn) {
    // Absence is the cache's answer, not the value's: a live false, 0 or "" is a hit.
    std::optional<TItem> cached = _cache->template TryGet<TItem>(cacheKey);
    if (cached) return Engine::Task<TItem>::FromResult(std::move(*cached));
    if (!onCacheMiss) return Engine::Task<TItem>::FromResult(TItem{});
    return Fetch<TItem>(std::move(cacheKey), std::move(onCacheMiss), expiresIn);
  }

  template <class TItem>
  void AddOrUpdateInCache(const std::string& cacheKey, TItem value, Lifetime expiresIn) {
    _cache->AddOrUpdate(cacheKey, std::move(value), expiresIn);
  }
  template <class TItem>
  void UpdateInCache(const std::string& cacheKey, TItem value) {
    _cache->Update(cacheKey, std::move(value));
  }
  void RemoveFromCache(const std::string& cacheKey) { _cache->Delete(cacheKey); }

  // Replaces equal items in place, appends the others, stores the list with a new lifetime.
  template <class TItem>
  List<TItem> AddOrUpdateCollectionInCache(const std::string& cacheKey, const std::vector<TItem>* values,
                                           Lifetime expiresIn) {
    auto list = _cache->template Get<List<TItem>>(cacheKey);
    if (!list) list = std::make_shared<std::vector<TItem>>();
    if (values) {
      for (const auto& item : *values) {
        auto it = std::find_if(list->begin(), list->end(), [&item](const TItem& x) { return internal::ItemEquals(x, item); });
        if (it != list->end()) *it = item;
        else list->push_back(item);
      }
    }
    _cache->AddOrUpdate(cacheKey, list, expiresIn);
    return list;
  }
  template <class TItem>
    requires(!std::is_pointer_v<TItem>)
  List<TItem> AddOrUpdateCollectionInCache(const std::string& cacheKey, TItem value, Lifetime expiresIn) {
    std::vector<TItem> one{std::move(value)};
    return AddOrUpdateCollectionInCache<TItem>(cacheKey, &one, expiresIn);
  }

  template <class TItem>
  void RemoveFromCollectionInCache(const std::string& cacheKey, const TItem& value) {
    auto list = ListOrEmpty<TItem>(cacheKey);
    auto it = std::find_if(list->begin(), list->end(), [&value](const TItem& x) { return internal::ItemEquals(x, value); });
    if (it != list->end()) list->erase(it);
    _cache->Update(cacheKey, list);
  }
  template <class TItem>
  void RemoveFromCollectionInCache(const std::string& cacheKey, const std::function<bool(const TItem&)>& predicate) {
    auto list = ListOrEmpty<TItem>(cacheKey);
    std::vector<TItem> matching;
    for (const auto& item : *list)
      if (predicate(item)) matching.push_back(item);
    for (const auto& item : matching) {
      auto it = std::find_if(list->begin(), list->end(), [&item](const TItem& x) { return internal::ItemEquals(x, item); });
      if (it != list->end()) list->erase(it);
    }
    _cache->Update(cacheKey, list);
  }
  // Stores a new list: a holder of the old list does not see these removals.
  template <class TItem>
  void RemoveFromCollectionInCache(const std::string& cacheKey, const std::vector<TItem>& values) {
    auto list = ListOrEmpty<TItem>(cacheKey);
    auto kept = std::make_shared<std::vector<TItem>>();
    for (const auto& item : *list) {
      bool drop = std::any_of(values.begin(), values.end(), [&item](const TItem& v) { return internal::ItemEquals(item, v); });
      if (!drop) kept->push_back(item);
    }
    _cache->Update(cacheKey, kept);
  }

  // Replaces equal items in place (others are ignored); the lifetime stays. Null without a list.
  template <class TItem>
  const std::vector<TItem>* UpdateCollectionInCache(const std::string& cacheKey, const std::vector<TItem>& values) {
    auto list = _cache->template Get<List<TItem>>(cacheKey);
    if (!list) return nullptr;
    for (const auto& item : values) {
      auto it = std::find_if(list->begin(), list->end(), [&item](const TItem& x) { return internal::ItemEquals(x, item); });
      if (it != list->end()) *it = item;
    }
    _cache->Update(cacheKey, list);
    return &values;
  }
  template <class TItem>
  TItem UpdateCollectionInCache(const std::string& cacheKey, TItem value) {
    std::vector<TItem> one{value};
    UpdateCollectionInCache<TItem>(cacheKey, one);
    return value;
  }

 protected:
  std::shared_ptr<ICache> _cache;

 private:
  template <class TItem>
  List<TItem> ListOrEmpty(const std::string& cacheKey) {
    auto list = _cache->template Get<List<TItem>>(cacheKey);
    return list ? list : std::make_shared<std::vector<TItem>>();
  }

  template <class TItem>
  Engine::Task<TItem> Fetch(std::string cacheKey, std::function<Engine::Task<TItem>()> onCacheMiss, Lifetime expiresIn) {
    TItem result = co_await onCacheMiss();
    AddOrUpdateInCache(cacheKey, result, expiresIn);
    co_return result;
  }
};

}  // namespace Orvex::Core
