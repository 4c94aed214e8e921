/*
 * Gives each kind of content two implementations of one interface, so the cached source can wrap
 * the API source and callers can't tell them apart. A call to the cached GetAllAsync asks the
 * cache first and turns to the inner source when the list has to be fetched; the inner source then
 * sends the request. The templates hold the shared logic, and a macro derives both concrete
 * classes of a kind from its record name and path.
 */
#pragma once
// The data sources of the game's content: one per kind, each a GET of the kind's path under the
// content version, wrapped by a cached source that keeps the list in the shared cache under the
// kind's cache key for 365 days (paths and keys: GameContent.h). A failure passes unchanged and
// stores nothing.
#include <memory>
#include <string>

#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/content/GameContent.h"

namespace Orvex::Content {

template <class TRecord>
class IGameContentDataSource {
 public:
  virtual ~IGameContentDataSource() = default;
  virtual Engine::Task<ContentList<TRecord>> GetAllAsync() = 0;
};

// Each kind gets an interface type of its own, although it adds no members, so that a container
// can register and resolve the kinds separately by type.
class IBaseEventDataSource : public virtual IGameContentDataSource<BaseEvent> {};
class IBaseEventScheduleDataSource : public virtual IGameContentDataSource<BaseEventSchedule> {};
class IBasePlayerTrainingDataSource : public virtual IGameContentDataSource<BasePlayerTraining> {};
class IBaseQuickSellPriceDataSource : public virtual IGameContentDataSource<BaseQuickSellPrice> {};
class IBaseTierDataSource : public virtual IGameContentDataSource<BaseTier> {};
class IBaseTierPointStackDataSource : public virtual IGameContentDataSource<BaseTierPointStack> {};

namespace internal {

// The server side of one kind: GET `path` under the content version.
template <class TRecord, class TInterface>
class GameContentApiDataSource : public BaseVersionApiDataSource, public TInterface {
 public:
  GameContentApiDataSource(std::shared_ptr<Core::IApiClient> apiClient, std::shared_ptr<IVersionDataSource> version,
                           const char* path)
      : BaseVersionApiDataSource(std::move(apiClient), std::move(version)), _path(path) {}
  // The record type alone decides what the response is read as; the path has to be one that
  // answers with a list of that record.
  Engine::Task<ContentList<TRecord>> GetAllAsync() override { return ExecuteAsync<ContentList<TRecord>>(_path); }

 private:
  // Only the pointer is kept, so the text must outlive the source. The macro below passes string
  // literals, which last for the whole run.
  const char* _path;
};

// The cached side of one kind: the list under `cacheKey`, 365 days.
template <class TRecord, class TInterface>
class GameContentCachedDataSource : public Core::BaseCachedDataSource<TInterface>, public TInterface {
 public:
  GameContentCachedDataSource(std::shared_ptr<TInterface> inner, std::shared_ptr<Core::ICache> cache, const char* cacheKey)
      : Core::BaseCachedDataSource<TInterface>(std::move(inner), std::move(cache)), _cacheKey(cacheKey) {}
  Engine::Task<ContentList<TRecord>> GetAllAsync() override {
    // The lambda captures this local copy instead of `this`, so the fetch holds its own reference
    // to the inner source. The `this->` is required because the member belongs to a base that
    // depends on a template parameter.
    auto inner = this->_innerComponent;
    return this->template GetOrAddFromCacheAsync<ContentList<TRecord>>(
        _cacheKey, [inner] { return inner->GetAllAsync(); }, kContentLifetime);
  }

 private:
  // Held as a bare pointer under the same lifetime rule as the API source's path.
  const char* _cacheKey;
};

}  // namespace internal

// For BaseTier this yields BaseTierDataSource and BaseTierCachedDataSource, both built on
// IBaseTierDataSource, with the cache key "BaseTier". The interface must already be declared under
// exactly that name. The constructor and GetCacheKey both take the key from the record's name, so
// they agree, but renaming a record also changes its key, and a list stored under the old one is
// no longer found.
#define VNT_GAME_CONTENT_SOURCES(Record, Path)                                                                    \
  class Record##DataSource final : public internal::GameContentApiDataSource<Record, I##Record##DataSource> {     \
   public:                                                                                                        \
    Record##DataSource(std::shared_ptr<Core::IApiClient> apiClient, std::shared_ptr<IVersionDataSource> version) \
        : GameContentApiDataSource(std::move(apiClient), std::move(version), Path) {}                            \
  };                                                                                                              \
  class Record##CachedDataSource final                                                                            \
      : public internal::GameContentCachedDataSource<Record, I##Record##DataSource> {                             \
   public:                                                                                                        \
    Record##CachedDataSource(std::shared_ptr<I##Record##DataSource> inner, std::shared_ptr<Core::ICache> cache)   \
        : GameContentCachedDataSource(std::move(inner), std::move(cache), #Record) {}                             \
    static std::string GetCacheKey() { return #Record; }                                                          \
  };

// One line per kind; a new kind also needs its interface above and a registration before it can be
// resolved. The tier-point stacks use a v2 path while the others use v1, so the prefix is spelled
// out in each line.
VNT_GAME_CONTENT_SOURCES(BaseEvent, "api/v1/content/events")
VNT_GAME_CONTENT_SOURCES(BaseEventSchedule, "api/v1/content/events/schedules")
VNT_GAME_CONTENT_SOURCES(BasePlayerTraining, "api/v1/content/playertrainings")
VNT_GAME_CONTENT_SOURCES(BaseQuickSellPrice, "api/v1/content/sellprices")
VNT_GAME_CONTENT_SOURCES(BaseTier, "api/v1/content/tiers")
VNT_GAME_CONTENT_SOURCES(BaseTierPointStack, "api/v2/content/tiers/tierpointstacks")
#undef VNT_GAME_CONTENT_SOURCES

}  // namespace Orvex::Content
