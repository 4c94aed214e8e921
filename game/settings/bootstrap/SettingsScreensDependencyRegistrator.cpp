/*
 * Ties the presenter interface to its implementation per resolve, so screens that resolve it
 * separately do not share a bound view.
 */
#include "game/settings/bootstrap/SettingsScreensDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/settings/presentation/SettingPresenter.h"

namespace VNT::Settings {

void SettingsScreensDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<ISettingPresenter, SettingPresenter>(Orvex::Core::DependencyScope::PerResolve);
}

}  // namespace VNT::Settings
