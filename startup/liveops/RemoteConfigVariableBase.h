#pragma once
// A remote configuration variable: a configuration asset with a name and a built-in default whose
// value live operations change at the marketing-automation service (CleverTap, engine/platform).
// The last value received is stored in the preferences under the variable's name, so a later run
// starts with it before the service answers. The order of what happens to a variable:
//
//   1. Loading (Deserialize): the designer's fields, then the stored value of an earlier run, else
//      the default. The value is valid from here on.
//   2. Define (once the user is loaded): the variable is registered with its default at the
//      service and keeps the handle the service returns. Nothing is defined without a service.
//   3. OnVariableChanged (at each of the service's change notifications): the value becomes the
//      handle's current value and is stored. Without a handle nothing changes.
//
// Readers go through IRemoteConfigCollection (framework/core/config) by name. Main thread only.
#include <string>

#include "engine/base/TypeName.h"
#include "framework/core/config/BaseConfigAsset.h"

namespace VNT::LiveOps {

class RemoteConfigVariableBase : public Orvex::Core::BaseConfigAsset {
 public:
  // The variable's name at the service and its key in the stored preferences.
  std::string variableName;

  virtual void Define() = 0;
  virtual void OnVariableChanged() = 0;

  // The type of the variable's values, and its current value as a pointer to one of them (valid
  // until the value changes): the collection's typed reads compare the type exactly.
  virtual Engine::TypeId ValueType() const = 0;
  virtual const void* ValuePointer() const = 0;

  // Reads "variableName"; subclasses read their own fields after it, then load the stored value.
  void Deserialize(const Engine::AssetReader& fields) override;
};

}  // namespace VNT::LiveOps
