/*
 * Hands a handwritten list of types to ConfigAssetRegistry, one template call for each. Nothing
 * here discovers types by itself, so a new asset type needs both its header above and its own call
 * below.
 */
#include "startup/liveops/RemoteConfigAssetTypes.h"

#include "startup/liveops/FeatureToggleContentRestrictionDefinition.h"
#include "startup/liveops/RemoteConfigBoolVariable.h"
#include "startup/liveops/RemoteConfigCollection.h"
#include "startup/liveops/RemoteConfigDictionaryToIntListVariable.h"
#include "startup/liveops/RemoteConfigDictionaryVariableCommunityMissions.h"
#include "startup/liveops/RemoteConfigDictionaryVariableEventShop.h"
#include "startup/liveops/RemoteConfigDictionaryVariablePackRewardedVideo.h"
#include "startup/liveops/RemoteConfigDictionaryVariableProductTrack.h"
#include "startup/liveops/RemoteConfigDictionaryVariableShop.h"
#include "startup/liveops/RemoteConfigDictionaryVariableTiles.h"
#include "startup/liveops/RemoteConfigDictionaryVariableTriggeredOffers.h"
#include "startup/liveops/RemoteConfigFloatVariable.h"
#include "startup/liveops/RemoteConfigIntVariable.h"
#include "startup/liveops/RemoteConfigStringVariable.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::LiveOps {

void RegisterRemoteConfigAssetTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  // The collection's data file names variables by key, so the types of those variables have to be
  // registered as well before it is loaded.
  ConfigAssetRegistry::RegisterType<RemoteConfigCollection>();
  // Feature toggle restrictions also depend on this type: they load their linked asset through the
  // same registry and accept it only as a Boolean variable.
  ConfigAssetRegistry::RegisterType<RemoteConfigBoolVariable>();
  ConfigAssetRegistry::RegisterType<RemoteConfigIntVariable>();
  ConfigAssetRegistry::RegisterType<RemoteConfigFloatVariable>();
  ConfigAssetRegistry::RegisterType<RemoteConfigStringVariable>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryToIntListVariable>();
  // The built-in dictionaries are separate classes, so each is registered by its own call.
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableShop>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableEventShop>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableProductTrack>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableCommunityMissions>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariablePackRewardedVideo>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableTriggeredOffers>();
  ConfigAssetRegistry::RegisterType<RemoteConfigDictionaryVariableTiles>();
  // A content restriction, not a variable; it is listed here because its data file links one by
  // key.
  ConfigAssetRegistry::RegisterType<FeatureToggleContentRestrictionDefinition>();
}

}  // namespace VNT::LiveOps
