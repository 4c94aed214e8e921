/*
 * Loads, registers and stores a remote text, with the preferences carrying the last value into the
 * next run.
 */
#include "startup/liveops/RemoteConfigStringVariable.h"

#include "engine/content/AssetReader.h"
#include "engine/content/PlayerPrefs.h"

namespace VNT::LiveOps {

void RemoteConfigStringVariable::Deserialize(const Engine::AssetReader& fields) {
  // Must come first, since variableName is the preference key used below.
  RemoteConfigVariableBase::Deserialize(fields);
  defaultValue = fields.GetString("defaultValue", defaultValue);
  // A stored empty text counts as stored and wins over the default.
  value = Engine::PlayerPrefs::HasKey(variableName) ? Engine::PlayerPrefs::GetString(variableName) : defaultValue;
}

void RemoteConfigStringVariable::Define() {
  if (auto service = Engine::CleverTap().Installed()) _backingVariable = service->Define(variableName, defaultValue);
}

void RemoteConfigStringVariable::OnVariableChanged() {
  // The base call makes the same check, but its return would not stop the preference write below.
  if (!_backingVariable) return;
  RemoteConfigVariable::OnVariableChanged();
  Engine::PlayerPrefs::SetString(variableName, value);
}

}  // namespace VNT::LiveOps
