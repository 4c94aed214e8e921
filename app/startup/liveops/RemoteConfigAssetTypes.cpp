/*
 * Makes the remote-configuration asset classes known to the config asset registry, one
 * registration per class. The client's start-up calls this while preparing its server, before its
 * first ConfigAssetRegistry::Load, and "RemoteConfigCollection" is among the assets it loads after
 * that. Nothing is loaded or returned here; the effect lies wholly in the registry.
 */
#include "app/startup/liveops/RemoteConfigAssetTypes.h"

#include "app/startup/liveops/FeatureToggleContentRestrictionDefinition.h"
#include "app/startup/liveops/RemoteConfigBoolVariable.h"
#include "app/startup/liveops/RemoteConfigCollection.h"
#include "app/startup/liveops/RemoteConfigDictionaryToIntListVariable.h"
#include "app/startup/liveops/RemoteConfigDictionaryVariableCommunityMissions.h"
#include "app/startup/liveops/RemoteConfigDictionaryVariableEventShop.h"
#include "app/startup/liveops/RemoteConfigDictionaryVariablePackRewardedVideo.h"
#include "app/startup/liveops/RemoteConfigDictionaryVariableProductTrack.h"
#include "app/startup/liveops/RemoteConfigDictionaryVariableShop.h"
#include "app/startup/liveops/RemoteConfigDictionaryVariableTiles.h"
#include "app/startup/liveops/RemoteConfigDictionaryVariableTriggeredOffers.h"
#include "app/startup/liveops/RemoteConfigFloatVariable.h"
#include "app/startup/liveops/RemoteConfigIntVariable.h"
#include "app/startup/liveops/RemoteConfigStringVariable.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::LiveOps {

void RegisterRemoteConfigAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  // Each call names one class as its template argument, so a new kind of variable needs its own
  // include and its own line here, ahead of the first load that meets it.
  ConfigAssetRegistry::RegisterType<RemoteConfigCollection>();
  ConfigAssetRegistry::RegisterType<RemoteConfigBoolVariable>();
  ConfigAssetRegistry::RegisterType<RemoteConfigIntVariable>();
  ConfigAssetRegistry::RegisterType<RemoteConfigFloatVariable>();
  ConfigAssetRegistry::RegisterType<RemoteConfigStringVariable>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryToIntListVariable>();
  // The seven dictionary variables from here to the tiles one are separate classes, each
  // registered under its own type.
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableShop>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableEventShop>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableProductTrack>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableCommunityMissions>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariablePackRewardedVideo>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableTriggeredOffers>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableTiles>();
  ConfigAssetRegistry::RegisterType<FeatureToggleContentRestrictionDefinition>();
}

}  // namespace VNT::LiveOps
