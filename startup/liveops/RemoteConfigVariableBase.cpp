/*
 * Reads the name that subclasses then use as their preference key; a missing field keeps the
 * current name.
 */
#include "startup/liveops/RemoteConfigVariableBase.h"

#include "engine/content/AssetReader.h"

namespace VNT::LiveOps {

void RemoteConfigVariableBase::Deserialize(const Engine::AssetReader& fields) {
  variableName = fields.GetString("variableName", variableName);
}

}  // namespace VNT::LiveOps
