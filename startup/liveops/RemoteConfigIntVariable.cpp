/*
 * Loads, registers and stores a remote integer, with the preferences as the link between one run
 * and the next.
 */
#include "startup/liveops/RemoteConfigIntVariable.h"

#include "engine/content/AssetReader.h"
#include "engine/content/PlayerPrefs.h"

namespace VNT::LiveOps {

void RemoteConfigIntVariable::Deserialize(const Engine::AssetReader& fields) {
  RemoteConfigVariableBase::Deserialize(fields);
  defaultValue = fields.GetInt("defaultValue", defaultValue);
  // HasKey tells a stored 0 from a missing entry, so a stored 0 still wins over the default.
  value = Engine::PlayerPrefs::HasKey(variableName) ? Engine::PlayerPrefs::GetInt(variableName) : defaultValue;
}

void RemoteConfigIntVariable::Define() {
  if (auto service = Engine::CleverTap().Installed()) _backingVariable = service->Define(variableName, defaultValue);
}

void RemoteConfigIntVariable::OnVariableChanged() {
  // Without this return the default would be written to the preferences and hide a later change of
  // the designer's default.
  if (!_backingVariable) return;
  RemoteConfigVariable::OnVariableChanged();
  Engine::PlayerPrefs::SetInt(variableName, value);
}

}  // namespace VNT::LiveOps
