/*
 * Registers the asset types that overlay data can name, combining the shell's own types with those
 * of every composed module.
 */
#include "shell/overlays/ShellOverlayAssetTypes.h"

#include "shell/overlays/ContextContentRestrictions.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "startup/modules/GameModules.h"

namespace VNT::Shell {

void RegisterShellOverlayAssetTypes(const Startup::GameModules& modules) {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<Orvex::Presentation::OverlayCollection>();
  // Each module registers its own types, so a new feature's definitions need no line here; only
  // the shell's restrictions are listed below.
  for (const auto& module : modules.All()) module->RegisterAssetTypes();

  ConfigAssetRegistry::RegisterType<AlwaysUnavailableContentRestriction>();
  ConfigAssetRegistry::RegisterType<ComingSoonContentRestriction>();
  ConfigAssetRegistry::RegisterType<NotInRosterRevealContentRestriction>();
  ConfigAssetRegistry::RegisterType<PlayerNotOnMarketContentRestriction>();
}

}  // namespace VNT::Shell
