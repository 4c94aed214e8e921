#include "shell/overlays/ShellOverlayAssetTypes.h"

#include "shell/overlays/ContextContentRestrictions.h"
#include "shell/overlays/InventoryOverlayDefinitions.h"
#include "shell/overlays/LeagueContentRestrictions.h"
#include "shell/overlays/LeagueOverlayDefinitions.h"
#include "shell/overlays/MatchOverlayDefinitions.h"
#include "shell/overlays/ProductTrackOverlayDefinition.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/OverlayCollection.h"

namespace VNT::Shell {

void RegisterShellOverlayAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<Orvex::Presentation::OverlayCollection>();
  ConfigAssetRegistry::RegisterType<DraftOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<DuelMatchExperienceOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<LeagueInviteOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<LeagueMatchExperienceOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<LeagueWorldChampionOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<MatchPlayOffProgressionOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<MatchReportOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<ProductTrackOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<QuickMatchExperienceOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<RewardOverlayDefinition>();

  ConfigAssetRegistry::RegisterType<AlwaysUnavailableContentRestriction>();
  ConfigAssetRegistry::RegisterType<ComingSoonContentRestriction>();
  ConfigAssetRegistry::RegisterType<InLeagueContentRestriction>();
  ConfigAssetRegistry::RegisterType<NotInLeagueContentRestriction>();
  ConfigAssetRegistry::RegisterType<LeagueStateContentRestriction>();
  ConfigAssetRegistry::RegisterType<LeagueStateNotPreSeasonContentRestriction>();
  ConfigAssetRegistry::RegisterType<LeagueStateNotPostSeasonContentRestriction>();
  ConfigAssetRegistry::RegisterType<LeagueStateInPlayOffContentRestriction>();
  ConfigAssetRegistry::RegisterType<LeagueStateInPlayOffSeedOneContentRestriction>();
  ConfigAssetRegistry::RegisterType<LeagueCompetingContentRestriction>();
  ConfigAssetRegistry::RegisterType<LeagueNotCompetingOrEndedContentRestriction>();
  ConfigAssetRegistry::RegisterType<EliminatedContentRestriction>();
  ConfigAssetRegistry::RegisterType<NotEliminatedContentRestriction>();
  ConfigAssetRegistry::RegisterType<NotInRosterRevealContentRestriction>();
  ConfigAssetRegistry::RegisterType<OwnMatchContentRestriction>();
  ConfigAssetRegistry::RegisterType<PlayerInRosterAndLeagueContentRestriction>();
  ConfigAssetRegistry::RegisterType<PlayerNotOnMarketContentRestriction>();
  ConfigAssetRegistry::RegisterType<SellPlayerContentRestriction>();
}

}  // namespace VNT::Shell
