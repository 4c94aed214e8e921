/*
 * Loads a Boolean from preferences or the default, and stores it again after a change.
 */
#include "startup/liveops/RemoteConfigBoolVariable.h"

#include "engine/content/AssetReader.h"
#include "engine/content/PlayerPrefs.h"

namespace VNT::LiveOps {

void RemoteConfigBoolVariable::Deserialize(const Engine::AssetReader& fields) {
  RemoteConfigVariableBase::Deserialize(fields);
  defaultValue = fields.GetBool("defaultValue", defaultValue);
  value = Engine::PlayerPrefs::HasKey(variableName) ? Engine::PlayerPrefs::GetInt(variableName) == 1 : defaultValue;
}

void RemoteConfigBoolVariable::Define() {
  // With no service installed the backing variable stays unset, and OnVariableChanged then leaves
  // the value and the preferences alone.
  if (auto service = Engine::CleverTap().Installed()) _backingVariable = service->Define(variableName, defaultValue);
}

void RemoteConfigBoolVariable::OnVariableChanged() {
  if (!_backingVariable) return;
  // Comes before the write, which stores whatever `value` holds afterwards.
  RemoteConfigVariable::OnVariableChanged();
  Engine::PlayerPrefs::SetInt(variableName, value ? 1 : 0);
}

}  // namespace VNT::LiveOps
