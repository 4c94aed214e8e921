/*
 * Registers the settings screens, then the profile screens, through temporary registrators that
 * are gone once each call returns, so nothing may keep a reference to them.
 */
#include "shell/bootstrap/VNTScreensDependencyRegistrator.h"

#include "game/profile/bootstrap/ProfileScreensDependencyRegistrator.h"
#include "game/settings/bootstrap/SettingsScreensDependencyRegistrator.h"

namespace VNT::Shell {

void VNTScreensDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  Settings::SettingsScreensDependencyRegistrator().Register(container);
  Profile::ProfileScreensDependencyRegistrator().Register(container);
}

}  // namespace VNT::Shell
