/*
 * Registers the three overlay definitions with the static configuration registry, purely by type
 * and without creating an instance. Another definition used by data files needs its own line here.
 */
#include "game/match/bootstrap/MatchOverlayAssetTypes.h"

#include "game/match/presentation/MatchOverlayDefinitions.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::Match {

void RegisterMatchOverlayAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<DuelMatchExperienceOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<MatchReportOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<QuickMatchExperienceOverlayDefinition>();
}

}  // namespace VNT::Match
