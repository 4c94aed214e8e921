/*
 * Forwards definition and change calls to the listed variables and looks up values by name and
 * type, skipping empty entries.
 */
#include "startup/liveops/RemoteConfigCollection.h"

#include <exception>

#include "framework/core/foundation/Log.h"

namespace VNT::LiveOps {

void RemoteConfigCollection::Define() {
  for (const auto& variable : _items)
    if (variable) variable->Define();
}

void RemoteConfigCollection::OnVariablesChanged() {
  for (const auto& variable : _items) {
    if (!variable) continue;
    // The try sits inside the loop so that one failure does not end it.
    try {
      variable->OnVariableChanged();
    } catch (...) {
      Orvex::Core::Log::Error(Orvex::Core::LogChannel::Data,
                              "Remote variable \"" + variable->variableName + "\" keeps its value: its new value cannot be read.",
                              variable.get());
      Orvex::Core::Log::Exception(std::current_exception(), variable.get());
    }
  }
}

const void* RemoteConfigCollection::FindValue(const std::string& variableName, Engine::TypeId type) {
  for (const auto& variable : _items) {
    if (!variable || variable->variableName != variableName) continue;
    // The first name match ends the search: an integer "x" listed before a Boolean "x" makes a
    // Boolean lookup return null.
    return variable->ValueType() == type ? variable->ValuePointer() : nullptr;
  }
  return nullptr;
}

}  // namespace VNT::LiveOps
