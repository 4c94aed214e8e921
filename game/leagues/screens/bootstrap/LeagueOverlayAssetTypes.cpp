/*
 * Enters the league overlay definition types and the league content restriction types in the
 * shared ConfigAssetRegistry, one call for each concrete type. The function keeps no state of its
 * own and returns nothing; its whole effect is on the registry.
 * LeagueScreensModule::RegisterAssetTypes is the hook that runs it.
 */
#include "game/leagues/screens/bootstrap/LeagueOverlayAssetTypes.h"

#include "game/leagues/screens/presentation/LeagueContentRestrictions.h"
#include "game/leagues/screens/presentation/LeagueOverlayDefinitions.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::Leagues {

void RegisterLeagueOverlayAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  // The type is passed as a template argument, so a new overlay definition needs a line of its own
  // here; registering a related type does not bring it in.
  ConfigAssetRegistry::RegisterType<LeagueInviteOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<LeagueMatchExperienceOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<LeagueWorldChampionOverlayDefinition>();
  ConfigAssetRegistry::RegisterType<MatchPlayOffProgressionOverlayDefinition>();

  // Restrictions that read as opposites, such as InLeague and NotInLeague, are separate types and
  // are registered separately.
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
  ConfigAssetRegistry::RegisterType<OwnMatchContentRestriction>();
  ConfigAssetRegistry::RegisterType<PlayerInRosterAndLeagueContentRestriction>();
  ConfigAssetRegistry::RegisterType<SellPlayerContentRestriction>();
}

}  // namespace VNT::Leagues
