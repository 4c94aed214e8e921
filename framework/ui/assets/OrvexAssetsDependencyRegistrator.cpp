/*
 * Registers the one shared ContentDownloadManager under its interface, so whoever resolves
 * IContentDownloadManager from this container reaches the same instance and its single listener
 * slot.
 */
#include "framework/ui/assets/OrvexAssetsDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/core/container/Singleton.h"
#include "framework/ui/assets/ContentDownloadManager.h"

namespace Orvex::UI {

void OrvexAssetsDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  registrator.RegisterSingleton<IContentDownloadManager>(Core::Singleton<ContentDownloadManager>::Instance());
}

}  // namespace Orvex::UI
