/*
 * Links a Boolean variable when the asset is read and uses only its name when asked, leaving the
 * value to the collection. Deserialize must therefore have run, or the link been set, before the
 * first question.
 */
#include "startup/liveops/FeatureToggleContentRestrictionDefinition.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::LiveOps {

Engine::Task<bool> FeatureToggleContentRestrictionDefinition::IsContentAvailableAsync(
    std::shared_ptr<Orvex::Core::Dictionary>) {
  // Nothing here waits, so the whole answer is given inside the call.
  auto collection = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::IRemoteConfigCollection>();
  // Thrown inside the coroutine, so the caller meets it when awaiting the task.
  if (!_remoteConfigVariable)
    throw Engine::InvalidOperationException("The feature toggle restriction " + Name() + " links no variable.");
  co_return collection->GetValue<bool>(_remoteConfigVariable->variableName);
}

void FeatureToggleContentRestrictionDefinition::Deserialize(const Engine::AssetReader& fields) {
  ContentRestrictionBase::Deserialize(fields);
  const std::string key = fields.GetString("_remoteConfigVariable");
  // An asset without a key still loads; the absent link shows only when availability is asked.
  if (key.empty()) return;
  _remoteConfigVariable = std::dynamic_pointer_cast<RemoteConfigVariable<bool>>(Orvex::Core::ConfigAssetRegistry::Load(key));
  // The cast gives null for a variable of another value type, so a wrong link already fails at
  // loading.
  if (!_remoteConfigVariable)
    throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no Boolean remote variable.");
}

}  // namespace VNT::LiveOps
