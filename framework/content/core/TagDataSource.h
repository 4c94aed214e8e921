/*
 * Offers the tag list through one interface with two implementations: one requests it from the
 * server, the other wraps any such source and answers from the cache. Callers hold the interface
 * and need not know which they got.
 */
#pragma once
// The server's tag list, fetched under the content version and kept under "Tag" for 365 days.
#include <memory>
#include <string>

#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/core/Tag.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

class ITagDataSource {
 public:
  virtual ~ITagDataSource() = default;
  virtual Engine::Task<ContentList<Tag>> GetAllAsync() = 0;
};

class TagDataSource : public BaseVersionApiDataSource, public ITagDataSource {
 public:
  using Dependencies = Core::Deps<Core::IApiClient, IVersionDataSource>;
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<ContentList<Tag>> GetAllAsync() override;
};

class TagCachedDataSource : public Core::BaseCachedDataSource<ITagDataSource>, public ITagDataSource {
 public:
  using Core::BaseCachedDataSource<ITagDataSource>::BaseCachedDataSource;
  // The key carries no version, so a cache holds a single tag entry.
  static std::string GetCacheKey() { return "Tag"; }
  Engine::Task<ContentList<Tag>> GetAllAsync() override;
};

}  // namespace Orvex::Content
