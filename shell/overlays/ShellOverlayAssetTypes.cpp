#include "shell/overlays/ShellOverlayAssetTypes.h"

#include "shell/overlays/ContextContentRestrictions.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "game/leagues/bootstrap/LeagueOverlayAssetTypes.h"
#include "game/match/bootstrap/MatchOverlayAssetTypes.h"
#include "game/packs/bootstrap/PackOverlayAssetTypes.h"
#include "game/shop/bootstrap/ShopOverlayAssetTypes.h"

namespace VNT::Shell {

void RegisterShellOverlayAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<Orvex::Presentation::OverlayCollection>();
  Packs::RegisterPackOverlayAssetTypes();
  Match::RegisterMatchOverlayAssetTypes();
  Leagues::RegisterLeagueOverlayAssetTypes();
  Shop::RegisterShopOverlayAssetTypes();

  ConfigAssetRegistry::RegisterType<AlwaysUnavailableContentRestriction>();
  ConfigAssetRegistry::RegisterType<ComingSoonContentRestriction>();
  ConfigAssetRegistry::RegisterType<NotInRosterRevealContentRestriction>();
  ConfigAssetRegistry::RegisterType<PlayerNotOnMarketContentRestriction>();
}

}  // namespace VNT::Shell
