#include "game/settings/bootstrap/SettingsModule.h"

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "game/settings/bootstrap/SettingsScreensDependencyRegistrator.h"
#include "game/settings/screens/SettingTemplate.h"

namespace VNT::Settings {

void SettingsModule::RegisterPresentation(Container& container) { SettingsScreensDependencyRegistrator().Register(container); }

void SettingsModule::RegisterTemplates() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("Settings", [] { return MakeSettingTemplate(); });
}

}  // namespace VNT::Settings
