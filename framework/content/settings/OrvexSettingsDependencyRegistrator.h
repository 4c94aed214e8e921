#pragma once
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// Registers the settings' data side: its own version pair over the API client and the shared
// cache (the key "Version" is shared, so it sees the one version), the settings pair as the
// singleton IBaseSettingDataSource, then IBaseSettingGetAllAction and IBaseSettingGetAction as
// singletons. The get-all action resolves the segmentation's get action when first resolved.
class OrvexSettingsDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

// Registers ISettingViewModelMapper and ISettingViewModelCollection as singletons.
class OrvexSettingsPresentationDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
