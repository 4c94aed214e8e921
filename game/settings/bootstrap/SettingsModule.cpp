/*
 * Passes two start-up steps on, one to the dependency registrator and one to the template
 * registration, and keeps no state itself.
 */
#include "game/settings/bootstrap/SettingsModule.h"

#include "game/settings/bootstrap/SettingsScreensDependencyRegistrator.h"
#include "game/settings/screens/SettingTemplate.h"

namespace VNT::Settings {

void SettingsModule::RegisterPresentation(Container& container) { SettingsScreensDependencyRegistrator().Register(container); }

void SettingsModule::RegisterTemplates() { RegisterSettingTemplates(); }

}  // namespace VNT::Settings
