#pragma once
// The remote pictures' start-up registrations:
//   1. IRemoteTextureDataSource → one RemoteTextureCachedDataSource over a RemoteTextureDataSource
//      (over the container's IApiClient) and the container's ICache, as the singleton instance
//   2. IRemoteTextureGetAction    → RemoteTextureGetAction, singleton
//   3. IRemoteTextureGetAllAction → RemoteTextureGetAllAction, singleton
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Services {

class OrvexMemoryDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Services
