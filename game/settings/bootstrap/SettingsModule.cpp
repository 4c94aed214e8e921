#include "game/settings/bootstrap/SettingsModule.h"

#include "game/settings/bootstrap/SettingsScreensDependencyRegistrator.h"

namespace VNT::Settings {

void SettingsModule::RegisterPresentation(Container& container) { SettingsScreensDependencyRegistrator().Register(container); }

}  // namespace VNT::Settings
