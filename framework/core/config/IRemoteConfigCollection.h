#pragma once
// Remote configuration variables by name (implemented by the live-operations module).
//
//   remoteConfig->GetValue<bool>("RV.Energy.isEnabled")       // false unless a bool variable
//   remoteConfig->GetValue<std::string>("Market.Filters")
//   remoteConfig->GetValueByKeyPath<bool>("Shop", "free.isEnabled", false)
//
// A read takes the first variable of the list that bears the name (exact, case-sensitive) and
// nothing else: a later variable of the same name never answers. GetValue answers its value only
// when the variable holds values of exactly T — bool, std::int32_t, float, std::string,
// std::shared_ptr<Dictionary> (dictionary variables, shared, not copied) or std::vector<std::int32_t>
// (integer lists) — and T's empty value otherwise: a 32-bit variable read as std::int64_t gives 0.
//
// GetValueByKeyPath reads inside a dictionary variable: the path is split at every "." (empty
// segments stay: "a..b" is "a", "", "b") and walked with Extensions::GetValueByKeyPath
// (IDictionaryExtensions.h): every segment but the last names a nested dictionary exactly (missing or
// null: `defaultValue`; anything else: InvalidCastException), the last one's value is read as T
// without conversion (missing: `defaultValue`; another type: InvalidCastException). No variable of
// the name, or a first one that is no dictionary variable, gives `defaultValue`.
//
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/TypeName.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Core {

class IRemoteConfigCollection {
 public:
  virtual ~IRemoteConfigCollection() = default;

  template <class T>
  T GetValue(const std::string& variableName) {
    const void* value = FindValue(variableName, Engine::TypeOf<T>());
    return value ? *static_cast<const T*>(value) : T{};
  }

  template <class T>
  T GetValueByKeyPath(const std::string& variableName, const std::string& keyPath, T defaultValue) {
    const void* value = FindValue(variableName, Engine::TypeOf<std::shared_ptr<Dictionary>>());
    if (!value) return defaultValue;
    // Held by this frame, so a value replaced meanwhile cannot free the walk's dictionaries.
    const std::shared_ptr<Dictionary> dictionary = *static_cast<const std::shared_ptr<Dictionary>*>(value);
    if (!dictionary) return defaultValue;
    std::vector<std::string> keys;
    for (std::size_t start = 0;;) {
      const std::size_t dot = keyPath.find('.', start);
      keys.push_back(keyPath.substr(start, dot - start));
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    return Extensions::GetValueByKeyPath<T>(*dictionary, keys, std::move(defaultValue));
  }

  // Registers every variable, in list order, with its default at the remote-configuration service.
  virtual void Define() = 0;
  // Makes every variable, in list order, take and store the service's current value.
  virtual void OnVariablesChanged() = 0;

 protected:
  // The current value of the first variable named `variableName` when that variable holds values
  // of exactly `type` (a pointer to a `type`); nullptr when no variable bears the name or the first
  // one holds another type. Valid until that variable's value changes.
  virtual const void* FindValue(const std::string& variableName, Engine::TypeId type) = 0;
};

}  // namespace Orvex::Core
