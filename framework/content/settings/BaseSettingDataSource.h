/*
 * Declares one interface with two implementations, one that asks the API and one that puts a cache
 * before another source of the same interface, so callers need not know which they hold.
 */
#pragma once
// The server settings, fetched under the content version and kept under "BaseSetting" for 365 days.
#include <memory>
#include <string>

#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/settings/BaseSetting.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

class IBaseSettingDataSource {
 public:
  virtual ~IBaseSettingDataSource() = default;
  virtual Engine::Task<BaseSettingList> GetAllAsync() = 0;
};

class BaseSettingDataSource : public BaseVersionApiDataSource, public IBaseSettingDataSource {
 public:
  using Dependencies = Core::Deps<Core::IApiClient, IVersionDataSource>;
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<BaseSettingList> GetAllAsync() override;
};

// The interface it implements is also the one it wraps; the settings registrator therefore passes
// it the API source directly and registers only this outer one.
class BaseSettingCachedDataSource : public Core::BaseCachedDataSource<IBaseSettingDataSource>,
                                    public IBaseSettingDataSource {
 public:
  using Core::BaseCachedDataSource<IBaseSettingDataSource>::BaseCachedDataSource;
  // The entry holds the whole list; the segmentation is applied later, by the get-all action, so a
  // changed segmentation needs no new settings request.
  static std::string GetCacheKey() { return "BaseSetting"; }
  Engine::Task<BaseSettingList> GetAllAsync() override;
};

}  // namespace Orvex::Content
