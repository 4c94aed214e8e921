/*
 * Registers the settings in two parts: the data side builds its sources by hand and adds the two
 * actions over them, and the presentation side adds the mapper and the view-model collection.
 */
#include "framework/content/settings/OrvexSettingsDependencyRegistrator.h"

#include "framework/content/core/VersionDataSource.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/content/settings/SettingViewModelMapper.h"

namespace Orvex::Content {

void OrvexSettingsDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  auto apiClient = registrator.Resolve<Core::IApiClient>();
  auto cache = registrator.Resolve<Core::ICache>();
  // Handed straight to the settings source; this registrator does not register it in the
  // container.
  auto version = std::make_shared<VersionCachedDataSource>(std::make_shared<VersionDataSource>(apiClient), cache);
  registrator.RegisterSingleton<IBaseSettingDataSource>(
      std::make_shared<BaseSettingCachedDataSource>(std::make_shared<BaseSettingDataSource>(apiClient, version), cache));
  // Depends on ISegmentationResultGetAction, which is not registered here, so the segmentation
  // must be registered before this action is first resolved.
  registrator.Register<IBaseSettingGetAllAction, BaseSettingGetAllAction>(Core::DependencyScope::Singleton);
  registrator.Register<IBaseSettingGetAction, BaseSettingGetAction>(Core::DependencyScope::Singleton);
}

void OrvexSettingsPresentationDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  registrator.Register<ISettingViewModelMapper, SettingViewModelMapper>(Core::DependencyScope::Singleton);
  // One shared instance, so that what the map handler fills in is what readers of the collection
  // see.
  registrator.Register<ISettingViewModelCollection, SettingViewModelCollection>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
