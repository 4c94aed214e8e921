#pragma once
// The content download module's start-up registration: the one ContentDownloadManager
// (Singleton<ContentDownloadManager>) as IContentDownloadManager, singleton. An interface
// registered before fails with the container's "Dependency {0} already registered.".
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::UI {

class OrvexAssetsDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::UI
