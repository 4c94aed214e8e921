#include "game/settings/bootstrap/SettingsModule.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/settings/presentation/SettingPresenter.h"

namespace VNT::Settings {

void SettingsModule::RegisterPresentation(Container& container) {
  container.Register<ISettingPresenter, SettingPresenter>(Orvex::Core::DependencyScope::PerResolve);
}

}  // namespace VNT::Settings
